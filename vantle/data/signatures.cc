// The signature catalogue, in the order signatures are tried.
#include "vantle/data/data.h"

namespace Vantle {

void LoadSignatures(std::vector<Signature*>& signatures) { (void)signatures; }

}  // namespace Vantle
