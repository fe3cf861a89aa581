// A part's BOM text as the hosts pass it on: its line, then the catalog's BOM texts behind bytes 1.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace meru::parthost {

// The part of the text before the first byte 1, or all of it.
std::string_view FirstField(std::string_view text);

// A part's BOM text: the line and, when the line is not empty and does not begin with "." and
// the eleven BOM texts (in the catalog's order QQAM, QQCO, QQDI, QQNA, QQNR, QQST, QQSU, QQWI,
// QQPI, QQU1, QQU2) are given with a non-empty first one, each text in the order QQAM, QQNR,
// QQNA, QQST, QQSU, QQWI, QQCO, QQDI, QQPI, QQU1, QQU2 behind a byte 1, and a closing byte 1.
std::string ComposeBomText(std::string line, const std::array<std::string, 11>* bomTexts);

struct BomName {
    std::string name;
    std::string designation;
};
// Splits a BOM text into name and designation: the BOM texts' name where the line carries them;
// else the first field cut where the standard's title (the second title up to its first comma)
// begins, or at its first blank; else the whole field for both.
BomName SplitBomText(std::string_view firstField, std::string_view line, std::string_view secondTitle);

}  // namespace meru::parthost
