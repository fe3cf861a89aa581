// Small catalogs for the viewer tests, made with the catalog writer.
#pragma once
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "meru/catalogwriter/catalog_writer.h"

namespace meru::viewer::testing {

namespace cw = meru::catalogwriter;

// A standard with a designation (text column), a part name (fixed, one output list) and a real
// diameter column; one data record (key 1) per diameter given.
inline cw::Standard simpleStandard(const std::string& key, const std::string& title,
                                   std::vector<double> diameters = {8.0}) {
    cw::Standard s;
    s.key = key;
    s.folder = "SCREWS";
    s.title = title;
    s.secondTitle = key + ", second";
    s.characteristics = {
        {"BEZ", "Designation", 1, 3, 0, 0, {}, {}},
        {"PN", "Part name", 0, 3, 0, 0, {}, {}},
        {"D", "Diameter", 1, 2, 0, 1, {}, {}},
    };
    s.columns = {"BEZ", "D"};
    int32_t k = 1;
    for (double d : diameters) s.records.push_back({k++, {std::string(key + " M") + std::to_string(int(d)), d}});
    s.designation = "BEZ";
    s.partName = "PN";
    s.outputLists = {{"PART", {cw::OutputElement::of("D")}}};
    return s;
}

// A standard whose part "VWPART" is a rectangle of width W and height H.
inline cw::Standard rectangleStandard() {
    cw::Standard s;
    s.key = "VWTEST";
    s.folder = "VWCAT";
    s.title = "Test plate";
    s.secondTitle = "VW 1";
    s.characteristics = {
        {"BEZ", "Designation", 1, 3, 0, 0, {}, {}},
        {"PN", "Part name", 0, 3, 0, 0, {}, {}},
        {"W", "Width", 1, 2, 0, 1, {}, {}},
        {"H", "Height", 1, 2, 0, 1, {}, {}},
    };
    s.columns = {"BEZ", "W", "H"};
    s.records = {{1, {std::string("Plate 40x20"), 40.0, 20.0}}, {2, {std::string("Plate 60x30"), 60.0, 30.0}}};
    s.designation = "BEZ";
    s.partName = "PN";
    s.outputLists = {{"VWPART", {cw::OutputElement::of("W"), cw::OutputElement::of("H")}}};
    return s;
}

// The same plate as a solid: part "VWSOLID" builds it in 3D, 10 thick.
inline cw::Standard plateSolidStandard() {
    cw::Standard s = rectangleStandard();
    s.key = "VWSOLID3";
    s.outputLists = {{"VWSOLID", {cw::OutputElement::of("W"), cw::OutputElement::of("H")}}};
    return s;
}

// The plate with a boss the kernel refuses to build: part "VWMUST" (the model must have the boss)
// or "VWMAY" (its program says the model may go without it).
inline cw::Standard plateWithBossStandard(const std::string& part) {
    cw::Standard s = plateSolidStandard();
    s.key = part + "3";
    s.outputLists[0].name = part;
    return s;
}

// A turned bush with a bore: part "VWSHAFT" builds it in 3D (its values are not used).
inline cw::Standard shaftSolidStandard() {
    cw::Standard s = rectangleStandard();
    s.key = "VWSHAFT3";
    s.outputLists = {{"VWSHAFT", {cw::OutputElement::of("W"), cw::OutputElement::of("H")}}};
    return s;
}

// A closed line drawing of the icon grid: a regular polygon of `sides` corners in per cent of the
// cell (centre 50/50, radius 40), the first corner repeated at the end.
inline std::string polygonIcon(int sides) {
    std::string d;
    for (int i = 0; i <= sides; ++i) {
        double a = 6.283185307179586 * (i % sides) / sides + 0.3;
        d += static_cast<char>(50 + static_cast<int>(40 * std::cos(a)));
        d += static_cast<char>(50 + static_cast<int>(40 * std::sin(a)));
    }
    return d;
}

// A standard whose part "PART" has view options: view 2 (front) in variations 1 and 2, view 3
// (top) in variation 0 and state 4 as "E" and "S", and view 4 (left) linked to view 3.
inline cw::Standard viewOptionsStandard() {
    cw::Standard s = simpleStandard("PVIEW", "Views");
    s.outputLists = {{"PART", {cw::OutputElement::of("D")}}};
    s.viewRecords = {{0, true, 'E', 2, 1, 0},
                     {0, true, 'E', 2, 2, 0},
                     {0, true, 'S', 2, 1, 5},
                     {0, true, 'E', 3, 0, 4},
                     {0, true, 'S', 3, 0, 4}};
    s.viewTexts = {{2, 0, "Var one", 1},
                   {2, 0, "Var two", 2},
                   {3, 0, "State four", 4},
                   {3, 0, "State five", 5},
                   {5, 0, "linked", 4}};
    s.viewLinks = {{0, 4, 3, {90, 0, 0}}};
    return s;
}

// The view icons of "PART" for viewOptionsStandard: 0 front/1/0/E, 1 top/0/4/E, 2 top/0/4/S, and
// five more of the front in variation 2; a view icon of another part; FM icons for the
// characteristic dialogs ("Diameter", "Form A" .. "Form F" as line drawings, "Text" as a text item,
// "Logo" as the product item).
inline std::vector<cw::IconRecord> viewIconRecords() {
    auto view = [](int n, std::string ans, std::string anv, std::string ebz, std::string dsg) {
        return cw::IconRecord{"VIEW", "PART", polygonIcon(n), {{"ans", ans}, {"anv", anv}, {"ebz", ebz}, {"dsg", dsg}}};
    };
    std::vector<cw::IconRecord> r = {view(3, "2", "1", "0", "E"), view(4, "3", "0", "4", "E"),
                                     view(5, "3", "0", "4", "S")};
    for (int i = 0; i < 5; ++i) r.push_back(view(6 + i, "2", "2", "0", "E"));
    r.push_back({"VIEW", "OTHER", polygonIcon(8), {{"ans", "2"}}});
    r.push_back({"FM", "Diameter", polygonIcon(12), {}});
    for (int i = 0; i < 6; ++i) r.push_back({"FM", std::string("Form ") + char('A' + i), polygonIcon(3 + i), {}});
    r.push_back({"FM", "Text", "\xFF\xFF\xFF\xFFHexagon socket head screw", {}});
    r.push_back({"FM", "Logo", "\xFF\xFF\xFF\xFFTESSARON", {}});
    return r;
}

inline void writeDatabase(const std::filesystem::path& file, const std::vector<cw::Standard>& standards) {
    cw::writeFile(file, cw::buildDatabase(standards).bytes);
}

}  // namespace meru::viewer::testing
