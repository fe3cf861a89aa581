// Slots cut into a closed outline and the simple-polygon check, on a square of side 10 about the
// origin (corners counter-clockwise from (-5, -5)).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "outline_slots.h"

namespace {

using tivrend::ti::outline::cutSlot;
using tivrend::ti::outline::isSimple;
using tivrend::ti::outline::Point;

const std::vector<Point> kSquare = {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}};

std::string text(const std::optional<std::vector<Point>>& corners) {
    if (!corners) return "none";
    std::string s;
    for (const Point& p : *corners) s += "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
    return s;
}

TEST(OutlineSlots, CutSlot) {
    struct Case {
        const char* what;
        Point a, b, direction;
        std::optional<std::vector<Point>> cut;
    } cases[] = {
        {"both edges on one side",
         {0, 1},
         {0, -1},
         {1, 0},
         std::vector<Point>{{-5, -5}, {5, -5}, {5, -1}, {0, -1}, {0, 1}, {5, 1}, {5, 5}, {-5, 5}}},
        {"the edges on two sides take the corner between them",
         {2, 1},
         {1, 2},
         {1, 1},
         std::vector<Point>{{-5, -5}, {5, -5}, {5, 4}, {2, 1}, {1, 2}, {4, 5}, {-5, 5}}},
        {"edges given the other way round",
         {0, -1},
         {0, 1},
         {1, 0},
         std::vector<Point>{{-5, -5}, {5, -5}, {5, -1}, {0, -1}, {0, 1}, {5, 1}, {5, 5}, {-5, 5}}},
        {"an inner end outside", {6, 1}, {6, -1}, {1, 0}, std::nullopt},
        {"an inner end on a side", {5, 1}, {0, -1}, {1, 0}, std::nullopt},
        {"inner ends across a notch", {0, 4}, {0, -4}, {1, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Point> outline = kSquare;
        // The notch case: a square with a notch from the right reaching to x = -2 between y = -1 and 1.
        if (std::string(c.what) == "inner ends across a notch")
            outline = {{-5, -5}, {5, -5}, {5, -1}, {-2, -1}, {-2, 1}, {5, 1}, {5, 5}, {-5, 5}};
        EXPECT_EQ(text(cutSlot(outline, c.a, c.b, c.direction)), text(c.cut));
    }
}

TEST(OutlineSlots, IsSimple) {
    struct Case {
        const char* what;
        std::vector<Point> corners;
        bool simple;
    } cases[] = {
        {"a square", kSquare, true},
        {"a square with a corner repeated", {{-5, -5}, {5, -5}, {5, -5}, {5, 5}, {-5, 5}, {-5, -5}}, true},
        {"a bow tie", {{-5, -5}, {5, 5}, {5, -5}, {-5, 5}}, false},
        {"a spike folded back along a side", {{-5, -5}, {5, -5}, {8, -5}, {5, -5}, {5, 5}, {-5, 5}}, false},
        {"a corner on a side it does not end", {{-5, -5}, {5, -5}, {5, 5}, {0, -5}, {-5, 5}}, false},
        {"two corners", {{0, 0}, {1, 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(isSimple(c.corners), c.simple);
    }
}

}  // namespace
