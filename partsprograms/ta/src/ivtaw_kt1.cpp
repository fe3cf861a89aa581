// IVTAW4KT1 and IVTAW5KT1: the roots of the two shafts without a model (view 1 writes the BOM
// point only), their side views of view code 21, and the first TA part's section and end views.
#include <cmath>
#include <cstdint>
#include <vector>

#include "build3d.h"
#include "draw2d.h"
#include "ivtagh_kt_views.h"
#include "ta_root.h"
#include "ta_views.h"
#include "tivrend/constants.h"
#include "tivrend/family_roots.h"
#include "tivrend/values.h"

namespace tivrend::ta {

using namespace draw2d;

namespace {

struct XY {
    double x, y;
};
using Lines = std::vector<std::pair<XY, XY>>;

// The construction points of the lines' ends, made before the lines' group is opened.
using Ends = std::vector<std::pair<int32_t, int32_t>>;
Ends ends(int32_t ref, const Lines& lines) {
    Ends e;
    for (const auto& [a, b] : lines) e.push_back({at(ref, a.x, a.y), at(ref, b.x, b.y)});
    return e;
}
std::vector<int32_t> drawLines(const Ends& e) {
    std::vector<int32_t> ids;
    for (auto [a, b] : e) ids.push_back(line(a, b));
    return ids;
}
std::vector<int32_t> drawLines(int32_t ref, const Lines& lines) { return drawLines(ends(ref, lines)); }

// An outline of one side of the axis and its mirror image in a group; its contour a drawn
// silhouette when asked.
int32_t mirroredGroup(const std::vector<int32_t>& half, int32_t axis, bool silhouette) {
    int32_t g = openGroup();
    mirror(gather(half), axis);
    closeGroup(g);
    if (silhouette) contourSilhouette(g);
    return g;
}

}  // namespace

void IVTAW4KT1_VIEW21(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9) {
    const double h = *a4 / 2, c = *a5, t = std::tan(*a6 * kDegToRad), L = *a7, l = *a8, k = *a9;
    const double cl = c > l ? l : c, x2 = c > l ? 0 : -l + c, e = L - l;
    setDefaults(*font, *width);
    const int32_t ref = *point;
    int32_t axis = line(at(ref, 0, 0), at(ref, e, 0));
    std::vector<int32_t> left =
        drawLines(ref, {{{-l, 0}, {-l, h - cl * t}}, {{-l, h - cl * t}, {x2, h}}, {{x2, h}, {0, h}}, {{0, h}, {0, 0}}});
    std::vector<int32_t> right = drawLines(
        ref, {{{k, 0}, {k, h}}, {{k, h}, {e - c, h}}, {{e - c, h}, {e, h - c * t}}, {{e, h - c * t}, {e, 0}}});
    int32_t g1 = mirroredGroup(left, axis, l != 0);
    int32_t g2 = mirroredGroup(right, axis, true);
    const Ends edges = ends(ref, {{{x2, h}, {x2, -h}}, {{e - c, h}, {e - c, -h}}});
    const Ends centre = ends(ref, {{{-l - 3, 0}, {0, 0}}, {{k, 0}, {e + 3, 0}}});
    int32_t g3 = openGroup();
    drawLines(edges);
    setDefaults(kCentreFont, kCentreWidth);
    drawLines(centre);
    closeGroup(g3);
    fixAll({g1, g2, g3});
}

void IVTAW5KT1_VIEW21(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double*, double*, double* a10, double*, double* a12, double* a13, double* a14, double* a15,
                      double* a16, double* a17, double* a18) {
    const double l = *a4, h = *a5 / 2, c1 = *a6, t1 = std::tan(*a7 * kDegToRad), s = *a10, b = *a12, r = *a13 / 2;
    const double e = *a14 - l, c2 = *a15, t2 = std::tan(*a16 * kDegToRad), q = *a18;
    const bool shouldered = *a17 == 1.0;
    const double cl = c1 > l ? l : c1, x3 = c1 > l ? 0 : -l + c1, xs = -l + s;
    setDefaults(*font, *width);
    const int32_t ref = *point;
    int32_t axis = line(at(ref, -l, 0), at(ref, e, 0));
    std::vector<int32_t> left = drawLines(
        ref, {{{-l, 0}, {-l, h - cl * t1}}, {{-l, h - cl * t1}, {x3, h}}, {{x3, h}, {0, h}}, {{0, h}, {0, 0}}});
    Lines rightLines{{{q, 0}, {q, h}}};
    if (shouldered) {
        rightLines.push_back({{q, h}, {xs - b, h}});
        rightLines.push_back({{xs - b, h}, {xs, h - b * t1}});
        rightLines.push_back({{xs, h - b * t1}, {xs, r}});
        rightLines.push_back({{xs, r}, {e - c2, r}});
    } else {
        rightLines.push_back({{q, h}, {e - c2, r}});
    }
    rightLines.push_back({{e - c2, r}, {e, r - c2 * t2}});
    rightLines.push_back({{e, r - c2 * t2}, {e, 0}});
    std::vector<int32_t> right = drawLines(ref, rightLines);
    int32_t g1 = mirroredGroup(left, axis, true);
    int32_t g2 = mirroredGroup(right, axis, true);
    Lines edgeLines{{{x3, h}, {x3, -h}}};
    if (shouldered) {
        edgeLines.push_back({{xs - b, h}, {xs - b, -h}});
        edgeLines.push_back({{xs, r}, {xs, -r}});
    }
    edgeLines.push_back({{e - c2, r}, {e - c2, -r}});
    const Ends edges = ends(ref, edgeLines);
    const Ends centre = ends(ref, {{{-l - 3, 0}, {0, 0}}, {{q, 0}, {e + 3, 0}}});
    int32_t g3 = openGroup();
    drawLines(edges);
    setDefaults(kCentreFont, kCentreWidth);
    drawLines(centre);
    setDefaults(*font, *width);
    closeGroup(g3);
    fixAll({g1, g2, g3});
}

namespace {

void prepareW4(RootRequest& r) { r.points[0] = at(r.origin, -r.V(28), 0); }

// The sizes of IVTAW4KT1, which every code (the BOM point of view 1 as well) holds to the rules of
// the shaft that its section (view 2) and its end view (view 4) draw, before it draws anything: a
// size one code refuses, no code draws. Without a model, the keyway may slit the wall open.
void checkW4Sizes(const char* routine, const RootRequest& r) {
    RequireW4ChamferAngles(routine, r, true);
    RequireW4Shaft(routine, r.v, 4, true);
    RequireW4Shaft(routine, r.v, 2, true);
    RequireW4Mouth(routine, r.v);
}

bool dispatchW4(RootRequest& r) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    switch (r.view * 10 + r.mode) {
    case 11:
    case 13:
        checkW4Sizes("IVTAW4KT1_VIEW1", r);
        build3d::partsListPointOnly();
        return true;
    case 21:
        checkW4Sizes("IVTAW4KT1_VIEW21", r);
        IVTAW4KT1_VIEW21(&r.width, &r.font, &r.origin, v(20), v(27), v(26), v(13), v(28), v(29));
        return true;
    case 22:
        checkW4Sizes("IVTAW4KT_VIEW22", r);
        {
            // A keyway inside the bore cuts nothing: the section shows no keyway's edge.
            double none = 0;
            IVTAW4KT_VIEW22(&r.width, &r.font, &r.points[0], v(20), v(27), v(26), v(24), v(25), v(13), v(19), v(21),
                            v(22), v(23), v(12), v(14), v(15), W4KeywayCuts(r.V(16), r.V(17), r.V(18)) ? v(16) : &none,
                            v(11), v(18));
        }
        W4GrooveSlitEdges(r.points[0], r.v);
        return true;
    case 41:
    case 42:
    case 43:
        checkW4Sizes("IVTAW4KT_VIEW4", r);
        IVTAW4KT_VIEW4(&r.width, &r.font, &r.origin, v(20), v(18), v(17), v(16), v(27), v(26), v(22), v(23));
        W4RaisedStepEndView(r.origin, r.v);
        return true;
    default: return false;
    }
}

// The sizes of IVTAW5KT1, which every code (the BOM point of view 1 as well) holds to the rules of
// the shaft that its section (view 2, with the bore's first end face and the wall between bore and
// outside that the bored section draws) and its end views (4, 5) draw, before it draws anything: a
// size one code refuses, no code draws.
void checkW5Sizes(const char* routine, const RootRequest& r) {
    RequireW5ChamferAngles(routine, r, true);
    for (int32_t view : {2, 4, 5}) RequireW5Shaft(routine, r.v, view, view == 2);
    RequireW5Outline(routine, r.v);
}

bool dispatchW5(RootRequest& r) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    if (r.view == 4 || r.view == 5) {
        int32_t view = r.view;
        checkW5Sizes(view == 4 ? "IVTAW5KT_VIEW4" : "IVTAW5KT_VIEW5", r);
        IVTAW5KT_VIEW45(&r.width, &r.font, &r.origin, v(18), v(14), v(16), &view, v(11));
        return true;
    }
    switch (r.view * 10 + r.mode) {
    case 11:
    case 13:
        checkW5Sizes("IVTAW5KT1_VIEW1", r);
        build3d::partsListPointOnly();
        return true;
    case 21:
        checkW5Sizes("IVTAW5KT1_VIEW21", r);
        IVTAW5KT1_VIEW21(&r.width, &r.font, &r.origin, v(20), v(18), v(26), v(25), v(23), v(24), v(28), v(17), v(29),
                         v(16), v(13), v(30), v(31), v(11), v(33));
        return true;
    case 22:
        checkW5Sizes("IVTAW5KT_VIEW22", r);
        IVTAW5KT_VIEW22(&r.width, &r.font, &r.origin, v(20), v(18), v(26), v(25), v(23), v(24), v(28), v(17), v(29),
                        v(16), v(13), v(30), v(31), v(14), v(27), v(32), v(15), v(19), v(12), v(21), v(22), v(11));
        return true;
    default: return false;
    }
}

}  // namespace

}  // namespace tivrend::ta

void IVTAW4KT1(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::ta::RunTaRoot("IVTAW4KT1", control, values, texts, status, tivrend::ta::prepareW4,
                           tivrend::ta::dispatchW4);
}
void IVTAW5KT1(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::ta::RunTaRoot("IVTAW5KT1", control, values, texts, status, nullptr, tivrend::ta::dispatchW5);
}
