/*
 * Joins texts onto a BOM line and takes a line apart into name and designation. The character 0x01
 * separates the fields; a line without it is split by searching its first field instead.
 */
#include "meru/parthost/bom_text.h"

#include "meru/plain_text.h"

namespace meru::parthost {

std::string_view FirstField(std::string_view text) {
    size_t p = text.find('\x01');
    return p == std::string_view::npos ? text : text.substr(0, p);
}

std::string ComposeBomText(std::string line, const std::array<std::string, 11>* texts) {
    static constexpr int kOrder[11] = {0, 4, 3, 5, 6, 7, 1, 2, 8, 9, 10};
    if (!texts || (*texts)[0].empty() || line.empty() || line.front() == '.') return line;
    // Text 0 goes first because SplitBomText takes the field after the first separator as the
    // name.
    for (int i : kOrder) line += '\x01' + (*texts)[static_cast<size_t>(i)];
    line += '\x01';
    return line;
}

BomName SplitBomText(std::string_view firstField, std::string_view line, std::string_view secondTitle) {
    BomName r;
    size_t one = line.find('\x01');
    if (one != std::string_view::npos) {
        r.designation = std::string(firstField);
        std::string_view rest = line.substr(one + 1);
        r.name = std::string(rest.substr(0, rest.find('\x01')));
        return r;
    }
    std::string_view title = trimLeadingSpaces(trimTrailingSpaces(secondTitle));
    title = trimTrailingSpaces(title.substr(0, title.find(',')));
    // An empty title would be found at 0 and leave the name empty. With second title "ISO 4014,
    // bolts", the field "Hex bolt ISO 4014-M8" gives name "Hex bolt" and designation "ISO
    // 4014-M8".
    size_t at = title.empty() ? std::string_view::npos : firstField.find(title);
    if (at != std::string_view::npos) {
        r.name = std::string(trimTrailingSpaces(firstField.substr(0, at)));
        r.designation = std::string(firstField.substr(at));
        return r;
    }
    size_t blank = firstField.find(' ');
    if (blank != std::string_view::npos) {
        r.name = std::string(firstField.substr(0, blank));
        r.designation = std::string(trimLeadingSpaces(firstField.substr(blank)));
        return r;
    }
    r.name = r.designation = std::string(firstField);
    return r;
}

}  // namespace meru::parthost
