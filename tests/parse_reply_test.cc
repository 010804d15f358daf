// Parse requests through the module, with the built-in catalogues.
#include <gtest/gtest.h>

#include <memory>

#include "tests/module_harness.h"

namespace {

// Adds nothing to ModuleTest, so each test below gets a fresh module and instance from its SetUp,
// and every reply collected is checked to come from kInstance.
class ParseReplyTest : public ModuleTest {};

// Each request goes in as one message, and its reply is compared as one whole string, so member
// order matters. The expected replies list members by name in byte order. They copy back the
// request's own members, such as type, url and requestBody, and add tag, name and category for the
// matching signature. Account and variables appear only where decoding yields them. Variable
// groups follow byte order of category, so "Props" comes before "version". Within a group, entries
// follow byte order of display text, which puts "Account" before "Account (utmac)" and "AccountX".
TEST_F(ParseReplyTest, RepliesAsTheProtocolWritesThem) {
  struct Case {
    const char* request;
    // A null reply stands for silence, which the loop below turns into an empty list rather than a
    // list holding one empty string.
    const char* reply;  // without its line feed; nullptr for no reply
  };
  // All cases share the one instance the fixture made and go in one after another, so each
  // expected reply holds whatever case came before it.
  const Case cases[] = {
      {R"json({"type":"parse",)json"
       R"json("url":"/__utm.gif?utmwv=5.4.1&utmn=77&utmac=UA-1-1&utmdt=Home&x=1",)json"
       R"json("requestBody":""})json",
       R"json({"account":"UA-1-1","category":"Analytics","name":"Google Analytics",)json"
       R"json("requestBody":"","tag":4,"type":"parse",)json"
       R"json("url":"/__utm.gif?utmwv=5.4.1&utmn=77&utmac=UA-1-1&utmdt=Home&x=1",)json"
       R"json("variables":[{"category":"Account","variables":[{"value":"UA-1-1",)json"
       R"json("variable":"Account (utmac)"},{"value":"77","variable":"Unique Id (utmn)"},)json"
       R"json({"value":"5.4.1","variable":"Version (utmwv)"}]},)json"
       R"json({"category":"Page Information","variables":[{"value":"Home",)json"
       R"json("variable":"Page Title (utmdt)"},{"value":"1","variable":"x"}]}]})json"},
      {R"json({"type":"parse","url":"/b/ss/myrsid/1/H.25/s123?pageName=Home&c1=x&zz=1",)json"
       R"json("requestBody":""})json",
       R"json({"account":"myrsid","category":"Analytics","name":"Adobe SiteCatalyst",)json"
       R"json("requestBody":"","tag":1,"type":"parse",)json"
       R"json("url":"/b/ss/myrsid/1/H.25/s123?pageName=Home&c1=x&zz=1",)json"
       R"json("variables":[{"category":"Page Information","variables":[{"value":"Home",)json"
       R"json("variable":"Page Name (pageName)"}]},{"category":"Props",)json"
       R"json("variables":[{"value":"x","variable":"Prop 01 (c1)"},{"value":"1",)json"
       R"json("variable":"zz"}]},{"category":"version","variables":[{"value":"",)json"
       R"json("variable":"H.25"}]}]})json"},
      // An identifying signature: tag, name and category only.
      {R"json({"type":"parse","url":"/o43/utag/acme/main/utag.js"})json",
       R"json({"category":"Tag Management","name":"Tealium IQ","tag":58,"type":"parse",)json"
       R"json("url":"/o43/utag/acme/main/utag.js"})json"},
      // The body repeats a key of the URL: its value wins, and so does its account.
      {R"json({"type":"parse","url":"/__utm.gif?utmac=UA-1-1",)json"
       R"json("requestBody":"utmn=5&utmac=UA-2-2"})json",
       R"json({"account":"UA-2-2","category":"Analytics","name":"Google Analytics",)json"
       R"json("requestBody":"utmn=5&utmac=UA-2-2","tag":4,"type":"parse",)json"
       R"json("url":"/__utm.gif?utmac=UA-1-1","variables":[{"category":"Account",)json"
       R"json("variables":[{"value":"UA-2-2","variable":"Account (utmac)"},{"value":"5",)json"
       R"json("variable":"Unique Id (utmn)"}]}]})json"},
      // Of the entries labelled Account, the last in byte order gives the account,
      // an unknown key in the Account section included.
      {R"json({"type":"parse","url":"/__utm.gif?utmac=UA-1&AccountX=last&Account=first"})json",
       R"json({"account":"last","category":"Analytics","name":"Google Analytics","tag":4,)json"
       R"json("type":"parse","url":"/__utm.gif?utmac=UA-1&AccountX=last&Account=first",)json"
       R"json("variables":[{"category":"Account","variables":[{"value":"first",)json"
       R"json("variable":"Account"},{"value":"UA-1","variable":"Account (utmac)"},)json"
       R"json({"value":"last","variable":"AccountX"}]}]})json"},
      // An empty account group gives no account.
      {R"json({"type":"parse",)json"
       R"json("url":"https://nexus.ensighten.com//serverComponent.php?namespace=B"})json",
       R"json({"category":"Tag Management","name":"Ensighten","tag":42,"type":"parse",)json"
       R"json("url":"https://nexus.ensighten.com//serverComponent.php?namespace=B",)json"
       R"json("variables":[{"category":"Variables","variables":[{"value":"B",)json"
       R"json("variable":"namespace"}]}]})json"},
      // The request's own members: variables kept first, tag/name/category replaced.
      {R"json({"type":"parse","url":"/__utm.gif?utmdt=T","variables":["keep"],"tag":"x",)json"
       R"json("name":1,"category":null,"account":"mine"})json",
       R"json({"account":"mine","category":"Analytics","name":"Google Analytics","tag":4,)json"
       R"json("type":"parse","url":"/__utm.gif?utmdt=T","variables":["keep",)json"
       R"json({"category":"Page Information","variables":[{"value":"T",)json"
       R"json("variable":"Page Title (utmdt)"}]}]})json"},
      {R"json({"type":"parse","url":"/__utm.gif?utmac=UA-9","account":"mine",)json"
       R"json("variables":null})json",
       R"json({"account":"UA-9","category":"Analytics","name":"Google Analytics","tag":4,)json"
       R"json("type":"parse","url":"/__utm.gif?utmac=UA-9",)json"
       R"json("variables":[{"category":"Account","variables":[{"value":"UA-9",)json"
       R"json("variable":"Account (utmac)"}]}]})json"},
      // Nothing decoded: a "variables" that is not an array comes back unchanged.
      {R"json({"type":"parse","url":"/o43/utag/acme/main/utag.js","variables":"keep"})json",
       R"json({"category":"Tag Management","name":"Tealium IQ","tag":58,"type":"parse",)json"
       R"json("url":"/o43/utag/acme/main/utag.js","variables":"keep"})json"},
      // An Account section whose keys are not labelled Account gives no account.
      {R"json({"type":"parse","url":"/__utm.gif?utmn=77"})json",
       R"json({"category":"Analytics","name":"Google Analytics","tag":4,"type":"parse",)json"
       R"json("url":"/__utm.gif?utmn=77","variables":[{"category":"Account",)json"
       R"json("variables":[{"value":"77","variable":"Unique Id (utmn)"}]}]})json"},
      // No signature matches: silence, whatever the body.
      {R"json({"type":"parse","url":"https://www.example.com/","requestBody":"utmac=UA-1"})json",
       nullptr},
      // Outside the protocol: silence.
      {R"json({"type":"parse","url":"/__utm.gif?utmac=UA-1","requestBody":5})json", nullptr},
      {R"json({"type":"parse","url":"/__utm.gif?utmac=UA-1","requestBody":["a=1"]})json", nullptr},
      {R"json({"type":"parse","url":"/__utm.gif?utmac=UA-1","requestBody":{"a":"1"}})json",
       nullptr},
      {R"json({"type":"parse","url":"/__utm.gif?utmac=UA-1","variables":{"a":1}})json", nullptr},
      {R"json({"type":"parse","url":"/__utm.gif?utmac=UA-1","variables":"keep"})json", nullptr},
      {R"json({"type":"parse","url":"/__utm.gif?utmac=UA-1","variables":3})json", nullptr},
      {R"json({"type":"parse","url":"/__utm.gif?utmac=UA-1","variables":true})json", nullptr},
  };
  // The writer ends its text with a line feed, hence the one appended to each expected reply; a
  // case with a reply expects exactly one post, never two.
  for (const auto& c : cases) {
    Replies expected;
    if (c.reply != nullptr) expected.push_back(std::string(c.reply) + "\n");
    // Send clears the collected replies before handing over the message, so a failure here lists
    // only this case's posts, labelled with its request text.
    EXPECT_EQ(Send(c.request), expected) << c.request;
  }
}

// Sends the same request twice to the same instance. If the first call left state behind that
// changes decoding, such as variables piling up or a stale account, the second reply would differ
// from the first.
TEST_F(ParseReplyTest, EqualRequestsGetEqualReplies) {
  const char request[] =
      R"json({"type":"parse","url":"/b/ss/rs/1/H.25/s1?pageName=A&c1=x","requestBody":"c2=y"})json";
  Replies first = Send(request);
  // Requiring exactly one reply keeps the next check from passing on two empty lists, which
  // silence on both sends would give.
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(Send(request), first);
}

}  // namespace
