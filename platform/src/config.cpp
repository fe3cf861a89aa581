#include "meru/config.h"

#include "meru/fs.h"
#include "meru/plain_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace meru::config {
namespace {

bool equalNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Values are stored escaped so that any byte string survives a line-oriented file whose lines
// are trimmed on load: line breaks, tabs and backslashes always, blanks at either end.
std::string escape(std::string_view v) {
    std::string out;
    for (size_t i = 0; i < v.size(); ++i) {
        switch (v[i]) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case ' ': out += i == 0 || i + 1 == v.size() ? "\\s" : " "; break;
        default: out += v[i];
        }
    }
    return out;
}

std::string unescape(std::string_view v) {
    std::string out;
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '\\' && i + 1 < v.size()) {
            char n = v[++i];
            out += n == 'n' ? '\n' : n == 'r' ? '\r' : n == 't' ? '\t' : n == 's' ? ' ' : n;
        } else {
            out += v[i];
        }
    }
    return out;
}

// A key path or value name that the file would give back changed: a line break splits its line;
// in a value name an "=" ends the name, blanks at either end are trimmed and a leading ";" or "#"
// makes the line a comment.
bool carriesKeyPath(std::string_view keyPath) {
    return !keyPath.empty() && keyPath.find_first_of("\r\n") == std::string_view::npos;
}
bool carriesName(std::string_view name) {
    if (name.find_first_of("\r\n=") != std::string_view::npos) return false;
    if (name.empty()) return true;
    return !isBlank(name.front()) && !isBlank(name.back()) && name.front() != ';' && name.front() != '#';
}

}  // namespace

Store::Store(std::filesystem::path file) : file_(std::move(file)) {}

bool Store::load() {
    sections_.clear();
    std::ifstream in = fs::openInput(file_);
    if (!in) return !std::filesystem::exists(file_);
    std::string line;
    Section* current = nullptr;
    while (std::getline(in, line)) {
        std::string_view l = trim(line);
        if (l.empty() || l.front() == ';' || l.front() == '#') continue;
        if (l.front() == '[' && l.back() == ']') {
            std::string name(l.substr(1, l.size() - 2));
            current = find(name);
            if (!current) {
                sections_.push_back({name, {}});
                current = &sections_.back();
            }
            continue;
        }
        size_t eq = l.find('=');
        if (!current || eq == std::string_view::npos) continue;
        current->values.emplace_back(std::string(trim(l.substr(0, eq))), unescape(trim(l.substr(eq + 1))));
    }
    return true;
}

bool Store::save() const {
    std::ostringstream out;
    for (const Section& s : sections_) {
        out << '[' << s.name << "]\n";
        for (const auto& [k, v] : s.values) out << k << '=' << escape(v) << '\n';
        out << '\n';
    }
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    return fs::writeFileAtomic(file_, out.str());
}

Store::Section* Store::find(std::string_view keyPath) {
    for (Section& s : sections_)
        if (equalNoCase(s.name, keyPath)) return &s;
    return nullptr;
}

const Store::Section* Store::find(std::string_view keyPath) const { return const_cast<Store*>(this)->find(keyPath); }

bool Store::hasKey(std::string_view keyPath) const { return find(keyPath) != nullptr; }

bool Store::createKey(std::string_view keyPath) {
    if (!carriesKeyPath(keyPath)) return false;
    if (!find(keyPath)) sections_.push_back({std::string(keyPath), {}});
    return true;
}

bool Store::removeKey(std::string_view keyPath) {
    auto it = std::find_if(sections_.begin(), sections_.end(),
                           [&](const Section& s) { return equalNoCase(s.name, keyPath); });
    if (it == sections_.end()) return false;
    sections_.erase(it);
    return true;
}

std::optional<std::string> Store::getString(std::string_view keyPath, std::string_view name) const {
    const Section* s = find(keyPath);
    if (!s) return std::nullopt;
    for (const auto& [k, v] : s->values)
        if (equalNoCase(k, name)) return v;
    return std::nullopt;
}

std::optional<int64_t> Store::getInt(std::string_view keyPath, std::string_view name) const {
    auto text = getString(keyPath, name);
    if (!text) return std::nullopt;
    int64_t value = 0;
    std::string_view t = trim(*text);
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (ec != std::errc() || ptr != t.data() + t.size()) return std::nullopt;
    return value;
}

bool Store::setString(std::string_view keyPath, std::string_view name, std::string_view value) {
    if (!carriesName(name) || !createKey(keyPath)) return false;
    Section* s = find(keyPath);
    for (auto& [k, v] : s->values)
        if (equalNoCase(k, name)) {
            v = value;
            return true;
        }
    s->values.emplace_back(std::string(name), std::string(value));
    return true;
}

bool Store::setInt(std::string_view keyPath, std::string_view name, int64_t value) {
    return setString(keyPath, name, std::to_string(value));
}

bool Store::removeValue(std::string_view keyPath, std::string_view name) {
    Section* s = find(keyPath);
    if (!s) return false;
    auto it =
        std::find_if(s->values.begin(), s->values.end(), [&](const auto& kv) { return equalNoCase(kv.first, name); });
    if (it == s->values.end()) return false;
    s->values.erase(it);
    return true;
}

std::vector<std::string> Store::valueNames(std::string_view keyPath) const {
    std::vector<std::string> names;
    if (const Section* s = find(keyPath))
        for (const auto& kv : s->values) names.push_back(kv.first);
    return names;
}

std::filesystem::path defaultFile(Scope scope) {
    if (scope == Scope::Machine) {
        const char* m = std::getenv("MERU_MACHINE_CONFIG");
        return m && *m ? std::filesystem::path(m) : std::filesystem::path("/etc/meru/registry.ini");
    }
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path base;
    if (xdg && *xdg) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home && *home ? home : "/tmp") / ".config";
    }
    return base / "meru" / "registry.ini";
}

namespace {
std::unique_ptr<Store> g_stores[2];
}

Store& store(Scope scope) {
    auto& slot = g_stores[scope == Scope::User ? 0 : 1];
    if (!slot) {
        slot = std::make_unique<Store>(defaultFile(scope));
        slot->load();
    }
    return *slot;
}

void resetForTests() {
    g_stores[0].reset();
    g_stores[1].reset();
}

}  // namespace meru::config
