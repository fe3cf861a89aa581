/*
 * Splits element lines into fields and checks that a file name carries no path.
 */
#include "ElementFields.h"

namespace mriso {

namespace {

std::string trimmed(std::string_view field) {
    const size_t begin = field.find_first_not_of(' ');
    if (begin == std::string_view::npos) return std::string();
    const size_t end = field.find_last_not_of(' ');
    return std::string(field.substr(begin, end - begin + 1));
}

}  // namespace

std::vector<std::string> SplitElementFields(std::string_view line) {
    // One semicolon anywhere makes it the separator, so that commas stay inside fields: "1,5; 2"
    // gives "1,5" and "2". An empty line gives one empty field.
    const char separator = line.find(';') != std::string_view::npos ? ';' : ',';
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t at = line.find(separator, start);
        fields.push_back(
            trimmed(line.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start)));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return fields;
}

// Refuses separators of both kinds, a drive prefix such as "C:" and two dots in a row anywhere, so
// "a..b" is refused too.
bool IsPlainElementFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find_first_of("/\\") != std::string_view::npos) return false;
    if (name.size() >= 2 && name[1] == ':') return false;
    return name.find("..") == std::string_view::npos;
}

}  // namespace mriso
