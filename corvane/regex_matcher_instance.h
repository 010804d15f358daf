// One plug-in instance: owns both catalogues and answers "match" and "parse" messages.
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
  explicit RegexMatcherInstance(PP_Instance instance);
  virtual ~RegexMatcherInstance();

  virtual void HandleMessage(const pp::Var& var_message);

 private:
  void MatchUrl(const Json::Value& url_data);
  void ParseTagRequest(const Json::Value& tag_data);

  std::vector<Vantle::Signature*> signatures_;
  std::map<int, Vantle::Tag*> tags_;
  JsonTextReader reader_;
  JsonTextWriter writer_;
};

#endif  // CORVANE_REGEX_MATCHER_INSTANCE_H_
