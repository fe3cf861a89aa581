// Entry points called through the flat library with the real kernel: each case reads back what
// the kernel made (coordinates, radii, group membership, placement), so that an argument passed in
// the wrong place or to the wrong member shows.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CStyleSurface.h"
#include "Circle_Arc.h"
#include "Part.h"
#include "ReferenceEntities.h"
#include "TDB.h"
#include "facade_fixture.h"
#include "mriso13584w/entrypoints.h"

namespace kernel_results_test {

using Values = std::vector<double>;

class KernelResults;

struct Case {
    const char* name;
    std::function<Values(KernelResults&)> run;
    Values expected;
};

class KernelResults : public FacadeTest, public ::testing::WithParamInterface<Case> {
public:
    int32_t point(double x, double y, double z, int32_t cad = 0) { return PNT_CARTESIAN_ABSOLUTE(&x, &y, &z, &cad); }
    int32_t line(CVec3 a, CVec3 b) {
        int32_t p = point(a.x, a.y, a.z), q = point(b.x, b.y, b.z), cad = 0;
        return LIN_2_PNT(&p, &q, &cad);
    }
    // The arc through three points.
    int32_t arc(CVec3 a, CVec3 b, CVec3 c) {
        int32_t p = point(a.x, a.y, a.z), q = point(b.x, b.y, b.z), r = point(c.x, c.y, c.z), cad = 0;
        return ARC_3_PNT(&p, &q, &r, &cad);
    }
    // A full circle in the xy plane.
    int32_t circle(double x, double y, double radius) {
        int32_t centre = point(x, y, 0), up = point(x, y, 1), ref = point(x + 1, y, 0), cad = 0, sense = 1;
        int32_t placement = A2P_3_PNT(&centre, &up, &ref, &cad);
        return CIRCLE_RAD_A2P(&radius, &placement, &sense, &cad);
    }
    Part& part() { return *engine_->CurrentPart(); }
    // The entity in the construction database, or with cad true in the result database.
    const BasisPrimitiv& entity(int32_t id, bool cad = false) {
        const BasisPrimitiv* e = cad ? part().m_cad->findEntity(id) : part().m_tdb->findEntity(id);
        if (!e) throw std::runtime_error("no entity " + std::to_string(id));
        return *e;
    }
    const Circle_Arc& arcOf(int32_t id) { return dynamic_cast<const Circle_Arc&>(entity(id)); }
    int groupOf(int32_t id) { return part().groupIdOfEntity(&entity(id)); }
    // Where the current part's placement takes a point after TRANSFORM_PART with the six values
    // (x, y, z, angle about z, about x, about y).
    Values transformed(std::array<double, 6> v, CVec3 p) {
        TRANSFORM_PART(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
        const CVec3 q = part().placementMatrix() * p;
        return {q.x, q.y, q.z};
    }
};

std::string caseName(const char* name) {
    std::string s = name;
    for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return s;
}
void PrintTo(const Case& c, std::ostream* os) { *os << caseName(c.name); }

Values xyz(const CVec3& p) { return {p.x, p.y, p.z}; }
Values join(Values a, const Values& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
Values ends(const BasisPrimitiv& e) { return join(xyz(e.BeginPoint()), xyz(e.EndPoint())); }

const double kSqrt3 = std::sqrt(3.0);

const Case kCases[] = {
    {"PNT_POLAR_ABSOLUTE",
     [](KernelResults& t) {
         double a = 90, b = 60, d = 2;
         int32_t cad = 1;
         return xyz(t.entity(PNT_POLAR_ABSOLUTE(&a, &b, &d, &cad), true).BeginPoint());
     },
     {0, kSqrt3, 1}},
    {"PNT_POLAR_RELATIVE",
     [](KernelResults& t) {
         int32_t from = t.point(1, 2, 3), cad = 0;
         double a = 90, b = 60, d = 2;
         return xyz(t.entity(PNT_POLAR_RELATIVE(&from, &a, &b, &d, &cad)).BeginPoint());
     },
     {1, 2 + kSqrt3, 4}},
    {"PNT_BEGIN_ENT",
     [](KernelResults& t) {
         int32_t l = t.line({1, 2, 3}, {4, 5, 6}), cad = 1;
         return xyz(t.entity(PNT_BEGIN_ENT(&l, &cad), true).BeginPoint());
     },
     {1, 2, 3}},
    {"PNT_END_ENT",
     [](KernelResults& t) {
         int32_t l = t.line({1, 2, 3}, {4, 5, 6}), cad = 1;
         return xyz(t.entity(PNT_END_ENT(&l, &cad), true).BeginPoint());
     },
     {4, 5, 6}},
    {"PNT_CENTRE_ARC",
     [](KernelResults& t) {
         int32_t a = t.arc({6, 5, 0}, {5, 6, 0}, {4, 5, 0}), cad = 0;
         return xyz(t.entity(PNT_CENTRE_ARC(&a, &cad)).BeginPoint());
     },
     {5, 5, 0}},
    {"DIR_2_PNT",
     [](KernelResults& t) {
         int32_t p = t.point(1, 1, 1), q = t.point(4, 5, 1), cad = 0;
         return xyz(dynamic_cast<const Direction&>(t.entity(DIR_2_PNT(&p, &q, &cad))).Components());
     },
     {3, 4, 0}},
    {"LIN_PNT_LENGTH_DIR",
     [](KernelResults& t) {
         double zero = 0, three = 3, four = 4, length = 10;
         int32_t cad = 0, from = t.point(1, 0, 0);
         int32_t d = DIR_COMPONENT(&zero, &three, &four, &cad);
         return ends(t.entity(LIN_PNT_LENGTH_DIR(&from, &length, &d, &cad)));
     },
     {1, 0, 0, 1, 6, 8}},
    // From the point to where it touches the circle: the begin point, the touching point's
    // distance from the centre, and the radius and the line at right angles there.
    {"LIN_TANGENTIAL_ARC",
     [](KernelResults& t) {
         int32_t from = t.point(10, 0, 0), c = t.circle(0, 0, 5), cad = 0;
         const BasisPrimitiv& l = t.entity(LIN_TANGENTIAL_ARC(&from, &c, &cad));
         const CVec3 touch = l.EndPoint();
         return join(xyz(l.BeginPoint()), {touch.Length(), touch * (touch - l.BeginPoint())});
     },
     {10, 0, 0, 5, 0}},
    // The line begins on the first circle (radius 1) and ends on the second (radius 2), at right
    // angles to both radii.
    {"LIN_TANGENTIAL_2_ARC",
     [](KernelResults& t) {
         int32_t a = t.circle(0, 0, 1), b = t.circle(10, 0, 2), cad = 0;
         const BasisPrimitiv& l = t.entity(LIN_TANGENTIAL_2_ARC(&a, &b, &cad));
         const CVec3 p = l.BeginPoint(), q = l.EndPoint(), c2(10, 0, 0);
         return Values{p.Length(), (q - c2).Length(), p * (q - p), (q - c2) * (q - p)};
     },
     {1, 2, 0, 0}},
    {"ARC_RAD_3_PNT",
     [](KernelResults& t) {
         double radius = 5;
         int32_t a = t.point(0, 0, 0), b = t.point(8, 0, 0), side = t.point(4, -1, 0), cad = 0;
         const Circle_Arc& arc = t.arcOf(ARC_RAD_3_PNT(&radius, &a, &b, &side, &cad));
         return join(join(xyz(arc.Center()), {arc.Radius()}), ends(arc));
     },
     {4, -3, 0, 5, 0, 0, 0, 8, 0, 0}},
    {"ARC_FILLET_2_ENT",
     [](KernelResults& t) {
         int32_t a = t.line({0, 0, 0}, {10, 0, 0}), b = t.line({10, 0, 0}, {10, 10, 0}), cad = 0;
         double radius = 2;
         const Circle_Arc& arc = t.arcOf(ARC_FILLET_2_ENT(&a, &b, &radius, &cad));
         return join(xyz(arc.Center()), {arc.Radius()});
     },
     {8, 2, 0, 2}},
    {"CHG_ORIENTATION_ENT",
     [](KernelResults& t) {
         int32_t l = t.line({0, 0, 0}, {1, 2, 3});
         CHG_ORIENTATION_ENT(&l);
         return ends(t.entity(l));
     },
     {1, 2, 3, 0, 0, 0}},
    // A sphere made before the style exists takes it by name: 1 when it had another style before
    // and has the one SET_SURFACE_STYLE made current afterwards.
    {"CHG_SURFACE_STYLE",
     [](KernelResults& t) {
         double radius = 1;
         int32_t centre = t.point(0, 0, 0), cad = 0;
         int32_t sphere = SPH_GEN(&radius, &centre, &cad);
         const BasisPrimitiv& s = t.entity(sphere);
         const CStyleSurface* before = s.Style();
         const std::string red = "color rgb 1 , 0 , 0";
         SET_SURFACE_STYLE(" ", 1, red.c_str(), static_cast<int32_t>(red.size()));
         const CStyleSurface* made = t.part().m_surfaceStyle;
         CHG_SURFACE_STYLE(&sphere, " ", 1, red.c_str(), static_cast<int32_t>(red.size()));
         return Values{double(made != nullptr && before != made), double(s.Style() == made)};
     },
     {1, 1}},
    // The point leaves its closed group for the group open now.
    {"REMOVE_ENT_GRP",
     [](KernelResults& t) {
         const int32_t closed = CREATE_GRP();
         int32_t p = t.point(1, 1, 1);
         CLOSE_GRP();
         const int32_t open = CREATE_GRP();
         const bool wasInClosed = t.groupOf(p) == closed;
         REMOVE_ENT_GRP(&p);
         const bool nowInOpen = t.groupOf(p) == open;
         CLOSE_GRP();
         return Values{double(wasInClosed), double(nowInOpen)};
     },
     {1, 1}},
    // A point made after the group is reopened joins it.
    {"REOPEN_GRP",
     [](KernelResults& t) {
         int32_t group = CREATE_GRP();
         t.point(0, 0, 0);
         CLOSE_GRP();
         const int32_t outside = t.point(1, 0, 0);
         REOPEN_GRP(&group);
         const int32_t inside = t.point(2, 0, 0);
         CLOSE_GRP();
         return Values{double(t.groupOf(outside) != group), double(t.groupOf(inside) == group)};
     },
     {1, 1}},
    // Translation (1, 2, 3) after 90 degrees about z takes (1, 0, 0) to (1, 3, 3).
    {"TRANSFORM_PART about z",
     [](KernelResults& t) {
         return t.transformed({1, 2, 3, 90, 0, 0}, {1, 0, 0});
     },
     {1, 3, 3}},
    // 90 degrees about x takes (0, 1, 0) to (0, 0, 1); about y it would stay.
    {"TRANSFORM_PART about x",
     [](KernelResults& t) {
         return t.transformed({0, 0, 0, 0, 90, 0}, {0, 1, 0});
     },
     {0, 0, 1}},
    // 90 degrees about y takes (0, 0, 1) to (1, 0, 0).
    {"TRANSFORM_PART about y",
     [](KernelResults& t) {
         return t.transformed({0, 0, 0, 0, 0, 90}, {0, 0, 1});
     },
     {1, 0, 0}},
};

TEST_P(KernelResults, ReadBack) {
    const Case& c = GetParam();
    Values got;
    ASSERT_NO_THROW(got = c.run(*this)) << allTraces();
    ASSERT_EQ(got.size(), c.expected.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-4) << "value " << i;
}

INSTANTIATE_TEST_SUITE_P(EntryPoints, KernelResults, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return caseName(info.param.name); });

}  // namespace kernel_results_test
