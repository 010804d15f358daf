// The tag table: every tag the module knows, by id, with its known variables.
#include <cstdio>
#include <string>

#include "vantle/data/data.h"
#include "vantle/data/known_variables.h"

namespace Vantle {
namespace data {

void AddKnownVariables(std::map<int, Tag*>& tags, int tag_id, const KnownVariable* lines,
                       std::size_t count) {
  auto found = tags.find(tag_id);
  if (found == tags.end()) return;
  Tag* tag = found->second;
  auto add = [tag](const std::string& key, const std::string& label, const std::string& section) {
    Variable*& slot = tag->variables[key];
    delete slot;
    slot = new Variable(key, label, section);
  };
  std::string section;
  for (std::size_t i = 0; i < count; ++i) {
    const KnownVariable& line = lines[i];
    switch (line.kind) {
      case KnownVariable::kSection:
        section = line.label;
        break;
      case KnownVariable::kVariable:
        add(line.key, line.label, section);
        break;
      case KnownVariable::kRun:
        for (int n = line.first; n <= line.last; ++n) {
          char number[16];
          std::snprintf(number, sizeof number, "%0*d", line.digits, n);
          add(line.key + std::to_string(n), line.label + std::string(number) + line.label_suffix,
              section);
        }
        break;
    }
  }
}

namespace {

struct TagRow {
  int tag_id;
  const char* name;
  const char* category;
};

// Alphabetical by name, case aside.
const TagRow kTags[] = {
    // FILLED BY THE TAG TABLE
    {0, "", ""},
};

}  // namespace
}  // namespace data

void LoadTags(std::map<int, Tag*>& info) {
  for (const data::TagRow& row : data::kTags) {
    Tag* t = new Tag(row.name, row.category);
    Tag*& slot = info[row.tag_id];
    delete slot;
    slot = t;
  }
  data::AddAdStreamToSearchRevVariables(info);
  data::AddAnametrixVariables(info);
  data::AddAolToAdwordsVariables(info);
  data::AddCoremetricsVariables(info);
  data::AddAnalyticsToHitsLinkVariables(info);
  data::AddNetInsightToWebtrekkVariables(info);
  data::AddWebtrendsToYahooAdVariables(info);
}

}  // namespace Vantle
