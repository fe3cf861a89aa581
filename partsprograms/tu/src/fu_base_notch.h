// The IVTUFUKT base with its two fixing holes cut out where they cross the base's edges: a hole
// that reaches over the slot's side or bottom (or any edge of a plate) notches the plate, and the
// plate's outline runs along the hole's arc there. The models and the plan views build the same
// notch from the outlines they hold.
#pragma once
#include <vector>

#include "build3d.h"

namespace tivrend::tu::fu {

using build3d::Planar;

// A piece of a closed outline: the line from a to b or, with a radius above 0, the arc of that
// radius about c from a to b, counter-clockwise or clockwise.
struct Edge {
    Planar a, b;
    double r = 0;
    Planar c{};
    bool ccw = true;
};
using Loop = std::vector<Edge>;

struct Disc {
    Planar c;
    double r;
};

// The outline with the discs cut out of it where they cross its edges. `crossed[k]` tells whether
// disc k crosses an edge (its arc is then part of a loop); a disc that crosses none lies wholly
// inside the outline (a hole in the face) or wholly outside it. `touching` is set where a disc
// touches an edge or passes through a corner within the kernel's tolerance, or an edge left
// between the cuts is shorter than that: the face would hold a sliver or an edge of no length.
// More than one loop: the discs cut the plate apart.
struct Cut {
    std::vector<Loop> loops;
    std::vector<bool> crossed;
    bool touching = false;
};
Cut CutDiscs(const Loop& outline, const std::vector<Disc>& discs);

// The closed outline of lines through the corners.
Loop LinesThrough(const std::vector<Planar>& corners);
// Whether the point lies inside the closed outline (its edges' arcs taken as their chords and
// midpoints).
bool Inside(const Loop& outline, Planar p);

}  // namespace tivrend::tu::fu
