/*
 * Overwrites a document's line-type names, layer names and colours with fixed values and switches
 * on its layer mapping.
 */
#include "meru/parthost/layer_scheme.h"

#include <cstdint>

namespace meru::parthost {
namespace {

constexpr uint16_t kLayerMapping = 0x10;  // the drawing's flag word: the fixed layer set

// The document keeps these pointers, not copies; string literals last as long as the program.
const char* const kFixedLineTypes[8] = {"CONTINUOUS", "", "", "DASHED", "DASHDOT", "", "", "DASHDOT"};
const char* const kFixedLayers[5] = {"TESSARON_SOLID", "TESSARON_SOLID_HIDDEN", "TESSARON_SOLID_SYMBOLIC",
                                     "TESSARON_CUTTED", "TESSARON_CENTERLINE"};

}  // namespace

void SetFixedLayerScheme(DrawingDocument& d) {
    for (int i = 0; i < 8; ++i) d.lineTypeNames[i] = kFixedLineTypes[i];
    for (int i = 0; i < 5; ++i) d.layerNames[i] = kFixedLayers[i];
    for (auto& c : d.colourTable) c = 6;
    // Or-ed in, so other flags already set stay.
    d.flagWord |= kLayerMapping;
}

}  // namespace meru::parthost
