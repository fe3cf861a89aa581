#include "report.h"

#include <map>
#include <nlohmann/json.hpp>

namespace partrun {

namespace {

const char* kindName(uint8_t kind) {
    switch (kind) {
    case dk::Line: return "LINE";
    case dk::Circle: return "CIRCLE";
    case dk::Arc: return "ARC";
    case dk::Polyline: return "POLYLINE";
    case dk::Trace: return "TRACE";
    case dk::Text: return "TEXT";
    case dk::Vertex: return "VERTEX";
    case dk::Insert: return "INSERT";
    case dk::Seqend: return "SEQEND";
    case dk::Face3d: return "3DFACE";
    case dk::Block: return "BLOCK";
    case dk::Point: return "POINT";
    case dk::Attrib: return "ATTRIB";
    case dk::InfoPoint: return "INFO";
    case dk::InfoRecord02: return "INFO02";
    case dk::InfoRecord03: return "INFO03";
    case dk::PartMarker: return "PART";
    default: return "OTHER";
    }
}

// The width a node was drawn with: the output puts each width on a layer of its own.
int widthOf(const DrawingNode* n) {
    static const int kWidth[5] = {1, 3, 2, 4, 5};
    return n->layerIndex < 5 ? kWidth[n->layerIndex] : 0;
}

nlohmann::json entities(const DrawingDocument* doc) {
    std::map<std::string, int> counts;
    if (doc)
        for (const DrawingNode* n = doc->entities; n; n = n->next) {
            std::string key = std::string(kindName(n->kind)) + " w" + std::to_string(widthOf(n)) + " f" +
                              std::to_string(n->lineTypeIndex + 1);
            ++counts[key];
        }
    return nlohmann::json(counts);
}

}  // namespace

std::string reportJson(const RunFacts& f) {
    nlohmann::json j;
    j["family"] = f.family;
    j["code"] = f.code;
    j["status"] = f.status;
    j["messages"] = f.messages;
    j["kernel_message_boxes"] = f.kernelMessageBoxes;
    j["kernel_messages"] = f.kernelMessages;
    j["entities"] = entities(f.doc);
    if (!f.dxf.empty()) j["dxf"] = f.dxf;
    if (!f.png.empty()) j["png"] = f.png;
    return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace partrun
