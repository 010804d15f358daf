// The signature catalogue, in the order signatures are tried.
//
// The first signature that matches a URL decides its tag and how its captured
// text is decoded, so the place of a row matters as much as its text: a row
// that would shadow an earlier one for the same tag, or another tag's row on
// the same host, stays behind it. Patterns are used exactly as written here,
// unescaped dots and all: tidying one changes which requests it claims and what
// its groups take.
#include <iterator>
#include <memory>

#include "vantle/data/catalogues.h"

// Vendor hosts, in the order the table first uses them. Each is written the way
// its rows need it: a dot is escaped where the rows escape theirs, and a few
// hosts stand for a family of numbered or sibling hosts.
// clang-format off
#define HITSLINK_COUNTER_HOST           "counter.hitslink.com"
#define ONESTAT_STAT_HOST               "stat.onestat.com"
#define QUANTCAST_PIXEL_HOST            "pixel.quantserve.com"
#define NIELSEN_DOMAIN                  "imrworldwide.com"
#define COMSCORE_BEACON_DOMAIN          "scorecardresearch.com"
#define DOUBLECLICK_DOMAIN              "doubleclick.net"
#define GOOGLE_WWW_HOST                 "www.google.com"
#define AOL_AD_HOST                     "at.atwola.com"
#define YAHOO_AD_HOST                   "ads.yahoo.com"
#define GOOGLE_SYNDICATION_DOMAIN       "googlesyndication.com"
#define COREMETRICS_DATA_HOST           "data.coremetrics.com"
#define GOOGLE_AD_SERVICES_DOMAIN       "googleadservices.com"
#define TOUCHCLARITY_HOST               "clicks.touchclarity.com"
#define MEDIAMIND_HOST                  "bs.serving-sys.com"
#define ATLAS_DOMAIN                    "atdmt.com"
#define WEBTRENDS_OPTIMIZE_HOST         "ots.optimize.webtrends.com"
#define UNICA_ON_DEMAND_DOMAIN          "unicaondemand.com"
#define FREEWHEEL_AD_HOST               "g1.v.fwmrm.net"
#define EFFECTIVE_MEASURE_DOMAIN        "effectivemeasure.net"
#define ENSIGHTEN_NEXUS_HOST            R"(nexus\d*\.ensighten\.com)"
#define BRIGHTTAG_HOST                  "s.thebrighttag.com"
#define MERKLE_HOST                     R"(rpt\.merkleinc\.com)"
#define CHANNEL_INTELLIGENCE_DOMAIN     R"(channelintelligence\.com)"
#define TAGMAN_DOMAIN                   R"(levexis\.com)"
#define MARIN_TRACKER_HOST              "tracker.marinsoftware.com"
#define BIZO_DOMAIN                     "bizographics.com"
#define ELOQUA_DOMAIN                   "eloqua.com"
#define DFP_PUBADS_HOST                 "pubads.g." DOUBLECLICK_DOMAIN
#define CROWD_SCIENCE_PING_HOST         "ping.crowdscience.com"
#define WOOPRA_DOMAIN                   "woopra-ns.com"
#define FORESEE_RECORD_HOST             "rec.foreseeresults.com"
#define OPTIMIZELY_LOG_HOST             R"(log[\d+]?.optimizely.com)"
#define ETRACKER_NAME                   "etracker"
#define IGNITION_ONE_HOST               "track.ignitionone.com"
#define SUPERTAG_DOMAIN                 "supertag.com"
#define SITESTAT_DOMAIN                 "sitestat.com"
#define ECONDA_NAME                     "econda-monitor"
#define INFINITY_DOMAIN                 R"(infinity-tracking\.net)"
#define ADFORM_TRACK_HOST               "track.adform.net"
#define QUBIT_STATS_HOST                "stats.qubitproducts.com"
#define MONGOOSE_DOMAIN                 R"(mongoosemetrics\.com)"
#define TURN_BEACON_HOST                R"(r\.turn\.com)"
#define KISSMETRICS_TRACK_HOST          R"(trk\.kissmetrics\.com)"
#define CLICKTALE_SCRIPT_HOST           R"(s\.clicktale\.net)"
#define CLICKTALE_CDN_HOST              R"(cdnssl\.clicktale\.net)"
#define I2A_DOMAIN                      "i2a.cc"
#define MARKETO_DOMAIN                  "mktoresp.com"
#define WEBTREKK_DOMAIN                 "webtrekk.net"
#define IONIC_MEDIA_HOST                "ads.ionicmedia.com"
#define SUPERTAG_SHORT_DOMAIN           "supert.ag"
#define METRIWEB_DOMAIN                 "metriweb.be"
#define FABRIC_LISTENER_HOST            R"(listener\.fabric\.com)"
#define VWO_DOMAIN                      "visualwebsiteoptimizer.com"
#define TAG_MANAGER_HOST                R"(www\.googletagmanager\.com)"
#define I2A_DOMAIN_ESCAPED              R"(i2a\.cc)"
#define FACEBOOK_DOMAIN                 R"(facebook\.com)"
#define GOOGLE_APIS_HOST                R"(apis\.google\.com)"
#define TWITTER_DOMAIN                  R"(twitter\.com)"
#define LINKEDIN_DOMAIN                 R"(linkedin\.com)"
#define SHARETHIS_DOMAIN                R"(sharethis\.com)"
#define STUMBLEUPON_DOMAIN              R"(stumbleupon\.com)"
#define REDDIT_DOMAIN                   R"(reddit\.com)"
#define TUMBLR_DOMAIN                   R"(tumblr\.com)"
#define DELICIOUS_DOMAIN                R"(delicious\.com)"
#define ADDTHIS_DOMAIN                  R"(addthis\.com)"
#define ADOBETAG_DOMAIN                 R"(adobetag\.com)"
#define CHARTBEAT_PING_HOST             "ping.chartbeat.net"
#define C3_TAG_DOMAIN                   "c3tag.com"
#define ANAMETRIX_DOMAIN                "anametrix.com"
#define TEALIUM_CDN_DOMAIN              "tiqcdn.com"
#define RICHRELEVANCE_DOMAIN            "richrelevance.com"
#define GOOGLE_ANALYTICS_DOMAIN         "google-analytics.com"
#define GOOGLEADS_HOSTS                 "googleads.*?" DOUBLECLICK_DOMAIN
#define TAGCOMMANDER_CDN_HOST           "cdn.tagcommander.com"
#define ADOMETRY_SCRIPT_HOST            "js.dmtry.com"
#define ADOMETRY_LOG_HOST               "log.dmtry.com"
#define IPERCEPTIONS_COUNTER_HOST       "i.iperceptions.com"
#define IPERCEPTIONS_INVITE_HOST        "ips-invite.iperceptions.com"
#define IPERCEPTIONS_SECOND_INVITE_HOST R"(ips-invite\.x\.iperceptions.com)"
#define GIGYA_CDN_HOSTS                 R"(cdns.*?gigya\.com)"
// clang-format on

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
    {9, HITSLINK_COUNTER_HOST R"(/statistics.asp\?&?(.*))", "&", "variables"},  // 5 HitsLink
    {10, ONESTAT_STAT_HOST R"(/stat.aspx\?&?(.+))", "&", "variables"},  // 6 OneStat
    {11, QUANTCAST_PIXEL_HOST R"(/pixel;(.+))", ";", "variables"},  // 7 Quantcast
    {11, QUANTCAST_PIXEL_HOST R"(/pixel/(.*?).gif\?&?(.+))", "&", "account,variables"},  // 8 Quantcast
    {12, NIELSEN_DOMAIN R"(/.*/m.*?\?(.*?ci=us-[a-z0-9]*h.*))", "&", "variables"},  // 9 NielsenOnline - Hybrid
    {13, COMSCORE_BEACON_DOMAIN R"(/scripts/beacon.dll\?(.+))", "&", "variables"},  // 10 comScore
    {13, COMSCORE_BEACON_DOMAIN R"(/[br]\?(.+))", "&", "variables"},  // 11 comScore
    {15, R"(^https?://[^/]*)" DOUBLECLICK_DOMAIN R"(/activity.*?;(.+))", ";", "variables"},  // 12 DART Floodlight
    {17, GOOGLE_WWW_HOST R"(/websiteoptimizer(.+))", "&", "variables"},  // 13 Google Website Optimizer
    {15, R"(^https?://[^/]*)" DOUBLECLICK_DOMAIN R"(/activityi.*?;(.+))", ";", "variables"},  // 14 DART Floodlight
    {21, AOL_AD_HOST R"(/adserving/getAds.jsp\?(.+))", "&", "variables"},  // 15 AOL Advertising
    {22, YAHOO_AD_HOST R"(/a.*\?(.+))", "&", "variables"},  // 16 YahooAd
    {23, R"(/fpc.pl\?(.*))", "&", "variables"},  // 17 Yahoo! Web Analytics
    {23, R"(/p.pl\?(a=.+))", "&", "variables"},  // 18 Yahoo! Web Analytics
    {24, R"(https?://(.+)/m2/(.*)/mbox/.*\?(.+))", "&", "server,account,variables"},  // 19 Adobe Test & Target
    {25, GOOGLE_SYNDICATION_DOMAIN R"(/pagead/ads(.+))", "&", "variables"},  // 20 Google Adsense
    {26, R"(analytics..*\?(jsv=d+.+))", "&", "variables"},  // 21 Bing Ads
    {1, R"(.*?/b/ss/([^/]*?)/[^/]*?/([^/]*?)/[^\?]*\?(.*))", "&", "account,version,variables"},  // 22 Adobe SiteCatalyst
    {1, R"(.*?/b/ss/([^/]*?)/[^/]*?/([^/]*?)\?(.*))", "&", "account,version,variables"},  // 23 Adobe SiteCatalyst
    {5, COREMETRICS_DATA_HOST R"(/cm\?(.+))", "&", "variables"},  // 24 IBM Coremetrics
    {5, R"(https?://[^/]+?/cm\?(.*?)ci=([a-z0-9]+)(.*))", "&", "variables,ci,variables"},  // 25 IBM Coremetrics
    {5, R"(/eluminate\?(.+))", "&", "variables"},  // 26 IBM Coremetrics
    {5, R"(/eluminate.js\?(.+))", "&", "variables"},  // 27 IBM Coremetrics
    {15, R"(^https?://[^/]*)" DOUBLECLICK_DOMAIN R"(/adj.*?;(.+))", ";", "variables"},  // 28 DART Floodlight
    {16, GOOGLE_AD_SERVICES_DOMAIN R"(/pagead/conversion/(.+)/\?(.+))", "&", "account,variables"},  // 29 Google Adwords
    {8, R"(https?://([^/]*)/.*?ntpagetag.(?:gif|jpg)\?&?(.+))", "&", "account,variables"},  // 30 IBM Unica NetInsight
    {29, NIELSEN_DOMAIN R"(/cgi-bin/m.*?\?(.*?ci=[a-z0-9]+-ca.*))", "&", "variables"},  // 31 NielsenOnline - Ad
    {30, NIELSEN_DOMAIN R"(/cgi-bin/m.*?\?(.*?tl=dav[0-9]-[^&]+.*))", "&", "variables"},  // 32 NielsenOnline - Video
    {31, NIELSEN_DOMAIN R"(/cgi-bin/m.*?\?(.+))", "&", "variables"},  // 33 NielsenOnline - Standard
    {32, TOUCHCLARITY_HOST R"(/i\?(.+))", "&", "variables"},  // 34 TouchClarity
    {33, MEDIAMIND_HOST R"(/BurstingPipe/ActivityServer\.bs\?(.+))", "&", "variables"},  // 35 MediaMind
    {34, R"(http://(.+)\.)" ATLAS_DOMAIN R"(/)", "&", "account"},  // 36 Atlas
    {36, WEBTRENDS_OPTIMIZE_HOST R"((?:/ots)?/.+-(\d+\.?(?:\d+)?)/(\d+))", "", "version,account"},  // 37 Webtrends Optimize Active
    {38, R"(^https?://.*)" UNICA_ON_DEMAND_DOMAIN R"(/frontend/assets\?&?accountId=(\d+)&(.+))", "&", "account,variables"},  // 38 Unica IMOD
    {6, R"(https?://[^/]*/([^/]*)/([^/]*)/events.svc)", "&", "version,account"},  // 39 Webtrends
    {39, R"(https?://)" FREEWHEEL_AD_HOST R"(/ad/p/([^?]*)\??)", "", "version"},  // 40 FreeWheel
    {40, COMSCORE_BEACON_DOMAIN R"(/p\?(.+))", "&", "variables"},  // 41 comScore Video Metrix
    {41, R"(https?://.*.)" EFFECTIVE_MEASURE_DOMAIN R"(/v(\d+)/em_js\?(.*))", "&", "version,variables"},  // 42 Effective Measure
    {4, R"(/p/__utm.gif)", "&", ""},  // 43 Google Analytics
    {42, R"(^https?://)" ENSIGHTEN_NEXUS_HOST R"(/(.+)?/serverComponent\.(?:.+?)\?(.*)$)", "&", "account,variables"},  // 44 Ensighten
    {43, R"(^https?://)" ENSIGHTEN_NEXUS_HOST R"(/error/e\..+\?(.+))", "&", "variables"},  // 45 Ensighten Error
    {44, R"(^https?://)" ENSIGHTEN_NEXUS_HOST R"(/(.+?)/code/.+?\.js\?(.*)$)", "&", "account,variables"},  // 46 Ensighten Page Rules
    {45, R"(https?://)" BRIGHTTAG_HOST R"(/tag\?(.*))", "&", "variables"},  // 47 BrightTag
    {47, R"(/www/delivery/ti\.php\?(.+))", "&", "variables"},  // 48 AKQA SearchRev
    {48, MERKLE_HOST R"(/([^/]*)/handler8/session.js\?(.+))", "&", "account,variables"},  // 49 Merkle
    {49, CHANNEL_INTELLIGENCE_DOMAIN R"(/log\.asp\?(.+))", "&", "variables"},  // 50 Channel Intelligence TrueTag
    {49, CHANNEL_INTELLIGENCE_DOMAIN R"(/?\?(.+))", "&", "variables"},  // 51 Channel Intelligence TrueTag
    {50, CHANNEL_INTELLIGENCE_DOMAIN R"(/links/support/js\.error\.asp\?(.+))", "&", "variables"},  // 52 Channel Intelligence TrueTag Error
    {51, R"(\.)" TAGMAN_DOMAIN R"(/([^/]*)/ta?g?man\.cgi/(.+))", "&", "account,variables"},  // 53 Tagman
    {52, MARIN_TRACKER_HOST R"(/tp?(.*?)cid=([a-z0-9]+)(.*))", "&", "variables,cid,variables"},  // 54 Marin
    {55, BIZO_DOMAIN R"(/collect/\?(.*))", "&", "variables"},  // 55 Bizo
    {56, ELOQUA_DOMAIN R"(/visitor/v(\d+)/svrGP(?:.aspx)?\?(.*))", "&", "version,variables"},  // 56 Eloqua
    {57, DFP_PUBADS_HOST R"(/gampad/ads\?(.+)&iu_parts=(\d+)%2C([^&]+)&(.+))", "&", "variables,account,name,variables"},  // 57 DFP Small Business
    {58, R"(/o43/utag/([a-zA-Z0-9_\-]+/[a-zA-Z0-9_\-]+))", "", "account"},  // 58 Tealium IQ
    {59, CROWD_SCIENCE_PING_HOST R"(/ping.js\?(.+))", "&", "variables"},  // 59 Crowd Science
    {60, WOOPRA_DOMAIN R"(/visit/(.*))", "&", "variables"},  // 60 Woopra
    {61, R"(/foresee-trigger.js|/foresee.min.js|/foresee.js)", "", ""},  // 61 Foresee
    {62, FORESEE_RECORD_HOST R"(/rec/process\?(.*))", "&", "variables"},  // 62 Foresee Event
    {63, OPTIMIZELY_LOG_HOST R"(/event\?(.*))", "&", "variables"},  // 63 Optimizely
    {64, ETRACKER_NAME R"(\..+/cnt.php\?(.*))", "&", "variables"},  // 64 eTracker
    {65, IGNITION_ONE_HOST R"(.*\?(.*))", "&", "variables"},  // 65 Ignition One
    {66, SUPERTAG_DOMAIN R"(/v(\d)/\?(.*))", "&", "version,variables"},  // 66 Supertag Tracking
    {67, R"(wt_capi.js)", "", ""},  // 67 Webtrends Optimize Setup
    {68, SITESTAT_DOMAIN R"(/.*s\?(.*))", "&", "variables"},  // 68 comScore Digital Analytix
    {69, ECONDA_NAME R"(.*logging\?(.*))", "&", "variables"},  // 69 Econda
    {70, INFINITY_DOMAIN R"(/track\?(.*))", "&", "variables"},  // 70 Infinity Call Tracking
    {71, R"(searchdiscovery-satellite-production/.*.js|searchdiscovery/.*satelliteLib.*.js)", "", ""},  // 71 Satellite
    {72, ADFORM_TRACK_HOST R"(/Serving/TrackPoint/?(.*))", "&", "variables"},  // 72 Adform
    {73, R"(opentag-(.*)-(.*)\.js)", "", "account,container"},  // 73 Qubit OpenTag
    {74, QUBIT_STATS_HOST R"(/tag2\?(.*))", "&", "variables"},  // 74 Qubit Statistics
    {75, MONGOOSE_DOMAIN R"(.*mm-control\.php\?(.*))", "&", "variables"},  // 75 Mongoose Metrics
    {77, TURN_BEACON_HOST R"(/r/beacon\?(.*))", "&", "variables"},  // 76 Turn
    {78, KISSMETRICS_TRACK_HOST R"(/e\?(.*))", "&", "variables"},  // 77 KISS Metrics
    {79, CLICKTALE_SCRIPT_HOST R"(/WR(.*)\.js)", "", "version"},  // 78 ClickTale
    {79, CLICKTALE_CDN_HOST R"(/WR(.*)\.js)", "", "version"},  // 79 ClickTale
    {80, I2A_DOMAIN R"(/goat.php\?(.*))", "&", "variables"},  // 80 iCrossing I2A
    {81, MARKETO_DOMAIN R"(/webevents.*?\?(.*))", "&", "variables"},  // 81 Marketo
    {82, WEBTREKK_DOMAIN R"(/(\d+)/wt\.?p?l?\?(.*))", "&", "account,variables"},  // 82 Webtrekk Q3
    {83, IONIC_MEDIA_HOST R"(/alchemy)", "", ""},  // 83 Ionic Media iFrame
    {66, SUPERTAG_SHORT_DOMAIN R"(/v(\d+)/\?(.*))", "&", "version,variables"},  // 84 Supertag Tracking
    {84, R"(/.+/(.+)/(.+)/supertag-code-v(\d+)\.js)", "", "company,account,version"},  // 85 SuperTag Container
    {86, R"(.)" METRIWEB_DOMAIN R"(/dyn/([^/]*)/mw.cgi\?(.+))", "&", "account,variables"},  // 86 Metriweb
    {87, R"(/oo_(?:conf|engine).*\.js)", "", ""},  // 87 OpinionLab
    {3, FABRIC_LISTENER_HOST R"(/ai-listener/AiListener\.html\?(.+))", "&", "variables"},  // 88 Fabric
    {14, VWO_DOMAIN R"(/.\.php\?(.*))", "&", "variables"},  // 89 Visual Website Optimizer
    {18, TAG_MANAGER_HOST R"(/gtm\.js\?(.+))", "&", "variables"},  // 90 Google Tag Manager
    {20, I2A_DOMAIN_ESCAPED R"(/favicon\.ico\?(.+))", "&", "variables"},  // 91 iCrossing CMP
    {88, R"(\.)" FACEBOOK_DOMAIN R"(/plugins/like\.php\?(.+))", "&", "variables"},  // 92 Facebook Like Button
    {89, R"(\.)" FACEBOOK_DOMAIN R"(/plugins/send\.php\?(.+))", "&", "variables"},  // 93 Facebook Send
    {90, R"(\.)" FACEBOOK_DOMAIN R"(/plugins/subscribe\.php\?(.+))", "&", "variables"},  // 94 Facebook Subscribe
    {91, R"(\.)" FACEBOOK_DOMAIN R"(/plugins/comments\.php\?(.+))", "&", "variables"},  // 95 Facebook Comments
    {92, R"(\.)" FACEBOOK_DOMAIN R"(/plugins/activity\.php\?(.+))", "&", "variables"},  // 96 Facebook Feed
    {93, R"(\.)" FACEBOOK_DOMAIN R"(/plugins/recommendations\.php\?(.+))", "&", "variables"},  // 97 Facebook Recommendations Box
    {94, R"(\.)" FACEBOOK_DOMAIN R"(/plugins/recommendations_bar\.php\?(.+))", "&", "variables"},  // 98 Facebook Recommendations Bar
    {95, R"(\.)" FACEBOOK_DOMAIN R"(/plugins/fan\.php\?(.+))", "&", "variables"},  // 99 Facebook Like Box
    {95, R"(\.)" FACEBOOK_DOMAIN R"(/plugins/likebox\.php\?(.+))", "&", "variables"},  // 100 Facebook Like Box
    {96, R"(\.)" FACEBOOK_DOMAIN R"(/plugins/login_button\.php\?(.+))", "&", "variables"},  // 101 Facebook Login
    {97, R"(\.)" FACEBOOK_DOMAIN R"(/plugins/registration\.php\?(.+))", "&", "variables"},  // 102 Facebook Registration
    {98, R"(\.)" FACEBOOK_DOMAIN R"(/plugins/facepile\.php\?(.+))", "&", "variables"},  // 103 Facebook Facepile
    {99, GOOGLE_APIS_HOST R"(/js/plusone\.js)", "", ""},  // 104 Google Plus
    {100, R"(/widgets/timelines/([^\?]+?)\?(.*))", "&", "account,variables"},  // 105 Twitter Timeline
    {101, TWITTER_DOMAIN R"(/widgets/tweet_box\.([^\.]+?)\.html\??(.*))", "&", "account,variables"},  // 106 Twitter Tweet Box
    {102, TWITTER_DOMAIN R"(/widgets/tweet_button\.([^\.]+?)\.html\??(.*))", "&", "account,variables"},  // 107 Twitter Tweet Button
    {103, TWITTER_DOMAIN R"(/widgets/follow_button\.([^\.]+?)\.html\??(.*))", "&", "account,variables"},  // 108 Twitter Follow Button
    {104, TWITTER_DOMAIN R"(/e\.gif\?(.*))", "&", "variables"},  // 109 Twitter Embedded Tweet
    {105, LINKEDIN_DOMAIN R"(/in\.js)", "", ""},  // 110 LinkedIn
    {106, SHARETHIS_DOMAIN R"(/pview\?(.*))", "&", "variables"},  // 111 ShareThis
    {107, STUMBLEUPON_DOMAIN R"(/1/widgets\.js)", "", ""},  // 112 StumbleUpon
    {108, REDDIT_DOMAIN R"(/button\.js)", "", ""},  // 113 Reddit
    {108, REDDIT_DOMAIN R"(/buttonlite\.js)", "", ""},  // 114 Reddit
    {108, REDDIT_DOMAIN R"(/static/button/button.*?\.js)", "", ""},  // 115 Reddit
    {108, REDDIT_DOMAIN R"(/static/spreddit.*?[gif|png])", "", ""},  // 116 Reddit
    {109, TUMBLR_DOMAIN R"(/v([^\/]*?)/follow_button\.html\?(.*))", "&", "version,variables"},  // 117 Tumblr Follow
    {110, TUMBLR_DOMAIN R"(/v([^\/]*?)/share.*?\.png)", "", "version"},  // 118 Tumblr Share
    {111, DELICIOUS_DOMAIN R"(/static/img/delicious.*?\.gif)", "", ""},  // 119 Delicious
    {112, ADDTHIS_DOMAIN R"(/js/([^\/]*?)/addthis_widget\.js)", "", "version"},  // 120 AddThis
    {113, ADOBETAG_DOMAIN R"(/(.+)/(.+)/(.+)/.+\.js)", "&", "data_center,account,environment"},  // 121 Adobe TagManager
    {114, CHARTBEAT_PING_HOST R"(/ping\?(.*))", "&", "variables"},  // 122 Chartbeat
    {115, R"((\d+-ct)?\.)" C3_TAG_DOMAIN R"(/SmartCT/ctcall\.php\?(.*))", "&", "account,variables"},  // 123 C3 Metrics
    {116, ANAMETRIX_DOMAIN R"(/gw\?(.*))", "&", "variables"},  // 124 Anametrix
    {58, TEALIUM_CDN_DOMAIN R"(/utag/([a-zA-Z0-9_\-]+/[a-zA-Z0-9_\-]+))", "", "account"},  // 125 Tealium IQ
    {117, RICHRELEVANCE_DOMAIN R"(/.*/tracking\?(.*))", "&", "variables"},  // 126 RichRelevance
    {118, R"(RealMedia/ads/adstream_.*\.ads/(.*)/(?:[0-9]{10})?@(.*)\?(.*))", "&", "sitepage, positions, variables"},  // 127 24/7 Open AdStream
    {119, GOOGLE_ANALYTICS_DOMAIN R"(/collect\?(.*))", "&", "variables"},  // 128 Google Universal Analytics
    {120, R"(webtraxs.php\?(.*))", "&", "variables"},  // 129 Webtraxs
    {25, R"(^https?://)" GOOGLEADS_HOSTS R"(/ads/.*\?(.*))", "&", "variables"},  // 130 Google Adsense
    {25, R"(^https?://)" GOOGLEADS_HOSTS R"(/pagead/.*\?(.*))", "&", "variables"},  // 131 Google Adsense
    {25, R"(^https?://[^/]*)" DOUBLECLICK_DOMAIN R"(/ad\w?/([^/]+)/([^;]+);(.+))", ";", "account,ad,variables"},  // 132 Google Adsense
    {121, TAGCOMMANDER_CDN_HOST R"(/(\d+)/(.*).js)", "", "container_id,account"},  // 133 Tag Commander
    {124, ADOMETRY_SCRIPT_HOST R"(/channel.js#.*?advid:(\d*))", "", "account"},  // 134 Adometry Landing Page
    {125, ADOMETRY_LOG_HOST R"(/redir/[^/]*/[^/]*/(\d+)/(\d+)/.*\?(.*))", "&", "gid,pid,variables"},  // 135 Adometry Conversion
    {126, IPERCEPTIONS_COUNTER_HOST R"(/Counter/counter.*\?(.*))", "&", "variables"},  // 136 iPerceptions Event
    {127, IPERCEPTIONS_INVITE_HOST R"(/webValidator\.aspx\?(.*))", "&", "variables"},  // 137 iPerceptions
    {127, IPERCEPTIONS_SECOND_INVITE_HOST R"(/.*\.aspx\?(.*))", "&", "variables"},  // 138 iPerceptions
    {128, GIGYA_CDN_HOSTS R"(/gs/api.ashx\?(.*))", "&", "variables"},  // 139 Gigya
};
// clang-format on

}  // namespace

void LoadSignatures(std::vector<Signature*>& signatures) {
  // Built apart first, so that running out of memory frees them and leaves
  // `signatures` as it was; once room is reserved, handing them over cannot fail.
  std::vector<std::unique_ptr<Signature>> built;
  built.reserve(std::size(kSignatureRows));
  for (const SignatureRow& row : kSignatureRows) {
    built.push_back(std::make_unique<Signature>(row.tag_id, row.pattern, row.delimiter, row.groups));
  }
  signatures.reserve(signatures.size() + built.size());
  for (std::unique_ptr<Signature>& signature : built) signatures.push_back(signature.release());
}

void FreeSignatures(std::vector<Signature*>& signatures) {
  for (Signature* signature : signatures) delete signature;
  signatures.clear();
}

}  // namespace Vantle
