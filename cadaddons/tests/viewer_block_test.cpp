// The viewer's "MeruTessaron" writer against both add-ons: a two-part drawing written for AutoCAD
// (CAD system 1) and for ME10 (CAD system 12) is read by TSACAD13 and ts_me10e.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>

#include "addon_fixture.h"
#include "draw_fixture.h"
#include "meru/acad13/ads_link.h"
#include "meru/acad13/tsacad13.h"
#include "meru/clipboard.h"
#include "meru/me10/me10_addon_library.h"
#include "meru/me10/ts_me10e.h"
#include "meru/testing/support.h"
#include "meru/viewer/clipboard_formats.h"
#include "recording_ads_host.h"
#include "recording_me10_host.h"

namespace {

using namespace std::string_literals;

std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", std::abs(v) < 1e-9 ? 0.0 : v);
    return buf;
}

struct TwoParts {
    meru::viewer::test::DrawFixture f;
    std::vector<std::string> texts{"M6x20\x01Screw\x01ISO 4762"s, "NUT/M6\x01Nut"s};
    TwoParts() {
        f.line(0, 0, 10, 0);
        f.circle(5, 0, 2);
        f.arc(0, 0, 3, 0, M_PI / 2);
        f.textNode(1, 2, 5, "M6", 0, 1);
        f.point(3, 4, 0.5, 0x22);
        f.marker();
        f.line(20, 0, 30, 0);
    }
    std::string Block(int cadSystem) {
        auto block = meru::viewer::BuildClipboardBlock(f.doc, texts, cadSystem, meru::viewer::CappPrefs{});
        EXPECT_TRUE(block);
        return block ? *block : std::string();
    }
};

class ViewerBlock : public meru::cadaddons::testing::AddOnFixture {
protected:
    TwoParts drawing_;
};

TEST_F(ViewerBlock, AutoCadAddOnInsertsTheViewersBlock) {
    using namespace meru::acad13;
    ASSERT_TRUE(meru::clipboard::setData("MeruTessaron", drawing_.Block(1)));
    meru::acad13::testing::RecordingAdsHost host;
    host.requests = {RQXLOAD, meru::acad13::testing::kRunCommand};
    host.keywordAnswers = {{RTNORM, "I"}};
    host.points = {{100, 50, 0}};
    host.rotations = {0.0};
    const auto options = ProgramOptions();
    std::string error;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(RunAdsProgram(TSACAD13_PROGRAM, host, options, &error), 1) << error;  // ends with the requests
    ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(host.alerts.empty()) << host.alerts.front();

    auto file = meru::testing::outputDir("cadaddons") / "viewer_block_acad.dxf";
    std::ofstream(file, std::ios::binary) << host.WriteDxf();
    auto r = meru::testing::runPython(
        {(meru::testing::sourceDir() / "cadaddons/acad13/tests/check_acad_dxf.py").string(), file.string()});
    EXPECT_TRUE(r.status.exitedWith(0)) << r.err;
    EXPECT_EQ(r.out,
              "block TESSARON0\n"
              "  ATTDEF tag=VDAPS default='1.1' flags=9 h=3\n"
              "  ATTDEF tag=BOM default='M6x20' flags=9 h=3\n"
              "  LINE layer=0 ltype=CONTINUOUS color=7 (0,0)-(10,0)\n"
              "  CIRCLE layer=0 ltype=CONTINUOUS color=7 c=(5,0) r=2\n"
              "  ARC layer=0 ltype=CONTINUOUS color=7 c=(0,0) r=3 a=0..90\n"
              "  TEXT layer=0 ltype=CONTINUOUS color=7 'M6' at=(1,2) h=2.5 rot=0 align=0,1\n"
              "  POINT layer=0 ltype=CONTINUOUS color=7 (3,4)\n"
              "  LINE layer=0 ltype=CONTINUOUS color=7 (20,0)-(30,0)\n"
              "model\n"
              "  INSERT TESSARON0 at=(100,50) rot=0\n"
              "    ATTRIB tag=VDAPS value='1.1'\n"
              "    ATTRIB tag=BOM value='M6x20'\n");
}

TEST_F(ViewerBlock, Me10AddOnInsertsTheViewersBlock) {
    using namespace meru::me10;
    ASSERT_TRUE(meru::clipboard::setData("MeruTessaron", drawing_.Block(12)));
    std::unique_ptr<Me10AddOnLibrary> addOn;  // outlives the host, which holds its commands
    meru::me10::testing::RecordingMe10Host host;
    AddOnEnvironment env;
    env.profile = &profile_;
    env.link = link_;
    std::string error;
    addOn = Me10AddOnLibrary::Load(TS_ME10E_LIBRARY, host, env, &error);
    ASSERT_TRUE(addOn) << error;
    host.tokens = {meru::me10::testing::Point(100, 50)};
    host.Run("TESSARON_INS");
    EXPECT_TRUE(host.messages.empty()) << host.messages.front();
    EXPECT_TRUE(host.held.empty());
    std::string listing;
    for (const auto& [id, part] : host.parts) {
        if (id == 1) continue;
        listing += "part " + part.name + " in " + std::to_string(part.parent) + "\n";
        for (const auto& line : part.info) listing += "  info '" + line + "'\n";
        for (const auto& e : part.elements) {
            listing += "  " + e.kind;
            for (const auto& p : e.points) listing += " (" + Num(p.x) + "," + Num(p.y) + ")";
            listing += " c=" + std::to_string(e.colour) + " lt=" + std::to_string(e.linetype) + " w=" + Num(e.width);
            if (!e.text.empty()) listing += " '" + e.text + "'";
            listing += "\n";
        }
    }
    EXPECT_EQ(listing,
              "part M6x20 in 1\n"
              "  info 'M6x20'\n"
              "  info '  name=Screw'\n"
              "  info '  standard=ISO 4762'\n"
              "  line (100,50) (110,50) c=0 lt=1 w=0\n"
              "  circle (105,50) (107,50) c=0 lt=1 w=0\n"
              "  arc (100,50) (103,50) (100,53) c=0 lt=1 w=0\n"
              "  text (101,52) c=0 lt=1 w=0 'M6'\n"
              "  line (102.5,54) (103.5,54) c=0 lt=1 w=0\n"
              "  line (103,53.5) (103,54.5) c=0 lt=1 w=0\n"
              "  circle (103,54) (103.5,54) c=0 lt=1 w=0\n"
              "part NUT|M6 in 2\n"
              "  info 'NUT/M6'\n"
              "  info '  name=Nut'\n"
              "  line (120,50) (130,50) c=0 lt=1 w=0\n");
}

}  // namespace
