// The exact text form of messages: a reader and a writer over Json::Value.
#ifndef CORVANE_JSON_TEXT_H_
#define CORVANE_JSON_TEXT_H_

#include <json/value.h>

#include <string>

// Reads one message text into a value: the first value of the text, after any
// blanks and comments; whatever follows it is ignored. On an error, reading
// stops there: the members and elements read so far are kept, the value being
// read is null (a member whose name or colon failed is left out), the rest of
// the text is lost, and an empty text gives null. Arrays and objects nest at
// most 1000 deep; a deeper one is such an error. A number is the longest run
// of digits and ".eE+-" that begins with a digit or "-": an integer when it is
// only digits after an optional "-" ("01" is 1, a lone "-" is 0; a real from
// 4294967290 up and from -2147483640 down), otherwise the real read from its
// longest start that is a decimal number, the rest of the run dropped without
// an error ("1.2.3" is 1.2, "1e" and "1-2" are 1.0); a run with no such start
// ("--1") is an error. The verdict is true when a whole first value was read.
// Comments are always skipped: `collect_comments` changes nothing.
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
