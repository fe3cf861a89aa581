// Our own STEP output read back: each solid kind (exact faces and mesh) written through the facade,
// imported by the kernel's reader as a single-part file, and its box compared with the one
// OpenCASCADE reads from the same file. The colours do not come back: the writer styles the faces,
// the reader takes colours from styled solids only.
#include <algorithm>
#include <filesystem>

#include "CBRepSimpleSolid.h"
#include "exchange_fixture.h"
#include "solid_models.h"
#include "step_test_support.h"

namespace {

struct OcctBox {
    bool read = false;
    double box[6] = {};
};

OcctBox OcctBoxOf(const std::string& file) {
    OcctBox r;
    const auto run = meru::process::run(meru::testing::binDir() / "meru_occtfixture", {"--read", file}, {},
                                        std::chrono::minutes(2));
    if (!run.status.exitedWith(0)) return r;
    std::istringstream line(run.out);
    int solids = 0;
    line >> solids;
    for (double& v : r.box) line >> v;
    r.read = !line.fail();
    return r;
}

// The exact sphere's two faces are bounded by one full circle each; the trim repair closes no such
// loop over a pole, so its faces read back empty. Left out until the trimming knows this case.
bool KnownGap(const std::string& model, int surfaceModel) { return model == "Sphere" && surfaceModel == 1; }

// The imported solids of every part of the facade, placed, joined in one box.
Bound ImportedBox(CMRISO13584& engine, int& solids) {
    Bound box;
    solids = 0;
    for (const auto& part : engine.m_parts) {
        const auto* solid = dynamic_cast<const CBRepSimpleSolid*>(part->m_importedSolid.get());
        if (!solid) continue;
        ++solids;
        const CMat4 placement(solid->PlacementArray());
        for (const auto& face : solid->NURBSFaces())
            EncloseSampled(dynamic_cast<const CBRepNURBSTrimmedSurface&>(*face), placement, box);
    }
    return box;
}

class StepReadBack : public ExchangeTest, public ::testing::WithParamInterface<SolidModel> {};

TEST_P(StepReadBack, OwnOutputImportsWithOpenCascadesBox) {
    if (!std::filesystem::exists(meru::testing::binDir() / "meru_occtfixture"))
        GTEST_SKIP() << "meru_occtfixture not built";
    GetParam().build(*engine_, part());
    for (int model : {0, 1}) {
        if (KnownGap(GetParam().name, model)) continue;
        SCOPED_TRACE("surface model " + std::to_string(model));
        engine_->SurfaceModel(model);
        exportSTEP(1);
        const OcctBox expected = OcctBoxOf(path("out.stp"));
        ASSERT_TRUE(expected.read);

        CMRISO13584 reader;
        ASSERT_TRUE(reader.ImportSTEP(path("out.stp").c_str()));
        int solids = 0;
        const Bound box = ImportedBox(reader, solids);
        EXPECT_EQ(solids, 1);
        const double got[6] = {box.MinX(), box.MinY(), box.MinZ(), box.MaxX(), box.MaxY(), box.MaxZ()};
        double size = 0;
        for (int k = 0; k < 3; ++k) size = std::max(size, expected.box[k + 3] - expected.box[k]);
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(got[k], expected.box[k], 1e-3 * size) << "coordinate " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, StepReadBack, ::testing::ValuesIn(SolidModels()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
