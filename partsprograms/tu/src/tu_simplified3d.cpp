#include "tu_simplified3d.h"

#include <cmath>

#include "cad_flag.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/checked.h"
#include "tu_models.h"
#include "tu_views.h"

namespace tivrend::tu::simplified {

namespace {
constexpr Vec kAlongX{1, 0, 0}, kAlongY{0, 1, 0}, kAlongZ{0, 0, 1};
}  // namespace

const std::string kStyle = build3d::styleField("solid_surface_deepskyblue4", 35);

SolidFrame modelFrame(Vec origin) { return SolidFrame(kAlongX, kAlongZ, origin); }
SolidFrame sideFrame(Vec origin) { return SolidFrame(kAlongY, kAlongX, origin); }
SolidFrame lugFrame(Vec origin) { return SolidFrame(kAlongZ, kAlongY, origin); }

int32_t extrude(SolidFrame& f, int32_t area, double sign, double length, const std::string& style) {
    build3d::surfaceStyle(style);
    return build3d::extrude(area, f.normal(sign), length);
}

int32_t outline(SolidFrame& f, const std::vector<std::pair<double, double>>& corners, std::vector<int32_t> holes) {
    std::vector<int32_t> points;
    for (auto [x, y] : corners) points.push_back(f.point(x, y));
    return build3d::surface(build3d::contour({build3d::polygonGroup(points)}), std::move(holes));
}

int32_t circleContour(SolidFrame& f, double d, double cx, double cy) { return build3d::contour({f.circle(d, cx, cy)}); }

int32_t hole(SolidFrame f, double d, double depth, double sign) {
    return extrude(f, build3d::surface(circleContour(f, d)), sign, depth + kBeyond);
}

int32_t cut(int32_t solid, int32_t tool) {
    build3d::surfaceStyle(kStyle);
    int32_t cad = 0;
    return DIFFERENCE_SLD(&solid, &tool, &cad);
}

bool oneOf(std::string_view text, std::initializer_list<std::string_view> codes) {
    for (std::string_view c : codes)
        if (text == c) return true;
    return false;
}

int32_t gatherAll(const char* model, const std::vector<build3d::Built>& solids) {
    std::string missing;
    const int32_t group = build3d::gatherBuilt(model, solids, &missing);
    if (!missing.empty()) throw PartFault(missing);
    return group;
}

void RequireOutline(const char* routine, const std::string& piece,
                    const std::vector<std::pair<double, double>>& corners) {
    std::vector<XY> points;
    for (auto [x, y] : corners) points.push_back({x, y});
    if (const auto fault = OutlineFault(points)) Refuse(routine, piece + " cannot be built: its outline " + *fault);
}

std::string PieceOf(const Values& args, const std::vector<int32_t>& elements, const std::string& piece,
                    std::initializer_list<int32_t> ks) {
    return SizedBy(ByValueNumber(args, elements), piece, ks);
}

int32_t extrudeAlong(int32_t area, int32_t direction, double depth) {
    return SLD_EXTRUSION(&area, &direction, &depth, &cad);
}

int32_t copyAlong(int32_t entity, int32_t direction, double distance) {
    return DUP_SHIFT_DIR_ENT(&entity, &direction, &distance, &cad);
}

std::optional<int32_t> CircleOrSquare(SolidFrame& f, double side, double diameter) {
    const double h = side / 2, r = diameter / 2;
    const double c = r > h ? std::sqrt(r * r - h * h) : 0;
    if (!(2 * c > kKernelTolerance)) return build3d::surface(build3d::contour({f.circle(diameter, 0, 0)}));
    if (h - c > kKernelTolerance) return std::nullopt;
    const int32_t p1 = f.point(h, h), p2 = f.point(-h, h), p3 = f.point(-h, -h), p4 = f.point(h, -h);
    return build3d::surface(
        build3d::contour({build3d::line(p1, p2), build3d::line(p2, p3), build3d::line(p3, p4), build3d::line(p4, p1)}));
}

}  // namespace tivrend::tu::simplified
