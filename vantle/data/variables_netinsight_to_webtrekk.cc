// Known variables of the tags from "IBM Unica NetInsight" to "Webtrekk Q3": IBM Unica
// NetInsight, iCrossing CMP, iCrossing I2A, Ignition One, Infinity Call Tracking, KISS Metrics,
// Marin, Marketo, Merkle, Metriweb, Mongoose Metrics, the four NielsenOnline tags, OneStat,
// Optimizely, Quantcast, Qubit OpenTag, Qubit Statistics, SuperTag Container, Supertag Tracking,
// Tag Commander, Tagman, Tealium IQ, Unica IMOD, Visual Website Optimizer and Webtraxs. The
// other tags of the stretch (the social buttons, Webtrekk Q3 and the like) have none.
#include "vantle/data/known_variables.h"

namespace Vantle {
namespace data {
namespace {

// One variable a line, short tables included.
// clang-format off
const KnownVariable kIbmUnicaNetInsight[] = {
    Section("Page Information"),
    Var("ts", "Time Stamp"),
    Var("contyp", "Content type"),
    Var("tags", "Tags"),
    Var("pn", "Page name"),
    Var("section", "Section"),
    Var("site", "Profile Identifier"),
    Var("sitename", "Sitename"),
    Var("lc", "Location"),
    Var("pgtitle", "Pagename"),
    Var("pv", "Page View Overridge"),
    Var("sc", "HTTP Status"),
    Var("rtv", "Products Viewed"),
    Var("rta", "Products Added to Cart"),
    Var("lk", "Is Link?"),
    Var("rf", "Referrer"),

    Section("Browser Information"),
    Var("js", "JavaScript Enabled"),
    Var("ck", "Cookies Collected"),
    Var("tz", "Browser Time zone"),
    Var("jv", "Java Enabled"),
    Var("ln", "Language"),
    Var("cd", "Color Depth"),
    Var("rs", "Screen resolution"),

    Section("Account"),
    Var("account", "Account"),

    Section("Props"),
    Var("tax", "Taxonomy"),

    Section("Events"),
    Var("ev", "Event Name"),
    Var("ets", "Event Time Stamp"),
    Var("un", "Username"),

    Section("Session"),
    Var("iv", "Initial Visit"),

    Section("Ecommerce"),
    Var("rtr", "Products Removed From Cart"),
    Var("rtt", "Cart Total"),
    Var("rti", "Order ID"),
    Var("rtc", "Cart Checkout"),
    Var("vc", "Visit Cost"),
    Var("rt", "Real Time"),
};

// This table has the same keys as the I2A table below, but files them all under Page Information.
// Since lookup uses the matched tag's own map, the same request key lands in a different section
// depending on which tag matched.
const KnownVariable kICrossingCmp[] = {
    Section("Page Information"),
    Var("cID", "Client ID"),
    Var("cdid", "Domain ID"),
    Var("campID", "Campaign ID"),
    Var("convID", "Conversion ID"),
    Var("convP", "Conversion Price"),
    Var("curID", "Currency ID"),
    Var("ordID", "Order ID"),
    Var("refvar", "Referrer"),
};

// Here "ordID" reads "Order Code" and "refvar" reads "Referring URL", unlike in the table above;
// each tag's own description is what appears in the output.
const KnownVariable kICrossingI2a[] = {
    Section("Account"),
    Var("cdid", "Domain ID"),
    Var("cID", "Client ID"),
    Var("campID", "Campaign ID"),
    Var("convID", "Conversion ID"),

    Section("Campaign Information"),
    Var("convP", "Conversion Price"),
    Var("curID", "Currency ID"),
    Var("ordID", "Order Code"),

    Section("Page Information"),
    Var("refvar", "Referring URL"),
    Var("rand", "Random"),
};

const KnownVariable kIgnitionOne[] = {
    Section("Account"),
    Var("siclientid", "Account"),
};

const KnownVariable kInfinityCallTracking[] = {
    Section("Account"),
    Var("igrp", "Installation ID"),
};

// The leading underscore is part of the key "_k" and must appear in the request exactly so.
const KnownVariable kKissMetrics[] = {
    Section("Account"),
    Var("_k", "API Key"),
};

// The empty description makes "rnd" show bare within the Session section.
const KnownVariable kMarin[] = {
    Section("Account"),
    Var("cid", "Account"),

    Section("Session"),
    Var("tz", "Time Zone"),
    Var("rnd", ""),

    Section("Page Information"),
    Var("page", "Page"),
};

// Mixed-case keys such as "_mchId" are matched exactly, so a request sending "_mchid" would not be
// recognised.
const KnownVariable kMarketo[] = {
    Section("Account"),
    Var("_mchId", "Account"),
    Var("_mchHo", "Site"),
    Var("_mchVr", "Version"),

    Section("Page Information"),
    Var("_mchRe", "Referrer"),
    Var("_mchRu", "URI"),
    Var("_mchCn", "Custom Name"),
    Var("_mchHa", "Cookie Hash"),
    Var("_mchNc", "Cache Buster"),
    Var("_mchPc", "Protocol"),
    Var("_mchTk", "Cookie Token"),
    Var("_mchQp", "Querystring Parameters"),
    Var("_mchPo", "Port"),
};

const KnownVariable kMerkle[] = {
    Section("Account"),
    Var("account", "Account"),
};

// "r" (Referrer) and "R" (Cache Buster) are distinct keys because key lookup is case-sensitive.
// StringToLower is applied only to group names, never to keys.
const KnownVariable kMetriweb[] = {
    Section("Account"),
    Var("v", "Version"),

    Section("Page Information"),
    Var("a", "Action"),
    Var("c", "Cookie"),
    Var("f", "Modified Flag"),
    Var("i", "Into"),
    Var("m", "Event Position"),
    Var("o", "Origin"),
    Var("p", "Processed"),
    Var("r", "Referrer"),
    Var("R", "Cache Buster"),
    Var("q", "Language"),
    Var("e", "Resolution"),
    Var("d", "Date"),
    Var("page", "Page"),
};

const KnownVariable kMongooseMetrics[] = {
    Section("Account"),
    Var("mm_campaign", "Campaign ID"),
};

// This one-key table has the same content as the Video table below; the two are kept apart only by
// the numbers they are registered with.
const KnownVariable kNielsenOnlineAd[] = {
    Section("Account"),
    Var("ci", "Account"),
};

// The key "rnd" also serves as its own description, so Variable::FullName shows it as "rnd (rnd)"
// rather than bare.
const KnownVariable kNielsenOnlineHybrid[] = {
    Section("Account"),
    Var("ci", "Account"),

    Section("Page Information"),
    Var("rnd", "rnd"),
    Var("vn", "Version"),
    Var("cg", "Content Group"),
    Var("ti", "Page Title"),
    Var("cd", "Color Depth"),
    Var("ck", "Cookies Enabled"),
    Var("fl", "Flash Version"),
    Var("je", "Java Enabled"),
    Var("lg", "Language"),
    Var("si", "Page URL"),
    Var("sr", "Screen Resolution"),
    Var("tz", "TimeZone"),
};

// "cX" is one literal key with a capital X, not a pattern. Keys after the empty heading, such as
// "rp" and "cg", are filed under kCatchAllSection.
const KnownVariable kNielsenOnlineStandard[] = {
    Section("Account"),
    Var("ci", "Account"),

    Section("Campaign Information"),
    Var("ca", "Campaign"),
    Var("cr", "Campaign Analysis Creative Name"),
    Var("cX", "Custom Tags"),
    Var("ce", "Campaign Analysis Execution Name"),
    Var("pc", "Campaign Analysis Placement Name"),
    Var("m", "Campaign Analysis Result Value"),
    Var("rt", "Campaign Analysis Result Flag"),
    Var("rv", "Campaign Analysis Revenue Value"),

    Section("Browser Information"),
    Var("cd", "Color Depth"),
    Var("ct", "Connection Type"),
    Var("ck", "Cookies Enabled"),
    Var("fl", "Flash Verison"),
    Var("je", "Java Enabled"),
    Var("lg", "Language"),

    Section("Session"),
    Var("ip", "IP Address"),

    Section("Page Information"),
    Var("hp", "HomePage"),
    Var("si", "Page URL"),
    Var("tz", "TimeZone"),

    Section(""),
    Var("rp", "Link URL/Referrer"),
    Var("ss", "Sample Size"),
    Var("sr", "Screen Resolution"),
    Var("st", "Sub-Resouce"),
    Var("sv", "Survey"),
    Var("cg", "Content Group"),
};

const KnownVariable kNielsenOnlineVideo[] = {
    Section("Account"),
    Var("ci", "Account"),
};

const KnownVariable kOneStat[] = {
    Section("Account"),
    Var("acct", "Account"),

    Section("Variables"),
    Var("tagver", "Version"),
    Var("ti", "Pagename"),
    Var("ch", "Channel"),
    Var("osadcampaign", "Campaign"),
    Var("osp_ACTION", "Events"),
};

// Single-letter keys are matched exactly, so "a" here is the project key only for this tag. Other
// tags can use "a" for other things without conflict.
const KnownVariable kOptimizely[] = {
    Section("Account"),
    Var("a", "Project ID"),

    Section("Campaign Information"),
    Var("f", "Experiment ID"),
    Var("n", "Page Tested"),
    Var("t", "Timestamp"),
    Var("u", "User ID"),
    Var("y", "IP Anonymization"),
};

// Account has two keys, "account" and "a". "dg" sits under the empty heading and so goes to
// kCatchAllSection.
const KnownVariable kQuantcast[] = {
    Section("Account"),
    Var("account", "Account"),
    Var("a", "Account"),

    Section(""),
    Var("dg", "Version"),

    Section("Page Information"),
    Var("url", "URL"),

    Section("Browser Information"),
    Var("sr", "Screen Resolution"),
    Var("tzo", "Time Zone"),
};

// Account follows Campaign Information here, but that order does not reach the output, which is
// sorted by section name.
const KnownVariable kQubitOpenTag[] = {
    Section("Campaign Information"),
    Var("container", "Container"),

    Section("Account"),
    Var("account", "Account"),
};

// Same layout as the OpenTag table, but with the single-letter keys "p" and "c". Here "c" is the
// account, while in the Webtraxs table "c" is Color Depth; each tag's map decides.
const KnownVariable kQubitStatistics[] = {
    Section("Campaign Information"),
    Var("p", "Container"),

    Section("Account"),
    Var("c", "Account"),
};

const KnownVariable kSuperTagContainer[] = {
    Section("Account"),
    Var("company", "Company"),
};

// Ten keys sit under the empty heading, so every key here except "co" and "ve" is filed under
// kCatchAllSection.
const KnownVariable kSupertagTracking[] = {
    Section("Account"),
    Var("co", "Company Code"),
    Var("ve", "Version"),

    Section(""),
    Var("pr", "Project"),
    Var("vi", "Number of Visits"),
    Var("pv", "Pages This Visit"),
    Var("pa", "Pages All Time"),
    Var("lt", "Testing Status"),
    Var("nr", "New or Repeat"),
    Var("ru", "Rules Executed"),
    Var("id", "Visitor ID"),
    Var("tt", "Tag ID List"),
    Var("xr", "cachebuster"),
};

const KnownVariable kTagCommander[] = {
    Section("Variables"),
    Var("container_id", "Container ID"),
};

const KnownVariable kTagman[] = {
    Section("Account"),
    Var("account", "Account"),

    Section("Page Information"),
    Var("tmpageref", "Reference"),
    Var("tmpageid", "Container"),
    Var("tmtag", "Tag Type"),
};

const KnownVariable kTealiumIq[] = {
    Section("Account"),
    Var("account", "Account"),
};

const KnownVariable kUnicaImod[] = {
    Section("Page Information"),
    Var("version", "Display Version"),
    Var("ext", "Display Extension"),
    Var("digitalAssetId", "Digital Asset ID"),

    Section("Account"),
    Var("account", "Account"),
};

const KnownVariable kVisualWebsiteOptimizer[] = {
    Section("Account"),
    Var("a", "Account"),
};

// Every key except "id" comes out in the section named "Variables". Listing Account last has no
// effect on the output order.
const KnownVariable kWebtraxs[] = {
    Section("Variables"),
    Var("referrer", "Referrer"),
    Var("r", "Resolution"),
    Var("c", "Color Depth"),
    Var("title", "Page Title"),
    Var("st", "Call Type"),
    Var("cid", "Campaign ID"),
    Var("showme", "Hit Counter Shown"),
    Var("b", "Random Cache Buster"),

    Section("Account"),
    Var("id", "Account"),
};
// clang-format on

}  // namespace

// Passes each of the twenty-eight tables of this file to AddKnownVariables once, with the number
// it is paired with. The four Nielsen tables all contain "ci" and differ only by their numbers.
void AddNetInsightToWebtrekkVariables(TagsInTheMaking& tags) {
  AddKnownVariables(tags, 8, kIbmUnicaNetInsight);
  AddKnownVariables(tags, 20, kICrossingCmp);
  AddKnownVariables(tags, 80, kICrossingI2a);
  AddKnownVariables(tags, 65, kIgnitionOne);
  AddKnownVariables(tags, 70, kInfinityCallTracking);
  AddKnownVariables(tags, 78, kKissMetrics);
  AddKnownVariables(tags, 52, kMarin);
  AddKnownVariables(tags, 81, kMarketo);
  AddKnownVariables(tags, 48, kMerkle);
  AddKnownVariables(tags, 86, kMetriweb);
  AddKnownVariables(tags, 75, kMongooseMetrics);
  AddKnownVariables(tags, 29, kNielsenOnlineAd);
  AddKnownVariables(tags, 12, kNielsenOnlineHybrid);
  AddKnownVariables(tags, 31, kNielsenOnlineStandard);
  AddKnownVariables(tags, 30, kNielsenOnlineVideo);
  AddKnownVariables(tags, 10, kOneStat);
  AddKnownVariables(tags, 63, kOptimizely);
  AddKnownVariables(tags, 11, kQuantcast);
  AddKnownVariables(tags, 73, kQubitOpenTag);
  AddKnownVariables(tags, 74, kQubitStatistics);
  AddKnownVariables(tags, 84, kSuperTagContainer);
  AddKnownVariables(tags, 66, kSupertagTracking);
  AddKnownVariables(tags, 121, kTagCommander);
  AddKnownVariables(tags, 51, kTagman);
  AddKnownVariables(tags, 58, kTealiumIq);
  AddKnownVariables(tags, 38, kUnicaImod);
  AddKnownVariables(tags, 14, kVisualWebsiteOptimizer);
  AddKnownVariables(tags, 120, kWebtraxs);
}

}  // namespace data
}  // namespace Vantle
