// Dissolving the entities that the drawing document cannot hold: polygons into their edges,
// conics into chains of arcs and lines, member lists into lines, circles and arcs.
#include <cmath>
#include <cstring>

#include "tessaron/internal/construct.h"
#include "tessaron/internal/dissolve.h"
#include "tessaron/internal/messages.h"
#include "tessaron/internal/packets.h"
#include "tessaron/internal/store.h"
#include "tessaron/internal/vec.h"

namespace {

// Compares each axis on its own, so two points may be slightly more than the tolerance apart in
// space and still count as the same.
bool same(const TsPoint& a, const TsPoint& b) {
    return std::fabs(a.x - b.x) <= tc::Tol && std::fabs(a.y - b.y) <= tc::Tol && std::fabs(a.z - b.z) <= tc::Tol;
}

// Adds a piece with a copy of the dissolved entity's entry; its marker word is set when its
// two points coincide (it is then not output).
bool addPiece(const TsEntry& of, int32_t kind, const TsPoint* pts, int count, const char* name, int32_t* id) {
    TsEntry e = of;
    e.kind = kind;
    e.dataLen = count * 24;
    // The entry is a copy, so the reference to the dissolved entity's data is reset before the
    // piece is stored with its own points.
    e.dataRef = 0;
    e.marker = kind == tk::LIN && same(pts[0], pts[1]) ? 1 : of.marker;
    if (TsKrnlAddEnt(id, &e, e.dataLen, pts) != 0) {
        TsKrnlReport(tl::Fatal, 35, name);
        return false;
    }
    return true;
}

bool clearEntity(int32_t id) {
    TsEntry e;
    if (TsKrnlReadEnt(id, &e, 0, nullptr) != 0) return false;
    // The flags are replaced as a whole, not combined, so no earlier state bit survives unless it
    // is part of the cleared state. The record itself remains.
    e.flags = tf::Cleared;
    return TsKrnlUpdateEnt(id, &e, 0, nullptr) == 0;
}

// A conic in its own system: kind, parameters and the system.
struct Conic {
    int32_t kind;
    // Half axes for an ellipse. A parabola uses only a.
    double a, b;
    TsPlacement system;
};

int samples(const Conic& c, int count, const double* t, TsPoint* out) {
    switch (c.kind) {
    case tk::ELL: return TsKrnlConPtCalcEll(c.a, c.b, count, t, out);
    case tk::HYP: return TsKrnlConPtCalcHyp(c.a, c.b, count, t, out);
    default: return TsKrnlConPtCalcPar(c.a, count, t, out);
    }
}

// Distance from p to the line through a and b, as the length of the cross product over the chord
// length. For p (1,1), a (0,0) and b (4,0) that is 4 / 4 = 1. If the chord has practically no
// length, the distance to a is used to avoid dividing by zero.
double chordDistance(const TsPoint& p, const TsPoint& a, const TsPoint& b) {
    TsPoint d, v, x;
    TsKrnlVsub(&b, &a, &d);
    TsKrnlVsub(&p, &a, &v);
    TsKrnlVcrs(&v, &d, &x);
    double lx = 0, ld = 0;
    TsKrnlVlen(&x, &lx);
    TsKrnlVlen(&d, &ld);
    return ld > tc::Tol ? lx / ld : std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// 0: one piece (line: 2 points, arc: 4 points in `piece`, `count` set), 1: split, 2: failure.
int APPROX_CONIC(const Conic& c, double s, double e, double tol, TsPoint* piece, int* count) {
    // Over a full turn start and end coincide, so neither a chord nor an arc through them is
    // defined; the range must be split first.
    if (std::fabs(e - s - tc::TwoPi) <= tc::Tol) return 1;
    // A tiny range becomes a line straight away. Otherwise seven samples divide it into sixths,
    // with p[3] at the middle parameter: for 0 to 0.6 they lie at 0, 0.1 and so on up to 0.6.
    int n = std::fabs(e - s) < 5e-9 ? 1 : 6;
    double t[7];
    TsPoint p[7];
    for (int i = 0; i <= n; ++i) t[i] = s + (e - s) * i / n;
    if (samples(c, n + 1, t, p) != 0) {
        TsKrnlReport(tl::Error, 40, "Conics (TsKrnlConPtCalc)");
        return 2;
    }
    auto line = [&] {
        piece[0] = p[0];
        piece[1] = p[n];
        *count = 2;
        return 0;
    };
    if (n == 1) return line();
    // The candidate arc goes through the first, middle and last sample. Afterwards arc[0] is its
    // centre and r its radius, which the distance test below depends on. Result 2 is answered with
    // a line.
    TsPoint arc[4] = {p[0], p[3], p[6], {}};
    double r = 0;
    int rc = TsKrnlArc3Pnt(arc, tol, &r);
    if (rc == 2) return line();
    if (rc != 0) {
        TsKrnlReport(tl::Error, 42, "Conics (TsKrnlArc3Pnt)");
        return 2;
    }
    // The five inner samples are tested against both candidates. The arc is preferred, the chord
    // comes second, and if neither stays within the tolerance the range is split.
    bool onCircle = true, onChord = true;
    for (int i = 1; i < 6; ++i) {
        double d = 0;
        TsKrnlVdst(&p[i], &arc[0], &d);
        onCircle = onCircle && std::fabs(d - r) <= tol;
        onChord = onChord && chordDistance(p[i], p[0], p[6]) <= tol;
    }
    if (onCircle) {
        std::memcpy(piece, arc, sizeof arc);
        *count = 4;
        return 0;
    }
    return onChord ? line() : 1;
}

// Approximates the range [s, e] first half first, so that the chain runs from start to end.
bool APPROX_ELEM(const TsEntry& entry, const Conic& c, double s, double e, double tol, TsIdList* list, int depth = 0) {
    TsPoint piece[4];
    int count = 0;
    // The depth limit turns a range that refuses to converge into a failure instead of endless
    // recursion.
    int r = depth > 60 ? 2 : APPROX_CONIC(c, s, e, tol, piece, &count);
    if (r == 2) return false;
    if (r == 1) {
        // Halves the parameter range, not the length. A full ellipse from 0 to 2 pi goes on as 0
        // to pi and pi to 2 pi, and both halves share the point at m, so the chain has no gap.
        double m = s + (e - s) * 0.5;
        return APPROX_ELEM(entry, c, s, m, tol, list, depth + 1) && APPROX_ELEM(entry, c, m, e, tol, list, depth + 1);
    }
    // Pieces are computed in the conic's own system and must be converted to global coordinates
    // before they are stored.
    if (TsKrnlCs2gcs(&c.system, &c.system.org, piece, count, piece) != 0) return false;
    int32_t id = 0;
    if (!addPiece(entry, count == 2 ? tk::LIN : tk::ARC, piece, count, "APPROX_ELEM", &id)) return false;
    if (list) list->push_back(id);
    return true;
}

// A conic's parameters, range in radians and tolerance from its packet.
bool conicData(int32_t id, int32_t kind, Conic& c, double& s, double& e, TsPoint* pk, const char* name) {
    // An ellipse has six definition points, the other conics four, so pk must have room for six.
    int n = kind == tk::ELL ? 6 : 4;
    if (TsKrnlGetpktENT(id, n, pk) != 0) {
        TsKrnlReport(tl::Fatal, 38, name, id);
        return false;
    }
    c.kind = kind;
    int r = kind == tk::ELL   ? TsKrnlEllData(pk, &c.a, &c.b, &s, &e, &c.system)
            : kind == tk::HYP ? TsKrnlHypData(pk, &c.a, &c.b, &s, &e, &c.system)
                              : TsKrnlParData(pk, &c.a, &s, &e, &c.system);
    if (r != 0) {
        if (kind == tk::ELL) TsKrnlReport(tl::Error, 5, "CALC_ELL_DAT");
        TsKrnlReport(tl::Error, 66, name, id);
        return false;
    }
    // The range comes back in degrees, while sampling and the full-turn test work in radians.
    s *= tc::DegToRad;
    e *= tc::DegToRad;
    return true;
}

// The tolerance follows the size of the conic. A hyperbola with a = 10 and b = 5 gets 10 / 2500 =
// 0.004, a parabola with a = 10 gets 0.02. The general tolerance is the lower limit, so tiny
// conics don't demand endless splitting.
double toleranceOf(const Conic& c) {
    double t = c.kind == tk::ELL ? ellipseTolerance(c.a, c.b) : c.kind == tk::HYP ? c.a / (500.0 * c.b) : 0.002 * c.a;
    return t < tc::Tol ? tc::Tol : t;
}

// An ellipse with equal half axes is a circle or an arc.
bool ELL_IS_ARC(int32_t id, const TsEntry& entry, const TsPoint* pk, double s, double e, TsIdList* list) {
    // Rearranges the points into the circle layout: centre, start, end and axis point. The axis
    // point is the centre plus the unit normal of the two half axes, which carries over the
    // ellipse's sense of rotation.
    TsPoint u, v, n, nu, p[4] = {pk[0], pk[3], pk[5], {}};
    TsKrnlVsub(&pk[1], &pk[0], &u);
    TsKrnlVsub(&pk[2], &pk[0], &v);
    TsKrnlVcrs(&u, &v, &n);
    if (TsKrnlVunt(&n, &nu) != 0) {
        TsKrnlReport(tl::Error, 5, "ELL_IS_ARC");
        return false;
    }
    TsKrnlVadd(&pk[0], &nu, &p[3]);
    // A range of a full turn gives a circle, anything shorter an arc.
    int32_t kind = std::fabs(e - s - tc::TwoPi) < tc::Tol ? tk::CIR : tk::ARC;
    int32_t piece = 0;
    if (!addPiece(entry, kind, p, 4, "ELL_IS_ARC", &piece)) {
        TsKrnlReport(tl::Error, 5, "ELL_IS_ARC");
        return false;
    }
    if (list) list->push_back(piece);
    return clearEntity(id);
}

int dissolveConic(int32_t id, int32_t kind, TsIdList* list, const char* name) {
    TsEntry entry;
    if (TsKrnlReadEnt(id, &entry, 0, nullptr) != 0) return 1;
    Conic c{};
    double s = 0, e = 0;
    TsPoint pk[6];
    if (!conicData(id, kind, c, s, e, pk, name)) return 1;
    // Equal half axes need no approximation: one exact circle or arc replaces the ellipse.
    if (kind == tk::ELL && std::fabs(c.a - c.b) < tc::Tol) return ELL_IS_ARC(id, entry, pk, s, e, list) ? 0 : 1;
    if (!APPROX_ELEM(entry, c, s, e, toleranceOf(c), list)) {
        TsKrnlReport(tl::Error, 107, name, id);
        return 1;
    }
    // The conic is cleared only after its pieces have been stored, so a failed approximation
    // leaves it in place.
    return clearEntity(id) ? 0 : 1;
}

// Failure shows as empty data, not as an empty result, since a record may hold nothing but its
// header and so have no members.
std::vector<int32_t> readMembers(int32_t id, size_t skip, std::vector<unsigned char>& data, const char* name) {
    int size = TsKrnlReadRecordSize(id);
    data.assign(static_cast<size_t>(size > 0 ? size : 0), 0);
    std::vector<int32_t> m;
    if (size <= 0 || TsKrnlReadEnt(id, nullptr, size, data.data()) != 0) {
        TsKrnlReport(tl::Fatal, 38, name, id);
        data.clear();
        return m;
    }
    for (size_t at = skip; at + 4 <= data.size(); at += 4) {
        int32_t v;
        std::memcpy(&v, data.data() + at, 4);
        m.push_back(v);
    }
    return m;
}

int dissolveMembers(int32_t id, size_t header, bool spare, const char* name) {
    std::vector<unsigned char> data;
    std::vector<int32_t> members = readMembers(id, header, data, name);
    if (data.empty()) {
        TsKrnlReport(tl::Error, 5, name);
        return 1;
    }
    // The trailing word of a hatch isn't a member. It is taken off before dissolving and put back
    // as 0 afterwards.
    if (spare && !members.empty()) members.pop_back();
    TsIdList out;
    bool changed = false;
    if (DISS_ELEM(members, &out, &changed) != 0) {
        TsKrnlReport(tl::Error, 5, name);
        return 1;
    }
    if (!changed) return 0;
    if (spare) out.push_back(0);
    // The header is copied byte for byte and only the members are new. A hatch with one polygon of
    // four edges grows from 112 + 4 + 4 = 120 bytes to 112 + 16 + 4 = 132.
    std::vector<unsigned char> fresh(header + out.size() * 4);
    std::memcpy(fresh.data(), data.data(), header);
    std::memcpy(fresh.data() + header, out.data(), out.size() * 4);
    if (TsKrnlUpdateEnt(id, nullptr, static_cast<int32_t>(fresh.size()), fresh.data()) != 0) {
        TsKrnlReport(tl::Fatal, 35, name, id);
        TsKrnlReport(tl::Error, 5, name);
        return 1;
    }
    return 0;
}

}  // namespace

// Replaces a polygon by its edges and returns how many there are, or -1 on failure. With a list,
// edges without length are neither listed nor counted; without one, every edge counts.
int DISSOLVE_PGN(int32_t id, TsIdList* list) {
    static const char* kName = "DISSOLVE_PGN";
    TsEntry entry;
    int n = TsKrnlReadEnt(id, &entry, 0, nullptr) == 0 ? TsKrnlDefPntCnt(id, tk::PGN) : 0;
    std::vector<TsPoint> p(static_cast<size_t>(n > 0 ? n : 0));
    if (n < 2 || TsKrnlGetpktENT(id, n, p.data()) != 0) {
        TsKrnlReport(tl::Fatal, 38, kName, id);
        return -1;
    }
    // Two points are already a line, so the entity just changes its kind and keeps its identifier
    // and its data. No new entity is added and nothing is cleared.
    if (n == 2) {
        entry.kind = tk::LIN;
        bool flat = same(p[0], p[1]);
        if (flat) entry.marker = 1;
        if (TsKrnlUpdateEnt(id, &entry, 0, nullptr) != 0) {
            TsKrnlReport(tl::Fatal, 35, kName, id);
            return -1;
        }
        if (!list) return 1;
        if (flat) return 0;
        list->push_back(id);
        return 1;
    }
    int pieces = 0;
    // n points give n - 1 edges, so a closed rectangle stored with 5 points gives 4. The closing
    // edge comes from the repeated first point and is not added separately.
    for (int i = 0; i + 1 < n; ++i) {
        int32_t piece = 0;
        if (!addPiece(entry, tk::LIN, &p[static_cast<size_t>(i)], 2, kName, &piece)) return -1;
        if (!list) {
            ++pieces;
        } else if (!same(p[static_cast<size_t>(i)], p[static_cast<size_t>(i) + 1])) {
            list->push_back(piece);
            ++pieces;
        }
    }
    if (!clearEntity(id)) {
        TsKrnlReport(tl::Fatal, 35, kName, id);
        return -1;
    }
    return pieces;
}

int DISSOLVE_ELL(int32_t id, TsIdList* list) { return dissolveConic(id, tk::ELL, list, "DISSOLVE_ELL"); }
int DISSOLVE_HYP(int32_t id, TsIdList* list) { return dissolveConic(id, tk::HYP, list, "DISSOLVE_HYP"); }
int DISSOLVE_PAR(int32_t id, TsIdList* list) { return dissolveConic(id, tk::PAR, list, "DISSOLVE_PAR"); }

int TsKrnlDissolveSil(int32_t id, const TsEntry&) { return dissolveMembers(id, 0, false, "DISSOLVE_SIL"); }
// The 112 bytes and the spare word are the same layout that TsKrnlReadHatDat expects, so both must
// change together.
int TsKrnlDissolveHat(int32_t id, const TsEntry&) { return dissolveMembers(id, 112, true, "DISSOLVE_HAT"); }

// Builds the new member list in the old order, putting the pieces of a dissolved member in its
// place. Lines, circles and arcs pass through unchanged. The flag changed is only ever set here,
// so the caller must start it at false. Returns 1 at the first member that can't be handled.
int DISS_ELEM(const std::vector<int32_t>& members, TsIdList* out, bool* changed) {
    for (int32_t m : members) {
        if (m == 0) {
            // Zeros separate the loops and must survive, or neighbouring boundaries would merge
            // into one.
            out->push_back(0);
            continue;
        }
        int32_t kind = TsKrnlGetEtyp(tf::AnyFlags, m);
        switch (kind) {
        case tk::LIN:
        case tk::CIR:
        case tk::ARC: out->push_back(m); break;
        case tk::PGN: {
            int r = DISSOLVE_PGN(m, out);
            if (r < 0) return 1;
            if (r >= 2) *changed = true;
            break;
        }
        case tk::ELL:
        case tk::HYP:
        case tk::PAR:
            if (dissolveConic(m, kind, out,
                              kind == tk::ELL   ? "DISSOLVE_ELL"
                              : kind == tk::HYP ? "DISSOLVE_HYP"
                                                : "DISSOLVE_PAR") != 0)
                return 1;
            *changed = true;
            break;
        case tk::NTS: return 1;
        default: TsKrnlReport(tl::Error, 28, "DISS_ELEM", kind); return 1;
        }
    }
    return 0;
}

// Goes through all drawn entities and dissolves those of the listed kinds. One failure doesn't end
// the run; it is remembered and turns the final result to 1.
int TsKrnlModDbEnt() {
    bool failed = false;
    TsEntry e;
    // The search continues from the last identifier. Pieces added along the way inherit their
    // source's flags and may be visited too; being lines, circles or arcs, they fall to the
    // default case.
    for (int32_t id = 0; (id = TsKrnlFindEnt(id, tf::Drawn, &e)) != 0;) {
        int r = 0;
        switch (e.kind) {
        case tk::PGN: r = DISSOLVE_PGN(id, nullptr) < 0 ? 1 : 0; break;
        case tk::ELL: r = DISSOLVE_ELL(id, nullptr); break;
        case tk::HYP: r = DISSOLVE_HYP(id, nullptr); break;
        case tk::PAR: r = DISSOLVE_PAR(id, nullptr); break;
        case tk::CTR:
        // Contours share this path because their members, too, start at the first byte and have no
        // spare word at the end.
        case tk::SIL: r = TsKrnlDissolveSil(id, e); break;
        case tk::HAT: r = TsKrnlDissolveHat(id, e); break;
        default: break;
        }
        failed = failed || r != 0;
    }
    if (failed) TsKrnlReport(tl::Error, 5, "TsKrnlModDbEnt");
    return failed ? 1 : 0;
}
