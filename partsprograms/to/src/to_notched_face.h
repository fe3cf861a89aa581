// The face of an IVTOAN1 flange seen end on, where bolt holes reach past its edge: the edge (the
// circle and, where the face is flattened, its chord) broken where the holes cross it, and each
// such hole's arc within the face, the notch it cuts.
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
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
    // The notches alone, for a caller that draws the edge itself (from EdgeLeft and ChordLeft).
    void drawNotches() const;

private:
    struct Piece {
        double radius;  // 0: a line
        int32_t from, to, normal;
        bool whole = false;  // the whole circle (no hole crosses a round face's edge)
    };
    void drawFrom(size_t first) const;
    std::vector<Piece> pieces_;
    size_t notchesFrom_ = 0;  // the edge's pieces first, then the notches'
};

// The stretches of the face's circle within the angles [from, to] (radians, counter-clockwise,
// from below to) that the holes reaching past the edge leave, in order.
std::vector<std::pair<double, double>> EdgeLeft(const FlangeFace& face, const std::vector<FaceHole>& holes, double from,
                                                double to);
// The face's tapped holes seen end on (thread dn, core 0.8 dn) in the font and width, fixed: on a
// face with no notch the first at `first`, copied `count` - 1 times about P by `step` degrees; on a
// notched one each hole of the ring within the face, placed from P.
void FaceThreadEnds(bool notched, int32_t first, int32_t P, int count, double step, double dn, int32_t width,
                    int32_t font, const std::vector<FaceHole>& ring, const FlangeFace& face);

// The stretches of the flat's chord, along x, that they leave.
std::vector<std::pair<double, double>> ChordLeft(const FlangeFace& face, const std::vector<FaceHole>& holes);

}  // namespace tivrend::to
