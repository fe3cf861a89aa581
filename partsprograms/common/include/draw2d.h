// Small helpers of the shared 2D routines over the six-letter entry points: points at offsets,
// normals, lines, circles, groups and the current font and width.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace tivrend::draw2d {

constexpr int32_t kConstruction = 0;
constexpr int32_t kDrawn = 1;
constexpr int32_t kCentreFont = 5;
constexpr int32_t kCentreWidth = 2;

// A construction point at (dx, dy, dz) from the point p in the active local system.
int32_t at(int32_t p, double dx, double dy, double dz = 0.0);
// The offsets of a point from a reference point, an entry of a table of points.
struct OffsetXY {
    double dx, dy;
};
// Construction points at the offsets from p, in the table's order.
std::vector<int32_t> pointsAt(int32_t p, const std::vector<OffsetXY>& offsets);
// A construction point at (x, y, 0) in absolute coordinates.
int32_t absoluteAt(double x, double y);
// The offset (dx, dy) of the point p from the point ref.
std::pair<double, double> offsetFrom(int32_t p, int32_t ref);
// A construction vector from q to q + (0, 0, dz): the normal of circles centred at q.
int32_t normalAt(int32_t q, double dz = 1.0);
int32_t line(int32_t a, int32_t b);
// The line from a to b in the width, which stays the default width.
int32_t lineW(int32_t width, int32_t a, int32_t b);
// The polygon through the points (a construction entity).
int32_t polygon(std::initializer_list<int32_t> points);
int32_t polygon(std::vector<int32_t> points);
int32_t circle(double radius, int32_t normal);
// The arc of the radius from a to b, counter-clockwise about the normal.
int32_t arc(double radius, int32_t a, int32_t b, int32_t normal);
int32_t arcThrough(int32_t a, int32_t b, int32_t c);
int32_t mirror(int32_t entity, int32_t line);
// The crossing point of two entities (of two lines: their unbounded lines).
int32_t crossing(int32_t a, int32_t b);
// The fillet arc of the radius between two entities; none (0) for a radius of 0, between two
// lines in line or beside a line of no length or an entity not made (0), which meet in no corner.
int32_t fillet(int32_t first, int32_t second, double radius);
// Starts a part's list of the lines drawn (a fillet tells two lines in line from it).
void forgetLines();

// The font and width of every entity made from now on.
void setDefaults(int32_t font, int32_t width);
void setDefaultWidth(int32_t width);
void setFont(const std::vector<int32_t>& ids, int32_t font);
void setWidth(const std::vector<int32_t>& ids, int32_t width);
// The width and the font of the entities (groups with their members).
void restyle(const std::vector<int32_t>& ids, int32_t width, int32_t font);

// Opens a new group and returns its identifier; closes a group.
int32_t openGroup();
void closeGroup(int32_t group);
// The group of the entities made (ids of 0, such as fillets of radius 0, left out); none (0) when
// no entity was made, which the groups that gather it leave out in turn.
int32_t gather(std::vector<int32_t> ids);
void fix(int32_t id);
void fixAll(std::vector<int32_t> ids);
// Makes the entity's outline a drawn silhouette; one silhouette of several entities.
void silhouette(int32_t id);
void silhouette(std::vector<int32_t> ids);
// The contour of a group (a construction entity), and that contour made a drawn silhouette; the
// contour of several entities or groups.
int32_t contour(int32_t group);
int32_t contour(std::vector<int32_t> ids);
void contourSilhouette(int32_t group);

// The lines of a closed outline through the points: p0-p1, p1-p2, ..., the last back to p0.
std::vector<int32_t> closedLines(const std::vector<int32_t>& points);
// Fillets between consecutive lines of a closed outline, in outline order: radii[i] at the
// corner of lines[i] and lines[i + 1] (the last with the first); none where it is 0.
void filletCorners(const std::vector<int32_t>& lines, const std::vector<double>& radii);

// Centre lines at p in font 5 and width 2: mode 1 along x, 3 along y, 2 both.
void centreLine(int32_t p, double hx, double hy, int32_t mode);
// Raises the level that later silhouettes record for hidden-line removal (lowers for d < 0).
void raiseLevel(double d);

// Sets hidden-line mode 2 for a view; restore() puts back the mode that was in force.
class HiddenLines {
public:
    HiddenLines();
    void restore();

private:
    int32_t saved_ = 0;
};

// The ends of the centre lines of a cross at p, 3 beyond a circle of diameter d: the left end
// and from it the right one, the top end and from it the bottom one.
struct CrossEnds {
    int32_t left, right, top, bottom;
};
CrossEnds crossEnds(int32_t p, double d);
// Mode 1 the horizontal line, 3 the vertical one (top to bottom), 2 both (horizontal first);
// any other mode none.
std::vector<int32_t> crossLines(const CrossEnds& ends, int32_t mode);

}  // namespace tivrend::draw2d
