// Known variables of the tag Anametrix.
#include "vantle/data/known_variables.h"

namespace Vantle {
namespace data {
namespace {

// Keys are matched exactly as written, so the capitalised "Name" is a different key from any
// lower-case "name". Dots in keys such as "g.d" or "goal.match_key" are ordinary characters to the
// lookup. "g.d" is the only key under Account.
const KnownVariable kAnametrix[] = {
    Section("Account"),
    Var("g.d", "Account"),

    Section("Page Information"),
    Var("Name", "Page Name Override"),
    Var("pa.n", "Page Asset Name"),
    Var("pa.a", "Page Asset Action"),
    Var("lc.n", "Link Name"),
    Var("lc.u", "Link URL"),
    Var("fv.n", "Forms Name Viewed"),
    Var("fi.n", "Submitted Interaction Name"),
    Var("fs.n", "Submitted Form Name"),
    Var("fs.e", "Submitted Error Message"),
    Var("nf.url", "Originally Requested URL"),
    Run("p.a_", 1, 10, "Page Level Attribute "),
    Run("pa.a_", 1, 10, "Page Asset Attribute "),
    Run("lc.a_", 1, 10, "Link Attribute "),
    Run("fv.a_", 1, 10, "Forms Viewed Attribute "),
    Run("fi.a_", 1, 10, "Forms Interaction Attribute "),
    Run("fs.a_", 1, 10, "Forms Submitted Attribute "),
    Run("nf.a_", 1, 10, "Error Attribute "),

    Section("Path Tracking"),
    Var("p.g.n", "Page group name"),
    Var("p.g.c", "Page group control"),
    Run("p.g.ea_", 1, 5, "Page Entry "),
    Run("p.g.ca_", 1, 5, "Page Group Completion "),
    Run("p.g.a_", 1, 10, "Page Group Attribute "),

    Section("Downloads"),
    Var("d.n", "Download Name"),
    Run("d.a_", 1, 10, "Download Attribute "),

    Section("Media"),
    Var("m.n", "Media State"),
    Var("m.p", "Media Position"),
    Run("m.a_", 1, 10, "Media Attribute "),

    Section("Visitor Information"),
    Var("a.n", "Site Action Name"),
    Var("a.a", "Site Action State"),
    Run("a.a_", 1, 10, "Site Action Attribute "),

    Section("Campaign Information"),
    Var("cmp.id", "Campaign Name"),
    Var("cmp.c", "Campaign Response Cost"),
    Var("cmp.exp", "Campaign Expiration"),
    Var("goal.id", "Goal name"),
    Var("goal.v", "Goal Value"),
    Var("goal.cmp", "Campaign Conversion Control"),
    Var("goal.match_key", "Goal Match Key"),
    Var("goal.match_value", "Goal Match Value"),
    Run("cmp.a_", 1, 10, "Campaign Response Attribute "),
    Run("goal.a_", 1, 10, "Goal Attribute "),
};

}  // namespace

// Registers this file's single table with the number it is paired with, adding to the tags being
// built in place.
void AddAnametrixVariables(TagsInTheMaking& tags) { AddKnownVariables(tags, 116, kAnametrix); }

}  // namespace data
}  // namespace Vantle
