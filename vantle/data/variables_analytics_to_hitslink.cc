// Known variables of the tags from "Google Analytics" to "HitsLink": Google Analytics,
// Google Tag Manager, Google Universal Analytics, HBX and HitsLink. Google Plus and Google
// Website Optimizer, in the same stretch, have none.
#include "vantle/data/known_variables.h"

namespace Vantle {
namespace data {
namespace {

// One variable a line, short tables included.
// clang-format off
const KnownVariable kGoogleAnalytics[] = {
    Section("Account"),
    Var("utmac", "Account"),
    Var("utmwv", "Version"),
    Var("utmn", "Unique Id"),

    Section("Page Information"),
    Var("utmdt", "Page Title"),
    Var("utmp", "Page URL"),
    Var("utmr", "Referrer"),
    Var("utmhn", "Hostname"),

    Section("Browser Information"),
    Var("utmcc", "Cookies"),
    Var("utmcs", "Encoding"),
    Var("utmul", "Language"),
    Var("utmfl", "Flash Version"),
    Var("utmje", "Java Enabled"),
    Var("utmsc", "Color Depth"),
    Var("utmsr", "Resolution"),
    Var("utmvp", "Viewport Dimensions"),

    Section("Session"),
    Var("utmhid", "Host Id"),
    Var("__utma", "UTMA Cookie"),
    Var("__utmb", "__utma"),
    Var("__utmc", "__utmc"),
    Var("__utmv", "__utmv"),
    Var("__utmz", "__utmz"),
    Var("utms", "Request Number"),
    Var("utmu", "Internal"),

    Section("Campaign Information"),
    Var("utmcn", "Campaign Session"),
    Var("utmcr", "Repeat Visit"),
    Var("utmccn", "Campaign Name"),
    Var("utm_campaign", "Campaign Name"),
    Var("utmcmd", "Campaign Medium"),
    Var("utm_medium", "Campaign Medium"),
    Var("utmcsr", "Campaign Source"),
    Var("utm_source", "Campaign Source"),
    Var("utmctr", "Campaign Keywords"),
    Var("utmgclid", "Adwords Id"),

    Section("Ecommerce"),
    Var("utmtid", "Order Id"),
    Var("utmipn", "Product"),
    Var("utmiva", "Variation"),
    Var("utmipc", "SKU"),
    Var("utmiqt", "Quantity"),
    Var("utmipr", "Unit Price"),
    Var("utmttx", "Tax"),
    Var("utmtto", "Total"),
    Var("utmtci", "Billing City"),
    Var("utmtco", "Billing Country"),
    Var("utmtrg", "Billing Region"),
    Var("utmtsp", "Shipping Cost"),
    Var("utmtst", "Affiliation"),

    Section("Events"),
    Var("utmt", "Event Type"),
    Var("utme", "X10 Data"),
    Var("utmcct", "A/B Content"),
    Var("__utmx", "Optimizer"),
};

// With only "id" listed, this is the one key of this tag that GetVariableData relabels; it shows
// as "Account (id)".
const KnownVariable kGoogleTagManager[] = {
    Section("Account"),
    Var("id", "Account"),
};

// Key lookup is exact, so only "dl" is recognised here, not "DL". Heading order in the table does
// not matter: GetVariableData returns sections ordered by name, so Account comes out before
// Browser Information and Session even though it is listed last.
const KnownVariable kGoogleUniversalAnalytics[] = {
    Section("Browser Information"),
    Var("dl", "Page URL"),
    Var("ul", "Language"),
    Var("de", "Encoding"),
    Var("sd", "Screen Colors"),
    Var("sr", "Screen Resolution"),
    Var("vp", "Browser VIew Port Size"),
    Var("je", "Java Enabled"),
    Var("fl", "Flash Version"),
    Var("cid", "Campaign ID"),

    Section("Session"),
    Var("_utma", "User Cookie"),
    Var("_utmz", "Source Cookie"),

    Section("Account"),
    Var("tid", "Account"),
    Var("v", "Version"),
};

// Several keys share a description, such as "cmp" and "cp", which are both "Campaign".
// Variable::FullName adds the key, so they show as "Campaign (cmp)" and "Campaign (cp)" and stay
// separate entries in the section. Dotted keys like "lv.id" are plain text to the lookup. Entries
// under the empty heading have an empty section, which GetVariableData files under
// kCatchAllSection.
const KnownVariable kHbx[] = {
    Section("Account"),
    Var("hb", "Account"),
    Var("vjs", "HBX Javascript Version"),
    Var("vpc", "HBX Code Version"),

    Section("Browser Information"),
    Var("bn", "Browser"),
    Var("ja", "Java Enabled"),
    Var("pl", "Plugins"),
    Var("sc", "Color Depth"),
    Var("ss", "Resolution"),
    Var("tz", "Timezone"),

    Section("Page Information"),
    Var("hec", "Page View Status"),
    Var("lvid", "Link Id"),
    Var("lvpos", "Link Position"),
    Var("n", "Pagename"),
    Var("pec", "Page Error Code"),
    Var("pu", "Page URL"),
    Var("rf", "Referrer"),
    Var("vcon", "Multi-level Content"),

    Section("Campaign Information"),
    Var("cmp", "Campaign"),
    Var("cp", "Campaign"),
    Var("cv", "Campaign Conversion Value"),
    Var("dcmp", "Dynamic Campaign Id"),
    Var("dcmpe", "Dynamic Campaign Expiration"),
    Var("dcmpre", "Dynamic Campaign Response Expiration"),
    Var("gn", "Campaign Conversion"),
    Var("gp", "Campaign Goal"),
    Var("la", "Campaign Lead Attribute"),
    Var("ld", "Campaign Lead Tracking"),
    Var("ra", "Campaign Response Attribute"),

    Section("Product Information"),
    Var("brand", "Product Brand"),
    Var("category", "Product Category"),
    Var("customerid", "Customer Id"),
    Var("ln", "Locale"),
    Var("price", "Product Price"),
    Var("product", "Product Name"),
    Var("pv", "Product View"),
    Var("quantity", "Product Quantity"),

    Section(""),
    Run("cv.c", 1, 11, "Custom ", 2, " (cv)"),
    Run("c", 1, 4, "Custom ", 2),
    Var("lv.id", "Link View Id"),
    Var("lv.pos", "Link View Position"),
    Var("fnl", "Funnel"),
};

// "Variables" is an ordinary section name; these two keys come out in a section called that, as
// "Server (s)" and "Events (mvk)".
const KnownVariable kHitsLink[] = {
    Section("Account"),
    Var("acct", "Account"),

    Section("Variables"),
    Var("s", "Server"),
    Var("mvk", "Events"),
};
// clang-format on

}  // namespace

// Hands each table to AddKnownVariables once, together with the number it is paired with. No count
// or end marker is passed alongside a table.
void AddAnalyticsToHitsLinkVariables(TagsInTheMaking& tags) {
  AddKnownVariables(tags, 4, kGoogleAnalytics);
  AddKnownVariables(tags, 18, kGoogleTagManager);
  AddKnownVariables(tags, 119, kGoogleUniversalAnalytics);
  AddKnownVariables(tags, 2, kHbx);
  AddKnownVariables(tags, 9, kHitsLink);
}

}  // namespace data
}  // namespace Vantle
