// meru_cgalcheck ops.txt [res.txt] [--weld w] [--result cgal.txt]: computes the Boolean of ops.txt
// with CGAL and prints "cgal_volume <v> cgal_triangles <n>", and with res.txt also "our_volume <v>
// our_triangles <n>". --weld joins operand corners closer than w (meshes whose sides and caps are
// computed apart); --result writes CGAL's result as mesh text, so that the Booleans of a whole CSG
// tree can be computed one operation after the other.
// meru_cgalcheck --solid mesh.txt [weld]: checks one mesh text as the surface of a solid and prints
// "closed 1 outward <0|1> self_intersecting <0|1> volume <v> triangles <n>", or "closed 0" and
// the reason on standard error (exit code 1).
#include <cstdio>
#include <cstdlib>

#include "cgal_boolean.h"
#include "meru/csgworker/ops_file.h"
#include "meru/fs.h"

namespace {

meru::cgalcheck::Soup toSoup(const meru::csgworker::CCSGPolyhedron& m) {
    meru::cgalcheck::Soup soup;
    for (const auto& t : m.triangles)
        soup.push_back({t.V[0].x, t.V[0].y, t.V[0].z, t.V[1].x, t.V[1].y, t.V[1].z, t.V[2].x, t.V[2].y, t.V[2].z});
    return soup;
}

double volume(const meru::csgworker::CCSGPolyhedron& m) {
    double v = 0;
    for (const auto& t : m.triangles) v += t.V[0].Dot(t.V[1].Cross(t.V[2]));
    return v / 6;
}

int checkSolid(const char* file, double weld) {
    using namespace meru::csgworker;
    auto text = meru::fs::readFile(file);
    CCSGPolyhedron mesh;
    size_t pos = 0;
    std::string error;
    if (!text || !readPolyhedronText(*text, pos, mesh, error)) {
        std::fprintf(stderr, "%s: %s\n", file, text ? error.c_str() : "cannot read");
        return 2;
    }
    auto r = meru::cgalcheck::CheckSolid(toSoup(mesh), weld);
    if (!r.ok) {
        std::printf("closed 0\n");
        std::fprintf(stderr, "CGAL: %s\n", r.error.c_str());
        return 1;
    }
    std::printf("closed 1 outward %d self_intersecting %d volume %.17g triangles %zu\n", r.outward ? 1 : 0,
                r.selfIntersecting ? 1 : 0, r.volume, r.triangles);
    return 0;
}

bool writeResult(const char* file, const meru::cgalcheck::Soup& soup) {
    meru::csgworker::CCSGPolyhedron mesh;
    for (const auto& t : soup) {
        meru::csgworker::CCSGTriangle tri;
        for (int k = 0; k < 3; ++k) tri.V[k] = {t[3 * k], t[3 * k + 1], t[3 * k + 2]};
        mesh.triangles.push_back(tri);
    }
    std::string text;
    meru::csgworker::writePolyhedronText(mesh, text);
    return meru::fs::writeFileAtomic(file, text);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace meru::csgworker;
    if (argc >= 3 && std::string(argv[1]) == "--solid") return checkSolid(argv[2], argc > 3 ? std::atof(argv[3]) : 0);
    const char* resultFile = nullptr;
    double weld = 0;
    while (argc >= 4 && std::string(argv[argc - 2]).rfind("--", 0) == 0) {
        const std::string option = argv[argc - 2];
        if (option == "--result")
            resultFile = argv[argc - 1];
        else if (option == "--weld")
            weld = std::atof(argv[argc - 1]);
        else
            break;
        argc -= 2;
    }
    if (argc < 2) {
        std::fprintf(
            stderr,
            "usage: meru_cgalcheck ops.txt [res.txt] [--weld w] [--result cgal.txt] | --solid mesh.txt [weld]\n");
        return 2;
    }
    auto text = meru::fs::readFile(argv[1]);
    OpsFile ops;
    std::string error;
    if (!text || !readOpsText(*text, ops, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], text ? error.c_str() : "cannot read");
        return 2;
    }
    auto r = meru::cgalcheck::Boolean(ops.operation, toSoup(ops.a), toSoup(ops.b), weld);
    if (!r.ok) {
        std::fprintf(stderr, "CGAL: %s\n", r.error.c_str());
        return 1;
    }
    if (resultFile && !writeResult(resultFile, r.result)) {
        std::fprintf(stderr, "%s: cannot write\n", resultFile);
        return 2;
    }
    std::printf("cgal_volume %.17g cgal_triangles %zu", r.volume, r.triangles);
    if (argc > 2) {
        auto res = meru::fs::readFile(argv[2]);
        CCSGPolyhedron ours;
        size_t pos = 0;
        if (!res || !readPolyhedronText(*res, pos, ours, error)) {
            std::fprintf(stderr, "%s: %s\n", argv[2], res ? error.c_str() : "cannot read");
            return 2;
        }
        std::printf(" our_volume %.17g our_triangles %zu", volume(ours), ours.triangles.size());
    }
    std::printf("\n");
    return 0;
}
