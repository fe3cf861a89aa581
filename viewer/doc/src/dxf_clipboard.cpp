/*
 * Builds the clipboard's DXF bytes by writing the drawing to a temporary file with 12 decimals and
 * reading it back; a failed write is reported, but the file is still read.
 */
#include <filesystem>
#include <unistd.h>

#include "meru/fs.h"
#include "meru/viewer/clipboard_formats.h"
#include "meru/viewer/routines.h"

namespace meru::viewer {

std::optional<std::string> BuildDxfClipboardData(DrawingDocument& drawing) {
    auto file = fs::makeTempFile("tsr", ".dxf");
    if (!file) return std::nullopt;
    ::close(file->fd);
    drawing.decimals = 12;
    if (DxfWriteFile(&drawing, file->path.c_str()) != 0) ErrorBox(544, file->path.string());
    auto bytes = fs::readFile(file->path);
    if (!bytes) return std::nullopt;  // the file stays for a look at it
    std::error_code ec;
    std::filesystem::remove(file->path, ec);
    return bytes;
}

}  // namespace meru::viewer
