// Messages through the module as the run time delivers them.
#include <gtest/gtest.h>

#include <memory>

#include "tests/module_harness.h"

namespace {

// Adds nothing to ModuleTest; the tests use its Send, replies_, module_ and kInstance.
class InstanceTest : public ModuleTest {};

const char kGoodMatch[] = R"({"type":"match","url":"/__utm.gif?a=1"})";
// The reply to kGoodMatch: the request written out again as compact JSON, with a trailing newline.
const char kGoodReply[] = "{\"type\":\"match\",\"url\":\"/__utm.gif?a=1\"}\n";

TEST_F(InstanceTest, MatchEchoesTheRequestWrittenAnew) {
  EXPECT_EQ(
      Send(R"({ "type": "match", "url": "/__utm.gif?utmac=UA-1-1&utmn=77", "id": 12 })"),
      Replies{"{\"id\":12,\"type\":\"match\",\"url\":\"/__utm.gif?utmac=UA-1-1&utmn=77\"}\n"});
  // A leading comment, a missing closing brace and trailing junk are all still accepted.
  EXPECT_EQ(Send(R"(/* probe */ {"url":"/__utm.gif?a=1","type":"match"})"), Replies{kGoodReply});
  EXPECT_EQ(Send(R"({"type":"match","url":"/__utm.gif?a=1")"), Replies{kGoodReply});
  EXPECT_EQ(Send(std::string(kGoodMatch) + " trailing junk"), Replies{kGoodReply});
  // A match does not read the body, whatever it is.
  EXPECT_EQ(Send(R"({"type":"match","url":"/__utm.gif?a=1","requestBody":5})"),
            Replies{"{\"requestBody\":5,\"type\":\"match\",\"url\":\"/__utm.gif?a=1\"}\n"});
}

// Each message gets no reply, and the next well-formed one is still answered.
TEST_F(InstanceTest, MessagesThatYieldNothingGetNoReply) {
  // "type" must be exactly the string "match" or "parse", and the URL must be a string that some
  // signature matches; anything else is dropped without a reply.
  const std::string silent[] = {
      "",
      "null",
      "{}",
      "abc",
      "   /* only a comment */ ",
      R"({"url":"/__utm.gif?a=1"})",
      R"({"type":"Match","url":"/__utm.gif?a=1"})",
      R"({"type":"match ","url":"/__utm.gif?a=1"})",
      R"({"type":true,"url":"/__utm.gif?a=1"})",
      R"({"type":"match"})",
      R"({"type":"match","url":"https://www.example.com/logo.png"})",
      R"({"type":"parse","url":"https://www.example.com/logo.png","requestBody":"a=1"})",
      // Outside the protocol: refused silently.
      R"(["match","/__utm.gif?a=1"])",
      R"("match")",
      "42",
      "true",
      R"({"type":1,"url":"/__utm.gif?a=1"})",
      R"({"type":["match"],"url":"/__utm.gif?a=1"})",
      R"({"type":{"t":"match"},"url":"/__utm.gif?a=1"})",
      R"({"type":"match","url":7})",
      R"({"type":"match","url":["/__utm.gif?a=1"]})",
      R"({"type":"match","url":{"u":"/__utm.gif?a=1"}})",
      R"({"type":"parse","url":["/__utm.gif?a=1"]})",
  };
  for (const std::string& message : silent) {
    EXPECT_EQ(Send(message), Replies{}) << message;
    // After each dropped message, a good one is still answered, so a bad message leaves nothing
    // behind that blocks later ones.
    EXPECT_EQ(Send(kGoodMatch), Replies{kGoodReply}) << "after " << message;
  }
}

TEST_F(InstanceTest, EachInstanceAnswersOnItsOwn) {
  // This is a second instance under the same id as the fixture's own instance.
  std::unique_ptr<pp::Instance> other(module_->CreateInstance(kInstance));
  replies_.clear();
  other->HandleMessage(pp::Var(kGoodMatch));
  other.reset();
  // The reply is recorded while the other instance is alive; destroying it afterwards leaves the
  // fixture's instance still answering.
  EXPECT_EQ(replies_, Replies{kGoodReply});
  EXPECT_EQ(Send(kGoodMatch), Replies{kGoodReply});
}

}  // namespace
