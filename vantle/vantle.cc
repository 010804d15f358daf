#include "vantle/vantle.h"

namespace Vantle {

Signature::Signature(int tag_id, std::string pattern, std::string delimiter, std::string groups)
    : tag_id_(tag_id),
      signature_(pattern),
      variable_delimiter_(delimiter),
      groups_(split(groups, ",")) {}

Signature::~Signature() = default;

std::vector<std::string> Signature::ExtractGroups(std::string url) {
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

bool Signature::Matches(std::string url) { return re2::RE2::PartialMatch(url, signature_); }

std::vector<std::string> Signature::groups() { return groups_; }

int Signature::tag_id() { return tag_id_; }

std::string Signature::variable_delimiter() { return variable_delimiter_; }

Variable::Variable() = default;

Variable::Variable(std::string name, std::string description, std::string section)
    : name(std::move(name)), description(std::move(description)), section(std::move(section)) {}

std::string Variable::FullName() const {
  if (description.empty()) return name;
  return description + " (" + name + ")";
}

Tag::Tag() = default;

Tag::Tag(std::string name, std::string category)
    : name(std::move(name)), category(std::move(category)) {}

Tag::~Tag() {
  for (auto& entry : variables) delete entry.second;
}

VariableSection::VariableSection() = default;

VariableSection::VariableSection(std::string name) : name(std::move(name)) {}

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

bool VariableSection::IsAccount() const { return name == "account" || name == "Account"; }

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
    start = found + delimiter.size();
  }
  result.push_back(str.substr(start));
  return result;
}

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

}  // namespace Vantle
