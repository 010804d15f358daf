// How the tag catalogue writes a tag's known variables: a list of lines, each a
// section heading, one variable, or a numbered run of variables.
#ifndef VANTLE_DATA_KNOWN_VARIABLES_H_
#define VANTLE_DATA_KNOWN_VARIABLES_H_

#include <cstddef>
#include <map>
#include <memory>

#include "vantle/vantle.h"

namespace Vantle {
namespace data {

struct KnownVariable {
  enum Kind { kSection, kVariable, kRun };
  Kind kind;
  const char* key;    // the key; for a run, the text in front of the number
  const char* label;  // the label (for a heading, the section title); for a run, the text
                      // in front of the number
  int first;          // a run's first and last number
  int last;
  int digits;                // a run's label number is zero-padded to this width
  const char* label_suffix;  // a run's label text after the number
};

// The variables that follow are listed under `title` (which may be empty).
constexpr KnownVariable Section(const char* title) {
  return {KnownVariable::kSection, "", title, 0, 0, 0, ""};
}

// One variable: its key as written in a request and its display label.
constexpr KnownVariable Var(const char* key, const char* label) {
  return {KnownVariable::kVariable, key, label, 0, 0, 0, ""};
}

// Keys key_prefix+first .. key_prefix+last, labelled label_prefix+number+label_suffix,
// the label's number zero-padded to `digits` (the key's number never is).
constexpr KnownVariable Run(const char* key_prefix, int first, int last, const char* label_prefix,
                            int digits = 1, const char* label_suffix = "") {
  return {KnownVariable::kRun, key_prefix, label_prefix, first, last, digits, label_suffix};
}

// The tag table while it is being built: each tag owned here until the whole
// table is done, so that running out of memory part way frees everything.
using TagsInTheMaking = std::map<int, std::unique_ptr<Tag>>;

// Files the listed variables into the tag stored under `tag_id`, each under its
// own key. A `tag_id` that no tag row has is a fault of the catalogue and
// throws std::out_of_range, so that every test building the table fails.
// Defined in known_variables.cc.
void AddKnownVariables(TagsInTheMaking& tags, int tag_id, const KnownVariable* lines,
                       std::size_t count);

template <std::size_t N>
void AddKnownVariables(TagsInTheMaking& tags, int tag_id, const KnownVariable (&lines)[N]) {
  AddKnownVariables(tags, tag_id, lines, N);
}

// The known variables of each stretch of the tag table, alphabetically by tag name.
void AddAdStreamToSearchRevVariables(TagsInTheMaking& tags);
void AddAnametrixVariables(TagsInTheMaking& tags);
void AddAolToAdwordsVariables(TagsInTheMaking& tags);
void AddAnalyticsToHitsLinkVariables(TagsInTheMaking& tags);
void AddCoremetricsVariables(TagsInTheMaking& tags);
void AddNetInsightToWebtrekkVariables(TagsInTheMaking& tags);
void AddWebtrendsToYahooAdVariables(TagsInTheMaking& tags);

}  // namespace data
}  // namespace Vantle

#endif  // VANTLE_DATA_KNOWN_VARIABLES_H_
