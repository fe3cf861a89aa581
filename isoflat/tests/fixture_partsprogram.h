// A small parts program for the tests: it builds its model only through the flat entry points.
#pragma once
#include <cstdint>

// Ids of what the fixture built (0 where the kernel refused or cannot build it yet).
struct FixtureModel {
    int32_t points[4];
    int32_t lines[4];
    int32_t group;
    int32_t polyline;
    int32_t contour;
    int32_t surface;
    int32_t direction;
    int32_t extrusion;
    int32_t bomPoint;
};

extern "C" __attribute__((visibility("default"))) void FixtureBuildModel(FixtureModel* model);
