#include "vantle/data/catalogues.h"

namespace Vantle {

void LoadCatalogues(std::vector<Signature*>& signatures, std::map<int, Tag*>& tags) {
  LoadSignatures(signatures);
  try {
    LoadTags(tags);
  } catch (...) {
    FreeSignatures(signatures);
    throw;
  }
}

void FreeCatalogues(std::vector<Signature*>& signatures, std::map<int, Tag*>& tags) {
  FreeTags(tags);
  FreeSignatures(signatures);
}

}  // namespace Vantle
