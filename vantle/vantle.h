// Matching core: signatures, tags, variables and decoded sections.
#ifndef VANTLE_VANTLE_H_
#define VANTLE_VANTLE_H_

#include <json/value.h>
#include <re2/re2.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Vantle {

// One signature: a URL pattern bound to a tag id, with the delimiter between
// the items of its captured text and the names of its capture groups.
class Signature {
 public:
  Signature(int tag_id, std::string pattern, std::string delimiter, std::string groups);
  ~Signature();
  Signature(const Signature&) = delete;
  Signature& operator=(const Signature&) = delete;

  std::vector<std::string> ExtractGroups(std::string url);
  bool Matches(std::string url);
  std::vector<std::string> groups();
  int tag_id();
  std::string variable_delimiter();

 private:
  int tag_id_;
  re2::RE2 signature_;
  std::string variable_delimiter_;
  std::vector<std::string> groups_;
};

// One known variable of a tag.
class Variable {
 public:
  Variable();
  Variable(std::string name, std::string description, std::string section);

  // The display key: "description (name)", or the name alone without a description.
  std::string FullName() const;

  std::string name;
  std::string description;
  std::string section;
};

// One tag; owns the variables its map points to.
class Tag {
 public:
  Tag();
  Tag(std::string name, std::string category);
  ~Tag();
  Tag(const Tag&) = delete;
  Tag& operator=(const Tag&) = delete;

  std::string name;
  std::string category;
  std::map<std::string, Variable*> variables;
};

// One named section of a decoded request: display key to raw value.
class VariableSection {
 public:
  std::string name;
  std::map<std::string, std::string> variables;

  VariableSection();
  explicit VariableSection(std::string name);

  Json::Value AsJson() const;
  bool IsAccount() const;
};

// Cuts `str` at every literal occurrence of `delimiter` (never empty).
std::vector<std::string> split(const std::string& str, const std::string& delimiter);

// The first signature in list order that matches `url`, or (false, nullptr).
std::pair<bool, Signature*> GetMatchingSignature(const std::vector<Signature*>& sigs,
                                                 const std::string& url);
bool RequestIsTag(const std::vector<Signature*>& sigs, const std::string& url);

// Decodes a matched request (first the URL, second the body) into sections in
// byte order of title, as the signature's groups and the tag's known variables
// direct. Empty when the signature's delimiter is empty.
std::vector<VariableSection> GetVariableData(
    const std::pair<std::string, std::string>& request_info, Signature* signature, Tag* tag);

// Cuts a text into items at the delimiter's text; the whole text when it does not match.
std::vector<std::string> SplitGroupIntoPairs(const std::string& group, const re2::RE2& delimiter);

// Cuts an item into key and value at its first two "=".
std::pair<std::string, std::string> SplitKeyValuePair(const std::string& kv_pair);

// Lower-cases the ASCII letters of `str` in place.
void StringToLower(std::string& str);

}  // namespace Vantle

#endif  // VANTLE_VANTLE_H_
