// Part session: FPSINI opens it, FPSFIN finishes the drawing and outputs every drawn entity into
// the current drawing document. Output goes in two steps: a builder turns an entity into an
// output record (doubles), DxfAddKernelRecord turns a record into document nodes.
#pragma once
#include <cstdint>
#include <vector>

#include "tessaron/drawing_document.h"
#include "tessaron/internal/types.h"

// The document that the part call (or a host export) is working on; none at start.
void TsKrnlSetDocument(DrawingDocument* doc);
DrawingDocument* TsKrnlDocument();

// scale: one double (PartValues 4); placement: x, y, z and three angles in degrees.
int FPSINI(const double* scale, const double* placement);
// flags: the part request's flag word.
int FPSFIN(int32_t flags);
// Outputs the drawn entities of a session that was left open into the current document, the
// way FPSFIN does but without hatching, hidden-line removal and joining the messages.
void TsKrnlOutputLeftSession();

// Outputs every drawn entity into the current document. pl: the part placement or none;
// scale: none when it is 1. An entity that cannot be output is reported (error 28) and skipped.
// Returns 1 when any entity failed, else 0.
int TsKrnlDoOutput(const TsPlacement* pl, const double* scale);

// Output record kinds and the named offsets of their fields.
namespace trk {
enum : int {
    Pnt = 1,
    Lin = 2,
    Pgn = 3,
    Cir = 4,
    Arc = 5,
    Ell = 6,
    Hyp = 7,
    Par = 8,
    Inf = 17,
    Txt = 19,
    Hat = 20,
    Sil = 21,
    Ctr = 28,
    Set = 50
};
constexpr int Length = 0, Kind = 1, Level = 2;
namespace pnt {
constexpr int P = 3, Hide = 8, Colour = 9, Marker = 10, Width = 11, Group = 13, Size = 14;
}
namespace lin {
constexpr int P1 = 3, P2 = 6, Hatch = 10, Hide = 11, Colour = 12, Font = 13, Width = 14, Group = 16, Size = 17;
}
namespace pgn {
constexpr int Hide = 5, Colour = 6, Font = 7, Width = 8, Group = 10, Count3 = 11, Pts = 12;
}
namespace cir {
constexpr int R = 3, C = 4, Axes = 7, Hide = 18, Colour = 19, Font = 20, Width = 21, Group = 23, Size = 24;
}
namespace arc {
constexpr int A = 3, B = 4, R = 5, P1 = 6, P2 = 9, C = 12, Axes = 15, NormalZ = 23, Hide = 26, Colour = 27, Font = 28,
              Width = 29, Group = 31, Size = 32;
}
namespace con {
constexpr int Par = 3, ConicSize = 33, ParabolaSize = 32;
}
namespace inf {
constexpr int P = 3, Subtype = 6, S = 7, Hide = 8, Colour = 9, Marker = 10, Width = 11, Group = 13, N = 14, ECount = 15,
              PCount = 16, DataCount = 17, Data = 18;
}
namespace txt {
constexpr int O = 3, Axes = 6, Hide = 17, Colour = 18, Width = 19, Params = 20, Height = 23, Angle = 26, Just = 27,
              Group = 41, Count = 42, Codes = 43;
}
namespace ctr {
constexpr int Hide = 4, Colour = 5, Font = 6, Width = 7, Group = 9, Members = 11, First = 12;
}
}  // namespace trk

using TsRecord = std::vector<double>;
// Builds the output record of one drawn entity: 0 built, 1 failed (reported), 2 no record for
// the kind (GRP, VEC, LCS).
int TsKrnlGenRecord(int32_t id, const TsEntry& entry, const double* scale, const TsPlacement* pl, TsRecord& rec);

// Appends the nodes of one record to the document; 0 done (also for kinds without nodes),
// 1 when a node could not be allocated.
int DxfAddKernelRecord(DrawingDocument* doc, const double* rec, size_t size);

// Session state that lives across part calls, reset for tests: the BOM-point flag and the
// message text (the held library is reset by the part call's own hook).
void TsKrnlResetLibraryState();
