// The tag table: every tag the module knows, by id, with its known variables.
#include <memory>
#include <stdexcept>

#include "vantle/data/catalogues.h"
#include "vantle/data/known_variables.h"

namespace Vantle {
namespace data {

namespace {

// One row of the tag table: LoadTags makes a Tag from `name` and `category` and files it under
// `tag_id`, the same number that signature rows carry and that AddKnownVariables looks tags up by.
struct TagRow {
  int tag_id;
  const char* name;
  const char* category;
};

// Alphabetical by name, case aside.
const TagRow kTags[] = {
    {118, "24/7 Open AdStream", "Advertising"},
    {112, "AddThis", "Social"},
    {72, "Adform", "Advertising"},
    {1, "Adobe SiteCatalyst", "Analytics"},
    {113, "Adobe TagManager", "Tag Management"},
    {24, "Adobe Test & Target", "Multivariate Testing"},
    {125, "Adometry Conversion", "Analytics"},
    {124, "Adometry Landing Page", "Analytics"},
    {47, "AKQA SearchRev", "Advertising"},
    {116, "Anametrix", "Analytics"},
    {21, "AOL Advertising", "Advertising"},
    {7, "AT Internet - Xiti", "Analytics"},
    {34, "Atlas", "Advertising"},
    {26, "Bing Ads", "Advertising"},
    {55, "Bizo", "Advertising"},
    {45, "BrightTag", "Tag Management"},
    {115, "C3 Metrics", "Analytics"},
    {49, "Channel Intelligence TrueTag", "eCommerce"},
    {50, "Channel Intelligence TrueTag Error", "eCommerce"},
    {114, "Chartbeat", "Analytics"},
    {79, "ClickTale", "Multivariate Testing"},
    {13, "comScore", "Analytics"},
    {68, "comScore Digital Analytix", "Analytics"},
    {40, "comScore Video Metrix", "Video Measurement"},
    {59, "Crowd Science", "Voice of Consumer"},
    {15, "DART Floodlight", "Advertising"},
    {111, "Delicious", "Social"},
    {57, "DFP Small Business", "Advertising"},
    {69, "Econda", "eCommerce"},
    {41, "Effective Measure", "Analytics"},
    {56, "Eloqua", "Lead Tracking"},
    {42, "Ensighten", "Tag Management"},
    {43, "Ensighten Error", "Tag Management"},
    {44, "Ensighten Page Rules", "Tag Management"},
    {64, "eTracker", "Analytics"},
    {3, "Fabric", "Analytics"},
    {91, "Facebook Comments", "Social"},
    {98, "Facebook Facepile", "Social"},
    {92, "Facebook Feed", "Social"},
    {95, "Facebook Like Box", "Social"},
    {88, "Facebook Like Button", "Social"},
    {96, "Facebook Login", "Social"},
    {94, "Facebook Recommendations Bar", "Social"},
    {93, "Facebook Recommendations Box", "Social"},
    {97, "Facebook Registration", "Social"},
    {89, "Facebook Send", "Social"},
    {90, "Facebook Subscribe", "Social"},
    {61, "Foresee", "Voice of Consumer"},
    {62, "Foresee Event", "Voice of Consumer"},
    {39, "FreeWheel", "Video Measurement"},
    {128, "Gigya", "Social"},
    {25, "Google Adsense", "Advertising"},
    {16, "Google Adwords", "Advertising"},
    {4, "Google Analytics", "Analytics"},
    {99, "Google Plus", "Social"},
    {18, "Google Tag Manager", "Tag Management"},
    {119, "Google Universal Analytics", "Analytics"},
    {17, "Google Website Optimizer", "Multivariate Testing"},
    {2, "HBX", "Analytics"},
    {9, "HitsLink", "Analytics"},
    {5, "IBM Coremetrics", "Analytics"},
    {8, "IBM Unica NetInsight", "Analytics"},
    {20, "iCrossing CMP", "Advertising"},
    {80, "iCrossing I2A", "Analytics"},
    {65, "Ignition One", "Analytics"},
    {70, "Infinity Call Tracking", "Lead Tracking"},
    {83, "Ionic Media iFrame", "Tag Management"},
    {127, "iPerceptions", "Voice of Consumer"},
    {126, "iPerceptions Event", "Voice of Consumer"},
    {78, "KISS Metrics", "Analytics"},
    {105, "LinkedIn", "Social"},
    {52, "Marin", "Advertising"},
    {81, "Marketo", "Lead Tracking"},
    {33, "MediaMind", "Advertising"},
    {48, "Merkle", "Analytics"},
    {86, "Metriweb", "Analytics"},
    {75, "Mongoose Metrics", "Lead Tracking"},
    {29, "NielsenOnline - Ad", "Advertising"},
    {12, "NielsenOnline - Hybrid", "Analytics"},
    {31, "NielsenOnline - Standard", "Analytics"},
    {30, "NielsenOnline - Video", "Video Measurement"},
    {10, "OneStat", "Analytics"},
    {87, "OpinionLab", "Lead Tracking"},
    {63, "Optimizely", "Multivariate Testing"},
    {11, "Quantcast", "Analytics"},
    {73, "Qubit OpenTag", "Tag Management"},
    {74, "Qubit Statistics", "Tag Management"},
    {108, "Reddit", "Social"},
    {117, "RichRelevance", "eCommerce"},
    {71, "Satellite", "Tag Management"},
    {106, "ShareThis", "Social"},
    {107, "StumbleUpon", "Social"},
    {84, "SuperTag Container", "Tag Management"},
    {66, "Supertag Tracking", "Tag Management"},
    {121, "Tag Commander", "Tag Management"},
    {51, "Tagman", "Tag Management"},
    {58, "Tealium IQ", "Tag Management"},
    {32, "TouchClarity", "Analytics"},
    {109, "Tumblr Follow", "Social"},
    {110, "Tumblr Share", "Social"},
    {77, "Turn", "Analytics"},
    {104, "Twitter Embedded Tweet", "Social"},
    {103, "Twitter Follow Button", "Social"},
    {100, "Twitter Timeline", "Social"},
    {101, "Twitter Tweet Box", "Social"},
    {102, "Twitter Tweet Button", "Social"},
    {38, "Unica IMOD", "Analytics"},
    {14, "Visual Website Optimizer", "Multivariate Testing"},
    {120, "Webtraxs", "Analytics"},
    {82, "Webtrekk Q3", "Analytics"},
    {6, "Webtrends", "Analytics"},
    {36, "Webtrends Optimize Active", "Multivariate Testing"},
    {67, "Webtrends Optimize Setup", "Multivariate Testing"},
    {60, "Woopra", "Analytics"},
    {23, "Yahoo! Web Analytics", "Analytics"},
    {22, "YahooAd", "Advertising"},
};

}  // namespace
}  // namespace data

// Requires an empty map and throws std::invalid_argument otherwise. It builds every tag and its
// variables in an owning map and only then hands raw pointers to `tags`. A throw part way, whether
// from running out of memory or from AddKnownVariables meeting an id with no row, frees everything
// built and leaves `tags` empty. On success the caller owns each Tag and releases them through
// FreeTags.
void LoadTags(std::map<int, Tag*>& tags) {
  // Storing into a filled map would drop the tags it holds (and leak them).
  if (!tags.empty()) throw std::invalid_argument("LoadTags: the tag map is not empty");
  // Built apart first, so that running out of memory frees every tag made so
  // far (and its variables) and leaves `tags` untouched. A tag id listed twice
  // keeps its first row; the table's count in the tests then shows it.
  data::TagsInTheMaking built;
  // The rows are alphabetical, but the map orders them by id. Because emplace never overwrites, a
  // second row with the same id has its freshly made Tag destroyed along with the unused node.
  for (const data::TagRow& row : data::kTags) {
    built.emplace(row.tag_id, std::make_unique<Tag>(row.name, row.category));
  }
  // These calls must come after every row is in `built`, since each one finds its tag with at().
  // Their order matters only where two of them file the same key for one tag: the earlier call's
  // variable stays.
  data::AddAdStreamToSearchRevVariables(built);
  data::AddAnametrixVariables(built);
  data::AddAolToAdwordsVariables(built);
  data::AddAnalyticsToHitsLinkVariables(built);
  data::AddCoremetricsVariables(built);
  data::AddNetInsightToWebtrekkVariables(built);
  data::AddWebtrendsToYahooAdVariables(built);

  // The finished table, pointing into `built` until ownership moves below,
  // which cannot fail.
  std::map<int, Tag*> table;
  // `built` iterates in ascending id order, so hinting at end() puts each node straight in its
  // place. If an insertion here throws, `built` still owns every tag, and `table` only borrows
  // pointers.
  for (const auto& entry : built) table.emplace_hint(table.end(), entry.first, entry.second.get());
  // Release comes only once `table` is complete; releasing any earlier would leak the tags if
  // building `table` threw.
  for (auto& entry : built) entry.second.release();
  // `tags` was checked empty above, so swapping gives it the whole table and leaves the local map
  // empty.
  tags.swap(table);
}

// Deletes each Tag the map points to and then clears it, so no dangling pointer stays behind and a
// later LoadTags, which insists on an empty map, can refill it.
void FreeTags(std::map<int, Tag*>& tags) {
  for (auto& entry : tags) delete entry.second;
  tags.clear();
}

}  // namespace Vantle
