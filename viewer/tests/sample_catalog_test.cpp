// The bundled sample catalog of keyed shafts as a new user meets it: the catalog writer takes
// its description, the viewer asks for the shaft length by its rule and for the key from its
// list, the standard brings its view and characteristic icons, and a q run of its batch command
// file draws the shaft through the TE parts library.
#include <gtest/gtest.h>

#include <fstream>

#include "meru/catalogwriter/catalog_writer.h"
#include "meru/catalogwriter/json_description.h"
#include "meru/fs.h"
#include "meru/process.h"
#include "meru/testing/support.h"
#include "meru/viewer/characteristic_dialogs.h"
#include "meru/viewer/icon_list.h"
#include "meru/viewer/viewer_wdb.h"

namespace meru::viewer {
namespace {

namespace fsys = std::filesystem;
const fsys::path kSamples = SAMPLE_CATALOGS;

class SampleCatalog : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(run);
        fsys::create_directories(catalog);
        auto description = fs::readFile(kSamples / "keyed_shafts.json");
        ASSERT_TRUE(description);
        catalogwriter::writeFile(catalog / "SHAFTS.WDB",
                                 catalogwriter::buildDatabase(catalogwriter::parseDescription(*description)).bytes);
        fsys::copy_file(TIVREND_LIBRARY, catalog / "libTivrend.so");
        options = meru::testing::isolatedHome(home);
    }
    process::RunResult viewer(const std::vector<std::string>& args) const {
        return process::run(TSRNKIV_PROGRAM, args, options, std::chrono::minutes(2));
    }
    // A copy of a bundled command file (a q run removes its command file).
    fsys::path command(const char* name) const {
        const auto copy = run->path() / name;
        fsys::copy_file(kSamples / name, copy, fsys::copy_options::overwrite_existing);
        return copy;
    }

    std::optional<fs::RunFolder> run = fs::RunFolder::create("samplecatalog");
    fsys::path catalog = run->path() / "catalog";
    fsys::path home = run->path() / "home";
    process::SpawnOptions options;
};

TEST_F(SampleCatalog, AsksByRuleAndListAndDrawsTheShaft) {
    const auto journal = run->path() / "journal.txt";
    std::ofstream(run->path() / "answers.txt") << "value 100\nchoice 2\n";
    options.env["MERU_VIEWER_SCRIPT"] = (run->path() / "answers.txt").string();
    options.env["MERU_VIEWER_JOURNAL"] = journal.string();
    auto asked = viewer({"-x", command("keyed_shaft.txt").string(), "-k" + catalog.string()});
    EXPECT_TRUE(asked.status.exitedWith(0)) << asked.err;
    const std::string lines = fs::readFile(journal).value_or("");
    EXPECT_NE(lines.find("prompt=Shaft length rule=[70:120/10]"), std::string::npos) << lines;
    EXPECT_NE(lines.find("prompt=Key length choices=Key 25|Key 32|Key 50 -> 2"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("error:"), std::string::npos) << lines;

    const auto out = run->path() / "shaft.dxf";
    auto drawn =
        viewer({"-q", "-x", command("keyed_shaft_batch.txt").string(), "-f" + out.string(), "-k" + catalog.string()});
    ASSERT_TRUE(drawn.status.exitedWith(0)) << drawn.err;
    const std::string dxf = fs::readFile(out).value_or("");
    EXPECT_EQ(dxf.rfind("  0\r\nSECTION", 0), 0u);
    EXPECT_NE(dxf.find("\r\nARC\r\n"), std::string::npos) << "the key slot's rounded ends";
}

// The view icons of the part (the model's two and the six views') and the icons of the questions:
// the length's picture and one for each key of the list.
TEST_F(SampleCatalog, CarriesViewAndCharacteristicIcons) {
    wdbFiles().setCatalogPath(catalog.string());
    CappIconList icons;
    ASSERT_TRUE(icons.LoadIcons("SHAFTW1"));
    icons.SelectIcons("IVTEW1KT");
    EXPECT_EQ(icons.ViewIconCount(), 8);
    EXPECT_TRUE(FindIconForText(icons, "Shaft length"));
    for (const char* key : {"Key 25", "Key 32", "Key 50"}) EXPECT_TRUE(FindIconExact(icons, key)) << key;
    wdbFiles().setCatalogPath({});
}

}  // namespace
}  // namespace meru::viewer
