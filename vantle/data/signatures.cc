// The signature catalogue, in the order signatures are tried.
//
// The first signature that matches a URL decides its tag and how its captured
// text is decoded, so the place of a row matters as much as its text: a row
// that would shadow an earlier one for the same tag, or another tag's row on
// the same host, stays behind it.
//
// Each row's pattern is written whole, vendor host included, as the very text
// RE2 compiles for it. Patterns are used exactly as written here, unescaped
// dots and all: a host's dots are escaped only in the rows that escape them, a
// few hosts stand for a family of numbered or sibling hosts ("nexus\d*",
// "googleads.*?"), and tidying a pattern changes which requests it claims and
// what its groups take.
#include <iterator>
#include <memory>

#include "vantle/data/catalogues.h"

namespace Vantle {

namespace {

struct SignatureRow {
  int tag_id;
  const char* pattern;
  const char* delimiter;  // "&", ";" or "" (identify the tag, decode nothing)
  const char* groups;     // comma-separated capture group names, untrimmed
};

// clang-format off
const SignatureRow kSignatureRows[] = {
    {2, R"(/HG\?(.+))", "&", "variables"},  // 0 HBX
    {4, R"(__utm.gif\?(.+))", "&", "variables"},  // 1 Google Analytics
    {6, R"(https?://[^/]*/([^/]*)/dcs.gif\?&?(.+))", "&", "account,variables"},  // 2 Webtrends
    {6, R"(https?://[^/]*/dcs.gif?&?(.+))", "&", "variables"},  // 3 Webtrends
    {7, R"(.*?hit.xiti\??&?(.+))", "&", "variables"},  // 4 AT Internet - Xiti
    {9, R"(counter.hitslink.com/statistics.asp\?&?(.*))", "&", "variables"},  // 5 HitsLink
    {10, R"(stat.onestat.com/stat.aspx\?&?(.+))", "&", "variables"},  // 6 OneStat
    {11, R"(pixel.quantserve.com/pixel;(.+))", ";", "variables"},  // 7 Quantcast
    {11, R"(pixel.quantserve.com/pixel/(.*?).gif\?&?(.+))", "&", "account,variables"},  // 8 Quantcast
    {12, R"(imrworldwide.com/.*/m.*?\?(.*?ci=us-[a-z0-9]*h.*))", "&", "variables"},  // 9 NielsenOnline - Hybrid
    {13, R"(scorecardresearch.com/scripts/beacon.dll\?(.+))", "&", "variables"},  // 10 comScore
    {13, R"(scorecardresearch.com/[br]\?(.+))", "&", "variables"},  // 11 comScore
    {15, R"(^https?://[^/]*doubleclick.net/activity.*?;(.+))", ";", "variables"},  // 12 DART Floodlight
    {17, R"(www.google.com/websiteoptimizer(.+))", "&", "variables"},  // 13 Google Website Optimizer
    {15, R"(^https?://[^/]*doubleclick.net/activityi.*?;(.+))", ";", "variables"},  // 14 DART Floodlight
    {21, R"(at.atwola.com/adserving/getAds.jsp\?(.+))", "&", "variables"},  // 15 AOL Advertising
    {22, R"(ads.yahoo.com/a.*\?(.+))", "&", "variables"},  // 16 YahooAd
    {23, R"(/fpc.pl\?(.*))", "&", "variables"},  // 17 Yahoo! Web Analytics
    {23, R"(/p.pl\?(a=.+))", "&", "variables"},  // 18 Yahoo! Web Analytics
    {24, R"(https?://(.+)/m2/(.*)/mbox/.*\?(.+))", "&", "server,account,variables"},  // 19 Adobe Test & Target
    {25, R"(googlesyndication.com/pagead/ads(.+))", "&", "variables"},  // 20 Google Adsense
    {26, R"(analytics..*\?(jsv=d+.+))", "&", "variables"},  // 21 Bing Ads
    {1, R"(.*?/b/ss/([^/]*?)/[^/]*?/([^/]*?)/[^\?]*\?(.*))", "&", "account,version,variables"},  // 22 Adobe SiteCatalyst
    {1, R"(.*?/b/ss/([^/]*?)/[^/]*?/([^/]*?)\?(.*))", "&", "account,version,variables"},  // 23 Adobe SiteCatalyst
    {5, R"(data.coremetrics.com/cm\?(.+))", "&", "variables"},  // 24 IBM Coremetrics
    {5, R"(https?://[^/]+?/cm\?(.*?)ci=([a-z0-9]+)(.*))", "&", "variables,ci,variables"},  // 25 IBM Coremetrics
    {5, R"(/eluminate\?(.+))", "&", "variables"},  // 26 IBM Coremetrics
    {5, R"(/eluminate.js\?(.+))", "&", "variables"},  // 27 IBM Coremetrics
    {15, R"(^https?://[^/]*doubleclick.net/adj.*?;(.+))", ";", "variables"},  // 28 DART Floodlight
    {16, R"(googleadservices.com/pagead/conversion/(.+)/\?(.+))", "&", "account,variables"},  // 29 Google Adwords
    {8, R"(https?://([^/]*)/.*?ntpagetag.(?:gif|jpg)\?&?(.+))", "&", "account,variables"},  // 30 IBM Unica NetInsight
    {29, R"(imrworldwide.com/cgi-bin/m.*?\?(.*?ci=[a-z0-9]+-ca.*))", "&", "variables"},  // 31 NielsenOnline - Ad
    {30, R"(imrworldwide.com/cgi-bin/m.*?\?(.*?tl=dav[0-9]-[^&]+.*))", "&", "variables"},  // 32 NielsenOnline - Video
    {31, R"(imrworldwide.com/cgi-bin/m.*?\?(.+))", "&", "variables"},  // 33 NielsenOnline - Standard
    {32, R"(clicks.touchclarity.com/i\?(.+))", "&", "variables"},  // 34 TouchClarity
    {33, R"(bs.serving-sys.com/BurstingPipe/ActivityServer\.bs\?(.+))", "&", "variables"},  // 35 MediaMind
    {34, R"(http://(.+)\.atdmt.com/)", "&", "account"},  // 36 Atlas
    {36, R"(ots.optimize.webtrends.com(?:/ots)?/.+-(\d+\.?(?:\d+)?)/(\d+))", "", "version,account"},  // 37 Webtrends Optimize Active
    {38, R"(^https?://.*unicaondemand.com/frontend/assets\?&?accountId=(\d+)&(.+))", "&", "account,variables"},  // 38 Unica IMOD
    {6, R"(https?://[^/]*/([^/]*)/([^/]*)/events.svc)", "&", "version,account"},  // 39 Webtrends
    {39, R"(https?://g1.v.fwmrm.net/ad/p/([^?]*)\??)", "", "version"},  // 40 FreeWheel
    {40, R"(scorecardresearch.com/p\?(.+))", "&", "variables"},  // 41 comScore Video Metrix
    {41, R"(https?://.*.effectivemeasure.net/v(\d+)/em_js\?(.*))", "&", "version,variables"},  // 42 Effective Measure
    {4, R"(/p/__utm.gif)", "&", ""},  // 43 Google Analytics
    {42, R"(^https?://nexus\d*\.ensighten\.com/(.+)?/serverComponent\.(?:.+?)\?(.*)$)", "&", "account,variables"},  // 44 Ensighten
    {43, R"(^https?://nexus\d*\.ensighten\.com/error/e\..+\?(.+))", "&", "variables"},  // 45 Ensighten Error
    {44, R"(^https?://nexus\d*\.ensighten\.com/(.+?)/code/.+?\.js\?(.*)$)", "&", "account,variables"},  // 46 Ensighten Page Rules
    {45, R"(https?://s.thebrighttag.com/tag\?(.*))", "&", "variables"},  // 47 BrightTag
    {47, R"(/www/delivery/ti\.php\?(.+))", "&", "variables"},  // 48 AKQA SearchRev
    {48, R"(rpt\.merkleinc\.com/([^/]*)/handler8/session.js\?(.+))", "&", "account,variables"},  // 49 Merkle
    {49, R"(channelintelligence\.com/log\.asp\?(.+))", "&", "variables"},  // 50 Channel Intelligence TrueTag
    {49, R"(channelintelligence\.com/?\?(.+))", "&", "variables"},  // 51 Channel Intelligence TrueTag
    {50, R"(channelintelligence\.com/links/support/js\.error\.asp\?(.+))", "&", "variables"},  // 52 Channel Intelligence TrueTag Error
    {51, R"(\.levexis\.com/([^/]*)/ta?g?man\.cgi/(.+))", "&", "account,variables"},  // 53 Tagman
    {52, R"(tracker.marinsoftware.com/tp?(.*?)cid=([a-z0-9]+)(.*))", "&", "variables,cid,variables"},  // 54 Marin
    {55, R"(bizographics.com/collect/\?(.*))", "&", "variables"},  // 55 Bizo
    {56, R"(eloqua.com/visitor/v(\d+)/svrGP(?:.aspx)?\?(.*))", "&", "version,variables"},  // 56 Eloqua
    {57, R"(pubads.g.doubleclick.net/gampad/ads\?(.+)&iu_parts=(\d+)%2C([^&]+)&(.+))", "&", "variables,account,name,variables"},  // 57 DFP Small Business
    {58, R"(/o43/utag/([a-zA-Z0-9_\-]+/[a-zA-Z0-9_\-]+))", "", "account"},  // 58 Tealium IQ
    {59, R"(ping.crowdscience.com/ping.js\?(.+))", "&", "variables"},  // 59 Crowd Science
    {60, R"(woopra-ns.com/visit/(.*))", "&", "variables"},  // 60 Woopra
    {61, R"(/foresee-trigger.js|/foresee.min.js|/foresee.js)", "", ""},  // 61 Foresee
    {62, R"(rec.foreseeresults.com/rec/process\?(.*))", "&", "variables"},  // 62 Foresee Event
    {63, R"(log[\d+]?.optimizely.com/event\?(.*))", "&", "variables"},  // 63 Optimizely
    {64, R"(etracker\..+/cnt.php\?(.*))", "&", "variables"},  // 64 eTracker
    {65, R"(track.ignitionone.com.*\?(.*))", "&", "variables"},  // 65 Ignition One
    {66, R"(supertag.com/v(\d)/\?(.*))", "&", "version,variables"},  // 66 Supertag Tracking
    {67, R"(wt_capi.js)", "", ""},  // 67 Webtrends Optimize Setup
    {68, R"(sitestat.com/.*s\?(.*))", "&", "variables"},  // 68 comScore Digital Analytix
    {69, R"(econda-monitor.*logging\?(.*))", "&", "variables"},  // 69 Econda
    {70, R"(infinity-tracking\.net/track\?(.*))", "&", "variables"},  // 70 Infinity Call Tracking
    {71, R"(searchdiscovery-satellite-production/.*.js|searchdiscovery/.*satelliteLib.*.js)", "", ""},  // 71 Satellite
    {72, R"(track.adform.net/Serving/TrackPoint/?(.*))", "&", "variables"},  // 72 Adform
    {73, R"(opentag-(.*)-(.*)\.js)", "", "account,container"},  // 73 Qubit OpenTag
    {74, R"(stats.qubitproducts.com/tag2\?(.*))", "&", "variables"},  // 74 Qubit Statistics
    {75, R"(mongoosemetrics\.com.*mm-control\.php\?(.*))", "&", "variables"},  // 75 Mongoose Metrics
    {77, R"(r\.turn\.com/r/beacon\?(.*))", "&", "variables"},  // 76 Turn
    {78, R"(trk\.kissmetrics\.com/e\?(.*))", "&", "variables"},  // 77 KISS Metrics
    {79, R"(s\.clicktale\.net/WR(.*)\.js)", "", "version"},  // 78 ClickTale
    {79, R"(cdnssl\.clicktale\.net/WR(.*)\.js)", "", "version"},  // 79 ClickTale
    {80, R"(i2a.cc/goat.php\?(.*))", "&", "variables"},  // 80 iCrossing I2A
    {81, R"(mktoresp.com/webevents.*?\?(.*))", "&", "variables"},  // 81 Marketo
    {82, R"(webtrekk.net/(\d+)/wt\.?p?l?\?(.*))", "&", "account,variables"},  // 82 Webtrekk Q3
    {83, R"(ads.ionicmedia.com/alchemy)", "", ""},  // 83 Ionic Media iFrame
    {66, R"(supert.ag/v(\d+)/\?(.*))", "&", "version,variables"},  // 84 Supertag Tracking
    {84, R"(/.+/(.+)/(.+)/supertag-code-v(\d+)\.js)", "", "company,account,version"},  // 85 SuperTag Container
    {86, R"(.metriweb.be/dyn/([^/]*)/mw.cgi\?(.+))", "&", "account,variables"},  // 86 Metriweb
    {87, R"(/oo_(?:conf|engine).*\.js)", "", ""},  // 87 OpinionLab
    {3, R"(listener\.fabric\.com/ai-listener/AiListener\.html\?(.+))", "&", "variables"},  // 88 Fabric
    {14, R"(visualwebsiteoptimizer.com/.\.php\?(.*))", "&", "variables"},  // 89 Visual Website Optimizer
    {18, R"(www\.googletagmanager\.com/gtm\.js\?(.+))", "&", "variables"},  // 90 Google Tag Manager
    {20, R"(i2a\.cc/favicon\.ico\?(.+))", "&", "variables"},  // 91 iCrossing CMP
    {88, R"(\.facebook\.com/plugins/like\.php\?(.+))", "&", "variables"},  // 92 Facebook Like Button
    {89, R"(\.facebook\.com/plugins/send\.php\?(.+))", "&", "variables"},  // 93 Facebook Send
    {90, R"(\.facebook\.com/plugins/subscribe\.php\?(.+))", "&", "variables"},  // 94 Facebook Subscribe
    {91, R"(\.facebook\.com/plugins/comments\.php\?(.+))", "&", "variables"},  // 95 Facebook Comments
    {92, R"(\.facebook\.com/plugins/activity\.php\?(.+))", "&", "variables"},  // 96 Facebook Feed
    {93, R"(\.facebook\.com/plugins/recommendations\.php\?(.+))", "&", "variables"},  // 97 Facebook Recommendations Box
    {94, R"(\.facebook\.com/plugins/recommendations_bar\.php\?(.+))", "&", "variables"},  // 98 Facebook Recommendations Bar
    {95, R"(\.facebook\.com/plugins/fan\.php\?(.+))", "&", "variables"},  // 99 Facebook Like Box
    {95, R"(\.facebook\.com/plugins/likebox\.php\?(.+))", "&", "variables"},  // 100 Facebook Like Box
    {96, R"(\.facebook\.com/plugins/login_button\.php\?(.+))", "&", "variables"},  // 101 Facebook Login
    {97, R"(\.facebook\.com/plugins/registration\.php\?(.+))", "&", "variables"},  // 102 Facebook Registration
    {98, R"(\.facebook\.com/plugins/facepile\.php\?(.+))", "&", "variables"},  // 103 Facebook Facepile
    {99, R"(apis\.google\.com/js/plusone\.js)", "", ""},  // 104 Google Plus
    {100, R"(/widgets/timelines/([^\?]+?)\?(.*))", "&", "account,variables"},  // 105 Twitter Timeline
    {101, R"(twitter\.com/widgets/tweet_box\.([^\.]+?)\.html\??(.*))", "&", "account,variables"},  // 106 Twitter Tweet Box
    {102, R"(twitter\.com/widgets/tweet_button\.([^\.]+?)\.html\??(.*))", "&", "account,variables"},  // 107 Twitter Tweet Button
    {103, R"(twitter\.com/widgets/follow_button\.([^\.]+?)\.html\??(.*))", "&", "account,variables"},  // 108 Twitter Follow Button
    {104, R"(twitter\.com/e\.gif\?(.*))", "&", "variables"},  // 109 Twitter Embedded Tweet
    {105, R"(linkedin\.com/in\.js)", "", ""},  // 110 LinkedIn
    {106, R"(sharethis\.com/pview\?(.*))", "&", "variables"},  // 111 ShareThis
    {107, R"(stumbleupon\.com/1/widgets\.js)", "", ""},  // 112 StumbleUpon
    {108, R"(reddit\.com/button\.js)", "", ""},  // 113 Reddit
    {108, R"(reddit\.com/buttonlite\.js)", "", ""},  // 114 Reddit
    {108, R"(reddit\.com/static/button/button.*?\.js)", "", ""},  // 115 Reddit
    {108, R"(reddit\.com/static/spreddit.*?[gif|png])", "", ""},  // 116 Reddit
    {109, R"(tumblr\.com/v([^\/]*?)/follow_button\.html\?(.*))", "&", "version,variables"},  // 117 Tumblr Follow
    {110, R"(tumblr\.com/v([^\/]*?)/share.*?\.png)", "", "version"},  // 118 Tumblr Share
    {111, R"(delicious\.com/static/img/delicious.*?\.gif)", "", ""},  // 119 Delicious
    {112, R"(addthis\.com/js/([^\/]*?)/addthis_widget\.js)", "", "version"},  // 120 AddThis
    {113, R"(adobetag\.com/(.+)/(.+)/(.+)/.+\.js)", "&", "data_center,account,environment"},  // 121 Adobe TagManager
    {114, R"(ping.chartbeat.net/ping\?(.*))", "&", "variables"},  // 122 Chartbeat
    {115, R"((\d+-ct)?\.c3tag.com/SmartCT/ctcall\.php\?(.*))", "&", "account,variables"},  // 123 C3 Metrics
    {116, R"(anametrix.com/gw\?(.*))", "&", "variables"},  // 124 Anametrix
    {58, R"(tiqcdn.com/utag/([a-zA-Z0-9_\-]+/[a-zA-Z0-9_\-]+))", "", "account"},  // 125 Tealium IQ
    {117, R"(richrelevance.com/.*/tracking\?(.*))", "&", "variables"},  // 126 RichRelevance
    {118, R"(RealMedia/ads/adstream_.*\.ads/(.*)/(?:[0-9]{10})?@(.*)\?(.*))", "&", "sitepage, positions, variables"},  // 127 24/7 Open AdStream
    {119, R"(google-analytics.com/collect\?(.*))", "&", "variables"},  // 128 Google Universal Analytics
    {120, R"(webtraxs.php\?(.*))", "&", "variables"},  // 129 Webtraxs
    {25, R"(^https?://googleads.*?doubleclick.net/ads/.*\?(.*))", "&", "variables"},  // 130 Google Adsense
    {25, R"(^https?://googleads.*?doubleclick.net/pagead/.*\?(.*))", "&", "variables"},  // 131 Google Adsense
    {25, R"(^https?://[^/]*doubleclick.net/ad\w?/([^/]+)/([^;]+);(.+))", ";", "account,ad,variables"},  // 132 Google Adsense
    {121, R"(cdn.tagcommander.com/(\d+)/(.*).js)", "", "container_id,account"},  // 133 Tag Commander
    {124, R"(js.dmtry.com/channel.js#.*?advid:(\d*))", "", "account"},  // 134 Adometry Landing Page
    {125, R"(log.dmtry.com/redir/[^/]*/[^/]*/(\d+)/(\d+)/.*\?(.*))", "&", "gid,pid,variables"},  // 135 Adometry Conversion
    {126, R"(i.iperceptions.com/Counter/counter.*\?(.*))", "&", "variables"},  // 136 iPerceptions Event
    {127, R"(ips-invite.iperceptions.com/webValidator\.aspx\?(.*))", "&", "variables"},  // 137 iPerceptions
    {127, R"(ips-invite\.x\.iperceptions.com/.*\.aspx\?(.*))", "&", "variables"},  // 138 iPerceptions
    {128, R"(cdns.*?gigya\.com/gs/api.ashx\?(.*))", "&", "variables"},  // 139 Gigya
};
// clang-format on

}  // namespace

void LoadSignatures(std::vector<Signature*>& signatures) {
  // Built apart first, so that running out of memory frees them and leaves
  // `signatures` as it was; once room is reserved, handing them over cannot fail.
  std::vector<std::unique_ptr<Signature>> built;
  built.reserve(std::size(kSignatureRows));
  for (const SignatureRow& row : kSignatureRows) {
    built.push_back(
        std::make_unique<Signature>(row.tag_id, row.pattern, row.delimiter, row.groups));
  }
  signatures.reserve(signatures.size() + built.size());
  for (std::unique_ptr<Signature>& signature : built) signatures.push_back(signature.release());
}

void FreeSignatures(std::vector<Signature*>& signatures) {
  for (Signature* signature : signatures) delete signature;
  signatures.clear();
}

}  // namespace Vantle
