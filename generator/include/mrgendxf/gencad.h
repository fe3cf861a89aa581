// The part generator: GenCAD turns action strings into DXF drawings (2D) or exchange files (3D)
// without the catalog viewer. A client sets the catalog folder (BasePath), the output file
// (DxfFile) and the export options, then writes an action string to Action; the object looks
// each part up in the folder's catalog databases, calls its parts program and writes the file.
//
// The members are those of the automation interface IGenCAD. Action returns 0 or
// kStatusBase + the message number, and publishes the message as the object's last error.
// Objects may live side by side; their actions run one at a time in the process (the 2D
// interface and the kernel global theISOEngine are process-wide).
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#define MRGENDXF_EXPORT __attribute__((visibility("default")))

namespace meru::automation {
class Factory;
}

namespace mrgendxf {

using Status = uint32_t;
inline constexpr Status kStatusBase = 0x80040000u;

// Class names and identifiers (kept as constants: registration has no counterpart here).
inline constexpr const char* kProgId = "MRGenCAD.GenCAD.1";
inline constexpr const char* kVersionIndependentProgId = "MRGenCAD.GenCAD";
inline constexpr const char* kClassId = "{6B1D2F40-3C8A-4E57-9A61-5D2E7C0B4A11}";
inline constexpr const char* kInterfaceId = "{6B1D2F41-3C8A-4E57-9A61-5D2E7C0B4A11}";
inline constexpr const char* kLibraryId = "{6B1D2F42-3C8A-4E57-9A61-5D2E7C0B4A11}";

// The error information an Action publishes.
struct ErrorInfo {
    std::string description;  // the message, in the system's code page (Windows-1252)
    std::string source;       // kProgId
    std::string interfaceId;  // kInterfaceId
};

class MRGENDXF_EXPORT GenCAD {
public:
    GenCAD();
    ~GenCAD();
    GenCAD(const GenCAD&) = delete;
    GenCAD& operator=(const GenCAD&) = delete;

    // ---- IGenCAD ----
    std::string BasePath() const;
    // Opens the catalog of that folder (nothing happens for the same folder in any case). The
    // folder must lie under one of the catalog roots; problems are published, the write succeeds.
    Status BasePath(std::string_view folder);
    std::string DxfFile() const;
    Status DxfFile(std::string_view path);
    int32_t ForceOutput() const;
    Status ForceOutput(int32_t v);
    int32_t ExportConnPoints() const;
    Status ExportConnPoints(int32_t v);
    uint16_t ClipVersion() const;
    Status ClipVersion(uint16_t v);
    int32_t CADSys() const;
    Status CADSys(int32_t v);
    int32_t ExportBomPoints() const;
    Status ExportBomPoints(int32_t v);
    int32_t ExportAsmBomPoints() const;
    Status ExportAsmBomPoints(int32_t v);
    int32_t ExportVEFHeader() const;
    Status ExportVEFHeader(int32_t v);
    int32_t CreateBomPoints() const;
    Status CreateBomPoints(int32_t v);
    Status Action(std::string_view text);
    // Shows the About text through the platform's message sink.
    Status About();

    // ---- Beyond IGenCAD ----
    // The last published error information; nullopt before any.
    std::optional<ErrorInfo> LastError() const;
    // The folders under which catalogs (databases and parts programs) may be used. The default
    // comes from the machine setting "CatalogRoots" of "Software\\Meru\\MRGenCAD" (folders
    // separated by ';'). Replacing the roots closes a catalog that no longer lies under them.
    void CatalogRoots(std::vector<std::filesystem::path> roots);
    const std::vector<std::filesystem::path>& CatalogRoots() const;
    // Whether catalogs in the folder may be used: it lies under one of the roots.
    bool UnderCatalogRoots(const std::filesystem::path& folder) const;
    // 3D actions write STEP (AP214) instead of the exchange text.
    void StepOutput(bool on);
    bool StepOutput() const;
    // The text of the About box.
    static std::string AboutText();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// A text of the system's code page (Windows-1252) as UTF-8, for terminals.
MRGENDXF_EXPORT std::string CodePageToUtf8(std::string_view text);

// Registers "MRGenCAD.GenCAD" and "MRGenCAD.GenCAD.1". Text properties: BasePath, DxfFile,
// the option properties as decimal integers, Action (write only; a failed action answers false
// with "0x8004NNNN message"), LastError (read: the description).
MRGENDXF_EXPORT void registerAutomationClasses(meru::automation::Factory& factory);

}  // namespace mrgendxf
