// The face of an IVTOAN1 flange seen end on, where bolt holes reach past its edge: the edge (the
// circle and, where the face is flattened, its chord) broken where the holes cross it, and each
// such hole's arc within the face, the notch it cuts.
#pragma once
#include <cstdint>
#include <vector>

#include "to_flange_holes.h"

namespace tivrend::to {

// The face about P (its axis): the edge broken by the holes that reach past it, and those holes'
// arcs within the face; holes within the face are left to the caller. Its points are made when it is
// made (before the group it is drawn in opens), its arcs and lines when it is drawn, in the default
// font and width.
class NotchedFace {
public:
    NotchedFace(int32_t P, const FlangeFace& face, const std::vector<FaceHole>& holes);
    void draw() const;

private:
    struct Piece {
        double radius;  // 0: a line
        int32_t from, to, normal;
    };
    std::vector<Piece> pieces_;
};

}  // namespace tivrend::to
