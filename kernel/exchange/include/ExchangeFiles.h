// Files of the CAD exchange export. The fixed names ("fnm.tmp", "spl.tmp", "MRtmp.tid") and the
// block files live in a private per-user folder (mode 0700) under the temporary folder. Exchange
// texts are written with CR LF line ends; the writers themselves write plain line feeds.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "MRISOExport.h"

namespace mriso {

// The folder of the exchange files; nothing when it cannot be made private.
MRISO_API std::optional<std::filesystem::path> ExchangeTempDir();
// A new empty file "tmp..." in that folder.
MRISO_API std::optional<std::filesystem::path> NewExchangeTempFile();
// Writes the text with every line feed turned into CR LF (replacing the file).
MRISO_API bool WriteExchangeText(const std::filesystem::path& file, const std::string& text);
// The file's text with CR LF turned back into line feeds.
MRISO_API std::optional<std::string> ReadExchangeText(const std::filesystem::path& file);

// The supplier of a block file: its group number from "fnm.tmp" (lines "number path", the path
// being the rest of the line), then that group's supplier from "spl.tmp" (lines "number name").
// Empty when a file or a match is missing.
MRISO_API std::string FindSupplierOfFile(const std::string& blockFile);

}  // namespace mriso
