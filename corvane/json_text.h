// The exact text form of messages: a reader and a writer over Json::Value.
#ifndef CORVANE_JSON_TEXT_H_
#define CORVANE_JSON_TEXT_H_

#include <json/value.h>

#include <string>

// Reads one message text into a value. On a malformed text the value keeps what
// was read before the error; the verdict says whether the text was well formed.
class JsonTextReader {
 public:
  bool parse(const std::string& text, Json::Value& root, bool collect_comments = true);
};

// Writes a value as compact text: members in byte order of name, one line feed at the end.
class JsonTextWriter {
 public:
  std::string write(const Json::Value& root);
};

#endif  // CORVANE_JSON_TEXT_H_
