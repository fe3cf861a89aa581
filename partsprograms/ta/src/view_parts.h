// Pieces that several TA body views draw alike, from their point tables (p[k] is the point Pk).
#pragma once
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace tivrend::ta {

// Pairs of point numbers, one a line, in the order the lines are made.
using PointPairs = std::initializer_list<std::pair<int, int>>;

// A pair of small triangles: the upper one a, b, c and the lower one d, e, f; the lines c-a and
// d-e in width 2, the others in width 1, the corner at b and the corner at f filleted by r. Its
// eight entities (six lines, two fillets); the default width is 1 afterwards.
std::vector<int32_t> ribPair(const int32_t* p, int a, int b, int c, int d, int e, int f, double r);

// A closed rectangle through the four points with a fillet of the radius at each corner.
void filletedRectangle(const int32_t* p, int a, int b, int c, int d, double r);

}  // namespace tivrend::ta
