/*
 * Builds the signature and tag catalogues together, rolling back the appended signatures if
 * building the tags throws, and frees both with the tags first.
 */
#include "vantle/data/catalogues.h"

#include <cstddef>

namespace Vantle {

void LoadCatalogues(std::vector<Signature*>& signatures, std::map<int, Tag*>& tags) {
  // Size before loading, so the rollback deletes only what LoadSignatures appended.
  const std::size_t held = signatures.size();
  LoadSignatures(signatures);
  try {
    LoadTags(tags);
  } catch (...) {
    // Only the signatures appended here; shrinking allocates nothing.
    for (std::size_t i = held; i < signatures.size(); ++i) delete signatures[i];
    signatures.resize(held);
    throw;
  }
}

void FreeCatalogues(std::vector<Signature*>& signatures, std::map<int, Tag*>& tags) {
  FreeTags(tags);
  FreeSignatures(signatures);
}

}  // namespace Vantle
