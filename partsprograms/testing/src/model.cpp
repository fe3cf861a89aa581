/*
 * Compares and combines the axis-aligned boxes of solids, three lower limits followed by three
 * upper ones, so that a solid can be found by its place and size.
 */
#include "parttest/model.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace parttest {

std::vector<Box> ModelRead::boxes() const {
    std::vector<Box> b;
    for (const SolidRead& s : solids) b.push_back(s.box);
    return b;
}

double ModelRead::volumeWithBox(const Box& box) const {
    for (const SolidRead& s : solids)
        if (near(s.box, box, 0.01)) return std::abs(s.volume);
    // No solid has the box: NAN then fails any equality or tolerance check on the volume.
    return NAN;
}

bool near(const Box& a, const Box& b, double tolerance) {
    // The negated <= makes a NaN coordinate count as different.
    for (size_t i = 0; i < a.size(); ++i)
        if (!(std::abs(a[i] - b[i]) <= tolerance)) return false;
    return true;
}

std::string text(const Box& b) {
    std::ostringstream s;
    s << "(" << b[0] << ", " << b[1] << ", " << b[2] << ") - (" << b[3] << ", " << b[4] << ", " << b[5] << ")";
    return s.str();
}

bool holds(const std::vector<Box>& boxes, const Box& want, double tolerance) {
    return std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) { return near(b, want, tolerance); });
}

Box unite(const std::vector<Box>& boxes) {
    // Starts inverted so that the first box sets the limits; an empty list returns it as it is.
    Box all{1e9, 1e9, 1e9, -1e9, -1e9, -1e9};
    for (const Box& b : boxes)
        for (int i = 0; i < 3; ++i) all[i] = std::min(all[i], b[i]), all[i + 3] = std::max(all[i + 3], b[i + 3]);
    return all;
}

std::vector<Box> within(const std::vector<Box>& boxes, const Box& region) {
    std::vector<Box> inside;
    for (const Box& b : boxes) {
        bool in = true;
        // A box may stick out of the region by less than 0.01 on each side.
        for (int i = 0; i < 3; ++i) in = in && b[i] > region[i] - 0.01 && b[i + 3] < region[i + 3] + 0.01;
        if (in) inside.push_back(b);
    }
    return inside;
}

}  // namespace parttest
