/*
 * Runs the built program from start to exit against a scripted host_ and then examines the alerts,
 * calls and drawing it left there. A test puts a block made by BlockBuilder on the clipboard,
 * queues the answers the command will ask for, and starts the program through Run, Insert or
 * RunCases. The queues must hold their entries in the order the program asks, since an empty one
 * counts as a cancel. Two tests also write the drawing as DXF and compare what ezdxf reads back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sys/stat.h>

#include "addon_fixture.h"
#include "block_builder.h"
#include "meru/acad13/ads_link.h"
#include "meru/acad13/tsacad13.h"
#include "meru/clipboard.h"
#include "meru/fs.h"
#include "meru/testing/support.h"
#include "recording_ads_host.h"

namespace {

using namespace meru::acad13;
using meru::acad13::testing::kRunCommand;
using meru::acad13::testing::RecordingAdsHost;
using meru::cadaddons::testing::BlockBuilder;
using meru::cadaddons::testing::Head;
using meru::cadaddons::testing::poke16;
using meru::cadaddons::testing::poke32;
using namespace std::string_literals;

// Degrees to radians, pi/180 cut to 14 decimals. The expected angles are built with it: 30 degrees
// becomes about 0.5236.
constexpr double kK = 0.01745329251994;

// The built program, started as AutoCAD starts it and linked to the AutoCAD stand-in.
class Tsacad13 : public meru::cadaddons::testing::AddOnFixture {
protected:
    // Loads the program and runs "C:TESSARON" n times.
    int Run(int times = 1) {
        // The load request must come first, because the program registers its command on it. Once
        // the requests are used up ads_link gives -1, and the program ends with exit code 1.
        host_.requests = {RQXLOAD};
        for (int i = 0; i < times; ++i) host_.requests.push_back(kRunCommand);
        return RunProgram();
    }
    // The built program, started as AutoCAD starts it, against the stand-in; its exit code. What
    // it prints lands in stdout_.
    int RunProgram() {
        const auto options = ProgramOptions();
        std::string error;
        ::testing::internal::CaptureStdout();
        auto code = RunAdsProgram(TSACAD13_PROGRAM, host_, options, &error);
        stdout_ = ::testing::internal::GetCapturedStdout();
        EXPECT_TRUE(code) << error;
        // If the program gave no exit code the test has already failed above; -1 differs from the
        // 1 that its request loop returns.
        return code.value_or(-1);
    }
    // Cases first..last-1 in one start of the program, a run of "C:TESSARON" each: before a
    // case's run the stand-in starts over with a fresh drawing and prepare(i) sets it up; check(i)
    // sees what the run left. The program keeps what it learns once per start (the installation,
    // the first block number, the GENIUS block), so the cases share those.
    void RunCases(std::size_t first, std::size_t last, const std::function<void(std::size_t)>& prepare,
                  const std::function<void(std::size_t)>& check) {
        // For cases 0 to 2 the hook prepares 0, then checks 0 and prepares 1, then checks 1 and
        // prepares 2; case 2 is checked after the program ends. The range must not be empty, as
        // last - 1 is checked in either case.
        host_ = RecordingAdsHost();
        host_.requests = {RQXLOAD};
        host_.requests.insert(host_.requests.end(), last - first, kRunCommand);
        std::size_t checked = 0;
        auto checkCase = [&](std::size_t i) {
            ++checked;
            check(i);
        };
        host_.beforeRun = [&](int run) {
            // The previous run has just finished, and its drawing and record have to be checked
            // before StartOver wipes them.
            if (run > 0) checkCase(first + std::size_t(run) - 1);
            host_.StartOver();
            prepare(first + std::size_t(run));
        };
        RunProgram();
        // No further run follows the last case, so no hook call would check it.
        checkCase(last - 1);
        // The hook refers to locals of this function and must not outlive it.
        host_.beforeRun = nullptr;
        // Shows a program that ended early, whose remaining cases would otherwise go by without a
        // check.
        EXPECT_EQ(checked, last - first) << "runs the program took";
    }
    // One insertion answered with Insert, a point and a rotation.
    void Insert(const std::string& block, int times = 1) {
        // The answers are appended, so anything a test queued earlier is used first. A failed
        // assertion here leaves this helper but not the test that called it.
        ASSERT_TRUE(meru::clipboard::setData("MeruTessaron", block));
        for (int i = 0; i < times; ++i) {
            host_.keywordAnswers.push_back({RTNORM, "Insert"});
            host_.points.push_back({100, 50, 0});
            host_.rotations.push_back(0.5);
        }
        Run(times);
    }
    // The pointer leads into host_, so fetch it again after another run.
    const RecordingAdsHost::BlockDef* Def(std::string_view name) { return host_.Block(name); }
    bool Called(std::string_view prefix) const {
        // rfind with position 0 can match at the start alone, which makes this a prefix test.
        for (const std::string& c : host_.calls)
            if (c.rfind(prefix, 0) == 0) return true;
        return false;
    }
    // Writes the drawing and reads it back with ezdxf; the summary of check_acad_dxf.py.
    std::string EzdxfSummary(std::string_view name) {
        auto file = meru::testing::outputDir("cadaddons") / (std::string(name) + ".dxf");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // Python opens it.
        std::ofstream(file, std::ios::binary) << host_.WriteDxf();
        auto r = meru::testing::runPython(
            {(meru::testing::sourceDir() / "cadaddons/acad13/tests/check_acad_dxf.py").string(), file.string()});
        EXPECT_TRUE(r.status.exitedWith(0)) << r.err;
        return r.out;
    }

    RecordingAdsHost host_;
    std::string stdout_;
};

// Fields are parted by \x01: the text shown, the name, the standard. Ending the literal after each
// \x01 keeps the hex escape from taking in letters that follow.
const std::string kPartText =
    "M6x20\x01"
    "Screw\x01"
    "ISO 4762"s;

std::string OnePartBlock() {
    BlockBuilder b;
    // The braces hold the layer and linetype positions and then the colour: the line lies on layer
    // 0, has no linetype group and has colour 7.
    b.part(kPartText).line(0, 0, 10, 0, {0, 0, 7, 0});
    return b.build();
}

TEST_F(Tsacad13, RequestLoopDefinesTheCommandAndEndsOnALinkError) {
    // The unknown request 7 is passed over, and a second load defines the command again. The -1 in
    // the printed text comes from the exhausted queue.
    host_.requests = {RQXLOAD, 7, RQXLOAD};
    EXPECT_EQ(RunProgram(), 1);
    EXPECT_EQ(stdout_, "Error from ads_link: -1");
    EXPECT_EQ(host_.defined, (std::vector<std::string>{"C:TESSARON", "C:TESSARON"}));
    EXPECT_EQ(host_.calls.front(), "init");
}

TEST_F(Tsacad13, BlockNumbersFollowTheLargestTessaronBlock) {
    // The largest number is 4, so the next is 5. TESSARONX has no digits and OTHER7 another
    // prefix, so neither counts.
    for (const char* name : {"TESSARON0", "TESSARON1", "TESSARON2", "TESSARON3", "TESSARON4", "TESSARONX", "OTHER7"})
        host_.AddBlock(name);
    // Both insertions happen in one start of the program, which reads the block table once and
    // then counts on by itself to 6.
    Insert(OnePartBlock(), 2);
    ASSERT_TRUE(Def("TESSARON5"));
    ASSERT_TRUE(Def("TESSARON6"));
    auto main = host_.MainEntities();
    ASSERT_EQ(main.size(), 2u);
    EXPECT_EQ(*FindGroup(main[0]->data, 2)->str(), "TESSARON5");
    EXPECT_EQ(*FindGroup(main[1]->data, 2)->str(), "TESSARON6");
    EXPECT_EQ(*FindGroup(main[1]->data, 10)->point(), (AdsPoint{100, 50, 0}));
    EXPECT_EQ(host_.mainWindowRaised, 2);
}

TEST_F(Tsacad13, OnlyTessaronXGivesNumberOne) {
    // With no TESSARON block at all the first number is 0, as other tests show; one without digits
    // already moves it to 1.
    host_.AddBlock("TESSARONX");
    Insert(OnePartBlock());
    EXPECT_TRUE(Def("TESSARON1"));
}

TEST_F(Tsacad13, EntityListsForEveryRecordKind) {
    BlockBuilder b;
    // Records name these by position from 1: {2, 1, 256, 0} means layer THIN, linetype DASHED and
    // colour 256. Position 0 means layer 0 and no linetype group.
    b.layer("WIDE").layer("THIN").linetype("DASHED").linetype("NOSUCH").linetype("CONTINUOUS");
    b.line(-1, -1, -2, -2, {0, 0, 3, 0})  // before the part start: the drawing's own
        .part(kPartText)
        .line(1, 2, 3, 4, {2, 1, 256, 0})
        .arc(5, 6, 7, 30, 360, {1, 0, 1, 0})
        .arc(5, 6, 7, 30, 359.9)
        .text(8, 9, 2.5, 90, 5, "five")
        .text(8, 9, 2.5, 0, 9, "nine")
        .text(8, 9, 2.5, 0, -1, "baseline")
        .text(8, 9, 0, 0, 0, "no height")
        .point(10, 11, 0.5, 3)
        .line(0, 0, 1, 0, {0, 2})
        .line(0, 0, 1, 0, {0, 3})
        .part("second part")
        .line(0, 0, 0, 1);
    Insert(b.build());
    EXPECT_TRUE(host_.alerts.empty()) << host_.alerts.front();

    // The line placed before the part start goes straight to model space; the second main entity
    // is the INSERT of the block.
    auto main = host_.MainEntities();
    ASSERT_EQ(main.size(), 2u);
    EXPECT_EQ(main[0]->data, (ResBufList{ResBuf::Str(0, "LINE"), ResBuf::Str(8, "0"), ResBuf::Short(62, 3),
                                         ResBuf::Point(10, {-1, -1, 0}), ResBuf::Point(11, {-2, -2, 0})}));
    const auto* def = Def("TESSARON0");
    ASSERT_TRUE(def);
    // The two attribute definitions come first, made from the first part's text. A sweep of 360
    // degrees becomes a CIRCLE, while 359.9 stays an ARC ending at 30 + 359.9. Alignment 5 gives
    // groups 72 and 73 the values 1 and 3, alignment 9 gives 0 and 1, and -1 gives 0 and 0. The
    // text of height 0 and the second part's text leave no entity.
    const std::vector<ResBufList> want = {
        {ResBuf::Str(0, "ATTDEF"), ResBuf::Str(8, "0"), ResBuf::Point(10, {}), ResBuf::Real(40, 3.0),
         ResBuf::Str(1, "1.1"), ResBuf::Str(2, "VDAPS"), ResBuf::Str(3, "VDAPS"), ResBuf::Short(70, 9)},
        {ResBuf::Str(0, "ATTDEF"), ResBuf::Str(8, "0"), ResBuf::Point(10, {}), ResBuf::Real(40, 3.0),
         ResBuf::Str(1, "M6x20"), ResBuf::Str(2, "BOM"), ResBuf::Str(3, "BOM"), ResBuf::Short(70, 9)},
        {ResBuf::Str(0, "LINE"), ResBuf::Str(8, "THIN"), ResBuf::Short(62, 256), ResBuf::Str(6, "DASHED"),
         ResBuf::Point(10, {1, 2, 0}), ResBuf::Point(11, {3, 4, 0})},
        {ResBuf::Str(0, "CIRCLE"), ResBuf::Str(8, "WIDE"), ResBuf::Short(62, 1), ResBuf::Point(10, {5, 6, 0}),
         ResBuf::Real(40, 7)},
        {ResBuf::Str(0, "ARC"), ResBuf::Str(8, "0"), ResBuf::Short(62, 0), ResBuf::Point(10, {5, 6, 0}),
         ResBuf::Real(40, 7), ResBuf::Real(50, 30 * kK), ResBuf::Real(51, (30 + 359.9) * kK)},
        {ResBuf::Str(0, "TEXT"), ResBuf::Str(8, "0"), ResBuf::Short(62, 0), ResBuf::Point(10, {8, 9, 0}),
         ResBuf::Real(40, 2.5), ResBuf::Str(1, "five"), ResBuf::Real(50, 90 * kK), ResBuf::Short(72, 1),
         ResBuf::Short(73, 3), ResBuf::Point(11, {8, 9, 0})},
        {ResBuf::Str(0, "TEXT"), ResBuf::Str(8, "0"), ResBuf::Short(62, 0), ResBuf::Point(10, {8, 9, 0}),
         ResBuf::Real(40, 2.5), ResBuf::Str(1, "nine"), ResBuf::Real(50, 0), ResBuf::Short(72, 0), ResBuf::Short(73, 1),
         ResBuf::Point(11, {8, 9, 0})},
        {ResBuf::Str(0, "TEXT"), ResBuf::Str(8, "0"), ResBuf::Short(62, 0), ResBuf::Point(10, {8, 9, 0}),
         ResBuf::Real(40, 2.5), ResBuf::Str(1, "baseline"), ResBuf::Real(50, 0), ResBuf::Short(72, 0),
         ResBuf::Short(73, 0), ResBuf::Point(11, {8, 9, 0})},
        {ResBuf::Str(0, "POINT"), ResBuf::Str(8, "0"), ResBuf::Short(62, 0), ResBuf::Point(10, {10, 11, 0})},
        // NOSUCH is neither in the drawing nor in acad.lin: no linetype group
        {ResBuf::Str(0, "LINE"), ResBuf::Str(8, "0"), ResBuf::Short(62, 0), ResBuf::Point(10, {}),
         ResBuf::Point(11, {1, 0, 0})},
        {ResBuf::Str(0, "LINE"), ResBuf::Str(8, "0"), ResBuf::Short(62, 0), ResBuf::Str(6, "CONTINUOUS"),
         ResBuf::Point(10, {}), ResBuf::Point(11, {1, 0, 0})},
        {ResBuf::Str(0, "LINE"), ResBuf::Str(8, "0"), ResBuf::Short(62, 0), ResBuf::Point(10, {}),
         ResBuf::Point(11, {0, 1, 0})},
    };
    ASSERT_EQ(def->entities.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(def->entities[i], want[i]) << "entity " << i;
    // In DXF the flag 2 says that the block contains attribute definitions.
    EXPECT_EQ(def->flags, 2);

    // DASHED was loaded from acad.lin, NOSUCH tried once, CONTINUOUS never looked up.
    auto count = [&](std::string_view call) { return std::count(host_.calls.begin(), host_.calls.end(), call); };
    // The space at the end stands for the fifth argument, an empty string.
    EXPECT_EQ(count("command '_.LINETYPE _LOAD DASHED acad.lin "), 1);
    EXPECT_EQ(count("command '_.LINETYPE _LOAD NOSUCH acad.lin "), 1);
    // One search before the load and one after it, since the load command reports success even for
    // a name it did not find.
    EXPECT_EQ(count("tblsearch LTYPE NOSUCH"), 2);
    EXPECT_EQ(count("tblsearch LTYPE CONTINUOUS"), 0);
    // The pauses for point and rotation show as backslashes; the spaces between them are the two
    // empty scales.
    EXPECT_EQ(count("command _.INSERT TESSARON0 \\   \\"), 1);
}

TEST_F(Tsacad13, GeniusInfoPointTakesThePartTextInsteadOfAttributeDefinitions) {
    std::vector<ResBufList> attdefs;
    // Tags begin with the number of a GENIUS field. The default texts are empty, so a value found
    // later was written by the program.
    for (int n : {5, 7, 8, 9})
        attdefs.push_back({ResBuf::Str(0, "ATTDEF"), ResBuf::Str(8, "0"), ResBuf::Point(10, {0, -5.0 * n, 0}),
                           ResBuf::Real(40, 2.5), ResBuf::Str(1, ""), ResBuf::Str(2, std::to_string(n) + "GENINF"),
                           ResBuf::Str(3, "?"), ResBuf::Short(70, 0)});
    // The lower-case name shows that the block is found without regard to case.
    host_.AddBlock("geninf13", attdefs);
    host_.points = {};
    ASSERT_TRUE(meru::clipboard::setData("MeruTessaron", OnePartBlock()));
    // Plain Enter at the prompt: no keyword comes back, and the command takes that as Insert.
    host_.keywordAnswers = {{RTNONE, ""}};
    // The first point places the part and the second the info point. One rotation is enough,
    // because the info point block is inserted without a pause for it.
    host_.points = {{100, 50, 0}, {130, 50, 0}};
    host_.rotations = {0.0};
    Run();
    EXPECT_TRUE(host_.alerts.empty());
    const auto* def = Def("TESSARON0");
    ASSERT_TRUE(def);
    ASSERT_EQ(def->entities.size(), 1u);  // the line, no attribute definitions
    // Two spaces stand before "from": the prompt ends in one and the log adds another.
    EXPECT_TRUE(Called("getpoint Info point position>  from (100.000000,50.000000)"));
    const auto main = host_.MainEntities();
    ASSERT_EQ(main.size(), 2u);
    EXPECT_EQ(*FindGroup(main[1]->data, 10)->point(), (AdsPoint{130, 50, 0}));
    // Attributes are sub-entities, so they are looked up in entities; MainEntities leaves them
    // out.
    std::map<std::string, std::string> values;
    for (const auto& e : host_.entities)
        if (*FindGroup(e.data, 0)->str() == "ATTRIB")
            values[*FindGroup(e.data, 2)->str()] = *FindGroup(e.data, 1)->str();
    // The leading field "M6x20" goes to no attribute. Name and standard fill 5 and 8, while 7 and
    // 9 stay empty because the part text ends before their fields.
    EXPECT_EQ(values, (std::map<std::string, std::string>{
                          {"5GENINF", "Screw"}, {"7GENINF", ""}, {"8GENINF", "ISO 4762"}, {"9GENINF", ""}}));
    // CMDECHO goes to 1 for the prompt and back to 0, then to its saved value.
    std::vector<std::string> echo;
    for (const auto& [name, value] : host_.setvars)
        if (name == "CMDECHO") echo.push_back(std::to_string(*value.rshort()));
    EXPECT_EQ(echo, (std::vector<std::string>{"0", "1", "0", "1"}));

    // Reads the result back through a second DXF implementation, which also shows that the INSERT,
    // its attributes and SEQEND were written in a usable order.
    EXPECT_EQ(EzdxfSummary("tsacad13_genius"),
              "block geninf13\n"
              "  ATTDEF tag=5GENINF default='' flags=0 h=2.5\n"
              "  ATTDEF tag=7GENINF default='' flags=0 h=2.5\n"
              "  ATTDEF tag=8GENINF default='' flags=0 h=2.5\n"
              "  ATTDEF tag=9GENINF default='' flags=0 h=2.5\n"
              "block TESSARON0\n"
              "  LINE layer=0 color=7 (0,0)-(10,0)\n"
              "model\n"
              "  INSERT TESSARON0 at=(100,50) rot=0\n"
              "  INSERT geninf13 at=(130,50) rot=0\n"
              "    ATTRIB tag=5GENINF value='Screw'\n"
              "    ATTRIB tag=7GENINF value=''\n"
              "    ATTRIB tag=8GENINF value='ISO 4762'\n"
              "    ATTRIB tag=9GENINF value=''\n");
}

TEST_F(Tsacad13, GeniusFieldsByNumberAndAPartTextWithoutFields) {
    std::vector<ResBufList> attdefs;
    for (int n : {5, 7, 8, 9, 11, 12, 13, 14, 15, 16})
        attdefs.push_back({ResBuf::Str(0, "ATTDEF"), ResBuf::Point(10, {}), ResBuf::Real(40, 2.5), ResBuf::Str(1, ""),
                           ResBuf::Str(2, std::to_string(n) + "GENINF"), ResBuf::Short(70, 0)});
    host_.AddBlock("geninf13", attdefs);
    std::string text = "display";
    // The fields in the order of the part text, after the leading "display". The order differs
    // from that of the attribute numbers, so a mix-up shows in the values.
    const char* fields[] = {"name",  "standard", "dimension", "size",  "quantity", "material", "weight",
                            "order", "ppsid",    "user1",     "user2", "price",    "extra"};
    for (const char* f : fields) text += "\x01"s + f;
    text += std::string(200, 'p');  // "extra" plus 200 characters: never written
    BlockBuilder b;
    b.part(text).line(0, 0, 1, 1);
    BlockBuilder plain;
    plain.part("only a name").line(0, 0, 1, 1);
    ASSERT_TRUE(meru::clipboard::setData("MeruTessaron", b.build()));
    host_.keywordAnswers = {{RTNORM, "I"}};
    host_.points = {{0, 0, 0}, {1, 1, 0}};
    host_.rotations = {0.0};
    Run();
    std::map<std::string, std::string> values;
    for (const auto& e : host_.entities)
        if (*FindGroup(e.data, 0)->str() == "ATTRIB")
            values[*FindGroup(e.data, 2)->str()] = *FindGroup(e.data, 1)->str();
    // The material is the sixth field and lands in 9GENINF, the order is the eighth and lands in
    // 7GENINF. Size and quantity have no attribute among these ten.
    EXPECT_EQ(values, (std::map<std::string, std::string>{{"5GENINF", "name"},
                                                          {"7GENINF", "order"},
                                                          {"8GENINF", "standard"},
                                                          {"9GENINF", "material"},
                                                          {"11GENINF", "ppsid"},
                                                          {"12GENINF", "weight"},
                                                          {"13GENINF", "price"},
                                                          {"14GENINF", "dimension"},
                                                          {"15GENINF", "user1"},
                                                          {"16GENINF", "user2"}}));

    // A second start of the program on the same drawing: the first part and its attributes remain
    // in host_.
    ASSERT_TRUE(meru::clipboard::setData("MeruTessaron", plain.build()));
    host_.keywordAnswers = {{RTNORM, "I"}};
    host_.points = {{0, 0, 0}, {1, 1, 0}};
    host_.rotations = {0.0};
    Run();
    const auto& last = host_.entities;
    std::string seven;
    // Searches from the end, because the first insertion left a 7GENINF of its own. An INSERT also
    // has a group 2, its block name, which the comparison passes over.
    for (auto it = last.rbegin(); it != last.rend(); ++it)
        if (const ResBuf* tag = FindGroup(it->data, 2); tag && *tag->str() == "7GENINF") {
            seven = *FindGroup(it->data, 1)->str();
            break;
        }
    // A part text without separators goes whole into 7GENINF.
    EXPECT_EQ(seven, "only a name");
}

TEST_F(Tsacad13, GeniusFunctionWithoutItsBlockShowsTheInfoPointMessage) {
    // The GENIUS function answers with a text, but the drawing has no geninf13 block: the part is
    // still defined, and a message takes the place of the info point prompt.
    host_.geniusAnswer = ResBufList{ResBuf::Str(RTSTR, "GENIUS 13")};
    Insert(OnePartBlock());
    EXPECT_EQ(host_.alerts, (std::vector<std::string>{TextOf(15)}));
    ASSERT_TRUE(Def("TESSARON0"));
    EXPECT_EQ(Def("TESSARON0")->entities.size(), 1u);  // GENIUS present: no attribute definitions
    EXPECT_FALSE(Called("getpoint"));
}

TEST_F(Tsacad13, GeniusFunctionAnsweringANumberIsNotGenius) {
    // A number is not accepted as a sign of GENIUS, so the block gets its two attribute
    // definitions as well as the line.
    host_.geniusAnswer = ResBufList{ResBuf::Short(RTSHORT, 1)};
    Insert(OnePartBlock());
    ASSERT_TRUE(Def("TESSARON0"));
    EXPECT_EQ(Def("TESSARON0")->entities.size(), 3u);
}

// Every path that began an insertion puts CMDECHO and ATTREQ back, CMDECHO first.
TEST_F(Tsacad13, SystemVariablesAreRestoredOnEveryPath) {
    struct Case {
        const char* what;
        std::string block;
        std::function<void(RecordingAdsHost&)> prepare;
        std::vector<std::string> alerts;
        bool inserted;
    };
    std::string badKind = OnePartBlock(), truncated = OnePartBlock(), misplaced = OnePartBlock();
    // The line and the end record are the last two records, of 48 bytes each, so this is where the
    // line starts.
    const std::size_t lineAt = misplaced.size() - 48 - 48;
    // Overwrites the kind of the line record with one the program rejects while walking the block.
    poke16(badKind, lineAt, 3);
    truncated.resize(lineAt + 30);
    // The header's total length, at offset 8, is set to the new size. Otherwise the check made
    // before insertion would turn the block away, and no system variable would be touched.
    poke32(truncated, 8, static_cast<int32_t>(truncated.size()));
    // Sixteen bytes follow the end record, so the walk ends short of the stated length. This case
    // expects the message although the part is inserted.
    misplaced += std::string(16, '\0');
    poke32(misplaced, 8, static_cast<int32_t>(misplaced.size()));
    const Case cases[] = {
        {"inserted", OnePartBlock(), [](RecordingAdsHost&) {}, {}, true},
        {"bad kind", badKind, [](RecordingAdsHost&) {}, {TextOf(8)}, false},
        {"truncated line", truncated, [](RecordingAdsHost&) {}, {TextOf(8)}, false},
        {"end record misplaced", misplaced, [](RecordingAdsHost&) {}, {TextOf(8)}, true},
        {"entity refused", OnePartBlock(), [](RecordingAdsHost& h) { h.refusedTypes = {"LINE"}; }, {TextOf(13)}, false},
        {"insert cancelled", OnePartBlock(), [](RecordingAdsHost& h) { h.points.clear(); }, {}, false},
        {"info point cancelled",
         OnePartBlock(),
         [](RecordingAdsHost& h) {
             // With the block present the program asks for an info point, but the single point is
             // used up by the part. The second prompt is cancelled, and the part stays in the
             // drawing.
             h.AddBlock("geninf13");
             h.points.resize(1);
         },
         {},
         true},
    };
    auto prepare = [&](std::size_t i) {
        const Case& c = cases[i];
        // The two start values differ, so a variable restored with the other's value would be
        // noticed.
        host_.sysvars["CMDECHO"] = ResBuf::Short(RTSHORT, 1);
        host_.sysvars["ATTREQ"] = ResBuf::Short(RTSHORT, 2);
        ASSERT_TRUE(meru::clipboard::setData("MeruTessaron", c.block));
        host_.keywordAnswers = {{RTNORM, "Insert"}};
        host_.points = {{1, 1, 0}};
        host_.rotations = {0.0};
        // Runs last, so that a case can take back or replace the usual answers set above.
        c.prepare(host_);
    };
    auto check = [&](std::size_t i) {
        const Case& c = cases[i];
        EXPECT_EQ(host_.alerts, c.alerts) << c.what;
        EXPECT_EQ(host_.MainEntities().empty(), !c.inserted) << c.what;
        // Two settings at the start and two at the end make four, and more may lie between when
        // the info point is asked for. The assertion also guards the indexes below.
        ASSERT_GE(host_.setvars.size(), 4u) << c.what;
        EXPECT_EQ(host_.setvars[0], std::pair("CMDECHO"s, ResBuf::Short(RTSHORT, 0))) << c.what;
        EXPECT_EQ(host_.setvars[1], std::pair("ATTREQ"s, ResBuf::Short(RTSHORT, 0))) << c.what;
        const auto n = host_.setvars.size();
        EXPECT_EQ(host_.setvars[n - 2], std::pair("CMDECHO"s, ResBuf::Short(RTSHORT, 1))) << c.what;
        EXPECT_EQ(host_.setvars[n - 1], std::pair("ATTREQ"s, ResBuf::Short(RTSHORT, 2))) << c.what;
    };
    // The program looks for the GENIUS block once per start: the last case has a start of its own.
    const std::size_t n = std::size(cases);
    RunCases(0, n - 1, prepare, check);
    RunCases(n - 1, n, prepare, check);
}

TEST_F(Tsacad13, CorruptedBlocksStopBeforeReadingOutside) {
    struct Case {
        const char* what;
        std::string block;
        // The count includes the two attribute definitions that the part text gives.
        std::size_t blockEntities;  // made before the walk stopped
        bool endblk;
    };
    std::vector<Case> cases;
    {
        BlockBuilder b;
        // A 48-byte record of kind 7 between two lines. The explicit length 2 keeps the zero byte
        // in the string. Two attribute definitions and the first line make 3 entities; the second
        // line is not reached.
        b.part("P").line(0, 0, 1, 1).raw(std::string("\x07\x00", 2) + std::string(46, '\0')).line(0, 0, 2, 2);
        cases.push_back({"unknown kind", b.build(), 3, false});
    }
    {
        BlockBuilder b;
        b.layer("L1").part("P").line(0, 0, 1, 1, {2, 0, 0, 0}).line(0, 0, 1, 1, {1, 0, 0, 0});
        std::string s = b.build();
        // Layer position 2 with a list of one name is tolerated: both lines are made and the block
        // is completed without a message.
        cases.push_back({"layer index beyond the list", s, 4, true});
        poke16(s, 32 + 16, 0x7000);  // the layer record's length runs beyond the block
        // The layer list is needed for the first line, so just the two attribute definitions exist
        // when the walk stops.
        cases.push_back({"layer record beyond the block", s, 2, false});
    }
    {
        BlockBuilder b;
        b.linetype("DASHED").part("P").line(0, 0, 1, 1, {0, 1, 0, 0});
        std::string s = b.build();
        const std::size_t second = 32 + 16 + 2 + BlockBuilder::padded("");  // after the empty linetype
        // 0x7000 is 28672, far more than the block holds, so following this length would lead
        // outside the data.
        poke16(s, second + 16, 0x7000);
        cases.push_back({"linetype record beyond the block", s, 2, false});
    }
    {
        BlockBuilder b;
        b.part("P");
        const std::size_t textAt = b.nextRecordOffset();
        b.text(0, 0, 1, 0, 0, "abc");
        std::string s = b.build();
        // The length of the text stands directly behind the 48 bytes of its record.
        poke16(s, textAt + 48, 0x7000);
        cases.push_back({"text length beyond the block", s, 2, false});
    }
    auto prepare = [&](std::size_t i) {
        ASSERT_TRUE(meru::clipboard::setData("MeruTessaron", cases[i].block));
        host_.keywordAnswers.push_back({RTNORM, "Insert"});
        host_.points.push_back({100, 50, 0});
        host_.rotations.push_back(0.5);
    };
    auto check = [&](std::size_t i) {
        const Case& c = cases[i];
        EXPECT_EQ(host_.alerts.size(), c.endblk ? 0u : 1u) << c.what;
        if (!c.endblk) {
            EXPECT_EQ(host_.alerts, (std::vector<std::string>{TextOf(8)})) << c.what;
        }
        EXPECT_EQ(Called("entmake ENDBLK"), c.endblk) << c.what;
        EXPECT_EQ(Called("command _.INSERT"), c.endblk) << c.what;
        // An unfinished definition is still in openBlock, a finished one is the last in blocks.
        // The assertion comes first because the next line uses whichever applies.
        ASSERT_TRUE(c.endblk ? !host_.blocks.empty() : host_.openBlock.has_value()) << c.what;
        const auto& made = c.endblk ? host_.blocks.back().entities : host_.openBlock->entities;
        EXPECT_EQ(made.size(), c.blockEntities) << c.what;
    };
    RunCases(0, cases.size(), prepare, check);
}

TEST_F(Tsacad13, ClipboardChecks) {
    struct Case {
        const char* what;
        std::function<void(std::string&)> change;
        std::vector<std::string> alerts;
        bool prompted;
    };
    // The header holds the format at offset 0, the version at 4 and the total length at 8. The low
    // digit of the version is masked off, so 0x12020F counts as 0x120200, while 0x120300 is newer
    // and 0x120100 older than the program. Twenty bytes are too few for a header, and a total 4
    // bytes beyond the data is refused.
    const Case cases[] = {
        {"version 0x12020F", [](std::string& b) { poke32(b, 4, 0x12020F); }, {}, true},
        {"version 0x120300", [](std::string& b) { poke32(b, 4, 0x120300); }, {TextOf(7)}, false},
        {"version 0x120100", [](std::string& b) { poke32(b, 4, 0x120100); }, {TextOf(6)}, false},
        {"ME10 format", [](std::string& b) { poke32(b, 0, 1024); }, {TextOf(5)}, false},
        {"header cut", [](std::string& b) { b.resize(20); }, {TextOf(8)}, false},
        {"total beyond data",
         [](std::string& b) { poke32(b, 8, static_cast<int32_t>(b.size() + 4)); },
         {TextOf(8)},
         false},
    };
    const std::string noViewer = "Can't execute '" + NoViewer() + "'.\nError code: 1";
    auto prepare = [&](std::size_t i) {
        std::string block = OnePartBlock();
        cases[i].change(block);
        ASSERT_TRUE(meru::clipboard::setData("MeruTessaron", block));
        // Cancelling the prompt neither inserts nor starts the viewer, so an accepted block leaves
        // no alert at all.
        host_.keywordAnswers = {{RTCAN, ""}};
    };
    auto check = [&](std::size_t i) {
        const Case& c = cases[i];
        std::vector<std::string> alerts = c.alerts;
        if (!c.prompted) alerts.push_back(noViewer);  // the viewer is started so that a part can be made
        EXPECT_EQ(host_.alerts, alerts) << c.what;
        EXPECT_EQ(Called("getkword"), c.prompted) << c.what;
        // The command hands back its void result on refused blocks and cancelled prompts alike.
        EXPECT_EQ(host_.calls.back(), "retvoid") << c.what;
    };
    RunCases(0, std::size(cases), prepare, check);
}

TEST_F(Tsacad13, EmptyClipboardStartsTheViewerWithoutAMessage) {
    meru::clipboard::clear();
    Run();
    const std::string noViewer = "Can't execute '" + NoViewer() + "'.\nError code: 1";
    // The single alert comes from the viewer that cannot be started; the empty clipboard itself
    // has no message.
    EXPECT_EQ(host_.alerts, (std::vector<std::string>{noViewer}));

    // A fresh host, so that the alert of the first run does not count in the second.
    host_ = RecordingAdsHost();
    ASSERT_TRUE(meru::clipboard::setData("MeruTessaron", OnePartBlock()));
    auto store = meru::fs::privateUserDir("clipboard");
    ASSERT_TRUE(store);
    chmod(store->c_str(), 0755);  // not private: the clipboard cannot be opened
    Run();
    // Here the failed clipboard has its own message, and the command still goes on to the viewer.
    EXPECT_EQ(host_.alerts, (std::vector<std::string>{TextOf(3), noViewer}));
}

TEST_F(Tsacad13, NotInstalledShowsItsMessageAndReadsNoBlock) {
    // An empty APPNAME value is what the program takes as not installed, and it settles this on
    // its first command.
    profile_.removeValue("Software\\Meru\\Tessaron\\TESSARON", "APPNAME");
    ASSERT_TRUE(meru::clipboard::setData("MeruTessaron", OnePartBlock()));
    Run(2);
    // One message per command: the clipboard step gives up silently and the viewer step shows the
    // text. The second run gets it from the remembered result.
    EXPECT_EQ(host_.alerts, (std::vector<std::string>{TextOf(2), TextOf(2)}));
    EXPECT_FALSE(Called("getkword"));
    EXPECT_FALSE(Called("invoke"));  // no GENIUS detection either
}

TEST_F(Tsacad13, KeywordAnswers) {
    struct Case {
        int status;
        const char* answer;
        bool inserted;
        bool viewer;
    };
    // The first letter decides: 'I' or no text inserts, other text starts the viewer. A cancel
    // does neither.
    const Case cases[] = {
        {RTNORM, "Insert", true, false},
        {RTNONE, "", true, false},
        {RTNORM, "Select", false, true},
        {RTCAN, "", false, false},
    };
    // Set once for the four cases, as StartOver renews the drawing but leaves the clipboard alone.
    ASSERT_TRUE(meru::clipboard::setData("MeruTessaron", OnePartBlock()));
    auto prepare = [&](std::size_t i) {
        host_.keywordAnswers = {{cases[i].status, cases[i].answer}};
        host_.points = {{1, 1, 0}};
        host_.rotations = {0.0};
    };
    auto check = [&](std::size_t i) {
        const Case& c = cases[i];
        EXPECT_EQ(!host_.MainEntities().empty(), c.inserted) << c.answer;
        // The viewer cannot be started in these tests, so an alert shows that the command tried.
        EXPECT_EQ(!host_.alerts.empty(), c.viewer) << c.answer;
        EXPECT_TRUE(Called("initget 0 Insert Select"));
        EXPECT_TRUE(Called("getkword \nInsert/Select (I): "));
    };
    RunCases(0, std::size(cases), prepare, check);
}

TEST_F(Tsacad13, InsertedDrawingAuditsCleanInEzdxf) {
    BlockBuilder b;
    b.layer("WIDE").linetype("DASHED").linetype("CONTINUOUS");
    b.line(-1, -1, -2, -2, {0, 0, 3, 0})
        .part(kPartText)
        .line(1, 2, 3, 4, {1, 1, 256, 0})
        .arc(5, 6, 7, 0, 360, {0, 2, 1, 0})
        .arc(5, 6, 7, 30, 90)
        .text(8, 9, 2.5, 90, 4, "centre")
        .text(8, 9, 2.5, 0, -1, "left")
        .point(10, 11, 0.5, 3);
    Insert(b.build());
    EXPECT_TRUE(host_.alerts.empty());
    // The arc of 30 degrees with a sweep of 90 reads as 30..120, alignment 4 as 1,2, and the
    // insertion's 0.5 radians as 28.6479 degrees. DASHED appears on the line because it was loaded
    // into the drawing first.
    EXPECT_EQ(EzdxfSummary("tsacad13_block"),
              "block TESSARON0\n"
              "  ATTDEF tag=VDAPS default='1.1' flags=9 h=3\n"
              "  ATTDEF tag=BOM default='M6x20' flags=9 h=3\n"
              "  LINE layer=WIDE ltype=DASHED color=256 (1,2)-(3,4)\n"
              "  CIRCLE layer=0 ltype=CONTINUOUS color=1 c=(5,6) r=7\n"
              "  ARC layer=0 color=0 c=(5,6) r=7 a=30..120\n"
              "  TEXT layer=0 color=0 'centre' at=(8,9) h=2.5 rot=90 align=1,2\n"
              "  TEXT layer=0 color=0 'left' at=(8,9) h=2.5 rot=0 align=0,0\n"
              "  POINT layer=0 color=0 (10,11)\n"
              "model\n"
              "  LINE layer=0 color=3 (-1,-1)-(-2,-2)\n"
              "  INSERT TESSARON0 at=(100,50) rot=28.6479\n"
              "    ATTRIB tag=VDAPS value='1.1'\n"
              "    ATTRIB tag=BOM value='M6x20'\n");
}

}  // namespace
