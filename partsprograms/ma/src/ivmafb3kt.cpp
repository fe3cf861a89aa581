// IVMAFB3KT: the root's dispatch and the 2D views.
#include "ivmafb3kt.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "dm_motor_root.h"
#include "dm_word_mark.h"
#include "draw2d.h"
#include "tivrend/angles.h"
#include "tivrend/constants.h"
#include "tivrend/family_roots.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::ma {

using namespace tivrend::draw2d;
using dm::MotorRequest;

namespace {

void checkChord(const char* routine, double V18, double V20) {
    if (!(V20 > 0) || !(V18 <= V20))
        Refuse(routine, "the saddle width V(18) = " + Num(V18) +
                            " must not exceed the body diameter V(20) = " + Num(V20) + ", which must be above 0");
}

// The closed outline through the points with fillets of radius r at the listed corners (indices
// of the points), the cross lines, the axis line and the silhouette.
void bodyOutline(int32_t o, const std::vector<int32_t>& points, const std::vector<size_t>& corners, double r,
                 const std::vector<std::pair<int32_t, int32_t>>& crossLines, double V11) {
    const int32_t m = at(o, V11 / 2, 0);
    const int32_t outline = openGroup();
    const std::vector<int32_t> lines = closedLines(points);
    std::vector<double> radii(lines.size(), 0.0);
    for (size_t c : corners) radii[c - 1] = r;
    filletCorners(lines, radii);
    closeGroup(outline);
    const int32_t cross = openGroup();
    for (auto [a, b] : crossLines) line(a, b);
    closeGroup(cross);
    centreLine(m, V11 / 2 + 3, 0, 1);
    silhouette(contour(outline));
    fixAll({outline, cross});
}

// The filleted corners of the outline whose chamfer starts at the point `first` (its end face's
// two points follow it, then the chamfer's other start): both chamfer starts, and for a chamfer
// (c != 0) the end face's corners. An end face of no diameter V(17) is one point on the axis: the
// second is taken out of the points and its corners are not filleted.
std::vector<size_t> endCorners(std::vector<int32_t>& points, size_t first, double c, double V17, double V20) {
    // An end face of the body's diameter: the end square to the body, its two corners filleted.
    if (EndFaceFlush(V17, V20)) {
        const auto at = points.begin() + static_cast<std::ptrdiff_t>(first + 1);
        points.erase(at, at + 2);
        return {first, first + 1};
    }
    if (V17 == 0) {
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(first + 2));
        return {first, first + 2};
    }
    return c == 0 ? std::vector<size_t>{first, first + 3} : std::vector<size_t>{first, first + 1, first + 2, first + 3};
}

void body(MotorRequest& r) {
    int32_t o = r.origin, w = r.width, f = r.font;
    Values& v = r.v;
    if (!HasFrontSection(v(16), v(21)))
        IVMAFB3KT_VIEW237(&o, &w, &f, v.at(11), v.at(13), v.at(14), v.at(17), v.at(20), v.at(37));
    else
        IVMAFB3KT_VIEW237_B(&o, &w, &f, v.at(11), v.at(12), v.at(13), v.at(14), v.at(15), v.at(17), v.at(18), v.at(20),
                            v.at(37), v.at(16), v.at(21));
}

// The values every code draws or builds with: a body and (where drawn) a saddle of some size, the front
// section (where there is one) of another diameter than the body with its cone ending after the start
// face and before the chamfer, and
// the chamfer within the body's length. The model also needs the box's solids thicker than the
// kernel's tolerance and the box wider and longer than its rims' radius V31 twice; the simplified
// model a body and a box block thicker than that tolerance.
void checkConedBody(const MotorRequest& r) {
    const Values& v = r.v;
    const bool front = HasFrontSection(v(16), v(21)), simplified = r.view == 1 && r.mode == 3;
    const bool model = r.view == 1 && !simplified, saddle = r.view != 2 && r.view != 7 && !simplified;
    const char* routine = simplified    ? "IVMAFB3KT_SOLID13"
                          : model       ? (front ? "IVMAFB3KT_SOLID11_ALT" : "IVMAFB3KT_SOLID11")
                          : !saddle     ? (front ? "IVMAFB3KT_VIEW237_B" : "IVMAFB3KT_VIEW237")
                          : r.view == 3 ? "IVMAFB3KT_VIEW3"
                                        : "IVMAFB3KT_VIEW45";
    // Views 2 and 7 and the simplified model have no saddle.
    if (saddle) SaddleFoot(routine, v(18), v(20));
    if (saddle) RequireAbove(routine, "the saddle width V(18)", v(18), model ? kKernelTolerance : 0);
    RequireAbove(routine, "the body diameter V(20)", v(20), simplified ? kKernelTolerance : 0);
    RequireAbove(routine, "the body's length V(11)", v(11), kKernelTolerance);
    CheckFarEndFace(routine, v(17), v(20));
    CheckHoodFillets(
        routine, [&v](int k) { return v(k); }, ChamferLength(routine, v(17), v(20), v(37)), front);
    // The simplified model's body has no chamfer, the end views draw none.
    const double c = simplified || r.view == 4 || r.view == 5 ? 0 : ChamferLength(routine, v(17), v(20), v(37));
    double start = 0;
    // The end views draw the front section's and the body's circles alone, and refuse what the
    // other codes refuse.
    if (front) {
        // A cone of no length leaves its outline a line of none; one narrower than the body runs
        // back from the section's end and must end after the start face.
        // A section of the body's diameter makes no step: the body runs straight on from the start face.
        start = FrontStepVanishes(v(16), v(20)) ? 0 : v(21) + (v(16) - v(20)) / 2 * std::tan(kSectionCone);
        if (!FrontStepVanishes(v(16), v(20)) && !(start > kKernelTolerance))
            Refuse(routine,
                   "the front section's diameter V(16) = " + Num(v(16)) +
                       " below the body diameter V(20) = " + Num(v(20)) +
                       " has its cone (V(16) - V(20))/2 tan 56.5 degrees long running back from V(21) = " + Num(v(21)) +
                       ", which must end after the start face: V(21) + " + Num(start - v(21)) + " = " + Num(start));
    }
    if (!(start + c < v(11))) {
        std::string parts =
            front ? "the front section and its cone (" + Num(start) + " long from V(21), V(16), V(20))" : "";
        if (c != 0)
            parts += (front ? " and the chamfer of V(37) = " : "the chamfer of V(37) = ") + Num(v(37)) + " degrees (" +
                     Num(c) + " long)";
        Refuse(routine, parts + " must fit within the body's length V(11) = " + Num(v(11)));
    }
    // Views 2 and 7 (but in mode 1) draw the box from outside: its outline with corners V(30), the
    // outer face with corners V(31).
    if (r.view == 2 || (r.view == 7 && r.mode != 1)) {
        for (auto [k, radius, what] : {std::tuple{23, 30, "the box width"},
                                       {24, 30, "the box length"},
                                       {25, 31, "the outer face's length"},
                                       {26, 31, "the outer face's width"}})
            if (!(v(k) > 2 * v(radius) + kKernelTolerance))
                Refuse(routine, std::string(what) + " V(" + std::to_string(k) + ") = " + Num(v(k)) +
                                    " must be above twice its corner radius V(" + std::to_string(radius) +
                                    ") = " + Num(v(radius)) + " in the view from outside");
    }
    // The simplified model's box is a block V(23) by V(24) from the axis up to V(19).
    if (simplified)
        for (auto [k, what] : {std::pair{19, "the box's outer face"}, {23, "the box width"}, {24, "the box length"}})
            RequireAbove(routine, std::string(what) + " V(" + std::to_string(k) + ")", v(k), kKernelTolerance);
    if (!model) return;
    for (auto [k, what] : {std::pair{15, "the saddle length"},
                           {25, "the outer face's length"},
                           {26, "the outer face's width"},
                           {28, "the tapered height at the outer end"},
                           {35, "the tapered height at the inner end"}})
        RequireAbove(routine, std::string(what) + " V(" + std::to_string(k) + ")", v(k), kKernelTolerance);
    if (v(21) != 0) RequireAbove(routine, "the front section's length V(21)", v(21), kKernelTolerance, " (0: none)");
    if (v(31) != 0) RequireAbove(routine, "the rims' corner radius V(31)", v(31), kKernelTolerance, " (0: none)");
    if (!(v(27) - v(28) - v(35) > kKernelTolerance))
        Refuse(routine, "the box height V(27) = " + Num(v(27)) + " must be above its tapered heights V(28) = " +
                            Num(v(28)) + " and V(35) = " + Num(v(35)) + " together");
    for (auto [k, what] : {std::pair{23, "width"}, {24, "length"}})
        if (!(v(k) > 2 * v(31) + kKernelTolerance))
            Refuse(routine, std::string("the box ") + what + " V(" + std::to_string(k) + ") = " + Num(v(k)) +
                                " must be above twice the rims' corner radius V(31) = " + Num(v(31)));
}

// The box seen from its outer face at the box centre A.
int32_t boxFromOutside(MotorRequest& r) {
    int32_t w = r.width, f = r.font;
    Values& v = r.v;
    int32_t a = at(r.origin, v(11) - v(12), 0);
    IVMAFB3KT_VIEW27(&w, &f, &a, v.at(23), v.at(24), v.at(30), v.at(26), v.at(25), v.at(31));
    return a;
}

void wordMark(MotorRequest& r, int32_t a) {
    // The models go without a mark reaching past the outer face; so do the views.
    if (!WordMarkOnOuterFace(r.v(34), r.v(32), r.v(25), r.v(26), r.v(31))) return;
    int32_t w = r.width, f = r.font, b = at(a, 0, r.v(34));
    dm::IVDMKLKKT_VIEW27(&b, &w, &f, r.v.at(32));
}

bool conedBodyDispatch(MotorRequest& r) {
    int32_t o = r.origin, w = r.width, f = r.font;
    Values& v = r.v;
    checkConedBody(r);
    switch (r.view) {
    case 1: {
        if (r.mode == 3) {
            double taper = 33.5;
            IVMAFB3KT_VIEW13(v.at(11), v.at(12), v.at(20), v.at(19), v.at(16), v.at(21), v.at(23), v.at(24), v.at(22),
                             &taper);
            return true;
        }
        int32_t p = dm::Origin3d(), mode = r.mode;
        std::vector<double*> values;
        for (int32_t k = 11; k <= 37; ++k) values.push_back(v.at(k));
        IVMAFB3KT_VIEW11(&p, &mode, values.data());
        return true;
    }
    case 2: {
        body(r);
        r.nextViewValue();
        wordMark(r, boxFromOutside(r));
        return true;
    }
    case 3: {
        double seg = SaddleHeight("IVMAFB3KT_VIEW3", v(18), v(20));
        body(r);
        r.nextViewValue();
        int32_t c = at(o, v(11) - v(12), v(27) - v(19));
        SIL_RECT_CENTERED(&w, &f, &c, v.at(15), &seg);
        int32_t c2 = at(o, v(11) - v(12), v(27) - v(19));
        IVMAFB3KT_VIEW3(&w, &f, &c2, v.at(24), v.at(27), v.at(29), v.at(35), v.at(28), v.at(25));
        return true;
    }
    case 4: {
        double seg = SaddleHeight("IVMAFB3KT_VIEW45", v(18), v(20));
        int32_t e = at(o, v(19) - v(27), 0);
        IVMAFB3KT_VIEW45(&w, &f, &e, v.at(36), v.at(35), v.at(23), v.at(27), v.at(28), v.at(26));
        int32_t s = at(o, v(19) - v(27) - seg / 2, -v(18) / 2);
        SIL_RECT_CENTERED(&w, &f, &s, &seg, v.at(18));
        r.nextViewValue();
        // A front section narrower than the body shows inside the body's outline.
        if (HasFrontSection(v(16), v(21)) && v(16) < v(20)) {
            SIL_CIRCLE(&w, &f, &o, v.at(20));
            r.nextViewValue();
        }
        SIL_CIRCLE(&w, &f, &o, HasFrontSection(v(16), v(21)) ? v.at(16) : v.at(20));
        return true;
    }
    case 5: {
        double seg = SaddleHeight("IVMAFB3KT_VIEW45", v(18), v(20));
        if (HasFrontSection(v(16), v(21))) {
            SIL_CIRCLE(&w, &f, &o, v.at(16));
            r.nextViewValue();
        }
        int32_t s = at(o, v(27) - v(19) + seg / 2, -v(18) / 2);
        SIL_RECT_CENTERED(&w, &f, &s, &seg, v.at(18));
        r.nextViewValue();
        SIL_CIRCLE(&w, &f, &o, v.at(20));
        // An end face of no diameter: the chamfer comes to a point on the axis.
        if (v(17) != 0) SIL_CIRCLE(&w, &f, &o, v.at(17));
        int32_t e = at(o, v(27) - v(19), 0);
        dm::TurnSystem(180, 0, 0);
        IVMAFB3KT_VIEW45(&w, &f, &e, v.at(36), v.at(35), v.at(23), v.at(27), v.at(28), v.at(26));
        dm::TurnSystem(-180, 0, 0);
        return true;
    }
    case 7: {
        if (r.mode == 3) return false;
        dm::TurnSystem(180, 0, 0);
        body(r);
        if (r.mode == 1) {
            dm::TurnSystem(-180, 0, 0);
            return true;
        }
        r.nextViewValue();
        const int32_t a = boxFromOutside(r);
        dm::TurnSystem(-180, 0, 0);
        wordMark(r, a);
        return true;
    }
    default: return false;
    }
}

}  // namespace

void CheckFarEndFace(const char* routine, double V17, double V20) {
    if (!(V17 <= V20))
        Refuse(routine, "the far end face V(17) = " + Num(V17) + " must not exceed the body diameter V(20) = " +
                            Num(V20) + ": the chamfer runs in from the body to it");
}

double ChamferLength(const char* routine, double V17, double V20, double V37) {
    RequireAngleBetween(routine, "chamfer angle V(37)", V37, 0, 180);
    return EndFaceFlush(V17, V20) ? 0 : (V20 - V17) / 2 * std::tan((90 - V37) * kDegToRad);
}

double SaddleHeight(const char* routine, double V18, double V20) {
    checkChord(routine, V18, V20);
    return V18 / 2 * std::tan(std::asin(V18 / V20) / 2);
}

double SaddleFoot(const char* routine, double V18, double V20) {
    checkChord(routine, V18, V20);
    return std::sqrt(V20 / 2 * (V20 / 2) - V18 / 2 * (V18 / 2));
}

void IVMAFB3KT_VIEW237(int32_t* O, int32_t* width, int32_t* font, double* V11, double* V13, double* V14, double* V17,
                       double* V20, double* V37) {
    setDefaults(*font, *width);
    const int32_t o = *O;
    const double c = ChamferLength("IVMAFB3KT_VIEW237", *V17, *V20, *V37), l = *V11;
    std::vector<int32_t> p{at(o, 0, *V20 / 2),  at(o, l - c, *V20 / 2),  at(o, l, *V17 / 2),
                           at(o, l, -*V17 / 2), at(o, l - c, -*V20 / 2), at(o, 0, -*V20 / 2)};
    const int32_t a7 = at(o, *V14, *V20 / 2), a8 = at(o, *V14, -*V20 / 2);
    // Square to the axis (c = 0) the end face runs straight through the chamfer's inner corners;
    // an end face of no diameter is the chamfer's point on the axis.
    bodyOutline(o, p, endCorners(p, 1, c, *V17, *V20), *V13, {{a7, a8}}, l);
}

void IVMAFB3KT_VIEW237_B(int32_t* O, int32_t* width, int32_t* font, double* V11, double* V12, double* V13, double*,
                         double*, double* V17, double*, double* V20, double* V37, double* V16, double* V21) {
    setDefaults(*font, *width);
    const int32_t o = *O;
    const double c = ChamferLength("IVMAFB3KT_VIEW237_B", *V17, *V20, *V37), l = *V11,
                 t = (*V16 - *V20) / 2 * std::tan(kSectionCone), s = *V21;
    const int32_t b11 = at(o, l - *V12, *V20 / 2), b12 = at(o, l - *V12, -*V20 / 2);
    if (FrontStepVanishes(*V16, *V20)) {
        // No step: the body's side from the start face to the chamfer, no edge at the section's end.
        std::vector<int32_t> p{at(o, 0, *V20 / 2),  at(o, l - c, *V20 / 2),  at(o, l, *V17 / 2),
                               at(o, l, -*V17 / 2), at(o, l - c, -*V20 / 2), at(o, 0, -*V20 / 2)};
        bodyOutline(o, p, endCorners(p, 1, c, *V17, *V20), *V13, {{b11, b12}}, l);
        return;
    }
    std::vector<int32_t> p{at(o, 0, *V16 / 2),  at(o, s, *V16 / 2),  at(o, s + t, *V20 / 2),  at(o, l - c, *V20 / 2),
                           at(o, l, *V17 / 2),  at(o, l, -*V17 / 2), at(o, l - c, -*V20 / 2), at(o, s + t, -*V20 / 2),
                           at(o, s, -*V16 / 2), at(o, 0, -*V16 / 2)};
    const std::vector<std::pair<int32_t, int32_t>> cross{{b11, b12}, {p[1], p[8]}, {p[2], p[7]}};
    bodyOutline(o, p, endCorners(p, 3, c, *V17, *V20), *V13, cross, l);
}

void IVMAFB3KT_VIEW27(int32_t* width, int32_t* font, int32_t* A, double* V23, double* V24, double* V30, double* V26,
                      double* V25, double* V31) {
    setDefaults(*font, *width);
    const int32_t a = *A;
    auto rect = [a](double hx, double hy) {
        return std::vector<int32_t>{at(a, -hx, hy), at(a, hx, hy), at(a, hx, -hy), at(a, -hx, -hy)};
    };
    const std::vector<int32_t> box = rect(*V24 / 2, *V23 / 2), face = rect(*V25 / 2, *V26 / 2);
    const int32_t outline = openGroup();
    filletCorners(closedLines(box), {*V30, *V30, *V30, *V30});
    closeGroup(outline);
    silhouette(contour(outline));
    const int32_t outer = openGroup();
    filletCorners(closedLines(face), {*V31, *V31, *V31, *V31});
    closeGroup(outer);
    fixAll({outline, outer});
}

namespace {

// A closed tapered outline through the eight points with two inner lines between the points of
// the given indices.
void taperedBox(const std::vector<int32_t>& p, std::pair<size_t, size_t> l1, std::pair<size_t, size_t> l2) {
    const int32_t outline = openGroup();
    closedLines(p);
    closeGroup(outline);
    silhouette(contour(outline));
    const int32_t inner = openGroup();
    line(p[l1.first], p[l1.second]);
    line(p[l2.first], p[l2.second]);
    closeGroup(inner);
    fixAll({outline, inner});
}

}  // namespace

void IVMAFB3KT_VIEW3(int32_t* width, int32_t* font, int32_t* C, double* V24, double* V27, double* V29, double* V35,
                     double* V28, double* V25) {
    setDefaults(*font, *width);
    const int32_t c = *C;
    const std::vector<int32_t> p{at(c, -*V24 / 2, -*V35), at(c, -*V29 / 2, 0),          at(c, *V29 / 2, 0),
                                 at(c, *V24 / 2, -*V35),  at(c, *V24 / 2, *V28 - *V27), at(c, *V25 / 2, -*V27),
                                 at(c, -*V25 / 2, -*V27), at(c, -*V24 / 2, *V28 - *V27)};
    taperedBox(p, {0, 3}, {4, 7});
}

void IVMAFB3KT_VIEW45(int32_t* width, int32_t* font, int32_t* E, double* V36, double* V35, double* V23, double* V27,
                      double* V28, double* V26) {
    setDefaults(*font, *width);
    const int32_t e = *E;
    const std::vector<int32_t> q{at(e, 0, *V36 / 2),     at(e, *V35, *V23 / 2),  at(e, *V27 - *V28, *V23 / 2),
                                 at(e, *V27, *V26 / 2),  at(e, *V27, -*V26 / 2), at(e, *V27 - *V28, -*V23 / 2),
                                 at(e, *V35, -*V23 / 2), at(e, 0, -*V36 / 2)};
    taperedBox(q, {1, 6}, {2, 5});
}

}  // namespace tivrend::ma

void IVMAFB3KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::dm::RunMotorRoot("IVMAFB3KT", control, values, texts, status, nullptr, tivrend::ma::conedBodyDispatch);
}
