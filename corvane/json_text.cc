#include "corvane/json_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

namespace {

// Arrays and objects nest at most this deep; an array or object that would
// open below it is an error at that point. This keeps reading, writing and the
// value's own copy and destruction well within the stack.
constexpr int kMaxDepth = 1000;

void AppendUtf8(unsigned int code_point, std::string& out) {
  if (code_point <= 0x7F) {
    out += static_cast<char>(code_point);
  } else if (code_point <= 0x7FF) {
    out += static_cast<char>(0xC0 | (code_point >> 6));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else if (code_point <= 0xFFFF) {
    out += static_cast<char>(0xE0 | (code_point >> 12));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code_point >> 18));
    out += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

bool IsNumberByte(char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

// One pass of reading over one text. Every Read* function is entered with the
// value to fill still null; on an error it returns false at once, leaving what
// it built in place, and nothing further is read.
class TextReader {
 public:
  explicit TextReader(const std::string& text)
      : pos_(text.data()), end_(text.data() + text.size()) {}

  bool ReadValue(Json::Value& value, int depth) {
    SkipBlanks(true);
    switch (Peek()) {
      case '{':
        return depth < kMaxDepth && ReadObject(value, depth + 1);
      case '[':
        return depth < kMaxDepth && ReadArray(value, depth + 1);
      case '"': {
        std::string text;
        if (!ReadString(text)) return false;
        value = Json::Value(text);
        return true;
      }
      case 't':
        return ReadLiteral("true", Json::Value(true), value);
      case 'f':
        return ReadLiteral("false", Json::Value(false), value);
      case 'n':
        return ReadLiteral("null", Json::Value(), value);
      case '-':
      case '0':
      case '1':
      case '2':
      case '3':
      case '4':
      case '5':
      case '6':
      case '7':
      case '8':
      case '9':
        return ReadNumber(value);
      default:
        return false;
    }
  }

 private:
  // The byte where the next token begins; 0 at the end of the text, and a NUL
  // byte there ends the text as well.
  char Peek() const { return pos_ == end_ ? '\0' : *pos_; }

  // Skips blanks and, when allowed, comments. A "/" that opens no complete
  // comment is left in place, where no token can begin with it.
  void SkipBlanks(bool comments) {
    while (pos_ != end_) {
      char c = *pos_;
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
        ++pos_;
      } else if (comments && c == '/' && end_ - pos_ >= 2 && pos_[1] == '*') {
        const char* close = nullptr;
        for (const char* p = pos_ + 2; end_ - p >= 2; ++p) {
          if (p[0] == '*' && p[1] == '/') {
            close = p;
            break;
          }
        }
        if (close == nullptr) return;
        pos_ = close + 2;
      } else if (comments && c == '/' && end_ - pos_ >= 2 && pos_[1] == '/') {
        pos_ += 2;
        while (pos_ != end_ && *pos_ != '\r' && *pos_ != '\n') ++pos_;
      } else {
        return;
      }
    }
  }

  bool ReadObject(Json::Value& value, int depth) {
    ++pos_;
    value = Json::Value(Json::objectValue);
    SkipBlanks(true);
    if (Peek() == '}') {
      ++pos_;
      return true;
    }
    for (;;) {
      if (Peek() != '"') return false;
      std::string name;
      if (!ReadString(name)) return false;
      SkipBlanks(false);
      if (Peek() != ':') return false;
      ++pos_;
      // A repeated name starts its member afresh: the later value replaces the
      // earlier one, also when reading it fails.
      Json::Value& member = value[name];
      member = Json::Value();
      if (!ReadValue(member, depth)) return false;
      SkipBlanks(true);
      char c = Peek();
      if (c == '}') {
        ++pos_;
        return true;
      }
      if (c != ',') return false;
      ++pos_;
      SkipBlanks(true);
    }
  }

  bool ReadArray(Json::Value& value, int depth) {
    ++pos_;
    value = Json::Value(Json::arrayValue);
    // Only blanks may stand in an empty array: after a comment an element is due.
    SkipBlanks(false);
    if (Peek() == ']') {
      ++pos_;
      return true;
    }
    for (;;) {
      Json::Value& element = value.append(Json::Value());
      if (!ReadValue(element, depth)) return false;
      SkipBlanks(true);
      char c = Peek();
      if (c == ']') {
        ++pos_;
        return true;
      }
      if (c != ',') return false;
      ++pos_;
    }
  }

  bool ReadLiteral(const char* word, const Json::Value& literal, Json::Value& value) {
    size_t length = std::strlen(word);
    if (static_cast<size_t>(end_ - pos_) < length || std::memcmp(pos_, word, length) != 0) {
      return false;
    }
    pos_ += length;
    value = literal;
    return true;
  }

  // A number is the longest run of digits and ".eE+-". Without any of ".eE+"
  // and with a "-" at most in front it is read digit by digit as an integer
  // while what was read stays below 429496729 (214748364 after a "-"), so that
  // 4294967290 and above, and -2147483640 and below, are reals, as is every
  // other number.
  bool ReadNumber(Json::Value& value) {
    const char* start = pos_;
    while (pos_ != end_ && IsNumberByte(*pos_)) ++pos_;

    bool integer_form = true;
    for (const char* p = start; p != pos_; ++p) {
      if (*p == '.' || *p == 'e' || *p == 'E' || *p == '+' || (*p == '-' && p != start)) {
        integer_form = false;
        break;
      }
    }
    if (integer_form) {
      bool negative = *start == '-';
      unsigned int limit = negative ? 214748364u : 429496729u;
      unsigned int number = 0;
      const char* p = negative ? start + 1 : start;
      for (; p != pos_ && number < limit; ++p) number = number * 10 + (*p - '0');
      if (p == pos_) {
        if (negative) {
          value = Json::Value(-static_cast<Json::Int>(number));
        } else if (number <= 2147483647u) {
          value = Json::Value(static_cast<Json::Int>(number));
        } else {
          value = Json::Value(static_cast<Json::UInt>(number));
        }
        return true;
      }
    }

    std::string token(start, pos_);
    double real = 0;
    if (std::sscanf(token.c_str(), "%lf", &real) != 1) return false;
    value = Json::Value(real);
    return true;
  }

  bool ReadHex4(unsigned int& code) {
    if (end_ - pos_ < 4) return false;
    code = 0;
    for (int i = 0; i < 4; ++i) {
      char c = *pos_++;
      code *= 16;
      if (c >= '0' && c <= '9') {
        code += c - '0';
      } else if (c >= 'a' && c <= 'f') {
        code += c - 'a' + 10;
      } else if (c >= 'A' && c <= 'F') {
        code += c - 'A' + 10;
      } else {
        return false;
      }
    }
    return true;
  }

  // Reads a string token and gives its text, cut before its first NUL byte.
  bool ReadString(std::string& text) {
    ++pos_;
    for (;;) {
      if (pos_ == end_) return false;
      char c = *pos_++;
      if (c == '"') break;
      if (c != '\\') {
        text += c;
        continue;
      }
      if (pos_ == end_) return false;
      char escape = *pos_++;
      switch (escape) {
        case '"':
        case '\\':
        case '/':
          text += escape;
          break;
        case 'b':
          text += '\b';
          break;
        case 'f':
          text += '\f';
          break;
        case 'n':
          text += '\n';
          break;
        case 'r':
          text += '\r';
          break;
        case 't':
          text += '\t';
          break;
        case 'u': {
          unsigned int code_point;
          if (!ReadHex4(code_point)) return false;
          if (code_point >= 0xD800 && code_point <= 0xDBFF) {
            // A high surrogate must be followed by a \u escape. When that is a
            // low surrogate the two make one code point; otherwise the high
            // surrogate stands alone and the escape after it is read on its own.
            if (end_ - pos_ < 2 || pos_[0] != '\\' || pos_[1] != 'u') return false;
            const char* next = pos_;
            pos_ += 2;
            unsigned int low;
            if (!ReadHex4(low)) return false;
            if (low >= 0xDC00 && low <= 0xDFFF) {
              code_point = 0x10000 + ((code_point & 0x3FF) << 10) + (low & 0x3FF);
            } else {
              pos_ = next;
            }
          }
          AppendUtf8(code_point, text);
          break;
        }
        default:
          return false;
      }
    }
    size_t nul = text.find('\0');
    if (nul != std::string::npos) text.resize(nul);
    return true;
  }

  const char* pos_;
  const char* end_;
};

// Writes the bytes up to the first NUL, quoted, escaping the double quote, the
// backslash and the control bytes 0x01 to 0x1F; every other byte goes as it is.
void WriteString(const char* begin, const char* end, std::string& out) {
  out += '"';
  for (const char* p = begin; p != end && *p != '\0'; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof(escaped), "\\u%04X", c);
          out += escaped;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

// 16 significant digits; trailing zeros of a fixed-notation fraction are cut to
// one, and a fraction left empty gets its one zero. Exponent notation is kept as
// formatted. A real that is no finite number has no text form and is written null.
void WriteReal(double real, std::string& out) {
  if (!std::isfinite(real)) {
    out += "null";
    return;
  }
  char formatted[32];
  std::snprintf(formatted, sizeof(formatted), "%#.16g", real);
  std::string text(formatted);
  if (text.find('e') == std::string::npos) {
    if (text.back() == '.') {
      text += '0';
    } else {
      size_t last_kept = text.find_last_not_of('0');
      if (last_kept + 2 < text.size()) text.resize(last_kept + 2);
    }
  }
  out += text;
}

void WriteValue(const Json::Value& value, std::string& out) {
  switch (value.type()) {
    case Json::nullValue:
      out += "null";
      break;
    case Json::intValue:
      out += std::to_string(value.asLargestInt());
      break;
    case Json::uintValue:
      out += std::to_string(value.asLargestUInt());
      break;
    case Json::realValue:
      WriteReal(value.asDouble(), out);
      break;
    case Json::stringValue: {
      const char* begin = nullptr;
      const char* end = nullptr;
      value.getString(&begin, &end);
      WriteString(begin, end, out);
      break;
    }
    case Json::booleanValue:
      out += value.asBool() ? "true" : "false";
      break;
    case Json::arrayValue: {
      out += '[';
      for (Json::ArrayIndex i = 0; i < value.size(); ++i) {
        if (i > 0) out += ',';
        WriteValue(value[i], out);
      }
      out += ']';
      break;
    }
    case Json::objectValue: {
      // Json::Value keeps members ordered by memcmp of their names, shorter
      // first on a tie: the byte order that the text needs. A name ends before
      // its first NUL; of names that end up equal that way, the first is written.
      out += '{';
      bool first = true;
      std::string previous;
      for (Json::Value::const_iterator it = value.begin(); it != value.end(); ++it) {
        const char* end = nullptr;
        const char* begin = it.memberName(&end);
        std::string name(begin, std::find(begin, end, '\0'));
        if (!first && name == previous) continue;
        if (!first) out += ',';
        WriteString(name.data(), name.data() + name.size(), out);
        out += ':';
        WriteValue(*it, out);
        previous = std::move(name);
        first = false;
      }
      out += '}';
      break;
    }
  }
}

}  // namespace

bool JsonTextReader::parse(const std::string& text, Json::Value& root, bool collect_comments) {
  // Comments are always skipped; no value ever holds one.
  (void)collect_comments;
  root = Json::Value();
  TextReader reader(text);
  return reader.ReadValue(root, 0);
}

std::string JsonTextWriter::write(const Json::Value& root) {
  std::string out;
  WriteValue(root, out);
  out += '\n';
  return out;
}
