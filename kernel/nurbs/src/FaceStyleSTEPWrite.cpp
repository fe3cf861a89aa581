#include "FaceStyleSTEPWrite.h"

namespace {
FaceStyleWriter g_writer = nullptr;
}

FaceStyleWriter SetFaceStyleWriter(FaceStyleWriter writer) {
    FaceStyleWriter previous = g_writer;
    g_writer = writer;
    return previous;
}

int WriteFaceStyle(CStyleSurface* style, std::ostream& out, int lastId, std::vector<int>& styledItems) {
    if (!style || !g_writer) return lastId;
    return g_writer(style, out, lastId, styledItems);
}
