/*
 * Keeps the transform in the document's own bytes and maps drawing coordinates to 16-bit device
 * units. Points and lengths climb from the innermost insert through outer to the document's
 * transform.
 */
#include "meru/viewer/drawing_transform.h"

#include <cmath>
#include <new>
#include <type_traits>

#include "meru/viewer/angle_factors.h"

namespace meru::viewer {

// The record is copied bytewise and never destroyed, which only such a type allows.
static_assert(std::is_trivially_copyable_v<DrawingTransform> && std::is_trivially_destructible_v<DrawingTransform>);
static_assert(sizeof(DrawingTransform) <= sizeof(DrawingDocument::hostRecord));
static_assert(alignof(DrawingTransform) <= 16);

namespace {

// The integer part toward zero, held within 16 bits (a NaN counts as 0).
int16_t truncate16(double v) {
    if (!(v == v)) return 0;
    if (v >= 32767.0) return 32767;
    if (v <= -32768.0) return -32768;
    return static_cast<int16_t>(v);
}

}  // namespace

DrawingTransform& DocumentTransform(DrawingDocument& doc) {
    return *std::launder(reinterpret_cast<DrawingTransform*>(doc.hostRecord));
}

int16_t RoundDevice(double v) { return truncate16(v < 0 ? v - 0.5 : v + 0.5); }

DevicePoint TransformPoint(double x, double y, const DrawingTransform& t) {
    const DrawingTransform* c = &t;
    for (;;) {
        double dx = x - c->origin.x, dy = y - c->origin.y;
        x = dx * c->matrix[0][0] + dy * c->matrix[1][0] + c->translation.x;
        y = dx * c->matrix[0][1] + dy * c->matrix[1][1] + c->translation.y;
        if (!c->outer) break;
        c = c->outer;
    }
    // Only the outermost transform knows the device: subtracting y from its height turns the axis
    // downward.
    return {truncate16(c->offsetX + x), truncate16(c->deviceHeight - y + c->offsetY)};
}

// Measures a length laid along the x axis, so unequal scales count by their x part; translations
// have no effect. The angle is in degrees.
int TransformLength(double length, const DrawingTransform& t, double* angle) {
    double x = length, y = 0;
    for (const DrawingTransform* c = &t; c; c = c->outer) {
        double nx = x * c->matrix[0][0] + y * c->matrix[1][0];
        double ny = x * c->matrix[0][1] + y * c->matrix[1][1];
        x = nx, y = ny;
    }
    if (angle) *angle = std::atan2(y, x) * kDegreesPerRadian;
    double l = std::sqrt(x * x + y * y);
    if (!(l < 2147483647.0)) return l == l ? 2147483647 : 0;
    return static_cast<int>(l);
}

}  // namespace meru::viewer
