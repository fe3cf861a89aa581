// Building hatches and silhouettes from outlines through the entry points, and reading back
// the lines that the generation stored.
#pragma once
#include <array>
#include <ostream>
#include <vector>

#include "session.h"

using Outline = std::vector<std::array<double, 2>>;  // closed polygon, vertices in order

// A construction contour of the polygon's edges.
inline int32_t contourOf(const Outline& o) {
    std::vector<int32_t> ids;
    for (size_t i = 0; i < o.size(); ++i) {
        const auto& a = o[i];
        const auto& b = o[(i + 1) % o.size()];
        ids.push_back(Session::lin(a[0], a[1], b[0], b[1]));
    }
    int32_t n = static_cast<int32_t>(ids.size()), mode = 0;
    return CTRGEN(&n, ids.data(), &mode);
}

// A construction contour of one full circle.
inline int32_t circleContour(double cx, double cy, double r) {
    int32_t c = Session::put(tk::CIR, Session::arcPk(cx, cy, r, 0, 0));
    int32_t one = 1, mode = 0;
    return CTRGEN(&one, &c, &mode);
}

// Writes the outline as a JSON list of [x, y] pairs (for the python oracles).
inline void writeOutline(std::ostream& f, const Outline& o) {
    f << "[";
    for (size_t i = 0; i < o.size(); ++i) f << (i ? "," : "") << "[" << o[i][0] << "," << o[i][1] << "]";
    f << "]";
}

inline Outline square(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// A drawn hatch over the loops (the first is the outline), reference point (rx, ry).
inline int32_t hatchOf(std::vector<int32_t> loops, double angle, double spacing, double rx, double ry,
                       int32_t mode = 1) {
    int32_t n = static_cast<int32_t>(loops.size());
    double params[2] = {angle, spacing};
    int32_t s = lcsAt(rx, ry);
    return HATGEN(&n, loops.data(), params, &s, &mode);
}

struct StoredLine {
    int32_t id;
    TsEntry e;
    TsPoint a, b;
};

// Drawn lines in identifier order; `marker` 99 selects hatch lines, -1 every line.
inline std::vector<StoredLine> drawnLines(int32_t marker = -1) {
    std::vector<StoredLine> out;
    TsEntry e;
    for (int32_t id = TsKrnlFindEnt(0, tf::Drawn, &e); id; id = TsKrnlFindEnt(id, tf::Drawn, &e)) {
        if (e.kind != tk::LIN || (marker >= 0 && e.attr.marker != marker)) continue;
        auto p = Session::points(id, 2);
        out.push_back({id, e, p[0], p[1]});
    }
    return out;
}
