/*
 * Turns frame points into closed lines, a contour, a face and then a solid, each step handing an
 * integer to the next.
 */
#include "ti_solids.h"

#include "tivrend/values.h"

namespace tivrend::ti {

const std::string& SimplifiedStyle() {
    // Built once, on the first call, so the returned reference stays valid between calls.
    static const std::string style = build3d::styleField("solid_surface_deepskyblue4", 35);
    return style;
}

int32_t CircleContour(build3d::SolidFrame& f, double diameter, double cx, double cy) {
    return build3d::contour({f.circle(diameter, cx, cy)});
}

int32_t PolygonFace(build3d::SolidFrame& f, const std::vector<std::pair<double, double>>& corners) {
    std::vector<int32_t> points;
    for (auto [x, y] : corners) points.push_back(f.point(x, y));
    return build3d::surface(build3d::contour(build3d::closedLines(points)));
}

int32_t Extrude(const build3d::SolidFrame& f, int32_t face, double sign, double depth, const std::string& style) {
    // The extrude call takes no style, so this must come first.
    build3d::surfaceStyle(style);
    return build3d::extrude(face, f.normal(sign), depth);
}

bool FlangedEnd(std::string_view code, int32_t side) {
    // Blanks count: "7V" without its trailing blank matches nothing and gives false for both
    // sides.
    return (code == "7H " && side == 2) || code == "7VH" || code == " 8 " || (code == "7V " && side == 1);
}

}  // namespace tivrend::ti
