#include "launcher/placement_fields.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace meru::launcher {

std::string formatPlacementValue(double value) {
    int n = std::snprintf(nullptr, 0, "%8.2f", value);
    if (n <= 0) return "    0.00";
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), "%8.2f", value);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

double parsePlacementValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Only plain decimal numbers: "inf", "nan" and hexadecimal forms read as no number.
    if (i >= text.size() || !(isDigit(text[i]) || text[i] == '.')) return 0.0;
    double value = 0.0;
    const char* first = text.data() + i;
    auto [end, ec] = std::from_chars(first, text.data() + text.size(), value, std::chars_format::general);
    if (end == first || !std::isfinite(value)) return 0.0;
    if (ec == std::errc::result_out_of_range) return 0.0;
    return negative ? -value : value;
}

PlacementFields placementToFields(const Placement& p) {
    return {formatPlacementValue(p.offset[0]),   formatPlacementValue(p.offset[1]),
            formatPlacementValue(p.offset[2]),   formatPlacementValue(p.rotation[0]),
            formatPlacementValue(p.rotation[1]), formatPlacementValue(p.rotation[2])};
}

Placement placementFromFields(const PlacementFields& fields) {
    Placement p;
    for (int i = 0; i < 3; ++i) {
        p.offset[i] = parsePlacementValue(fields[i]);
        p.rotation[i] = parsePlacementValue(fields[i + 3]);
    }
    return p;
}

PlacementLabels placementLabels(const InterfaceTexts& texts) {
    static constexpr std::array<int, 8> kTextIndex{9, 2, 8, 10, 19, 23, 24, 25};
    static const PlacementLabels kBuiltIn{
        "Offset and Rotation", "OK", "Cancel", "Offset", "Rotation", "about X:", "about Y:", "about Z:"};
    if (!texts.loaded()) return kBuiltIn;
    PlacementLabels labels;
    for (std::size_t i = 0; i < kTextIndex.size(); ++i) labels[i] = texts.text(kTextIndex[i]);
    return labels;
}

}  // namespace meru::launcher
