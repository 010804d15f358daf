/*
 * Checks the built-in signature catalogue as LoadSignatures lays it out: 140 rows in a fixed
 * order, where GetMatchingSignature gives the first row whose pattern matches a URL. A table of
 * request URLs, each with the row, tag and capture texts expected of it, drives most tests. The
 * others check, row by row, capture names, variable delimiters, tags and anchoring. The fixture
 * loads a fresh list before each test and frees it after, so indices always start at row zero. The
 * host test moves table URLs onto other hosts and labels through three small string helpers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "vantle/data/catalogues.h"
#include "vantle/vantle.h"

namespace {

// The number of rows LoadSignatures appends; tests assert the list has this size before indexing
// it by row, so a wrong count fails the assertion instead of reading past the list.
constexpr int kRowCount = 140;
// Also what IndexOf gives for a pointer that is not in the list, so one constant serves both the
// expected and the found side of a no-match case.
constexpr int kNone = -1;  // no row identifies the URL

// One request URL and what the catalogue should make of it; for a kNone case, tag and groups are
// written as 0 and empty, and only the no-match checks use the case.
struct CatalogueCase {
  const char* url;
  int row;                          // index of the signature expected to win, or kNone
  int tag_id;                       // tag of that signature
  // In capture order, as ExtractGroups returns them; empty for a row whose pattern captures
  // nothing, such as row 61.
  std::vector<std::string> groups;  // its group texts for the URL
};

// At least one request per row, each identified by the first row that matches it.
const std::vector<CatalogueCase>& Cases() {
  // Built once on first call and shared by every test. Later tests take, for each row, the first
  // case whose URL that row matches, whether or not the row wins it. So the order of cases decides
  // which request those tests use and rewrite. That first case must also have "://" and a path for
  // OnHost to work on.
  static const std::vector<CatalogueCase> cases = {
      // "/HG?" wins on any host, here over the analytics beacon it sits in.
      {"http://ehg-acme.hitbox.com/HG?hc=we88&hb=DM5605&n=Home",
       0,
       2,
       {"hc=we88&hb=DM5605&n=Home"}},
      {"https://www.google-analytics.com/__utm.gif?utmwv=5.4.3&utmp=/HG?id=7", 0, 2, {"id=7"}},
      {"http://www.google-analytics.com/__utm.gif?utmwv=5.4.3&utmn=1234&utmhn=example.com",
       1,
       4,
       {"utmwv=5.4.3&utmn=1234&utmhn=example.com"}},
      // An unescaped dot in a path takes any character, here and in the rows below.
      {"http://www.google-analytics.com/__utm_gif?utmwv=5&utmn=1", 1, 4, {"utmwv=5&utmn=1"}},
      // The "/p/" beacon goes to the bare identifier only without a query.
      {"https://ssl.google-analytics.com/p/__utm.gif?utmwv=5&utmn=1", 1, 4, {"utmwv=5&utmn=1"}},
      {"https://ssl.google-analytics.com/p/__utm.gif", 43, 4, {}},
      {"https://ssl.google-analytics.com/p/__utm.gif?", 43, 4, {}},
      {"http://statse.webtrendslive.com/dcs1wmbiq00000gkn7zvvb4u_3v1d/"
       "dcs.gif?&dcsdat=1300&WT.ti=Home",
       2,
       6,
       {"dcs1wmbiq00000gkn7zvvb4u_3v1d", "dcsdat=1300&WT.ti=Home"}},
      // Without an account segment the query is taken from its "?" on.
      {"http://statse.webtrendslive.com/dcs.gif?dcsuri=/index.html&WT.ti=Home",
       3,
       6,
       {"?dcsuri=/index.html&WT.ti=Home"}},
      {"http://logc22.xiti.com/hit.xiti?s=123456&s2=1&p=home", 4, 7, {"s=123456&s2=1&p=home"}},
      {"http://counter.hitslink.com/statistics.asp?v=1&s=60&acct=acme",
       5,
       9,
       {"v=1&s=60&acct=acme"}},
      {"http://stat.onestat.com/stat.aspx?tagver=2&sid=123456&url=http%3A//www.example.com/",
       6,
       10,
       {"tagver=2&sid=123456&url=http%3A//www.example.com/"}},
      {"http://pixel.quantserve.com/pixel;r=1423312;a=p-test123;fpan=0",
       7,
       11,
       {"r=1423312;a=p-test123;fpan=0"}},
      {"http://pixel.quantserve.com/pixel/p-8bG6eLqkH6Avk.gif?labels=_fp.event.Default&fpan=1",
       8,
       11,
       {"p-8bG6eLqkH6Avk", "labels=_fp.event.Default&fpan=1"}},
      // Nielsen "/cgi-bin/m": hybrid first, then ad, video, and the rest.
      {"http://secure-us.imrworldwide.com/cgi-bin/m?rnd=1&ci=us-203426h&cg=0&cc=1",
       9,
       12,
       {"rnd=1&ci=us-203426h&cg=0&cc=1"}},
      {"http://secure-us.imrworldwide.com/cgi-bin/m?ci=nlsnci535-ca&at=view&rt=banner",
       31,
       29,
       {"ci=nlsnci535-ca&at=view&rt=banner"}},
      {"http://secure-us.imrworldwide.com/cgi-bin/m?ci=us-400257&c6=vc,c01&tl=dav0-Pilot&cg=0",
       32,
       30,
       {"ci=us-400257&c6=vc,c01&tl=dav0-Pilot&cg=0"}},
      {"http://secure-us.imrworldwide.com/cgi-bin/m?ci=us-400257&cg=0&si=http%3A//www.example.com/",
       33,
       31,
       {"ci=us-400257&cg=0&si=http%3A//www.example.com/"}},
      {"http://b.scorecardresearch.com/scripts/beacon.dll?c1=2&c2=6035308&rn=123",
       10,
       13,
       {"c1=2&c2=6035308&rn=123"}},
      {"http://b.scorecardresearch.com/b?c1=2&c2=6035308&ns__t=1",
       11,
       13,
       {"c1=2&c2=6035308&ns__t=1"}},
      {"http://ad.doubleclick.net/activity;src=1234567;type=sales;cat=purch;ord=1?",
       12,
       15,
       {"src=1234567;type=sales;cat=purch;ord=1?"}},
      // The iframe variant is claimed by the plain activity row.
      {"https://fls.doubleclick.net/activityi;src=2542116;type=clien612;cat=homep0;ord=1;num=1?",
       12,
       15,
       {"src=2542116;type=clien612;cat=homep0;ord=1;num=1?"}},
      {"http://www.google.com/websiteoptimizer?utmxkey=1234567890&v=1",
       13,
       17,
       {"?utmxkey=1234567890&v=1"}},
      {"http://at.atwola.com/adserving/getAds.jsp?sz=728x90&kvmn=93324&cb=123",
       15,
       21,
       {"sz=728x90&kvmn=93324&cb=123"}},
      {"http://ads.yahoo.com/ads?id=12345&t=2&cb=987", 16, 22, {"id=12345&t=2&cb=987"}},
      {"http://s.analytics.yahoo.com/fpc.pl?a=1000123456789&v=5.41&enc=UTF-8",
       17,
       23,
       {"a=1000123456789&v=5.41&enc=UTF-8"}},
      {"http://s.analytics.yahoo.com/p.pl?a=1000123456789&v=5.41&enc=UTF-8",
       18,
       23,
       {"a=1000123456789&v=5.41&enc=UTF-8"}},
      {"http://acme.tt.omtrdc.net/m2/acme/mbox/standard?mboxHost=www.example.com&mbox=home",
       19,
       24,
       {"acme.tt.omtrdc.net", "acme", "mboxHost=www.example.com&mbox=home"}},
      {"http://pagead2.googlesyndication.com/pagead/ads?client=ca-pub-123&format=728x90",
       20,
       25,
       {"?client=ca-pub-123&format=728x90"}},
      // "jsv=" must be followed by letters "d", not by a version number.
      {"http://analytics.bing.com/ev?jsv=d1&ti=4000123&evt=pageLoad",
       21,
       26,
       {"jsv=d1&ti=4000123&evt=pageLoad"}},
      {"http://analytics.bing.com/ev?jsv=1.0&ti=4000123&evt=pageLoad", kNone, 0, {}},
      // SiteCatalyst: a further path segment after the version, or the query right after it.
      {"http://acme.112.2o7.net/b/ss/acmeprod/1/H.24.2/s12345?AQB=1&pageName=Home&AQE=1",
       22,
       1,
       {"acmeprod", "H.24.2", "AQB=1&pageName=Home&AQE=1"}},
      {"https://acme.sc.omtrdc.net/b/ss/acmeprod/1/JS-1.4.3?AQB=1&pageName=Home&AQE=1",
       23,
       1,
       {"acmeprod", "JS-1.4.3", "AQB=1&pageName=Home&AQE=1"}},
      // Coremetrics' own host keeps the query whole; other hosts split it around "ci=".
      {"http://data.coremetrics.com/cm?tid=1&ci=90012345&pi=HOME&rnd=1",
       24,
       5,
       {"tid=1&ci=90012345&pi=HOME&rnd=1"}},
      {"https://data.cmcore.com/cm?tid=1&ci=90012345&pi=HOME",
       25,
       5,
       {"tid=1&", "90012345", "&pi=HOME"}},
      {"https://testdata.coremetrics.com/eluminate?tid=1&ci=90012345&pi=HOME",
       26,
       5,
       {"tid=1&ci=90012345&pi=HOME"}},
      {"http://libs.coremetrics.com/eluminate.js?v=4.7.5", 27, 5, {"v=4.7.5"}},
      // "/adj" ad calls are Floodlight's, not Adsense's.
      {"http://ad.doubleclick.net/adj/N1234.example/B5678;sz=300x250;ord=123?",
       28,
       15,
       {"sz=300x250;ord=123?"}},
      {"http://www.googleadservices.com/pagead/conversion/1012345678/?label=AbCdEf&guid=ON",
       29,
       16,
       {"1012345678", "label=AbCdEf&guid=ON"}},
      {"http://stats.example.com/ntpagetag.gif?js=1&ts=123&lc=http%3A//www.example.com/",
       30,
       8,
       {"stats.example.com", "js=1&ts=123&lc=http%3A//www.example.com/"}},
      {"http://clicks.touchclarity.com/i?siteID=123&visitor=abc",
       34,
       32,
       {"siteID=123&visitor=abc"}},
      {"http://bs.serving-sys.com/BurstingPipe/ActivityServer.bs?cn=as&ActivityID=123456&ns=1",
       35,
       33,
       {"cn=as&ActivityID=123456&ns=1"}},
      // Atlas is recognised on plain http only.
      {"http://view.atdmt.com/action/acme_Homepage", 36, 34, {"view"}},
      {"https://view.atdmt.com/action/acme_Homepage", kNone, 0, {}},
      {"https://ots.optimize.webtrends.com/ots/api/rest-1.2/2345678/control?r=1",
       37,
       36,
       {"1.2", "2345678"}},
      {"https://www.unicaondemand.com/frontend/assets?accountId=12345&t=pv&u=http%3A%2F%2Fx.com",
       38,
       38,
       {"12345", "t=pv&u=http%3A%2F%2Fx.com"}},
      {"https://dc.webtrends.com/v1/dcsbu9hbh10000sl5fdk9ql5t_6j3e/events.svc",
       39,
       6,
       {"v1", "dcsbu9hbh10000sl5fdk9ql5t_6j3e"}},
      {"http://g1.v.fwmrm.net/ad/p/1?prof=12345:acme_live&csid=acme_home", 40, 39, {"1"}},
      {"http://b.scorecardresearch.com/p?c1=1&c2=3000001&c3=vid&ns_type=hidden",
       41,
       40,
       {"c1=1&c2=3000001&c3=vid&ns_type=hidden"}},
      {"http://au.effectivemeasure.net/v4/em_js?p=http%3A//www.example.com.au/&r=1",
       42,
       41,
       {"4", "p=http%3A//www.example.com.au/&r=1"}},
      {"https://nexus.ensighten.com/acme/serverComponent.php?namespace=Bootstrapper&r=0.5",
       44,
       42,
       {"acme", "namespace=Bootstrapper&r=0.5"}},
      // With no account segment between the slashes the account group is empty.
      {"https://nexus.ensighten.com//serverComponent.php?namespace=Bootstrapper",
       44,
       42,
       {"", "namespace=Bootstrapper"}},
      {"https://nexus.ensighten.com/error/e.gif?msg=Script%20error&fn=foo",
       45,
       43,
       {"msg=Script%20error&fn=foo"}},
      {"https://nexus2.ensighten.com/acme/code/7f3c9e0a1b2c3d4e.js?conditionId0=412345",
       46,
       44,
       {"acme", "conditionId0=412345"}},
      {"https://s.thebrighttag.com/tag?site=4Zxa8Ld&H=a1b2c3&mode=v2",
       47,
       45,
       {"site=4Zxa8Ld&H=a1b2c3&mode=v2"}},
      {"http://ads.searchrev.com/www/delivery/ti.php?trackerid=12&cb=123",
       48,
       47,
       {"trackerid=12&cb=123"}},
      {"https://rpt.merkleinc.com/acme/handler8/session.js?ref=http%3A//www.example.com/&v=1",
       49,
       48,
       {"acme", "ref=http%3A//www.example.com/&v=1"}},
      {"http://tt.channelintelligence.com/log.asp?tt=1&vid=abc", 50, 49, {"tt=1&vid=abc"}},
      {"http://tt.channelintelligence.com/?pid=123&type=pv", 51, 49, {"pid=123&type=pv"}},
      {"http://tt.channelintelligence.com/links/support/js.error.asp?e=TypeError&l=12",
       52,
       50,
       {"e=TypeError&l=12"}},
      {"http://res.levexis.com/acme/tman.cgi/tid=1&cat=home&pg=basket",
       53,
       51,
       {"acme", "tid=1&cat=home&pg=basket"}},
      {"https://tracker.marinsoftware.com/tp?act=2&cid=6484iiu1a&script=no",
       54,
       52,
       {"?act=2&", "6484iiu1a", "&script=no"}},
      {"http://www.bizographics.com/collect/?pid=1234&fmt=gif", 55, 55, {"pid=1234&fmt=gif"}},
      {"https://s1234.t.eloqua.com/visitor/v200/svrGP?pps=3&siteid=1234&ref=x",
       56,
       56,
       {"200", "pps=3&siteid=1234&ref=x"}},
      {"https://pubads.g.doubleclick.net/gampad/ads?gdfp_req=1&correlator=123&iu_parts=1234567%"
       "2Csports%2Cfootball&sz=300x250",
       57,
       57,
       {"gdfp_req=1&correlator=123", "1234567", "sports%2Cfootball", "sz=300x250"}},
      {"http://tealium.hs.llnwd.net/o43/utag/acme/main/prod/utag.js", 58, 58, {"acme/main"}},
      {"http://ping.crowdscience.com/ping.js?id=4a8c3e&url=http%3A//www.example.com/",
       59,
       59,
       {"id=4a8c3e&url=http%3A//www.example.com/"}},
      {"http://www.woopra-ns.com/visit/?host=example.com&cookie=abc&ra=123",
       60,
       60,
       {"?host=example.com&cookie=abc&ra=123"}},
      {"http://www.example.com/foresee/foresee-trigger.js", 61, 61, {}},
      {"http://www.example.com/gateway/foresee.min.js", 61, 61, {}},
      {"http://www.example.com/scripts/foresee.js", 61, 61, {}},
      {"https://rec.foreseeresults.com/rec/process?sid=abc&cid=123&v=1",
       62,
       62,
       {"sid=abc&cid=123&v=1"}},
      {"http://log3.optimizely.com/event?a=123456&n=engagement&u=oeu1394&x1=2",
       63,
       63,
       {"a=123456&n=engagement&u=oeu1394&x1=2"}},
      {"http://www.etracker.de/cnt.php?et=qPKGYV&v=3.0&java=y", 64, 64, {"et=qPKGYV&v=3.0&java=y"}},
      {"https://track.ignitionone.com/pixel?cid=123&p=home", 65, 65, {"cid=123&p=home"}},
      {"http://c.supertag.com/v1/?t=pv&uid=abc", 66, 66, {"1", "t=pv&uid=abc"}},
      {"http://ots.optimize.webtrends.com/ots/lib/3.2/wt_capi.js", 67, 67, {}},
      {"http://nl.sitestat.com/acme/acme-nl/s?home.page&ns__t=1", 68, 68, {"home.page&ns__t=1"}},
      {"http://www.econda-monitor.de/els/logging?v=1&emrid=abc", 69, 69, {"v=1&emrid=abc"}},
      {"https://ict.infinity-tracking.net/track?igrp=123&ref=abc", 70, 70, {"igrp=123&ref=abc"}},
      {"https://s3.amazonaws.com/searchdiscovery-satellite-production/acme/satellite-5123.js",
       71,
       71,
       {}},
      {"http://assets.example.com/searchdiscovery/acme/satelliteLib-1234.js", 71, 71, {}},
      {"https://track.adform.net/Serving/TrackPoint/?pm=123456&ADFPageName=Home",
       72,
       72,
       {"?pm=123456&ADFPageName=Home"}},
      {"https://d3c3cq33003psk.cloudfront.net/opentag-12345-678901.js",
       73,
       73,
       {"12345", "678901"}},
      {"http://stats.qubitproducts.com/tag2?d=abc&c=123", 74, 74, {"d=abc&c=123"}},
      {"http://www.mongoosemetrics.com/jsfiles/js-correlation/mm-control.php?cid=123&ref=x",
       75,
       75,
       {"cid=123&ref=x"}},
      {"http://r.turn.com/r/beacon?b2=abcDEF&cid=123", 76, 77, {"b2=abcDEF&cid=123"}},
      {"https://trk.kissmetrics.com/e?_n=Signed%20Up&_k=abc123&_t=1",
       77,
       78,
       {"_n=Signed%20Up&_k=abc123&_t=1"}},
      {"http://s.clicktale.net/WRe0.js", 78, 79, {"e0"}},
      {"https://cdnssl.clicktale.net/WRf3.js", 79, 79, {"f3"}},
      {"http://www.i2a.cc/goat.php?id=123&p=home", 80, 80, {"id=123&p=home"}},
      {"http://www.i2a.cc/goat_php?id=123", 80, 80, {"id=123"}},
      {"http://123-abc-456.mktoresp.com/webevents/visitWebPage?_mchNc=1&_mchId=123-ABC-456",
       81,
       81,
       {"_mchNc=1&_mchId=123-ABC-456"}},
      {"http://acme01.webtrekk.net/123456789012345/wt.pl?p=322,home,0,0,0,0&cs=1",
       82,
       82,
       {"123456789012345", "p=322,home,0,0,0,0&cs=1"}},
      {"http://ads.ionicmedia.com/alchemy/iframe.html?id=1", 83, 83, {}},
      {"http://c.supert.ag/v2/?t=pv&uid=abc", 84, 66, {"2", "t=pv&uid=abc"}},
      {"https://c.supert.ag/acme/acme-website/supertag-code-v3.js",
       85,
       84,
       {"acme", "acme-website", "3"}},
      {"http://acme.metriweb.be/dyn/acme_be/mw.cgi?x=1&y=2", 86, 86, {"acme_be", "x=1&y=2"}},
      {"http://www.example.com/onlineopinionV5/oo_engine.min.js", 87, 87, {}},
      {"https://listener.fabric.com/ai-listener/AiListener.html?aid=123&u=abc",
       88,
       3,
       {"aid=123&u=abc"}},
      {"http://dev.visualwebsiteoptimizer.com/c.php?a=12345&u=http%3A%2F%2Fwww.example.com",
       89,
       14,
       {"a=12345&u=http%3A%2F%2Fwww.example.com"}},
      {"https://www.googletagmanager.com/gtm.js?id=GTM-ABC123&l=dataLayer",
       90,
       18,
       {"id=GTM-ABC123&l=dataLayer"}},
      {"http://www.i2a.cc/favicon.ico?cmp=1&id=2", 91, 20, {"cmp=1&id=2"}},
      {"https://www.facebook.com/plugins/like.php?href=http%3A%2F%2Fx.com&layout=standard",
       92,
       88,
       {"href=http%3A%2F%2Fx.com&layout=standard"}},
      {"https://www.facebook.com/plugins/send.php?href=x.com&font=arial",
       93,
       89,
       {"href=x.com&font=arial"}},
      {"https://www.facebook.com/plugins/subscribe.php?href=x.com&width=450",
       94,
       90,
       {"href=x.com&width=450"}},
      {"https://www.facebook.com/plugins/comments.php?href=x.com&numposts=10",
       95,
       91,
       {"href=x.com&numposts=10"}},
      {"https://www.facebook.com/plugins/activity.php?site=x.com&height=300",
       96,
       92,
       {"site=x.com&height=300"}},
      {"https://www.facebook.com/plugins/recommendations.php?site=x.com&header=true",
       97,
       93,
       {"site=x.com&header=true"}},
      {"https://www.facebook.com/plugins/recommendations_bar.php?href=x.com&trigger=onvisible",
       98,
       94,
       {"href=x.com&trigger=onvisible"}},
      {"https://www.facebook.com/plugins/fan.php?id=123&connections=10",
       99,
       95,
       {"id=123&connections=10"}},
      {"https://www.facebook.com/plugins/likebox.php?href=x.com&show_faces=true",
       100,
       95,
       {"href=x.com&show_faces=true"}},
      {"https://www.facebook.com/plugins/login_button.php?app_id=123&max_rows=1",
       101,
       96,
       {"app_id=123&max_rows=1"}},
      {"https://www.facebook.com/plugins/registration.php?client_id=123&redirect_uri=x",
       102,
       97,
       {"client_id=123&redirect_uri=x"}},
      {"https://www.facebook.com/plugins/facepile.php?app_id=123&size=small",
       103,
       98,
       {"app_id=123&size=small"}},
      {"https://apis.google.com/js/plusone.js", 104, 99, {}},
      {"https://cdn.syndication.twimg.com/widgets/timelines/"
       "345678901234567890?domain=x.com&lang=en",
       105,
       100,
       {"345678901234567890", "domain=x.com&lang=en"}},
      {"https://platform.twitter.com/widgets/tweet_box.1384994725.html?text=Hello",
       106,
       101,
       {"1384994725", "text=Hello"}},
      {"https://platform.twitter.com/widgets/tweet_box.1384994725.html#text=Hello",
       106,
       101,
       {"1384994725", "#text=Hello"}},
      // The "?" after ".html" is optional: a fragment is taken from its "#".
      {"https://platform.twitter.com/widgets/tweet_button.1384994725.html#_=1&count=none&lang=en",
       107,
       102,
       {"1384994725", "#_=1&count=none&lang=en"}},
      {"https://platform.twitter.com/widgets/follow_button.1384994725.html?screen_name=acme",
       108,
       103,
       {"1384994725", "screen_name=acme"}},
      {"https://platform.twitter.com/widgets/follow_button.1384994725.html#screen_name=acme",
       108,
       103,
       {"1384994725", "#screen_name=acme"}},
      {"https://syndication.twitter.com/e.gif?l=widget&_=1384994725",
       109,
       104,
       {"l=widget&_=1384994725"}},
      {"https://platform.linkedin.com/in.js", 110, 105, {}},
      {"http://l.sharethis.com/pview?event=pview&publisher=abc",
       111,
       106,
       {"event=pview&publisher=abc"}},
      {"http://platform.stumbleupon.com/1/widgets.js", 112, 107, {}},
      {"http://www.reddit.com/button.js?t=1", 113, 108, {}},
      {"http://www.reddit.com/buttonlite.js?i=5", 114, 108, {}},
      {"http://www.reddit.com/static/button/button1.js", 115, 108, {}},
      {"http://www.reddit.com/static/spreddit7.gif", 116, 108, {}},
      // The "p" of "jpg" is one of the image characters the row looks for.
      {"http://www.reddit.com/static/spreddit1.jpg", 116, 108, {}},
      {"https://platform.tumblr.com/v1/follow_button.html?type=follow&tumblelog=acme",
       117,
       109,
       {"1", "type=follow&tumblelog=acme"}},
      {"http://platform.tumblr.com/v1/share_1.png", 118, 110, {"1"}},
      {"http://delicious.com/static/img/delicious.small.gif", 119, 111, {}},
      {"http://s7.addthis.com/js/300/addthis_widget.js#pubid=ra-123", 120, 112, {"300"}},
      {"http://www.adobetag.com/d2/acme/live/AppMeasurement.js", 121, 113, {"d2", "acme", "live"}},
      // A longer path folds its extra segments into the first group.
      {"http://www.adobetag.com/d2/v2/acme/live/AppMeasurement.js",
       121,
       113,
       {"d2/v2", "acme", "live"}},
      {"http://ping.chartbeat.net/ping?h=example.com&p=%2F&g=12345",
       122,
       114,
       {"h=example.com&p=%2F&g=12345"}},
      {"http://1234-ct.c3tag.com/SmartCT/ctcall.php?cid=1234&t=pv",
       123,
       115,
       {"1234-ct", "cid=1234&t=pv"}},
      {"http://www.c3tag.com/SmartCT/ctcall.php?cid=1234&t=pv", 123, 115, {"", "cid=1234&t=pv"}},
      {"http://ana.anametrix.com/gw?aid=123&e=pv", 124, 116, {"aid=123&e=pv"}},
      {"https://tags.tiqcdn.com/utag/acme/main/prod/utag.js", 125, 58, {"acme/main"}},
      {"http://media.richrelevance.com/rrserver/tracking?a=abc123&ts=1",
       126,
       117,
       {"a=abc123&ts=1"}},
      {"http://oascentral.example.com/RealMedia/ads/adstream_mjx.ads/www.example.com/news/"
       "1234567890@Top,Right?XE&Section=news",
       127,
       118,
       {"www.example.com/news", "Top,Right", "XE&Section=news"}},
      // The run of digits before "@" may be left out, but when present it has ten digits.
      {"http://oascentral.example.com/RealMedia/ads/adstream_sx.ads/www.example.com/news/@Top?XE",
       127,
       118,
       {"www.example.com/news", "Top", "XE"}},
      {"http://oascentral.example.com/RealMedia/ads/adstream_sx.ads/www.example.com/news/"
       "12345@Top?XE",
       kNone,
       0,
       {}},
      {"https://www.google-analytics.com/collect?v=1&t=pageview&tid=UA-12345-1",
       128,
       119,
       {"v=1&t=pageview&tid=UA-12345-1"}},
      {"http://www.webtraxs.com/webtraxs.php?id=acme&st=img", 129, 120, {"id=acme&st=img"}},
      // Adsense on its ad hosts: a query decides, otherwise ";" splits the ad call.
      {"https://googleads.g.doubleclick.net/ads/acme/home;sz=728x90;ord=123?click=1&pos=top",
       130,
       25,
       {"click=1&pos=top"}},
      {"https://googleads.g.doubleclick.net/pagead/viewthroughconversion/1012345678/"
       "?value=0&guid=ON",
       131,
       25,
       {"value=0&guid=ON"}},
      {"https://googleads.g.doubleclick.net/ads/acme/home;sz=728x90;ord=123",
       132,
       25,
       {"acme", "home", "sz=728x90;ord=123"}},
      {"http://ad.doubleclick.net/ad/N1234.acme/B5678;sz=300x250;ord=1",
       132,
       25,
       {"N1234.acme", "B5678", "sz=300x250;ord=1"}},
      {"http://cdn.tagcommander.com/1234/tc_acme_1.js", 133, 121, {"1234", "tc_acme_1"}},
      {"http://cdn.tagcommander.com/1234/tc_acme_1_js", 133, 121, {"1234", "tc_acme_1"}},
      // The advertiser is read from the fragment only, not from a query.
      {"http://js.dmtry.com/channel.js#gv:1|advid:208|token:abc", 134, 124, {"208"}},
      {"http://js.dmtry.com/channel.js?gv:1|advid:208|token:abc", kNone, 0, {}},
      {"http://log.dmtry.com/redir/2/0/208/1234/bg.gif?cb=123&ord=456",
       135,
       125,
       {"208", "1234", "cb=123&ord=456"}},
      {"http://i.iperceptions.com/Counter/counter.aspx?sdfc=abc&lID=1",
       136,
       126,
       {"sdfc=abc&lID=1"}},
      {"http://ips-invite.iperceptions.com/webValidator.aspx?sdfc=abc&lID=1&loc=STUDY",
       137,
       127,
       {"sdfc=abc&lID=1&loc=STUDY"}},
      {"http://ips-invite.x.iperceptions.com/invitations/invitationsJS.aspx?sdfc=abc",
       138,
       127,
       {"sdfc=abc"}},
      {"http://cdns.gigya.com/gs/api.ashx?f=re&e=load&ak=abc", 139, 128, {"f=re&e=load&ak=abc"}},
      {"", kNone, 0, {}},
      {"http://www.example.com/index.html?q=1", kNone, 0, {}},
  };
  return cases;
}

// Every vendor host a row is written for, with its rows, as a host their requests go to.
struct VendorHost {
  // The host rewritten requests are sent to; it is split into labels and compared label by label
  // with `pinned`, counting from its right end.
  const char* host;
  // The end of `host` its rows' patterns spell out, from the first label they need
  // on: "doubleclick.net" for "[^/]*doubleclick.net", all of "pixel.quantserve.com"
  // for "pixel.quantserve.com/pixel". A "*" stands for a label they leave free
  // between two they need, as in "googleads.*?doubleclick.net".
  const char* pinned;
  // Rows written for this host; the host test expects each listed row to match a request moved
  // here, and each row to be listed under one host only.
  std::vector<int> rows;
};

// In the order the catalogue first names each host.
const std::vector<VendorHost>& VendorHosts() {
  // Built once and shared. Each pinned text must be the tail of its host, label for label, with
  // "*" labels free; the host test asserts this before relying on it.
  static const std::vector<VendorHost> hosts = {
      {"counter.hitslink.com", "counter.hitslink.com", {5}},
      {"stat.onestat.com", "stat.onestat.com", {6}},
      {"pixel.quantserve.com", "pixel.quantserve.com", {7, 8}},
      {"secure-us.imrworldwide.com", "imrworldwide.com", {9, 31, 32, 33}},
      {"b.scorecardresearch.com", "scorecardresearch.com", {10, 11, 41}},
      {"ad.doubleclick.net", "doubleclick.net", {12, 14, 28, 132}},
      {"www.google.com", "www.google.com", {13}},
      {"at.atwola.com", "at.atwola.com", {15}},
      {"ads.yahoo.com", "ads.yahoo.com", {16}},
      {"pagead2.googlesyndication.com", "googlesyndication.com", {20}},
      {"data.coremetrics.com", "data.coremetrics.com", {24}},
      {"www.googleadservices.com", "googleadservices.com", {29}},
      {"clicks.touchclarity.com", "clicks.touchclarity.com", {34}},
      {"bs.serving-sys.com", "bs.serving-sys.com", {35}},
      {"view.atdmt.com", "atdmt.com", {36}},
      {"ots.optimize.webtrends.com", "ots.optimize.webtrends.com", {37}},
      {"www.unicaondemand.com", "unicaondemand.com", {38}},
      {"g1.v.fwmrm.net", "g1.v.fwmrm.net", {40}},
      {"au.effectivemeasure.net", "effectivemeasure.net", {42}},
      {"nexus.ensighten.com", "nexus.ensighten.com", {44, 45, 46}},
      {"s.thebrighttag.com", "s.thebrighttag.com", {47}},
      {"rpt.merkleinc.com", "rpt.merkleinc.com", {49}},
      {"tt.channelintelligence.com", "channelintelligence.com", {50, 51, 52}},
      {"res.levexis.com", "levexis.com", {53}},
      {"tracker.marinsoftware.com", "tracker.marinsoftware.com", {54}},
      {"www.bizographics.com", "bizographics.com", {55}},
      {"s1234.t.eloqua.com", "eloqua.com", {56}},
      {"pubads.g.doubleclick.net", "pubads.g.doubleclick.net", {57}},
      {"ping.crowdscience.com", "ping.crowdscience.com", {59}},
      {"www.woopra-ns.com", "woopra-ns.com", {60}},
      {"rec.foreseeresults.com", "rec.foreseeresults.com", {62}},
      {"log3.optimizely.com", "log3.optimizely.com", {63}},
      {"www.etracker.de", "etracker.de", {64}},
      {"track.ignitionone.com", "track.ignitionone.com", {65}},
      {"c.supertag.com", "supertag.com", {66}},
      {"nl.sitestat.com", "sitestat.com", {68}},
      {"www.econda-monitor.de", "econda-monitor.de", {69}},
      {"ict.infinity-tracking.net", "infinity-tracking.net", {70}},
      {"track.adform.net", "track.adform.net", {72}},
      {"stats.qubitproducts.com", "stats.qubitproducts.com", {74}},
      {"www.mongoosemetrics.com", "mongoosemetrics.com", {75}},
      {"r.turn.com", "r.turn.com", {76}},
      {"trk.kissmetrics.com", "trk.kissmetrics.com", {77}},
      {"s.clicktale.net", "s.clicktale.net", {78}},
      {"cdnssl.clicktale.net", "cdnssl.clicktale.net", {79}},
      {"www.i2a.cc", "i2a.cc", {80, 91}},
      {"123-abc-456.mktoresp.com", "mktoresp.com", {81}},
      {"acme01.webtrekk.net", "webtrekk.net", {82}},
      {"ads.ionicmedia.com", "ads.ionicmedia.com", {83}},
      {"c.supert.ag", "supert.ag", {84}},
      {"acme.metriweb.be", "metriweb.be", {86}},
      {"listener.fabric.com", "listener.fabric.com", {88}},
      {"dev.visualwebsiteoptimizer.com", "visualwebsiteoptimizer.com", {89}},
      {"www.googletagmanager.com", "www.googletagmanager.com", {90}},
      {"www.facebook.com", "facebook.com", {92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103}},
      {"apis.google.com", "apis.google.com", {104}},
      {"platform.twitter.com", "twitter.com", {106, 107, 108, 109}},
      {"platform.linkedin.com", "linkedin.com", {110}},
      {"l.sharethis.com", "sharethis.com", {111}},
      {"platform.stumbleupon.com", "stumbleupon.com", {112}},
      {"www.reddit.com", "reddit.com", {113, 114, 115, 116}},
      {"platform.tumblr.com", "tumblr.com", {117, 118}},
      {"delicious.com", "delicious.com", {119}},
      {"s7.addthis.com", "addthis.com", {120}},
      {"www.adobetag.com", "adobetag.com", {121}},
      {"ping.chartbeat.net", "ping.chartbeat.net", {122}},
      {"1234-ct.c3tag.com", "c3tag.com", {123}},
      {"ana.anametrix.com", "anametrix.com", {124}},
      {"tags.tiqcdn.com", "tiqcdn.com", {125}},
      {"media.richrelevance.com", "richrelevance.com", {126}},
      {"www.google-analytics.com", "google-analytics.com", {128}},
      {"googleads.g.doubleclick.net", "googleads.*.doubleclick.net", {130, 131}},
      {"cdn.tagcommander.com", "cdn.tagcommander.com", {133}},
      {"js.dmtry.com", "js.dmtry.com", {134}},
      {"log.dmtry.com", "log.dmtry.com", {135}},
      {"i.iperceptions.com", "i.iperceptions.com", {136}},
      {"ips-invite.iperceptions.com", "ips-invite.iperceptions.com", {137}},
      {"ips-invite.x.iperceptions.com", "ips-invite.x.iperceptions.com", {138}},
      {"cdns.gigya.com", "cdns.gigya.com", {139}},
  };
  return hosts;
}

// `url` sent to `host` instead of its own.
std::string OnHost(const std::string& url, const std::string& host) {
  size_t start = url.find("://") + 3;
  return url.substr(0, start) + host + url.substr(url.find('/', start));
}

// The dot-separated labels of `host`.
std::vector<std::string> Labels(const std::string& host) {
  std::vector<std::string> labels;
  // Each pass takes the text up to the next dot. When no dot is left, the length npos - start runs
  // past the end and substr stops there, taking the last label and ending the loop. "a.b.com"
  // gives {"a", "b", "com"}; a host without dots gives one label, and an empty host one empty
  // label.
  for (size_t start = 0;;) {
    size_t dot = host.find('.', start);
    labels.push_back(host.substr(start, dot - start));
    if (dot == std::string::npos) return labels;
    start = dot + 1;
  }
}

// `labels` joined back into a host, with the one at `index` replaced by `label`.
std::string WithLabel(std::vector<std::string> labels, size_t index, const std::string& label) {
  // The labels come by value, so the caller's list keeps its own label; `index` must be below
  // their count. With {"counter", "hitslink", "com"}, index 1 and "example", the result is
  // "counter.example.com".
  labels[index] = label;
  std::string host = labels[0];
  for (size_t i = 1; i < labels.size(); ++i) host += "." + labels[i];
  return host;
}

// Holds the built-in catalogue for the length of one test.
class SignatureCatalogueTest : public ::testing::Test {
 protected:
  // LoadSignatures appends behind what the list already holds, as the load test shows; sigs_
  // starts empty here, so each index equals the catalogue row.
  void SetUp() override { Vantle::LoadSignatures(sigs_); }
  // Releases the rows SetUp loaded once the test is over.
  void TearDown() override { Vantle::FreeSignatures(sigs_); }

  // Finds `sig` by pointer, so only a row from this very list gives an index; any other pointer
  // gives kNone.
  int IndexOf(const Vantle::Signature* sig) const {
    auto found = std::find(sigs_.begin(), sigs_.end(), sig);
    return found == sigs_.end() ? kNone : static_cast<int>(found - sigs_.begin());
  }

  // Filled by LoadSignatures in SetUp and handed to FreeSignatures in TearDown.
  std::vector<Vantle::Signature*> sigs_;
};

// For every case, checks which row wins, that row's tag and the texts it captures; the trace names
// the URL on each failure.
TEST_F(SignatureCatalogueTest, IdentifiesEachRequestByTheFirstMatchingRow) {
  // Row numbers in the table mean positions in this list, so with another length they would point
  // at the wrong rows.
  ASSERT_EQ(sigs_.size(), static_cast<size_t>(kRowCount));
  for (const CatalogueCase& c : Cases()) {
    SCOPED_TRACE(c.url);
    // The flag tells whether any row matched; the pointer is the row that did.
    std::pair<bool, Vantle::Signature*> found = Vantle::GetMatchingSignature(sigs_, c.url);
    // For a kNone case both the flag and the pointer are checked, so a false flag paired with a
    // row from the list still fails.
    if (c.row == kNone) {
      EXPECT_FALSE(found.first);
      EXPECT_EQ(IndexOf(found.second), kNone);
      continue;
    }
    // Assert rather than expect, because the lines below dereference found.second.
    ASSERT_TRUE(found.first);
    EXPECT_EQ(IndexOf(found.second), c.row);
    EXPECT_EQ(found.second->tag_id(), c.tag_id);
    // Compared whole and in order: the row 22 case must give exactly {"acmeprod", "H.24.2",
    // "AQB=1&pageName=Home&AQE=1"}.
    EXPECT_EQ(found.second->ExtractGroups(c.url), c.groups);
  }
}

// A pattern that does not compile matches nothing, so every row matching one of
// the requests above shows it compiled; its captures then fix how many names it needs.
TEST_F(SignatureCatalogueTest, EveryRowCompilesAndNamesEachOfItsCaptures) {
  // The loop reads sigs_[row] for every row up to kRowCount, so the size must hold first.
  ASSERT_EQ(sigs_.size(), static_cast<size_t>(kRowCount));
  for (int row = 0; row < kRowCount; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    Vantle::Signature* sig = sigs_[row];
    // The first table URL this row matches, whether or not the row wins it; a row that never wins
    // is still reached through a URL an earlier row takes.
    auto matching = std::find_if(Cases().begin(), Cases().end(),
                                 [sig](const CatalogueCase& c) { return sig->Matches(c.url); });
    // No match at all means the pattern did not compile or the table has no request for it; either
    // way the row fails here.
    ASSERT_NE(matching, Cases().end()) << "no request in the table matches this row";
    // The number of texts extracted stands for the number of capture groups in the pattern.
    size_t captures = sig->ExtractGroups(matching->url).size();
    // Each row may capture at most four texts; row 57, with four, is the only table case that
    // reaches the limit.
    EXPECT_LE(captures, 4u);
    // A row without captures still carries one name, the empty string. Row 61, for example,
    // extracts nothing and is named {""}, while a row with captures has one name per capture.
    if (captures == 0) {
      EXPECT_EQ(sig->groups(), std::vector<std::string>{""});
    } else {
      // Row 22's three captures, for example, need the three names account, version and variables.
      EXPECT_EQ(sig->groups().size(), captures);
    }
  }
}

// The iframe Floodlight row never decides, but stays a working pattern that
// would take the same text as the row in front of it.
TEST_F(SignatureCatalogueTest, FloodlightIframeRowAgreesWithTheRowThatShadowsIt) {
  // A URL that row 14 matches and that row 12, earlier in the list, matches too.
  const std::string url = "https://fls.doubleclick.net/activityi;src=2542116;type=c;cat=h;ord=1?";
  // Asserted first, so the checks below are about a row that does take this URL.
  ASSERT_TRUE(sigs_[14]->Matches(url));
  // The first match wins, so row 12 decides even though row 14 matches.
  EXPECT_EQ(Vantle::GetMatchingSignature(sigs_, url).second, sigs_[12]);
  // If the two rows captured differently, moving row 14 in front of row 12 would change what such
  // a request decodes to.
  EXPECT_EQ(sigs_[14]->ExtractGroups(url), sigs_[12]->ExtractGroups(url));
}

// The rows that begin with "^" take a request only when the URL begins with it.
TEST_F(SignatureCatalogueTest, AnchoredRowsMatchOnlyAtTheStartOfTheUrl) {
  // Rows not listed here are never checked for anchoring, so a new row starting with "^" needs
  // adding to this set.
  const std::set<int> anchored = {12, 14, 28, 38, 44, 45, 46, 130, 131, 132};
  std::set<int> seen;
  for (const CatalogueCase& c : Cases()) {
    for (int row : anchored) {
      // Only URLs the row takes can show anchoring; prefixing a URL it already rejects would prove
      // nothing.
      if (!sigs_[row]->Matches(c.url)) continue;
      seen.insert(row);
      // The same URL behind an extra prefix must now be rejected, since the text no longer starts
      // where the pattern's "^" requires.
      EXPECT_FALSE(sigs_[row]->Matches(std::string("view-source:") + c.url))
          << "row " << row << " on " << c.url;
    }
  }
  // Each anchored row must have matched some case; otherwise its rejection of a prefixed URL was
  // never tried.
  EXPECT_EQ(seen, anchored);
}

// Which text a group takes decides where it is filed, so the names follow the
// groups in order: the first text of a request goes under the first name.
TEST_F(SignatureCatalogueTest, GroupNamesFollowTheOrderOfTheGroups) {
  // Rows whose table case captures more than one text, each with its names in capture order. Rows
  // 25 and 127 are checked in the known-names test. Row 54 names "variables" twice, once for each
  // text around its "cid" capture.
  const std::map<int, std::vector<std::string>> names = {
      {2, {"account", "variables"}},
      {8, {"account", "variables"}},
      {19, {"server", "account", "variables"}},
      {22, {"account", "version", "variables"}},
      {23, {"account", "version", "variables"}},
      {29, {"account", "variables"}},
      {30, {"account", "variables"}},
      {37, {"version", "account"}},
      {38, {"account", "variables"}},
      {39, {"version", "account"}},
      {42, {"version", "variables"}},
      {44, {"account", "variables"}},
      {46, {"account", "variables"}},
      {49, {"account", "variables"}},
      {53, {"account", "variables"}},
      {54, {"variables", "cid", "variables"}},
      {56, {"version", "variables"}},
      {57, {"variables", "account", "name", "variables"}},
      {66, {"version", "variables"}},
      {73, {"account", "container"}},
      {82, {"account", "variables"}},
      {84, {"version", "variables"}},
      {85, {"company", "account", "version"}},
      {86, {"account", "variables"}},
      {105, {"account", "variables"}},
      {106, {"account", "variables"}},
      {107, {"account", "variables"}},
      {108, {"account", "variables"}},
      {117, {"version", "variables"}},
      {121, {"data_center", "account", "environment"}},
      {123, {"account", "variables"}},
      {132, {"account", "ad", "variables"}},
      {133, {"container_id", "account"}},
      {135, {"gid", "pid", "variables"}},
  };
  // Compared whole, so a missing, extra or reordered name fails.
  for (const auto& [row, expected] : names) {
    EXPECT_EQ(sigs_[row]->groups(), expected) << "row " << row;
  }
}

// Runs without the fixture, so the list can already hold a row before loading.
TEST(SignatureCatalogueLoadTest, AppendsBehindWhatTheListAlreadyHolds) {
  // A hand-made row placed in front of what loading adds.
  std::vector<Vantle::Signature*> sigs = {new Vantle::Signature(999, "/HG", "", "")};
  Vantle::Signature* first = sigs[0];
  Vantle::LoadSignatures(sigs);
  // One row more than the catalogue: loading appends and removes nothing.
  EXPECT_EQ(sigs.size(), static_cast<size_t>(kRowCount + 1));
  // The hand-made row keeps its place and identity at the front.
  EXPECT_EQ(sigs[0], first);
  // Catalogue row 0, tag 2, comes right after it, and row 139, tag 128, comes last, so the loaded
  // rows keep their catalogue order behind the existing entry.
  EXPECT_EQ(sigs[1]->tag_id(), 2);
  EXPECT_EQ(sigs.back()->tag_id(), 128);
  Vantle::FreeSignatures(sigs);
}

// Sorts each row by its variable delimiter into "&", ";" or empty; 110 + 5 + 25 accounts for all
// 140 rows.
TEST_F(SignatureCatalogueTest, DelimitersSplitTheRowsAsDocumented) {
  std::set<int> semicolon, empty;
  int ampersand = 0;
  for (int row = 0; row < static_cast<int>(sigs_.size()); ++row) {
    std::string delimiter = sigs_[row]->variable_delimiter();
    if (delimiter == "&") {
      ++ampersand;
    } else if (delimiter == ";") {
      semicolon.insert(row);
    } else {
      // Any delimiter other than the three known ones fails here and is still filed as empty, so
      // the set check below fails as well.
      EXPECT_EQ(delimiter, "") << "row " << row;
      empty.insert(row);
    }
  }
  // Ampersand rows are only counted, while the other two kinds are named, so this count settles
  // the remaining 110.
  EXPECT_EQ(ampersand, 110);
  EXPECT_EQ(semicolon, (std::set<int>{7, 12, 14, 28, 132}));
  EXPECT_EQ(empty, (std::set<int>{37,  40,  58,  61,  67,  71,  73,  78,  79,  83,  85,  87, 104,
                                  110, 112, 113, 114, 115, 116, 118, 119, 120, 125, 133, 134}));
}

TEST_F(SignatureCatalogueTest, GroupNamesComeFromTheKnownSet) {
  // "" is the name of a row without captures; the two names with a leading blank belong to row
  // 127.
  const std::set<std::string> known = {
      "",         "variables",  "account",    "version", "server",       "ci",
      "cid",      "name",       "container",  "company", "data_center",  "environment",
      "sitepage", " positions", " variables", "ad",      "container_id", "gid",
      "pid"};
  std::set<int> account, version;
  int variables = 0;
  for (int row = 0; row < static_cast<int>(sigs_.size()); ++row) {
    std::vector<std::string> names = sigs_[row]->groups();
    // Checked name by name, so a row repeating a known name, as row 54 does with "variables",
    // passes.
    for (const std::string& name : names) EXPECT_EQ(known.count(name), 1u) << "row " << row;
    // Tells only whether a name occurs, so a row counts once however often it repeats a name.
    auto has = [&names](const char* name) {
      return std::find(names.begin(), names.end(), name) != names.end();
    };
    if (has("account")) account.insert(row);
    if (has("version")) version.insert(row);
    if (has("variables")) ++variables;
  }
  // 110 rows name variables at least once; rows 25 and 54, which name it twice, count once each.
  EXPECT_EQ(variables, 110);
  // 31 rows name an account; rows 36, 58, 125 and 134 capture a single text, which is that
  // account.
  EXPECT_EQ(account,
            (std::set<int>{2,  8,  19, 22, 23, 29,  30,  36,  37,  38,  39,  44,  46,  49,  53, 57,
                           58, 73, 82, 85, 86, 105, 106, 107, 108, 121, 123, 125, 132, 133, 134}));
  // 15 rows name a version; rows 40, 78, 79, 118 and 120 capture only the version.
  EXPECT_EQ(version,
            (std::set<int>{22, 23, 37, 39, 40, 42, 56, 66, 78, 79, 84, 85, 117, 118, 120}));
  // The blanks after the commas are part of the names.
  EXPECT_EQ(sigs_[127]->groups(),
            (std::vector<std::string>{"sitepage", " positions", " variables"}));
  // Row 25 names its three captures around "ci", as in the "tid=1&", "90012345", "&pi=HOME" split
  // of its table case.
  EXPECT_EQ(sigs_[25]->groups(), (std::vector<std::string>{"variables", "ci", "variables"}));
}

// Groups rows by tag; the map visits tags in ascending order, and each vector holds its rows
// ascending, as the written lists do.
TEST_F(SignatureCatalogueTest, EveryTagHasItsRows) {
  std::map<int, std::vector<int>> rows_by_tag;
  for (int row = 0; row < static_cast<int>(sigs_.size()); ++row) {
    rows_by_tag[sigs_[row]->tag_id()].push_back(row);
  }
  const std::map<int, std::vector<int>> several = {
      {1, {22, 23}},      {4, {1, 43}},    {5, {24, 25, 26, 27}},
      {6, {2, 3, 39}},    {11, {7, 8}},    {13, {10, 11}},
      {15, {12, 14, 28}}, {23, {17, 18}},  {25, {20, 130, 131, 132}},
      {49, {50, 51}},     {58, {58, 125}}, {66, {66, 84}},
      {79, {78, 79}},     {95, {99, 100}}, {108, {113, 114, 115, 116}},
      {127, {137, 138}}};
  // 116 tags for 140 rows: the 16 listed tags hold 40 rows, leaving 100 tags with one row each.
  EXPECT_EQ(rows_by_tag.size(), 116u);
  for (const auto& entry : rows_by_tag) {
    auto expected = several.find(entry.first);
    if (expected != several.end()) {
      EXPECT_EQ(entry.second, expected->second) << "tag " << entry.first;
    } else {
      // A tag not listed above must have exactly one row, so giving a tag a second row needs an
      // entry there.
      EXPECT_EQ(entry.second.size(), 1u) << "tag " << entry.first;
    }
  }
}

// A row written for a vendor takes that vendor's requests, and the same request
// sent to another registered name no longer: its host is neither mistyped nor missing.
// Neither is a leading label it spells out: with that label swapped for another the
// request is no longer the row's, while swapping a label it leaves free changes nothing.
TEST_F(SignatureCatalogueTest, VendorRowsClaimTheirVendorsHostOnly) {
  // Rows already checked, to catch a row listed under two hosts.
  std::set<int> seen;
  for (const VendorHost& vendor : VendorHosts()) {
    SCOPED_TRACE(vendor.host);
    const std::vector<std::string> labels = Labels(vendor.host);
    // Under another registered name: "counter.hitslink.com" becomes "counter.example.com".
    const std::string elsewhere = WithLabel(labels, labels.size() - 2, "example");
    // The pinned tail split the same way; "googleads.*.doubleclick.net" gives four labels with "*"
    // second.
    const std::vector<std::string> pinned = Labels(vendor.pinned);
    ASSERT_GE(pinned.size(), 2u) << "the registered name is always spelled out";
    // A pinned tail longer than the host would make first_pinned below wrap around.
    ASSERT_LE(pinned.size(), labels.size());
    // Index in `labels` where the pinned tail begins: "secure-us.imrworldwide.com" with
    // "imrworldwide.com" gives 3 - 2 = 1, and "googleads.g.doubleclick.net" with its four-label
    // pin gives 0.
    const size_t first_pinned = labels.size() - pinned.size();
    // The pinned text must be the host's own tail, label for label, skipping the free "*" labels;
    // otherwise the checks below would be about labels the host does not have.
    for (size_t i = 0; i < pinned.size(); ++i) {
      if (pinned[i] != "*") {
        ASSERT_EQ(pinned[i], labels[first_pinned + i]) << vendor.pinned;
      }
    }
    // Whether the rows spell out the host label at `label`: it must lie inside the pinned tail and
    // not be a "*". For googleads.g.doubleclick.net, label 0 is needed and label 1 is free.
    auto needs = [&](size_t label) {
      return label >= first_pinned && pinned[label - first_pinned] != "*";
    };
    for (int row : vendor.rows) {
      SCOPED_TRACE("row " + std::to_string(row));
      EXPECT_TRUE(seen.insert(row).second) << "row listed under two hosts";
      Vantle::Signature* sig = sigs_[row];
      // The first table URL this row matches; its host may differ from vendor.host, since it is
      // replaced next.
      auto matching = std::find_if(Cases().begin(), Cases().end(),
                                   [sig](const CatalogueCase& c) { return sig->Matches(c.url); });
      ASSERT_NE(matching, Cases().end()) << "no request in the table matches this row";
      // The URL moved onto the listed host must still match, which ties the host list to the row.
      EXPECT_TRUE(sig->Matches(OnHost(matching->url, vendor.host)));
      // Swapping the second-to-last label, the registered name, must lose the match; for a
      // two-label host such as "delicious.com" that is the first label, giving "example.com".
      EXPECT_FALSE(sig->Matches(OnHost(matching->url, elsewhere))) << "on " << elsewhere;
      // Each label in front of the registered name, in turn.
      for (size_t label = 0; label + 2 < labels.size(); ++label) {
        const std::string swapped = WithLabel(labels, label, "example");
        // A needed label swapped must lose the match, and a free one must keep it.
        // "counter.hitslink.com" is pinned whole, so "example.hitslink.com" must fail.
        // "secure-us.imrworldwide.com" pins only "imrworldwide.com", so "example.imrworldwide.com"
        // must still match.
        EXPECT_EQ(sig->Matches(OnHost(matching->url, swapped)), !needs(label))
            << "on " << swapped << ": \"" << labels[label] << "\" is "
            << (needs(label) ? "spelled out" : "left free") << " in \"" << vendor.pinned << "\"";
      }
    }
  }
}

}  // namespace
