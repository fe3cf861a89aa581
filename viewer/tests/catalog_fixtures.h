// Small catalogs for the viewer tests, made with the catalog writer.
#pragma once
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

inline void writeDatabase(const std::filesystem::path& file, const std::vector<cw::Standard>& standards) {
    cw::writeFile(file, cw::buildDatabase(standards).bytes);
}

}  // namespace meru::viewer::testing
