#include "meru/viewer/app_name.h"

#include <algorithm>
#include <cctype>

namespace meru::viewer {
namespace {

std::string upper(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

std::string_view fileName(std::string_view path) {
    std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The catalog program: "TESSARON.EXE" anywhere in the value (old entries), or a program file
// named "tessaron" in any case (its name on Linux).
bool namesCatalogProgram(std::string_view value) {
    std::string u = upper(value);
    return u.find("TESSARON.EXE") != std::string::npos || upper(fileName(value)) == "TESSARON";
}

}  // namespace

bool AppNameNeedsWrite(const std::optional<std::string>& current, std::string_view ownPath) {
    if (!current) return true;
    return !namesCatalogProgram(*current) && upper(*current) != upper(ownPath);
}

bool RegisterAppName(config::Store& store, std::string_view ownPath) {
    if (!AppNameNeedsWrite(store.getString(kProfileKey, kAppNameValue), ownPath)) return true;
    store.setString(kProfileKey, kAppNameValue, ownPath);
    return store.save();
}

}  // namespace meru::viewer
