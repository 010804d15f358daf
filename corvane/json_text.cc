#include "corvane/json_text.h"

bool JsonTextReader::parse(const std::string& text, Json::Value& root, bool collect_comments) {
  (void)text;
  (void)collect_comments;
  root = Json::Value();
  return false;
}

std::string JsonTextWriter::write(const Json::Value& root) {
  (void)root;
  return "\n";
}
