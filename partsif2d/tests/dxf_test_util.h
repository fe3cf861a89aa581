// Helpers of the DXF tests: documents set up as the viewer sets them, files in a private folder.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "meru/fs.h"
#include "tessaron/drawing_document.h"

namespace dxftest {

// A document owned by a test; cleared when it goes.
struct Doc {
    DrawingDocument d{};
    Doc();
    ~Doc() { DxfClearFile(&d); }
    Doc(const Doc&) = delete;
    Doc& operator=(const Doc&) = delete;
    DrawingDocument* operator->() { return &d; }
    DrawingDocument* get() { return &d; }
};

std::filesystem::path dataDir();  // partsif2d/tests/data in the checkout
std::string readText(const std::filesystem::path& file);
void writeText(const std::filesystem::path& file, std::string_view text);

// Number of nodes of a kind in a list.
int count(const DrawingNode* list, uint8_t kind);
// The n-th node of a kind in a list, nullptr when there are fewer.
const DrawingNode* nth(const DrawingNode* list, uint8_t kind, int n = 0);
template <class T>
const T* nthAs(const DrawingNode* list, uint8_t kind, int n = 0) {
    return static_cast<const T*>(nth(list, kind, n));
}

// What check_written_dxf.py should find in the written file: the entities of the document with
// layer, line type, colour and geometry, and the "*MERU*" comment records given, as JSON.
std::string writtenExpectations(const DrawingDocument* d, bool binary, const std::vector<std::string>& comments);

// The world geometry of the drawing's lines, arcs, circles and polylines (their segments), as
// check_world_geometry.py compares it with ezdxf's: JSON.
std::string worldGeometry(const DrawingDocument* d);

}  // namespace dxftest
