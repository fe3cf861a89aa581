// A facade under a fixed clock with a private folder for the files, a mesh entity that writes
// itself through the exchange writers, small closed meshes and file checks shared by the tests.
#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BasisPrimitiv.h"
#include "CCSGPolyhedron.h"
#include "CMRISO13584.h"
#include "CMat4.h"
#include "CStyleSurface.h"
#include "ExchangeHeader.h"
#include "Part.h"
#include "SATMesh.h"
#include "STEPWriteSolids.h"
#include "SolidObject.h"
#include "VRMLWriter.h"
#include "meru/clock.h"
#include "meru/fs.h"
#include "meru/process.h"
#include "meru/testing/support.h"

// The helpers live in a namespace of their own: other tests of this executable have their own
// OpenCASCADE report types.
namespace exchangetest {

using Mesh = std::vector<mriso::step::Triangle>;

inline double Inradius(const mriso::step::Triangle& t) {
    const double a = (t.p[2] - t.p[1]).Length(), b = (t.p[0] - t.p[2]).Length(), c = (t.p[1] - t.p[0]).Length();
    const double s = (a + b + c) * 0.5;
    const double q = (s - a) * (s - b) * (s - c) / s;
    return q > 0 ? std::sqrt(q) : 0;
}

// A solid whose cached mesh holds the triangles (outward, counter-clockwise).
inline std::unique_ptr<SolidObject> MeshSolid(const Mesh& mesh, int id, CStyleSurface* style) {
    auto solid = std::make_unique<SolidObject>(1, id);
    auto poly = std::make_unique<CCSGPolyhedron>();
    for (const auto& t : mesh)
        poly->Triangles().emplace_back(CCSGPoint(t.p[0].x, t.p[0].y, t.p[0].z), CCSGPoint(t.p[1].x, t.p[1].y, t.p[1].z),
                                       CCSGPoint(t.p[2].x, t.p[2].y, t.p[2].z));
    solid->SetPolyhedron(std::move(poly));
    solid->SetStyle(style);
    return solid;
}

inline Mesh Tetrahedron(double s = 10) {
    const CVec3 o(0, 0, 0), x(s, 0, 0), y(0, s, 0), z(0, 0, s);
    return {{{o, y, x}}, {{o, x, z}}, {{o, z, y}}, {{x, y, z}}};
}

// An axis-parallel box from lo to hi, two triangles per side.
inline Mesh Box(const CVec3& lo, const CVec3& hi) {
    const CVec3 c[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z},
                        {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    const int q[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    Mesh m;
    for (const auto& f : q) {
        m.push_back({{c[f[0]], c[f[1]], c[f[2]]}});
        m.push_back({{c[f[0]], c[f[2]], c[f[3]]}});
    }
    return m;
}

inline double MeshVolume(const Mesh& m) {
    double v = 0;
    for (const auto& t : m) v += t.p[0] * (t.p[1] ^ t.p[2]);
    return v / 6;
}

class ExchangeTest : public ::testing::Test {
protected:
    // 5 March 2026, 14:07:09 UTC.
    static std::time_t fixedTime() {
        std::tm t{};
        t.tm_year = 126;
        t.tm_mon = 2;
        t.tm_mday = 5;
        t.tm_hour = 14;
        t.tm_min = 7;
        t.tm_sec = 9;
        return timegm(&t);
    }
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        previousClock_ = mriso::SetClock(&clock_);
        engine_ = std::make_unique<CMRISO13584>();
        folder_ = meru::fs::RunFolder::create("exchange-test");
        ASSERT_TRUE(folder_);
    }
    void TearDown() override {
        // MERU_KEEP_EXCHANGE_FILES=1 keeps the written files for review (their folder is printed).
        if (std::getenv("MERU_KEEP_EXCHANGE_FILES")) std::printf("files kept in %s\n", folder_->release().c_str());
        engine_.reset();
        mriso::SetClock(previousClock_);
    }

    Part& part() { return *engine_->CurrentPart(); }
    CStyleSurface* style(const char* name) { return part().findSurfaceStyle(name); }
    // A mesh solid in the CAD database (cad true) or the TDB of the current part.
    SolidObject& addMesh(const Mesh& mesh, CStyleSurface* s = nullptr, bool cad = true) {
        if (!s) s = part().m_surfaceStyle;
        auto e = MeshSolid(mesh, part().takeEntityId(), s);
        SolidObject& ref = *e;
        (cad ? part().m_cad : part().m_tdb)->addEntity(std::move(e));
        return ref;
    }
    std::string path(const std::string& name) const { return (*folder_ / name).string(); }
    std::string read(const std::string& name) const { return meru::fs::readFile(*folder_ / name).value_or(""); }
    std::string exportSTEP(int protocol, int* last = nullptr, bool cad = true, bool currentOnly = false) {
        engine_->STEPAP(protocol);
        const int r = engine_->ExportSTEP(path("out.stp").c_str(), cad, currentOnly);
        if (last) *last = r;
        return read("out.stp");
    }

    meru::clock::FixedClock clock_{fixedTime()};
    meru::clock::Clock* previousClock_ = nullptr;
    std::unique_ptr<CMRISO13584> engine_;
    std::optional<meru::fs::RunFolder> folder_;
};

// Every "#n=" record of a STEP data section in order of writing, and the problems found: an id
// defined twice or not above the one before, a reference to an undefined id, a line without CR LF.
inline std::vector<std::string> StepProblems(const std::string& text, std::vector<int>* ids = nullptr) {
    std::vector<std::string> problems;
    if (text.find('\n') != std::string::npos && text.find("\r\n") == std::string::npos) problems.push_back("no CR LF");
    for (std::size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1))
        if (i == 0 || text[i - 1] != '\r') {
            problems.push_back("bare LF at " + std::to_string(i));
            break;
        }
    std::set<int> defined;
    int previous = 0;
    static const std::regex def(R"(#(\d+)=)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), def); it != std::sregex_iterator(); ++it) {
        const int id = std::stoi((*it)[1]);
        if (id <= previous) problems.push_back("id " + std::to_string(id) + " after " + std::to_string(previous));
        previous = id;
        defined.insert(id);
        if (ids) ids->push_back(id);
    }
    static const std::regex use(R"(#(\d+)(?!\d|=))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), use); it != std::sregex_iterator(); ++it)
        if (!defined.count(std::stoi((*it)[1]))) problems.push_back("undefined #" + std::string((*it)[1]));
    return problems;
}

// The record text of each id ("#5=PLANE('',#4);" gives 5 -> "PLANE('',#4);"), lines joined.
inline std::map<int, std::string> StepRecords(const std::string& text) {
    std::map<int, std::string> records;
    std::string joined;
    for (char c : text)
        if (c != '\r' && c != '\n') joined += c;
    // Scanned by hand: std::regex recurses once a character, and a long record overflows the stack.
    for (size_t at = joined.find('#'); at != std::string::npos; at = joined.find('#', at + 1)) {
        size_t digits = at + 1;
        while (digits < joined.size() && std::isdigit(static_cast<unsigned char>(joined[digits]))) ++digits;
        if (digits == at + 1 || digits >= joined.size() || joined[digits] != '=') continue;
        const size_t end = joined.find(';', digits);
        if (end == std::string::npos) break;
        records[std::stoi(joined.substr(at + 1, digits - at - 1))] = joined.substr(digits + 1, end - digits);
        at = end;
    }
    return records;
}

// Each STYLED_ITEM must join a PRESENTATION_STYLE_ASSIGNMENT to an ADVANCED_FACE.
inline std::vector<std::string> StyledItemProblems(const std::string& text) {
    std::vector<std::string> problems;
    const auto records = StepRecords(text);
    static const std::regex item(R"(STYLED_ITEM\('',\(#(\d+)\),#(\d+)\);)");
    for (const auto& [id, r] : records) {
        std::smatch m;
        if (!std::regex_match(r, m, item)) continue;
        auto kind = [&](int ref) {
            auto it = records.find(ref);
            return it == records.end() ? std::string("?") : it->second.substr(0, it->second.find('('));
        };
        if (kind(std::stoi(m[1])) != "PRESENTATION_STYLE_ASSIGNMENT" || kind(std::stoi(m[2])) != "ADVANCED_FACE")
            problems.push_back("#" + std::to_string(id) + "=" + r);
    }
    return problems;
}

// What OpenCASCADE (the meru_occtcheck tool) reads from a STEP file.
struct OcctSolid {
    bool valid = false;
    double volume = 0;
    int faces = 0;
    bool coloured = false;
    double r = 0, g = 0, b = 0;
    double box[6] = {};  // min x, y, z, max x, y, z
};
struct OcctReport {
    int exitCode = -1;
    int read = 0, loadFails = -1, transferFails = -1, unclosedShells = -1;
    std::vector<OcctSolid> solids;
    std::string output;
};

inline OcctReport ReadWithOcct(const std::string& file) {
    OcctReport r;
    std::vector<std::string> args{file};
    const auto run = meru::process::run(meru::testing::binDir() / "meru_occtcheck", args, {}, std::chrono::minutes(2));
    r.exitCode = run.status.state == meru::process::State::Exited ? run.status.code : -1;
    r.output = run.out + run.err;
    std::istringstream in(run.out);
    for (std::string key; in >> key;) {
        if (key == "read")
            in >> r.read;
        else if (key == "load_fails")
            in >> r.loadFails;
        else if (key == "transfer_fails")
            in >> r.transferFails;
        else if (key == "unclosed_shells")
            in >> r.unclosedShells;
        else if (key == "solid") {
            OcctSolid s;
            std::string colour;
            in >> s.valid >> s.volume >> s.faces >> colour;
            if (colour != "none") {
                s.coloured = true;
                s.r = std::stod(colour);
                in >> s.g >> s.b;
            }
            r.solids.push_back(s);
        } else if (key == "box" && !r.solids.empty()) {
            for (double& v : r.solids.back().box) in >> v;
        } else {
            std::string rest;
            std::getline(in, rest);
        }
    }
    return r;
}

}  // namespace exchangetest

using namespace exchangetest;
