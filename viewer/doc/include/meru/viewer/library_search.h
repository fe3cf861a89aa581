// The search for the parts-program library that knows a part: the catalog folder itself (a
// folder request), the libraries of the catalog folder, of its parent folder, and of the
// sub-folder named after the standard's catalog. A result of 9 means that the library asked
// does not know the part; 10 is the viewer's own code for "no library found"; 11 a library that
// cannot be loaded. Any other result comes from the library that knows the part and ends the
// search.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace meru::viewer {

// Part statuses of a library that knows the part: the installation state, the degree of
// illustration, or the view code it does not provide.
constexpr int kStatusState = 1;
constexpr int kStatusDegree = 2;
constexpr int kStatusView = 3;
constexpr int kPartNotInLibrary = 9;
constexpr int kNoLibraryFound = 10;
constexpr int kLibraryNotLoaded = 11;

// One part call with a library path or a folder; returns the part call's result.
using PartCall = std::function<int(const std::string& libraryOrFolder)>;

struct LibrarySearch {
    int result = kNoLibraryFound;
    std::string subFolder;  // the catalog's sub-folder, named in the messages 547 and 554
};

// The entries of a folder whose extension is ".so" in any case, in name order; folders among
// them are listed too (the search counts them but does not call them).
std::vector<std::filesystem::directory_entry> LibraryEntries(const std::filesystem::path& folder);

// A catalog name may only name a sub-folder: no separators, no "..", no NUL.
bool IsSafeFolderName(std::string_view name);

LibrarySearch SearchPartsLibrary(const std::string& catalogFolder, std::string_view catalogName, const PartCall& call);

}  // namespace meru::viewer
