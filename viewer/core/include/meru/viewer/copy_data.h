// The records a second viewer instance hands over to the running one (WM_COPYDATA layouts):
//
//   CopyDataDirect 0x94B3A9, 516 bytes: uint32 BOM flag (1 BOM mode; the receiver tests the low
//                  16 bits), the command file in 256 bytes from offset 4, the catalog folder of
//                  option k in 256 bytes from offset 260; texts NUL-terminated when shorter
//   CopyDataImport 0x12DA17: one byte BOM flag, the path of option c, NUL
//   CopyDataDXF    0x149689: one byte BOM flag, the path of option w, NUL
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meru/instance.h"
#include "meru/viewer/command_line.h"

namespace meru::viewer {

constexpr uint32_t kCopyDataDirect = 0x94B3A9;
constexpr uint32_t kCopyDataImport = 0x12DA17;
constexpr uint32_t kCopyDataDXF = 0x149689;
constexpr std::size_t kCopyDataDirectSize = 516;
constexpr std::size_t kCopyDataTextField = 256;

// nullopt when a text does not fit its 256-byte field.
std::optional<std::string> EncodeCopyDataDirect(bool bom, std::string_view commandFile, std::string_view catalogPath);
std::string EncodeCopyDataPath(bool bom, std::string_view path);

struct CopyDataDirect {
    uint32_t bomFlag = 0;
    std::string commandFile;
    std::string catalogPath;
    bool bomMode() const { return (bomFlag & 0xFFFF) == 1; }
};
// nullopt for a record shorter than 516 bytes; each field is read up to its NUL or its end.
std::optional<CopyDataDirect> DecodeCopyDataDirect(std::string_view bytes);

struct CopyDataPath {
    bool bomMode = false;
    std::string path;
};
// nullopt for a record without its flag byte; the path ends at its NUL or at the record's end.
std::optional<CopyDataPath> DecodeCopyDataPath(std::string_view bytes);

// What a second instance sends for its command line, in this order: c, w, then x or q.
// Relative paths are made absolute in this process's working folder (the running viewer works
// in its own). Texts that cannot be handed over are named in skipped.
std::vector<instance::Record> HandOverRecords(const CappCmdLineInfo& cmd, std::vector<std::string>* skipped = nullptr);

}  // namespace meru::viewer
