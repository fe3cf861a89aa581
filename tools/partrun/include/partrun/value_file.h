// A part request read from a value file: one value a line, "V(k) = number" or "T(k) = text",
// each optionally followed by "# why the value is what it is". Blank lines and lines starting
// with "#" are skipped. k counts from 1 as the parts programs do (1..311).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace partrun {

constexpr int kRecordCount = 311;
constexpr int kTextLength = 80;

struct PartRequest {
    std::vector<int32_t> control = std::vector<int32_t>(kRecordCount, 0);
    std::vector<double> values = std::vector<double>(kRecordCount, 0.0);
    std::string texts = std::string(kRecordCount * kTextLength, ' ');

    PartRequest() { values[3] = 1.0; }  // scale 1
    void setText(int k, std::string_view text);
};

// The request of the file's text; nullopt and a message naming the line for a bad line.
std::optional<PartRequest> parseValues(std::string_view text, std::string* error);

// Whether the text holds a line other than blanks and comments: an empty or cut-off value file
// draws nothing.
bool hasValueLine(std::string_view text);

}  // namespace partrun
