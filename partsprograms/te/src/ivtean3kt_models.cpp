// IVTEAN3KT: the detailed model (the housing of IVTEAN2KT with its side lugs, pads under the base
// and rounded corners, 27 solids) with the output-side component of its design code, and the
// simplified model. x runs along the shaft axis from the shaft end, y up, z across.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "build3d.h"
#include "ivtean3kt.h"
#include "ivtean_housing_models.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/values.h"

namespace tivrend::te {

HousingModel an3Section(const Values& V) {
    HousingModel k;
    k.sideFoot = V(66) - V(19) - (V(67) / 2 - V(16) / 2) - V(65);
    k.baseCorner = V(67) / 2 - (V(66) - V(19) - (V(67) / 2 - V(16) / 2));
    // A recess at least as wide as the bottom face, narrowing over its depth V(51), meets the lower
    // chamfers where its sloping sides cross them, within the recess's depth and the chamfers'
    // height: the bottom face is gone, the housing's lowest edges are those ridges.
    const double chamfer = k.sideFoot + V(65), wall = V(24) / 2 - V(25) / 2;
    k.recessRidges = true;
    if (V(24) / 2 >= k.baseCorner && wall > 0 && V(51) > 0 && chamfer > 0) {
        const double t = (V(24) / 2 - k.baseCorner) / (wall / V(51) + (V(67) / 2 - k.baseCorner) / chamfer);
        if (t <= V(51) && t < chamfer) {
            k.ridge = true;
            k.ridgeY = -V(65) + t;
            k.ridgeZ = V(24) / 2 - wall * t / V(51);
        }
    }
    // A recess wider than the section all through its depth (its top V(25) past where the chamfers
    // reach at its height) takes the whole base away below its top: the top cuts the chamfers, the
    // housing's underside runs between them. Where the chamfers cross below (a bottom face of no
    // width or less), that height must lie above their crossing.
    if (!k.ridge && V(24) / 2 >= k.baseCorner && V(51) > 0 && V(51) < chamfer) {
        const double reach = k.baseCorner + (V(67) / 2 - k.baseCorner) * V(51) / chamfer;
        if (V(25) / 2 >= reach && reach > kKernelTolerance) {
            k.ridge = k.ridgeOnTop = true;
            k.ridgeY = -V(65) + V(51);
            k.ridgeZ = reach;
        }
    }
    // Lower chamfers that cross at the base or above it (a bottom face of no width or less) meet in
    // the axis: the housing's lowest edge is there and it has no bottom face. A recess whose top
    // reaches no higher cuts nothing and is left out.
    const double run = V(67) / 2 - k.baseCorner;
    if (k.baseCorner < kKernelTolerance && chamfer > 0 && run > 0) {
        const double apexY = -V(65) - k.baseCorner * chamfer / run;
        if (!(V(24) > 0 && V(51) > 0 && -V(65) + V(51) > apexY + kKernelTolerance)) {
            k.ridge = k.ridgeOnTop = k.apex = true;
            k.ridgeY = apexY;
            k.ridgeZ = 0;
        }
    }
    return k;
}

HousingModel an3Housing(const Values& V) {
    HousingModel k = an3Section(V);
    k.lugs = k.basePads = k.chamferHoles = k.clipWaistPlates = true;
    k.cornerRadius = V(49);
    return k;
}

namespace {

// The base holes off the bottom face or across its edges: on the lower chamfer below the side
// faces' rounded corner and clear of the lower side holes, V(62) deep as the views drill them;
// on the base recess's sloping side clear of its rounded top.
void checkChamferBaseHoles(const char* routine, const Values& V, const HousingModel& k) {
    // Under the recess's top face the two rows need its flat, the fillets V(46) off, between them.
    // Where the recess's top cuts the chamfers, they need the underside between the ridges.
    const double flat = k.ridgeOnTop ? k.ridgeZ : V(25) / 2 - V(46);
    if (baseInRecess(V, k) && !(V(60) / 2 < V(71) / 2 && V(71) / 2 + V(60) / 2 <= flat))
        Refuse(routine, "the base holes of thread V(60) = " + Num(V(60)) + " at V(71)/2 = " + Num(V(71) / 2) +
                            ", under the base recess's top V(25) = " + Num(V(25)) + ", must lie apart within " +
                            (k.ridgeOnTop ? "it, inside where it cuts the lower chamfers, " + Num(k.ridgeZ) +
                                                " either side of the axis"
                                          : "it, V(46) = " + Num(V(46)) + " clear of its rounded edges"));
    const double r = V(60) / 2, m = 1.3 * V(60), z = V(71) / 2, side = V(67) / 2, y = baseHoleStart(V, k);
    // Across the recess's side a hole starts on that sloping side and the bottom face; the end
    // views round the recess's top edges by V(46).
    const double topEdge = V(25) / 2 + (V(25) > 0 ? V(46) : 0);
    if (baseAcrossEdge(V, k) && z - r < V(24) / 2 && !(V(25) < V(24) && z - r >= topEdge))
        Refuse(routine, "the base holes of thread V(60) = " + Num(V(60)) + " at V(71)/2 = " + Num(z) +
                            " either side, across the base recess's side from V(24)/2 = " + Num(V(24) / 2) +
                            " (V(51) = " + Num(V(51)) + " deep), must stay on that sloping side, out from its top " +
                            "V(25)/2 = " + Num(V(25) / 2) + " rounded by V(46): from " + Num(topEdge) +
                            ": a hole across the rounded edge has no face to start on");
    if (!baseOnChamfer(V, k) && !(baseAcrossEdge(V, k) && z + r > k.baseCorner)) return;
    const double lowerStart = sideHoleStart(V, k, -V(57)), reach = std::max(m, V(62));
    // A waist that reaches the lower chamfer ends it where it crosses it.
    const WaistEnds e = waistEnds(V, k);
    const double out = (e.lowerOnChamfer ? e.lower.z : side) - V(52);
    if (!(z + r <= out))
        Refuse(routine, "the base holes of thread V(60) = " + Num(V(60)) + " at V(71)/2 = " + Num(z) +
                            ", off the bottom face (" + Num(k.baseCorner) +
                            " either side of the axis), must lie wholly on the lower chamfer out to " + Num(out) +
                            ", V(52) = " + Num(V(52)) +
                            (e.lowerOnChamfer ? " short of where the waist crosses it" : " short of the side faces"));
    // The model cuts both rows 1.3 V(60) deep from where they start, the base holes up and the lower
    // side holes in across, at the same places along the axis. Off the side faces the lower row is
    // bored in from the chamfer, and where the bores meet both are bored and run into each other, as
    // drilled holes do (the views cut no lower side hole). On the side faces the lower row has its
    // pad, 1.3 V(60) square, standing out of the housing: a base hole must not run into it.
    if (onSideFace(V, k, -V(57))) {
        const double y0 = std::max(-V(65), -V(57) - m / 2), y1 = std::min(y + m, -V(57) + m / 2);
        const double z0 = std::max(z - r, lowerStart - m), z1 = std::min(z + r, side);
        if (y0 < y1 && z0 < z1)
            Refuse(routine, "the base holes of thread V(60) = " + Num(V(60)) + " at V(71)/2 = " + Num(z) +
                                " on the lower chamfer, 1.3 V(60) = " + Num(m) + " deep from " + Num(y) +
                                ", must stay clear of the lower side holes at -V(57) = " + Num(-V(57)) +
                                ", their pads " + Num(m) + " square");
    }
    // The views draw the base holes V(62) deep: they must not break into the waist.
    if (z + r > V(26) / 2 && y + reach > std::min(e.lowerCorner.y, e.lower.y))
        Refuse(routine, "the base holes of thread V(60) = " + Num(V(60)) + " at V(71)/2 = " + Num(z) +
                            " on the lower chamfer, " + Num(reach) + " deep from " + Num(y) +
                            " (V(62) = " + Num(V(62)) + ", 1.3 V(60) = " + Num(m) +
                            "), must stay clear of the waist V(26)/2 = " + Num(V(26) / 2) + " across from " +
                            Num(std::min(e.lowerCorner.y, e.lower.y)) + " up");
}

}  // namespace

void checkChamferHoles(const char* routine, const Values& V, const HousingModel& k) {
    checkChamferBaseHoles(routine, V, k);
    const double m = 1.3 * V(60), r = V(60) / 2, top = k.sideFoot + V(19);
    const WaistEnds e = waistEnds(V, k);
    const struct {
        const char* name;
        double y;
    } rows[] = {{"the lower side holes at -V(57)", -V(57)}, {"the upper side holes at V(56)", V(56)}};
    for (const auto& row : rows) {
        if (onSideFace(V, k, row.y)) continue;
        const bool lower = row.y < k.sideFoot;
        // The chamfer's far ends: the base pads 1.3 V(60) high above the base, the top face (the
        // top's corner, rounded by V(49), carries on the top chamfer's face: a row may reach onto it).
        const double from = -V(65) + m, to = V(66) - V(65);
        // A row whose axes lie on the chamfer may reach across the side faces' plain corner onto
        // them: its holes are bored in from both faces.
        const bool acrossCorner = lower ? !e.lowerOnChamfer : !e.upperOnChamfer;
        // A waist wider than the housing (V(26) > V(67)) stands out of the side faces' plane the
        // row is bored from across the corner: the holes must clear its end there, or they start
        // inside it (the model's cut did not close).
        const double waistEnd = lower ? e.lower.y : e.upper.y;
        if (acrossCorner && waistStandsOut(V) && !(lower ? row.y + r <= waistEnd : row.y - r >= waistEnd))
            Refuse(routine, row.name + std::string(" = ") + Num(row.y) + " of thread V(60) = " + Num(V(60)) +
                                ", across the side faces' corner at " + Num(lower ? k.sideFoot : top) +
                                ", must clear the end of the waist V(26) = " + Num(V(26)) +
                                " that stands out of the side faces V(67) = " + Num(V(67)) + ", at " + Num(waistEnd) +
                                ": a hole there starts inside the waist");
        // Where the waist ends the chamfer, sharp in every code, the row may reach across that
        // corner too, its axes on the chamfer, onto the waist's line short of the waist's rounded
        // corner: its holes notch the corner.
        const double crossing = lower ? e.lower.y : e.upper.y, lineEnd = waistLineEnd(V, k, !lower);
        // Where the holes lie on the waist plates, which fill the waist there out to the chamfer,
        // they meet the chamfer whatever the waist does at the housing face.
        const bool farEndClear = lower ? from <= row.y - r : row.y + r < to;
        const bool axesOn =
            acrossCorner || holesOnWaistPlates(V, k) ||
            (lower ? row.y <= crossing && row.y + r <= lineEnd : crossing <= row.y && lineEnd <= row.y - r);
        if (farEndClear && axesOn) continue;
        // Off the waist plates' run along the axis the holes meet the waist.
        const double first = V(36) - V(59) - V(58), second = V(36) - V(59);
        const std::string platesRun =
            ", or the holes, from " + Num(std::min(first, second) - r) + " to " + Num(std::max(first, second) + r) +
            " along the axis, on the waist plates from V(36) - V(35) = " + Num(V(36) - V(35)) +
            " to V(36) - V(33) = " + Num(V(36) - V(33));
        const std::string farEnd = lower ? " above " + Num(from) + " (above the base pads, 1.3 V(60) high)"
                                         : " below " + Num(to) + " (short of the top face V(66) - V(65))";
        const std::string axes =
            acrossCorner
                ? std::string()
                : ", its axes " + std::string(lower ? "at or below " : "at or above ") + Num(crossing) +
                      " (where the waist's line from V(" + (lower ? "39" : "40") + ") = " + Num(lower ? V(39) : V(40)) +
                      " meets it) and the holes " + (lower ? "below " : "above ") + Num(lineEnd) +
                      " (short of the waist's corner rounded by V(49) = " + Num(V(49)) + ")" + platesRun;
        Refuse(routine, row.name + std::string(" = ") + Num(row.y) + " of thread V(60) = " + Num(V(60)) +
                            ", off the side faces from " + Num(k.sideFoot) + " to " + Num(top) +
                            " (V(19) = " + Num(V(19)) + " high), must lie on the " + (lower ? "lower" : "top") +
                            " chamfer" + farEnd + axes +
                            ": a hole across the chamfer's end, or with its axes off it, has no face to start on");
    }
}

int32_t IVTEAN3KT_SOLID11(int32_t* P, const Values& V, const std::string& Sa, const std::string& Sb,
                          const std::string& Sc, std::string* missing) {
    return housingModel("IVTEAN3KT_SOLID11", P, V, an3Housing(V), Sa, Sb, Sc, missing);
}

void IVTEAN3KT_VIEW11(int32_t* p3, const Values& V) {
    const std::string Sa = build3d::styleField("solid_surface_DeepSkyBlue4", 40);
    const std::string Sb = build3d::styleField("solid_surface_Azure3", 40),
                      Sc = build3d::styleField("solid_surface_Red", 40);
    checkHousingSection("IVTEAN3KT_SOLID11", V, an3Housing(V));
    checkHousingSolids("IVTEAN3KT_SOLID11", V, an3Housing(V));
    checkOutputComponent("IVTEAN3KT_SOLID11", V, V(72), 7.0);
    RequireFeatureSize("IVTEAN3KT_SOLID11", "the plug's thread", 55, V(55), 0.1, "its head's rounded edge");
    build3d::buildInSet("IVTEAN3KT", [&](std::string* missing) {
        int32_t Q0 = build3d::at(*p3, {0, 0, 0}), Q1 = build3d::at(Q0, {V(37) - V(36), 0, 0});
        // A design code below 50 other than 10, 20, 30 and 40 has no output-side component:
        // nothing is fixed in its place.
        int32_t addOn = outputComponent(&Q0, V, V(72), 7.0, Sa, Sc, missing), one = 1;
        if (addOn != 0) FIX_ENT(&one, &addOn);
        return IVTEAN3KT_SOLID11(&Q1, V, Sa, Sb, Sc, missing);
    });
}

void IVTEAN3KT_VIEW13(int32_t* p3, const Values& V) {
    SimplifiedModel o;
    o.driver = "IVTEAN3KT_VIEW13";
    o.housing = "IVTEAN3KT_SOLID13";
    o.shaft = "IVTEAN3KT_SOLID13_PART1";
    o.bores = o.shaftHoles = true;
    o.plugOff = plugOffFace(V, an3Section(V));
    o.secondRib = V(72) != 20.0;
    o.recessRidges = true;
    simplifiedModel(p3, V, o);
}

}  // namespace tivrend::te
