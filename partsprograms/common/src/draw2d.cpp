#include "draw2d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "outline_ring.h"
#include "tessaron/entrypoints.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::draw2d {

namespace {
int32_t constr = kConstruction;
int32_t count(const std::vector<int32_t>& ids) { return static_cast<int32_t>(ids.size()); }
// The ids without the 0 of an entity not made (a fillet of radius 0). An entry point that failed
// answers 0 too, but its error has failed the part already.
std::vector<int32_t> made(std::vector<int32_t> ids) {
    std::erase(ids, 0);
    return ids;
}

struct XY {
    double x = 0, y = 0;
};
XY operator-(XY a, XY b) { return {a.x - b.x, a.y - b.y}; }
double dot(XY a, XY b) { return a.x * b.x + a.y * b.y; }
double cross(XY a, XY b) { return a.x * b.y - a.y * b.x; }
double length(XY a) { return std::hypot(a.x, a.y); }

XY coordinates(int32_t p) {
    double x, y, z;
    CARPNT(&p, &x, &y, &z);
    return {x, y};
}

struct Ends {
    XY begin, end;
};

// The lines the part has drawn, by id, with the ends each was drawn between. Reading an entity's
// ends back would make points, which an open group would take in, so the ends are kept as drawn: a
// fillet trims a line along itself, and lines moved together stay in line or not as they were.
// Ids count up within a part; a line whose id is not above the last one seen starts a new list.
class DrawnLines {
public:
    void forget() {
        ends_.clear();
        points_.clear();
        last_ = 0;
    }
    int32_t add(int32_t id, Ends e) {
        if (id <= 0) return id;
        if (id <= last_) forget();
        last_ = id;
        if (length(e.end - e.begin) == 0) {
            points_.push_back(id);
            return id;
        }
        if (ends_.size() <= static_cast<size_t>(id)) ends_.resize(static_cast<size_t>(id) + 1);
        ends_[static_cast<size_t>(id)] = e;
        return id;
    }
    const Ends* ends(int32_t id) const {
        if (id <= 0 || id > last_ || static_cast<size_t>(id) >= ends_.size()) return nullptr;
        const Ends& e = ends_[static_cast<size_t>(id)];
        return length(e.end - e.begin) == 0 ? nullptr : &e;
    }
    // A line drawn between two points at one place, or trimmed to its far end by a fillet.
    bool noLength(int32_t id) const {
        return id > 0 && id <= last_ && std::find(points_.begin(), points_.end(), id) != points_.end();
    }
    // A fillet of the radius trims each line from the corner where the two meet by r / tan(a/2),
    // a the angle between them: a line it trims to its far end is left of no length, and a
    // further fillet on it finds no line to round (the fillet routine's error 123).
    void trimmedAtCorner(int32_t first, int32_t second, double radius) {
        const Ends* p = ends(first);
        const Ends* q = ends(second);
        if (!p || !q) return;
        const XY dp = p->end - p->begin, dq = q->end - q->begin;
        const double det = cross(dp, dq);
        if (std::fabs(det) < 1e-12 * length(dp) * length(dq)) return;
        const double s = cross(q->begin - p->begin, dq) / det;
        const XY corner{p->begin.x + s * dp.x, p->begin.y + s * dp.y};
        auto farEnd = [&corner](const Ends& e) {
            return length(e.begin - corner) > length(e.end - corner) ? e.begin : e.end;
        };
        const XY a = farEnd(*p) - corner, b = farEnd(*q) - corner;
        const double half = 0.5 * std::acos(std::clamp(dot(a, b) / (length(a) * length(b)), -1.0, 1.0));
        if (!(std::tan(half) > 0)) return;
        const double trim = radius / std::tan(half);
        if (std::fabs(length(a) - trim) < kKernelTolerance) points_.push_back(first);
        if (std::fabs(length(b) - trim) < kKernelTolerance) points_.push_back(second);
    }

private:
    std::vector<Ends> ends_;
    std::vector<int32_t> points_;
    int32_t last_ = 0;
};

DrawnLines& drawnLines() {
    static thread_local DrawnLines lines;
    return lines;
}

// The point's mirror image in the line through a and b.
XY reflected(XY p, const Ends& axis) {
    const XY d = axis.end - axis.begin, v = p - axis.begin;
    const double t = dot(v, d) / dot(d, d);
    return {2 * (axis.begin.x + t * d.x) - p.x, 2 * (axis.begin.y + t * d.y) - p.y};
}

// Two lines in line that do not run back over each other meet in no corner (a step or chamfer
// of 0 leaves them so): there is nothing to round. The test is the fillet routine's own for a
// pair of lines that span no plane (its error 123): the second line's far end lies on the first.
bool inLine(int32_t first, int32_t second) {
    const Ends* p = drawnLines().ends(first);
    const Ends* q = drawnLines().ends(second);
    if (!p || !q) return false;
    const XY along = p->end - p->begin, toFar = q->end - p->begin;
    const double n = length(along), m = length(toFar);
    if (m == 0 || std::fabs(cross(along, toFar)) >= 1e-10 * n * m) return false;
    const double q0 = dot(q->begin - p->begin, along) / n, q1 = dot(toFar, along) / n;
    const double overlap = std::min(n, std::max(q0, q1)) - std::max(0.0, std::min(q0, q1));
    return overlap <= 1e-9 * (n + length(q->end - q->begin));
}
}  // namespace

void forgetLines() { drawnLines().forget(); }

int32_t at(int32_t p, double dx, double dy, double dz) { return PNTCRE(&p, &dx, &dy, &dz, &constr); }

std::vector<int32_t> pointsAt(int32_t p, const std::vector<OffsetXY>& offsets) {
    std::vector<int32_t> ids;
    for (const OffsetXY& o : offsets) ids.push_back(at(p, o.dx, o.dy));
    return ids;
}

int32_t absoluteAt(double x, double y) {
    double z = 0;
    return PNTCAB(&x, &y, &z, &constr);
}

std::pair<double, double> offsetFrom(int32_t p, int32_t ref) {
    double x, y, z, rx, ry, rz;
    CARPNT(&p, &x, &y, &z);
    CARPNT(&ref, &rx, &ry, &rz);
    return {x - rx, y - ry};
}

int32_t normalAt(int32_t q, double dz) {
    int32_t tip = at(q, 0.0, 0.0, dz);
    return VECGEN(&q, &tip);
}

int32_t line(int32_t a, int32_t b) {
    const int32_t id = LIN2PT(&a, &b, &constr);
    return id > 0 ? drawnLines().add(id, {coordinates(a), coordinates(b)}) : id;
}

int32_t lineW(int32_t width, int32_t a, int32_t b) {
    setDefaultWidth(width);
    return line(a, b);
}

int32_t crossing(int32_t a, int32_t b) { return PNTI2E(&a, &b, &constr); }
// A radius of 0 is no fillet: the two entities keep the corner they meet in, and no arc is made.
// Nor is a fillet between two lines in line, or beside a line of no length (where two corners of
// an outline meet in one point) or one not made at all (0, a side of no length left out): they
// meet in no corner to round.
int32_t fillet(int32_t first, int32_t second, double radius) {
    if (radius == 0 || first == 0 || second == 0 || inLine(first, second)) return 0;
    if (drawnLines().noLength(first) || drawnLines().noLength(second)) return 0;
    const int32_t arc = ARCF2E(&first, &second, &radius, &constr);
    if (arc > 0) drawnLines().trimmedAtCorner(first, second, radius);
    return arc;
}

int32_t polygon(std::initializer_list<int32_t> points) { return polygon(std::vector<int32_t>(points)); }

int32_t polygon(std::vector<int32_t> points) {
    int32_t n = count(points);
    return PGNPTS(&n, points.data(), &constr);
}

int32_t circle(double radius, int32_t normal) { return CIRRVC(&radius, &normal, &constr); }

int32_t arc(double radius, int32_t a, int32_t b, int32_t normal) { return ARCR2P(&radius, &a, &b, &normal, &constr); }

int32_t arcThrough(int32_t a, int32_t b, int32_t c) { return ARC3PT(&a, &b, &c, &constr); }

int32_t mirror(int32_t entity, int32_t line) {
    const int32_t image = MIRGEN(&entity, &line, &constr);
    const Ends* source = drawnLines().ends(entity);
    const Ends* axis = drawnLines().ends(line);
    if (image > 0 && source && axis)
        drawnLines().add(image, {reflected(source->begin, *axis), reflected(source->end, *axis)});
    return image;
}

void setDefaults(int32_t font, int32_t width) {
    int32_t none = 0;
    FONENT(&none, nullptr, &font);
    setDefaultWidth(width);
}

void setDefaultWidth(int32_t width) {
    int32_t none = 0;
    WIDENT(&none, nullptr, &width);
}

void setFont(const std::vector<int32_t>& all, int32_t font) {
    const std::vector<int32_t> ids = made(all);
    if (ids.empty()) return;
    int32_t n = count(ids);
    FONENT(&n, const_cast<int32_t*>(ids.data()), &font);
}

void setWidth(const std::vector<int32_t>& all, int32_t width) {
    const std::vector<int32_t> ids = made(all);
    if (ids.empty()) return;
    int32_t n = count(ids);
    WIDENT(&n, const_cast<int32_t*>(ids.data()), &width);
}

void restyle(const std::vector<int32_t>& ids, int32_t width, int32_t font) {
    setWidth(ids, width);
    setFont(ids, font);
}

int32_t openGroup() {
    int32_t g = 0;
    GRPBGN(&g);
    return g;
}

void closeGroup(int32_t group) { GRPEND(&group); }

int32_t gather(std::vector<int32_t> ids) {
    ids = made(std::move(ids));
    if (ids.empty()) return 0;
    int32_t n = count(ids);
    return GRPGEN(&n, ids.data());
}

void fix(int32_t id) {
    int32_t one = 1;
    FIXENT(&one, &id);
}

void fixAll(std::vector<int32_t> ids) {
    ids = made(std::move(ids));
    int32_t n = count(ids);
    FIXENT(&n, ids.data());
}

void silhouette(int32_t id) {
    int32_t one = 1, drawn = kDrawn;
    SILGEN(&one, &id, &drawn);
}

void silhouette(std::vector<int32_t> ids) {
    ids = made(std::move(ids));
    int32_t n = count(ids), drawn = kDrawn;
    SILGEN(&n, ids.data(), &drawn);
}

void centreLine(int32_t p, double hx, double hy, int32_t mode) {
    int32_t font = kCentreFont, width = kCentreWidth;
    LIN_CENTER_CROSS(&p, &hx, &hy, &mode, &font, &width);
}

void raiseLevel(double d) { DEFRVL(&d); }

namespace {
void setHidden(int32_t mode) {
    int32_t none = 0;
    HIDENT(&none, nullptr, &mode);
}
}  // namespace

HiddenLines::HiddenLines() {
    GETHID(&saved_);
    setHidden(2);
}

void HiddenLines::restore() { setHidden(saved_); }

int32_t contour(int32_t group) {
    int32_t one = 1;
    return CTRGEN(&one, &group, &constr);
}

int32_t contour(std::vector<int32_t> ids) {
    ids = made(std::move(ids));
    int32_t n = count(ids);
    return CTRGEN(&n, ids.data(), &constr);
}

void contourSilhouette(int32_t group) { silhouette(contour(group)); }

std::vector<int32_t> closedLines(const std::vector<int32_t>& points) { return ClosedRing(points, line); }

void filletCorners(const std::vector<int32_t>& lines, const std::vector<double>& radii) {
    FilletRing(lines, radii, fillet);
}

CrossEnds crossEnds(int32_t p, double d) {
    double reach = d / 2 + 3;
    CrossEnds e{};
    e.left = at(p, -reach, 0.0);
    e.right = at(e.left, d + 6, 0.0);
    e.top = at(p, 0.0, reach);
    e.bottom = at(e.top, 0.0, -(d + 6));
    return e;
}

std::vector<int32_t> crossLines(const CrossEnds& ends, int32_t mode) {
    std::vector<int32_t> lines;
    if (mode == 1 || mode == 2) lines.push_back(line(ends.left, ends.right));
    if (mode == 3 || mode == 2) lines.push_back(line(ends.top, ends.bottom));
    return lines;
}

}  // namespace tivrend::draw2d
