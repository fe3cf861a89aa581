/*
 * Fills text templates with arguments: replace by the numbers %1 to %9, formatLikePrintf in the
 * order of its printf-like conversions. Table looks templates up by id, and its format passes them
 * through replace, giving an empty string for an unknown id.
 */
#include "meru/strings.h"

#include <vector>

namespace meru::strings {

std::string replace(std::string_view templ, std::initializer_list<std::string_view> args) {
    std::vector<std::string_view> a(args);
    std::string out;
    out.reserve(templ.size());
    for (size_t i = 0; i < templ.size(); ++i) {
        char c = templ[i];
        if (c == '%' && i + 1 < templ.size()) {
            char n = templ[i + 1];
            if (n >= '1' && n <= '9') {
                size_t k = static_cast<size_t>(n - '1');
                // With two arguments "%2-%1" swaps them and "%3" vanishes. Only one digit counts,
                // so "%10" is %1 followed by a 0.
                if (k < a.size()) out += a[k];
                ++i;
                continue;
            }
            if (n == '%') {
                // Both signs stay, unlike in formatLikePrintf, which reduces them to one.
                out += "%%";
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::optional<std::string_view> Table::get(int id) const {
    auto it = entries_.find(id);
    if (it == entries_.end()) return std::nullopt;
    // The view points into the table, so it must not outlive the entry.
    return std::string_view(it->second);
}

std::string Table::format(int id, std::initializer_list<std::string_view> args) const {
    auto t = get(id);
    return t ? replace(*t, args) : std::string();
}

std::string formatLikePrintf(std::string_view templ, std::initializer_list<std::string_view> args) {
    std::vector<std::string_view> a(args);
    size_t next = 0;
    std::string out;
    out.reserve(templ.size() + 32);
    for (size_t i = 0; i < templ.size(); ++i) {
        char c = templ[i];
        if (c != '%' || i + 1 >= templ.size()) {
            out += c;
            continue;
        }
        size_t j = i + 1;
        if (templ[j] == '%') {
            out += '%';
            i = j;
            continue;
        }
        if (templ[j] == 'l') ++j;
        // Widths are not matched: "%5d" is copied and takes no argument. "%ld of %s" with 3 and x
        // gives "3 of x".
        if (j < templ.size() && (templ[j] == 's' || templ[j] == 'd' || templ[j] == 'i' || templ[j] == 'u')) {
            if (next < a.size()) out += a[next];
            ++next;
            i = j;
            continue;
        }
        out += c;  // not a conversion we fill: copied as it stands
    }
    return out;
}

}  // namespace meru::strings
