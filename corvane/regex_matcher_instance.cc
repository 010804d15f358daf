#include "corvane/regex_matcher_instance.h"

#include <new>
#include <string>

#include "vantle/data/catalogues.h"

namespace {

// Reads a member as the protocol's text: absent or null is the empty text, a
// boolean "true" or "false", a string its bytes. Numbers, arrays and objects are
// outside the protocol: false, and the message gets no reply.
bool ReadText(const Json::Value& value, std::string& text) {
  switch (value.type()) {
    case Json::nullValue:
    case Json::stringValue:
    case Json::booleanValue:
      text = value.asString();
      return true;
    default:
      return false;
  }
}

}  // namespace

RegexMatcherInstance::RegexMatcherInstance(PP_Instance instance) : pp::Instance(instance) {
  Vantle::LoadCatalogues(signatures_, tags_);
}

RegexMatcherInstance::~RegexMatcherInstance() { Vantle::FreeCatalogues(signatures_, tags_); }

void RegexMatcherInstance::HandleMessage(const pp::Var& var_message) {
  try {
    Answer(var_message);
  } catch (const Json::RuntimeError&) {
    // JsonCpp throws this, not std::bad_alloc, when it cannot allocate a
    // string's buffer. Its other RuntimeErrors come from its readers, writer
    // builders, paths and iterator conversion, none of which is used here.
    throw std::bad_alloc();
  }
}

void RegexMatcherInstance::Answer(const pp::Var& var_message) {
  Json::Value incoming;
  reader_.parse(var_message.AsString(), incoming, true);
  if (incoming.isNull()) incoming = Json::Value(Json::objectValue);
  if (!incoming.isObject()) return;

  std::string message_type;
  if (!ReadText(incoming.get("type", Json::Value()), message_type)) return;
  if (message_type == "match") {
    MatchUrl(incoming);
  } else if (message_type == "parse") {
    ParseTagRequest(incoming);
  }
}

void RegexMatcherInstance::MatchUrl(const Json::Value& url_data) {
  std::string url;
  if (!ReadText(url_data.get("url", Json::Value()), url)) return;
  if (!Vantle::RequestIsTag(signatures_, url)) return;
  Json::Value response = url_data;
  PostMessage(pp::Var(writer_.write(response)));
}

void RegexMatcherInstance::ParseTagRequest(const Json::Value& tag_data) {
  std::string url;
  if (!ReadText(tag_data.get("url", Json::Value()), url)) return;
  std::pair<bool, Vantle::Signature*> match = Vantle::GetMatchingSignature(signatures_, url);
  if (!match.first) return;
  auto found = tags_.find(match.second->tag_id());
  if (found == tags_.end()) return;
  Vantle::Tag* tag = found->second;
  std::string body;
  if (!ReadText(tag_data.get("requestBody", Json::Value()), body)) return;

  std::vector<Vantle::VariableSection> sections =
      Vantle::GetVariableData(std::make_pair(url, body), match.second, tag);

  Json::Value response = tag_data;
  response["tag"] = match.second->tag_id();
  response["name"] = tag->name;
  response["category"] = tag->category;

  std::string account;
  std::map<std::string, std::string> mapped_accounts;
  for (const Vantle::VariableSection& section : sections) {
    if (section.name == Vantle::kAccountNameSection) {
      auto entry = section.variables.find(Vantle::kAccountEntry);
      if (entry != section.variables.end()) account = entry->second;
      continue;
    }
    if (section.IsAccount())
      mapped_accounts.insert(section.variables.begin(), section.variables.end());
    Json::Value& listed = response["variables"];
    if (listed.isNull()) listed = Json::Value(Json::arrayValue);
    if (!listed.isArray()) return;  // outside the protocol: no reply
    listed.append(section.AsJson());
  }

  if (!account.empty()) {
    response["account"] = account;
  } else {
    static const re2::RE2 kAccountLabel(Vantle::kAccountLabelPattern);
    for (const auto& entry : mapped_accounts) {
      if (re2::RE2::FullMatch(entry.first, kAccountLabel)) response["account"] = entry.second;
    }
  }
  PostMessage(pp::Var(writer_.write(response)));
}
