// The records every root writes for its part: the BOM texts of the request, the 3D BOM point
// with its twelve fields and "stl_weight", and the 2D information entity with its three texts,
// the main text and "stl_weight". The texts follow the supplier's conventions of the geared-motor
// catalog: order code, three descriptions, a short text and the weight.
#pragma once
#include <cstdint>
#include <string>

namespace tivrend {

struct BomTexts {
    std::string order, desc1, desc2, desc3, shortText, weight;
    std::string supplierCode = "TVL";
    std::string supplier;  // "Tivrend Ivelt GmbH" in 21 characters
    std::string blankText = " ";
    std::string weightWithUnit;  // 60 characters, or empty for a blank weight text
};

// The six BOM texts from PartTexts(first) on; a blank order code takes the first 30 characters
// of the second description.
BomTexts ReadBomTexts(char* texts, int32_t first);

// The BOM point at (dx, dy, dz) from the origin of the 3D model, fixed.
void WriteBomPoint(const BomTexts& t, double dx, double dy, double dz);

// The information entity of a 2D view at the origin point, moved by (dx, dy) while it is made
// when `move` is set; fixed.
void WriteInformationEntity(const BomTexts& t, int32_t origin, bool move, double dx, double dy);

}  // namespace tivrend
