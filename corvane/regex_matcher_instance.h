// One plug-in instance: owns both catalogues and answers "match" and "parse"
// messages.
#ifndef CORVANE_REGEX_MATCHER_INSTANCE_H_
#define CORVANE_REGEX_MATCHER_INSTANCE_H_

#include <json/value.h>

#include <map>
#include <vector>

#include "corvane/json_text.h"
#include "ppapi_standin/instance.h"
#include "vantle/vantle.h"

class RegexMatcherInstance : public pp::Instance {
 public:
  // Builds this instance's own copy of both catalogues. When memory runs out
  // meanwhile, what was built is freed and the std::bad_alloc propagates: no
  // instance results.
  explicit RegexMatcherInstance(PP_Instance instance);
  // Frees both catalogues.
  ~RegexMatcherInstance() override;

  // Reads one message (a JSON text) and posts at most one reply before it
  // returns. The message is the value the reader keeps of the text (see
  // JsonTextReader): a text cut short, or with more after its value, is taken as
  // what was read of it, and an empty or unreadable text as an empty object. A
  // "match" whose "url" a signature matches gets the request back, written anew;
  // a "parse" whose "url" a signature matches gets the request with the tag, its
  // decoded sections appended to "variables", and the account added: the account
  // group's text when not empty, else the value of the last entry, in byte order
  // of display key, of an account section whose display key matches
  // kAccountLabelPattern (the request's own "account" stays when neither is
  // found). No reply goes to a root that is not an object; a "type" other than
  // "match" or "parse"; a "url" that is a number, array or object, or that no
  // signature matches; and, for "parse", a "requestBody" that is a number, array
  // or object, or a "variables" that is neither null nor an array when sections
  // are to be added. Messages leave the instance unchanged. When memory runs
  // out, also inside JsonCpp or RE2, std::bad_alloc propagates and nothing is
  // posted.
  void HandleMessage(const pp::Var& var_message) override;

 private:
  void Answer(const pp::Var& var_message);
  void MatchUrl(const Json::Value& url_data);
  void ParseTagRequest(const Json::Value& tag_data);

  std::vector<Vantle::Signature*> signatures_;  // owned; in the order they are tried
  std::map<int, Vantle::Tag*> tags_;            // owned; by tag id
  JsonTextReader reader_;
  JsonTextWriter writer_;
};

#endif  // CORVANE_REGEX_MATCHER_INSTANCE_H_
