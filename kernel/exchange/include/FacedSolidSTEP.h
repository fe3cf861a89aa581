// The STEP output of a solid made of faces that write themselves (blocks, cylinders, cones and
// swept solids under surface model 1): the faces from id + 2 on, then their closed shell.
#pragma once
#include <iosfwd>
#include <optional>
#include <vector>

#include "CBRepSurface.h"
#include "CMat4.h"
#include "STEPSolids.h"

namespace mriso::step {

// Writes each face (k = id + 1, then k = face's result for the next face from k + 1) and closes
// the written faces into CLOSED_SHELL k + 1 and MANIFOLD_SOLID_BREP k + 2, whose id is returned.
// When no face wrote anything, nothing is written and the result is empty: the caller writes the
// solid another way, so that no shell without faces reaches the file.
template <typename FaceRange>
std::optional<int> WriteFacedSolid(std::ostream& out, const CMat4& m, int id, const FaceRange& faces,
                                   CStyleSurface* style, std::vector<int>& items, std::vector<int>& styledItems) {
    int k = id + 1;
    std::vector<int> faceIds;
    int faceId = 0;
    for (const auto& face : faces) k = face->ExportSTEP(out, m, k + 1, items, faceIds, style, &faceId, styledItems);
    if (faceIds.empty()) return std::nullopt;
    return WriteShell(out, k + 1, faceIds, items);
}

}  // namespace mriso::step
