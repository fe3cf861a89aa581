// The word mark drawn (2D) and built (3D) from the one table of its outlines.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "build3d.h"
#include "dm_word_mark.h"
#include "draw2d.h"
#include "mriso13584w/entrypoints.h"
#include "tessaron/entrypoints.h"
#include "tivrend/values.h"

namespace tivrend::dm {

namespace {

// The fillet radii of an outline in the order filletCorners takes them: the corner after each
// line, that is at the line's end point.
std::vector<double> cornerRadii(const std::vector<MarkCorner>& outline, double H) {
    std::vector<double> radii;
    for (size_t i = 0; i < outline.size(); ++i) radii.push_back(outline[(i + 1) % outline.size()].fillet * H);
    return radii;
}

// Every point of every outline in reading order, each an increment from the one before (the
// first from the reference point), made by `at`.
template <class At>
std::vector<std::vector<int32_t>> markPoints(int32_t reference, double H, At at) {
    std::vector<std::vector<int32_t>> points;
    int32_t last = reference;
    double x = 0, y = 0;
    for (const auto& outline : WordMarkOutlines()) {
        points.emplace_back();
        for (const MarkCorner& c : outline) {
            last = at(last, c.x * H - x, c.y * H - y);
            x = c.x * H, y = c.y * H;
            points.back().push_back(last);
        }
    }
    return points;
}

}  // namespace

std::string StyleText(const char* name, size_t width) {
    std::string s(name);
    s.resize(width, ' ');
    return s;
}

bool WordMarkOnFace(double dx, double e, double H, double length, double width, double radius) {
    const double hx = length / 2, hy = width / 2, r = std::clamp(radius, 0.0, std::min(hx, hy));
    auto onFace = [&](double x, double y) {
        const double ax = std::fabs(x), ay = std::fabs(y), tol = 1e-9 * std::max(1.0, std::max(hx, hy));
        if (ax > hx + tol || ay > hy + tol) return false;
        const double dx = ax - (hx - r), dy = ay - (hy - r);
        return dx <= 0 || dy <= 0 || std::hypot(dx, dy) <= r + tol;
    };
    // The outlines run straight or round their fillets inside their corners, and the face is convex:
    // the word lies on it when every corner does.
    for (const auto& outline : WordMarkOutlines())
        for (const MarkCorner& c : outline)
            if (!onFace(dx + c.x * H, e + c.y * H)) return false;
    return true;
}

void IVDMKLKKT_VIEW27(int32_t* point, int32_t* width, int32_t* font, double* H) {
    using namespace tivrend::draw2d;
    setDefaults(*font, *width);
    const double h = *H;
    const auto points = markPoints(*point, h, [](int32_t p, double dx, double dy) { return at(p, dx, dy); });
    std::vector<int32_t> groups;
    for (size_t i = 0; i < points.size(); ++i) {
        int32_t g = openGroup();
        filletCorners(closedLines(points[i]), cornerRadii(WordMarkOutlines()[i], h));
        closeGroup(g);
        groups.push_back(g);
    }
    fixAll(groups);
}

int32_t IVDMKLKKT_SOLID11(int32_t* point, double* H, const char* style) {
    namespace b3 = tivrend::build3d;
    const double h = *H;
    if (!(h > 0)) Refuse("IVDMKLKKT_SOLID11", "the letter height H = " + Num(h) + " is not above 0");
    // The serifs' fillets, the letters' smallest feature, must be larger than the kernel's tolerance.
    double smallest = 1;
    for (const auto& outline : WordMarkOutlines())
        for (const MarkCorner& c : outline)
            if (c.fillet > 0) smallest = std::min(smallest, c.fillet);
    RequireAbove("IVDMKLKKT_SOLID11", "the letter height H", h, kKernelTolerance / smallest,
                 " (its serif fillets are " + Num(smallest) + " H)");
    const auto points = markPoints(*point, h, [](int32_t p, double dx, double dy) { return b3::at(p, {dx, dy, 0.0}); });
    static const char* kLetterNames[] = {"letter I", "letter V", "letter E", "letter L", "letter T"};
    std::vector<b3::Built> letters;
    int32_t up = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        int32_t g = b3::openGroup();
        b3::filletCorners(b3::closedLines(points[i]), cornerRadii(WordMarkOutlines()[i], h));
        b3::closeGroup();
        int32_t surface = b3::surface(b3::contour({g}));
        if (i == 0) {
            up = b3::direction({0, 0, 1});
            b3::surfaceStyle(std::string(style, 40));
        }
        double thickness = 1.0;
        int32_t cad = 0;
        letters.push_back({kLetterNames[i], SLD_EXTRUSION(&surface, &up, &thickness, &cad)});
    }
    std::string missing;
    int32_t group = b3::gatherBuilt("IVDMKLKKT_SOLID11", letters, &missing);
    if (!missing.empty()) throw PartFault(missing);
    return group;
}

}  // namespace tivrend::dm
