// The built-in catalogues: signatures in the order they are tried, tags by id.
#ifndef VANTLE_DATA_DATA_H_
#define VANTLE_DATA_DATA_H_

#include <map>
#include <vector>

#include "vantle/vantle.h"

namespace Vantle {

// Appends every built-in signature to `signatures`, in catalogue order.
void LoadSignatures(std::vector<Signature*>& signatures);

// Stores every built-in tag, with its known variables, in `info` under its tag id.
void LoadTags(std::map<int, Tag*>& info);

}  // namespace Vantle

#endif  // VANTLE_DATA_DATA_H_
