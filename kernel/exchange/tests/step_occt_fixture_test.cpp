// Parts and assemblies written by OpenCASCADE import with OpenCASCADE's bounding boxes and colours.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>

#include "CSTEPData.h"
#include "CSTEPTopology.h"
#include "meru/fs.h"
#include "meru/process.h"
#include "meru/testing/support.h"
#include "step_test_support.h"

namespace {

struct Expected {
    double box[6];
    bool coloured;
    double rgb[3];
};

class OcctFixtures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const auto tool = meru::testing::binDir() / "meru_occtfixture";
        if (!std::filesystem::exists(tool)) return;
        folder_ = new std::optional<meru::fs::RunFolder>(meru::fs::RunFolder::create("stepfixtures"));
        const auto result = meru::process::run(tool, {(*folder_)->path().string()});
        ASSERT_TRUE(result.status.exitedWith(0)) << result.err;
        std::ifstream list((*folder_)->path() / "fixtures.txt");
        std::string file;
        Expected e;
        while (list >> file >> e.box[0] >> e.box[1] >> e.box[2] >> e.box[3] >> e.box[4] >> e.box[5] >> e.coloured >>
               e.rgb[0] >> e.rgb[1] >> e.rgb[2])
            expected_[file].push_back(e);
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
        expected_.clear();
    }
    void SetUp() override {
        if (!folder_) GTEST_SKIP() << "meru_occtfixture not built";
    }
    static void checkFile(const std::string& file, const std::vector<Expected>& solids);
    static std::string path(const std::string& file) { return ((*folder_)->path() / file).string(); }

    static std::optional<meru::fs::RunFolder>* folder_;
    static std::map<std::string, std::vector<Expected>> expected_;
};

std::optional<meru::fs::RunFolder>* OcctFixtures::folder_ = nullptr;
std::map<std::string, std::vector<Expected>> OcctFixtures::expected_;

TEST_F(OcctFixtures, SolidsHaveOpenCascadesBoxesAndColours) {
    ASSERT_FALSE(expected_.empty());
    for (const auto& [file, solids] : expected_) checkFile(file, solids);
}

void OcctFixtures::checkFile(const std::string& file, const std::vector<Expected>& solids) {
    {
        SCOPED_TRACE(file);
        CSTEPData reader(path(file));
        ASSERT_TRUE(reader.Succeeded()) << reader.ErrorText();
        ASSERT_EQ(reader.Deliveries().size(), solids.size());
        for (size_t i = 0; i < solids.size(); ++i) {
            const STEPDelivery& d = reader.Deliveries()[i];
            const Expected& e = solids[i];
            EXPECT_EQ(d.shell->Surfaces().size(), d.shell->m_faces.size()) << "faces not built";
            Bound box;
            for (const CBRepNURBSTrimmedSurface* face : d.shell->Surfaces()) EncloseSampled(*face, d.transform, box);
            const double got[6] = {box.MinX(), box.MinY(), box.MinZ(), box.MaxX(), box.MaxY(), box.MaxZ()};
            double size = 0;
            for (int k = 0; k < 3; ++k) size = std::max(size, e.box[k + 3] - e.box[k]);
            for (int k = 0; k < 6; ++k) EXPECT_NEAR(got[k], e.box[k], 1e-3 * size) << "solid " << i << " coordinate " << k;
            ASSERT_EQ(d.shell->m_style != nullptr, e.coloured);
            if (!e.coloured) continue;
            const float* diffuse = d.shell->m_style->Front().diffuse;
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(diffuse[k], e.rgb[k], 1e-4);
        }
    }
}

}  // namespace
