// The state of one GenCAD object and the steps of an action (shared by the object, the action
// string reader and the generation of one part).
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog_context.h"
#include "meru/parthost/part_request.h"
#include "mrgendxf/gencad.h"
#include "tessaron/drawing_document.h"

class CMRISO13584;

namespace mrgendxf {

inline constexpr std::size_t kMaxEntries = 200;
inline constexpr std::size_t kMaxEntryName = 6;
inline constexpr std::size_t kMaxEntryValue = 64;

// Bits of the flag word handed to each part (the part request's control element 4).
namespace flag {
inline constexpr int32_t NewDrawing = 0x1;
inline constexpr int32_t GroupPart = 0x2;
inline constexpr int32_t LastPart = 0x4;
inline constexpr int32_t Hatching = 0x20;
}  // namespace flag

// The part being generated, as the action string gives it.
struct PartRequestData {
    std::string standard;
    int32_t id = 0;
    int32_t view = 0, variant = 0, state = 0, level = 0;
    std::array<double, 6> reals{};  // 2D: x, y, angle; 3D: x, y, z and the three angles
    std::vector<CharacteristicEntry> entries;
    std::string groupText;
    bool group = false;
    bool threeD = false;
};

struct GenCAD::Impl {
    Impl();
    ~Impl();

    // Error information.
    void Publish(std::string text);
    Status ReportActionError(int number, std::initializer_list<std::string_view> args);

    void ResetDrawingDefaults();
    void ClearPartTexts();
    // A fresh kernel facade with the object's options (an empty model).
    void RenewKernel();
    bool UnderCatalogRoots(const std::filesystem::path& path) const;
    // The real path of an existing file or folder, its links resolved, when that lies under a
    // catalog root; nothing otherwise. Every file the generator opens is taken through it.
    std::optional<std::filesystem::path> RealPathUnderRoots(const std::filesystem::path& path) const;

    Status RunAction(std::string_view text);
    // Reads the action string; checkOnly evaluates each part's catalog values instead of
    // generating it and writes nothing.
    Status ReadAction(std::string_view text, bool checkOnly);
    // The catalog evaluation of the requested part (into out when given).
    Status EvaluateRequest(PartEvaluation* out = nullptr);
    Status GeneratePart(int32_t flags);
    int SearchPartLibraries(const std::string& folder, meru::parthost::PartRequest& request, int depth = 0);
    int CallPart(const std::string& library, meru::parthost::PartRequest& request);
    void AppendBomText();
    void AddBomInformation(meru::parthost::PartRequest& request, int32_t flags);

    CatalogContext catalog;
    std::unique_ptr<CMRISO13584> kernel;
    DrawingDocument drawing{};

    std::string basePath;  // as written
    std::string dxfFile;
    int32_t forceOutput = 0, exportConnPoints = 0, cadSys = 0, exportBomPoints = 0, exportAsmBomPoints = 0,
            exportVEFHeader = 0, createBomPoints = 0;
    uint16_t clipVersion = 1;
    bool stepOutput = false;
    std::vector<std::filesystem::path> roots;

    PartRequestData request;
    std::string title, standardText, designation, completePart;
    std::vector<std::string> bomTexts;
    std::optional<ErrorInfo> lastError;
};

}  // namespace mrgendxf
