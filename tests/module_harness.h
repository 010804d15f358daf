// A fixture that runs the module as the run time does: one module, one
// instance, and every posted reply collected.
#ifndef TESTS_MODULE_HARNESS_H_
#define TESTS_MODULE_HARNESS_H_

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ppapi_standin/module.h"

using Replies = std::vector<std::string>;

class ModuleTest : public ::testing::Test {
 protected:
  static constexpr PP_Instance kInstance = 7;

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
  Replies Send(const std::string& message) {
    replies_.clear();
    instance_->HandleMessage(pp::Var(message));
    return replies_;
  }

  std::unique_ptr<pp::Module> module_;
  std::unique_ptr<pp::Instance> instance_;
  Replies replies_;
};

#endif  // TESTS_MODULE_HARNESS_H_
