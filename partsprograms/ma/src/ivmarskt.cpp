// IVMARSKT: the root's dispatch and the 2D views.
#include "ivmarskt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "build3d.h"
#include "dm_motor_root.h"
#include "draw2d.h"
#include "tivrend/constants.h"
#include "tivrend/family_roots.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::ma {

using namespace tivrend::draw2d;
using dm::MotorRequest;

namespace {

// The sizes each code draws or builds: the body's length (views 2, 3 and the model), the first
// section (views 4, 5 and the model), the second section and the pins on their pitch circle
// clear of the axis (view 5 and the detailed model), the pins' length (views 2, 3 and the models).
// The model's solids must also be thicker than the kernel's tolerance: the step V12 before the
// ring line V11 - V19, the ring V19 long and wider than the recess V15 (0: none).
void checkRecessedBody(const MotorRequest& r) {
    const Values& v = r.v;
    const bool model = r.view == 1, detailed = model && r.mode == 1, sides = r.view == 2 || r.view == 3;
    const char* routine = model   ? (detailed ? "IVMARSKT_SOLID11" : "IVMARSKT_SOLID13")
                          : sides ? (r.view == 2 ? "IVMARSKT_VIEW2" : "IVMARSKT_VIEW3")
                                  : "IVMARSKT_VIEW45";
    const double least = model ? kKernelTolerance : 0;
    if (model || sides) RequireAbove(routine, "the overall length V(11)", v(11), least);
    if (model || sides) RequireAbove(routine, "the pins' length V(21)", v(21), least);
    if (model || r.view == 4 || r.view == 5) RequireAbove(routine, "the first section's diameter V(13)", v(13), least);
    if (detailed || r.view == 5) {
        RequireAbove(routine, "the second section's diameter V(14)", v(14), least);
        RequireAbove(routine, "the pins' diameter V(22)", v(22), least);
        if (!(v(18) > v(22)))
            Refuse(routine, "the pins' pitch circle V(18) = " + Num(v(18)) +
                                " must be wider than the pins V(22) = " + Num(v(22)) + " (the pins clear of the axis)");
    }
    // The recess lies inside the second section: every code refuses a wider one (view 5 drew its
    // circle outside the section's).
    if (!(v(14) - v(15) > 2 * least))
        Refuse(routine, "the second section's diameter V(14) = " + Num(v(14)) +
                            " must be above the recess's V(15) = " + Num(v(15)));
    // The second section runs from the step face to the ring line: every code refuses a step at or
    // past that line (the side views folded their outline back over itself there).
    if (!(v(11) - v(19) - v(12) > least))
        Refuse(routine, "the step face V(12) = " + Num(v(12)) +
                            " must lie before the ring line V(11) - V(19) = " + Num(v(11) - v(19)));
    // Pins wholly past the first section's rim are left out (PinsOffStepFace).
    if (!model) return;
    RequireAbove(routine, "the step face's place V(12)", v(12), kKernelTolerance);
    RequireAbove(routine, "the ring's length V(19)", v(19), kKernelTolerance);
    if (v(15) != 0) RequireAbove(routine, "the recess's diameter V(15)", v(15), 2 * kKernelTolerance, " (0: none)");
}

bool recessedBodyDispatch(MotorRequest& r) {
    checkRecessedBody(r);
    int32_t o = r.origin, w = r.width, f = r.font, view = r.view;
    Values& v = r.v;
    double *V11 = v.at(11), *V12 = v.at(12), *V13 = v.at(13), *V14 = v.at(14), *V15 = v.at(15), *V16 = v.at(16),
           *V18 = v.at(18), *V19 = v.at(19), *V20 = v.at(20), *V21 = v.at(21), *V22 = v.at(22);
    switch (r.view) {
    case 1: {
        int32_t p = dm::Origin3d();
        if (r.mode == 1) {
            IVMARSKT_VIEW11(&p, V11, V12, V13, V14, V15, V16, V19, V20, V18, V21, V22);
        } else if (PinsOffStepFace(*V13, *V18, *V22)) {
            // The simplified model's first section reaches over the pins: without them it ends at
            // the step face, as the detailed model's does.
            double none = 0;
            build3d::optionalPiece("the pins", OffStepFaceNote(*V13, *V18, *V22), [] { return 0; });
            IVMARSKT_VIEW13(&p, V11, V12, V13, V14, V15, V19, &none);
        } else {
            IVMARSKT_VIEW13(&p, V11, V12, V13, V14, V15, V19, V21);
        }
        return true;
    }
    case 2: IVMARSKT_VIEW2(&o, &w, &f, V11, V12, V13, V14, V16, V19, V20, V18, V21, V22); return true;
    case 3: IVMARSKT_VIEW3(&o, &w, &f, V11, V12, V13, V14, V16, V19, V20, V18, V21, V22); return true;
    case 4:
    case 5: IVMARSKT_VIEW45(&o, &w, &f, &view, V13, V14, V15, V16, V20, V18, V22); return true;
    default: return false;
    }
}

// The side views: the outline, the step and the ring line, then the pins seen from the side at
// the height that `height` gives for the angle from +y (radians) on the pitch circle's radius.
void sideView(const char* routine, int32_t o, int32_t width, int32_t font, double V11, double V12, double V13,
              double V14, double V16, double V19, double V20, double V18, double V21, double V22,
              double (*height)(double angle, double radius)) {
    const double pitch = PinPitch(routine, V16);
    setDefaults(font, width);
    HiddenLines hidden;
    const int32_t e = at(o, V11, 0), axis = line(o, e), m = at(o, V11 / 2, 0);
    const int32_t c1 = at(o, V11, V14 / 2), c2 = at(o, V11 - V19, V14 / 2), c3 = at(o, V12, V14 / 2),
                  c4 = at(o, V12, V13 / 2), c5 = at(o, 0, V13 / 2);
    const int32_t c6 = mirror(c5, axis), c7 = mirror(c4, axis), c8 = mirror(c3, axis), c9 = mirror(c2, axis),
                  c10 = mirror(c1, axis);
    const int32_t outline = openGroup();
    polygon({c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c1});
    closeGroup(outline);
    const int32_t edges = openGroup();
    line(c8, c3);
    line(c2, c9);
    closeGroup(edges);
    centreLine(m, 1.05 * V11 / 2, 0, 1);
    silhouette(outline);
    fixAll({outline, edges});
    raiseLevel(1.0);
    const auto n = static_cast<int32_t>(V16);
    const double start = V20 == 1.0 ? pitch / 2 : 0;
    for (int32_t k = 0; k < (PinsOffStepFace(V13, V18, V22) ? 0 : std::max(n, 1)); ++k) {
        int32_t p = at(o, V12, height((start + k * pitch) * kDegToRad, V18 / 2));
        CYL_SIDE_VIEW_EXT(&p, &width, &font, &V21, &V22, &V12);
    }
    hidden.restore();
    raiseLevel(-1.0);
}

double upright(double angle, double radius) { return std::cos(angle) * radius; }
double across(double angle, double radius) { return -std::sin(angle) * radius; }

}  // namespace

bool PinsOffStepFace(double V13, double V18, double V22) { return !(V18 - V22 < V13); }

std::string OffStepFaceNote(double V13, double V18, double V22) {
    return "their pitch circle V(18) = " + Num(V18) + " less their diameter V(22) = " + Num(V22) +
           " lies at or past the first section's diameter V(13) = " + Num(V13) + ", off the step face";
}

double PinPitch(const char* routine, double V16) {
    if (V16 == 0 || std::isnan(V16)) Refuse(routine, "the number of pins V(16) = " + Num(V16) + " gives no pitch");
    return 360 / V16;
}

void IVMARSKT_VIEW2(int32_t* O, int32_t* width, int32_t* font, double* V11, double* V12, double* V13, double* V14,
                    double* V16, double* V19, double* V20, double* V18, double* V21, double* V22) {
    sideView("IVMARSKT_VIEW2", *O, *width, *font, *V11, *V12, *V13, *V14, *V16, *V19, *V20, *V18, *V21, *V22, upright);
}

void IVMARSKT_VIEW3(int32_t* O, int32_t* width, int32_t* font, double* V11, double* V12, double* V13, double* V14,
                    double* V16, double* V19, double* V20, double* V18, double* V21, double* V22) {
    sideView("IVMARSKT_VIEW3", *O, *width, *font, *V11, *V12, *V13, *V14, *V16, *V19, *V20, *V18, *V21, *V22, across);
}

void IVMARSKT_VIEW45(int32_t* O, int32_t* width, int32_t* font, int32_t* view, double* V13, double* V14, double* V15,
                     double* V16, double* V20, double* V18, double* V22) {
    const bool pins = *view == 5;
    double pitch = pins ? PinPitch("IVMARSKT_VIEW45", *V16) : 0;
    setDefaults(*font, *width);
    int32_t o = *O;
    const int32_t v = normalAt(o);
    const int32_t outline = openGroup();
    circle(*V13 / 2, v);
    closeGroup(outline);
    const int32_t inner = openGroup();
    if (pins) {
        circle(*V14 / 2, v);
        // A recess of no diameter is none.
        if (*V15 != 0) circle(*V15 / 2, v);
    }
    closeGroup(inner);
    centreLine(o, 1.05 * *V13 / 2, 1.05 * *V13 / 2, 2);
    if (pins && !PinsOffStepFace(*V13, *V18, *V22)) {
        int32_t w = *width, f = *font;
        PITCH_HOLE_VIEW(&o, &w, &f, V18, &pitch, V22, V20);
        for (int32_t m = 1; m < static_cast<int32_t>(*V16); ++m) {
            dm::TurnSystem(m * pitch, 0, 0);
            PITCH_HOLE_VIEW(&o, &w, &f, V18, &pitch, V22, V20);
            dm::TurnSystem(-m * pitch, 0, 0);
        }
    }
    silhouette(outline);
    fixAll({outline, inner});
}

}  // namespace tivrend::ma

void IVMARSKT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::dm::RunMotorRoot("IVMARSKT", control, values, texts, status, nullptr, tivrend::ma::recessedBodyDispatch);
}
