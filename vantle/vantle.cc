/*
 * Recognises tag requests and breaks them into labelled variables. A Signature holds an RE2
 * pattern compiled once, a tag id, a delimiter for cutting variables apart, and the names of its
 * capture groups. GetMatchingSignature picks the first signature whose pattern occurs in a URL.
 * GetVariableData then uses that signature's capture groups, plus the request body, to cut the
 * request into key=value pairs. It relabels keys found in the Tag's own map of Variable objects,
 * which the Tag owns, and gathers everything into VariableSection objects by section name; AsJson
 * turns one section into JSON.
 */
#include "vantle/vantle.h"

namespace Vantle {

// groups is a comma-separated list naming the capture groups in order, so "account,query" becomes
// {"account","query"}. An empty string gives one empty name, which GetVariableData treats as
// unnamed. If RE2 rejects the pattern, ExtractGroups returns nothing and Matches is false.
Signature::Signature(int tag_id, std::string pattern, std::string delimiter, std::string groups)
    : tag_id_(tag_id),
      signature_(pattern),
      variable_delimiter_(delimiter),
      groups_(split(groups, ",")) {}

Signature::~Signature() = default;

// Returns the text of each capture group of the first match anywhere in url, group 1 first. Slot 0
// of texts receives the whole match, which is why the array holds one more than kMaxGroups and the
// loop starts at 1. Groups past the ninth are dropped.
std::vector<std::string> Signature::ExtractGroups(const std::string& url) {
  constexpr int kMaxGroups = 9;
  re2::StringPiece texts[kMaxGroups + 1];
  int n = signature_.NumberOfCapturingGroups();
  if (n < 0) return {};  // the pattern did not compile
  if (n > kMaxGroups) n = kMaxGroups;
  signature_.Match(url, 0, url.size(), re2::RE2::UNANCHORED, texts, n + 1);
  std::vector<std::string> result;
  result.reserve(n);
  for (int i = 1; i <= n; ++i) result.emplace_back(texts[i].data(), texts[i].size());
  return result;
}

// Unanchored search: the pattern may match any part of url and need not cover all of it.
bool Signature::Matches(const std::string& url) { return re2::RE2::PartialMatch(url, signature_); }

// Returns a copy, so GetVariableData can append the body group's name without changing the
// signature.
std::vector<std::string> Signature::groups() { return groups_; }

int Signature::tag_id() { return tag_id_; }

std::string Signature::variable_delimiter() { return variable_delimiter_; }

Variable::Variable() = default;

Variable::Variable(std::string name, std::string description, std::string section)
    : name(std::move(name)), description(std::move(description)), section(std::move(section)) {}

// For example, name "cmp" with description "Campaign" gives "Campaign (cmp)", and an empty
// description gives just "cmp". Keeping the key in the label stops two keys with the same
// description from sharing one entry in a section.
std::string Variable::FullName() const {
  if (description.empty()) return name;
  return description + " (" + name + ")";
}

Tag::Tag() = default;

Tag::Tag(std::string name, std::string category)
    : name(std::move(name)), category(std::move(category)) {}

// The Tag owns the Variable objects its map points to and frees each one here, so those pointers
// must not be used after the Tag is gone.
Tag::~Tag() {
  for (auto& entry : variables) delete entry.second;
}

VariableSection::VariableSection() = default;

VariableSection::VariableSection(std::string name) : name(std::move(name)) {}

// Builds {"category": name, "variables": [{"variable": key, "value": value}, ...]} in the order
// the variables container iterates. With no variables, entries is never appended to and stays JSON
// null rather than an empty array.
Json::Value VariableSection::AsJson() const {
  Json::Value result;
  Json::Value entries;
  result["category"] = name;
  for (const auto& entry : variables) {
    Json::Value item;
    item["variable"] = entry.first;
    item["value"] = entry.second;
    entries.append(item);
  }
  result["variables"] = entries;
  return result;
}

bool VariableSection::IsAccount() const {
  return name == kAccountSection || name == kAccountSectionLower;
}

// Cuts at every occurrence of delimiter, left to right, keeping empty pieces. split("a,,b", ",")
// gives {"a","","b"}, "a," gives {"a",""}, and an empty str gives {""}. The result always has one
// element more than the number of delimiters found.
std::vector<std::string> split(const std::string& str, const std::string& delimiter) {
  std::vector<std::string> result;
  if (delimiter.empty()) {  // nothing to cut at: the whole text is the one segment
    result.push_back(str);
    return result;
  }
  std::string::size_type start = 0;
  std::string::size_type found;
  while ((found = str.find(delimiter, start)) != std::string::npos) {
    result.push_back(str.substr(start, found - start));
    // Resuming after the whole delimiter keeps overlapping occurrences from being cut twice: "aaa"
    // split at "aa" gives {"", "a"}.
    start = found + delimiter.size();
  }
  result.push_back(str.substr(start));
  return result;
}

// Signatures are tried in vector order and the first whose pattern occurs in url wins, so a
// broader pattern placed earlier hides a narrower one after it. No match gives {false, nullptr}.
std::pair<bool, Signature*> GetMatchingSignature(const std::vector<Signature*>& sigs,
                                                 const std::string& url) {
  for (Signature* sig : sigs) {
    if (sig->Matches(url)) return {true, sig};
  }
  return {false, nullptr};
}

bool RequestIsTag(const std::vector<Signature*>& sigs, const std::string& url) {
  return GetMatchingSignature(sigs, url).first;
}

// request_info.first is searched with the signature's pattern for capture groups.
// request_info.second, when not empty, is added as one more group named kBodyGroup. Returns
// nothing if either pointer is null or the signature's delimiter is empty. Sections come back
// ordered by section name, since they are collected in a std::map.
std::vector<VariableSection> GetVariableData(
    const std::pair<std::string, std::string>& request_info, Signature* signature, Tag* tag) {
  if (signature == nullptr || tag == nullptr) return {};
  std::vector<std::string> var_groups = signature->ExtractGroups(request_info.first);
  std::vector<std::string> group_names = signature->groups();
  std::string delimiter_text = signature->variable_delimiter();
  if (delimiter_text.empty()) return {};

  re2::RE2 delimiter(delimiter_text);
  typedef std::map<std::string, VariableSection> SectionsBuilder;
  SectionsBuilder builder;
  // A section created on first use has an empty name, so the name is set on every filing. A
  // repeated key in the same section keeps only the last value.
  auto file = [&builder](const std::string& section, const std::string& key,
                         const std::string& value) {
    VariableSection& target = builder[section];
    target.name = section;
    target.variables[key] = value;
  };

  if (!request_info.second.empty()) {
    var_groups.push_back(request_info.second);
    group_names.push_back(kBodyGroup);
  }

  for (std::size_t i = 0; i < var_groups.size(); ++i) {
    const std::string& vars_in_group = var_groups[i];
    // A text without a name of its own is filed like an unnamed group.
    std::string group_name = i < group_names.size() ? group_names[i] : std::string();
    // Names are lowered before being compared with the group constants, so letter case in the
    // signature's group list has no effect on those comparisons.
    StringToLower(group_name);
    // The account group is filed whole under kAccountNameSection, without being split into pairs
    // or looked up in the tag's map.
    if (group_name == kAccountGroup) {
      file(kAccountNameSection, kAccountEntry, vars_in_group);
      continue;
    }
    std::vector<std::string> pairs = SplitGroupIntoPairs(vars_in_group, delimiter);
    for (const std::string& item : pairs) {
      std::pair<std::string, std::string> kv_pair = SplitKeyValuePair(item);
      std::string display_key = kv_pair.first;
      // Keys are looked up exactly as sent, case included, in this tag's own map. A known key is
      // shown by its FullName and moved to the section its Variable names.
      auto known = tag->variables.find(kv_pair.first);
      if (known != tag->variables.end()) {
        Variable var = *known->second;
        display_key = var.FullName();
        group_name = var.section;
      }
      // An empty current name, as from an unnamed group or a known Variable with no section, or
      // the body group's name, is replaced by kCatchAllSection.
      if (group_name.empty() || group_name == kBodyGroup) group_name = kCatchAllSection;
      file(group_name, display_key, kv_pair.second);
    }
  }

  std::vector<VariableSection> sections;
  sections.reserve(builder.size());
  for (const auto& entry : builder) sections.push_back(entry.second);
  return sections;
}

// The regex only decides whether to cut; the cut itself uses the pattern's text verbatim through
// split. With a pattern such as "&", "a=1&b=2" becomes {"a=1","b=2"}. A group with no match stays
// whole as one item.
std::vector<std::string> SplitGroupIntoPairs(const std::string& group, const re2::RE2& delimiter) {
  if (re2::RE2::PartialMatch(group, delimiter)) {
    return split(group, delimiter.pattern());
  }
  return std::vector<std::string>(1, group);
}

// A piece with no '=' is a key with an empty value. Otherwise the text before the first '=' is the
// key and the piece after it is the value: "k=" gives {"k",""} and "=v" gives {"","v"}.
std::pair<std::string, std::string> SplitKeyValuePair(const std::string& kv_pair) {
  if (kv_pair.find('=') == std::string::npos) return {kv_pair, std::string()};
  std::vector<std::string> split_values = split(kv_pair, "=");
  return {split_values[0], split_values[1]};
}

// ASCII only: bytes outside 'A' to 'Z', including those of multi-byte UTF-8 characters, are left
// unchanged.
void StringToLower(std::string& str) {
  for (char& c : str) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
}

}  // namespace Vantle
