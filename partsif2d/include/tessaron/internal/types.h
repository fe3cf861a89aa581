// Value types of the 2D interface: points, placement records, entity entries and attributes.
#pragma once
#include <cstdint>

// A point or a vector: three doubles, global coordinates unless said otherwise.
struct TsPoint {
    double x = 0, y = 0, z = 0;
};
static_assert(sizeof(TsPoint) == 24);

// A placement record: the X, Y and Z axes (rows of a 3x3 matrix) and the origin.
// A local point (u, v, w) is origin + u*X + v*Y + w*Z.
struct TsPlacement {
    TsPoint ax[3];
    TsPoint org;
};
static_assert(sizeof(TsPlacement) == 96);

// Entity kinds, numbered as the messages and packets use them.
namespace tk {
enum : int32_t { NTS = 0, PNT, LIN, PGN, CIR, ARC, ELL, HYP, PAR, CTR, SIL, TXT, HAT, GRP, VEC, LCS, SET, INF };
constexpr int32_t kLast = INF;
}  // namespace tk

// Three-letter name of a kind ("NTS" for anything outside 0..17).
const char* TsKindName(int32_t kind);

// Flag word values and bits of an entity entry.
namespace tf {
constexpr uint32_t Cleared = 0x1;
constexpr uint32_t DrawnBit = 0x2;
constexpr uint32_t ConstrBit = 0x4;
constexpr uint32_t Live = 0x8;
constexpr uint32_t Member = 0x10;
constexpr uint32_t Drawn = 0xa;    // drawn entity: enters the output
constexpr uint32_t Constr = 0xc;   // construction entity: referable by identifier
constexpr uint32_t AnyFlags = 32;  // search mask accepting any flag word
}  // namespace tf

// Attribute block; indexes 0..6 are integers, 7 the visibility level.
struct TsAttr {
    int32_t hide = 0;    // 0 hidden-line mode
    int32_t group = 0;   // 1
    int32_t set = 0;     // 2
    int32_t font = 1;    // 3
    int32_t marker = 1;  // 4
    int32_t width = 1;   // 5
    int32_t colour = 1;  // 6
    double level = 0.0;  // 7
    int32_t& at(int i) {
        int32_t* v[7] = {&hide, &group, &set, &font, &marker, &width, &colour};
        return *v[i];
    }
};

// Entity entry as the store hands it out; a copy never carries its data reference.
struct TsEntry {
    int32_t kind = 0;
    uint32_t flags = 0;
    int32_t seq = 0;
    int32_t marker = 0;
    TsAttr attr;
    int32_t dataLen = 0;
    uint32_t dataRef = 0;
};

// Mathematical constants as the geometry uses them.
namespace tc {
constexpr double Tol = 1e-10;
constexpr double DegToRad = 0.017453292519943295;
constexpr double InvPi = 0.3183098861837907;
constexpr double TwoPi = 6.283185307179586;
constexpr double Pi = 3.141592653589793;
inline double toRad(double deg) { return deg * DegToRad; }
inline double toDeg(double rad) { return rad * 180.0 * InvPi; }
}  // namespace tc
