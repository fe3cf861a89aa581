// The export to the CAD systems against fake CAD servers (DDE and automation) and stand-ins of
// the hand-over libraries that write each call to a journal.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "CMRISO13584.h"
#include "export_document.h"
#include "meru/clipboard.h"
#include "meru/clock.h"
#include "meru/fs.h"
#include "meru/testing/fake_dde_server.h"
#include "meru/trace.h"
#include "meru/viewer/cad_export.h"
#include "meru/viewer/clipboard_formats.h"
#include "meru/viewer/one_time_notes.h"
#include "meru/viewer/part_document.h"
#include "meru/viewer/viewer_ui.h"
#include "tessaron/part_call.h"

namespace meru::viewer {
namespace {

namespace stdfs = std::filesystem;
using meru::testing::FakeDdeServer;
using namespace std::chrono_literals;

constexpr const char* kAcadClass = "{8E75D911-3D21-11D2-85C4-080009A0C626}";
// The settings key whose ShowMessageBox value the note test reads back after a note has been
// switched off.
constexpr const char* kKey = "Software\\Meru\\Tessaron-KIV";

// The compared part of a call that a fake server recorded. The defaulted comparison lets a whole
// list of calls be checked at once, which also fixes their number and order.
struct Seen {
    std::string service, topic;
    dde::Op op;
    std::string bytes;
    bool operator==(const Seen&) const = default;
};
// gtest finds this through the type's namespace and prints a failed comparison as readable calls.
// The operation appears as its number.
std::ostream& operator<<(std::ostream& o, const Seen& s) {
    return o << s.service << "|" << s.topic << "|" << static_cast<int>(s.op) << "|" << s.bytes;
}

// Each test works in a run folder of its own that holds bus, home, tmp and the journal. The
// document, its input and its preferences come from the base class. Calls, journal lines and user
// interface lines are read through helpers that return what is new since the last look, so one
// test can make many exports and check each alone.
class CadExport : public ::testing::Test, protected test::ExportDocument {
protected:
    // The order matters: the folders exist before the environment names them, the configuration is
    // reset after its path is set, and the document is made last, when libraries and variables are
    // in place.
    void SetUp() override {
        ASSERT_TRUE(run);
        for (const char* d : {"tmp", "home"}) stdfs::create_directory(run->path() / d);
        if (const char* t = std::getenv("TMPDIR")) oldTmp = t;
        if (const char* h = std::getenv("MERU_HOME")) oldHome = h;
        // setenv copies its value, so the path that is built only for this statement may vanish
        // afterwards.
        setenv("TMPDIR", (run->path() / "tmp").c_str(), 1);
        setenv("MERU_HOME", home().c_str(), 1);
        setenv("MERU_HANDOVER_JOURNAL", (run->path() / "journal.txt").c_str(), 1);
        setenv("MERU_MACHINE_CONFIG", (run->path() / "machine.ini").c_str(), 1);
        config::resetForTests();
        stdfs::copy_file(STANDIN_TS2AC2004, home() / "libts2ac2004.so");
        stdfs::copy_file(STANDIN_KIVA2P, home() / "libKIVa2p.so");
        // The temporary stream is closed at the end of this statement, so the script is completely
        // written before it gets its execute permission and before an export could start it.
        std::ofstream(home() / "Meru2CadBas") << "#!/bin/sh\nexit 0\n";
        stdfs::permissions(home() / "Meru2CadBas", stdfs::perms::owner_all);
        Tessaron_resetState();
        makeExportDocument(bus(), home(), run->path() / "user.ini");
    }
    // The document goes first, while the environment it was made in still stands. The variables
    // are put back before the configuration is reset, so the next test starts from the outer
    // settings.
    void TearDown() override {
        doc.reset();
        Tessaron_resetState();
        restore("TMPDIR", oldTmp);
        restore("MERU_HOME", oldHome);
        unsetenv("MERU_HANDOVER_JOURNAL");
        unsetenv("MERU_MACHINE_CONFIG");
        config::resetForTests();
    }
    // An empty saved value stands for a variable that was not set, and such a variable is removed
    // again instead of being left behind as an empty one.
    static void restore(const char* name, const std::string& value) {
        if (value.empty())
            unsetenv(name);
        else
            setenv(name, value.c_str(), 1);
    }
    stdfs::path home() const { return run->path() / "home"; }
    stdfs::path bus() const { return run->path() / "bus"; }
    // The check does not stop the test, because gtest's fatal checks need a function that returns
    // nothing. Serve a name once per test: emplace keeps the first entry of a key, so a second
    // server of the same name would not be stored.
    FakeDdeServer& serve(const std::string& service) {
        auto s = FakeDdeServer::start(bus(), service);
        EXPECT_TRUE(s);
        return *servers.emplace(service, std::move(s)).first->second;
    }
    // The calls every fake server saw since the last look.
    std::vector<Seen> newCalls() {
        std::vector<Seen> out;
        // The map runs in order of the service names. Calls of one server keep their order, but
        // calls of different servers are grouped by server and say nothing about which came first
        // in time.
        for (auto& [name, s] : servers) {
            auto calls = s->calls();
            // The first look at a server creates its counter as zero, so all its calls so far are
            // returned.
            for (std::size_t i = taken[name]; i < calls.size(); ++i)
                out.push_back({calls[i].service, calls[i].topic, calls[i].op, calls[i].bytes});
            taken[name] = calls.size();
        }
        return out;
    }
    // Journal lines of the hand-over stand-ins since the last look, with their time stamps.
    std::vector<std::pair<long long, std::string>> newLibraryCalls() {
        std::vector<std::pair<long long, std::string>> out;
        // The journal is read from its start each time and the lines already taken are skipped. If
        // no library has written yet the file cannot be opened, the loop ends at once and the list
        // is empty.
        std::ifstream f(run->path() / "journal.txt");
        std::string line;
        for (std::size_t n = 0; std::getline(f, line); ++n) {
            if (n < journalTaken) continue;
            std::istringstream l(line);
            long long ms = 0;
            l >> ms;
            std::string rest;
            // What remains after the number still begins with the separating blank, which
            // substr(1) drops: "1200 KIVa2p_single_part 0" becomes 1200 and "KIVa2p_single_part
            // 0". Each journal line must therefore have something after its stamp, as substr
            // throws on an empty rest.
            std::getline(l, rest);
            out.emplace_back(ms, rest.substr(1));
        }
        journalTaken += out.size();
        return out;
    }
    std::vector<std::string> newUiLines() {
        // The journal itself is not shortened, so linesWith and messages still count everything
        // since the start of the test.
        auto all = ui.journal();
        std::vector<std::string> out(all.begin() + static_cast<long>(uiTaken), all.end());
        uiTaken = all.size();
        return out;
    }
    // The registered formats that hold data.
    static std::vector<std::string> formats() {
        std::vector<std::string> out;
        // The result follows the order of this list. Plain clipboard text is not among these
        // formats; the 3D checks read it separately.
        for (const char* f : {kSvgClipboardFormat, kClipboardBlockFormat, kPpcVectorFormat, kDxfClipboardFormat})
            if (clipboard::data(f)) out.emplace_back(f);
        return out;
    }
    void makeAssembly(std::initializer_list<const char*> suppliers) {
        CMRISO13584& k = *doc->m_MRISO;
        k.DataType(2);
        bool first = true;
        for (const char* s : suppliers) {
            // AddPart runs only from the second supplier on, so two names lead to one AddPart and
            // two SetSupp calls.
            if (!first) k.AddPart();
            first = false;
            k.SetSupp(s, false);
        }
    }

    // Members are destroyed in reverse order, so the servers stop before their run folder goes,
    // and the scoped registration of the user interface ends before the interface it refers to.
    std::optional<fs::RunFolder> run = fs::RunFolder::create("cadexport");
    std::string oldTmp, oldHome;
    HeadlessUi ui{true};
    ScopedViewerUi scopedUi{ui};
    std::map<std::string, std::unique_ptr<FakeDdeServer>> servers;
    std::map<std::string, std::size_t> taken;
    std::size_t journalTaken = 0, uiTaken = 0;
};

// Execute commands arrive with their closing zero, which counts in the comparison. Adding the
// character '\0' really appends it, while adding the literal "\0" would append nothing. The
// automation command is compared without it.
std::string nul(std::string s) { return s + '\0'; }

TEST_F(CadExport, EverySystemWritesItsFormsAndSendsItsCommands) {
    // All servers run during the whole walk, so a command that goes to the wrong system shows up
    // in newCalls and fails that row.
    for (const char* s : {"AutoCAD.DDE", "AutoCAD.r13.DDE", "AutoCAD.r14.DDE", "CADdy++", "ME10F", "MegaCAD",
                          "PicturesByPC", kAcadClass})
        serve(s);
    // The pauses are counted in this clock's ticks, and the sum at the end of the test checks
    // them.
    clock::FixedClock fixed(0);
    clock::ScopedClock scopedClock(fixed);
    const std::string block = kClipboardBlockFormat;
    const Seen acadQuery{kAcadClass, "", dde::Op::QueryInterface, "{8E75D910-3D21-11D2-85C4-080009A0C626}"};
    const Seen acadCommand{kAcadClass, "", dde::Op::SendCommand, "TESSARON E "};
    const Seen me10{"ME10F", "GENERAL", dde::Op::Execute, nul("ME10_FROM_TESSARON_ACTIVATED")};
    // What one 2D system must leave behind: the registered clipboard format (null for none), the
    // server calls, whether a note appears, whether the ts2ac library is called, and the message
    // lines. The interface journal writes a line break as backslash and n, hence the doubled
    // backslashes in the texts.
    struct Row2D {
        int system;
        const char* format;
        std::vector<Seen> calls;
        bool note, ts2ac;
        std::vector<std::string> messages;
    };
    // Systems 4 and 5 ask the same automation class for its interface and then send the command, 6
    // to 8 go through the library without any server call, and 12 to 14 share one command. System
    // 11 reports missing settings because this test writes none, and its defaults still reach the
    // fake server.
    const std::vector<Row2D> rows2D = {
        {0, kSvgClipboardFormat, {}, false, false, {}},
        {1,
         kClipboardBlockFormat,
         {{"AutoCAD.DDE", "System", dde::Op::Execute, nul("TESSARON\n\n")}},
         false,
         false,
         {}},
        {2,
         kClipboardBlockFormat,
         {{"AutoCAD.r13.DDE", "System", dde::Op::Execute, nul("TESSARON\n\n")}},
         false,
         false,
         {}},
        {3,
         kClipboardBlockFormat,
         {{"AutoCAD.r14.DDE", "System", dde::Op::Execute, nul("TESSARON\n\n")}},
         false,
         false,
         {}},
        {4, kClipboardBlockFormat, {acadQuery, acadCommand}, true, false, {}},
        {5, kClipboardBlockFormat, {acadQuery, acadCommand}, true, false, {}},
        {6, kClipboardBlockFormat, {}, true, true, {}},
        {7, kClipboardBlockFormat, {}, true, true, {}},
        {8, kClipboardBlockFormat, {}, true, true, {}},
        {9, kClipboardBlockFormat, {{"CADdy++", "Command", dde::Op::Execute, nul("Tessaron.PLACE")}}, false, false, {}},
        {10, kClipboardBlockFormat, {}, false, false, {}},
        {11,
         kPpcVectorFormat,
         {{"PicturesByPC", "Pic", dde::Op::Execute, nul("MeruInsert")}},
         false,
         false,
         {"message: Registry Key missing! Is Pictures by PC installed on your machine?\\n"
          "'HKEY_LOCAL_MACHINE\\Software\\Meru\\Tessaron\\PicturesByPC'",
          "message: Pictures by PC Registry information for DDE missing, using defaults!"}},
        {12, kClipboardBlockFormat, {me10}, false, false, {}},
        {13, kClipboardBlockFormat, {me10}, false, false, {}},
        {14, kClipboardBlockFormat, {me10}, false, false, {}},
        {15, nullptr, {}, false, false, {}},  // the macro's command is checked below
        {16, kDxfClipboardFormat, {}, false, false, {}},
    };
    in.m_b3Dats = false;
    for (const auto& r : rows2D) {
        SCOPED_TRACE("2D system " + std::to_string(r.system));
        prefs.m_cad2D = r.system;
        // Without this, a format left by the previous system could pass for the output of this
        // one.
        clipboard::clear();
        doc->ExportToCADSystem();
        std::vector<std::string> expectFormats;
        if (r.format) expectFormats.emplace_back(r.format);
        EXPECT_EQ(formats(), expectFormats);
        auto calls = newCalls();
        // The macro's file name is known only after the export, so the expected command is put
        // together here from the document and cannot stand in the table.
        if (r.system == 15) {
            ASSERT_FALSE(doc->m_strMacroFile.empty());
            EXPECT_EQ(calls, (std::vector<Seen>{
                                 {"MegaCAD", "System", dde::Op::Execute, nul("MacIns " + doc->m_strMacroFile)}}));
            EXPECT_TRUE(stdfs::exists(doc->m_strMacroFile));
        } else {
            EXPECT_EQ(calls, r.calls);
        }
        auto lines = newUiLines();
        std::vector<std::string> messages, notes;
        // rfind with position 0 is a test for the prefix. The choice yields a reference to one of
        // the two lists, and the line is added to that list.
        for (const auto& l : lines) (l.rfind("note: ", 0) == 0 ? notes : messages).push_back(l);
        EXPECT_EQ(messages, r.messages);
        EXPECT_EQ(notes.size(), r.note ? 1u : 0u);
        if (r.note) {
            EXPECT_EQ(notes[0].rfind("note: Important Note\\nTo have an exactly export", 0), 0u);
        }
        auto libs = newLibraryCalls();
        EXPECT_EQ(libs.size(), r.ts2ac ? 1u : 0u);
        if (r.ts2ac) {
            EXPECT_EQ(libs[0].second, "ts2ac2004_insert");
        }
    }

    // 3D: the code, whether the exchange text is the feature form (kind 1), whether the
    // temporary file is kept, and the calls after it.
    const std::vector<int> codes = {12, 12, 21, 22, 23, 24, 25, 19, 20, 26, 27, 28, 29, 30, 31, 32, 11, 11, 11, 13,
                                    14, 15, 16, 17, 18, 50, 36, 37, 38, 1,  1,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                    10, 33, 34, 35, 49, 39, 40, 41, 42, 46, 46, 47, 48, 43, 44, 45, 5,  51};
    // The loop below indexes the table up to 57, so a table of another length has to stop the test
    // here.
    ASSERT_EQ(codes.size(), 58u);
    prefs.m_caddyDistancePrecision = 7;
    prefs.m_caddyAnglePrecision = 2;
    prefs.m_caddyJoinFeatures = 0;
    in.m_b3Dats = true;
    const auto exchange = fs::tempDir() / ("meru-" + std::to_string(::geteuid())) / "exchange";
    for (int system = 0; system < 58; ++system) {
        SCOPED_TRACE("3D system " + std::to_string(system));
        prefs.m_cad3D = system;
        clipboard::clear();
        std::error_code ec;
        // Systems 26 to 28 keep this file, so without the removal system 29 would find the one of
        // 28 and fail. The error code form accepts that the file or its folder does not exist yet.
        stdfs::remove(exchange / "MRtmp.tid", ec);
        doc->ExportToCADSystem();
        CMRISO13584& k = *doc->m_MRISO;
        EXPECT_EQ(k.CADSys(), codes[static_cast<std::size_t>(system)]);
        const bool features = (system >= 7 && system <= 15) || (system >= 29 && system <= 34);
        auto text = clipboard::text();
        // A fatal check, because the text is dereferenced in the next statement.
        ASSERT_TRUE(text);
        EXPECT_EQ(text->rfind(features ? "FEATURES" : "CSG", 0), 0u) << text->substr(0, 20);
        EXPECT_EQ(stdfs::exists(exchange / "MRtmp.tid"), system >= 26 && system <= 28);
        // Systems 0 and 1 share code 12 and differ in the second flag: both export BOM points, but
        // only 1 exports those of the assembly.
        EXPECT_EQ(k.ExportBomPoints(), system <= 1);
        EXPECT_EQ(k.ExportAsmBomPoints(), system == 1);
        if (system >= 16 && system <= 18) {
            EXPECT_EQ(k.CADDYLengthPrecision(), 7);
            EXPECT_EQ(k.CADDYAnglePrecision(), 2);
            EXPECT_EQ(k.CADDYAutoUNION(), 0);
        }
        EXPECT_EQ(formats(), std::vector<std::string>{});

        std::vector<Seen> calls;
        if (system == 56) calls = {{"PicturesByPC", "Pic", dde::Op::Execute, nul("Meru3D")}};
        EXPECT_EQ(newCalls(), calls);
        // The general call comes after each 3D export and the additional one only for 53 to 55,
        // always second.
        std::vector<std::string> lib = {"KIVa2p_after_export"};
        if (system >= 53 && system <= 55) lib.push_back("KIVa2p_hicad");
        std::vector<std::string> libSeen;
        for (const auto& [ms, l] : newLibraryCalls()) libSeen.push_back(l);
        EXPECT_EQ(libSeen, lib);

        std::vector<std::string> ui3D;
        for (const auto& l : newUiLines()) ui3D.push_back(l.substr(0, 32));
        // The expected lines stand in the order of their appearance: an instruction before the
        // success note, the settings message of system 56 after it. Two of the texts have 33
        // characters, so both sides are cut to 32 before they are compared.
        std::vector<std::string> expectUi;
        if (system >= 26 && system <= 28) expectUi.push_back("note: First start of the interfac");
        if (system >= 36 && system <= 40) expectUi.push_back("note: Please note the instruction");
        expectUi.push_back("note: The CAD-Geometry was expor");
        if (system == 56) expectUi.push_back("message: Pictures by PC Registry");
        for (auto& e : expectUi) e.resize(32);
        EXPECT_EQ(ui3D, expectUi);
    }
    // 58 exports with 100 ticks each make 5800. The 2D exports ran on the same clock and must have
    // added nothing.
    EXPECT_EQ(fixed.ticks_, 58u * 100u);  // one pause after each export, none for single parts
}

TEST(CadExportTables, HiCadKindFollowsTheBooleanOperations) {
    const Cad3DSystem& hicad = Cad3DSystems()[53];
    // The limit lies between 17 and 18 operations: up to 17 the kind stays 5, from 18 on it is 1.
    for (auto [ops, kind] : {std::pair{0, 5}, {17, 5}, {18, 1}, {40, 1}})
        EXPECT_EQ(ExportKind(hicad, ops), kind) << ops;
    // Another system keeps kind 5 even with 40 operations, so the limit is not a general one.
    EXPECT_EQ(ExportKind(Cad3DSystems()[2], 40), 5);
}

TEST(CadExportTables, SupplierRulesChooseTheSinglePartCode) {
    using P = SupplierOfPart;
    const P space{"VINSK", true}, spaceOther{"ACME", true};
    // Codes 1, 2 and 3 belong to TIVREND, VINSK and OSTREL, and 0 means that no rule fits. Two
    // VINSK parts with a foreign installation space give 2, since the space is passed over; one
    // VINSK part with the same space gives 0, since only one part is left to count.
    struct Case {
        std::vector<P> parts;
        int code;
    } cases[] = {
        {{{"TIVREND"}, {"TIVREND"}}, 1},
        {{{"OSTREL"}, {"OSTREL"}, {"OSTREL"}}, 3},
        {{{"VINSK"}, {"VINSK"}, spaceOther}, 2},  // installation spaces do not count
        {{{"VINSK"}, spaceOther}, 0},             // two parts, one an installation space
        {{{"VINSK"}, {"VINSK"}}, 2},
        {{{"TIVREND"}, {"OSTREL"}}, 0},
        {{{"OSTREL"}, space}, 0},  // A and B count installation spaces too
        {{{"tivrend"}}, 0},        // names compare exactly
        {{}, 0},
    };
    for (const auto& c : cases) {
        // The names serve only as the text of a failure, to tell which row it was.
        std::string names;
        for (const auto& p : c.parts) names += p.supplier + (p.installationSpace ? "(space) " : " ");
        EXPECT_EQ(SupplierRule(c.parts), c.code) << names;
    }
    EXPECT_FALSE(OffersSinglePart(0));
    EXPECT_FALSE(OffersSinglePart(51));
    EXPECT_TRUE(OffersSinglePart(2));
}

TEST_F(CadExport, SinglePartOfAnOstrelAssemblyCallsThePostProcessingInOrderWithPauses) {
    makeAssembly({"OSTREL", "OSTREL"});
    in.m_b3Dats = true;
    prefs.m_cad3D = 2;
    // The answer has to be queued before the export, because the dialog is opened and answered
    // inside that call.
    ui.push(ScriptAnswer::choice(0));  // "Single Part"
    // This test installs no fixed clock, since it measures real pauses. The start is taken in
    // steady clock milliseconds to be comparable with the stamps in the library journal.
    auto before =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    doc->ExportToCADSystem();
    // 3 is the code that SupplierRule gives for an assembly made of OSTREL parts only.
    EXPECT_EQ(doc->m_MRISO->CollectAsmParts(), 3);
    EXPECT_EQ(ui.linesWith("dialog 175").size(), 1u);
    auto calls = newLibraryCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].second, "KIVa2p_after_export");
    EXPECT_EQ(calls[1].second, "KIVa2p_single_part 0");
    EXPECT_GE(calls[0].first - before, 100);
    // The second pause is measured between the two library calls, so one long pause before the
    // first would not be enough.
    EXPECT_GE(calls[1].first - calls[0].first, 100);

    // "Assembly" keeps it whole; systems that never ask leave the dialog out.
    ui.push(ScriptAnswer::choice(1));
    doc->ExportToCADSystem();
    EXPECT_EQ(doc->m_MRISO->CollectAsmParts(), 0);
    prefs.m_cad3D = 49;
    doc->ExportToCADSystem();
    // Three exports, two dialogs: the one to system 49 adds none, although the assembly is still
    // the same.
    EXPECT_EQ(ui.linesWith("dialog 175").size(), 2u);
    EXPECT_EQ(ui.unanswered(), 0);
}

TEST_F(CadExport, ClearingTheAutoCadNoteTakesItsBitAway) {
    in.m_b3Dats = false;
    prefs.m_cad2D = 6;
    ui.push(ScriptAnswer::note(false));
    doc->ExportToCADSystem();
    // With all eight bits set the value is 255, and without the lowest bit it is 254. It is stored
    // as text, and ShowMessageBoxValue reads it back as a number.
    EXPECT_EQ(settings.getString(kKey, "ShowMessageBox"), "254");
    EXPECT_EQ(ui.linesWith("note:").size(), 1u);
    doc->ExportToCADSystem();
    // The count covers the whole test, so still one line means that the second export showed no
    // note.
    EXPECT_EQ(ui.linesWith("note:").size(), 1u);
    EXPECT_EQ(ShowMessageBoxValue(settings), 254);
}

TEST_F(CadExport, DdeConversationIsKeptPerSystemAndRenewedAfterAClose) {
    auto& r14 = serve("AutoCAD.r14.DDE");
    auto& me10 = serve("ME10F");
    in.m_b3Dats = false;
    prefs.m_cad2D = 3;
    doc->ExportToCADSystem();
    doc->ExportToCADSystem();
    // topics() grows with each connection and calls() with each command. Two exports over one
    // conversation therefore give one topic and two calls.
    EXPECT_EQ(r14.topics().size(), 1u);  // connected once
    EXPECT_EQ(r14.calls().size(), 2u);

    r14.hangUp();  // AutoCAD closes the conversation
    // The close must be through before the next export, otherwise that export could still meet the
    // old conversation.
    ASSERT_TRUE(r14.waitIdle());
    doc->ExportToCADSystem();
    EXPECT_EQ(r14.topics().size(), 2u);
    EXPECT_EQ(r14.calls().size(), 3u);

    prefs.m_cad2D = 12;  // ME10 ends the AutoCAD conversation first
    doc->ExportToCADSystem();
    EXPECT_TRUE(r14.waitIdle());
    EXPECT_EQ(me10.calls().size(), 1u);
    // Neither the reconnection nor the change of system may bother the user with a message.
    EXPECT_TRUE(ui.messages().empty());
}

// Pictures by PC's own settings name its service, topic and command (80 bytes each at most); the
// 3D command goes over the conversation of the 2D one, which has the same system number.
TEST_F(CadExport, PicturesByPCTakesItsSettingsAndSharesOneConversation) {
    const std::string key = "Software\\Meru\\Tessaron\\PicturesByPC";
    // The document exists already when these values are written, so they take effect only if the
    // export reads them while it runs.
    config::Store& m = config::store(config::Scope::Machine);
    m.setString(key, "DdeApplication", "PPC5");
    m.setString(key, "DdeTopic", "Drawing");
    // Of the 90 characters 79 arrive, which with the closing zero fill the 80 bytes.
    m.setString(key, "DdeCommand", std::string(90, 'c'));
    m.setString(key, "DdeTopic3D", "Model");
    m.setString(key, "DdeCommand3D", "Import3D");
    auto& ppc = serve("PPC5");
    clock::FixedClock fixed(0);
    clock::ScopedClock scopedClock(fixed);
    in.m_b3Dats = false;
    prefs.m_cad2D = 11;
    doc->ExportToCADSystem();
    in.m_b3Dats = true;
    prefs.m_cad3D = 56;
    doc->ExportToCADSystem();
    // The 3D topic "Model" does not appear, because the conversation opened with "Drawing" is
    // still in use when the 3D command is sent.
    EXPECT_EQ(ppc.topics(), std::vector<std::string>{"Drawing"});
    EXPECT_EQ(newCalls(), (std::vector<Seen>{{"PPC5", "Drawing", dde::Op::Execute, nul(std::string(79, 'c'))},
                                             {"PPC5", "Drawing", dde::Op::Execute, nul("Import3D")}}));
    EXPECT_TRUE(ui.linesWith("message: Pictures by PC Registry information for DDE").empty());
}

TEST_F(CadExport, DdeFailuresShowTheirTexts) {
    in.m_b3Dats = false;
    prefs.m_cad2D = 9;  // no CADdy++ running
    doc->ExportToCADSystem();
    auto& caddy = serve("CADdy++");
    caddy.refuseTopics(true);
    doc->ExportToCADSystem();
    caddy.refuseTopics(false);
    caddy.setAnswer(FakeDdeServer::Answer::Hold);  // busy past the 2000 ms time-out
    // Real time is measured here, as the fake server holds its answer and the export has to wait
    // until it gives up.
    auto start = std::chrono::steady_clock::now();
    doc->ExportToCADSystem();
    EXPECT_GE(std::chrono::steady_clock::now() - start, 2000ms);
    caddy.release();
    ASSERT_EQ(ui.messages().size(), 3u);
    EXPECT_EQ(ui.messages()[0].rfind("Error activating CADdy++.", 0), 0u);
    // A missing server and a refused topic look the same to the user.
    EXPECT_EQ(ui.messages()[1], ui.messages()[0]);
    EXPECT_EQ(ui.messages()[2], "Cannot send DDE command string.");

    // A failed clipboard step sends no command.
    caddy.setAnswer(FakeDdeServer::Answer::Process);
    const auto calls = caddy.calls().size();
    // The temporary folder now names a place that does not exist, which makes the clipboard step
    // fail. TearDown puts the variable back.
    setenv("TMPDIR", (run->path() / "missing").c_str(), 1);
    doc->ExportToCADSystem();
    EXPECT_EQ(ui.messages().back(), "Error copying drawing to clipboard!");
    EXPECT_EQ(caddy.calls().size(), calls);
}

TEST_F(CadExport, AutomationErrorsShowTheDescriptionOrTheCode) {
    in.m_b3Dats = false;
    prefs.m_cad2D = 4;
    doc->ExportToCADSystem();  // no AutoCAD 2000 running
    auto& acad = serve(kAcadClass);
    // Only the query fails here, and the user gets the same text as without a running server.
    acad.setAnswer(FakeDdeServer::Answer::Fail, dde::Op::QueryInterface);
    doc->ExportToCADSystem();  // the interface is refused
    // From here on the query is answered and the command is what fails, which leads to the other
    // message with its description.
    acad.setAnswer(FakeDdeServer::Answer::Fail, dde::Op::SendCommand);
    acad.setFailure(0x80020009, "No document is open");
    doc->ExportToCADSystem();
    prefs.m_cad2D = 5;
    // An empty description is replaced by the code in hexadecimal. System 5 uses the same server
    // as 4, but its message names AutoCAD 2002.
    acad.setFailure(0x80020009, "");
    doc->ExportToCADSystem();
    const std::vector<std::string> expected = {
        "Error activating AutoCAD 2000. Please start AutoCAD 2000 and try again.\nIf you do not need data tranfer to "
        "AutoCAD set 'Metafile' in CAD-connection dialog.",
        "Error activating AutoCAD 2000. Please start AutoCAD 2000 and try again.\nIf you do not need data tranfer to "
        "AutoCAD set 'Metafile' in CAD-connection dialog.",
        "Error sending a command to AutoCAD 2000. Description:\nNo document is open",
        "Error sending a command to AutoCAD 2002. Description:\nError 0x80020009",
    };
    EXPECT_EQ(ui.messages(), expected);
}

// A hand-over library that is not installed is traced and left out without a box; one that is
// installed but cannot be used is reported. Either way the export goes on to its success note.
TEST_F(CadExport, HandOverLibraryIsReportedOnlyWhenInstalledAndUnusable) {
    std::vector<std::string> traces;
    // The recorder writes to a local list through a reference, so the earlier one must be put back
    // before the test ends.
    auto old = trace::setRecorder([&](std::string_view t) { traces.emplace_back(t); });
    const auto kiva = home() / "libKIVa2p.so";
    const std::string box = "The hand-over library '" + kiva.string() + "'";
    struct Case {
        const char* what;
        std::function<void()> install;
        bool boxShown;
    } cases[] = {
        {"not installed", [&] { stdfs::remove(kiva); }, false},
        {"not a library", [&] { std::ofstream(kiva) << "not a shared object"; }, true},
        {"without its entries", [&] { stdfs::copy_file(STANDIN_TS2AC2004, kiva); }, true},
    };
    clock::FixedClock fixed(0);
    clock::ScopedClock scopedClock(fixed);
    in.m_b3Dats = true;
    prefs.m_cad3D = 53;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The file is removed rather than written over: copy_file throws when its target exists,
        // and an earlier document may still have the old library mapped.
        stdfs::remove(kiva);
        c.install();
        // A new document for each case keeps a library loaded in the previous case out of this
        // one. It needs its export setup again.
        doc = std::make_unique<CappDoc>(in, prefs, host);
        doc->m_exportSetup = {bus(), home(), &settings};
        traces.clear();
        const auto shown = ui.messages().size();
        doc->ExportToCADSystem();
        const auto boxes = ui.messages().size() - shown;
        EXPECT_EQ(boxes > 0, c.boxShown);
        if (boxes) {
            EXPECT_EQ(ui.messages()[shown].rfind(box, 0), 0u) << ui.messages()[shown];
        }
        const bool traced = std::any_of(traces.begin(), traces.end(), [&](const std::string& t) {
            return t.find(kiva.string() + " is not installed") != std::string::npos;
        });
        // Trace and box exclude each other: a missing library gives only the trace, an unusable
        // one only the box.
        EXPECT_EQ(traced, !c.boxShown);
    }
    EXPECT_EQ(ui.linesWith("note: The CAD-Geometry was exported").size(), std::size(cases));

    // The 2D hand-over to AutoCAD 2004-2008 likewise.
    stdfs::remove(home() / "libts2ac2004.so");
    const auto shown = ui.messages().size();
    in.m_b3Dats = false;
    prefs.m_cad2D = 7;
    doc->ExportToCADSystem();
    EXPECT_EQ(ui.messages().size(), shown);
    trace::setRecorder(old);
}

// A 3D export whose exchange text could not be made says so instead of telling success.
TEST_F(CadExport, FailedExchangeTextIsReportedNotCalledASuccess) {
    in.m_b3Dats = true;
    prefs.m_cad3D = 56;
    auto& ppc = serve("PicturesByPC");
    setenv("TMPDIR", (run->path() / "missing").c_str(), 1);
    clock::FixedClock fixed(0);
    clock::ScopedClock scopedClock(fixed);
    doc->ExportToCADSystem();
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"The CAD-Geometry could not be exported."});
    EXPECT_TRUE(ui.linesWith("note:").empty());
    EXPECT_TRUE(ppc.calls().empty());  // Pictures by PC is not sent to fetch nothing
}

TEST_F(CadExport, StepDocumentHandsItsFileOverByName) {
    const auto step = run->path() / "gear unit.stp";
    std::ofstream(step) << "ISO-10303-21;\n";
    in.m_b3Dats = true;
    in.m_strFile = step.string();
    doc->m_bFromSTEP = true;
    const auto copy = fs::tempDir() / ("meru-" + std::to_string(::geteuid())) / "step" / "gear unit.stp";
    struct Case {
        // No value means that the clipboard stays empty. System 12 gets a line with the product
        // between head and file name, 13 only head and file name. The name is passed without its
        // folder, and its blank stays as it is.
        int system;
        std::optional<std::string> text;
    } cases[] = {
        {7, "STEPFILE*1.4\nAUTODESK_INVENTOR_5\ngear unit.stp\n"},
        {12, "STEPFILE*1.4\nAUTODESK_INVENTOR_9\ngear unit.stp\n"},
        {13, "STEPFILE*1.4\ngear unit.stp\n"},
        {15, "STEPFILE*1.4\ngear unit.stp\n"},
        {35, "STEPFILE*1.4\nSOLIDWORKS_2001\ngear unit.stp\n"},
        {36, "STEPFILE*1.4\nSOLIDWORKS_2003\ngear unit.stp\n"},
        {37, std::nullopt},
        {20, std::nullopt},  // CATIA: nothing at all
    };
    for (const auto& c : cases) {
        prefs.m_cad3D = c.system;
        clipboard::clear();
        doc->ExportToCADSystem();
        EXPECT_EQ(clipboard::text(), c.text) << c.system;
    }
    EXPECT_EQ(fs::readFile(copy), "ISO-10303-21;\n");
    EXPECT_TRUE(ui.journal().empty());
    // The hand-over of a STEP file bypasses the library calls and the success note of the other 3D
    // exports.
    EXPECT_TRUE(newLibraryCalls().empty());

    stdfs::remove(step);  // a failure is reported
    prefs.m_cad3D = 7;
    doc->ExportToCADSystem();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].rfind("The STEP file could not be handed over to the CAD system:\n", 0), 0u);
}

}  // namespace
}  // namespace meru::viewer
