#include "meru/viewer/prefs.h"

#include <array>
#include <cstdlib>
#include <system_error>

#include "meru/config.h"
#include "meru/fs.h"
#include "meru/viewer/prefs_archive.h"
#include "meru/viewer/routines.h"
#include "meru/viewer/viewer_strings.h"

namespace meru::viewer {
namespace {

namespace stdfs = std::filesystem;

constexpr std::array<Rgb, 18> kIconColorTable{{
    {192, 220, 192},
    {0, 128, 128},
    {166, 202, 240},
    {255, 0, 0},
    {255, 255, 0},
    {128, 128, 0},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 255},
    {128, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 0, 255},
    {128, 0, 128},
    {0, 0, 0},
    {128, 128, 128},
    {192, 192, 192},
    {255, 255, 255},
}};

}  // namespace

CappPrefs::CappPrefs() {
    SetBaseDefaults();
    SetVersionDefaults(0);
    m_catalogPath = meru::fs::installDir().string();
}

void CappPrefs::SetBaseDefaults() {
    m_reservedA = 0;
    m_reservedB = 0;
    m_centerlineMode = 3;
    m_flags = 0x24;
    m_centerlineCoverage = 1.0;
    m_dxfLinetypes = {"CONTINUOUS", "", "", "GESTRICHELT", "STRICHPUNKT", "", "", "STRICHPUNKT"};
    m_dxfColors = {6, 1, 5, 0, 3, 2, 4, 7, 4, 4};
    m_dxfLayers.assign(6, "0");
    m_iconColors = {2, 10, 1, 11, 1};
    m_columnOrder = {0, 1, 2, 3, 4};
    m_columnWidths = {7, 17, 6, 7, 4};
    m_windowPlacement.clear();
    m_bomFile.clear();
    m_defaultOutputFile.clear();
    m_cad2D = 0;
    m_caddyLinetypes = {0, 5, 8, 1, 3, 4, 4, 3};
    m_caddyColors = {7, 3, 5, 1, 6, 2, 4, 0, 1, 1};
    m_caddyWidths.assign(5, 0.0);
    m_caddyLayers = {"KONTUR", "HATCH", "TEXT"};
    m_initialRepresentation = 1;
    m_representationChosen = false;
}

void CappPrefs::SetVersionDefaults(int v) {
    if (v == 0) {
        m_ustnScale = 1000.0;
        m_ustnLinetypes = {0, 7, 7, 5, 4, 6, 0, 4};
        m_ustnColors.assign(10, 1);
        m_ustnWeights.assign(5, 0);
        m_ustnLevels = {1, 1, 1};
        m_symbolScale = 1.0;
    }
    if (v < 2) {
        m_ppcLinetypes.assign(8, "");
        m_ppcColors.assign(10, 0);
        m_ppcWidths.assign(5, 0.0);
        m_me10Linetypes.assign(8, 0);
        m_me10Colors.assign(10, 0);
        m_me10Widths.assign(5, 0.0);
    }
    if (v < 3) {
        m_megaLinetypes = {1, 8, 10, 3, 4, 6, 1, 4};
        m_megaColors.assign(10, 1);
        m_megaWidths.assign(5, 1);
        m_megaPens.assign(5, 1);
        m_megaWidthColors.assign(5, 0);
        m_megaLayers = {1, 1, 1};
        m_megaGroups = {1, 1, 1};
    }
    if (v < 4) m_reservedC = 0;
    if (v < 5) {
        m_segmentsRotation = 20;
        m_segmentsArcs = 20;
        m_segmentsSpheres = 10;
    }
    if (v < 6) {
        m_stepProtocol = 0;
        m_cad3D = 0;
        m_stepSurfaces = 1;
    }
    if (v <= 6) {
        m_caddyAnglePrecision = 3;
        m_caddyDistancePrecision = 10;
        m_caddyJoinFeatures = 1;
    }
}

void CappPrefs::SetDefaults(const stdfs::path& file) {
    ErrorBox(msg::PrefsFaulty, file.string());
    SetAllDefaults();
}

void CappPrefs::SetAllDefaults() {
    SetBaseDefaults();
    SetVersionDefaults(0);
}

void CappPrefs::Serialize(ArchiveWriter& out) const {
    out.u16(static_cast<uint16_t>((m_centerlineMode & 0xFF) | (kVersion << 8)));
    out.u16(static_cast<uint16_t>(m_reservedA));
    out.u16(static_cast<uint16_t>(m_flags));
    out.u16(static_cast<uint16_t>(m_reservedB));
    out.f64(m_centerlineCoverage);
    out.text(m_bomFile);
    out.i32(m_cad2D);
    out.textList(m_dxfLinetypes);
    out.textList(m_dxfLayers);
    for (const auto* l : {&m_dxfColors, &m_iconColors, &m_columnOrder, &m_columnWidths, &m_windowPlacement,
                          &m_caddyLinetypes, &m_caddyColors})
        out.intList(*l);
    out.realList(m_caddyWidths);
    out.textList(m_caddyLayers);
    out.f64(m_ustnScale);
    out.f64(m_symbolScale);
    for (const auto* l : {&m_ustnLinetypes, &m_ustnColors, &m_ustnWeights, &m_ustnLevels}) out.intList(*l);
    out.textList(m_ppcLinetypes);
    out.intList(m_ppcColors);
    out.realList(m_ppcWidths);
    out.intList(m_me10Linetypes);
    out.intList(m_me10Colors);
    out.realList(m_me10Widths);
    out.text(m_defaultOutputFile);
    for (const auto* l : {&m_megaLinetypes, &m_megaColors, &m_megaWidths, &m_megaPens, &m_megaWidthColors,
                          &m_megaLayers, &m_megaGroups})
        out.intList(*l);
    out.i32(m_reservedC);
    out.u32(m_segmentsRotation);
    out.u32(m_segmentsArcs);
    out.u32(m_segmentsSpheres);
    out.i32(m_stepProtocol);
    out.i32(m_stepSurfaces);
    out.i32(m_cad3D);
    out.i32(m_caddyAnglePrecision);
    out.i32(m_caddyDistancePrecision);
    out.i32(m_caddyJoinFeatures);
    out.i32(m_initialRepresentation);
    out.i32(m_representationChosen ? 1 : 0);
}

void CappPrefs::Serialize(ArchiveReader& in) {
    uint16_t first = in.u16();
    m_centerlineMode = first & 0xFF;
    int v = first >> 8;
    m_reservedA = in.u16();
    m_flags = in.u16();
    m_reservedB = in.u16();
    m_centerlineCoverage = in.f64();
    m_bomFile = in.text();
    m_cad2D = in.i32();
    m_dxfLinetypes = in.textList();
    m_dxfLayers = in.textList();
    if (m_dxfLayers.size() < 6) m_dxfLayers.resize(6);
    for (auto* l : {&m_dxfColors, &m_iconColors, &m_columnOrder, &m_columnWidths, &m_windowPlacement, &m_caddyLinetypes,
                    &m_caddyColors})
        *l = in.intList();
    m_caddyWidths = in.realList();
    m_caddyLayers = in.textList();
    if (v >= 1) {
        m_ustnScale = in.f64();
        m_symbolScale = in.f64();
        for (auto* l : {&m_ustnLinetypes, &m_ustnColors, &m_ustnWeights, &m_ustnLevels}) *l = in.intList();
    }
    if (v >= 2) {
        m_ppcLinetypes = in.textList();
        m_ppcColors = in.intList();
        m_ppcWidths = in.realList();
        m_me10Linetypes = in.intList();
        m_me10Colors = in.intList();
        m_me10Widths = in.realList();
    }
    if (v >= 3) {
        m_defaultOutputFile = in.text();
        for (auto* l : {&m_megaLinetypes, &m_megaColors, &m_megaWidths, &m_megaPens, &m_megaWidthColors, &m_megaLayers,
                        &m_megaGroups})
            *l = in.intList();
    }
    if (v >= 4) m_reservedC = in.i32();
    if (v >= 5) {
        m_segmentsRotation = in.u32();
        m_segmentsArcs = in.u32();
        m_segmentsSpheres = in.u32();
    }
    if (v >= 6) {
        m_stepProtocol = in.i32();
        m_stepSurfaces = in.i32();
        m_cad3D = in.i32();
    }
    if (v >= 7) {
        m_caddyAnglePrecision = in.i32();
        m_caddyDistancePrecision = in.i32();
        m_caddyJoinFeatures = in.i32();
    }
    if (v >= 8) m_initialRepresentation = in.i32();
    if (v >= 9) m_representationChosen = in.i32() == 1;
    if (v < 8) m_initialRepresentation = 1;
    if (v < 9) m_representationChosen = false;
    SetVersionDefaults(v);
}

stdfs::path CappPrefs::ConfigFolder() {
    auto configured =
        meru::config::store(meru::config::Scope::Machine).getString("Software\\Meru\\Tessaron-KIV", "Configpath");
    if (configured && !configured->empty()) return stdfs::path(*configured);
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg) return stdfs::path(xdg) / "meru";
    const char* home = std::getenv("HOME");
    return stdfs::path(home && *home ? home : ".") / ".config" / "meru";
}

stdfs::path CappPrefs::FilePath() { return ConfigFolder() / kFileName; }

bool CappPrefs::Load() { return Load(FilePath()); }

bool CappPrefs::Load(const stdfs::path& file) {
    if (!LoadQuietly(file)) ErrorBox(msg::PrefsFaulty, file.string());
    return true;
}

bool CappPrefs::LoadQuietly(const stdfs::path& file) {
    bool read = false;
    if (auto data = meru::fs::readFile(file)) {
        // Read into a copy so that a faulty file leaves nothing half-read behind.
        CappPrefs loaded(*this);
        try {
            ArchiveReader in(*data);
            loaded.Serialize(in);
            *this = std::move(loaded);
            read = true;
        } catch (const ArchiveError&) {
        }
    }
    if (!read) SetAllDefaults();
    m_catalogPath = meru::fs::installDir().string();
    return read;
}

bool CappPrefs::Save() const { return Save(FilePath()); }

bool CappPrefs::Save(const stdfs::path& file) const {
    ArchiveWriter out;
    Serialize(out);
    std::error_code ec;
    if (file.has_parent_path()) stdfs::create_directories(file.parent_path(), ec);
    if (meru::fs::writeFileAtomic(file, out.bytes())) return true;
    // A read-only file in a read-only setting: make it writable and try once more.
    stdfs::permissions(file, stdfs::perms::owner_write, stdfs::perm_options::add, ec);
    if (meru::fs::writeFileAtomic(file, out.bytes())) return true;
    ErrorBox(msg::PrefsSaveFaulty);
    return false;
}

Rgb CappPrefs::IconTableColor(int index) {
    if (index < 0 || index >= static_cast<int>(kIconColorTable.size())) return {};
    return kIconColorTable[static_cast<size_t>(index)];
}

Rgb CappPrefs::GetIconColor(int i) const {
    if (i < 0 || i >= static_cast<int>(m_iconColors.size())) return {};
    return IconTableColor(m_iconColors[static_cast<size_t>(i)]);
}

}  // namespace meru::viewer
