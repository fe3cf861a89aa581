// IVMABRE2KT: the root's dispatch and the views 2 to 5.
#include "ivmabre2kt.h"

#include <cmath>
#include <string>
#include <vector>

#include "dm_motor_root.h"
#include "draw2d.h"
#include "ma_shared.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/family_roots.h"
#include "tivrend/values.h"

namespace tivrend::ma {

using namespace tivrend::draw2d;
using dm::MotorRequest;

namespace {

// The coordinates of a point relative to O.
std::pair<double, double> relative(int32_t p, int32_t o) {
    double x = 0, y = 0, z = 0, ox = 0, oy = 0, oz = 0;
    CARPNT(&p, &x, &y, &z);
    CARPNT(&o, &ox, &oy, &oz);
    return {x - ox, y - oy};
}

// The end of every view: the defaults back, one centre line.
void close(int32_t width, int32_t font, int32_t at, double hx, double hy, int32_t mode) {
    setDefaultWidth(width);
    setDefaults(font, width);
    centreLine(at, hx, hy, mode);
}

}  // namespace

double FallingConeAlone(double V11, double V16, double V19, double V20, double xs, double ys) {
    const double t19 = std::tan(V19 * kDegToRad), t20 = std::tan(V20 * kDegToRad);
    const double end = ys - t20 * (V11 - xs);
    // Both cones are straight in the outline: the falling one lies below the rising one over the
    // whole span where it does at both ends (a rising cone at 0 degrees is the end face itself).
    const bool below = xs < V11 && end < V16 / 2 && t19 * (ys - V16 / 2) <= V11 - xs;
    return below ? end : std::nan("");
}

ModelRidge ModelRidgeOf(double V11, double V12, double V13, double V14, double V15, double V16, double V19,
                        double V20) {
    ModelRidge r;
    const double tu = std::tan(V20 * kDegToRad), tw = std::tan(V19 * kDegToRad);
    const double x0 = V13 + V14, y0 = V12 / 2 - V14, x8 = V11, y8 = V16 / 2;
    // The falling line y = y0 - (x - x0) tu meets the rising one (x8 - s tw, y8 + s), s up from the
    // end face's edge (a cone at 0 degrees rises as the end face itself).
    const double d = 1 - tw * tu, s = d > 0 ? (y0 - y8 - (x8 - x0) * tu) / d : 0;
    r.x = x8 - s * tw;
    r.y = y8 + s;
    const double ax = -1, ay = tu, bx = tw, by = -1;
    const double turn = std::acos((ax * bx + ay * by) / std::hypot(ax, ay) / std::hypot(bx, by));
    r.halfTurnTan = std::tan(turn / 2);
    r.take = V15 / r.halfTurnTan;
    r.fallRoom = std::hypot(r.x - x0, r.y - y0);
    r.riseRoom = std::hypot(x8 - r.x, y8 - r.y);
    r.meets = d > 0 && r.x > x0 && s > 0;
    // The step's fillet is the quarter circle V14 about (V13 + V14, V12/2): the rising line
    // (x - x8) + tw (y - y8) = 0 keeps clear of it (and of the falling cone beyond it, which lies
    // above the steeper rising line after their ridge) where the circle's centre lies at least V14
    // outside it; the line then meets the step's plane V13 within the body's radius.
    const double outside = ((V13 + V14 - x8) + tw * (V12 / 2 - y8)) / std::hypot(1.0, tw);
    r.stepY = y8 + (tw > 0 ? (x8 - V13) / tw : 0);
    r.hidden = !r.meets && d > 0 && tw > 0 && r.x <= x0 && outside >= V14 && r.stepY <= V12 / 2;
    // The step's fillet lies below the rising line where both its ends do (the line falls along x):
    // its end (x0, y0) where the falling cone starts, and its start (V13, V12/2).
    // A ridge within the kernel's tolerance of the end face's edge leaves the rising cone no length
    // the kernel keeps: the falling cone then bounds the body alone too.
    const bool clearOfStep = tw * (V12 / 2 - y8) <= x8 - V13;
    r.fallingEnd = !clearOfStep                                ? std::nan("")
                   : r.meets && r.riseRoom <= kKernelTolerance ? y0 - (x8 - x0) * tu
                                                               : FallingConeAlone(V11, V16, V19, V20, x0, y0);
    if (!r.meets && !r.hidden && d > 0 && tw > 0 && r.x <= x0 && outside > -V14 && V14 > 0) {
        // The rising line (x8 - t tw/n, y8 + t/n), n = sqrt(1 + tw²), meets the fillet's circle about
        // (cx, cy) at two t: the larger (higher, nearer the step) and the smaller.
        const double n = std::hypot(1.0, tw), ux = -tw / n, uy = 1 / n, cx = V13 + V14, cy = V12 / 2;
        const double px = x8 - cx, py = y8 - cy, b = px * ux + py * uy, c = px * px + py * py - V14 * V14;
        const double disc = b * b - c;
        if (disc > 0) {
            const double root = std::sqrt(disc), tHigh = -b + root, tLow = -b - root;
            const double hx = x8 + tHigh * ux, hy = y8 + tHigh * uy, lx = x8 + tLow * ux, ly = y8 + tLow * uy;
            // Both on the fillet's quarter (left of and below its centre), apart by a length the
            // kernel keeps; the higher one may lie past the step's plane, the body then starting
            // on the fillet's start.
            const bool lowOn = lx >= V13 && lx <= cx && ly <= cy && ly >= cy - V14;
            const bool highOn = hx >= V13 && hx <= cx && hy <= cy;
            r.fromStep = highOn;
            r.ax = highOn ? hx : V13, r.ay = highOn ? hy : cy;
            r.bx = lx, r.by = ly;
            r.crosses = lowOn && (highOn || r.stepY > V12 / 2) &&
                        std::hypot(r.bx - r.ax, r.by - r.ay) > 2 * kKernelTolerance && (!highOn || r.stepY < V12 / 2);
        }
    }
    return r;
}

double ModelRidge::filletRadius(double V15) const {
    const double room = std::fmin(fallRoom, riseRoom);
    // Just short of the fit, so that the fillet's end stays on the shorter cone.
    return take < room ? V15 : room * halfTurnTan * (1 - 1e-9);
}

double RisingConeAlone(double V11, double V12, double V13, double V16, double V19, double V20, double V25) {
    const double t19 = std::tan(V19 * kDegToRad), t20 = std::tan(V20 * kDegToRad);
    if (!(t19 > 0) || !(V13 < V11)) return std::nan("");
    // Both cones are straight in the outline: the rising one lies below the falling one over the
    // whole span where it does at both ends.
    const double stepY = V16 / 2 + (V11 - V13) / t19, end = V25 - t20 * (V11 - V13);
    const bool below = stepY <= V25 && end >= V16 / 2;
    if (!(below && stepY > kKernelTolerance && std::fabs(stepY - V12 / 2) > kKernelTolerance)) return std::nan("");
    return stepY;
}

namespace {

// A falling cone that alone bounds the body ends on the end face V(11), which it must reach above
// the axis (or it would close the body before it).
void requireFallingEnd(const char* routine, const std::string& cone, const Values& v, double end) {
    if (!(end > kKernelTolerance))
        Refuse(routine, cone + " passes below the rising cone at V(19) = " + Num(v(19)) +
                            " degrees up to the end face V(11) = " + Num(v(11)) +
                            ": it must reach the end face above the axis, where it ends at the radius " + Num(end));
}

// The model's ridge must lie between the step's fillet and the end face's edge, or before the
// fillet's end with the rising cone passing below the fillet (it then bounds the body alone); the
// ridge's fillet V15 shrinks to what fits the shorter cone, but one of no size leaves the kernel no
// arc.
void checkModelRidge(const char* routine, const Values& v) {
    const ModelRidge rg = ModelRidgeOf(v(11), v(12), v(13), v(14), v(15), v(16), v(19), v(20));
    const double x0 = v(13) + v(14);
    if (rg.hidden || rg.crosses) return;
    if (!std::isnan(rg.fallingEnd)) {
        requireFallingEnd(routine,
                          "the model's falling cone at V(20) = " + Num(v(20)) +
                              " degrees from the step's fillet end V(13) + V(14) = " + Num(x0),
                          v, rg.fallingEnd);
        return;
    }
    if (!rg.meets || !(v(15) == 0 || rg.filletRadius(v(15)) > kKernelTolerance))
        Refuse(routine, "the model's cones at V(19) = " + Num(v(19)) + " and V(20) = " + Num(v(20)) +
                            " degrees must meet after the step's fillet end V(13) + V(14) = " + Num(x0) +
                            " and before the end face's edge at V(11) = " + Num(v(11)) +
                            ", with room for the ridge's fillet V(15) = " + Num(v(15)) + ": they meet at " + Num(rg.x) +
                            ", " + Num(rg.y));
}

// The two cones meet at a ridge between the step and the end face, no higher than the radius V25
// behind the step and no lower than the end face. Flats V24 apart that do not reach the ridge end
// on the falling cone, their top V23 above the axis where the cone's radius is V24/2 (view 2 draws
// that end; every code checks it, so that a size has one answer).
void checkRidge(const char* routine, const Values& v) {
    const double V11 = v(11), V13 = v(13), V16 = v(16), V19 = v(19), V20 = v(20), V24 = v(24), V25 = v(25);
    const std::string cones = "the cones at V(19) = " + Num(V19) + " and V(20) = " + Num(V20) + " degrees";
    if (!(V19 >= 0 && V19 < 90) || !(V20 >= 0 && V20 < 90))
        Refuse(routine, cones + " must each lie from 0 up to below 90 degrees");
    // Where the rising cone alone bounds the body from the step, flats at or beyond its radius there
    // end on the step, their top within the cylinder's side where their planes cut it (as flats
    // beyond the radius behind the step); flats within it end on the rising cone where its radius is
    // V(24)/2, their top above the axis and within that radius.
    const double stepAt = RisingConeAlone(V11, v(12), V13, V16, V19, V20, V25);
    if (!std::isnan(stepAt)) {
        checkModelRidge(routine, v);
        const double h = V24 / 2, side = v(12) / 2 > h ? std::sqrt(v(12) * v(12) / 4 - h * h) : 0;
        const std::string alone = "the rising cone at V(19) = " + Num(V19) +
                                  " degrees alone bounds the body from the step V(13) = " + Num(V13) +
                                  " at the radius " + Num(stepAt) + ", below V(25) = " + Num(V25) +
                                  ": the flats V(24) = " + Num(V24) + " apart";
        if (FlatsClear(v(12), V24, V25)) return;
        if (h >= stepAt - kKernelTolerance) {
            if (!(side > 0 && v(23) > -side))
                Refuse(routine, alone + ", ending on the step, must reach up to V(23) = " + Num(v(23)) + " above " +
                                    Num(-side) + ", where their planes cut the body's cylinder V(12)");
        } else if (!(v(23) > 0 && v(23) < stepAt && h > V16 / 2 + kKernelTolerance)) {
            Refuse(routine, alone + " end on the rising cone, which needs their top V(23) = " + Num(v(23)) +
                                " above the axis and below that radius, and their planes beyond the end face's "
                                "radius V(16)/2 = " +
                                Num(V16 / 2));
        } else if (h >= v(12) / 2 && !(v(23) < std::sqrt(stepAt * stepAt - h * h))) {
            // Flats beyond the body's cylinder cut the body behind the step alone.
            Refuse(routine, alone + ", at or beyond the body's diameter V(12) = " + Num(v(12)) +
                                ", need their top V(23) = " + Num(v(23)) + " within " +
                                Num(std::sqrt(stepAt * stepAt - h * h)) +
                                " of the axis, where their planes cut the step's circle");
        }
        return;
    }
    const double t19 = std::tan(V19 * kDegToRad), t20 = std::tan(V20 * kDegToRad), d = 1 - t19 * t20;
    // Where the falling cone passes below the rising one up to the end face, it alone bounds the
    // body to the end face, whose edge it makes: the flats then end on it or run to the end face.
    const double fallingEnd = FallingConeAlone(V11, V16, V19, V20, V13, V25);
    const bool fallingAlone = !std::isnan(fallingEnd);
    if (fallingAlone)
        requireFallingEnd(routine,
                          "the falling cone at V(20) = " + Num(V20) + " degrees from V(25) = " + Num(V25) +
                              " at the step V(13) = " + Num(V13),
                          v, fallingEnd);
    double y = d > 0 ? (V25 - t20 * (V11 - V13) - t19 * t20 * V16 / 2) / d : 0;
    const double x = V11 - t19 * (y - V16 / 2);
    if (fallingAlone)
        y = fallingEnd;
    else if (!(d > 0) || !(x > V13 && x <= V11) || !(y >= V16 / 2 && y <= V25))
        Refuse(routine, cones + " must meet between the step V(13) = " + Num(V13) + " and the end face V(11) = " +
                            Num(V11) + ", between the radii V(16) / 2 = " + Num(V16 / 2) + " and V(25) = " + Num(V25) +
                            ", or the falling cone pass below the rising one up to the end face");
    if (!(y > V24 / 2) && V24 / 2 < V25 && !(v(23) > 0))
        Refuse(
            routine,
            (fallingAlone ? "the falling cone reaches the end face at the radius " : cones + " meet at the radius ") +
                Num(y) + ", within half the width across the flats V(24) = " + Num(V24) +
                ": the flats end on the falling cone, which needs their top V(23) = " + Num(v(23)) + " above the axis");
    // The views draw the ridge the model builds, so that a size has one answer.
    checkModelRidge(routine, v);
}

// The flats cut the body's cylinder in every view that shows them, and the step's circle V(25).
void checkFlats(const char* routine, const Values& v, double least) {
    // Flats at or beyond the body's diameter, within the radius of a step out behind it, cut the
    // body behind the step alone (the model's body, which keeps within the cylinder, not at all):
    // their top must lie within the step's face where their planes cut its circle V(25).
    const double h = v(24) / 2;
    if (!(v(24) < v(12))) {
        const double ring = std::sqrt(v(25) * v(25) - h * h);
        if (!(std::fabs(v(23)) < ring))
            Refuse(routine, "the flats V(24) = " + Num(v(24)) + " apart, at or beyond the body's diameter V(12) = " +
                                Num(v(12)) + ", cut the step out to V(25) = " + Num(v(25)) +
                                " alone: their top V(23) = " + Num(v(23)) + " must lie within " + Num(ring) +
                                " of the axis, where their planes cut the step's circle");
    }
    // Flats wider apart than the radius behind the step end on the step; their top must then lie
    // above the cylinder's side where their planes cut it, so that they cut it (a top beyond its
    // other side runs them across it whole).
    const double side = v(12) / 2 > h ? std::sqrt(v(12) * v(12) / 4 - h * h) : 0;
    if (!(v(24) > least && v(23) < v(25) && (h < v(25) || v(23) > -side)))
        Refuse(routine, "the flats V(24) = " + Num(v(24)) + " apart, reaching up to V(23) = " + Num(v(23)) +
                            ", must lie within the radius behind the step V(25) = " + Num(v(25)) +
                            " and, ending on the step, reach above " + Num(-side) +
                            ", where their planes cut the body's cylinder V(12)");
    // The flats begin V(22) within the cylinder V(13), or at the step where the cylinder has a
    // length, as the model and view 6 need them, in every code.
    if (!(v(22) < v(13) || (v(22) == v(13) && v(13) > kKernelTolerance)))
        Refuse(routine, "the flats' start V(22) = " + Num(v(22)) +
                            " must lie within the cylinder V(13) = " + Num(v(13)) + " or at its end");
}

// The sections every code draws or builds: a body of some diameter V(12) and a step at V(13) to
// the radius V(25), in or out (view 4 too, which shows the body's circle alone: one size, one
// answer); the flats, as the model and the end view that sees them end on need them, V(24) apart
// and up to V(23) within that radius; the views' ridge and the model's, with room for its fillet,
// in every code, the flats beginning V(22) within the cylinder V(13). The model also needs a body
// length beyond the cylinder and a hub V(17) of 0 (none) or some size.
void checkSections(const MotorRequest& r) {
    const Values& v = r.v;
    const bool model = r.view == 1;
    const std::string routine = model ? "IVMABRE2KT_VIEW1" : "IVMABRE2KT_VIEW" + std::to_string(r.view);
    const double least = model ? 2 * kKernelTolerance : 0;
    RequireAbove(routine.c_str(), "the body diameter V(12)", v(12), least);
    // The outline steps at V(13) from the body's radius to V(25), in or out (the model, which does
    // not take V(25), steps in by its fillet V(14)); at the body's radius the views' cylinder runs
    // straight on into the falling cone, with no step and no step's fillet.
    RequireAbove(routine.c_str(), "the radius behind the step V(25)", v(25), least);
    // Flats at or beyond the body's diameter and the radius behind the step cut nothing: every code
    // goes without them, their height V(23) and start V(22) then bounding nothing.
    if (!FlatsClear(v(12), v(24), v(25))) checkFlats(routine.c_str(), v, least);
    if (!model) return;
    RequireAbove(routine.c_str(), "the body length V(11)", v(11), kKernelTolerance);
    if (!(v(13) < v(11)))
        Refuse(routine.c_str(),
               "the cylinder's length V(13) = " + Num(v(13)) + " must be below the body length V(11) = " + Num(v(11)));
    if (v(17) != 0) RequireAbove(routine.c_str(), "the hub diameter V(17)", v(17), 2 * kKernelTolerance, " (0: none)");
    // The model takes the views' ridge too (and the views its own), so that a size has one answer.
    checkRidge(routine.c_str(), v);
}

bool ridgedBodyDispatch(MotorRequest& r) {
    int32_t o = r.origin, w = r.width, f = r.font;
    Values& v = r.v;
    checkSections(r);
    double *V11 = v.at(11), *V12 = v.at(12), *V13 = v.at(13), *V14 = v.at(14), *V15 = v.at(15), *V16 = v.at(16),
           *V17 = v.at(17), *V18 = v.at(18), *V19 = v.at(19), *V20 = v.at(20), *V22 = v.at(22), *V23 = v.at(23),
           *V24 = v.at(24), *V25 = v.at(25);
    switch (r.view) {
    case 1:
        if (*V24 >= *V12)
            build3d::optionalPiece("the flats",
                                   "V(24) = " + Num(*V24) + " apart, at or beyond the body's diameter V(12) = " +
                                       Num(*V12) + ": they cut nothing",
                                   [] { return 0; });
        IVMABRE2KT_VIEW1(V11, V12, V13, V14, V15, V16, V17, V18, V19, V20, V22, V23, V24);
        return true;
    case 2:
        checkRidge("IVMABRE2KT_VIEW2", v);
        IVMABRE2KT_VIEW2(&w, &f, &o, V12, V16, V11, V13, V19, V20, V25, V17, V18, V14, V15, V24, V22, V23);
        return true;
    case 3:
        checkRidge("IVMABRE2KT_VIEW3", v);
        dm::TurnSystem(90, 0, 0);
        IVMABRE2KT_VIEW3(&w, &f, &o, V25, V13, V16, V11, V12, V24, V17, V18, V20, V19, V15, V14);
        dm::TurnSystem(-90, 0, 0);
        return true;
    // The end views take the side views' ridge, so that the views give one answer for one size.
    case 4:
        checkRidge("IVMABRE2KT_VIEW4", v);
        IVMABRE2KT_VIEW4(&w, &f, &o, V12);
        return true;
    case 5:
        checkRidge("IVMABRE2KT_VIEW5", v);
        {
            // Where the rising cone alone bounds the body, the step's circle is where it leaves the step
            // (the flats end on the step: at its radius within the kernel's tolerance, on it).
            const double alone = RisingConeAlone(*V11, *V12, *V13, *V16, *V19, *V20, *V25);
            double step = *V25;
            if (!std::isnan(alone))
                step = FlatsClear(*V12, *V24, *V25) || *V24 / 2 < alone - kKernelTolerance ? alone
                                                                                           : std::fmin(alone, *V24 / 2);
            // Where the falling cone alone bounds the body, the end face's circle is where it ends.
            const double fallEnd = FallingConeAlone(*V11, *V16, *V19, *V20, *V13, *V25);
            double end = std::isnan(fallEnd) ? *V16 : 2 * fallEnd;
            IVMABRE2KT_VIEW5(&w, &f, &o, V12, &step, &end, V17, V23, V24, V14);
        }
        return true;
    case 6:
        checkRidge("IVMABRE2KT_VIEW6", v);
        dm::TurnSystem(-90, 0, 0);
        IVMABRE2KT_VIEW6(&w, &f, &o, V11, V13, V12, V16, V20, V19, V25, V23, V24, V22, V17, V18, V14, V15);
        dm::TurnSystem(90, 0, 0);
        return true;
    default: return false;
    }
}

}  // namespace

void IVMABRE2KT_VIEW2(int32_t* width, int32_t* font, int32_t* O, double* V12, double* V16, double* V11, double* V13,
                      double* V19, double* V20, double* V25, double* V17, double* V18, double* V14, double* V15,
                      double* V24, double* V22, double* V23) {
    setDefaultWidth(*width);
    setDefaults(*font, *width);
    const int32_t o = *O, a = at(o, 0, 0), n = normalAt(a);
    const double t19 = std::tan(*V19 * kDegToRad), t20 = std::tan(*V20 * kDegToRad);
    auto P = [o](double x, double y) { return at(o, x, y); };
    // Where the rising cone alone bounds the body, the step runs in to it and the outline follows it
    // from there: no falling cone, no ridge.
    const double alone = RisingConeAlone(*V11, *V12, *V13, *V16, *V19, *V20, *V25);
    const bool risingAlone = !std::isnan(alone);
    // Where the falling cone alone bounds the body, it ends on the end face, at its edge there: no
    // rising cone, no ridge.
    const double fallEnd = FallingConeAlone(*V11, *V16, *V19, *V20, *V13, *V25);
    const bool fallingAlone = !std::isnan(fallEnd), ridge = !risingAlone && !fallingAlone;
    // A radius behind the step at the body's leaves no step: the cylinder runs on into the falling
    // cone, with no step's fillet.
    const bool noStep = !risingAlone && std::fabs(*V25 - *V12 / 2) <= kKernelTolerance;
    const int32_t p3 = P(*V13, risingAlone ? alone
                               : noStep    ? *V12 / 2
                                           : *V25),
                  p4 = P(*V11, *V25 - t20 * (*V11 - *V13)), p5 = P(*V11, *V16 / 2),
                  p6 = P(*V11 - t19 * (*V12 - *V16) / 2, *V12 / 2);
    const int32_t p7 = risingAlone ? p3 : fallingAlone ? p4 : crossing(line(p3, p4), line(p5, p6));
    const auto [x7, y7] = relative(p7, o);
    // The line along the flats reaches the outline's widest radius: behind a step out (V25 above
    // V12/2) the ridge's circle lies outside the body's.
    const double reach = std::fmax(*V12 / 2, *V25);
    const int32_t p13 = P(*V24 / 2, 0), p14 = P(*V24 / 2, -reach), l3 = line(p13, p14);
    // Flats at or beyond the body's diameter cut nothing (the outline alone is drawn).
    const bool clear = FlatsClear(*V12, *V24, *V25);
    // Flats at or beyond the body's diameter, within the radius of a step out, cut the body behind
    // the step alone: their outline starts on the step, where their planes cut its circle.
    const bool ring = !clear && *V24 >= *V12;
    const double y15 = clear || ring ? -*V12 / 2 : relative(crossing(circle(*V12 / 2, n), l3), o).second;
    const double stepR = risingAlone ? alone : *V25;
    // Flats that reach the ridge end midway between it and the end face, as deep as they cut the
    // ridge; flats wider apart end on the falling cone where its radius is V24/2, at no depth.
    // Flats wider apart than the radius behind the step end on the step itself.
    // Where the rising cone alone bounds the body, flats within its radius at the step end on it
    // where its radius is V24/2, at no depth.
    const bool pastRidge = !risingAlone && y7 > *V24 / 2,
               onStep = risingAlone ? *V24 / 2 >= alone - kKernelTolerance : *V24 / 2 >= *V25;
    // Their outline on the step runs up to where their plane leaves the step's face at that radius.
    const bool flatsOnCone = risingAlone && !clear && !onStep;
    // Flats ending on the step whose top lies at or beyond where their planes leave the cylinder
    // run across it whole: their top is that line, with no fillet at its corner.
    const bool across = onStep && !clear && *V23 >= -y15;
    const double top = across ? -y15 : *V23;
    const double y16 = pastRidge ? relative(crossing(circle(y7, n), l3), o).second : 0.0;
    const double xEnd = clear         ? *V13
                        : pastRidge   ? (*V11 + x7) / 2
                        : risingAlone ? *V11 - t19 * (*V24 / 2 - *V16 / 2)
                                      : *V13 + (*V25 - *V24 / 2) / t20;
    const int32_t p8 = P(0, *V12 / 2), p9 = P(*V13, *V12 / 2), p10 = P(*V11, *V17 / 2), p11 = P(*V11 + *V18, *V17 / 2),
                  p12 = P(*V11 + *V18, 0), p17 = P(*V22, top), p18 = P(xEnd, *V23), p19 = P(xEnd, y16),
                  p20 = P(*V22, y15), p21 = P(*V13, top), p22 = P(*V13, -*V12 / 2), p23 = P(*V13, y15),
                  p24 = P(x7 - *V15 / 2, y7), p25 = P(x7 - *V15 / 2, -y7),
                  p27 = P(*V13, flatsOnCone || ring ? -std::sqrt(stepR * stepR - *V24 * *V24 / 4)
                                : noStep            ? y15
                                                    : y15 + *V14),
                  p28 = P(*V11, -*V17 / 2), m = P(*V11 / 2, 0);
    const int32_t l4 = line(p24, p25);
    const int32_t p30 = pastRidge && ridge ? crossing(l4, line(p27, p19)) : p25,
                  p31 = pastRidge && ridge ? crossing(l4, line(p17, p18)) : p24;
    const int32_t la = line(a, p12);
    const int32_t e1 = line(a, p8), e2 = risingAlone ? 0 : line(p3, p7), e3 = line(fallingAlone ? p7 : p5, p10),
                  e4 = fallingAlone ? 0 : line(p7, p5), e5 = line(p8, p9), e6 = noStep ? 0 : line(p9, p3),
                  e7 = line(p10, p11), e8 = line(p11, p12);
    const int32_t f1 = risingAlone || noStep ? 0 : fillet(e6, e2, *V14), f2 = ridge ? fillet(e2, e4, *V15) : 0;
    const int32_t g1 = openGroup();
    mirror(gather({e1, e2, e3, e4, e5, e6, e7, e8, f1, f2}), la);
    closeGroup(g1);
    silhouette(contour(g1));
    const int32_t g2 = openGroup();
    if (clear) {
        // No flats: the step's edge across the body, the end face's and the ridge's thick line.
        line(p9, p22);
        line(p10, p28);
        setDefaultWidth(2);
        if (ridge) line(p25, p24);
        setDefaultWidth(*width);
        closeGroup(g2);
        fixAll({g1, g2});
        close(*width, *font, m, *V11 / 2 + 2, 0, 1);
        return;
    }
    line(p9, ring ? p22 : p21);
    line(p10, p28);
    // Flats that run to the end face end on its edge there, with no line or fillet of their own.
    const bool toEndFace = fallingAlone && pastRidge;
    const int32_t j1 = ring ? 0 : line(p17, p21), j2 = onStep || toEndFace ? 0 : line(p19, p18),
                  j3 = ring ? 0 : line(p20, p17);
    if (!ring) {
        line(p20, p23);
        line(p22, p23);
    }
    // With no step the flats' lower line runs on from the cylinder along the falling cone.
    const int32_t j4 = onStep || ring || noStep ? 0 : line(p23, p27);
    // The ridge's thick lines, cut where the flats cross it, or whole.
    setDefaultWidth(2);
    if (ridge && pastRidge) {
        line(p25, p30);
        line(p24, p31);
    } else if (ridge) {
        line(p25, p24);
    }
    setDefaultWidth(*width);
    int32_t j5 = 0;
    if (onStep) {
        line(p21, p23);
    } else {
        line(p21, p18);
        j5 = line(p27, p19);
        if (j4 != 0) fillet(j4, j5, *V14);
    }
    if (!ring && !across) fillet(j3, j1, *V14);
    if (!onStep && !toEndFace) fillet(j5, j2, *V15);
    closeGroup(g2);
    fixAll({g1, g2});
    close(*width, *font, m, *V11 / 2 + 2, 0, 1);
}

void IVMABRE2KT_VIEW3(int32_t* width, int32_t* font, int32_t* O, double* V25, double* V13, double* V16, double* V11,
                      double* V12, double* V24, double* V17, double* V18, double* V20, double* V19, double* V15,
                      double* V14) {
    (void)V24;
    setDefaultWidth(*width);
    setDefaults(*font, *width);
    const int32_t o = *O, a = at(o, 0, 0);
    const double t19 = std::tan(*V19 * kDegToRad), t20 = std::tan(*V20 * kDegToRad);
    auto P = [o](double x, double y) { return at(o, x, y); };
    // The step in to the rising cone where it alone bounds the body: no falling cone, no ridge.
    const double alone = RisingConeAlone(*V11, *V12, *V13, *V16, *V19, *V20, *V25);
    const bool risingAlone = !std::isnan(alone);
    // The falling cone alone to the end face's edge where it passes below the rising one.
    const bool fallingAlone = !std::isnan(FallingConeAlone(*V11, *V16, *V19, *V20, *V13, *V25)),
               ridge = !risingAlone && !fallingAlone;
    // No step where the radius behind it is the body's: the cylinder runs on into the falling cone.
    const bool noStep = !risingAlone && std::fabs(*V25 - *V12 / 2) <= kKernelTolerance;
    const int32_t q2 = P(risingAlone ? alone
                         : noStep    ? *V12 / 2
                                     : *V25,
                         -*V13),
                  q3 = P(*V25 - t20 * (*V11 - *V13), -*V11), q4 = P(*V16 / 2, -*V11),
                  q5 = P(*V25, -*V11 + t19 * (*V25 - *V16 / 2));
    const int32_t q6 = risingAlone ? q2 : fallingAlone ? q3 : crossing(line(q2, q3), line(q4, q5));
    const auto [x6, y6] = relative(q6, o);
    const int32_t q7 = P(*V12 / 2, 0), q8 = P(*V12 / 2, -*V13), q12 = P(*V17 / 2, -*V11),
                  q13 = P(*V17 / 2, -*V11 - *V18), q14 = P(0, -*V11 - *V18), q15 = P(-*V17 / 2, -*V11),
                  q16 = P(0, y6 + *V15 / 2), q17 = P(x6, y6 + *V15 / 2), m = P(0, -*V11 / 2);
    const int32_t la = line(a, q14);
    const int32_t s1 = line(a, q7), s2 = line(fallingAlone ? q6 : q4, q12), e3 = fallingAlone ? 0 : line(q4, q6),
                  s4 = line(q7, q8), e5 = risingAlone ? 0 : line(q6, q2), e6 = noStep ? 0 : line(q2, q8),
                  s7 = line(q12, q13), s8 = line(q13, q14);
    const int32_t f1 = ridge ? fillet(e3, e5, *V15) : 0, f2 = risingAlone || noStep ? 0 : fillet(e5, e6, *V14);
    const int32_t g1 = openGroup();
    mirror(gather({s1, s2, e3, s4, e5, e6, s7, s8, f1, f2}), la);
    closeGroup(g1);
    silhouette(contour(g1));
    const int32_t g2 = openGroup();
    setDefaultWidth(2);
    if (ridge) mirror(line(q16, q17), la);
    setDefaultWidth(*width);
    mirror(line(q12, q15), la);
    closeGroup(g2);
    fixAll({g1, g2});
    close(*width, *font, m, 0, *V11 / 2 + 3, 3);
}

void IVMABRE2KT_VIEW4(int32_t* width, int32_t* font, int32_t* O, double* V12) {
    setDefaultWidth(*width);
    setDefaults(*font, *width);
    const int32_t o = *O, n = normalAt(at(o, 0, 0));
    const int32_t g1 = openGroup();
    circle(*V12 / 2, n);
    closeGroup(g1);
    silhouette(contour(g1));
    fix(g1);
    close(*width, *font, o, *V12 / 2 + 2, *V12 / 2 + 2, 2);
}

void IVMABRE2KT_VIEW5(int32_t* width, int32_t* font, int32_t* O, double* V12, double* V25, double* V16, double* V17,
                      double* V23, double* V24, double* V14) {
    setDefaultWidth(*width);
    setDefaults(*font, *width);
    const int32_t o = *O, n = normalAt(at(o, 0, 0));
    auto P = [o](double x, double y) { return at(o, x, y); };
    // The lines to the circle V25 reach the outline's widest radius: a step out (V25 above V12/2)
    // puts that circle outside the body's.
    const double reach = std::fmax(*V12 / 2, *V25);
    const int32_t r3 = P(0, *V23), r4 = P(reach, *V23), r5 = P(*V24 / 2, *V23), r6 = P(*V24 / 2, -reach),
                  r9 = P(0, *V25), r10 = P(0, -*V25);
    // Flats wider apart than the radius behind the step miss its circle: they notch the step's face
    // from their top V23 and their plane V24/2 out to the body's circle, and the circle V25 is whole.
    const double h = *V24 / 2, r = *V12 / 2;
    const bool onStep = h >= *V25, clear = FlatsClear(*V12, *V24, *V25);
    std::vector<int32_t> notch;
    int32_t la = 0;
    // The fillet where a flat meets its top keeps within the ledge from the flat out to the circle
    // it notches: V14, or half the ledge where that is narrower (the ledge keeps a line to the
    // circle).
    const auto corner = [&](double radius) {
        const double ledge = std::sqrt(radius * radius - *V23 * *V23) - h;
        return ledge > *V14 ? *V14 : ledge / 2;
    };
    if (clear) {
        // No flats: the circle V25 is whole.
    } else if (onStep && !(corner(r) > kKernelTolerance)) {
        // Flats whose top lies at or beyond where their planes leave the body's circle cross it
        // whole: no ledge, no fillet.
        const double y = std::sqrt(r * r - h * h);
        la = line(r9, r10);
        notch = {line(P(h, y), P(h, -y))};
    } else if (onStep) {
        la = line(r9, r10);
        const int32_t b3 = line(r5, P(h, -std::sqrt(r * r - h * h))),
                      b4 = line(P(std::sqrt(r * r - *V23 * *V23), *V23), r5);
        notch = {b3, b4, fillet(b4, b3, corner(r))};
    } else if (corner(*V25) > kKernelTolerance) {
        const int32_t c1 = circle(*V25, n), r7 = crossing(c1, line(r3, r4)), r8 = crossing(c1, line(r5, r6));
        la = line(r9, r10);
        const int32_t b1 = arc(*V25, r7, r9, n), b2 = arc(*V25, r10, r8, n), b3 = line(r5, r8), b4 = line(r7, r5);
        notch = {b1, b2, b3, b4, fillet(b4, b3, corner(*V25))};
    } else {
        // Flats whose top lies at or beyond where their planes leave the circle V25 cross it whole:
        // no ledge, no fillet.
        const double y = std::sqrt(*V25 * *V25 - h * h);
        const int32_t r7 = P(h, y), r8 = P(h, -y);
        la = line(r9, r10);
        notch = {arc(*V25, r7, r9, n), arc(*V25, r10, r8, n), line(r7, r8)};
    }
    const int32_t g1 = openGroup();
    circle(*V12 / 2, n);
    closeGroup(g1);
    silhouette(contour(g1));
    const int32_t g2 = openGroup();
    if (!clear) mirror(gather(notch), la);
    if (onStep) circle(*V25, n);
    // An end face or a hub of no diameter is none.
    if (*V16 != 0) circle(*V16 / 2, n);
    if (*V17 != 0) circle(*V17 / 2, n);
    closeGroup(g2);
    fixAll({g1, g2});
    close(*width, *font, o, *V12 / 2 + 2, *V12 / 2 + 2, 2);
}

}  // namespace tivrend::ma

void IVMABRE2KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::dm::RunMotorRoot("IVMABRE2KT", control, values, texts, status, nullptr, tivrend::ma::ridgedBodyDispatch);
}
