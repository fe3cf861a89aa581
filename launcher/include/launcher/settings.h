// The launcher's settings file, its data folder, the interface-text table and the paths of the
// data files by kind. Files are single-byte text; lines end with CR LF or LF.
#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace meru::launcher {

namespace stdfs = std::filesystem;

// Result codes shared by the launcher's operations.
enum Result : int { kOk = 0, kNoMemory = 40, kOpenFailed = 51, kReadFailed = 55, kBadKind = 60 };

// The data folder: $XDG_DATA_HOME/meru/kavex, else ~/.local/share/meru/kavex.
stdfs::path defaultDataFolder();

// The user code from a "KVX_USER" value: its first three characters when they are letters,
// digits or "_"; nullopt when the value is missing or holds any other character.
std::optional<std::string> userCodeFrom(const char* value);
// The extension of the per-user files: the user code, or "KVX" when none is set.
std::string userExtension(const std::optional<std::string>& userCode);

// The fields of one line of a comma file: at most n, split at ","; CR and LF at the end dropped.
std::vector<std::string> splitCommaLine(std::string_view line, std::size_t n);
// Decimal integer as the settings read it: blanks, sign, digits; no digits read as 0.
int readInt(std::string_view text);

inline constexpr int kSettingsLines = 20;

struct Settings {
    char languageLetter = 'D';
    int line2 = 0;
    int placementDialog = 0;  // line 3: ask for offset and rotations before the check
    int bomLogSwitch = 0;     // line 4: 0 writes the BOM attribute line into the log
    bool logOn = false;       // line 5 is 1
    int line6 = 6;
    int absoluteFolders = 0;              // line 7
    std::array<stdfs::path, 10> folders;  // [0] the data folder, [1..9] from lines 8 to 16
    std::array<std::string, kSettingsLines> comments;
    std::string line18;
    std::vector<int> missingLines;  // lines the file lacked; they took their defaults
};

struct SettingsFiles {
    stdfs::path dataFolder;      // where the per-user files live
    stdfs::path templateFolder;  // where "KAVEXINI3D.KVX" ships
    std::optional<std::string> userCode;
};

struct SettingsResult {
    int result = kOk;
    std::string message;  // what went wrong, for the user
};

// Reads "KAVEXINI3D.<user>" from the data folder, copying the shipped template there first when
// it is missing. Missing lines keep the defaults and are listed in settings.missingLines.
SettingsResult readSettings(const SettingsFiles& files, Settings& settings);

// The interface texts, index 0 to 100; a missing text reads as empty.
class InterfaceTexts {
public:
    static constexpr int kMaxIndex = 100;
    // Loads "HTTXTDL<l>.KVX" lines "index,text"; kOpenFailed keeps the table as it was.
    // Lines whose index lies outside 0-100 are skipped and listed in rejected().
    int load(const stdfs::path& file);
    // Whether a file was read.
    bool loaded() const { return loaded_; }
    const std::string& text(int index) const;
    bool has(int index) const;
    const std::vector<std::string>& rejected() const { return rejected_; }

private:
    std::array<std::optional<std::string>, kMaxIndex + 1> texts_;
    std::vector<std::string> rejected_;
    bool loaded_ = false;
};

// Path of a data file by kind 1-11 (folder and prefix by kind; kind 7 takes the user code as
// extension); nullopt for any other kind.
std::optional<stdfs::path> dataFilePath(int kind, std::string_view name, std::string_view extension,
                                        const Settings& settings, const std::optional<std::string>& userCode);

// "HTTXTDL<l>.KVX" and "HTERRDL<l>.KVX" in folder 5.
stdfs::path interfaceTextPath(const Settings& settings);
stdfs::path errorTextPath(const Settings& settings);

}  // namespace meru::launcher
