// The VRML and SAT files of every solid kind, read by the independent readers: tovrmlx3d must
// accept the VRML silently, and the SAT file must pass ezdxf's loader and the structural check.
#include "CSG_Tree.h"
#include "exchange_fixture.h"
#include "solid_models.h"

namespace {

class ModelFiles : public ExchangeTest, public ::testing::WithParamInterface<SolidModel> {};

TEST_P(ModelFiles, VrmlAndSatOfEachSolidKindAreRead) {
    GetParam().build(*engine_, part());
    engine_->ExportVRML(path("model.wrl").c_str(), false);
    ASSERT_TRUE(engine_->LastExportWritten());
    const auto run = meru::process::run("/usr/bin/tovrmlx3d", {path("model.wrl")}, {}, std::chrono::seconds(60));
    EXPECT_TRUE(run.status.exitedWith(0)) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("IndexedFaceSet"), std::string::npos);

    engine_->ExportSAT(path("model.sat").c_str(), true, false);
    ASSERT_TRUE(engine_->LastExportWritten());
    EXPECT_EQ(engine_->LastExportSolidsLeftOut(), 0);
    EXPECT_EQ(read("model.sat").rfind("400 0 1 0\r\n", 0), 0u);
    const auto script = meru::testing::sourceDir() / "kernel/exchange/tests/sat_check.py";
    MERU_EXPECT_PYTHON_OK({script.string(), "--euler", std::to_string(GetParam().euler), path("model.sat")});
}

INSTANTIATE_TEST_SUITE_P(Kinds, ModelFiles, ::testing::ValuesIn(SolidModels()),
                         [](const auto& info) { return std::string(info.param.name); });

// A tree that gives no mesh (here: no operation at all) is left out of every file.
TEST(ModelFileTree, WithoutResultWritesNothing) {
    CSG_Tree tree(1, 7);
    CMat4 m;
    m.identity();
    std::ostringstream step, vrml;
    std::vector<int> items, styled;
    EXPECT_EQ(tree.ExportSTEP(step, m, 40, items, styled), 40);
    tree.ExportVRML(vrml, m);
    SATRecords bodies, records;
    tree.ExportSAT(bodies, records, m);
    EXPECT_EQ(step.str() + vrml.str(), "");
    EXPECT_TRUE(items.empty() && styled.empty() && bodies.empty() && records.empty());
}

}  // namespace
