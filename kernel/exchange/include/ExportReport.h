// What the writers met during one model-file export of the facade, for the facade to hand on to
// its caller. The facade resets it when an export starts.
#pragma once
#include <limits>
#include <string>
#include <vector>

#include "MRISOExport.h"

namespace mriso::exchange {

// A solid the writers could not write as a sound solid, by the entity it came from.
struct SolidFault {
    enum class Kind { Empty, Flat, Open, InsideOut, Sliver, FoldsBack, PastBox };
    int entity = 0;  // the id of the solid (or CSG tree) the fault is in; 0 when not known
    Kind kind = Kind::Empty;
    double volume = 0;  // the signed volume of an inside-out solid (or piece), a sliver's volume; past
                        // its box: the coordinate its faces reach
    double whole = 0;   // a sliver: the volume of the solid it is a piece of; past its box: the box's side
    int side = 0;       // past its box: the side the faces pass (0-2 the least x, y, z, 3-5 the largest)
};

struct ExportReport {
    int solidsLeftOut = 0;    // solids (or pieces of a mesh solid) that could not be written: an edge on
                              // more than two triangles, a mesh piece that does not close ...
    int emptySolids = 0;      // solids with nothing left (a Boolean result), written as nothing
    int flatSolids = 0;       // solids (or pieces of a mesh solid) without volume, left out
    int insideOutSolids = 0;  // solids (or pieces of one) written whose faces face inwards (negative volume)
    int slivers = 0;          // pieces of a mesh solid in pieces written whose volume is a vanishing share of
                              // the solid's (a corner a Boolean left behind)
    int foldedSolids = 0;     // solids written with a face whose boundary turns straight back on itself
                              // (a cusp), which a reader takes for an invalid solid
    int pastBox = 0;          // solids written whose faces reach past the box reported for them (SolidExtent)
    int stepSolids = 0;       // MANIFOLD_SOLID_BREPs written: a mesh solid in pieces writes one a piece
    int shapes = 0;           // VRML Shapes written, one a solid
    // The distance within which the solids of a STEP file treat points as one, declared by the
    // file: the protocol's value for the model's size, raised where a solid's size needs a coarser one.
    double stepPrecision = 0;
    // The precision under which the shortest edges of the solids written as their faces stay
    // edges in the file (EdgePrecision); infinite where none asks for one.
    double stepEdgeLimit = std::numeric_limits<double>::infinity();
    // Why the file was not written although it could be: it would hold none of the model's solids,
    // or solids that collapsed on their way into it. Empty when nothing stood in the way.
    std::string refusal;
    int entity = 0;                  // the entity being written (set by the group walk)
    std::vector<SolidFault> faults;  // every solid counted above as empty, flat, left out or inside out

    // Counts a fault of the entity being written and keeps it.
    MRISO_API void Note(SolidFault::Kind kind, double volume = 0, double whole = 0, int side = 0);
};

MRISO_API ExportReport& CurrentReport();

}  // namespace mriso::exchange
