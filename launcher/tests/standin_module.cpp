// A stand-in for the selection module: every call copies the next element file named in
// $KAVEX_STANDIN_FIXTURES (";" between names) to $KAVEX_STANDIN_TARGET and returns 0; when
// none is left it returns 1, as when the user ends the module.
#include <cstdlib>
#include <filesystem>
#include <string>

extern "C" __attribute__((visibility("default"))) int kavex3d(int, char* selection, int, int, int, int) {
    static std::size_t next = 0;
    static std::string lastList;  // a new list starts a new run, also when the module stays loaded
    const char* list = std::getenv("KAVEX_STANDIN_FIXTURES");
    const char* target = std::getenv("KAVEX_STANDIN_TARGET");
    if (!list || !target) return 2;
    const std::string names = list;
    if (names != lastList) {
        lastList = names;
        next = 0;
    }
    std::size_t begin = 0;
    for (std::size_t i = 0; i < next; ++i) {
        begin = names.find(';', begin);
        if (begin == std::string::npos) return 1;
        ++begin;
    }
    if (begin >= names.size()) return 1;
    const std::string name = names.substr(begin, names.find(';', begin) - begin);
    // Like the real module, it writes into the folder it is given and makes none.
    std::error_code ec;
    std::filesystem::copy_file(name, target, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) return 3;
    ++next;
    selection[0] = '\0';
    return 0;
}
