// mrgendxf: the command-line front of the part generator.
//   mrgendxf [--root DIR]... [--step] [--BasePath DIR] [--DxfFile FILE] [--ForceOutput N]
//            [--ExportConnPoints N] [--ClipVersion N] [--CADSys N] [--ExportBomPoints N]
//            [--ExportAsmBomPoints N] [--ExportVEFHeader N] [--CreateBomPoints N] ACTION
// Each --Name option writes the GenCAD property of that name; ACTION is the action string.
// Prints the status in hex; a failed action also prints its message and exits 1.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meru/program.h"
#include "mrgendxf/gencad.h"

namespace {

constexpr const char* kUsage =
    "usage: mrgendxf [--root DIR]... [--step] [--BasePath DIR] [--DxfFile FILE] [--ForceOutput N]\n"
    "                [--ExportConnPoints N] [--ClipVersion N] [--CADSys N] [--ExportBomPoints N]\n"
    "                [--ExportAsmBomPoints N] [--ExportVEFHeader N] [--CreateBomPoints N] ACTION\n"
    "Generates the parts of the action string ACTION (\"#DRAW#|standard|id|view,variant,state,level,x,y,angle|\",\n"
    "\"#GROUP#\", \"#DRAW_3D#\", \"#GROUP_3D#\") from the catalog in BasePath and writes DxfFile: a DXF\n"
    "drawing for 2D, the exchange text (or with --step a STEP file) for 3D. Catalogs are used only under\n"
    "the catalog roots: those configured (\"CatalogRoots\" of Software\\Meru\\MRGenCAD) and each --root.\n"
    "Prints the status in hex (0x00000000 done, 0x8004NNNN message NNNN) and the message.\n"
    "Exit codes: 0 done, 1 failed, 2 bad command line.\n";

// For a bad command line: the text goes to the error stream, whereas --help prints it to standard
// output and exits 0.
int usage() {
    std::cerr << kUsage;
    return 2;
}

// Accepts a text only when the conversion uses it up: "12x" stops after 2 of 3 characters and
// gives nothing. Base 0 lets the prefix choose the base, so "0x10" is 16 and "010" is 8. Values
// too large for a long throw and also end as nullopt.
std::optional<long> number(std::string_view text) {
    if (text.empty()) return std::nullopt;
    size_t used = 0;
    try {
        long v = std::stol(std::string(text), &used, 0);
        if (used == text.size()) return v;
    } catch (...) {
    }
    return std::nullopt;
}

// Why a catalog folder is not used: it lies outside the roots, which are listed.
std::string outsideTheRoots(const std::string& folder, const std::vector<std::filesystem::path>& roots) {
    std::string text = "the folder '" + folder + "' lies outside the catalog roots";
    if (roots.empty())
        return text + "; none are configured (\"CatalogRoots\" of Software\\Meru\\MRGenCAD, or --root DIR)";
    text += ":";
    for (const auto& r : roots) text += " '" + r.string() + "'";
    return text + " (add one with --root DIR)";
}

// Works in two phases. The loop sets simple properties at once but only collects roots, base path
// and action, since these depend on each other; after it they are applied in that order. Returns
// the exit code.
int run(const std::vector<std::string>& args) {
    using mrgendxf::GenCAD;
    using mrgendxf::Status;
    GenCAD g;
    // Starts from the configured roots, so --root adds to them and does not replace them.
    auto roots = g.CatalogRoots();
    std::optional<std::string> base;
    std::optional<std::string> action;
    // The member pointer's type picks the setter that takes an int32_t, should the name be
    // overloaded. ClipVersion takes a uint16_t and is therefore handled apart from the table.
    struct IntOption {
        const char* name;
        Status (GenCAD::*set)(int32_t);
    };
    static const IntOption kIntOptions[] = {
        {"--ForceOutput", &GenCAD::ForceOutput},
        {"--ExportConnPoints", &GenCAD::ExportConnPoints},
        {"--CADSys", &GenCAD::CADSys},
        {"--ExportBomPoints", &GenCAD::ExportBomPoints},
        {"--ExportAsmBomPoints", &GenCAD::ExportAsmBomPoints},
        {"--ExportVEFHeader", &GenCAD::ExportVEFHeader},
        {"--CreateBomPoints", &GenCAD::CreateBomPoints},
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view a = args[i];
        // An option that lacks its value matches none of the branches below and ends in usage(): a
        // trailing "--root" is not taken as the action because it starts with '-'.
        bool hasValue = i + 1 < args.size();
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (a == "--step") {
            g.StepOutput(true);
            continue;
        }
        if (a == "--root" && hasValue) {
            roots.emplace_back(args[++i]);
            continue;
        }
        if (a == "--BasePath" && hasValue) {
            base = args[++i];
            continue;
        }
        if (a == "--DxfFile" && hasValue) {
            g.DxfFile(args[++i]);
            continue;
        }
        if (a == "--ClipVersion" && hasValue) {
            auto v = number(args[++i]);
            // Checked before the cast, which would otherwise wrap: 65536 would become 0.
            if (!v || *v < 0 || *v > 0xFFFF) return usage();
            g.ClipVersion(static_cast<uint16_t>(*v));
            continue;
        }
        bool matched = false;
        // The loop may run on after a match: a still refers to the option's name although i has
        // moved to the value, and the table's names are distinct.
        for (const auto& o : kIntOptions) {
            if (a != o.name || !hasValue) continue;
            auto v = number(args[++i]);
            if (!v || *v < INT32_MIN || *v > INT32_MAX) return usage();
            (g.*o.set)(static_cast<int32_t>(*v));
            matched = true;
        }
        if (matched) continue;
        // Lets an action that begins with '-' through by taking the next argument as it stands.
        if (a == "--" && hasValue && !action) {
            action = args[++i];
            continue;
        }
        // An empty argument counts as an action too; a second action falls through to usage().
        if (!action && (a.empty() || a[0] != '-')) {
            action = std::string(a);
            continue;
        }
        return usage();
    }
    if (!action) return usage();
    // Set before the base path, which is held against these roots. As both wait for the end of the
    // loop, a --root given after --BasePath still counts.
    g.CatalogRoots(roots);
    if (base) {
        g.BasePath(*base);
        // Catalog problems do not fail the write; they are named here.
        if (!base->empty() && !g.UnderCatalogRoots(*base))
            std::cerr << "mrgendxf: BasePath: " << outsideTheRoots(*base, roots) << "\n";
        else if (auto e = g.LastError())
            std::cerr << "mrgendxf: BasePath: " << mrgendxf::CodePageToUtf8(e->description) << "\n";
    }
    // Runs even if the base path was reported above; the exit code depends on this status alone.
    Status s = g.Action(*action);
    // Standard output gets just the status, on success and on failure; messages go to the error
    // stream, so a caller can read the two separately.
    std::printf("0x%08X\n", static_cast<unsigned>(s));
    if (s == 0) return 0;
    auto e = g.LastError();
    std::cerr << "mrgendxf: " << mrgendxf::CodePageToUtf8(e ? e->description : std::string()) << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) { return meru::runProgram("mrgendxf", argc, argv, run); }
