// CappPrefs: every user preference of the viewer, kept in the preferences file "tsrnkiv.cfg"
// (a versioned binary archive, current version 9; see prefs_archive.h for the encoding).
// The file lies in the folder named by the machine setting "Configpath" of
// "Software\Meru\Tessaron-KIV", else in $XDG_CONFIG_HOME/meru/ (~/.config/meru/).
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "meru/viewer/rgb.h"

namespace meru::viewer {

class ArchiveReader;
class ArchiveWriter;

class CappPrefs {
public:
    static constexpr int kVersion = 9;
    static constexpr const char* kFileName = "tsrnkiv.cfg";

    // Option bits of m_flags (only bits 0-15 are kept).
    enum Flag : int32_t {
        kFlagShowIconsInDialogs = 0x0001,  // the characteristic dialogs show the standard's icons
        kFlagSaveOnExit = 0x0004,
        kFlagSkipSingleMenuEntries = 0x0010,
        kFlagAlwaysOn = 0x0020,
        kFlagDashHiddenInGroups = 0x0040,
        kFlagSaveDrawingImmediately = 0x2000,
        kFlagCopyDrawingImmediately = 0x4000,
        kFlagRoundSurfacesToFacets = 0x8000,
    };

    CappPrefs();

    // Reads the file; any failure shows text 500 with the path and sets the defaults. The
    // catalog path becomes the program folder afterwards. Always true.
    bool Load();
    bool Load(const std::filesystem::path& file);
    // As Load, but a missing or faulty file sets the defaults without the text; answers whether
    // the file was read.
    bool LoadQuietly(const std::filesystem::path& file);
    // Writes the file (a temporary beside it, renamed over it; a read-only file is replaced).
    // Failure shows text 503 and returns false.
    bool Save() const;
    bool Save(const std::filesystem::path& file) const;

    void Serialize(ArchiveReader& in);
    void Serialize(ArchiveWriter& out) const;
    void SetDefaults(const std::filesystem::path& file);  // text 500, then all defaults
    void SetAllDefaults();
    void SetVersionDefaults(int version);

    Rgb GetIconColor(int i) const;         // colour of m_iconColors[i]
    static Rgb IconTableColor(int index);  // colour of a table index (0..17)

    // The folder and file of the preferences.
    static std::filesystem::path ConfigFolder();
    static std::filesystem::path FilePath();

    std::vector<std::string> m_dxfLinetypes;
    std::vector<int32_t> m_dxfColors;
    std::vector<std::string> m_dxfLayers;
    std::vector<int32_t> m_iconColors;
    int32_t m_centerlineMode = 3;
    double m_centerlineCoverage = 1.0;
    int32_t m_reservedA = 0;
    int32_t m_flags = 0x24;
    int32_t m_reservedC = 0;
    std::vector<int32_t> m_columnOrder;
    std::vector<int32_t> m_columnWidths;
    std::vector<int32_t> m_windowPlacement;
    int32_t m_reservedB = 0;
    std::string m_bomFile;
    std::string m_catalogPath;
    int32_t m_cad2D = 0;
    int32_t m_cad3D = 0;
    int32_t m_caddyAnglePrecision = 3;
    int32_t m_caddyDistancePrecision = 10;
    int32_t m_caddyJoinFeatures = 1;
    int32_t m_initialRepresentation = 1;
    bool m_representationChosen = false;
    std::vector<int32_t> m_caddyLinetypes;
    std::vector<int32_t> m_caddyColors;
    std::vector<double> m_caddyWidths;
    std::vector<std::string> m_caddyLayers;
    double m_ustnScale = 1000.0;
    std::vector<int32_t> m_ustnLinetypes;
    std::vector<int32_t> m_ustnColors;
    std::vector<int32_t> m_ustnWeights;
    std::vector<int32_t> m_ustnLevels;
    double m_symbolScale = 1.0;
    std::vector<std::string> m_ppcLinetypes;
    std::vector<int32_t> m_ppcColors;
    std::vector<double> m_ppcWidths;
    std::vector<int32_t> m_me10Linetypes;
    std::vector<int32_t> m_me10Colors;
    std::vector<double> m_me10Widths;
    std::string m_defaultOutputFile;
    std::vector<int32_t> m_megaLinetypes;
    std::vector<int32_t> m_megaColors;
    std::vector<int32_t> m_megaWidths;
    std::vector<int32_t> m_megaPens;
    std::vector<int32_t> m_megaWidthColors;
    std::vector<int32_t> m_megaLayers;
    std::vector<int32_t> m_megaGroups;
    uint32_t m_segmentsRotation = 20;
    uint32_t m_segmentsArcs = 20;
    uint32_t m_segmentsSpheres = 10;
    int32_t m_stepProtocol = 0;
    int32_t m_stepSurfaces = 1;

private:
    void SetBaseDefaults();
};

}  // namespace meru::viewer
