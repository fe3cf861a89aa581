// Our Booleans against CGAL's corefinement: volume and geometric closedness, case by case.
#include <cmath>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <sstream>

#include "closedness.h"
#include "csg_shapes.h"
#include "meru/fs.h"
#include "meru/testing/support.h"
#include "worker_runner.h"

namespace meru::csgworker {
namespace {

using shapes::Box;
using shapes::Cone;
using shapes::Cylinder;
using shapes::Mesh;
using shapes::Sphere;

struct CompareCase {
    const char* name;
    int operation;
    std::function<Mesh()> a, b;
    const char* file = nullptr;  // or the operation file of a model, under the tests' data
};

// The operation file the kernel wrote for a model.
CompareCase fromModel(const char* name, const char* file) { return {name, 0, nullptr, nullptr, file}; }

// Keeps the discovered test names readable.
void PrintTo(const CompareCase& c, std::ostream* os) { *os << c.name; }

std::vector<CompareCase> cases() {
    auto unitBox = [] { return Box({0, 0, 0}, {1, 1, 1}); };
    auto bigBox = [] { return Box({0, 0, 0}, {2, 2, 2}); };
    auto skewBox = [] { return Box({1, 0.5, 0.7}, {3, 1.5, 2.6}); };
    auto block = [] { return Box({-2, -2, 0}, {2, 2, 3}); };
    auto hole = [] { return Cylinder({0.1, 0.2, -1}, 1, 5, 32); };
    auto zCyl = [] { return Cylinder({0, 0, -2}, 1, 4, 32, 2); };
    auto xCyl = [] { return Cylinder({-2, 0.1, 0.2}, 0.8, 4, 32, 0); };
    auto ball = [] { return Sphere({0, 0, 0}, 1.5, 24, 12); };
    auto ball2 = [] { return Sphere({0.9, 0.4, 0.3}, 1.2, 24, 12); };
    return {
        {"disjoint_union", 1, unitBox,
         [] {
             return Box({2, 0, 0}, {3, 1, 1});
         }},
        {"disjoint_intersection", 2, unitBox,
         [] {
             return Box({2, 0, 0}, {3, 1, 1});
         }},
        {"nested_difference", 3,
         [] {
             return Box({0, 0, 0}, {4, 4, 4});
         },
         [] {
             return Box({1, 1, 1}, {2, 2, 2});
         }},
        {"nested_intersection", 2,
         [] {
             return Box({0, 0, 0}, {4, 4, 4});
         },
         [] {
             return Box({1, 1, 1}, {2, 2, 2});
         }},
        {"overlap_union", 1, bigBox, skewBox},
        {"overlap_difference", 3, bigBox, skewBox},
        {"overlap_intersection", 2, bigBox, skewBox},
        {"cube_minus_cylinder", 3, block, hole},
        {"sphere_and_box", 2, ball,
         [] {
             return Box({-1, -1.1, -0.9}, {1.2, 1.1, 1.3});
         }},
        {"crossing_cylinders_union", 1, zCyl, xCyl},
        {"sphere_union_sphere", 1, ball, ball2},
        {"sphere_minus_sphere", 3, ball, ball2},
        // Exactly coplanar faces.
        {"blocks_sharing_face_union", 1, unitBox,
         [] {
             return Box({1, 0, 0}, {2, 1, 1});
         }},
        {"pocket_flush_with_top", 3,
         [] {
             return Box({0, 0, 0}, {4, 4, 2});
         },
         [] {
             return Box({1, 1, 1}, {3, 3, 2});
         }},
        {"half_overlap_intersection", 2, bigBox,
         [] {
             return Box({1, 0, 0}, {3, 2, 2});
         }},
        {"flush_tops_union", 1,
         [] {
             return Box({0, 0, 0}, {2, 2, 1});
         },
         [] {
             return Box({1, 1, 0}, {3, 3, 1});
         }},
        {"flush_tops_difference", 3,
         [] {
             return Box({0, 0, 0}, {2, 2, 1});
         },
         [] {
             return Box({1, 1, 0}, {3, 3, 1});
         }},
        {"offset_face_union", 1, unitBox,
         [] {
             return Box({1, 0.5, 0.5}, {2, 1.5, 1.5});
         }},
        {"block_minus_flush_cylinder", 3, block,
         [] {
             return Cylinder({0.1, 0.2, 0}, 1, 3, 32);
         }},
        // Cones that end on a cylinder's end face, as a shaft's cone does on its end: joined on
        // from outside (a frustum's small face or an apex on the face), cut from inside (a pocket
        // whose wide mouth, or whose apex, lies in the face).
        {"frustum_on_cylinder_end_union", 1, zCyl,
         [] {
             return Cone({0.05, 0.1, 2}, 0.6, 0.3, 1, 24);
         }},
        {"cone_apex_on_cylinder_end_union", 1, zCyl,
         [] {
             return Cone({0.05, 0.1, 2}, 0, 0.6, 1, 24);
         }},
        {"frustum_pocket_in_cylinder_end_difference", 3, zCyl,
         [] {
             return Cone({0.05, 0.1, 1}, 0.3, 0.6, 1, 24);
         }},
        {"cone_apex_on_cylinder_end_difference", 3, zCyl,
         [] {
             return Cone({0.05, 0.1, 1}, 0.6, 0, 1, 24);
         }},
        // A block tapered on all four sides standing on a block's top.
        {"tapered_block_on_block_union", 1, block,
         [] {
             return Cone({0.05, 0.1, 3}, 0.6, 0.3, 1, 4);
         }},
        // Differences whose cutters rest edges on the faces they cut: a fillet's cutter on a foot
        // of IVMAHL3KT, the end flange's slanted cut through a ring of IVTUGH7KT (its rim at
        // z = -250).
        fromModel("fillet_cutter_difference", "fillet_cutter.ops.txt"),
        fromModel("flange_cut_difference", "flange_cut.ops.txt"),
        // A wedge of IVTAGH8KT2 whose edge lies in a slanted block's face, its corners a few last
        // bits off the face's plane in some pieces of the face's cut: the cut along the edge must
        // run its whole length in every piece.
        fromModel("edge_in_slanted_face_difference", "knife_edge_in_face.ops.txt"),
    };
}

struct CgalNumbers {
    bool ok = false;
    double cgalVolume = 0, ourVolume = 0;
};

// The checker's "key value" pairs.
std::map<std::string, double> readNumbers(const std::string& out) {
    std::map<std::string, double> numbers;
    std::istringstream in(out);
    std::string key;
    double v;
    while (in >> key >> v) numbers[key] = v;
    return numbers;
}

CgalNumbers runChecker(const std::filesystem::path& ops, const std::filesystem::path& res) {
    CgalNumbers n;
    auto r = meru::process::run(meru::testing::binDir() / "meru_cgalcheck", {ops.string(), res.string()}, {},
                                std::chrono::seconds(300));
    if (!r.status.exitedWith(0)) {
        ADD_FAILURE() << "meru_cgalcheck: " << r.err;
        return n;
    }
    auto numbers = readNumbers(r.out);
    n.cgalVolume = numbers["cgal_volume"];
    n.ourVolume = numbers["our_volume"];
    n.ok = true;
    return n;
}

// CGAL's reading of our result as it stands (no corners welded): a closed 2-manifold mesh.
bool cgalCallsClosed(const std::filesystem::path& res, std::string& why) {
    auto r = meru::process::run(meru::testing::binDir() / "meru_cgalcheck", {"--solid", res.string(), "0"}, {},
                                std::chrono::seconds(300));
    why = r.out + r.err;
    return r.status.exitedWith(0) && readNumbers(r.out)["closed"] == 1;
}

class CgalCompare : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CgalCompare, VolumeAndClosedness) {
    const CompareCase& c = GetParam();
    auto folder = meru::fs::RunFolder::create("csgcmp");
    ASSERT_TRUE(folder);
    std::string ops;
    if (c.file) {
        auto text = meru::fs::readFile(meru::testing::sourceDir() / "csgworker/tests/data" / c.file);
        ASSERT_TRUE(text) << c.file;
        ops = *text;
    } else {
        ops = shapes::OpsText(c.operation, c.a(), c.b());
    }
    auto run = testing::RunMerucadc(folder->path(), ops);
    ASSERT_TRUE(run.status.exitedWith(0));
    ASSERT_TRUE(run.result);
    CgalNumbers n = runChecker(*folder / "ops.txt", *folder / "res.txt");
    ASSERT_TRUE(n.ok);

    CCSGPolyhedron ours;
    size_t pos = 0;
    std::string error;
    ASSERT_TRUE(readPolyhedronText(*run.result, pos, ours, error)) << error;
    auto closed = testing::CheckClosed(ours);
    double scale = std::max(std::fabs(n.cgalVolume), 1e-9);
    double relative = std::fabs(n.ourVolume - n.cgalVolume) / scale;
    std::printf("[ %s ] cgal %.10g ours %.10g relative %.3g open edges %zu of %zu\n", c.name, n.cgalVolume, n.ourVolume,
                relative, closed.open, closed.edges);
    EXPECT_LE(relative, 1e-12);
    EXPECT_EQ(closed.open, 0u);
    if (ours.triangles.empty()) return;  // an empty result bounds nothing
    std::string why;
    EXPECT_TRUE(cgalCallsClosed(*folder / "res.txt", why)) << why;
}

INSTANTIATE_TEST_SUITE_P(Cases, CgalCompare, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace meru::csgworker
