// IVTEFU1KT: the side view (2) and the view from above (3). x runs along the axis from R (the
// hub's free end) to the far end at x = V(41); the housing starts at V(41) - V(40) and the end
// section at V(41) - V(35).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "ivtefu1kt.h"
#include "ivtefu1kt_hub.h"
#include "te_view_groups.h"
#include "tivrend/constants.h"
#include "tivrend/math.h"
#include "tivrend/values.h"

namespace tivrend::te {

namespace {

using namespace tivrend::draw2d;

// An edge of the foot in a plan, from point a to b: along x at y = fixed (alongX), or along y at
// x = fixed, a at `from` along it, the foot on its side `inward` (+1 or -1 across it). The foot
// holes (centres at `along`, `across` from R in the edge's terms, inside the foot or past the edge)
// whose circles cross it notch it: its pieces run between the notches (ends in pairs), each
// notch's arc through the hole's point deepest in the foot. Every point is made before a group
// opens (a point made in one is drawn).
struct NotchedSide {
    std::vector<int32_t> ends;
    std::vector<std::array<int32_t, 3>> arcs;
};

struct EdgeHole {
    double along, across;
};

NotchedSide notchedSide(int32_t R, const Values& V, int32_t a, double from, int32_t b, double fixed, bool alongX,
                        double inward, std::vector<EdgeHole> holes) {
    NotchedSide n{{a}, {}};
    const double r = V(64) / 2;
    auto pt = [&](double along, double across) { return alongX ? at(R, along, across) : at(R, across, along); };
    if (footHolesLeftOut(V)) holes.clear();  // left out
    std::erase_if(holes, [&](const EdgeHole& h) { return !(std::fabs(h.across - fixed) < r); });
    if (!holes.empty()) {
        const double towards = holes.front().along < from ? -1 : 1;
        std::sort(holes.begin(), holes.end(),
                  [towards](const EdgeHole& p, const EdgeHole& q) { return towards * p.along < towards * q.along; });
        // Holes at one place are one hole.
        holes.erase(std::unique(holes.begin(), holes.end(),
                                [](const EdgeHole& p, const EdgeHole& q) { return p.along == q.along; }),
                    holes.end());
        for (const EdgeHole& h : holes) {
            const double d = h.across - fixed, w = std::sqrt(r * r - d * d);
            const int32_t near = pt(h.along - towards * w, fixed), far = pt(h.along + towards * w, fixed);
            n.ends.insert(n.ends.end(), {near, far});
            n.arcs.push_back({near, pt(h.along, h.across + inward * r), far});
        }
    }
    n.ends.push_back(b);
    return n;
}

// Draws the side's pieces and notches; returns its first and last pieces (for the corner fillets).
std::pair<int32_t, int32_t> drawSide(const NotchedSide& n) {
    int32_t first = 0, last = 0;
    for (size_t i = 0; i + 1 < n.ends.size(); i += 2) {
        last = line(n.ends[i], n.ends[i + 1]);
        if (i == 0) first = last;
    }
    for (const auto& [from, through, to] : n.arcs) arcThrough(from, through, to);
    return {first, last};
}

// Whether the foot holes notch the foot's sides, or the second ones its far end (drawn by their
// arcs, not as circles).
bool holesNotch(const Values& V) { return V(37) / 2 + V(64) / 2 > V(11) / 2 && !footHolesLeftOut(V); }
bool farNotch(const Values& V) { return V(41) - V(43) + V(64) / 2 > V(41) - V(35) && !footHolesLeftOut(V); }

// The rounding V(51) of the foot's corners at its start (`farEnd` false) and far end: where the
// holes notching the sides come within V(51) of a corner, it shrinks to nine tenths of the room
// they leave (their circles keep clear of it).
double cornerRounding(const Values& V, bool farEnd) {
    const double r = V(64) / 2, second = V(41) - V(43), first = second - V(65);
    if (!holesNotch(V))  // notches in the far end leave the room beside them to the sides
        return farEnd && farNotch(V) ? std::min(V(51), 0.9 * (V(11) / 2 - (V(37) / 2 + r))) : V(51);
    const double room = farEnd ? V(41) - V(35) - (second + r) : first - r - (first - V(63));
    return std::min(V(51), 0.9 * room);
}

// The holes the plans draw whole, of the second pair's and the first pair's (the normals at their
// centres, the second holes first on each side).
std::vector<int32_t> wholeHoles(const Values& V, std::array<int32_t, 4> n) {
    if (footHolesLeftOut(V) || holesNotch(V) || (farNotch(V) && V(65) == 0)) return {};
    if (farNotch(V)) return {n[1], n[3]};
    return {n.begin(), n.end()};
}

// The four-rib hub piece with the values of views 2, 3 and 6; the flag draws the line across the
// ribs' start.
void drawFourRibHub(int32_t r, int32_t* width, int32_t* font, int32_t flag, const Values& V) {
    double v19 = V(19), v20 = V(20), v21 = V(21), v22 = V(22), v23 = V(23), v40 = V(40), v41 = V(41), v42 = V(42);
    double v47 = V(47), v48 = V(48), v49 = V(49), v50 = V(50);
    IVTEFU1KT_VIEW236_PART1(&r, width, font, &flag, &v19, &v20, &v21, &v22, &v23, &v40, &v41, &v42, &v47, &v48, &v49,
                            &v50);
}

// The two-rib hub piece from above (views 3 and 6); `fillet` is the collar fillet each view passes.
void twoRibHubTop(int32_t r, int32_t* width, int32_t* font, const Values& V, double fillet, double* one) {
    double slope = 6.0, v20 = V(20), v21 = V(21), v22 = V(22), v23 = V(23), v40 = V(40), v41 = V(41), v42 = V(42);
    double v47 = V(47), v48 = V(48), v49 = V(49), v50 = V(50);
    IVTEFU1KT_VIEW36_PART1(&r, width, font, &slope, &v20, &v21, &v22, &v23, &v40, &v41, &v42, &v47, &v48, &v49, &v50,
                           &fillet, one);
}

// The hub without its ribs (hubRibs), the same from the side and from above: the cone from the
// free end and the collar up to the face, its top rising by `slope` degrees as the two-rib pieces
// draw it, with the line across its start; the cone alone when the collar is buried in the housing.
void drawPlainHub(int32_t R, int32_t* width, int32_t* font, const Values& V, double slope) {
    setDefaults(*font, *width);
    const double face = V(41) - V(40), collar = V(41) - V(42);
    const int32_t p1 = at(R, face, 0), axis = line(R, p1);
    std::vector<int32_t> upper;  // from the face's edge to the free end
    int32_t start = 0, startBelow = 0;
    if (hubCollar(V)) {
        const double top = V(23) / 2 + (face - collar) * std::tan(slope * kDegToRad);
        start = at(R, collar, V(22) / 2);
        startBelow = mirror(start, axis);
        upper = {at(R, face, top), at(R, collar, V(23) / 2), start};
    } else {
        upper = {at(R, face, hubConeEnd(V) / 2)};
    }
    upper.push_back(at(R, 0, V(21) / 2));
    std::vector<int32_t> ring{p1};
    ring.insert(ring.end(), upper.begin(), upper.end());
    for (auto p = upper.rbegin(); p != upper.rend(); ++p) ring.push_back(mirror(*p, axis));
    ring.push_back(p1);
    const int32_t outline = openGroup();
    polygon(ring);
    closeGroup(outline);
    if (start == 0) {
        silhouette(outline);
        fix(outline);
        return;
    }
    const int32_t details = openGroup();
    line(startBelow, start);
    closeGroup(details);
    finish(outline, details);
}

// The hub pieces of views 3 and 6 (view 6 draws the line across the ribs' start).
void planHub(int32_t r, int32_t* width, int32_t* font, const Values& V, double fillet, int32_t flag, double* one) {
    if (!hubRibs(V))
        drawPlainHub(r, width, font, V, twoRibs(V) ? 6.0 : 0.0);
    else if (twoRibs(V))
        twoRibHubTop(r, width, font, V, fillet, one);
    else
        drawFourRibHub(r, width, font, flag, V);
}

}  // namespace

void IVTEFU1KT_VIEW2(int32_t* r, int32_t* width, int32_t* font, const Values& V, double* one) {
    setDefaults(*font, *width);
    const int32_t R = *r;
    const double end = V(41), face = V(41) - V(40), section = V(41) - V(35);
    const double footStart = V(41) - V(43) - V(65) - V(63), footTop = V(60) - V(61);
    const double bandTop = V(13) - V(16) - (V(13) / 2 - V(15) / 2);
    const double flank = TanDeg(V(46)), waist = TanDeg(V(34)) * V(36);
    const double shoulder = std::sin(V(27) * kDegToRad) * 0.4 * V(25) + V(60) - V(61);
    // A top at or below the bevels' start (V(62) not above V(18)) leaves the sides standing to
    // V(18): seen from the side the housing ends there (a top narrower than the housing lies in
    // a trough between them), and the side face above the waist runs up to it.
    const bool openTop = !(V(62) > V(18));
    const double top = (openTop ? V(18) : V(62)) - V(61);

    const int32_t P1 = at(R, face, V(32) / 2 + V(33)), P2 = at(R, end, V(32) / 2 + V(33));
    const int32_t P3 = at(R, face, V(33) - V(31) - V(30) / 2), P4 = at(R, end, V(33) - V(31) - V(30) / 2);
    const int32_t L1 = line(P1, P2), L2 = line(P3, P4);
    const int32_t P5 = at(R, V(41) / 2, 0), P6 = at(R, end, V(33) + V(32));
    const int32_t P7 = at(R, end, bandTop), P8 = at(R, section, bandTop);
    const int32_t P9 = at(R, section, top), P10 = at(R, face, top);
    const int32_t P11 = at(R, face, shoulder), P12 = at(R, footStart, shoulder);
    const int32_t P13 = at(R, footStart, -V(61)), P14 = at(R, section, -V(61));
    const int32_t P15 = at(R, section, -V(16)), P16 = at(R, end, -V(16));
    const int32_t P17 = at(R, end, V(13) - V(16)), P18 = at(R, section, V(13) - V(16));
    const int32_t P19 = at(R, end, V(13) / 2 - V(15) / 2 - V(16)), P20 = at(R, section, V(13) / 2 - V(15) / 2 - V(16));
    const int32_t P21 = at(R, section, footTop), P22 = at(R, footStart, footTop);
    int32_t L3 = line(P14, P21), L4 = line(P22, P13);
    // The two foot holes in section.
    const int32_t P23 = at(R, V(41) - V(43) - V(65), V(60) / 2 - V(61));
    const int32_t P24 = at(P23, -V(64) / 2, V(60) / 2), P25 = at(P23, V(64) / 2, V(60) / 2);
    const int32_t P26 = at(P23, -V(64) / 2, -V(60) / 2), P27 = at(P23, V(64) / 2, -V(60) / 2);
    const int32_t P28 = at(R, V(41) - V(43), V(60) / 2 - V(61));
    const int32_t P29 = at(P28, -V(64) / 2, V(60) / 2), P30 = at(P28, V(64) / 2, V(60) / 2);
    const int32_t P31 = at(P28, -V(64) / 2, -V(60) / 2), P32 = at(P28, V(64) / 2, -V(60) / 2);
    const int32_t P33 = at(R, face, footTop);
    // Holes that notch the foot's sides show the notches' ends across the foot.
    std::vector<std::pair<int32_t, int32_t>> notchEnds;
    if (holesNotch(V)) {
        const double r = V(64) / 2, out = V(11) / 2 - V(37) / 2, w = std::sqrt(r * r - out * out);
        std::vector<double> xs{V(41) - V(43) - V(65)};
        if (V(65) != 0) xs.push_back(V(41) - V(43));  // holes at one place are one hole
        for (double x : xs)
            for (double e : {x - w, x + w}) notchEnds.push_back({at(R, e, footTop), at(R, e, -V(61))});
    }
    // The waist: its lower edge through P34, its upper edge through P37.
    const int32_t P34 = at(R, V(41) - V(38), -V(44));
    const int32_t P35 = at(P34, V(38) - V(40), -((V(40) - V(38)) * flank));
    const int32_t P36 = at(P34, V(38) - V(35), -(flank * (V(38) - V(35))));
    int32_t L5 = line(P35, P33), L6 = line(P14, P36);
    const int32_t P37 = at(R, V(41) - V(38), V(45));
    const int32_t P38 = at(P37, V(38) - V(40), (V(40) - V(38)) * flank);
    const int32_t P39 = at(P37, V(38) - V(35), flank * (V(38) - V(35)));
    const int32_t P40 = at(R, section, V(18) - V(61)), P41 = at(R, face, V(18) - V(61));
    int32_t L7 = line(P41, P38), L8 = line(P39, P40);
    const int32_t P42 = at(R, V(41) - V(39), V(18) - V(61)), P43 = at(R, V(41) - V(36), V(18) - V(61));
    const int32_t P44 = at(R, V(41) - V(39), footTop), P45 = at(R, V(41) - V(36), footTop);
    const int32_t L9 = line(P44, P42), L10 = line(P45, P43);
    // Waist edges that meet at the face (V(38) = V(40)) run from the end section to the face alone:
    // their pieces towards the face have no length (error 121 in PNTI2E where they were crossed),
    // so the crossings take those pieces' slope from a point 1 towards the face.
    const bool meetAtFace = !(std::fabs(V(40) - V(38)) > kKernelTolerance);
    const int32_t Q35 = meetAtFace ? at(P34, -1, -flank) : P35, Q38 = meetAtFace ? at(P37, -1, flank) : P38;
    const int32_t L11 = line(P34, Q35), L12 = line(P36, P34), L13 = line(Q38, P37), L14 = line(P37, P39);
    const int32_t P46 = crossing(L9, L13), P47 = crossing(L10, L14);
    const int32_t P48 = crossing(L9, L11), P49 = crossing(L10, L12);
    // The bosses at both ends of the waist, mirrored about L1 and L2.
    const int32_t P50 = at(P6, -V(36), 0), P51 = at(P6, -V(36), waist);
    const int32_t P52 = at(R, face, V(33) + V(32)), P53 = at(P52, V(40) - V(39), 0);
    const int32_t P54 = at(P52, V(40) - V(39), waist);
    const int32_t P55 = mirror(P52, L1), P56 = mirror(P53, L1), P57 = mirror(P54, L1);
    const int32_t P58 = mirror(P51, L1), P59 = mirror(P50, L1), P60 = mirror(P6, L1);
    const int32_t P61 = at(R, end, V(33) - V(31)), P62 = at(P61, -V(36), 0), P63 = at(P61, -V(36), waist);
    const int32_t P64 = at(R, face, V(33) - V(31)), P65 = at(P64, V(40) - V(39), 0);
    const int32_t P66 = at(P64, V(40) - V(39), waist);
    const int32_t P67 = mirror(P64, L2), P68 = mirror(P66, L2), P69 = mirror(P65, L2);
    const int32_t P70 = mirror(P62, L2), P71 = mirror(P63, L2), P72 = mirror(P61, L2);
    // Hub-end bosses that start at the face (V(39) = V(40)) have no run: their edges lie on the face.
    const bool hubBosses = std::fabs(V(40) - V(39)) > kKernelTolerance;
    const int32_t L15 = hubBosses ? line(P54, P57) : 0, L16 = hubBosses ? line(P66, P68) : 0;
    int32_t L17 = line(P51, P58), L18 = line(P63, P71);
    const int32_t L19 = line(P6, P51), L20 = line(P71, P72);
    // The end section's band drops from its top along the section's face, the line from its top
    // to the far bosses' middle, to where the line across the bosses crosses it; level with that
    // middle the line runs up from its top by the section's height V(13) instead (of no length it
    // crosses nothing: error 121 in PNTI2E).
    const bool level = !(std::fabs(bandTop - (V(33) + V(32) / 2)) > kKernelTolerance);
    const int32_t P73 = at(P4, -V(35), 0), P74 = level ? at(R, section, bandTop + V(13)) : at(P2, -V(35), 0);
    const int32_t L21 = line(P14, P73), L22 = line(P8, P74);
    const int32_t P75 = crossing(L20, L21), P76 = crossing(L19, L22);

    const int32_t G1 = openGroup();
    line(P6, P7);
    line(P7, P8);
    const int32_t L25 = line(P8, P9), L26 = line(P9, P10), L27 = line(P10, P11);
    const int32_t L28 = line(P11, P12), L29 = line(P12, P13);
    line(P13, P14);
    line(P14, P15);
    line(P15, P16);
    line(P16, P6);
    fillet(L25, L26, V(52));
    fillet(L26, L27, V(54));
    fillet(L28, L29, V(54));
    closeGroup(G1);

    const int32_t G2 = openGroup();
    line(P7, P17);
    line(P17, P18);
    line(P19, P20);
    int32_t L37 = line(P21, P22);
    fillet(L3, L37, V(54));
    fillet(L37, L4, V(54));
    // A hole notching the foot's far end has no edge past it; holes beside the foot have none.
    if (!footHolesLeftOut(V)) {
        std::vector<int32_t> holeEdges{line(P24, P26)};
        if (!(V(41) - V(43) - V(65) + V(64) / 2 > section)) holeEdges.push_back(line(P25, P27));
        holeEdges.push_back(line(P29, P31));
        if (!farNotch(V)) holeEdges.push_back(line(P30, P32));
        restyle(holeEdges, 3, 4);
    }
    for (const auto& [top, bottom] : notchEnds) line(top, bottom);
    line(P11, P33);
    const int32_t L43 = meetAtFace ? 0 : line(P34, P35), L44 = line(P36, P34);
    if (!meetAtFace) fillet(L43, L5, V(54));
    fillet(L6, L44, V(54));
    // The side face above the waist ends at the bevels' start; without bevels it opens through
    // the outline's top, with no edge of its own there.
    const int32_t L45 = openTop ? 0 : line(P40, P41), L46 = meetAtFace ? 0 : line(P38, P37), L47 = line(P37, P39);
    if (!openTop) fillet(L45, L7, V(54));
    if (!meetAtFace) fillet(L7, L46, V(54));
    fillet(L47, L8, V(54));
    if (!openTop) fillet(L8, L45, V(54));
    line(P48, P46);
    line(P49, P47);
    // In the hub-end bosses' order, those of no run left out.
    auto hubLine = [&](int32_t a, int32_t b) { return hubBosses ? line(a, b) : 0; };
    std::vector<int32_t> bossEdges{hubLine(P52, P53), line(P50, P6),  hubLine(P55, P56), line(P59, P60),
                                   hubLine(P64, P65), line(P62, P61), hubLine(P67, P69), line(P70, P72)};
    std::erase(bossEdges, 0);
    restyle(bossEdges, 2, 1);
    const int32_t L58 = hubLine(P52, P54), L59 = hubLine(P57, P55), L60 = hubLine(P64, P66);
    const int32_t L61 = hubLine(P68, P67);
    int32_t L62 = line(P6, P51), L63 = line(P58, P60), L64 = line(P61, P63), L65 = line(P71, P72);
    if (hubBosses) {
        fillet(L58, L15, V(53));
        fillet(L15, L59, V(53));
        fillet(L60, L16, V(53));
        fillet(L16, L61, V(53));
    }
    fillet(L62, L17, V(53));
    fillet(L17, L63, V(53));
    fillet(L64, L18, V(53));
    fillet(L18, L65, V(53));
    line(P15, P75);
    line(P76, P8);
    closeGroup(G2);

    if (!hubRibs(V)) {
        drawPlainHub(R, width, font, V, twoRibs(V) ? 6.0 : 0.0);
    } else if (twoRibs(V)) {
        double slope = 6.0, v19 = V(19), v21 = V(21), v22 = V(22), v23 = V(23), v40 = V(40), v41 = V(41);
        double v42 = V(42), v48 = V(48), v50 = V(50), v53 = V(53);
        int32_t hub = R;
        IVTEFU1KT_VIEW2_PART1(&hub, width, font, &slope, &v19, &v21, &v22, &v23, &v40, &v41, &v42, &v48, &v50, &v53,
                              one);
    } else {
        drawFourRibHub(R, width, font, 0, V);
    }
    centreLine(P5, V(41) / 2 * 1.05, 0, 1);
    if (!footHolesLeftOut(V)) {
        centreLine(P23, 0, V(60) / 2 * 1.1, 3);
        centreLine(P28, 0, V(60) / 2 * 1.1, 3);
    }
    silhouette(G1);
    fixAll({G1, G2});
}

void IVTEFU1KT_VIEW3(int32_t* r, int32_t* width, int32_t* font, const Values& V, double* one) {
    setDefaults(*font, *width);
    HiddenLines hidden;
    const int32_t R = *r;
    const double end = V(41), face = V(41) - V(40), section = V(41) - V(35);
    const double footStart = V(41) - V(43) - V(65) - V(63);

    const int32_t P1 = at(R, footStart, 0), P2 = at(R, end, 0), L1 = line(P1, P2);
    const int32_t P3 = at(R, end, V(12) / 2), P4 = at(R, section, V(12) / 2);
    const int32_t P5 = at(R, section, V(11) / 2), P6 = at(R, footStart, V(11) / 2);
    const int32_t P7 = mirror(P6, L1), P8 = mirror(P5, L1), P9 = mirror(P4, L1), P10 = mirror(P3, L1);
    const int32_t P11 = at(R, V(41) - V(43), V(37) / 2), N1 = normalAt(P11);
    const int32_t P13 = at(R, V(41) - V(43) - V(65), V(37) / 2), N2 = normalAt(P13);
    const int32_t P15 = mirror(P11, L1), P16 = mirror(P13, L1);
    const int32_t N3 = normalAt(P15), N4 = normalAt(P16);
    const int32_t P19 = at(R, end, V(14) / 2), P20 = at(R, section, V(14) / 2);
    const int32_t P21 = at(R, section, V(17) / 2), P22 = at(R, section, V(66) / 2);
    const int32_t P23 = at(R, face, V(66) / 2), P24 = at(R, face, V(17) / 2);
    const int32_t P25 = mirror(P24, L1), P26 = mirror(P23, L1), P27 = mirror(P22, L1), P28 = mirror(P21, L1);
    const int32_t P29 = mirror(P20, L1), P30 = mirror(P19, L1);
    int32_t L2 = line(P27, P22), L3 = line(P28, P21), L4 = line(P24, P25);
    const double second = V(41) - V(43), first = second - V(65), c = V(37) / 2;
    const NotchedSide upper = notchedSide(R, V, P5, section, P6, V(11) / 2, true, -1, {{second, c}, {first, c}});
    const NotchedSide lower = notchedSide(R, V, P7, footStart, P8, -V(11) / 2, true, 1, {{second, -c}, {first, -c}});
    const NotchedSide upperEnd = notchedSide(R, V, P4, V(12) / 2, P5, section, false, -1, {{c, second}});
    const NotchedSide lowerEnd = notchedSide(R, V, P8, -V(11) / 2, P9, section, false, -1, {{-c, second}});

    const int32_t G1 = openGroup();
    line(P10, P3);
    line(P3, P4);
    const int32_t L7 = drawSide(upperEnd).second;
    const auto [L8, L8end] = drawSide(upper);
    const int32_t L9 = line(P6, P7);
    const auto [L10, L10end] = drawSide(lower);
    const int32_t L11 = drawSide(lowerEnd).first;
    line(P9, P10);
    const double farRounding = cornerRounding(V, true), startRounding = cornerRounding(V, false);
    fillet(L7, L8, farRounding);
    fillet(L8end, L9, startRounding);
    fillet(L9, L10, startRounding);
    fillet(L10end, L11, farRounding);
    closeGroup(G1);

    const int32_t G2 = openGroup();
    line(P9, P4);
    for (int32_t n : wholeHoles(V, {N1, N2, N3, N4})) circle(V(64) / 2, n);
    line(P19, P20);
    line(P30, P29);
    int32_t L16 = line(P22, P23), L17 = line(P23, P26), L18 = line(P26, P27);
    fillet(L2, L16, V(54));
    fillet(L16, L17, V(54));
    fillet(L17, L18, V(54));
    fillet(L18, L2, V(54));
    int32_t L19 = line(P21, P24), L20 = line(P25, P28);
    fillet(L3, L19, V(54));
    fillet(L19, L4, V(54));
    fillet(L4, L20, V(54));
    fillet(L20, L3, V(54));
    closeGroup(G2);

    if (!footHolesLeftOut(V))
        for (int32_t hole : {P11, P13, P15, P16}) centreLine(hole, V(64) / 2 * 1.3, V(64) / 2 * 1.3, 2);
    silhouette(G1);
    fixAll({G1, G2});
    raiseLevel(1.0);
    const int32_t P31 = at(R, V(41) / 2, 0);
    planHub(R, width, font, V, V(54), 0, one);
    centreLine(P31, V(41) / 2 * 1.05, 0, 1);
    hidden.restore();
    raiseLevel(-1.0);
}

void IVTEFU1KT_VIEW6(int32_t* r, int32_t* width, int32_t* font, const Values& V, double* one) {
    setDefaults(*font, *width);
    HiddenLines hidden;
    const int32_t R = *r;
    planHub(R, width, font, V, V(51), 1, one);
    raiseLevel(1.0);
    const double end = V(41), face = V(41) - V(40), section = V(41) - V(35);
    const double footStart = V(41) - V(43) - V(65) - V(63);
    const double recess = V(57) / 2 - (V(25) / 2) * std::cos(V(27) * kDegToRad);

    const int32_t P1 = at(R, footStart, 0), P2 = at(R, end, 0), L1 = line(P1, P2);
    const int32_t P3 = at(R, end, V(12) / 2), P4 = at(R, section, V(12) / 2);
    const int32_t P5 = at(R, section, V(11) / 2), P6 = at(R, footStart, V(11) / 2);
    const int32_t P7 = at(R, footStart, recess), P8 = at(R, face, recess);
    const int32_t P9 = mirror(P8, L1), P10 = mirror(P7, L1), P11 = mirror(P6, L1), P12 = mirror(P5, L1);
    const int32_t P13 = mirror(P4, L1), P14 = mirror(P3, L1);
    const int32_t P15 = at(R, V(41) - V(43), V(37) / 2), N1 = normalAt(P15);
    const int32_t P17 = at(R, V(41) - V(43) - V(65), V(37) / 2), N2 = normalAt(P17);
    const int32_t P19 = mirror(P15, L1), P20 = mirror(P17, L1);
    const int32_t N3 = normalAt(P19), N4 = normalAt(P20);
    const int32_t P23 = at(R, V(41) / 2, 0);
    const int32_t P24 = at(R, end, V(14) / 2), P25 = at(R, section, V(14) / 2), P26 = at(R, face, V(57) / 2);
    const int32_t P27 = mirror(P24, L1), P28 = mirror(P25, L1), P29 = mirror(P26, L1);
    const int32_t P30 = at(R, section, V(57) / 2), P31 = at(R, footStart, V(57) / 2);
    const int32_t P32 = mirror(P30, L1), P33 = mirror(P31, L1);
    int32_t L2 = line(P6, P31), L3 = line(P30, P5), L4 = line(P12, P32), L5 = line(P33, P11);
    const double second = V(41) - V(43), first = second - V(65), c = V(37) / 2;
    const NotchedSide upper = notchedSide(R, V, P5, section, P6, V(11) / 2, true, -1, {{second, c}, {first, c}});
    const NotchedSide lower = notchedSide(R, V, P11, footStart, P12, -V(11) / 2, true, 1, {{second, -c}, {first, -c}});
    const NotchedSide upperEnd = notchedSide(R, V, P4, V(12) / 2, P5, section, false, -1, {{c, second}});
    const NotchedSide lowerEnd = notchedSide(R, V, P12, -V(11) / 2, P13, section, false, -1, {{-c, second}});

    const int32_t G1 = openGroup();
    line(P14, P3);
    line(P3, P4);
    const int32_t L8 = drawSide(upperEnd).second;
    const auto [L9, L9end] = drawSide(upper);
    const int32_t L10 = line(P6, P7), L11 = line(P7, P8);
    line(P8, P9);
    const int32_t L13 = line(P9, P10), L14 = line(P10, P11);
    const auto [L15, L15end] = drawSide(lower);
    const int32_t L16 = drawSide(lowerEnd).first;
    line(P13, P14);
    const double farRounding = cornerRounding(V, true), startRounding = cornerRounding(V, false);
    fillet(L8, L9, farRounding);
    fillet(L9end, L10, startRounding);
    fillet(L10, L11, V(51));
    fillet(L13, L14, V(51));
    fillet(L14, L15, startRounding);
    fillet(L15end, L16, farRounding);
    closeGroup(G1);

    const int32_t G2 = openGroup();
    for (int32_t n : wholeHoles(V, {N1, N2, N3, N4})) circle(V(64) / 2, n);
    line(P13, P4);
    line(P26, P29);
    line(P24, P25);
    line(P27, P28);
    int32_t L22 = line(P31, P30), L23 = line(P32, P33);
    fillet(L22, L3, V(51));
    fillet(L2, L22, V(51));
    fillet(L4, L23, V(51));
    fillet(L23, L5, V(51));
    closeGroup(G2);

    if (!footHolesLeftOut(V))
        for (int32_t hole : {P15, P17, P19, P20}) centreLine(hole, V(64) / 2 * 1.3, V(64) / 2 * 1.3, 2);
    centreLine(P23, V(41) / 2 * 1.05, 0, 1);
    silhouette(G1);
    fixAll({G1, G2});
    hidden.restore();
    raiseLevel(-1.0);
}

}  // namespace tivrend::te
