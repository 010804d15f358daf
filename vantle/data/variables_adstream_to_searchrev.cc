// Known variables of the tags from 24/7 Open AdStream to AKQA SearchRev.
#include "vantle/data/known_variables.h"

namespace Vantle {
namespace data {
namespace {

// Keys are written as they appear in a request; these two share their names with the capture
// groups of the AdStream signature.
const KnownVariable k247OpenAdStream[] = {
    Section("Page Information"),
    Var("sitepage", "Site Page"),
    Var("positions", "Positions"),
};

// A tag's array may list a single variable; the Section line only sets the heading it is shown
// under.
const KnownVariable kAdform[] = {
    Section("Account"),
    Var("pm", "Campaign ID"),
};

// Each Run expands at load time. Run("h", 1, 5, "Hierarchy ") gives keys h1..h5 labelled
// "Hierarchy 1".."Hierarchy 5". Run("c", 1, 75, "Prop ", 2) gives c1..c75 labelled "Prop
// 01".."Prop 75", and only the label is padded. The plain keys "c" and "v" do not collide with c1
// or v1, and "account" and "version" match the SiteCatalyst signatures' group names. The trailing
// Section("") files the AQ lines under an empty heading.
const KnownVariable kAdobeSiteCatalyst[] = {
    Section("Account"),
    Var("account", "Account"),
    Var("version", "Version"),

    Section("Page Information"),
    Var("g", "Page URL"),
    Var("pageName", "Page Name"),
    Var("pageType", "Page Type"),
    Var("pid", "Page Id"),
    Var("pidt", "Page Id Type"),
    Var("r", "Referrer"),
    Run("h", 1, 5, "Hierarchy "),
    Var("hp", "Homepage"),
    Var("pccr", "Unique Id"),
    Var("pe", "Link Type"),
    Var("pev1", "Link URL"),
    Var("pev2", "Link Name"),
    Var("pev3", "Media Name"),
    Var("ns", "Namespace"),
    Var("pageURL", "Page URL"),
    Var("linkInternalFilters", "Exit Links"),
    Var("linkExternalFilters", "Exit Links Subset"),
    Var("linkDownloadFileTypes", "File Extensions"),
    Var("fpCookieDomainPeriods", "JS Cookie Periods"),
    Var("D=", "Dynamic Variable Prefix"),

    Section("Browser Information"),
    Var("bw", "Browser Width"),
    Var("bh", "Browser Height"),
    Var("wxh", "Resolution"),
    Var("s", "Resolution"),
    Var("c", "Color Depth"),
    Var("ce", "Charset"),
    Var("ct", "Connection Type"),
    Var("j", "Javascript Version"),
    Var("k", "Cookies Enabled"),
    Var("ndh", "Generated Request"),
    Var("p", "Plugins"),
    Var("v", "Java Enabled"),

    Section("Campaign Information"),
    Var("v0", "Campaign"),
    Var("ch", "Channel"),

    Section("Ecommerce"),
    Var("xact", "Transaction Id"),
    Var("purchaseID", "Purchase Id"),
    Var("products", "Products"),
    Var("cc", "Currency Code"),
    Var("state", "State"),
    Var("zip", "Zipcode"),

    Section("Session"),
    Var("cdp", "Cookie Domain Periods"),
    Var("cl", "Cookie Lifetime"),
    Var("dc", "Datacenter"),
    Var("vID", "Visitor Id"),
    Var("vidn", "Visitor Id"),
    Var("t", "Timestamp"),
    Var("server", "Server"),
    Var("tnt", "Test & Target"),
    Var("vmt", "vmt"),

    Section("Events"),
    Var("events", "Events"),
    Var("oid", "Object Id"),
    Var("oidt", "Object Id Tag"),
    Var("ot", "Object Tag"),

    Section("Props"),
    Run("c", 1, 75, "Prop ", 2),

    Section("Evar"),
    Run("v", 1, 75, "Evar ", 2),
    Run("l", 1, 3, "List Var "),

    Section(""),
    Var("AQB", "AQB"),
    Var("AQE", "AQE"),
    Var("[AQB]", "AQB"),
    Var("[AQE]", "AQE"),
};

// These keys match two of the group names that the Adobe TagManager signature captures.
const KnownVariable kAdobeTagManager[] = {
    Section("Variables"),
    Var("data_center", "Data Center"),
    Var("environment", "Environment"),
};

const KnownVariable kAdobeTestAndTarget[] = {
    Section("Account"),
    Var("account", "Account"),
    Var("mbox", "Mbox"),
};

// Dotted keys such as "cus.sku" are stored whole as map keys, and "gid" and "pid" match the
// Adometry Conversion signature's groups.
const KnownVariable kAdometryConversion[] = {
    Section("Variables"),       Var("cus.sku", "SKU"), Var("cus.rev", "Revenue"),
    Var("cus.ord", "Order ID"), Var("pg", "Page"),     Var("gid", "Group ID"),
    Var("pid", "Placement ID"),
};

}  // namespace

// AddThis, Adometry Landing Page and AKQA SearchRev have no known variables.
void AddAdStreamToSearchRevVariables(TagsInTheMaking& tags) {
  // Each id must have a row in kTags, or at() throws std::out_of_range and the whole LoadTags call
  // fails; 118 is 24/7 Open AdStream, and the ids below follow the table's names.
  AddKnownVariables(tags, 118, k247OpenAdStream);
  AddKnownVariables(tags, 72, kAdform);
  AddKnownVariables(tags, 1, kAdobeSiteCatalyst);
  AddKnownVariables(tags, 113, kAdobeTagManager);
  AddKnownVariables(tags, 24, kAdobeTestAndTarget);
  AddKnownVariables(tags, 125, kAdometryConversion);
}

}  // namespace data
}  // namespace Vantle
