#include "vantle/data/known_variables.h"

#include <cstdio>
#include <string>

namespace Vantle {
namespace data {

void AddKnownVariables(TagsInTheMaking& tags, int tag_id, const KnownVariable* lines,
                       std::size_t count) {
  Tag& tag = *tags.at(tag_id);
  // The variable is owned here until its entry exists, so a failed insertion
  // frees it and no entry is ever made without one. A key listed twice for one
  // tag keeps its first variable; the tag's count in the tests then shows it.
  auto add = [&tag](const std::string& key, const std::string& label, const std::string& section) {
    auto variable = std::make_unique<Variable>(key, label, section);
    if (tag.variables.emplace(key, variable.get()).second) variable.release();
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

}  // namespace data
}  // namespace Vantle
