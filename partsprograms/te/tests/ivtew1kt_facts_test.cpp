// IVTEW1KT facts checked by hand on the worked example (shaft 40 x 80, collar 60 x 70, key 50 long,
// 12 wide, 10 from the shaft end, top 23 above the axis): the drawings as ezdxf reads them and
// the records the root writes for the 3D model and the 2D views.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "te_run.h"

namespace {

using nlohmann::json;

std::string trimmed(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// The lines, arcs and circles of a drawing.
class Drawing {
public:
    explicit Drawing(json entities) : entities_(std::move(entities)) {}

    std::vector<json> of(const std::string& type, bool continuous = true) const {
        std::vector<json> out;
        for (const auto& e : entities_)
            if (e["type"] == type && (e["linetype"] == "CONTINUOUS") == continuous) out.push_back(e);
        return out;
    }
    // min x, min y, max x, max y of the continuous lines, arcs and circles.
    std::array<double, 4> extents() const {
        std::array<double, 4> b{1e9, 1e9, -1e9, -1e9};
        auto enclose = [&](double x, double y) {
            b[0] = std::min(b[0], x), b[1] = std::min(b[1], y), b[2] = std::max(b[2], x), b[3] = std::max(b[3], y);
        };
        for (const auto& l : of("LINE")) enclose(l["start"][0], l["start"][1]), enclose(l["end"][0], l["end"][1]);
        for (const auto& type : {"ARC", "CIRCLE"})
            for (const auto& c : of(type)) {
                double x = c["center"][0], y = c["center"][1], r = c["radius"];
                enclose(x - r, y - r), enclose(x + r, y + r);  // arcs here are half circles or more
            }
        return b;
    }
    // The x range covered by continuous horizontal lines at the height y (min, max).
    std::pair<double, double> horizontalAt(double y) const {
        double lo = 1e9, hi = -1e9;
        for (const auto& l : of("LINE"))
            if (std::abs(double(l["start"][1]) - y) < 1e-6 && std::abs(double(l["end"][1]) - y) < 1e-6)
                lo = std::min({lo, double(l["start"][0]), double(l["end"][0])}),
                hi = std::max({hi, double(l["start"][0]), double(l["end"][0])});
        return {lo, hi};
    }
    std::multiset<double> circleRadii() const {
        std::multiset<double> r;
        for (const auto& c : of("CIRCLE")) r.insert(c["radius"].get<double>());
        return r;
    }

private:
    json entities_;
};

class IvtewFacts : public ::testing::Test {
protected:
    json run(const std::string& values, int code, const std::string& changes = {}) {
        return tetest::runTe(folder->path() / values, "IVTEW1KT", values, code, changes);
    }
    // The drawing of a 2D code as ezdxf reads it; its audit must be clean.
    Drawing drawing(const std::string& values, int code) {
        json j = run(values, code);
        if (j.is_null() || !j.contains("dxf")) {
            ADD_FAILURE() << "no drawing for " << values << " " << code;
            return Drawing(json::array());
        }
        const std::string dxf = (folder->path() / values / j["dxf"].get<std::string>()).string();
        auto r = meru::testing::runPython({std::string(TE_SOURCE) + "/dxf_facts.py", dxf});
        EXPECT_TRUE(r.status.exitedWith(0)) << r.err;
        if (!r.status.exitedWith(0)) return Drawing(json::array());
        json facts = json::parse(r.out)[dxf];
        EXPECT_EQ(facts["audit_errors"], 0) << values << " " << code;
        return Drawing(facts["entities"]);
    }
    std::optional<meru::fs::RunFolder> folder = meru::fs::RunFolder::create("te-facts");
};

TEST_F(IvtewFacts, SideViewWithKeyFromAbove) {
    Drawing d = drawing("IVTEW1KT", 21);
    auto b = d.extents();
    EXPECT_DOUBLE_EQ(b[0], -80);
    EXPECT_DOUBLE_EQ(b[2], 70);
    EXPECT_DOUBLE_EQ(b[1], -30);  // collar half-height 30
    EXPECT_DOUBLE_EQ(b[3], 30);
    EXPECT_EQ(d.horizontalAt(20), std::make_pair(-80.0, 0.0));  // shaft half-height 20
    EXPECT_EQ(d.horizontalAt(-20), std::make_pair(-80.0, 0.0));
    // The key slot from x = -70 to -20: two ends of radius 6 joined by lines 12 apart.
    auto arcs = d.of("ARC");
    ASSERT_EQ(arcs.size(), 2u);
    std::set<double> centres;
    for (const auto& a : arcs) {
        EXPECT_DOUBLE_EQ(a["radius"].get<double>(), 6);
        centres.insert(a["center"][0].get<double>());
    }
    EXPECT_EQ(centres, (std::set<double>{-64, -26}));
    EXPECT_EQ(d.horizontalAt(6), std::make_pair(-64.0, -26.0));
    EXPECT_EQ(d.horizontalAt(-6), std::make_pair(-64.0, -26.0));
    // The centre line, 1.1 times half the length on each side of the middle.
    auto centre = d.of("LINE", false);
    ASSERT_EQ(centre.size(), 1u);
    EXPECT_EQ(centre[0]["start"], json::array({-87.5, 0.0}));
    EXPECT_EQ(centre[0]["end"], json::array({77.5, 0.0}));
}

TEST_F(IvtewFacts, KeyBelowInViewThreeAboveInViewSix) {
    EXPECT_EQ(drawing("IVTEW1KT", 31).horizontalAt(-23), std::make_pair(-70.0, -20.0));
    EXPECT_EQ(drawing("IVTEW1KT", 61).horizontalAt(23), std::make_pair(-70.0, -20.0));
    EXPECT_EQ(drawing("IVTEW1KT", 31).horizontalAt(23).first, 1e9);
}

TEST_F(IvtewFacts, PlainSideViewsWithoutKey) {
    for (int code : {21, 31, 61}) {
        SCOPED_TRACE(code);
        Drawing d = drawing("IVTEW1KT-nokey", code);
        auto b = d.extents();
        EXPECT_EQ(b, (std::array<double, 4>{-80, -30, 70, 30}));
        EXPECT_TRUE(d.of("ARC").empty());
        // The half turn brings the shaft to -x, as in the keyed views.
        EXPECT_EQ(d.horizontalAt(20), std::make_pair(-80.0, 0.0));
        EXPECT_EQ(d.horizontalAt(-20), std::make_pair(-80.0, 0.0));
        auto centre = d.of("LINE", false);
        ASSERT_EQ(centre.size(), 1u);
        EXPECT_DOUBLE_EQ(std::min(centre[0]["start"][0].get<double>(), centre[0]["end"][0].get<double>()), -87.5);
        EXPECT_DOUBLE_EQ(std::max(centre[0]["start"][0].get<double>(), centre[0]["end"][0].get<double>()), 77.5);
    }
}

// Without key the plain end view counts the views the other way: view 4 gets the shaft circle.
TEST_F(IvtewFacts, EndViewCircles) {
    struct Case {
        const char* values;
        int code;
        std::multiset<double> radii;
    };
    const Case cases[] = {
        {"IVTEW1KT", 41, {20, 30}},
        {"IVTEW1KT", 51, {30}},
        {"IVTEW1KT-nokey", 41, {20, 30}},
        {"IVTEW1KT-nokey", 51, {30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.values) + " " + std::to_string(c.code));
        Drawing d = drawing(c.values, c.code);
        EXPECT_EQ(d.circleRadii(), c.radii);
        // Centre lines 1.1 times the collar radius on each side.
        auto centre = d.of("LINE", false);
        ASSERT_EQ(centre.size(), 2u);
        for (const auto& l : centre) {
            const double length = std::hypot(l["end"][0].get<double>() - l["start"][0].get<double>(),
                                             l["end"][1].get<double>() - l["start"][1].get<double>());
            EXPECT_NEAR(length, 66, 1e-9);
        }
    }
    // The key section of the keyed view 4: its top edge at 23 from the axis, 12 wide.
    bool top = false;
    for (const auto& l : drawing("IVTEW1KT", 41).of("LINE"))
        top = top || (l["start"][0] == 23.0 && l["end"][0] == 23.0 &&
                      std::abs(l["start"][1].get<double>() - l["end"][1].get<double>()) == 12.0);
    EXPECT_TRUE(top);
}

// The BOM point of the 3D model and the information entity of a 2D view.
TEST_F(IvtewFacts, RecordsOfTheModelAndTheView) {
    json model = run("IVTEW1KT", 11);
    ASSERT_FALSE(model.is_null());
    ASSERT_EQ(model["model"]["bom_points"].size(), 1u);
    const json& bom = model["model"]["bom_points"][0];
    std::vector<std::string> fields;
    for (const auto& f : bom["fields"]) fields.push_back(trimmed(f.get<std::string>()));
    EXPECT_EQ(fields, (std::vector<std::string>{"TVL", "Tivrend Ivelt GmbH", "TVL-W1-40x150", "IVTEW1KT 40x150",
                                                "Keyed shaft", "Collar 60", "12.5 kg", "", "1", "W1KT", "", ""}));
    EXPECT_EQ(bom["number"], 1);
    EXPECT_EQ(bom["params"], json::parse(R"([{"name": "stl_weight", "value": "12.5"}])"));

    json view = run("IVTEW1KT", 21);
    ASSERT_FALSE(view.is_null());
    ASSERT_EQ(view["info"].size(), 1u);
    const json& info = view["info"][0];
    EXPECT_EQ(info["texts"], json::array({"TVLIVTEW1KT 40x150", "H:Tivrend Ivelt GmbH", "A:IVTEW1KT 40x150"}));
    ASSERT_EQ(info["entries"].size(), 1u);
    EXPECT_EQ(info["entries"][0]["text"], "Keyed shaft [TVL-W1-40x150]|Collar 60|12.5 kg");
    ASSERT_EQ(info["params"].size(), 1u);
    EXPECT_EQ(info["params"][0]["name"], "stl_weight");
    EXPECT_EQ(info["params"][0]["value"], "12.5");
}

TEST_F(IvtewFacts, BlankOrderCodeIsTheSecondDescription) {
    const std::string blank = R"(T(19) = ""  # blank order code)";
    json model = run("IVTEW1KT", 11, blank);
    ASSERT_FALSE(model.is_null());
    EXPECT_EQ(trimmed(model["model"]["bom_points"][0]["fields"][2]), "IVTEW1KT 40x150");
    json view = run("IVTEW1KT", 21, blank);
    ASSERT_FALSE(view.is_null());
    EXPECT_EQ(view["info"][0]["entries"][0]["text"], "Keyed shaft [IVTEW1KT 40x150]|Collar 60|12.5 kg");
}

TEST_F(IvtewFacts, BlankWeightLeavesTheWeightOut) {
    const std::string blank = R"(T(24) = ""  # blank weight)";
    json model = run("IVTEW1KT", 11, blank);
    ASSERT_FALSE(model.is_null());
    const json& bom = model["model"]["bom_points"][0];
    EXPECT_EQ(trimmed(bom["fields"][6]), "");
    EXPECT_TRUE(bom["params"].empty());
    json view = run("IVTEW1KT", 21, blank);
    ASSERT_FALSE(view.is_null());
    EXPECT_EQ(view["info"][0]["entries"][0]["text"], "Keyed shaft [TVL-W1-40x150]|Collar 60|");
    EXPECT_TRUE(view["info"][0]["params"].empty());
}

TEST_F(IvtewFacts, MainTextIsCutAt110Characters) {
    const std::string d1(80, 'D'), d3 = std::string(40, 'c') + std::string(40, 'C');
    json view = run("IVTEW1KT", 21, "T(20) = \"" + d1 + "\"\nT(22) = \"" + d3 + "\"");
    ASSERT_FALSE(view.is_null());
    const std::string full = d1 + " [TVL-W1-40x150]|" + d3;
    EXPECT_EQ(view["info"][0]["entries"][0]["text"], full.substr(0, 110));
}

}  // namespace
