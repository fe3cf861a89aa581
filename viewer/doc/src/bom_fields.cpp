/*
 * Turns one BOM text into lines of prefix, field name, equals sign and value, appended to the
 * caller's string with newlines between them and none at the end. A text without the separator
 * byte becomes a single standard line.
 */
#include <array>

#include "meru/viewer/clipboard_formats.h"

namespace meru::viewer {

namespace {

constexpr std::array<const char*, 12> kBomFieldNames{"name",   "standard", "dimension", "size",  "quantity", "material",
                                                     "weight", "order_no", "ppsid",     "user1", "user2",    "price"};

void addLine(std::string& out, bool& first, std::string_view prefix, std::string_view name, std::string_view value) {
    if (!first) out += '\n';
    first = false;
    out.append(prefix).append(name).append("=").append(value);
}

}  // namespace

void FormatBomFields(std::string_view text, std::string_view prefix, std::string& out) {
    bool first = true;
    size_t sep = text.find('\x01');
    if (sep == std::string_view::npos) {
        if (!text.empty()) addLine(out, first, prefix, "standard", text);
        return;
    }
    // Names go by position after the first separator, so an empty field is skipped without
    // shifting later ones: A, nothing, B gives name=A and dimension=B.
    for (size_t k = 1; k <= kBomFieldNames.size() && sep != std::string_view::npos; ++k) {
        size_t start = sep + 1;
        sep = text.find('\x01', start);
        std::string_view field =
            text.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start);
        if (!field.empty()) addLine(out, first, prefix, kBomFieldNames[k - 1], field);
    }
}

}  // namespace meru::viewer
