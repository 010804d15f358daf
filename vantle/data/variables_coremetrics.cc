// Known variables of the tag "IBM Coremetrics".
#include "vantle/data/known_variables.h"

namespace Vantle {
namespace data {
namespace {

// Many descriptions repeat: "State" is used for "bs", "sa" and "ss", and "Product Name" for "cn",
// "pa" and "pm". The key inside Variable::FullName is what tells them apart in the output. "utme"
// also appears in the Google Analytics table, which causes no clash, because GetVariableData looks
// only in the matched tag's map. Everything after the empty heading has an empty section and is
// filed under kCatchAllSection.
const KnownVariable kIbmCoremetrics[] = {
    Section("Account"),
    Var("ci", "Account"),
    Var("vn1", "Version"),

    Section("Page Information"),
    Var("pi", "Page ID"),
    Var("cg", "Category ID"),
    Var("pc", "Page Count"),
    Var("rf", "Referring URL"),
    Var("rnd", "Unique Id"),

    Section("Events"),
    Var("utme", "Events"),

    Section("Ecommerce"),
    Var("ba1", "Mailing Address"),
    Var("ba2", "ba2"),
    Var("be", "Email Address"),
    Var("bp", "Base Price"),
    Var("bs", "State"),
    Var("bt", "Back Order Total"),
    Var("by", "Country"),
    Var("bz", "Zipcode"),
    Var("ct", "City"),
    Var("fn", "First Name"),
    Var("ln", "Lastname"),
    Var("sa", "State"),
    Var("sa1", "Postal Address"),
    Var("sp", "Time Spent"),
    Var("ss", "State"),
    Var("st", "City"),
    Var("sy", "Country"),
    Var("sz", "Zipcode"),
    Var("zp", "Zip"),

    Section("Product Information"),
    Var("cn", "Product Name"),
    Var("mf", "Manufacturer"),
    Var("pa", "Product Name"),
    Var("pm", "Product Name"),
    Var("sc", "Product Category"),

    Section("Search"),
    Var("se", "Search Word"),

    Section(""),
    Run("ps", 1, 15, "Professional Services "),
    Run("or", 1, 15, "Order Extra "),
    Run("o_a", 1, 15, "Order Attribute "),
    Run("pv", 1, 15, "Pageview Extra "),
    Run("pv_a", 1, 15, "Pageview Attribute "),
    Run("pa", 1, 15, "Product Attribute "),
    Run("pr", 1, 15, "Product Extra "),
    Run("sx", 1, 15, "Shop Extra "),
    Run("s_a", 1, 15, "Shop Attribute "),
    Run("rg", 1, 15, "Registration Extra "),
    Run("pr_a", 1, 15, "Product Attribute "),
    Run("c_a", 1, 15, "Event Attribute "),
    Run("e_a", 1, 15, "Element Attribute "),
    Run("ha", 1, 5, "Shop Attribute "),
    Run("cx", 1, 5, "Extra String "),
    Var("ul", "URL"),
    Var("sd", "Subscribed Flag"),
    Var("cd", "Registration ID"),
    Var("cy", "Country"),
    Var("cl", "Category Name"),
    Var("pr", "Product ID"),
    Var("nl", "Newsletter Name"),
    Var("em", "Email Address"),
    Var("ed", "Education Level"),
    Var("cid", "Event ID"),
    Var("ccid", "Category ID"),
    Var("sr", "Number of Search Results"),
    Var("ml", "Min Income Level"),
    Var("xl", "Max Income Level"),
    Var("gd", "Gender"),
    Var("oy", "Order Type"),
    Var("at", "Action Type"),
    Var("cat", "Action Type"),
    Var("tl", "Total Lines"),
    Var("ag", "Age"),
    Var("sn", "Slot Number"),
    Var("qt", "Quantity"),
    Var("bq", "Backorder Quantity"),
    Var("cpt", "Conversion Points"),
    Var("li", "Line Number"),
    Var("eid", "Element ID"),
    Var("ecat", "Category ID"),
    Var("on", "Order Number"),
    Var("tr", "Total Price"),
    Var("sg", "Shipping Charges"),
    Var("osk", "Order Shop Keywords"),
    Var("pn", "Page Name"),
    Var("po", "Promotion Details"),
};

}  // namespace

// Registers this file's one table with the number it is paired with.
void AddCoremetricsVariables(TagsInTheMaking& tags) { AddKnownVariables(tags, 5, kIbmCoremetrics); }

}  // namespace data
}  // namespace Vantle
