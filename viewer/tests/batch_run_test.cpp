// tsrnkiv without a display as a user runs it: exit codes, messages and the files left behind
// for good and bad command lines, q runs started together, and writes that fail part-way.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <thread>

#include "batch_run.h"

namespace meru::viewer {
namespace {

namespace fsys = std::filesystem;
using testing::BatchRun;
using testing::drawCommand;
using testing::kSolidCommand;

std::string presetCommand(const std::vector<std::string>& lines) {
    std::string text = "#DRAW#\nVWTEST\n1\n1,0,0,1,0,0,0\n#FM#\n" + std::to_string(lines.size()) + "\n";
    for (const auto& line : lines) text += line + "\n";
    return text;
}

// One command line: the command file's text, the arguments, the exit code, the texts stderr (or
// stdout when the run succeeded) must hold, whether the output file exists afterwards and
// whether the command file is kept.
struct CommandLine {
    const char* name;
    std::string command;
    std::function<std::vector<std::string>(const BatchRun& t, const fsys::path& cmd, const fsys::path& out)> args;
    const char* outName;
    int exit;
    const char* says;
    bool written;
    bool commandKept;
    const char* starts = "";                 // the output file begins with this
    std::vector<std::string> alsoSays = {};  // further texts of the same output
};

void PrintTo(const CommandLine& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> quietArgs(const BatchRun& t, const fsys::path& cmd, const fsys::path& out) {
    return t.quiet(cmd, out);
}

// The command file as an exchange text for -c.
std::vector<std::string> cImportArgs(const BatchRun&, const fsys::path& text, const fsys::path& out) {
    return {"-q", "-c" + text.string(), "-f" + out.string()};
}

// The plate 20 x 10 x 5 as an exchange text.
const std::string kCImportPlate =
    "CSG\n1\n1 0 0 0\n0 1 0 0\n0 0 1 0\n0 0 0 1\n1\nsolid_surface\n0 0 1\nP 0 0 2.5\nP 20 0 2.5\nP 20 10 2.5\n"
    "P 0 10 2.5\nP 0 0 2.5\nEOC\n0\n0 0 1\n5\n\n99999\n";

const CommandLine kCommandLines[] = {
    // The help names both uses: the windows and the batch run.
    {"help",
     drawCommand(1),
     [](auto&, auto&, auto&) { return std::vector<std::string>{"--help"}; },
     "o.dxf",
     0,
     "usage: tsrnkiv",
     false,
     true,
     "",
     {"tsrnkiv -x FILE -kFOLDER", "tsrnkiv -q -x FILE -fOUT"}},
    {"help_short", drawCommand(1), [](auto&, auto&, auto&) { return std::vector<std::string>{"-h"}; }, "o.dxf", 0,
     "tsrnkiv -q -x FILE -fOUT", false, true},
    {"q_without_x", drawCommand(1),
     [](auto&, auto&, auto& out) {
         return std::vector<std::string>{"-q", "-f" + out.string()};
     },
     "o.dxf", 2, "needs a command file", false, true},
    {"q_without_f", drawCommand(1),
     [](auto&, auto& cmd, auto&) {
         return std::vector<std::string>{"-q", "-x", cmd.string()};
     },
     "o.dxf", 2, "needs an output file", false, true},
    {"k_naming_nothing", drawCommand(1),
     [](auto&, auto& cmd, auto& out) {
         return std::vector<std::string>{"-q", "-x", cmd.string(), "-f" + out.string(), "-k/nonexistent/catalog"};
     },
     "o.dxf", 2, "the catalog folder '/nonexistent/catalog' does not exist", false, true},
    {"w_of_a_missing_file", "",
     [](auto& t, auto&, auto&) { return std::vector<std::string>{"-w" + (t.run->path() / "none.dxf").string()}; },
     "o.dxf", 1, "none.dxf", false, true},
    {"c_of_a_missing_file", "",
     [](auto& t, auto&, auto&) { return std::vector<std::string>{"-c" + (t.run->path() / "none.vef").string()}; },
     "o.dxf", 1, "none.vef", false, true},
    {"unknown_standard", "#DRAW#\nNOSUCH\n1\n1,0,0,1,0,0,0\n#FM#\n0\n", quietArgs, "o.dxf", 1, "no output was written",
     false, true},
    {"record_not_in_the_table", drawCommand(99), quietArgs, "o.dxf", 1, "no output was written", false, true},
    {"error_of_the_2D_interface", "#DRAW#\nVWWRONG\n1\n1,0,0,1,0,0,0\n#FM#\n0\n", quietArgs, "o.dxf", 1,
     "Error in CIRRVC", false, true},
    // Every preset line that cannot be used is named, each with its reason.
    {"presets_that_cannot_be_used",
     presetCommand({"Q=5", "W=4O", "=5", "W=nan", "W=inf", "W=-infinity"}),
     quietArgs,
     "o.dxf",
     1,
     "'Q=5' of VWTEST cannot be used: the standard has no characteristic Q",
     false,
     true,
     "",
     {"'W=4O' of VWTEST cannot be used: the value of W is not a number",
      "'=5' of VWTEST cannot be used: it is not of "
      "the form NAME=value",
      "'W=nan' of VWTEST cannot be used: the value of W is not a number",
      "'W=inf' of VWTEST cannot be used: the value of W is not a number",
      "'W=-infinity' of VWTEST cannot be used: the value of W is not a number"}},
    {"drawing_to_a_STEP_name", drawCommand(1), quietArgs, "o.stp", 1, "must end in .dxf", false, true},
    {"model_to_a_DXF_name", kSolidCommand, quietArgs, "o.dxf", 1, "must end in .stp", false, true},
    {"model_to_an_unknown_kind", kSolidCommand, quietArgs, "o.iges", 1, "must end in .stp", false, true},
    {"output_path_too_long", drawCommand(1),
     [](auto& t, auto& cmd, auto&) {
         return t.quiet(cmd, (t.run->path() / std::string(300, 'n')).string() + "/" + std::string(5000, 'l') + ".dxf");
     },
     "o.dxf", 1, "no output was written", false, true},
    {"preset_taken", presetCommand({"W= 55.5 "}), quietArgs, "o.dxf", 0, "", true, false, "  0\r\nSECTION"},
    {"drawing_extension_in_capitals", drawCommand(2), quietArgs, "o.DXF", 0, "", true, false, "  0\r\nSECTION"},
    // A model that lacks a solid its program asked for is not written, whatever the part's status.
    {"model_lacking_a_solid", "#DRAW_3D#\nVWMUST3\n1\n1,0,0,1,0,0,0,0,0,0\n#FM#\n0\n", quietArgs, "o.stp", 1,
     "The model of VWMUST is not delivered: the kernel built no solid in SLD_EXTRUSION", false, true},
    {"model_as_STEP", kSolidCommand, quietArgs, "o.step", 0, "", true, false, "ISO-10303-21;"},
    {"model_as_SAT", kSolidCommand, quietArgs, "o.sat", 0, "", true, false, ""},
    {"model_as_VRML", kSolidCommand, quietArgs, "o.wrl", 0, "", true, false, "#VRML V2.0 utf8"},
    // The exchange text as the part generator writes it (code 4, no block table, clip version 1).
    {"model_as_exchange_text", kSolidCommand, quietArgs, "o.vef", 0, "", true, false, "CSG\r\n1\r\n"},
    // An exchange text that does not read is refused naming the line and the fault after the
    // viewer's message (the profile without its EOC was a solid 99999 long; the perspective row
    // gave three different models), and nothing is written.
    {"c_of_a_profile_without_its_EOC", kCImportPlate.substr(0, kCImportPlate.find("EOC\n")) + "0\n0 0 1\n5\n\n99999\n",
     cImportArgs, "o.stp", 1,
     "' ! line 15: '0' stands in the profile's outline where a point (P), an arc (A) or the list's end (EOC) is "
     "expected.",
     false, true},
    {"c_of_a_perspective_placement", "CSG\n1\n1 0 0 0\n0 1 0 0\n0 0 1 0\n0.1 0 0 1\n" + kCImportPlate.substr(38),
     cImportArgs, "o.sat", 1, "' ! line 6: the placement is not affine: its last row is 0.1 0 0 1, not 0 0 0 1.", false,
     true},
};

class CommandLines : public BatchRun, public ::testing::WithParamInterface<CommandLine> {};

TEST_P(CommandLines, ExitMessageAndFilesLeft) {
    const CommandLine& c = GetParam();
    const auto cmd = file("cmd.txt", c.command);
    const auto out = run->path() / c.outName;
    auto r = viewer(c.args(*this, cmd, out));
    EXPECT_TRUE(r.status.exitedWith(c.exit)) << int(r.status.state) << " " << r.status.code << "\n" << r.err;
    const std::string& said = c.exit == 0 && *c.says ? r.out : r.err;
    EXPECT_NE(said.find(c.says), std::string::npos) << r.out << r.err;
    for (const auto& text : c.alsoSays) EXPECT_NE(said.find(text), std::string::npos) << text << "\n" << said;
    EXPECT_EQ(fsys::exists(out), c.written);
    EXPECT_EQ(fsys::exists(cmd), c.commandKept);
    EXPECT_TRUE(leftovers().empty()) << ::testing::PrintToString(leftovers());
    if (c.written) {
        auto text = meru::fs::readFile(out).value_or("");
        EXPECT_EQ(text.rfind(c.starts, 0), 0u) << text.substr(0, 80);
        EXPECT_GT(text.size(), 100u);
    }
}

INSTANTIATE_TEST_SUITE_P(Viewer, CommandLines, ::testing::ValuesIn(kCommandLines),
                         [](const auto& info) { return std::string(info.param.name); });

// The exchange text a q run writes is one the viewer's own import reads.
// A model its program says may go without a piece the kernel did not build is written, and the
// run names the piece.
TEST_F(BatchRun, AModelWithoutAPieceItMayLackIsWrittenNamingThePiece) {
    const auto out = run->path() / "o.stp";
    auto r = viewer(quiet(file("cmd.txt", "#DRAW_3D#\nVWMAY3\n1\n1,0,0,1,0,0,0,0,0,0\n#FM#\n0\n"), out));
    EXPECT_TRUE(r.status.exitedWith(0)) << r.err;
    EXPECT_NE(r.err.find("The model of VWMAY is delivered without a piece: left out the boss (H = 0)."),
              std::string::npos)
        << r.err;
    EXPECT_EQ(meru::fs::readFile(out).value_or("").rfind("ISO-10303-21;", 0), 0u);
}

TEST_F(BatchRun, ExchangeTextOfAQRunReadsBack) {
    const auto out = run->path() / "model.vef";
    auto r = viewer(quiet(file("cmd.txt", kSolidCommand), out));
    ASSERT_TRUE(r.status.exitedWith(0)) << r.err;
    r = viewer({"-c" + out.string()});
    EXPECT_TRUE(r.status.exitedWith(0)) << r.err;
}

// A q run of a file-form command file ("#KVX#" as the mould-parts launcher writes it, "#DXF#")
// writes to the output of its command line, never over the file it imports, and removes the
// command file once that output is written; an element file that does not read keeps it and
// fails the run.
TEST_F(BatchRun, FileFormCommandFilesWriteTheirOutputOnly) {
    const auto drawing = run->path() / "input.dxf";
    ASSERT_TRUE(viewer(quiet(file("first.txt", drawCommand(1)), drawing)).status.exitedWith(0));
    const auto drawingBytes = meru::fs::readFile(drawing);
    ASSERT_TRUE(drawingBytes);
    struct Case {
        const char* name;
        const char* tag;
        std::string elements;  // the element file's text; empty: the drawing is imported
        const char* outName;
        int exit;
    } cases[] = {
        {"cylinder", "#KVX#", "888;1\n832;1;0;0;0;0;0;0;10;4\n999\n", "kvx.stp", 0},
        {"thread_cut_short", "#KVX#", "888;1\n833;1;0;0;0;0;0;0;8;12;6.5\n999\n", "kvx.stp", 1},
        {"drawing", "#DXF#", "", "copy.dxf", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto imported = c.elements.empty() ? drawing : file("IOUT.KVX", c.elements);
        const auto importedBytes = meru::fs::readFile(imported);
        const auto cmd = file("tmp1.tmp", std::string(c.tag) + "\r\n" + imported.string() + "\r\n");
        const auto out = run->path() / c.outName;
        auto r = viewer(quiet(cmd, out));
        EXPECT_TRUE(r.status.exitedWith(c.exit)) << r.err;
        EXPECT_EQ(fsys::exists(cmd), c.exit != 0);
        EXPECT_TRUE(c.exit != 0 || fsys::exists(out));
        EXPECT_EQ(meru::fs::readFile(imported), importedBytes);
    }
}

// A q run of a drawing whose geometry is block references writes their entities, as ezdxf places
// them (it wrote a drawing of no entity and exited 0), and copies the drawing (its extents were
// left empty by a file whose header gives none: "Error copying drawing to clipboard!"); a
// reference to a block the file does not define fails the run naming the block, and nothing is
// written.
TEST_F(BatchRun, AQRunOfBlockReferencesWritesTheirEntities) {
    const std::string block =
        "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nB\n70\n0\n10\n5\n20\n5\n30\n0\n3\nB\n"
        "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n10\n21\n0\n31\n0\n"
        "0\nARC\n8\n0\n10\n10\n20\n5\n30\n0\n40\n5\n50\n-90\n51\n90\n0\nENDBLK\n8\n0\n0\nENDSEC\n";
    auto drawing = [&](const char* name) {
        return "0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\n" + std::string(name) +
               "\n10\n100\n20\n50\n30\n0\n41\n2\n42\n2\n50\n30\n0\nENDSEC\n0\nEOF\n";
    };
    const auto input = file("references.dxf", block + drawing("B"));
    const auto out = run->path() / "expanded.dxf";
    auto r = viewer(quiet(file("cmd.txt", "#DXF#\r\n" + input.string() + "\r\n"), out));
    ASSERT_TRUE(r.status.exitedWith(0)) << r.err;
    EXPECT_EQ(r.err.find("clipboard"), std::string::npos) << r.err;
    MERU_EXPECT_PYTHON_OK({(meru::testing::sourceDir() / "partsif2d/tests/check_world_geometry.py").string(), "--same",
                           input.string(), out.string(), "1e-9"});

    const auto missing = file("missing.dxf", block + drawing("NOPE"));
    const auto cmd = file("cmd.txt", "#DXF#\r\n" + missing.string() + "\r\n");
    const auto kept = file("kept.dxf", "previous good file");
    r = viewer(quiet(cmd, kept));
    EXPECT_TRUE(r.status.exitedWith(1)) << r.err;
    EXPECT_NE(r.err.find("The DXF file '" + missing.string() + "' cannot be imported: block 'NOPE' is not defined."),
              std::string::npos)
        << r.err;
    EXPECT_EQ(meru::fs::readFile(kept), "previous good file");
    EXPECT_TRUE(fsys::exists(cmd));
}

// A q run of LibreCAD's part files: their header extents of (0,0)-(0,0) gave "Error copying
// drawing to clipboard!" and were written out as they were; a 999 comment before the first
// section made them unreadable. The drawing written holds their curves and extents as ezdxf reads
// them, and what it cannot hold is named.
TEST_F(BatchRun, AQRunOfLibreCadPartFilesWritesTheirCurvesAndExtents) {
    const struct {
        const char* file;
        const char* says;  // empty: nothing is named
    } cases[] = {{"lc_mk14.dxf", ""}, {"lc_kin116.dxf", ""}, {"lc_mot.dxf", "without what it cannot hold: 1 MTEXT."}};
    std::vector<std::string> args{(meru::testing::sourceDir() / "partsif2d/tests/check_cad_curves.py").string()};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto input = meru::testing::sourceDir() / "partsif2d/tests/data/cad" / c.file;
        const auto out = run->path() / c.file;
        auto r = viewer(quiet(file("cmd.txt", "#DXF#\r\n" + input.string() + "\r\n"), out));
        ASSERT_TRUE(r.status.exitedWith(0)) << r.err;
        EXPECT_EQ(r.err.find("clipboard"), std::string::npos) << r.err;
        EXPECT_EQ(*c.says == 0, r.err.find("without what it cannot hold") == std::string::npos) << r.err;
        if (*c.says) {
            EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        }
        args.insert(args.end(), {input.string(), out.string(), "0.03"});
    }
    MERU_EXPECT_PYTHON_OK(args);
}

// A q run of small drawings: one of only TEXT had extents (0,0)-(0,0) ("Error copying drawing to
// clipboard!"), an empty one was refused with the bare "Error reading DXF file"; LibreCAD's relay
// lost its connection points (POINT) at exit 0, and a layout's paper space came into the model.
// The texts' boxes are the extents, the empty drawing is refused saying why, the points are
// written, paper space is named as left out.
TEST_F(BatchRun, AQRunOfSmallDrawingsKeepsTheirTextsPointsAndSaysWhatItLeavesOut) {
    const auto data = meru::testing::sourceDir() / "partsif2d/tests/data";
    const struct {
        fsys::path input;
        int exit;
        const char* says;  // empty: nothing is named
    } cases[] = {
        {data / "kinds/texts_r2000.dxf", 0, ""},
        {data / "kinds/empty_r12.dxf", 1, "' cannot be imported: it holds no entity."},
        {data / "cad/lc_r1.dxf", 0, ""},
        {data / "kinds/paper_r12.dxf", 0, "without what it cannot hold: 1 paper-space LINE, 1 paper-space TEXT."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.filename().string());
        const auto out = run->path() / c.input.filename();
        auto r = viewer(quiet(file("cmd.txt", "#DXF#\r\n" + c.input.string() + "\r\n"), out));
        ASSERT_TRUE(r.status.exitedWith(c.exit)) << r.err;
        EXPECT_EQ(r.err.find("clipboard"), std::string::npos) << r.err;
        EXPECT_EQ(*c.says == 0, r.err.find("The DXF file") == std::string::npos) << r.err;
        if (*c.says) {
            EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        }
        EXPECT_EQ(fsys::exists(out), c.exit == 0);
    }
    const auto points = meru::fs::readFile(run->path() / "lc_r1.dxf");
    ASSERT_TRUE(points);
    EXPECT_NE(points->find("\nPOINT\r\n"), std::string::npos);  // the viewer writes CR LF
}

// A parts library cut short in the catalog folder (it comes first in name order) would end the
// run inside the loader: it is skipped with a message naming it, and the part is found in the
// next library.
TEST_F(BatchRun, ALibraryCutShortIsSkippedAndNamed) {
    auto bytes = meru::fs::readFile(FIXTURE_REQUEST_PART);
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(meru::fs::writeFileAtomic(catalog / "aaa_cut.so", bytes->substr(0, bytes->size() / 3)));
    const auto out = run->path() / "o.dxf";
    auto r = viewer(quiet(file("cmd.txt", drawCommand(1)), out));
    EXPECT_TRUE(r.status.exitedWith(0)) << r.err;
    EXPECT_NE(r.err.find("Skipped the parts library '" + (catalog / "aaa_cut.so").string() + "'"), std::string::npos)
        << r.err;
    EXPECT_TRUE(fsys::exists(out));
}

// A write that fails part-way (the file-size limit stands in for a full disk) leaves the
// previous output as it was, keeps the command file and fails the run naming the file, for every
// writer (the exchange text of the fixture part is smaller than the limit; its writer replaces the
// file the same way). A model read from a STEP file is written as a copy of that file, replaced the
// same way.
TEST_F(BatchRun, AFailedWriteKeepsThePreviousFileAndFailsTheRun) {
    const auto model = run->path() / "model.stp";
    ASSERT_TRUE(viewer(quiet(file("model.txt", kSolidCommand), model)).status.exitedWith(0));
    struct Case {
        const char* outName;
        std::string command;
    } cases[] = {{"w.dxf", drawCommand(1)},
                 {"w.stp", kSolidCommand},
                 {"w.sat", kSolidCommand},
                 {"w.wrl", kSolidCommand},
                 {"copy.stp", "#STEP#\r\n" + model.string() + "\r\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outName);
        const auto cmd = file("cmd.txt", c.command);
        const auto out = file(c.outName, "previous good file");
        auto r = meru::testing::runUnderFileSizeLimit(1, TSRNKIV_PROGRAM, quiet(cmd, out), options);
        EXPECT_TRUE(r.status.exitedWith(1)) << int(r.status.state) << " " << r.status.code << "\n" << r.err;
        EXPECT_NE(r.err.find("Error writing to file '" + out.string() + "'"), std::string::npos) << r.err;
        EXPECT_EQ(meru::fs::readFile(out), "previous good file");
        EXPECT_TRUE(fsys::exists(cmd));
        EXPECT_TRUE(leftovers().empty()) << ::testing::PrintToString(leftovers());
    }
}

// A q run draws nothing and makes no rendering context: under a limit of the address space that
// the software renderer's context would not fit in, the drawing and the model are written as
// without a limit.
TEST_F(BatchRun, AQRunUnderAnAddressSpaceLimitWritesItsPart) {
    if (meru::testing::addressSanitized()) GTEST_SKIP() << "the address sanitizer cannot start under the limit";
    struct Case {
        const char* outName;
        std::string command;
        const char* starts;
    } cases[] = {{"plate.dxf", drawCommand(1), "  0\r\nSECTION"}, {"plate.stp", kSolidCommand, "ISO-10303-21;"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outName);
        const auto out = file(c.outName, "previous file");
        auto r = meru::testing::runUnderAddressSpaceLimit(1000000, TSRNKIV_PROGRAM,
                                                          quiet(file("cmd.txt", c.command), out), options);
        EXPECT_TRUE(r.status.exitedWith(0)) << int(r.status.state) << " " << r.status.code << "\n" << r.err;
        EXPECT_TRUE(meru::fs::readFile(out).value_or("").starts_with(c.starts));
        EXPECT_TRUE(leftovers().empty()) << ::testing::PrintToString(leftovers());
    }
}

// A q run of a file-form command file whose import fails, or whose model holds no solid, writes
// nothing: the earlier output stays, the command file is kept and the run fails naming the file.
TEST_F(BatchRun, AFailedImportWritesNothing) {
    std::string noise(5000, '\0');
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + 13) % 251);
    const auto bytes = file("noise.bin", noise);
    const auto oneLine = file("one_line.txt", "a line of text\n");
    const auto empty = file("empty.txt", "");
    const auto drawing = run->path() / "drawing.dxf";
    ASSERT_TRUE(viewer(quiet(file("first.txt", drawCommand(1)), drawing)).status.exitedWith(0));
    struct Case {
        const char* tag;
        fsys::path imported;
        const char* outName;
        std::string says;
    } cases[] = {
        // Each import's failures once; the model's writer is never reached, so the output kinds
        // are spread over the rows.
        {"#STEP#", bytes, "o.stp", "Error while reading CAD data from '" + bytes.string() + "'"},
        {"#KVX#", bytes, "o.sat", "Error while reading CAD data from '" + bytes.string() + "'"},
        {"#KVX#", oneLine, "o.vef", "Error while reading CAD data from '" + oneLine.string() + "'"},
        {"#KVX#", empty, "o.wrl", "Error while reading CAD data from '" + empty.string() + "'"},
        {"#KVX#", "/dev/zero", "o.stp", "Error while reading CAD data from '/dev/zero'"},
        {"#CADBAS_MF#", bytes, "o.stp", "Error while reading CAD data from '" + bytes.string() + "'"},
        {"#CADBAS_MF#", oneLine, "o.vef", "Error while reading CAD data from '" + oneLine.string() + "'"},
        {"#CADBAS_MF#", empty, "o.sat", "Error while reading CAD data from '" + empty.string() + "'"},
        {"#DXF_3D#", bytes, "o.wrl", "Error reading DXF file '" + bytes.string() + "'"},
        // The drawing's lines become curves of the model, which no model file holds.
        {"#DXF_3D#", drawing, "o.vef", "The model holds no solid: nothing was written to '"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.imported.filename().string() + " to " + c.outName);
        const auto cmd = file("import.txt", std::string(c.tag) + "\r\n" + c.imported.string() + "\r\n");
        const auto out = file(c.outName, "previous good file");
        auto r = viewer(quiet(cmd, out));
        EXPECT_TRUE(r.status.exitedWith(1)) << int(r.status.state) << " " << r.status.code << "\n" << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(meru::fs::readFile(out), "previous good file");
        EXPECT_TRUE(fsys::exists(cmd));
        EXPECT_TRUE(leftovers().empty()) << ::testing::PrintToString(leftovers());
    }
}

// A q run copying a STEP file out (the model of a STEP import is the file itself) fails when the
// kernel refuses the file, and the message names the kernel's reason after its lead-in: the
// reader's refusals of FreeCAD's block made broken (a shell naming a missing face, an edge whose
// curve is itself, a vertex naming itself, a number that is none, a unit the reader cannot work
// out). Before, the copy was written whole while the reader kept only some of the faces. The
// block itself is copied.
TEST_F(BatchRun, ARefusedStepFileIsNotCopiedAndTheReasonIsNamed) {
    const auto block = meru::testing::sourceDir() / "kernel/exchange/tests/data/freecad/block.step";
    const auto text = meru::fs::readFile(block);
    ASSERT_TRUE(text);
    struct Case {
        const char* from;
        const char* to;
        const char* reason;  // null: the copy is written
    } cases[] = {
        {"", "", nullptr},
        {"(#17,#137,", "(#9999,#137,", "#16 CLOSED_SHELL: face #9999 names no entity."},
        {"#21 = EDGE_CURVE('',#22,#24,#26,.T.)", "#21 = EDGE_CURVE('',#22,#24,#21,.T.)",
         "ADVANCED_FACE is not taken: #21 EDGE_CURVE refers to #21 EDGE_CURVE, which it cannot take."},
        {"#22 = VERTEX_POINT('',#23)", "#22 = VERTEX_POINT('',#22)",
         "ADVANCED_FACE is not taken: #22 VERTEX_POINT refers to #22 VERTEX_POINT, which it cannot take."},
        {"#25 = CARTESIAN_POINT('',(0.,0.,20.))", "#25 = CARTESIAN_POINT('',(0.,0.,2-0.))",
         "#25 CARTESIAN_POINT: '2-0.' is no real number."},
        {"SI_UNIT(.MILLI.,.METRE.)", "SI_UNIT(.MILLI.,.FOOT.)", "unit MILLI FOOT: a length unit the reader cannot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        std::string broken = *text;
        if (*c.from) {
            const size_t at = broken.find(c.from);
            ASSERT_NE(at, std::string::npos);
            broken.replace(at, std::string(c.from).size(), c.to);
        }
        const auto in = file("block.step", broken);
        const auto out = file("o.stp", "previous good file");
        auto r = viewer(quiet(file("import.txt", "#STEP#\r\n" + in.string() + "\r\n"), out));
        if (!c.reason) {
            EXPECT_TRUE(r.status.exitedWith(0)) << r.err;
            EXPECT_EQ(meru::fs::readFile(out), broken);
            continue;
        }
        EXPECT_TRUE(r.status.exitedWith(1)) << r.err;
        EXPECT_NE(r.err.find("Error while reading CAD data from '" + in.string() + "' ! "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        EXPECT_EQ(meru::fs::readFile(out), "previous good file");
    }
}

// A FIFO given as any file of a run (the command file, the output, a file to import, a file a
// command file names) is refused before it is opened, with the message of a file that cannot be
// opened or written: it blocked the run for good. The other end of the FIFO is never opened, and
// a run that blocks again fails on its time-out.
TEST_F(BatchRun, AFifoForAFileIsRefusedNotWaitedOn) {
    const auto fifo = run->path() / "fifo";
    meru::testing::makeFifo(fifo);
    const auto fifoAs = [&](const char* name) {
        const auto p = run->path() / name;
        fsys::create_symlink(fifo, p);  // a link to the FIFO, named as the run expects
        return p;
    };
    const std::string f = fifo.string();
    int commands = 0;
    const auto importing = [&](const char* tag) {
        return file("import" + std::to_string(++commands) + ".txt", std::string(tag) + "\r\n" + f + "\r\n");
    };
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string says;
        int exit = 1;
    } cases[] = {
        {"command_file", quiet(fifo, run->path() / "i.dxf"), "Cannot open file '" + f + "' !"},
        // A run without -q ends as it does for a command file that is not there: failed.
        {"command_file_not_q", {"-x", f, "-k" + catalog.string()}, "Cannot open file '" + f + "' !"},
        {"drawing_output", quiet(file("draw.txt", drawCommand(1)), fifoAs("o.dxf")),
         "Error writing to file '" + (run->path() / "o.dxf").string() + "' !"},
        {"model_output", quiet(file("model.txt", kSolidCommand), fifoAs("o.stp")), "Error writing to file '"},
        {"exchange_text_output", quiet(file("text.txt", kSolidCommand), fifoAs("o.vef")), "Error writing to file '"},
        {"c_import", {"-c" + f}, "Error while reading CAD data from '" + f + "'"},
        {"w_import", {"-w" + f}, "Error reading DXF file '" + f + "' !"},
        {"dxf_named", quiet(importing("#DXF#"), run->path() / "i.dxf"), "Error reading DXF file '" + f + "' !"},
        {"dxf_3d_named", quiet(importing("#DXF_3D#"), run->path() / "i.stp"), "Error reading DXF file '" + f + "' !"},
        {"step_named", quiet(importing("#STEP#"), run->path() / "i.stp"), "Error while reading CAD data from '" + f},
        {"kvx_named", quiet(importing("#KVX#"), run->path() / "i.stp"), "Error while reading CAD data from '" + f},
        {"cadbas_named", quiet(importing("#CADBAS_MF#"), run->path() / "i.stp"),
         "Error while reading CAD data from '" + f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = process::run(TSRNKIV_PROGRAM, c.args, options, std::chrono::seconds(60));
        EXPECT_TRUE(r.status.exitedWith(c.exit)) << int(r.status.state) << " " << r.status.code << "\n" << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_TRUE(fsys::is_fifo(fifo));
        EXPECT_TRUE(leftovers().empty()) << ::testing::PrintToString(leftovers());
    }
    for (const char* name : {"i.dxf", "i.stp"}) EXPECT_FALSE(fsys::exists(run->path() / name)) << name;
}

// q runs started together never lose a part: rounds of 2, 3 and 8 runs on a fresh account each,
// every run its own part and output file. In a second round of 8 a command file names a record
// the table does not hold, and only that run fails.
struct Round {
    int runs;
    int bad;  // the run whose record is not in the table, -1 none
};

void PrintTo(const Round& r, std::ostream* os) { *os << r.runs << " runs, bad " << r.bad; }

class QRunsTogether : public BatchRun, public ::testing::WithParamInterface<Round> {};

TEST_P(QRunsTogether, EachWritesItsPart) {
    const Round round = GetParam();
    std::vector<fsys::path> outs, cmds;
    for (int i = 0; i < round.runs; ++i) {
        cmds.push_back(file("cmd" + std::to_string(i) + ".txt", drawCommand(i == round.bad ? 99 : 1 + i % 2, 10 * i)));
        outs.push_back(run->path() / ("out" + std::to_string(i) + ".dxf"));
    }
    std::vector<process::RunResult> results(static_cast<size_t>(round.runs));
    std::vector<std::thread> threads;
    for (size_t i = 0; i < results.size(); ++i)
        threads.emplace_back([&, i] { results[i] = viewer(quiet(cmds[i], outs[i])); });
    for (auto& t : threads) t.join();
    for (size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE("run " + std::to_string(i));
        const bool bad = static_cast<int>(i) == round.bad;
        EXPECT_TRUE(results[i].status.exitedWith(bad ? 1 : 0)) << results[i].err;
        EXPECT_EQ(fsys::exists(outs[i]), !bad);
        EXPECT_EQ(fsys::exists(cmds[i]), bad);
    }
}

std::vector<Round> rounds() { return {{2, -1}, {3, -1}, {8, -1}, {8, 5}}; }

INSTANTIATE_TEST_SUITE_P(Rounds, QRunsTogether, ::testing::ValuesIn(rounds()), [](const auto& info) {
    const Round& r = info.param;
    return "round" + std::to_string(info.index) + "_of_" + std::to_string(r.runs) + (r.bad >= 0 ? "_one_bad" : "");
});

}  // namespace
}  // namespace meru::viewer
