// The part request that a host hands to a parts program (PartControl, PartValues, PartTexts) and
// the codes it is filled with. Element numbers count from 1, as the parts programs count.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "meru/catalog/characteristic_engine.h"

namespace meru::parthost {

constexpr int kRequestSize = 311;
constexpr int kRequestTextWidth = 80;

// The three records, cleared before each part.
struct PartRequest {
    std::vector<int32_t> control = std::vector<int32_t>(kRequestSize, 0);
    std::vector<double> values = std::vector<double>(kRequestSize, 0.0);
    std::string texts = std::string(kRequestSize * kRequestTextWidth, '\0');

    int32_t& C(int i) { return control[static_cast<size_t>(i - 1)]; }
    double& V(int i) { return values[static_cast<size_t>(i - 1)]; }
    // Text i, copied and padded with blanks to 80 characters (cut when longer).
    void setText(int i, std::string_view text);
    std::string_view text(int i) const;
};

// 0 "E", 1 "M", any other "S".
char DegreeLetter(int degree);
// The view and its variation written one after the other ("%d%d"): 12 and 3 give 123.
int32_t ViewCode(int view, int variation);

// Output elements from element 11 on: numbers (read from the start of their value text) into
// PartValues, texts into PartTexts.
void FillOutputElements(PartRequest& r, const std::vector<catalog::OutputValue>& elements);

// 360 added while below 0, then 360 subtracted while above 360 (so 360 stays 360).
double NormalizeAngle(double angle);

}  // namespace meru::parthost
