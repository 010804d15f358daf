#include "corvane/json_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using namespace std::string_literals;

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// What a peer sees: the request read, then written anew.
TEST(JsonTextTest, ReadThenWrite) {
  struct Case {
    std::string text;
    std::string written;  // without the final line feed
    bool well_formed;
  } cases[] = {
      {R"(/* probe */ { "url" : "/__utm.gif?a=1", "type":"match", "n": 1.5, "id": 7, "ok": true, )"
       R"("s": "caf\u00e9\/x", "id": 8 })",
       R"({"id":8,"n":1.50,"ok":true,"s":"café/x","type":"match","url":"/__utm.gif?a=1"})", true},

      // Integers up to 32 bits; the digit-by-digit limit sends longer ones to reals.
      {"0", "0", true},
      {"-0", "0", true},
      {"007", "7", true},
      {"-5", "-5", true},
      {"2147483647", "2147483647", true},
      {"2147483648", "2147483648", true},
      {"3000000000", "3000000000", true},
      {"4294967289", "4294967289", true},
      {"4294967290", "4294967290.0", true},
      {"4294967295", "4294967295.0", true},
      {"-2147483639", "-2147483639", true},
      {"-2147483640", "-2147483640.0", true},
      {"-2147483648", "-2147483648.0", true},
      {"0000000000012", "12", true},
      {"-", "0", true},
      // Reals: 16 significant digits, trailing zeros of a fixed fraction cut to one.
      {"0.5", "0.50", true},
      {"1.5", "1.50", true},
      {"1.0", "1.0", true},
      {"0.1", "0.10", true},
      {"3.14159", "3.141590", true},
      {"-0.0", "-0.0", true},
      {"1e2", "100.0", true},
      {"1E+2", "100.0", true},
      {"0.0001", "0.00010", true},
      {"1000000000000000", "1000000000000000.0", true},
      {"1234567890123456.7", "1234567890123457.0", true},
      {"1e16", "1.000000000000000e+16", true},
      {"1e20", "1.000000000000000e+20", true},
      {"0.00001", "1.000000000000000e-05", true},
      {"1e-7", "1.000000000000000e-07", true},
      {"0.30000000000000004", "0.30", true},
      // 1e23 is no double: it reads as the one just below, and 16 digits show that.
      {"1e23", "9.999999999999999e+22", true},
      {"100000000000000000000147", "1.000000000000000e+23", true},
      {"1e-400", "0.0", true},
      {"1e400", "null", true},
      {"[-1e400,1]", "[null,1]", true},
      {"1.5.3", "1.50", true},  // the scan reads the longest leading number
      {"1e", "1.0", true},
      {"1-2", "1.0", true},
      {R"({"a":1.2.3,"b":2})", R"({"a":1.20,"b":2})", true},  // the rest of the run is no error
      {"--1", "null", false},
      {"-e5", "null", false},

      // Strings: escapes read, and written back only where needed.
      {R"("\"\\\/\b\f\n\r\t\u0041\u00e9\u20AC\u001f")", R"("\"\\/\b\f\n\r\tAé€\u001F")", true},
      {"\"\x01\x1f\t\x7f\xc3\xa9/\"", "\"\\u0001\\u001F\\t\x7f\xc3\xa9/\"", true},
      {R"("\ud83d\ude00")", "\"\xf0\x9f\x98\x80\"", true},
      {R"("\ud800\udc00")", "\"\xf0\x90\x80\x80\"", true},  // the lowest pair
      // A high surrogate whose next escape is no low half stands alone, in the
      // same three-byte form as a lone low surrogate, and that escape counts on its own.
      {R"("\ud83d\u0041B")",
       "\"\xed\xa0\xbd"
       "AB\"",
       true},
      {R"("\uDBFF\uDBFF\uDFFF")", "\"\xed\xaf\xbf\xf4\x8f\xbf\xbf\"", true},
      {R"("\ud83d\ud83d")", "null", false},  // the second one has no escape after it
      {R"("\udc00")", "\"\xed\xb0\x80\"", true},
      {R"({"a":"\ud83d\u12g4","b":1})", R"({"a":null})", false},
      {R"({"a":"\ud83d","b":1})", R"({"a":null})", false},
      {R"({"a":"\ud83dx","b":1})", R"({"a":null})", false},
      {R"({"a":"\u12g4","b":1})", R"({"a":null})", false},
      {R"({"a":"\q","b":1})", R"({"a":null})", false},
      {R"({"a":"open)", R"({"a":null})", false},
      // A string ends before its first NUL byte, escaped or raw; so does a name.
      {R"({"type":"match","url":"/__utm.gif?a=1\u0000b"})",
       R"({"type":"match","url":"/__utm.gif?a=1"})", true},
      {"\"a\0b\""s, R"("a")", true},
      {R"({"a\u0000x":1,"a":2})", R"({"a":2})", true},
      {R"("a\u0000\q")", "null", false},  // the escapes after the NUL still count

      // Members in byte order of name; a repeated name keeps its later value.
      {R"({"b":1,"\u00e9":2,"a":3,"ab":4,"\u007f":5,"":6,"Z":7})",
       "{\"\":6,\"Z\":7,\"a\":3,\"ab\":4,\"b\":1,\"\x7f\":5,\"é\":2}", true},
      {R"({"a":1,"a":[2],"b":{"c":3,"c":4}})", R"({"a":[2],"b":{"c":4}})", true},
      {R"({"a":1,"a":tru})", R"({"a":null})", false},

      // Blanks and comments.
      {"/* a */ {\"a\" : /* b */ 1 /* c */, // d\n \"b\":[ /* e */ 2 /**/] /* f */} // g",
       R"({"a":1,"b":[2]})", true},
      {"{ /* none */ }", "{}", true},
      {"[ \t\r\n]", "[]", true},
      {"[ /* none */ ]", "[null]", false},
      {R"({"a" /* c */ : 1})", "{}", false},
      {R"({"a":1 /* open)", R"({"a":1})", false},
      {R"({"a":1 / 2})", R"({"a":1})", false},
      {"// only\n/* comments */", "null", false},

      // What is read before an error stays.
      {R"({"type":"match","url":"/__utm.gif?a=1")", R"({"type":"match","url":"/__utm.gif?a=1"})",
       false},
      {R"({"type":"match","url":"/__utm.g)", R"({"type":"match","url":null})", false},
      {R"({"type":"match","url":)", R"({"type":"match","url":null})", false},
      {R"({"type":"match","url")", R"({"type":"match"})", false},
      {R"({"type":"match","url" "x"})", R"({"type":"match"})", false},
      {R"({"type":"match",)", R"({"type":"match"})", false},
      {R"({"type":"match","x":[1,{"y":tru}],"url":"/__utm.gif?a=1"})",
       R"({"type":"match","x":[1,{"y":null}]})", false},
      {"[1,2", "[1,2]", false},
      {"[1,", "[1,null]", false},
      {"[1,]", "[1,null]", false},
      {"[1 2]", "[1]", false},
      {R"({"a":1,})", R"({"a":1})", false},
      {"{\"a\":1\0,\"b\":2}"s, R"({"a":1})", false},
      {"", "null", false},
      {" \t\r\n", "null", false},
      {"abc", "null", false},
      {"True", "null", false},
      {"nul", "null", false},
      {"\0{}"s, "null", false},

      // Anything after the root value is ignored.
      {R"({"type":"match"} garbage)", R"({"type":"match"})", true},
      {R"({"type":"match"},)", R"({"type":"match"})", true},
      {"truex", "true", true},
      {"null", "null", true},
      {"false", "false", true},

      // Nesting stops at 1000 arrays or objects; deeper is an error at that point.
      {Repeat("[", 1000) + Repeat("]", 1000), Repeat("[", 1000) + Repeat("]", 1000), true},
      {Repeat("[", 1000000), Repeat("[", 1000) + "null" + Repeat("]", 1000), false},
      {Repeat(R"({"a":)", 1000000), Repeat(R"({"a":)", 1000) + "null" + Repeat("}", 1000), false},
  };
  // One reader and writer for all texts, as an instance uses them.
  JsonTextReader reader;
  JsonTextWriter writer;
  for (const Case& c : cases) {
    Json::Value root("left over");
    bool well_formed = reader.parse(c.text, root, true);
    std::string label = c.text.substr(0, 120);
    EXPECT_EQ(well_formed, c.well_formed) << label;
    EXPECT_EQ(writer.write(root), c.written + "\n") << label;
  }
}

// Values built by code can hold what the reader never makes.
TEST(JsonTextTest, WritesValuesBuiltByCode) {
  Json::Value names(Json::objectValue);
  names["a\0x"s] = 1;
  names["a"] = 2;
  names["b\0"s] = 3;

  struct Case {
    Json::Value value;
    std::string written;
  } cases[] = {
      {Json::Value(Json::Int(-2147483647 - 1)), "-2147483648"},
      {Json::Value(Json::UInt(4294967295u)), "4294967295"},
      {Json::Value(Json::Int64(-9007199254740993)), "-9007199254740993"},
      {Json::Value(Json::UInt64(18446744073709551615u)), "18446744073709551615"},
      {Json::Value(2.0), "2.0"},
      {Json::Value(std::numeric_limits<double>::quiet_NaN()), "null"},
      {Json::Value(-std::numeric_limits<double>::infinity()), "null"},
      {Json::Value("a\0b"s), R"("a")"},
      {names, R"({"a":2,"b":3})"},
      {Json::Value(Json::arrayValue), "[]"},
  };
  JsonTextWriter writer;
  for (const Case& c : cases) {
    EXPECT_EQ(writer.write(c.value), c.written + "\n") << c.written;
  }
}

}  // namespace
