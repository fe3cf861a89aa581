// Small drawing helpers the IVTIGH3KT views share: construction points from a table of offsets,
// lines between pairs of points, lines of width 2 and the foot-hole test of VARIANT.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tivrend/values.h"

namespace tivrend::ti {

// A point of a view's table: its number and its offset from the base point.
struct PointAt {
    int k;
    double x, y;
};

// The points of a view by number (index k holds Pk; 0 where the table has no Pk).
template <int N>
struct Points {
    std::array<int32_t, N> p{};
    int32_t operator[](int k) const { return p.at(static_cast<size_t>(k)); }
    void make(int32_t base, std::initializer_list<PointAt> table);
};

int32_t makePoint(int32_t base, double x, double y);

template <int N>
void Points<N>::make(int32_t base, std::initializer_list<PointAt> table) {
    for (const auto& t : table) p.at(static_cast<size_t>(t.k)) = makePoint(base, t.x, t.y);
}

// The lines between the pairs of points, in order.
std::vector<int32_t> lines(std::initializer_list<std::pair<int32_t, int32_t>> pairs);
// The same, made while the default width is 2; the default width is `width` again after them.
std::vector<int32_t> thinLines(int32_t width, std::initializer_list<std::pair<int32_t, int32_t>> pairs);
void append(std::vector<int32_t>& to, const std::vector<int32_t>& more);

// The outline of the views 3 and 6 along the front face, from its step at (xs, ys) (on the face,
// ys = 0, or on the bosses' corner cut) past that cut, from (x8 + e, 0) to (x8, e), along the foot
// plate's face y = e to the drum's edge xd and down that edge to the face: the points up to the
// one from which the face runs on over the drum, y counting from the face towards the mid-plane.
// A drum whose edge lies past the cut's nearer end, min(x8, x8 + e), takes in what lies over its
// width: the cut runs on only down to that edge where a foot plate set back behind the face
// (e > 0) leaves the cut's start beyond it, else the face runs straight on to the drum, from the
// step itself where the drum reaches it.
std::vector<std::pair<double, double>> FrontFaceRun(double xs, double ys, double x8, double e, double xd);

// VARIANT, the first 7 characters of PartTexts(124), adds the foot holes only when it is exactly
// "5, 6, 8".
bool withFootHoles(const char* variant);

// The upper socket screws, V108 - V95 above the output axis, sit in the tapered plate's inner face
// when that row lies between its lower edge -V12 and its top V13; off that face every code goes
// without them (the models naming them), as it would stand in the air beside the housing.
bool upperScrewsOnPlate(double v108, double v95, double v12, double v13);
std::string upperScrewsOffNote(double v108, double v95, double v12, double v13);

// The left block stands on the collars' waist level V76 - V101 and ends 2 below the edges
// V75 - V101: edges at or below 2 above the waist leave it no height, and every code goes without
// it (the coloured model naming it, view 4 without its lines).
bool leftBlockStands(double v75, double v76);
std::string leftBlockOffNote(double v75, double v76);

// The local system of the shaft sector's elliptic arcs: origin, a point on its x axis and one on
// the positive side of its y axis; the elliptic arc about its origin, the half axis a along its x
// axis and b along its y axis, between two points the 2D interface carries onto the ellipse.
int32_t SectorSystem(int32_t origin, int32_t xPoint, int32_t yPoint);
int32_t SectorArc(double a, double b, int32_t from, int32_t to, int32_t system);

// The tapped foot holes of the views 2 and 7 seen from the side: for each x, a hole of thread
// V121 and core 0.8 V121, threaded V122 and drilled V123 deep up into the foot from its underside
// y = -V95 (width 2, font 4), with its vertical centre line.
void FootHoles(int32_t base, const Values& V, std::initializer_list<double> xs);

// The x and y of a point relative to the base point, read back from the 2D interface.
std::pair<double, double> offsetOf(int32_t point, int32_t base);

}  // namespace tivrend::ti
