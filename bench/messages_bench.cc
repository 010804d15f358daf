// Time per message through the module's message handler, as the run time
// delivers them: match and parse requests over a mix of tag requests of several
// vendors and ordinary page assets that match no signature.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ppapi_standin/module.h"

namespace {

// Twelve URLs: the first seven are tag requests of several vendors, the last five are ordinary
// page assets. Adjacent literals join, so each long URL stays one entry.
const char* const kUrls[] = {
    "https://www.google-analytics.com/__utm.gif?utmwv=5.4.1&utmn=77&utmac=UA-1-1&utmdt=Home"
    "&utmhn=www.example.com&utmcs=UTF-8&utmsr=1920x1080&utmul=en-us",
    "https://www.google-analytics.com/collect?v=1&_v=j41&a=1&t=pageview&tid=UA-2-2&cid=123.456"
    "&dl=https%3A%2F%2Fwww.example.com%2F&dt=Home",
    "https://acme.112.2o7.net/b/ss/acmeprod/1/H.25/s123?AQB=1&pageName=Home&g=https%3A%2F%2F"
    "www.example.com%2F&c1=x&v1=y&events=event1&AQE=1",
    "https://statse.webtrendslive.com/dcs9k2abc/dcs.gif?&dcsdat=1&WT.ti=Home&WT.mc_id=spring"
    "&WT.vt_sid=abc&WT.co_f=xyz",
    "https://data.coremetrics.com/eluminate?ci=90000000&tid=1&pi=Home&cg=Top&rnd=123",
    "https://ad.doubleclick.net/activity;src=123;type=sales;cat=buy;ord=1?",
    "https://tags.tiqcdn.com/utag/acme/main/prod/utag.js",
    "https://www.example.com/",
    "https://www.example.com/static/css/site.css?v=3",
    "https://www.example.com/static/js/app.bundle.js",
    "https://cdn.example.net/images/hero-banner-1920.jpg",
    "https://fonts.example.org/s/roboto/v20/font.woff2",
};

// Gives one message per URL with the given "type" and an empty "requestBody". The URL goes in
// unescaped, which keeps the JSON well formed only because no URL holds a quote or a backslash.
std::vector<std::string> Messages(const char* type) {
  std::vector<std::string> messages;
  for (const char* url : kUrls) {
    messages.push_back(std::string("{\"type\":\"") + type + "\",\"url\":\"" + url +
                       "\",\"requestBody\":\"\"}");
  }
  return messages;
}

// Times whole passes over all twelve messages.
void RunMessages(benchmark::State& state, const char* type) {
  // The receiver reads each reply's size through DoNotOptimize, so producing the reply is not
  // optimized away.
  pp::SetMessageReceiver(
      [](PP_Instance, const pp::Var& reply) { benchmark::DoNotOptimize(reply.AsString().size()); });
  std::unique_ptr<pp::Module> module(pp::CreateModule());
  std::unique_ptr<pp::Instance> instance(module->CreateInstance(1));
  std::vector<pp::Var> messages;
  // Every message is built before timing starts, so the loop measures HandleMessage alone, not
  // string or Var construction.
  for (const std::string& text : Messages(type)) messages.emplace_back(text);

  for (auto _ : state) {
    for (const pp::Var& message : messages) instance->HandleMessage(message);
  }
  // Each iteration handles twelve messages, so the rate is reported per message.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(messages.size()));
  // The instance goes before the module that made it, and the receiver is cleared so no later
  // benchmark calls this lambda.
  instance.reset();
  module.reset();
  pp::SetMessageReceiver(nullptr);
}

void BM_Match(benchmark::State& state) { RunMessages(state, "match"); }
void BM_Parse(benchmark::State& state) { RunMessages(state, "parse"); }

// A match request whose URL, of state.range(0) bytes, no signature matches:
// every signature is tried on it.
void BM_MatchLongUrl(benchmark::State& state) {
  // No receiver is set: this URL matches nothing, so no reply is expected.
  pp::SetMessageReceiver(nullptr);
  std::unique_ptr<pp::Module> module(pp::CreateModule());
  std::unique_ptr<pp::Instance> instance(module->CreateInstance(1));
  std::string url = "https://www.example.com/";
  url.resize(static_cast<std::size_t>(state.range(0)), 'a');
  pp::Var message("{\"type\":\"match\",\"url\":\"" + url + "\"}");
  for (auto _ : state) instance->HandleMessage(message);
  // Counts only the URL bytes, not the JSON around them.
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

// Building an instance compiles every signature and builds the tag table.
void BM_CreateInstance(benchmark::State& state) {
  std::unique_ptr<pp::Module> module(pp::CreateModule());
  for (auto _ : state) {
    // Each iteration also destroys the instance, so freeing the catalogues is timed too.
    std::unique_ptr<pp::Instance> instance(module->CreateInstance(1));
    benchmark::DoNotOptimize(instance.get());
  }
}

}  // namespace

BENCHMARK(BM_Match);
BENCHMARK(BM_Parse);
// A 1 KiB and a 1 MiB URL, reported in microseconds.
BENCHMARK(BM_MatchLongUrl)->Arg(1 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateInstance);
