// The ribbed-hub pieces drawn on their own through the part call (a small parts library of the
// tests hands each piece its arguments from the value file): no 2D message, a clean ezdxf audit,
// the extents of the values, and what the switches change in the drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "meru/fs.h"
#include "meru/testing/support.h"
#include "partrun/part_runner.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Drawing {
    json report;
    json dxf;  // what ezdxf reads: audit counts and the model space's entities
};

// Runs the piece on its value file, changed by `changes` (value lines; later lines win), and
// reads the drawing back with ezdxf.
Drawing draw(const fs::path& out, const std::string& piece, const std::string& changes) {
    const fs::path values = fs::path(TE_DATA) / ("IVTEFU1KT-" + piece + ".values");
    partrun::RunRequest run;
    run.library = TE_HUB_PARTS;
    run.family = "HUB" + piece.substr(3);
    run.code = 21;
    run.values = out / "piece.values";
    run.out = out;
    fs::create_directories(out);
    std::ofstream(run.values) << meru::fs::readFile(values).value_or("") << "\n" << changes << "\n";
    Drawing d;
    auto r = partrun::runPart(run, TE_PARTRUN);
    EXPECT_TRUE(r.completed) << r.failure;
    if (!r.completed) return d;
    d.report = json::parse(r.report);
    if (!d.report.contains("dxf")) return d;
    const fs::path dxf = out / d.report["dxf"].get<std::string>();
    auto py = meru::testing::runPython({std::string(TE_SOURCE) + "/dxf_facts.py", dxf.string()});
    EXPECT_TRUE(py.status.exitedWith(0)) << py.err;
    if (py.status.exitedWith(0)) d.dxf = json::parse(py.out)[dxf.string()];
    return d;
}

std::vector<json> ofType(const json& dxf, const std::string& type) {
    std::vector<json> found;
    for (const json& e : dxf["entities"])
        if (e["type"] == type) found.push_back(e);
    return found;
}

bool same(const json& a, const json& b) { return std::abs(a[0].get<double>() - b[0].get<double>()) < 1e-6 &&
                                                 std::abs(a[1].get<double>() - b[1].get<double>()) < 1e-6; }

// The lines of `more` that `fewer` lacks.
std::vector<json> addedLines(const json& fewer, const json& more) {
    std::vector<json> added;
    for (const json& l : ofType(more, "LINE")) {
        bool known = false;
        for (const json& k : ofType(fewer, "LINE"))
            known = known || (same(l["start"], k["start"]) && same(l["end"], k["end"]));
        if (!known) added.push_back(l);
    }
    return added;
}

// How many line ends lie at the point.
int lineEndsAt(const json& dxf, double x, double y) {
    const json p = {x, y};
    int n = 0;
    for (const json& l : ofType(dxf, "LINE")) n += same(l["start"], p) + same(l["end"], p);
    return n;
}

int arcsOfRadius(const json& dxf, double radius) {
    int n = 0;
    for (const json& a : ofType(dxf, "ARC")) n += std::abs(a["radius"].get<double>() - radius) < 1e-6;
    return n;
}

// The extents of the lines' ends and the arcs' and circles' points.
std::array<double, 4> extents(const json& dxf) {
    std::array<double, 4> box{1e300, 1e300, -1e300, -1e300};
    auto take = [&](double x, double y) {
        box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
    };
    for (const json& e : dxf["entities"]) {
        if (e["type"] == "LINE") {
            take(e["start"][0], e["start"][1]);
            take(e["end"][0], e["end"][1]);
        } else if (e["type"] == "CIRCLE" || e["type"] == "ARC") {
            const double cx = e["center"][0], cy = e["center"][1], r = e["radius"];
            double from = 0, to = 360;
            if (e["type"] == "ARC") {
                from = e["start_angle"];
                to = e["end_angle"];
                while (to <= from) to += 360;
            }
            for (double t = from; t <= to + 1e-9; t += (to - from) / 720)
                take(cx + r * std::cos(t * M_PI / 180), cy + r * std::sin(t * M_PI / 180));
        }
    }
    return box;
}

struct PieceRow {
    const char* name;
    const char* piece;    // hub236, hub2, hub36, hub4
    const char* changes;  // value lines over the piece's file
    int lines, arcs, circles;
    std::array<double, 4> box;  // xmin, ymin, xmax, ymax
};

// The main sets of the four pieces and their switches. The collar corner of the two-rib pieces
// lies at (80, +-70); the collar's sloped edge ends at the far face 80 tan 6 = 8.408 higher.
const PieceRow kPieces[] = {
    {"FourRibs", "hub236", "", 20, 3, 0, {0, -100, 160, 100}},
    {"FourRibsLineAtRibStart", "hub236", "V(11) = 1", 21, 3, 0, {0, -100, 160, 100}},
    {"FourRibsFlagTwo", "hub236", "V(11) = 2", 20, 3, 0, {0, -100, 160, 100}},
    {"TwoRibsSide", "hub2", "", 15, 3, 0, {0, -100, 160, 100}},
    {"TwoRibsSideSharp7", "hub2", "V(22) = 7", 15, 1, 0, {0, -100, 160, 100}},
    {"TwoRibsSideSharp8", "hub2", "V(22) = 8", 15, 1, 0, {0, -100, 160, 100}},
    {"TwoRibsSideNearly7", "hub2", "V(22) = 7.000001", 15, 3, 0, {0, -100, 160, 100}},
    {"TwoRibsTop", "hub36", "", 11, 5, 0, {0, -78.4083, 160, 78.4083}},
    {"TwoRibsTopSharp7", "hub36", "V(24) = 7", 11, 3, 0, {0, -78.4083, 160, 78.4083}},
    {"TwoRibsTopSharp8", "hub36", "V(24) = 8", 11, 3, 0, {0, -78.4083, 160, 78.4083}},
    {"TwoRibsEnd", "hub4", "", 10, 6, 3, {-90, -100, 90, 100}},
    {"TwoRibsEndEqualHub", "hub4", "V(14) = 80", 10, 6, 2, {-90, -100, 90, 100}},
    {"TwoRibsEndSmallerHub", "hub4", "V(14) = 60", 10, 6, 2, {-90, -100, 90, 100}},
};

void PrintTo(const PieceRow& row, std::ostream* os) { *os << row.name; }

class HubPieces : public ::testing::TestWithParam<PieceRow> {};

TEST_P(HubPieces, DrawWithoutMessagesAndAuditClean) {
    const PieceRow& row = GetParam();
    auto folder = meru::fs::RunFolder::create("hub");
    ASSERT_TRUE(folder);
    Drawing d = draw(folder->path(), row.piece, row.changes);
    ASSERT_FALSE(d.report.is_null());
    EXPECT_EQ(d.report["status"], 0);
    EXPECT_EQ(d.report["messages"], "");
    EXPECT_EQ(d.report["kernel_message_boxes"], 0);
    ASSERT_FALSE(d.dxf.is_null());
    EXPECT_EQ(d.dxf["audit_errors"], 0);
    EXPECT_EQ(d.dxf["audit_fixes"], 0);
    EXPECT_EQ(ofType(d.dxf, "LINE").size(), static_cast<size_t>(row.lines));
    EXPECT_EQ(ofType(d.dxf, "ARC").size(), static_cast<size_t>(row.arcs));
    EXPECT_EQ(ofType(d.dxf, "CIRCLE").size(), static_cast<size_t>(row.circles));
    auto box = extents(d.dxf);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(box[i], row.box[i], 1e-3) << "extent " << i;
}

INSTANTIATE_TEST_SUITE_P(Hub, HubPieces, ::testing::ValuesIn(kPieces),
                         [](const auto& info) { return std::string(info.param.name); });

// The flag 1 adds exactly the line across the ribs' start (x = 180 - 100 + 30) at the collar's
// radius; 0 and 2 draw the same piece.
TEST(HubFourRibs, FlagOneAddsOnlyTheLineAcrossTheRibsStart) {
    auto folder = meru::fs::RunFolder::create("hub");
    ASSERT_TRUE(folder);
    Drawing without = draw(folder->path() / "0", "hub236", "V(11) = 0");
    Drawing with = draw(folder->path() / "1", "hub236", "V(11) = 1");
    Drawing two = draw(folder->path() / "2", "hub236", "V(11) = 2");
    ASSERT_FALSE(without.dxf.is_null() || with.dxf.is_null() || two.dxf.is_null());
    auto added = addedLines(without.dxf, with.dxf);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_TRUE(same(added[0]["start"], json{110, -70})) << added[0].dump();
    EXPECT_TRUE(same(added[0]["end"], json{110, 70})) << added[0].dump();
    EXPECT_TRUE(addedLines(without.dxf, two.dxf).empty());
    EXPECT_EQ(ofType(two.dxf, "LINE").size(), ofType(without.dxf, "LINE").size());
}

// The fillet switch 7 or 8 leaves the collar corners sharp: two outline lines meet at each
// corner and no fillet of radius 5 is drawn; any other switch rounds both corners.
struct CornerRow {
    const char* piece;
    const char* switchLine;
    bool sharp;
};

void PrintTo(const CornerRow& row, std::ostream* os) { *os << row.piece << " " << row.switchLine; }

class HubCollarCorners : public ::testing::TestWithParam<CornerRow> {};

TEST_P(HubCollarCorners, SwitchDecidesTheFillets) {
    const CornerRow& row = GetParam();
    auto folder = meru::fs::RunFolder::create("hub");
    ASSERT_TRUE(folder);
    Drawing d = draw(folder->path(), row.piece, row.switchLine);
    ASSERT_FALSE(d.dxf.is_null());
    EXPECT_EQ(arcsOfRadius(d.dxf, 5), row.sharp ? 0 : 2);
    for (double y : {70.0, -70.0}) EXPECT_EQ(lineEndsAt(d.dxf, 80, y), row.sharp ? 2 : 0) << "corner y " << y;
}

const CornerRow kCorners[] = {
    {"hub2", "V(22) = 1", false}, {"hub2", "V(22) = 7", true},    {"hub2", "V(22) = 8", true},
    {"hub2", "V(22) = 0", false}, {"hub36", "V(24) = 1", false},  {"hub36", "V(24) = 7", true},
    {"hub36", "V(24) = 8", true}, {"hub36", "V(24) = 6.9999", false},
};

INSTANTIATE_TEST_SUITE_P(Hub, HubCollarCorners, ::testing::ValuesIn(kCorners), [](const auto& info) {
    std::string name = std::string(info.param.piece) + "Switch" + (info.param.switchLine + 8);
    std::replace(name.begin(), name.end(), '.', 'p');
    return name;
});

// The end view draws the hub at R, the collar and, only when it is larger than the hub at R,
// the collar's start: three circles about R with the main set, two with an equal diameter.
TEST(HubEndView, CollarStartCircleOnlyWhenLarger) {
    auto folder = meru::fs::RunFolder::create("hub");
    ASSERT_TRUE(folder);
    for (auto [start, radii] : {std::pair{"V(14) = 100", std::vector<double>{40, 50, 70}},
                                std::pair{"V(14) = 80", std::vector<double>{40, 70}}}) {
        Drawing d = draw(folder->path() / std::string(start).substr(7), "hub4", start);
        ASSERT_FALSE(d.dxf.is_null());
        std::vector<double> found;
        for (const json& c : ofType(d.dxf, "CIRCLE")) {
            EXPECT_TRUE(same(c["center"], json{0, 0}));
            found.push_back(c["radius"]);
        }
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, radii) << start;
    }
}

}  // namespace
