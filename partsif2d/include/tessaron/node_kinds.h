// The names of the drawing document's node kinds, as dumps and reports print them.
#pragma once
#include <cstdint>

#include "tessaron/drawing_document.h"

// "LINE", "INFO", "PART" ... for a node kind; "?" for a kind the document does not know.
inline const char* DxfNodeKindName(uint8_t kind) {
    struct Row {
        uint8_t kind;
        const char* name;
    };
    static constexpr Row kRows[] = {
        {dk::Line, "LINE"},           {dk::Circle, "CIRCLE"}, {dk::Arc, "ARC"},         {dk::Polyline, "POLYLINE"},
        {dk::Trace, "TRACE"},         {dk::Text, "TEXT"},     {dk::Vertex, "VERTEX"},   {dk::Insert, "INSERT"},
        {dk::Seqend, "SEQEND"},       {dk::Face3d, "3DFACE"}, {dk::Block, "BLOCK"},     {dk::Point, "POINT"},
        {dk::Layer, "LAYER"},         {dk::Attrib, "ATTRIB"}, {dk::InfoPoint, "INFO"},  {dk::InfoRecord02, "INFO02"},
        {dk::InfoRecord03, "INFO03"}, {dk::Ltype, "LTYPE"},   {dk::PartMarker, "PART"},
    };
    for (const Row& r : kRows)
        if (r.kind == kind) return r.name;
    return "?";
}
