// Registry and profile settings as INI files. A key path ("Software\\Meru\\Tessaron-KIV") is a
// section, a value name a key; both are compared without case.
// User scope:    $XDG_CONFIG_HOME/meru/registry.ini (~/.config/meru/registry.ini)
// Machine scope: $MERU_MACHINE_CONFIG or /etc/meru/registry.ini
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace meru::config {

enum class Scope { User, Machine };

class Store {
public:
    Store() = default;
    explicit Store(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }
    // Reads the file; a missing file is an empty store. False only for an unreadable file.
    bool load();
    // Writes a temporary file beside the target and renames it over the target.
    bool save() const;

    bool hasKey(std::string_view keyPath) const;
    // "Open or create": true when the key existed or was created. A key path holding a line
    // break is refused.
    bool createKey(std::string_view keyPath);
    bool removeKey(std::string_view keyPath);

    std::optional<std::string> getString(std::string_view keyPath, std::string_view name) const;
    std::optional<int64_t> getInt(std::string_view keyPath, std::string_view name) const;
    // Any value survives save and load. False, and nothing stored, for a name the file cannot
    // give back: one holding a line break or "=", with a blank or tab at either end, or starting
    // with ";" or "#"; and for a key path createKey refuses.
    bool setString(std::string_view keyPath, std::string_view name, std::string_view value);
    bool setInt(std::string_view keyPath, std::string_view name, int64_t value);
    bool removeValue(std::string_view keyPath, std::string_view name);
    std::vector<std::string> valueNames(std::string_view keyPath) const;

private:
    struct Section {
        std::string name;  // as first written
        std::vector<std::pair<std::string, std::string>> values;
    };
    Section* find(std::string_view keyPath);
    const Section* find(std::string_view keyPath) const;

    std::filesystem::path file_;
    std::vector<Section> sections_;
};

std::filesystem::path defaultFile(Scope scope);
// Process-wide stores, loaded on first use. resetForTests() drops them (paths re-read from env).
Store& store(Scope scope);
void resetForTests();

}  // namespace meru::config
