#include "meru/viewer/library_search.h"

#include <algorithm>
#include <system_error>

namespace meru::viewer {
namespace {

namespace stdfs = std::filesystem;

bool hasLibraryExtension(const stdfs::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".so";
}

enum class Listing { NoEntry, Called };

// Calls each library of the folder until one gives a result other than 9; when the folder has
// entries but all are folders the result is 10.
Listing callLibrariesOf(const stdfs::path& folder, const PartCall& call, int& result) {
    auto entries = LibraryEntries(folder);
    if (entries.empty()) return Listing::NoEntry;
    bool called = false;
    for (const auto& e : entries) {
        std::error_code ec;
        if (e.is_directory(ec)) continue;
        called = true;
        result = call(e.path().string());
        if (result != kPartNotInLibrary) return Listing::Called;
    }
    if (!called) result = kNoLibraryFound;
    return Listing::Called;
}

stdfs::path parentOf(const stdfs::path& folder) {
    stdfs::path p = folder;
    if (!p.empty() && p.filename().empty()) p = p.parent_path();  // trailing separator
    stdfs::path parent = p.parent_path();
    return parent.empty() ? p : parent;  // a root stays the root
}

}  // namespace

std::vector<stdfs::directory_entry> LibraryEntries(const stdfs::path& folder) {
    std::vector<stdfs::directory_entry> out;
    std::error_code ec;
    for (stdfs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (hasLibraryExtension(it->path())) out.push_back(*it);
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.path() < b.path(); });
    return out;
}

bool IsSafeFolderName(std::string_view name) {
    return !name.empty() && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

LibrarySearch SearchPartsLibrary(const std::string& catalogFolder, std::string_view catalogName, const PartCall& call) {
    LibrarySearch s;
    stdfs::path folder = catalogFolder;
    s.subFolder = (folder / std::string(catalogName)).string();
    s.result = call(catalogFolder);
    bool tryParent = false;
    if (s.result == kPartNotInLibrary)
        tryParent = callLibrariesOf(folder, call, s.result) == Listing::NoEntry || s.result == kNoLibraryFound;
    if (tryParent) callLibrariesOf(parentOf(folder), call, s.result);
    // A library that knows the part and answers with a part status (a view or state it does not
    // provide) ends the search: another library would not make the answer true.
    if (s.result == kPartNotInLibrary || s.result == kNoLibraryFound || s.result == kLibraryNotLoaded) {
        if (!IsSafeFolderName(catalogName) || callLibrariesOf(s.subFolder, call, s.result) == Listing::NoEntry)
            s.result = kNoLibraryFound;
    }
    return s;
}

}  // namespace meru::viewer
