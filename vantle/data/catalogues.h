// The built-in catalogues and who frees them.
//
// The signature catalogue is a list of signatures in the order they are tried
// (the first that matches a URL wins); the tag table maps each tag id to its
// tag. Both are built with `new`, held by raw pointer, and belong to the caller
// of the loaders from then on: the plug-in instance builds its own copy of both
// when it is created and frees them when it is destroyed, and the tests do the
// same, always through LoadCatalogues and FreeCatalogues (or the pair of one
// catalogue).
//
// Every loader either finishes or leaves the containers as they were: when
// memory runs out part way, what it built so far is freed, no null entry is
// left behind, and the std::bad_alloc propagates to the caller. That holds for
// every allocation of the loaders themselves. An allocation failing inside RE2
// while a pattern compiles propagates the same way, but RE2 may not free all
// it had built for that pattern, so that case is not covered.
#ifndef VANTLE_DATA_CATALOGUES_H_
#define VANTLE_DATA_CATALOGUES_H_

#include <map>
#include <vector>

#include "vantle/vantle.h"

namespace Vantle {

// Appends a new signature for every row of the signature catalogue to
// `signatures`, in catalogue order, behind what it already holds; each
// pattern is compiled now. Defined in signatures.cc.
void LoadSignatures(std::vector<Signature*>& signatures);

// Deletes every signature in `signatures` and empties it.
void FreeSignatures(std::vector<Signature*>& signatures);

// Stores a new tag, with its known variables, in the empty `tags` under each
// tag id of the tag table. A `tags` that is not empty is refused in every
// build: std::invalid_argument is thrown before anything is built, and the map
// and its tags are left as they were. Defined in tags.cc.
void LoadTags(std::map<int, Tag*>& tags);

// Deletes every tag in `tags` (and so its variables) and empties the map.
void FreeTags(std::map<int, Tag*>& tags);

// Builds both catalogues: first the signatures, appended to `signatures`, then
// the tags, into `tags`, which must be empty (see LoadTags). When building the
// tags fails, or is refused, the signatures appended here are freed again, so
// both containers hold what they held before.
void LoadCatalogues(std::vector<Signature*>& signatures, std::map<int, Tag*>& tags);

// Frees both catalogues, the tags first, and empties both containers.
void FreeCatalogues(std::vector<Signature*>& signatures, std::map<int, Tag*>& tags);

}  // namespace Vantle

#endif  // VANTLE_DATA_CATALOGUES_H_
