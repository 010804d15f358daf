// Known variables of the tags from "AOL Advertising" to "Google Adwords": AOL Advertising,
// AT Internet - Xiti, Bizo, BrightTag, C3 Metrics, Channel Intelligence TrueTag (and its error
// tag), Chartbeat, the three comScore tags, Crowd Science, DART Floodlight, DFP Small Business,
// Effective Measure, Eloqua, the three Ensighten tags, eTracker, Fabric, Foresee Event, Gigya and
// Google Adwords. The other tags of this stretch have no known variables.
#include "vantle/data/known_variables.h"

namespace Vantle {
namespace data {
namespace {

// One variable a line, short tables included.
// clang-format off
const KnownVariable kAolAdvertising[] = {
    Section("Account"),
    Var("pid", "Account"),

    Section(""),
    Var("v", "Version"),
    Var("ps", "Channel"),
    Var("placementId", "Campaign"),
};

// Several keys share a description here: "ja" and "jv", "r" and "re", and "p" and "n". The key
// inside Variable::FullName keeps them apart, for example "Resolution (r)" and "Resolution (re)".
// The same key in another tag's table does not clash, because GetVariableData looks only in the
// matched tag's own map.
const KnownVariable kAtInternetXiti[] = {
    Section("Account"),
    Var("s", "Account"),
    Var("hb", "HBX Account"),
    Var("s2", "Site Id 2"),
    Var("vtag", "Version"),

    Section("Page Information"),
    Var("bn", "Browser"),
    Var("ac", "Visitor Category"),
    Var("an", "Visitor Id"),
    Var("ja", "Java Enabled"),
    Var("jv", "Java Enabled"),
    Var("lng", "Language"),
    Var("p", "Pagename"),
    Var("pcz", "Content Category"),
    Var("ptype", "Page Type"),
    Var("n", "Pagename"),
    Var("pec", "Error Code"),
    Var("pl", "Plugins"),
    Var("pu", "Page URL"),
    Var("r", "Resolution"),
    Var("re", "Resolution"),
    Var("ref", "Referrer"),

    Section("Product Information"),
    Var("brand", "Product Brand"),
    Var("category", "Product Category"),
    Var("price", "Price"),

    Section("Custom Variables"),
    Run("c", 1, 4, "Custom "),

    Section("Campaign Information"),
    Var("cmp", "Campaign Id"),
    Var("cp", "Campaign Id"),
    Var("dcmp", "Dynamic Campaign Id"),
    Var("dcmpre", "Dynamic Campaign Expiration"),
    Var("gn", "Campaign Conversion"),
    Var("gp", "Campaign Goal"),

    Section("Ecommerce"),
    Var("dl", "Shipping Type"),
    Var("dsc", "Order Rebate"),
    Var("gscht", "Order Rebate w/o Tax"),
    Var("fpht", "Shipping Cost w/o Tax"),
    Var("idcart", "Cart Id"),
    Var("idtransact", "Transaction Id"),
    Var("customerid", "Customer Id"),
    Var("mp", "Payment Type"),
    Var("mtht", "Revenue w/o Tax"),
    Var("htttc", "Revenue w/ Tax"),
    Var("newcus", "New Customer?"),
    Var("pcd", "Promotional Code"),
    Var("quantity", "Quantity"),
    Var("roimt", "Order Total"),
    Var("st", "Order Status"),
    Var("tax", "Order Tax"),

    Section("Search"),
    Var("mc", "Search Term"),

    Section("Events"),
    Var("pv", "Product View"),

    Section("A/B Testing"),
    Var("tl", "Test Name"),
    Var("tv", "Test Version"),
};

const KnownVariable kBizo[] = {
    Section("Account"),
    Var("pid", "Account"),
};

// An empty description makes Variable::FullName return the bare key, so this shows as "site" under
// Account.
const KnownVariable kBrightTag[] = {
    Section("Account"),
    Var("site", ""),
};

const KnownVariable kC3Metrics[] = {
    Section("Account"),
    Var("account", "Account"),
};

// Both keys read "Account" and appear as "Account (v)" and "Account (vid)"; a request carrying
// both keeps two entries.
const KnownVariable kChannelIntelligenceTrueTag[] = {
    Section("Account"),
    Var("v", "Account"),
    Var("vid", "Account"),
};

// The key "nVID" has capitals and is matched exactly as written.
const KnownVariable kChannelIntelligenceTrueTagError[] = {
    Section("Account"),
    Var("nVID", "Account"),
};

const KnownVariable kChartbeat[] = {
    Section("Account"),
    Var("g", "Account"),
    Var("h", "Domain"),
};

// The c-numbered keys are separate literal keys, not a range. "c15" sits among them, while "c1"
// and "c3" are not listed for this tag.
const KnownVariable kComScore[] = {
    Section("Account"),
    Var("c2", "Account"),
    Var("cv", "Version"),

    Section("Page Information"),
    Var("c4", "Provided URL"),
    Var("c5", "Content Genre"),
    Var("c6", "Content Package"),
    Var("c15", "Segment ID"),
    Var("c7", "Page URL"),
    Var("c8", "Page Title"),
    Var("c9", "Referrer"),
};

const KnownVariable kComScoreDigitalAnalytix[] = {
    Section("Account"),
    Var("name", "Account"),

    Section("Page Information"),
    Var("ns_c", "Encoding"),
    Var("lang", "Language"),
    Var("ns_referrer", "Referring URL"),
    Var("ns_ti", "Page Title"),
    Var("ns_jspageurl", "Page URL"),
};

// Every entry sits under the empty heading, so all of this tag's known variables are filed under
// kCatchAllSection.
const KnownVariable kComScoreVideoMetrix[] = {
    Section(""),
    Var("c1", "Tag Type"),
    Var("c2", "Distributor"),
    Var("c3", "Producer"),
    Var("c4", "Location"),
    Var("c5", "Content Type"),
    Var("c6", "Title"),
    Var("c10", "Segment"),
    Var("cv", "Version"),
};

const KnownVariable kCrowdScience[] = {
    Section("Account"),
    Var("id", "Account"),

    Section("Page Information"),
    Var("url", "URL"),
    Var("vn", "Version"),

    Section("Browser Information"),
    Var("u", "User Agent"),
};

// Four keys map to "Account", each shown with its own key in brackets. "ad" and the other keys
// after the empty heading go to kCatchAllSection.
const KnownVariable kDartFloodlight[] = {
    Section("Account"),
    Var("src", "Account"),
    Var("sig", "Account"),
    Var("account", "Account"),
    Var("client", "Account"),

    Section(""),
    Var("ad", "Pagename"),
    Var("boom", "Campaign"),
    Var("kw", "Keyword(s)"),
    Var("sz", "Browser Size"),
    Var("qty", "Quantity"),
    Var("cost", "Revenue"),
};

const KnownVariable kDfpSmallBusiness[] = {
    Section("Account"),
    Var("account", "Network Code"),
    Var("name", "Ad Name"),
};

// Both descriptions are empty, so the keys show bare. "version" goes to Account, and "rnd", with
// an empty section, goes to kCatchAllSection.
const KnownVariable kEffectiveMeasure[] = {
    Section("Account"),
    Var("version", ""),

    Section(""),
    Var("rnd", ""),
};

const KnownVariable kEloqua[] = {
    Section("Account"),
    Var("siteid", "Account"),
    Var("version", "Version"),
};

const KnownVariable kEnsighten[] = {
    Section("Account"),
    Var("account", "Account"),
};

// This table has no Account heading; its five keys all come out in a section named "Variables".
const KnownVariable kEnsightenError[] = {
    Section("Variables"),
    Var("lnn", "Error Line Number"),
    Var("fn", "Error Filename"),
    Var("cid", "Client ID"),
    Var("rid", "Rule ID"),
    Var("msg", "Error Text"),
};

const KnownVariable kEnsightenPageRules[] = {
    Section("Account"),
    Var("account", "Account"),
};

const KnownVariable kETracker[] = {
    Section("Account"),
    Var("et", "Account"),

    Section(""),
    Var("v", "Version"),
};

const KnownVariable kFabric[] = {
    Section("Page Information"),
    Var("idsite", "Site ID"),
    Var("ct", "Cache Timestamp"),
};

const KnownVariable kForeseeEvent[] = {
    Section("Account"),
    Var("cid", "Account"),
};

// "ak" is labelled "Account" but sits under the "Variables" heading. It therefore appears as
// "Account (ak)" in the Variables section, not in a section named Account.
const KnownVariable kGigya[] = {
    Section("Variables"),
    Var("ak", "Account"),
    Var("now", "Timestamp"),
};

const KnownVariable kGoogleAdwords[] = {
    Section("Account"),
    Var("account", "Account"),
};

// clang-format on

}  // namespace

// Each table goes to AddKnownVariables once, with its own number. The Ensighten and Ensighten
// page-rules tables have identical content but are registered separately under different numbers.
void AddAolToAdwordsVariables(TagsInTheMaking& tags) {
  AddKnownVariables(tags, 21, kAolAdvertising);
  AddKnownVariables(tags, 7, kAtInternetXiti);
  AddKnownVariables(tags, 55, kBizo);
  AddKnownVariables(tags, 45, kBrightTag);
  AddKnownVariables(tags, 115, kC3Metrics);
  AddKnownVariables(tags, 49, kChannelIntelligenceTrueTag);
  AddKnownVariables(tags, 50, kChannelIntelligenceTrueTagError);
  AddKnownVariables(tags, 114, kChartbeat);
  AddKnownVariables(tags, 13, kComScore);
  AddKnownVariables(tags, 68, kComScoreDigitalAnalytix);
  AddKnownVariables(tags, 40, kComScoreVideoMetrix);
  AddKnownVariables(tags, 59, kCrowdScience);
  AddKnownVariables(tags, 15, kDartFloodlight);
  AddKnownVariables(tags, 57, kDfpSmallBusiness);
  AddKnownVariables(tags, 41, kEffectiveMeasure);
  AddKnownVariables(tags, 56, kEloqua);
  AddKnownVariables(tags, 42, kEnsighten);
  AddKnownVariables(tags, 43, kEnsightenError);
  AddKnownVariables(tags, 44, kEnsightenPageRules);
  AddKnownVariables(tags, 64, kETracker);
  AddKnownVariables(tags, 3, kFabric);
  AddKnownVariables(tags, 62, kForeseeEvent);
  AddKnownVariables(tags, 128, kGigya);
  AddKnownVariables(tags, 16, kGoogleAdwords);
}

}  // namespace data
}  // namespace Vantle
