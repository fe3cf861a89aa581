#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sys/stat.h>

#include "addon_fixture.h"
#include "block_builder.h"
#include "meru/clipboard.h"
#include "meru/fs.h"
#include "meru/me10/me10_addon_library.h"
#include "meru/me10/ts_me10e.h"
#include "recording_me10_host.h"

namespace {

using namespace meru::me10;
using meru::cadaddons::testing::BlockBuilder;
using meru::cadaddons::testing::Head;
using meru::cadaddons::testing::poke16;
using meru::cadaddons::testing::poke32;
using meru::me10::testing::Number;
using meru::me10::testing::Point;
using meru::me10::testing::RecordingMe10Host;
using meru::me10::testing::Token;
using namespace std::string_literals;
using Element = RecordingMe10Host::Element;

const std::string kDataError = "Error in Clipboard Data from Tessaron";
const std::string kPointPrompt0 = "prompt Tessaron-Zeichnung Einf\xCFgepunkt (Winkel=0)";
const std::string kPointPrompt = "prompt Tessaron-Zeichnung Einf\xCFgepunkt";
const std::string kAnglePrompt = "prompt Tessaron-Zeichnung Einf\xCFgewinkel angeben:";
const std::string kSecondPrompt = "prompt Punkt f\xCFr Einf\xCFgewinkel";

class TsMe10e : public meru::cadaddons::testing::AddOnFixture {
protected:
    void SetUp() override {
        AddOnFixture::SetUp();
        env_.profile = &profile_;
        env_.link = link_;
        Load();
    }
    void TearDown() override {
        EXPECT_TRUE(host_->held.empty()) << host_->held.size() << " pieces of ME10 memory held";
        Unload();
        AddOnFixture::TearDown();
    }
    // ME10 loads the built library afresh, with a host of its own.
    void Load() {
        Unload();
        host_ = std::make_unique<RecordingMe10Host>();
        std::string error;
        addOn_ = Me10AddOnLibrary::Load(TS_ME10E_LIBRARY, *host_, env_, &error);
        ASSERT_TRUE(addOn_) << error;
    }
    // The host first: it holds the library's commands.
    void Unload() {
        host_.reset();
        addOn_.reset();
    }
    void Clip(const std::string& block) { ASSERT_TRUE(meru::clipboard::setData("MeruTessaron", block)); }
    // The parts under the top part, in order of making.
    std::vector<const RecordingMe10Host::Part*> Made() const {
        std::vector<const RecordingMe10Host::Part*> out;
        for (const auto& [id, p] : host_->parts)
            if (id != 1) out.push_back(&p);
        return out;
    }
    const RecordingMe10Host::Part& Only() const {
        auto made = Made();
        EXPECT_EQ(made.size(), 1u);
        static const RecordingMe10Host::Part none;
        return made.empty() ? none : *made.front();
    }
    bool Logged(const std::string& line) const {
        return std::find(host_->log.begin(), host_->log.end(), line) != host_->log.end();
    }

    AddOnEnvironment env_;
    std::unique_ptr<RecordingMe10Host> host_;
    std::unique_ptr<Me10AddOnLibrary> addOn_;
};

BlockBuilder Me10Block() { return BlockBuilder(1024, 0x71000); }

std::string OneLine(double x2 = 1, double y2 = 0) { return Me10Block().part("P").line(0, 0, x2, y2).build(); }

void ExpectNear(const meru::me10::Me10Vec& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

TEST_F(TsMe10e, LoadingRegistersTheFiveCommands) {
    std::vector<std::string> names;
    for (const auto& [name, handler] : host_->commands) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"ME10_FROM_TESSARON_ACTIVATED", "TESSARON_INS", "TESSARON_INS_2P",
                                               "TESSARON_INS_ANG", "TESSARON_SEL"}));
}

TEST_F(TsMe10e, PartTreeAndInfoLists) {
    Clip(Me10Block()
             .part("A/B\x01"
                   "name\x01\x01"
                   "dim"s)
             .line(0, 0, 10, 0, {0, -1, -1, -1})
             .part("Sub\x01n2")
             .arc(0, 0, 2, 0, 360)
             .part("\x01only fields")
             .line(0, 0, 0, 1)
             .build());
    host_->userOffset = {10, 0, 0};
    host_->tokens = {Point(100, 50)};
    host_->Run("TESSARON_INS");
    EXPECT_TRUE(host_->messages.empty());
    EXPECT_EQ(host_->current, 1);
    auto made = Made();
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0]->name, "A|B");
    EXPECT_EQ(made[0]->parent, 1);
    EXPECT_EQ(made[0]->info, (std::vector<std::string>{"A/B", "  name=name", "  dimension=dim"}));
    ExpectNear(made[0]->refPoint, 110, 50);
    ASSERT_EQ(made[0]->elements.size(), 1u);
    ExpectNear(made[0]->elements[0].points[0], 110, 50);
    ExpectNear(made[0]->elements[0].points[1], 120, 50);
    EXPECT_EQ(made[1]->name, "Sub");
    EXPECT_EQ(made[1]->parent, 2);
    EXPECT_EQ(made[1]->info, (std::vector<std::string>{"Sub", "  name=n2"}));
    ASSERT_EQ(made[1]->elements.size(), 1u);
    EXPECT_EQ(made[1]->elements[0].kind, "circle");
    EXPECT_EQ(made[2]->name, "Tessaron_Subpart");
    EXPECT_EQ(made[2]->parent, 2);
    EXPECT_EQ(made[2]->info, (std::vector<std::string>{"  name=only fields"}));
    EXPECT_EQ(made[2]->elements.size(), 1u);
    EXPECT_TRUE(Logged("draw A|B -1 0"));
}

TEST_F(TsMe10e, PartNamesWithoutAPartStartOrADisplayName) {
    Clip(Me10Block().line(0, 0, 1, 0).part("ignored as the part exists").line(0, 0, 2, 0).build());
    host_->tokens = {Point(0, 0)};
    host_->Run("TESSARON_INS");
    auto made = Made();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->name, "tessaron_unnamend_part");
    EXPECT_TRUE(made[0]->info.empty());
    EXPECT_EQ(made[1]->name, "ignored as the part exists");
    EXPECT_EQ(made[1]->parent, 2);

    Load();
    Clip(Me10Block()
             .part("\x01"
                   "n")
             .line(0, 0, 1, 0)
             .build());
    host_->tokens = {Point(0, 0)};
    host_->Run("TESSARON_INS");
    EXPECT_EQ(Only().name, "Tessaron_Part");
}

TEST_F(TsMe10e, AttributeMapping) {
    struct Case {
        Head head;
        int colour;
        int linetype;
        double width;
    };
    const Case cases[] = {
        {{0, 0, 9, 0.5}, 0x000000, 1, 0.5},  // colour 9: palette 0; linetype 0: ME10 linetype 1
        {{0, -3, 3, 0}, 0xFFFF00, 1, 0},     // linetype -3: the geometry linetype
        {{0, 7, 7, 2}, 0xFFFFFF, 8, 2},         {{0, 8, -4, 1}, 0x000000, 1, 1},  // unknown linetype 8 and colour -4
        {{0, -2, -2, -1}, 0x123456, 4, 0.35},    // hatch colour and linetype, geometry width
        {{0, -1, -3, -0.1}, 0x0000FF, 1, 0.35},  // text colour
        {{0, -1, -1, 0}, 0x00FF00, 1, 0},        // geometry colour
    };
    BlockBuilder b = Me10Block();
    b.part("P");
    for (const Case& c : cases) b.line(0, 0, 1, 0, c.head);
    Clip(b.build());
    host_->tokens = {Point(0, 0)};
    host_->Run("TESSARON_INS");
    const auto& elements = Only().elements;
    ASSERT_EQ(elements.size(), std::size(cases));
    for (std::size_t i = 0; i < elements.size(); ++i) {
        EXPECT_EQ(elements[i].colour, cases[i].colour) << i;
        EXPECT_EQ(elements[i].linetype, cases[i].linetype) << i;
        EXPECT_EQ(elements[i].width, cases[i].width) << i;
    }
    EXPECT_EQ(host_->me_color_ptr, &host_->me_color_geo);  // the last negative colour was -1
    EXPECT_EQ(host_->me_linetype_ptr, &host_->me_linetype_geo);
    EXPECT_EQ(host_->me_linewidth_ptr, &host_->me_linewidth_geo);
}

TEST_F(TsMe10e, ModesZeroAndOneKeepTheAngle) {
    Clip(OneLine());
    host_->tokens = {Point(0, 0)};
    host_->Run("TESSARON_INS");
    EXPECT_TRUE(Logged(kPointPrompt0));
    ExpectNear(Only().elements[0].points[1], 1, 0);

    Load();
    host_->tokens = {Number(30), Point(0, 0), Point(0, 0), Point(0, 0)};
    host_->Run("TESSARON_INS_ANG");
    EXPECT_EQ(host_->log[0], "default 0");
    EXPECT_EQ(host_->log[1], kAnglePrompt);
    EXPECT_EQ(host_->log[2], kPointPrompt);
    host_->Run("TESSARON_INS");
    EXPECT_TRUE(Logged("prompt Tessaron-Zeichnung Einf\xCFgepunkt (Winkel=30)"));
    host_->Run("ME10_FROM_TESSARON_ACTIVATED");  // the mode of TESSARON_INS: no angle prompt
    auto made = Made();
    ASSERT_EQ(made.size(), 3u);
    for (const auto* p : made) ExpectNear(p->elements[0].points[1], std::cos(M_PI / 6), std::sin(M_PI / 6));
    EXPECT_EQ(std::count(host_->log.begin(), host_->log.end(), kAnglePrompt), 1);
    EXPECT_TRUE(Logged("ME10 to the front"));

    host_->tokens = {Number(90), Point(0, 0), Number(180), Point(0, 0)};
    host_->Run("TESSARON_INS_ANG");
    host_->Run("ME10_FROM_TESSARON_ACTIVATED");  // mode 1 again: asks for the angle
    made = Made();
    ASSERT_EQ(made.size(), 5u);
    ExpectNear(made[3]->elements[0].points[1], 0, 1);
    ExpectNear(made[4]->elements[0].points[1], -1, 0);
}

TEST_F(TsMe10e, ModeTwoTakesTheAngleFromASecondDifferentPoint) {
    Clip(OneLine());
    host_->tokens = {Point(5, 5), Point(5, 5), Point(5, 15)};
    host_->Run("TESSARON_INS_2P");
    EXPECT_EQ(std::count(host_->log.begin(), host_->log.end(), kSecondPrompt), 2);
    EXPECT_TRUE(Logged("rubber band"));
    EXPECT_TRUE(Logged("feedback removed"));
    EXPECT_TRUE(host_->feedback.empty());
    ExpectNear(Only().elements[0].points[1], 5, 6);
    host_->tokens = {Point(0, 0)};
    host_->Run("TESSARON_INS");  // keeps 90 degrees
    EXPECT_TRUE(Logged("prompt Tessaron-Zeichnung Einf\xCFgepunkt (Winkel=90)"));
}

TEST_F(TsMe10e, TokenScripts) {
    struct Case {
        const char* what;
        const char* command;
        std::deque<Token> tokens;
        int tokenErrors;
        bool inserted;
    };
    const Case cases[] = {
        {"nothing typed, then a point", "TESSARON_INS", {{12}, Point(1, 1)}, 0, true},
        {"wrong types rejected", "TESSARON_INS", {{5}, Number(3), Point(1, 1)}, 2, true},
        {"angle prompt rejects a point", "TESSARON_INS_ANG", {Point(1, 1), Number(0), Point(1, 1)}, 1, true},
        {"end at the point", "TESSARON_INS", {{1}}, 0, false},
        {"end at the angle", "TESSARON_INS_ANG", {{0}}, 0, false},
        {"end at the second point", "TESSARON_INS_2P", {Point(1, 1), {0}}, 0, false},
        {"point refused by ME10, then another", "TESSARON_INS", {Point(7, 7), Point(1, 1)}, 0, true},
    };
    for (const Case& c : cases) {
        Load();
        Clip(OneLine());
        host_->rejected = {{7, 7}};
        host_->tokens = c.tokens;
        host_->Run(c.command);
        EXPECT_EQ(std::count(host_->log.begin(), host_->log.end(), "token error"), c.tokenErrors) << c.what;
        EXPECT_EQ(Made().size(), c.inserted ? 1u : 0u) << c.what;
        EXPECT_EQ(Logged("unget"), !c.inserted) << c.what;
        if (!c.inserted) {
            EXPECT_EQ(host_->tokens.size(), 1u) << c.what;  // the ending input stays for ME10
        }
        EXPECT_TRUE(host_->messages.empty()) << c.what;
        EXPECT_TRUE(host_->escaped.empty()) << c.what;
        EXPECT_TRUE(host_->feedback.empty()) << c.what;
        EXPECT_TRUE(host_->held.empty()) << c.what;
    }
}

TEST_F(TsMe10e, AnglesAreNormalised) {
    struct Case {
        double in, out;
    };
    const Case cases[] = {{370, 10}, {-370, -10}, {-350, -350}, {360, 0}, {-360, -0.0}, {725, 5}, {0, 0}, {359, 359}};
    for (const Case& c : cases) EXPECT_NEAR(NormalizeAngle(c.in * M_PI / 180, M_PI) * 180 / M_PI, c.out, 1e-9) << c.in;
    Clip(OneLine());
    host_->tokens = {Number(370), Point(0, 0)};
    host_->Run("TESSARON_INS_ANG");
    ExpectNear(Only().elements[0].points[1], std::cos(M_PI / 18), std::sin(M_PI / 18));
    host_->tokens = {Point(0, 0)};
    host_->Run("TESSARON_INS");
    EXPECT_TRUE(Logged("prompt Tessaron-Zeichnung Einf\xCFgepunkt (Winkel=10)"));
}

TEST_F(TsMe10e, ClipboardChecks) {
    struct Case {
        const char* what;
        std::function<void(std::string&)> change;
        std::string message;
    };
    const Case cases[] = {
        {"version 0x710FF", [](std::string& b) { poke32(b, 4, 0x710FF); }, ""},
        {"version 0x71100", [](std::string& b) { poke32(b, 4, 0x71100); },
         "Clipboard-Format in ne\xCFrer Version, Installation \xCF"
         "berpr\xCF"
         "fen"},
        {"version 0x70F00", [](std::string& b) { poke32(b, 4, 0x70F00); },
         "Clipboard-Format in \xCClterer Version, Installation \xCF"
         "berpr\xCF"
         "fen"},
        {"AutoCAD format", [](std::string& b) { poke32(b, 0, 512); },
         "Falsches Clipboard-Format, bitte in Tessaron CAD-System Anbindung ME10 einstellen"},
        {"header cut", [](std::string& b) { b.resize(31); }, kDataError},
        {"total beyond the data", [](std::string& b) { poke32(b, 8, static_cast<int32_t>(b.size() + 1)); }, kDataError},
    };
    for (const Case& c : cases) {
        Load();
        std::string block = OneLine();
        c.change(block);
        Clip(block);
        host_->tokens = {Point(0, 0)};
        host_->Run("TESSARON_INS");
        EXPECT_EQ(host_->messages, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
            << c.what;
        EXPECT_EQ(Made().size(), c.message.empty() ? 1u : 0u) << c.what;
        EXPECT_EQ(Logged(kPointPrompt0), c.message.empty()) << c.what;
        EXPECT_TRUE(host_->escaped.empty()) << c.what;
    }
    Load();
    meru::clipboard::clear();
    host_->Run("TESSARON_INS");
    EXPECT_EQ(host_->messages,
              (std::vector<std::string>{
                  "Keine Tessaron-Daten im Clipboard, bitte in Tessaron eine Zeichnung ins Clipboard kopieren"}));
    Load();
    Clip(OneLine());
    auto store = meru::fs::privateUserDir("clipboard");
    ASSERT_TRUE(store);
    chmod(store->c_str(), 0755);  // not private: the clipboard cannot be opened
    host_->Run("TESSARON_INS");
    EXPECT_EQ(host_->messages, std::vector<std::string>{"Error opening Clipboard"});
    EXPECT_TRUE(Made().empty());
}

TEST_F(TsMe10e, CorruptedBlocksKeepWhatWasMadeAndDrawIt) {
    struct Case {
        const char* what;
        std::string block;
        std::size_t elements;
    };
    std::vector<Case> cases;
    {
        BlockBuilder b = Me10Block();
        b.part("P").line(0, 0, 1, 0).raw(std::string("\x0e\x00", 2) + std::string(46, '\0')).line(0, 0, 2, 0);
        cases.push_back({"unknown kind", b.build(), 1});
    }
    {
        BlockBuilder b = Me10Block();
        b.part("P").line(0, 0, 1, 0);
        const std::size_t at = b.nextRecordOffset();
        b.text(0, 0, 1, 0, 0, "abc").line(0, 0, 2, 0);
        std::string s = b.build();
        poke16(s, at + 48, 0x7000);
        cases.push_back({"text payload beyond the block", s, 1});
    }
    {
        std::string s = OneLine();
        s.resize(s.size() - 48 + 10);  // the end record cut
        poke32(s, 8, static_cast<int32_t>(s.size()));
        cases.push_back({"end record cut", s, 1});
    }
    {
        std::string s = OneLine() + std::string(8, '\0');
        poke32(s, 8, static_cast<int32_t>(s.size()));
        cases.push_back({"end record not at the end", s, 1});
    }
    {
        BlockBuilder b = Me10Block();
        b.part("P").line(0, 0, 1, 0).part("S").line(0, 0, 1, 0).raw(std::string("\x07\x00", 2));
        cases.push_back({"bad kind inside a sub-part", b.build(), 1});
    }
    for (const Case& c : cases) {
        Load();
        Clip(c.block);
        host_->tokens = {Point(0, 0)};
        host_->Run("TESSARON_INS");
        EXPECT_EQ(host_->messages, std::vector<std::string>{kDataError}) << c.what;
        auto made = Made();
        ASSERT_FALSE(made.empty()) << c.what;
        EXPECT_EQ(made[0]->elements.size(), c.elements) << c.what;
        EXPECT_TRUE(Logged("draw P -1 0")) << c.what;
        EXPECT_EQ(host_->current, 1) << c.what;
    }
}

TEST_F(TsMe10e, Me10ErrorsDuringTheInsertion) {
    Clip(Me10Block().part("P\x01n").line(0, 0, 1, 0).build());
    host_->tokens = {Point(0, 0)};
    host_->mallocsUntilFailure = 2;  // the first info line, then no memory
    host_->Run("TESSARON_INS");
    EXPECT_EQ(host_->messages, std::vector<std::string>{"Heap overflow !!!"});
    EXPECT_TRUE(host_->escaped.empty());
    EXPECT_EQ(host_->current, 1);

    Load();
    host_->tokens = {Point(0, 0)};
    host_->failCreatePartWith = 7;
    host_->Run("TESSARON_INS");
    EXPECT_EQ(host_->escaped, std::vector<int>{7});
    EXPECT_EQ(host_->me_errno, 7);
    EXPECT_TRUE(host_->messages.empty());
}

TEST_F(TsMe10e, PointMarkers) {
    struct Case {
        uint16_t mode;
        double size;
        std::vector<std::string> kinds;
    };
    const Case cases[] = {
        {0, 1, {"point"}},
        {1, 1, {}},
        {2, 1, {"line", "line"}},
        {3, 1, {"line", "line"}},
        {4, 1, {"line"}},
        {5, 1, {}},
        {7, 1, {}},
        {0x22, 1, {"line", "line", "circle"}},
        {0x41, 1, {"line", "line", "line", "line"}},
        {0x64, 1, {"line", "circle", "line", "line", "line", "line"}},
    };
    for (const Case& c : cases) {
        Load();
        Clip(Me10Block().part("P").point(10, 20, c.size, c.mode).build());
        host_->tokens = {Point(0, 0)};
        host_->Run("TESSARON_INS");
        std::vector<std::string> kinds;
        for (const Element& e : Only().elements) kinds.push_back(e.kind);
        EXPECT_EQ(kinds, c.kinds) << c.mode;
    }
    Load();
    Clip(Me10Block().part("P").point(10, 20, -0.5, 0x43).build());
    host_->tokens = {Point(0, 0)};
    host_->Run("TESSARON_INS");
    const auto& e = Only().elements;
    ASSERT_EQ(e.size(), 6u);
    ExpectNear(e[0].points[0], 5, 15);  // a negative size s stands for -10 s
    ExpectNear(e[0].points[1], 15, 25);
    ExpectNear(e[1].points[0], 5, 25);
    ExpectNear(e[1].points[1], 15, 15);
    ExpectNear(e[2].points[0], 5, 15);
    ExpectNear(e[2].points[1], 15, 15);
}

double DoubleAt(const TextParameters& p, std::size_t at) {
    double v;
    std::memcpy(&v, p.bytes + at, sizeof v);
    return v;
}

TEST_F(TsMe10e, TextParametersAndArcs) {
    Clip(Me10Block()
             .part("P")
             .text(1, 2, 2.5, 30, 5, "five")
             .text(1, 2, 0, 370, 9, "nine")
             .arc(0, 0, 2, 45, 360)
             .arc(0, 0, 2, 0, 359.99)
             .build());
    host_->tokens = {Number(90), Point(10, 0)};
    host_->Run("TESSARON_INS_ANG");
    const auto& e = Only().elements;
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].text, "five");
    ExpectNear(e[0].points[0], 8, 1);
    const TextParameters& p = e[0].parameters;
    EXPECT_EQ(DoubleAt(p, 0), 2.5);
    for (std::size_t i = 8; i < 24; ++i) EXPECT_EQ(p.bytes[i], 0) << i;
    EXPECT_EQ(p.bytes[24], 0xAB);  // ME10's own
    EXPECT_NEAR(DoubleAt(p, 32), 120 * M_PI / 180, 1e-9);
    for (std::size_t i = 40; i < 48; ++i) EXPECT_EQ(p.bytes[i], 0) << i;
    EXPECT_EQ(p.bytes[48], 8);
    EXPECT_EQ(p.bytes[49], 0);
    EXPECT_EQ(p.bytes[50], 1);
    EXPECT_EQ(p.bytes[51], 1);
    EXPECT_EQ(p.bytes[52], 0xAB);
    const TextParameters& q = e[1].parameters;
    EXPECT_EQ(DoubleAt(q, 0), 3.5);  // height 0: ME10's size stays
    EXPECT_NEAR(DoubleAt(q, 32), 100 * M_PI / 180, 1e-9);
    EXPECT_EQ(q.bytes[48], 1);
    EXPECT_EQ(e[2].kind, "circle");
    ExpectNear(e[2].points[1], 10, 2);  // (x + r, y), turned by 90 degrees
    EXPECT_EQ(e[3].kind, "arc");
    ExpectNear(e[3].points[1], 10, 2);
}

TEST_F(TsMe10e, SelectAndActivation) {
    host_->Run("TESSARON_SEL");
    EXPECT_EQ(host_->messages, std::vector<std::string>{"Kann " + NoViewer() + " nicht starten!"});
    profile_.removeValue("Software\\Meru\\Tessaron\\TESSARON", "APPNAME");
    Load();
    host_->Run("TESSARON_SEL");
    Clip(OneLine());
    host_->tokens = {Point(0, 0)};
    host_->Run("TESSARON_INS");  // not installed: quietly nothing
    EXPECT_EQ(host_->messages, std::vector<std::string>{"Tessaron ist nicht auf Ihrem PC installiert!"});
    EXPECT_TRUE(Made().empty());
    EXPECT_TRUE(host_->escaped.empty());

    Load();
    host_->mainWindow = false;
    host_->Run("ME10_FROM_TESSARON_ACTIVATED");
    EXPECT_EQ(host_->log, std::vector<std::string>{"no ME10 window"});
}

}  // namespace
