// The checks the TU views make of an outline before drawing it: the fillets a side can hold and
// the crossing of a line with a circle the 2D interface finds first; and the shared check of a
// hole inside an outline, with the TU models' clearance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "build3d.h"
#include "fu_base_notch.h"
#include "tivrend/values.h"
#include "tu_simplified3d.h"
#include "tu_views.h"

namespace {

using tivrend::kKernelTolerance;
using tivrend::build3d::circleInOutline;
using tivrend::build3d::Planar;
using tivrend::build3d::polygonInOutline;
using tivrend::tu::FilletsMisfit;
using tivrend::tu::FittedRadii;
using tivrend::tu::MeetsCircle;
using tivrend::tu::MergedOutline;
using tivrend::tu::OutlineFault;
using tivrend::tu::XY;

struct FilletCase {
    const char* label;
    std::vector<XY> points;
    bool closed;
    std::vector<std::pair<int, double>> corners;
    std::optional<double> taken;  // what the fillets take of the first side they do not fit; none: they fit
};

TEST(OutlineChecks, FilletsTakeTheirTangentLengthOfBothSides) {
    const double t60 = 10 * std::tan(30 * M_PI / 180);  // a turn of 60 degrees: r tan 30
    const std::vector<XY> square = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
    const XY p2{20 + t60, t60 * std::sqrt(3.0)};
    const std::vector<XY> turns60 = {{0, 0}, {20, 0}, p2, {p2.x - 5, p2.y + 5 * std::sqrt(3.0)}};
    const std::vector<FilletCase> cases = {
        {"right angles: half a side each", square, true, {{0, 10}, {1, 10}, {2, 10}, {3, 10}}, {}},
        {"more than half a side each still draws", square, true, {{0, 19.9}, {1, 19.9}}, {}},
        {"one fillet taking a side whole", square, true, {{0, 5}, {1, 20}}, 20},
        {"a closed outline's last corner rounds the first side", square, true, {{3, 25}, {0, 1}}, 25},
        {"a side rounded at one end only may run past its other end", square, true, {{1, 45}}, {}},
        {"an open chain's end side too", {{0, 0}, {5, 0}, {5, 30}}, false, {{1, 10}}, {}},
        {"an open chain's inner side", {{0, 0}, {30, 0}, {30, 15}, {0, 15}}, false, {{1, 16}, {2, 8}}, 16},
        // Turns of 60 degrees at the ends of a side 2 t60 long: a fillet of radius 20 takes it whole.
        {"turns of 60 degrees take r tan 30", turns60, false, {{1, 10}, {2, 19.9}}, {}},
        {"turns of 60 degrees, a radius taking the side", turns60, false, {{1, 1}, {2, 20}}, 2 * t60},
        {"sides in line take nothing", {{0, 0}, {10, 0}, {20, 0}, {20, 5}}, false, {{1, 50}, {2, 2}}, {}},
        {"a radius of 0 is no fillet", square, true, {{0, 0}, {1, 25}, {2, 0}}, {}},
    };
    for (const FilletCase& c : cases) {
        const auto misfit = FilletsMisfit(c.points, c.closed, c.corners);
        ASSERT_EQ(misfit.has_value(), c.taken.has_value()) << c.label;
        if (misfit) {
            EXPECT_NEAR(misfit->taken, *c.taken, 1e-9) << c.label;
        }
    }
}

TEST(OutlineChecks, FilletsTooLargeForASideShrinkToShareIt) {
    const std::vector<XY> square = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
    const std::vector<XY> slot = {{0, 0}, {30, 0}, {30, 10}, {0, 10}};
    struct Case {
        const char* label;
        std::vector<XY> points;
        bool closed;
        std::vector<std::pair<int, double>> corners;
        std::vector<double> radii;
    } cases[] = {
        {"fillets that fit keep their radii", square, true, {{0, 10}, {1, 10}, {2, 5}}, {10, 10, 5}},
        {"a slot's half circle: two fillets that meet", slot, false, {{1, 5}, {2, 5}}, {5, 5}},
        {"two fillets past a side share it",
         square,
         true,
         {{0, 15}, {1, 25}},
         {0.98 * 20 * 15 / 40, 0.98 * 20 * 25 / 40}},
        {"every side of a closed outline", square, true, {{0, 30}, {1, 30}, {2, 30}, {3, 30}}, {9.8, 9.8, 9.8, 9.8}},
        {"a side rounded at one end only keeps its radius", square, true, {{1, 45}}, {45}},
        {"an open chain's inner side",
         {{0, 0}, {30, 0}, {30, 15}, {0, 15}},
         false,
         {{1, 16}, {2, 8}},
         {0.98 * 15 * 16 / 24, 0.98 * 15 * 8 / 24}},
        {"a radius shrunk to nothing leaves the corner sharp",
         {{0, 0}, {10, 0}, {10, 0.001}, {0, 0.001}},
         false,
         {{1, 5}, {2, 5}},
         {0, 0}},
    };
    for (const Case& c : cases) {
        const std::vector<double> radii = FittedRadii(c.points, c.closed, c.corners);
        ASSERT_EQ(radii.size(), c.radii.size()) << c.label;
        for (size_t i = 0; i < radii.size(); ++i) EXPECT_NEAR(radii[i], c.radii[i], 1e-9) << c.label << " corner " << i;
        // What is drawn fits: no side is left to a fillet that takes it whole.
        std::vector<std::pair<int, double>> fitted;
        for (size_t i = 0; i < radii.size(); ++i) fitted.push_back({c.corners[i].first, radii[i]});
        EXPECT_FALSE(FilletsMisfit(c.points, c.closed, fitted).has_value()) << c.label;
    }
}

TEST(OutlineChecks, LinesMeetCirclesWhereTheInterfaceFindsThemFirst) {
    struct Case {
        const char* label;
        XY a, b;
        double r;
        bool meets;
    } cases[] = {
        {"from outside into the circle", {-20, 0}, {0, 0}, 10, true},
        {"stopping short of it", {-20, 0}, {-11, 0}, 10, false},
        {"from inside out through it", {0, 0}, {20, 0}, 10, true},
        {"from inside, ending inside", {0, 0}, {5, 0}, 10, false},
        {"passing beside it", {-20, 11}, {20, 11}, 10, false},
        {"touching it", {-20, 10}, {20, 10}, 10, true},
        {"leading away from it", {-20, 0}, {-30, 0}, 10, false},
        {"a line of no length", {-10, 0}, {-10, 0}, 10, false},
    };
    for (const Case& c : cases) EXPECT_EQ(MeetsCircle(c.a, c.b, {0, 0}, c.r), c.meets) << c.label;
}

// Outlines a model extrudes: what keeps one from bounding a face, found before the kernel is asked.
TEST(OutlineChecks, OutlinesThatCannotBoundAFace) {
    struct Case {
        const char* label;
        std::vector<XY> points;
        const char* fault;  // the start of why it cannot; nullptr: it can
    } cases[] = {
        {"a square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, nullptr},
        {"a notched plate (not convex)",
         {{4, 6}, {4, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}, {6, 10}, {6, 6}},
         nullptr},
        {"an L (not convex)", {{0, 0}, {10, 0}, {10, 2}, {2, 2}, {2, 10}, {0, 10}}, nullptr},
        {"a corner doubled: the kernel makes it one (a cone's tip)", {{0, 0}, {10, 0}, {10, 0}, {0, 5}}, nullptr},
        {"a bow tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, "has the side from (0, 0) to (10, 10) meeting"},
        {"a corner within the tolerance of a side not its neighbour",
         {{0, 0}, {10, 0}, {10, 10}, {5, 0.0005}, {0, 10}},
         "has the side from (0, 0) to (10, 0) meeting"},
        {"a side running back past the corner it came from",
         {{0, 0}, {10, 0}, {-5, 0}, {5, 5}},
         "turns back on itself at (10, 0)"},
        {"a slot of no width: a spike out and back",
         {{0, 0}, {4, 0}, {4, -6}, {4, 0}, {10, 0}, {10, 10}, {0, 10}},
         nullptr},
        {"a strip of no width", {{0, 0}, {10, 0}, {10, 0.0005}, {0, 0.0005}}, "has fewer than three corners apart"},
    };
    for (const Case& c : cases) {
        const auto fault = OutlineFault(c.points);
        ASSERT_EQ(fault.has_value(), c.fault != nullptr) << c.label << ": " << fault.value_or("");
        if (fault) {
            EXPECT_EQ(fault->rfind(c.fault, 0), 0u) << c.label << ": " << *fault;
        }
    }
}

// Pieces of one outline that overlap merge into the outline of what they cover together; one that
// turns over, falls apart or needs no merging gives nothing.
TEST(OutlineChecks, OverlappingPiecesMerge) {
    struct Case {
        const char* label;
        std::vector<XY> points;
        std::vector<XY> merged;  // empty: nothing
    } cases[] = {
        {"a boss leaning out over the top edge, past the pad's corner it rises from",
         {{0, 0}, {10, 0}, {10, 10}, {4, 10}, {3, 8}, {7, 14}, {1, 14}, {0, 10}},
         {{0, 0}, {10, 0}, {10, 10}, {13.0 / 3, 10}, {7, 14}, {1, 14}, {0, 10}}},
        {"the same clockwise, as the views run",
         {{0, 10}, {1, 14}, {7, 14}, {3, 8}, {4, 10}, {10, 10}, {10, 0}, {0, 0}},
         {{0, 0}, {0, 10}, {1, 14}, {7, 14}, {13.0 / 3, 10}, {10, 10}, {10, 0}}},
        {"a sound outline", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}},
        {"a bow tie: it turns over", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, {}},
        {"two squares through one corner", {{0, 0}, {5, 0}, {5, 5}, {10, 5}, {10, 10}, {5, 10}, {5, 5}, {0, 5}}, {}},
    };
    for (const Case& c : cases) {
        const auto merged = MergedOutline(c.points);
        if (c.merged.empty()) {
            EXPECT_FALSE(merged.has_value()) << c.label;
            continue;
        }
        ASSERT_TRUE(merged.has_value()) << c.label;
        ASSERT_EQ(merged->size(), c.merged.size()) << c.label;
        EXPECT_FALSE(OutlineFault(*merged)) << c.label;
        // The same corners in the same order, from wherever the loop starts.
        size_t start = 0;
        while (start < merged->size() && !((*merged)[start].x == c.merged[0].x && (*merged)[start].y == c.merged[0].y))
            ++start;
        ASSERT_LT(start, merged->size()) << c.label;
        for (size_t i = 0; i < c.merged.size(); ++i) {
            const XY q = (*merged)[(start + i) % merged->size()];
            EXPECT_NEAR(q.x, c.merged[i].x, 1e-9) << c.label << " corner " << i;
            EXPECT_NEAR(q.y, c.merged[i].y, 1e-9) << c.label << " corner " << i;
        }
    }
}

// The shared check with the clearance the TU models hold holes to (the kernel's tolerance), and
// with none, as the TA models call it: a circle touching a side is clear of it only then.
TEST(OutlineChecks, CirclesInsideAnOutlineThatNeedNotBeConvex) {
    const std::vector<Planar> ell = {{0, 0}, {10, 0}, {10, 2}, {2, 2}, {2, 10}, {0, 10}};
    struct Case {
        const char* label;
        Planar c;
        double r, clearance;
        bool inside;
    } cases[] = {
        {"in the foot of the L", {6, 1}, 0.9, kKernelTolerance, true},
        {"touching its side", {6, 1}, 1, kKernelTolerance, false},
        {"touching its side, no clearance", {6, 1}, 1, 0, true},
        {"crossing its side, no clearance", {6, 1}, 1.01, 0, false},
        {"in the corner the L leaves out", {6, 6}, 1, kKernelTolerance, false},
        {"in the corner the L leaves out, no clearance", {6, 6}, 1, 0, false},
        {"outside it", {12, 1}, 0.5, kKernelTolerance, false},
    };
    for (const Case& c : cases) EXPECT_EQ(circleInOutline(ell, c.c, c.r, c.clearance), c.inside) << c.label;
    // A corner at infinity puts its sides at a distance that is not a number: not clear.
    std::vector<Planar> far = ell;
    far[5].v = INFINITY;
    EXPECT_FALSE(circleInOutline(far, {6, 1}, 0, 0));
}

// A hole's outline in a plate's plane inside the plate's: a triangle with its corners in both arms
// of the L crosses the corner the L leaves out.
TEST(OutlineChecks, PolygonsInsideAnOutlineThatNeedNotBeConvex) {
    const std::vector<Planar> ell = {{0, 0}, {10, 0}, {10, 2}, {2, 2}, {2, 10}, {0, 10}};
    struct Case {
        const char* label;
        std::vector<Planar> inner;
        double clearance;
        bool inside;
    } cases[] = {
        {"in the foot of the L", {{1, 0.5}, {9, 0.5}, {9, 1.5}, {1, 1.5}}, kKernelTolerance, true},
        {"touching its side", {{1, 0.5}, {9, 0.5}, {9, 2}, {1, 2}}, kKernelTolerance, false},
        {"corners in both arms", {{0.5, 0.5}, {9, 0.5}, {0.5, 9}}, kKernelTolerance, false},
        {"out through its end", {{1, 0.5}, {11, 0.5}, {11, 1.5}, {1, 1.5}}, kKernelTolerance, false},
        {"no corners", {}, kKernelTolerance, false},
    };
    for (const Case& c : cases) EXPECT_EQ(polygonInOutline(ell, c.inner, c.clearance), c.inside) << c.label;
}

// A plate of 10 x 10, clockwise, with a notch from its top (x 4..6 down to y = 5) and one from
// its left side (up to y = 5, x 0 to its end): where they meet along y = 5 the plate falls into
// its upper left corner and the rest; so does a plate whose step has passed the edge it should
// join (the gap between them run round the other way); an outline that turns over falls into
// nothing. A piece a two-thousandth of the plate's box, 2 across, is a plate all the same.
TEST(OutlineChecks, PlatesANotchedOutlineFallsInto) {
    using tivrend::tu::simplified::Notch;
    using tivrend::tu::simplified::SplitPlate;
    using Outline = std::vector<std::pair<double, double>>;
    auto notched = [](double end) {
        return Outline{{0, 10}, {4, 10}, {4, 5}, {6, 5},   {6, 10},  {10, 10},
                       {10, 0}, {0, 0},  {0, 3}, {end, 3}, {end, 5}, {0, 5}};
    };
    struct Case {
        const char* label;
        Outline corners;
        std::vector<double> areas;  // the plates', largest first; none: not split
        std::vector<Notch> notches = {{4, 6, 5, 10}, {0, 7, 3, 5}};
    } cases[] = {
        {"notches apart: sound as it is", notched(3), {}},
        {"notches meeting at a corner of the top one", notched(4), {62, 20}},
        {"the side notch's end under the top one", notched(5), {60, 20}},
        {"the side notch's end past the top one", notched(7), {56, 20}},
        {"a corner piece small beside the plate but wide enough",
         {{0, 100},
          {1, 100},
          {1, 95},
          {3, 95},
          {3, 100},
          {100, 100},
          {100, 0},
          {0, 0},
          {0, 93},
          {4, 93},
          {4, 95},
          {0, 95}},
         {9977, 5},
         {{1, 3, 95, 100}, {0, 4, 93, 95}}},
        {"a step passed below the edge it joins: two pieces",
         {{20, 10}, {24, 10}, {24, 5}, {30, 5}, {30, 0}, {26, 0}, {26, 5.5}, {20, 5.5}},
         {20, 18}},
        {"turned over (a bow)", {{0, 0}, {0, 10}, {10, 0}, {10, 10}}, {}},
    };
    auto area = [](const Outline& c) {
        double twice = 0;
        for (size_t i = 0; i < c.size(); ++i)
            twice += c[i].first * c[(i + 1) % c.size()].second - c[(i + 1) % c.size()].first * c[i].second;
        return std::fabs(twice) / 2;
    };
    for (const Case& c : cases) {
        const auto plates = SplitPlate(c.corners, std::vector<double>(c.corners.size(), 0.0), -1, c.notches);
        std::vector<double> areas;
        for (const auto& p : plates) {
            EXPECT_EQ(p.corners.size(), p.r.size()) << c.label;
            areas.push_back(area(p.corners));
        }
        std::sort(areas.rbegin(), areas.rend());
        ASSERT_EQ(areas.size(), c.areas.size()) << c.label;
        for (size_t i = 0; i < areas.size(); ++i) EXPECT_NEAR(areas[i], c.areas[i], 1e-9) << c.label;
    }
}

// A corner turned over leaves a loop the other way round, left out; a notch running through a
// plate past its far edge (x 20..24, from the bottom y = -5 to y = top) leaves the plate's two
// sides and a loop beyond it the other way round: however far the notch runs (its loop larger than
// the plate's left side), the outline is kept as it is and falls into both sides. A notch past the
// plate's end leaves one loop beyond it, left out by the plate's sense however large it is.
TEST(OutlineChecks, BackLoopsLeftOutOfAnOutline) {
    using tivrend::tu::simplified::Notch;
    using tivrend::tu::simplified::SplitPlate;
    using tivrend::tu::simplified::WithoutBackLoops;
    using Outline = std::vector<std::pair<double, double>>;
    auto notched = [](double top) {
        return Outline{{0, 10}, {30, 10}, {30, 0}, {24, 0}, {24, top}, {20, top}, {20, -5}, {0, -5}};
    };
    struct Case {
        const char* label;
        Outline corners;
        size_t left;                // corners left
        std::vector<double> areas;  // the plates SplitPlate then finds, largest first
        double sense = 0;           // the face's sense, when the caller knows it
    } cases[] = {
        {"a corner turned over", {{0, 0}, {0, 10}, {10, 10}, {10, -2}, {12, 0}}, 4, {}},
        {"a notch a little past the plate's edge", notched(15), 8, {300, 60}},
        {"a notch far past it, its loop larger than the plate's side", notched(100), 8, {300, 60}},
        {"a notch past the plate's end, its loop larger than the plate, the plate clockwise",
         {{0, 10}, {14, 10}, {14, 0}, {16, 0}, {16, 100}, {10, 100}, {10, 0}, {0, 0}},
         4,
         {},
         -1},
    };
    auto area = [](const Outline& c) {
        double twice = 0;
        for (size_t i = 0; i < c.size(); ++i)
            twice += c[i].first * c[(i + 1) % c.size()].second - c[(i + 1) % c.size()].first * c[i].second;
        return std::fabs(twice) / 2;
    };
    for (Case& c : cases) {
        std::vector<double> r(c.corners.size(), 0.0);
        WithoutBackLoops(c.corners, r, c.sense);
        EXPECT_EQ(c.corners.size(), c.left) << c.label;
        EXPECT_EQ(r.size(), c.corners.size()) << c.label;
        if (c.areas.empty()) {
            EXPECT_NEAR(area(c.corners), 100, 1e-9) << c.label;
            continue;
        }
        const auto plates = SplitPlate(c.corners, r, -1, {Notch{20, 24, -5, 100}});
        std::vector<double> areas;
        for (const auto& p : plates) areas.push_back(area(p.corners));
        std::sort(areas.rbegin(), areas.rend());
        ASSERT_EQ(areas.size(), c.areas.size()) << c.label;
        for (size_t i = 0; i < areas.size(); ++i) EXPECT_NEAR(areas[i], c.areas[i], 1e-9) << c.label;
    }
}

// The area the loop bounds (counter-clockwise positive): its chords and, for each arc, the segment
// between the arc and its chord.
double loopArea(const tivrend::tu::fu::Loop& loop) {
    double area = 0;
    for (const auto& e : loop) {
        area += (e.a.u * e.b.v - e.b.u * e.a.v) / 2;
        if (e.r <= 0) continue;
        const double a0 = std::atan2(e.a.v - e.c.v, e.a.u - e.c.u), a1 = std::atan2(e.b.v - e.c.v, e.b.u - e.c.u);
        double sweep = std::fmod(e.ccw ? a1 - a0 : a0 - a1, 2 * M_PI);
        if (sweep <= 0) sweep += 2 * M_PI;
        area += (e.ccw ? 1 : -1) * e.r * e.r / 2 * (sweep - std::sin(sweep));
    }
    return area;
}

TEST(OutlineChecks, HolesOverAnEdgeNotchTheOutline) {
    using tivrend::tu::fu::CutDiscs;
    using tivrend::tu::fu::Disc;
    using tivrend::tu::fu::LinesThrough;
    const std::vector<Planar> square = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
    const std::vector<Planar> clockwise = {{0, 0}, {0, 20}, {20, 20}, {20, 0}};
    const std::vector<Planar> strip = {{0, 0}, {20, 0}, {20, 4}, {0, 4}};
    // A square with a slot 10 wide and 10 deep in its top edge, its corners at (5, 10) and (15, 10).
    const std::vector<Planar> slotted = {{0, 0}, {20, 0}, {20, 20}, {15, 20}, {15, 10}, {5, 10}, {5, 20}, {0, 20}};
    // The part of a circle of radius 3 beyond the lines 1 from its centre on both sides: what a hole
    // about (16, 9) takes of the slot about its corner (15, 10).
    double beyond = 0;
    for (int i = 0, n = 200000; i < n; ++i) {
        const double x = 1 + (2.0 * (i + 0.5) / n), y = std::sqrt(std::max(0.0, 9 - x * x));
        beyond += std::max(0.0, y - 1) * 2.0 / n;
    }
    const double disc3 = M_PI * 9, disc5 = M_PI * 25;
    struct Case {
        const char* label;
        std::vector<Planar> outline;
        Disc disc;
        bool touching;
        size_t loops;
        bool crossed;
        double area;  // of the first loop, unsigned
    } cases[] = {
        {"inside: a hole, the outline as it is", square, {{10, 10}, 5}, false, 1, false, 400},
        {"outside: nothing cut", square, {{30, 10}, 5}, false, 1, false, 400},
        {"over an edge: half of it out", square, {{10, 0}, 5}, false, 1, true, 400 - disc5 / 2},
        {"over a corner: a quarter out", square, {{0, 0}, 5}, false, 1, true, 400 - disc5 / 4},
        {"the outline turning the other way", clockwise, {{10, 0}, 5}, false, 1, true, 400 - disc5 / 2},
        {"touching an edge", square, {{10, -5}, 5}, true, 0, false, 0},
        {"through a corner", square, {{0, 5}, 5}, true, 0, false, 0},
        {"across a strip: two plates", strip, {{10, 2}, 5}, false, 2, true, 0},
        {"over a slot's corner", slotted, {{16, 9}, 3}, false, 1, true, 300 - (disc3 - beyond)},
    };
    for (const Case& c : cases) {
        const auto cut = CutDiscs(LinesThrough(c.outline), {c.disc});
        EXPECT_EQ(cut.touching, c.touching) << c.label;
        if (c.touching) continue;
        ASSERT_EQ(cut.loops.size(), c.loops) << c.label;
        EXPECT_EQ(cut.crossed[0], c.crossed) << c.label;
        if (c.area > 0) {
            EXPECT_NEAR(std::fabs(loopArea(cut.loops[0])), c.area, 1e-6) << c.label;
        }
    }
}

}  // namespace
