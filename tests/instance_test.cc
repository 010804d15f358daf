// Messages through the module as the run time delivers them.
#include <gtest/gtest.h>

#include <memory>

#include "ppapi_standin/module.h"

namespace {

class InstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pp::SetMessageReceiver([this](PP_Instance from, const pp::Var& message) {
      EXPECT_EQ(from, kInstance);
      replies_.push_back(message.AsString());
    });
    module_.reset(pp::CreateModule());
    ASSERT_TRUE(module_->Init());
    instance_.reset(module_->CreateInstance(kInstance));
  }

  void TearDown() override {
    instance_.reset();
    module_.reset();
    pp::SetMessageReceiver(nullptr);
  }

  // The replies posted for one message.
  std::vector<std::string> Send(const std::string& message) {
    replies_.clear();
    instance_->HandleMessage(pp::Var(message));
    return replies_;
  }

  static constexpr PP_Instance kInstance = 7;
  std::unique_ptr<pp::Module> module_;
  std::unique_ptr<pp::Instance> instance_;
  std::vector<std::string> replies_;
};

using Replies = std::vector<std::string>;

const char kGoodMatch[] = R"({"type":"match","url":"/__utm.gif?a=1"})";
const char kGoodReply[] = "{\"type\":\"match\",\"url\":\"/__utm.gif?a=1\"}\n";

TEST_F(InstanceTest, MatchEchoesTheRequestWrittenAnew) {
  EXPECT_EQ(Send(R"({ "type": "match", "url": "/__utm.gif?utmac=UA-1-1&utmn=77", "id": 12 })"),
            Replies{"{\"id\":12,\"type\":\"match\",\"url\":\"/__utm.gif?utmac=UA-1-1&utmn=77\"}\n"});
  EXPECT_EQ(Send(R"(/* probe */ {"url":"/__utm.gif?a=1","type":"match"})"), Replies{kGoodReply});
  EXPECT_EQ(Send(R"({"type":"match","url":"/__utm.gif?a=1")"), Replies{kGoodReply});
  EXPECT_EQ(Send(std::string(kGoodMatch) + " trailing junk"), Replies{kGoodReply});
}

// Each message gets no reply, and the next well-formed one is still answered.
TEST_F(InstanceTest, MessagesThatYieldNothingGetNoReply) {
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
    EXPECT_EQ(Send(kGoodMatch), Replies{kGoodReply}) << "after " << message;
  }
}

TEST_F(InstanceTest, EachInstanceAnswersOnItsOwn) {
  std::unique_ptr<pp::Instance> other(module_->CreateInstance(kInstance));
  replies_.clear();
  other->HandleMessage(pp::Var(kGoodMatch));
  other.reset();
  EXPECT_EQ(replies_, Replies{kGoodReply});
  EXPECT_EQ(Send(kGoodMatch), Replies{kGoodReply});
}

}  // namespace
