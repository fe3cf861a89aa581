// The VRML and SAT files of every solid kind, read by the independent readers: tovrmlx3d must
// accept the VRML silently, and the SAT file must pass ezdxf's loader and the structural check.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>

#include "CSG_Tree.h"
#include "exchange_fixture.h"
#include "solid_models.h"

namespace {

class ModelFiles : public ExchangeTest, public ::testing::WithParamInterface<SolidModel> {};

TEST_P(ModelFiles, VrmlAndSatOfEachSolidKindAreRead) {
    GetParam().build(*engine_, part());
    engine_->ExportVRML(path("model.wrl").c_str(), false);
    ASSERT_TRUE(engine_->LastExportWritten());
    const auto run = meru::process::run("/usr/bin/tovrmlx3d", {path("model.wrl")}, {}, std::chrono::seconds(60));
    EXPECT_TRUE(run.status.exitedWith(0)) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("IndexedFaceSet"), std::string::npos);

    engine_->ExportSAT(path("model.sat").c_str(), true, false);
    ASSERT_TRUE(engine_->LastExportWritten());
    EXPECT_EQ(engine_->LastExportSolidsLeftOut(), 0);
    EXPECT_EQ(read("model.sat").rfind("400 0 1 0\r\n", 0), 0u);
    const auto script = meru::testing::sourceDir() / "kernel/exchange/tests/sat_check.py";
    MERU_EXPECT_PYTHON_OK({script.string(), "--euler", std::to_string(GetParam().euler), path("model.sat")});
}

INSTANTIATE_TEST_SUITE_P(Kinds, ModelFiles, ::testing::ValuesIn(SolidModels()),
                         [](const auto& info) { return std::string(info.param.name); });

// A tree that gives no mesh (here: no operation at all) is left out of every file.
TEST(ModelFileTree, WithoutResultWritesNothing) {
    CSG_Tree tree(1, 7);
    CMat4 m;
    m.identity();
    std::ostringstream step, vrml;
    std::vector<int> items, styled;
    EXPECT_EQ(tree.ExportSTEP(step, m, 40, items, styled), 40);
    tree.ExportVRML(vrml, m);
    SATRecords bodies, records;
    tree.ExportSAT(bodies, records, m);
    EXPECT_EQ(step.str() + vrml.str(), "");
    EXPECT_TRUE(items.empty() && styled.empty() && bodies.empty() && records.empty());
}

// An exchange text of one extrusion: the placement's rows, the profile's points and the length.
std::string extrusionText(const std::string& matrix, const std::string& points, const std::string& length) {
    return "CSG\n1\n" + matrix + "1\nsolid_surface\n0 0 1\n" + points + "EOC\n0\n0 0 1\n" + length + "\n\n99999\n";
}

// Whether the text holds a number that is not finite as a word of its own.
bool holdsNonFinite(const std::string& text) {
    std::string word;
    for (char c : text + ' ') {
        if (std::string("(),; \r\n").find(c) == std::string::npos) {
            word += char(std::tolower(static_cast<unsigned char>(c)));
            continue;
        }
        if (word == "nan" || word == "-nan" || word == "inf" || word == "-inf") return true;
        word.clear();
    }
    return false;
}

// Models whose numbers overflow on their way into a file have no form there: a writer fails
// rather than write "nan" or "inf", the file written before stays as it was and nothing is left
// beside it. Each model fails at least the writers listed (those that wrote such numbers before);
// the others either fail alike or write a file of finite numbers. A writer whose file would hold
// none of the model's solids, or its solids collapsed, fails too and names why (the SAT file of
// the profile of 1e154 held no body, its VRML file the header alone, and the VRML file of the
// plate moved 1e308 out a line, all written); the exchange text of the profile of 1e154 is
// written with its normal (it held 0 0 0). The plate of a sound size is written by all of
// them, also 4e5 out.
TEST_F(ExchangeTest, NumbersThatAreNotFiniteFailEveryWriter) {
    const std::string identity = "1 0 0 0\n0 1 0 0\n0 0 1 0\n0 0 0 1\n";
    const std::string rectangle = "P 0 0 0\nP 20 0 0\nP 20 10 0\nP 0 10 0\nP 0 0 0\n";
    enum : unsigned { Step = 1, Step214 = 2, Sat = 4, Vrml = 8, Vef = 16 };
    const struct Model {
        const char* what;
        std::string text;
        bool moved;        // placed again, by 1e308 along x (as the generator places a part)
        unsigned fail;     // the writers that must fail
        unsigned why = 0;  // those of them that name why
    } models[] = {
        {"plate", extrusionText(identity, rectangle, "5"), false, 0},
        {"plate 4e5 out", extrusionText("1 0 0 4e5\n0 1 0 0\n0 0 1 0\n0 0 0 1\n", rectangle, "5"), false, 0},
        {"profile points of 1e154", extrusionText(identity, "P 0 0 0\nP 1e154 0 0\nP 0 1e154 0\nP 0 0 0\n", "5"), false,
         Step | Step214 | Sat | Vrml, Sat | Vrml},
        {"plate 1e308 out", extrusionText("1 0 0 1e308\n0 1 0 0\n0 0 1 0\n0 0 0 1\n", rectangle, "5"), false,
         Step | Step214 | Vrml, Step | Step214 | Vrml},
        {"placement entry of 1e308", extrusionText("1e308 0 0 0\n0 1 0 0\n0 0 1 0\n0 0 0 1\n", rectangle, "5"), false,
         Step | Step214 | Vrml},
        {"extrusion 1.7e308 long", extrusionText(identity, rectangle, "1.7e308"), false, Sat},
        {"placed at 1e308, then 1e308 further",
         extrusionText("1 0 0 1e308\n0 1 0 0\n0 0 1 0\n0 0 0 1\n", rectangle, "5"), true,
         Step | Step214 | Sat | Vrml | Vef},
    };
    using Write = bool (*)(CMRISO13584&, const char*);
    const struct Writer {
        unsigned kind;
        const char* name;
        Write write;
    } writers[] = {
        {Step, "STEP",
         [](CMRISO13584& e, const char* p) {
             e.STEPAP(0);
             e.ExportSTEP(p, true, false);
             return e.LastExportWritten();
         }},
        {Step214, "STEP AP214",
         [](CMRISO13584& e, const char* p) {
             e.STEPAP(1);
             e.ExportSTEP(p, true, false);
             return e.LastExportWritten();
         }},
        {Sat, "SAT",
         [](CMRISO13584& e, const char* p) {
             e.ExportSAT(p, true, false);
             return e.LastExportWritten();
         }},
        {Vrml, "VRML",
         [](CMRISO13584& e, const char* p) {
             e.ExportVRML(p, false);
             return e.LastExportWritten();
         }},
        {Vef, "exchange text", [](CMRISO13584& e, const char* p) { return e.ExportCADtoFile(5, p, false); }},
    };
    for (const Model& m : models) {
        ASSERT_TRUE(meru::fs::writeFileAtomic(path("in.vef"), m.text));
        ASSERT_TRUE(engine_->ImportCAD(path("in.vef").c_str())) << m.what;
        if (m.moved) engine_->TransformParts(1e308, 0, 0, 0, 0, 0);
        for (const Writer& w : writers) {
            SCOPED_TRACE(std::string(m.what) + ", " + w.name);
            const std::string file = path("out.model");
            ASSERT_TRUE(meru::fs::writeFileAtomic(file, "earlier file"));
            const bool written = w.write(*engine_, file.c_str());
            const std::string text = read("out.model");
            if (m.fail & w.kind) {
                EXPECT_FALSE(written);
            }
            if (m.why & w.kind) {
                EXPECT_NE(engine_->LastExportRefusal(), "");
            }
            if (!m.fail) {
                EXPECT_TRUE(written);
                EXPECT_GT(text.size(), 100u);
            }
            if (written) {
                EXPECT_FALSE(holdsNonFinite(text)) << text;
                // The profile's normal is a direction (for the profile of 1e154 it was 0 0 0).
                EXPECT_FALSE(std::regex_search(text, std::regex("solid_surface\r?\n0 0 0\r?\n"))) << text;
            } else {
                EXPECT_EQ(text, "earlier file");
            }
        }
    }
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(folder_->path()))
        left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"in.vef", "out.model"}));
}

// The three model files, each over an earlier file: whether it was written.
bool writeModelFile(CMRISO13584& e, const std::string& kind, const std::string& file) {
    if (kind == "STEP")
        e.ExportSTEP(file.c_str(), true, false);
    else if (kind == "SAT")
        e.ExportSAT(file.c_str(), true, false);
    else
        e.ExportVRML(file.c_str(), false);
    return e.LastExportWritten();
}

// A model no model file holds is refused by each writer alike, naming the cause, and the file
// written before stays. Before, the block scaled 1e100 was refused by STEP as having "no volume at
// the STEP file's precision of 2e+96" and the plate moved 1e308 out as "…of 0.00233", while the
// SAT file of every row was written (an all-zero transform for 1e-100) and the VRML file of the
// scales 1e100 and 1e-100 too (tovrmlx3d read +Inf and 0 from them), and both wrote the models
// flattened by their placement that STEP refused as without volume.
TEST_F(ExchangeTest, ModelsNoFileHoldsAreRefusedAlikeNamingTheCause) {
    const std::string rectangle = "P 0 0 0\nP 20 0 0\nP 20 10 0\nP 0 10 0\nP 0 0 0\n";
    const auto scaled = [](const char* s) {
        return std::string(s) + " 0 0 0\n0 " + s + " 0 0\n0 0 " + s + " 0\n0 0 0 1\n";
    };
    const auto moved = [](const char* x) { return std::string("1 0 0 ") + x + "\n0 1 0 0\n0 0 1 0\n0 0 0 1\n"; };
    const struct {
        const char* what;
        std::string matrix;
        std::string says;
    } rows[] = {
        {"scaled 1e100", scaled("1e100"),
         "the model is too large for a model file: 2e+101 mm across, where a model "
         "file holds no more than 1e+15 mm"},
        {"scaled 1e308", scaled("1e308"), "the model is too large for a model file: its size overflows the numbers"},
        {"moved 1e308 out", moved("1e308"),
         "the model lies too far from the origin for a model file: 1e+308 mm "
         "from it, where a model file holds points no more than 1e+15 mm from it"},
        {"moved 2e15 out", moved("2e15"), "the model lies too far from the origin for a model file: 2e+15 mm"},
        {"scaled 1e-100", scaled("1e-100"),
         "the model is too small for a model file: 2e-99 mm across, where a model "
         "file tells points apart from 1e-06 mm on"},
        {"scaled 0", scaled("0"),
         "the placement of part 1 flattens its solids: the columns of its matrix lie in "
         "one plane"},
        // Flat or thin models (STEP refused them as without volume, SAT and VRML wrote them).
        {"flattened along z", "1 0 0 0\n0 1 0 0\n0 0 0 0\n0 0 0 1\n", "the placement of part 1 flattens its solids"},
        {"flattened across", "1 0 1 0\n0 1 1 0\n1 1 2 0\n0 0 0 1\n", "the placement of part 1 flattens its solids"},
        {"5e-9 thick", "1 0 0 0\n0 1 0 0\n0 0 1e-9 0\n0 0 0 1\n",
         "the placement of part 1 presses its solids to 5e-09 mm along z, where a model file tells points apart from "
         "1e-06 mm on"},
        // A placement the reader refuses, set by hand.
        {"perspective row", scaled("1"),
         "the placement of part 1 is not affine: its last row is 0.1 0 0 1, not 0 0 0 1"},
    };
    for (const auto& row : rows) {
        ASSERT_TRUE(meru::fs::writeFileAtomic(path("in.vef"), extrusionText(row.matrix, rectangle, "5")));
        ASSERT_TRUE(engine_->ImportCAD(path("in.vef").c_str())) << row.what << ": " << engine_->LastCADRefusal();
        if (std::string(row.what) == "perspective row") part().m_placement[3] = 0.1;
        for (const char* kind : {"STEP", "SAT", "VRML"}) {
            SCOPED_TRACE(std::string(row.what) + ", " + kind);
            ASSERT_TRUE(meru::fs::writeFileAtomic(path("out.model"), "earlier file"));
            EXPECT_FALSE(writeModelFile(*engine_, kind, path("out.model")));
            EXPECT_EQ(engine_->LastExportRefusal().rfind(row.says, 0), 0u) << engine_->LastExportRefusal();
            EXPECT_EQ(read("out.model"), "earlier file");
        }
    }
}

// The plate scaled 1.234567e-4 keeps its volume in every file as the independent readers read it
// (the SAT file lost 1.1 % of it to the six decimals of its transform).
TEST_F(ExchangeTest, SmallScaleKeepsTheVolumeInEveryFile) {
    const double s = 1.234567e-4, volume = 20 * 10 * 5 * s * s * s;
    const std::string matrix = "1.234567e-4 0 0 0\n0 1.234567e-4 0 0\n0 0 1.234567e-4 0\n0 0 0 1\n";
    ASSERT_TRUE(meru::fs::writeFileAtomic(
        path("in.vef"), extrusionText(matrix, "P 0 0 0\nP 20 0 0\nP 20 10 0\nP 0 10 0\nP 0 0 0\n", "5")));
    ASSERT_TRUE(engine_->ImportCAD(path("in.vef").c_str())) << engine_->LastCADRefusal();
    for (const char* kind : {"STEP", "SAT", "VRML"}) {
        const std::string ext = kind == std::string("VRML") ? "wrl" : kind == std::string("SAT") ? "sat" : "stp";
        EXPECT_TRUE(writeModelFile(*engine_, kind, path("small." + ext))) << kind << engine_->LastExportRefusal();
    }
    const auto script = meru::testing::sourceDir() / "viewer/tests/check_model_files.py";
    const auto facts = meru::testing::runPython({script.string(), path("small.sat"), path("small.wrl")});
    ASSERT_TRUE(facts.status.exitedWith(0)) << facts.out << facts.err;
    // The SAT file holds the transform in full; VRML coordinates keep six digits.
    for (const auto& [file, share] : {std::pair{"small.sat", 1e-7}, std::pair{"small.wrl", 1e-5}}) {
        std::istringstream line(facts.out.substr(facts.out.find(path(file))));
        std::string name, key;
        double read = 0;
        line >> name >> key >> read;
        EXPECT_NEAR(read, volume, share * volume) << file << "\n" << facts.out;
    }
    // STEP writes its coordinates with five decimals: a tenth of a percent at this size.
    const OcctReport step = ReadWithOcct(path("small.stp"));
    ASSERT_EQ(step.solids.size(), 1u) << step.output;
    EXPECT_TRUE(step.solids[0].valid) << step.output;
    EXPECT_NEAR(step.solids[0].volume, volume, 2e-3 * volume) << step.output;
}

}  // namespace
