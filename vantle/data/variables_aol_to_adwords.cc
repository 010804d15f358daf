// Known variables of the tags from ... to ... (placeholder until the rows land).
#include "vantle/data/known_variables.h"

namespace Vantle {
namespace data {

void AddAolToAdwordsVariables(std::map<int, Tag*>& tags) { (void)tags; }

}  // namespace data
}  // namespace Vantle
