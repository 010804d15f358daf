// Parse requests through the module, with the built-in catalogues.
#include <gtest/gtest.h>

#include <memory>

#include "tests/module_harness.h"

namespace {

class ParseReplyTest : public ModuleTest {};

TEST_F(ParseReplyTest, RepliesAsTheProtocolWritesThem) {
  struct Case {
    const char* request;
    const char* reply;  // without its line feed; nullptr for no reply
  } cases
      [] =
          {
              {R"json({"type":"parse","url":"/__utm.gif?utmwv=5.4.1&utmn=77&utmac=UA-1-1&utmdt=Home&x=1","requestBody":""})json",
               R"json({"account":"UA-1-1","category":"Analytics","name":"Google Analytics","requestBody":"","tag":4,"type":"parse","url":"/__utm.gif?utmwv=5.4.1&utmn=77&utmac=UA-1-1&utmdt=Home&x=1","variables":[{"category":"Account","variables":[{"value":"UA-1-1","variable":"Account (utmac)"},{"value":"77","variable":"Unique Id (utmn)"},{"value":"5.4.1","variable":"Version (utmwv)"}]},{"category":"Page Information","variables":[{"value":"Home","variable":"Page Title (utmdt)"},{"value":"1","variable":"x"}]}]})json"},
              {R"json({"type":"parse","url":"/b/ss/myrsid/1/H.25/s123?pageName=Home&c1=x&zz=1","requestBody":""})json",
               R"json({"account":"myrsid","category":"Analytics","name":"Adobe SiteCatalyst","requestBody":"","tag":1,"type":"parse","url":"/b/ss/myrsid/1/H.25/s123?pageName=Home&c1=x&zz=1","variables":[{"category":"Page Information","variables":[{"value":"Home","variable":"Page Name (pageName)"}]},{"category":"Props","variables":[{"value":"x","variable":"Prop 01 (c1)"},{"value":"1","variable":"zz"}]},{"category":"version","variables":[{"value":"","variable":"H.25"}]}]})json"},
              // An identifying signature: tag, name and category only.
              {R"json({"type":"parse","url":"/o43/utag/acme/main/utag.js"})json",
               R"json({"category":"Tag Management","name":"Tealium IQ","tag":58,"type":"parse","url":"/o43/utag/acme/main/utag.js"})json"},
              // The body repeats a key of the URL: its value wins, and so does its account.
              {R"json({"type":"parse","url":"/__utm.gif?utmac=UA-1-1","requestBody":"utmn=5&utmac=UA-2-2"})json",
               R"json({"account":"UA-2-2","category":"Analytics","name":"Google Analytics","requestBody":"utmn=5&utmac=UA-2-2","tag":4,"type":"parse","url":"/__utm.gif?utmac=UA-1-1","variables":[{"category":"Account","variables":[{"value":"UA-2-2","variable":"Account (utmac)"},{"value":"5","variable":"Unique Id (utmn)"}]}]})json"},
              // The request's own members: variables kept first, tag/name/category replaced.
              {R"json({"type":"parse","url":"/__utm.gif?utmdt=T","variables":["keep"],"tag":"x","name":1,"category":null,"account":"mine"})json",
               R"json({"account":"mine","category":"Analytics","name":"Google Analytics","tag":4,"type":"parse","url":"/__utm.gif?utmdt=T","variables":["keep",{"category":"Page Information","variables":[{"value":"T","variable":"Page Title (utmdt)"}]}]})json"},
              {R"json({"type":"parse","url":"/__utm.gif?utmac=UA-9","account":"mine","variables":null})json", R"json({"account":"UA-9","category":"Analytics","name":"Google Analytics","tag":4,"type":"parse","url":"/__utm.gif?utmac=UA-9","variables":[{"category":"Account","variables":[{"value":"UA-9","variable":"Account (utmac)"}]}]})json"},
              // Nothing decoded: a "variables" that is not an array comes back unchanged.
              {R"json({"type":"parse","url":"/o43/utag/acme/main/utag.js","variables":"keep"})json",
               R"json({"category":"Tag Management","name":"Tealium IQ","tag":58,"type":"parse","url":"/o43/utag/acme/main/utag.js","variables":"keep"})json"},
              // An Account section whose keys are not labelled Account gives no account.
              {R"json({"type":"parse","url":"/__utm.gif?utmn=77"})json",
               R"json({"category":"Analytics","name":"Google Analytics","tag":4,"type":"parse","url":"/__utm.gif?utmn=77","variables":[{"category":"Account","variables":[{"value":"77","variable":"Unique Id (utmn)"}]}]})json"},
              // No signature matches: silence, whatever the body.
              {R"json({"type":"parse","url":"https://www.example.com/","requestBody":"utmac=UA-1"})json",
               nullptr},
              // Outside the protocol: silence.
              {R"json({"type":"parse","url":"/__utm.gif?utmac=UA-1","requestBody":5})json",
               nullptr},
              {R"json({"type":"parse","url":"/__utm.gif?utmac=UA-1","requestBody":["a=1"]})json",
               nullptr},
              {R"json({"type":"parse","url":"/__utm.gif?utmac=UA-1","requestBody":{"a":"1"}})json",
               nullptr},
              {R"json({"type":"parse","url":"/__utm.gif?utmac=UA-1","variables":{"a":1}})json",
               nullptr},
              {R"json({"type":"parse","url":"/__utm.gif?utmac=UA-1","variables":"keep"})json",
               nullptr},
              {R"json({"type":"parse","url":"/__utm.gif?utmac=UA-1","variables":3})json", nullptr},
              {R"json({"type":"parse","url":"/__utm.gif?utmac=UA-1","variables":true})json",
               nullptr},
          };
  for (const auto& c : cases) {
    Replies expected;
    if (c.reply != nullptr) expected.push_back(std::string(c.reply) + "\n");
    EXPECT_EQ(Send(c.request), expected) << c.request;
  }
}

TEST_F(ParseReplyTest, EqualRequestsGetEqualReplies) {
  const char request[] =
      R"json({"type":"parse","url":"/b/ss/rs/1/H.25/s1?pageName=A&c1=x","requestBody":"c2=y"})json";
  Replies first = Send(request);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(Send(request), first);
}

}  // namespace
