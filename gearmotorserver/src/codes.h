// Designation codes of the geared-motor model vocabulary, shared by the 2D and the 3D server.
// The 2D database names motors and adapters with "Q...", the 3D database with "D...".
#pragma once
#include <array>
#include <string_view>

namespace ivelt::codes {

inline constexpr std::array<std::string_view, 5> kSeries = {"TA", "TE", "TI", "TU", "TO"};

// Option section (fourth section, or the add-on place).
inline constexpr std::string_view kVent = "AV";  // ventilated shaft parts: kind prefix "A"
inline constexpr std::array<std::string_view, 4> kAccessories = {"K20", "K70", "S35", "S40"};
inline constexpr std::string_view kSkipExtra = "SP";

// Terminal-box group.
inline constexpr std::string_view kBoxCompact = "KA";
inline constexpr std::string_view kBoxK = "KK";
inline constexpr std::string_view kBoxT = "TB";
inline constexpr std::string_view kBoxB = "KB";
inline constexpr std::string_view kBoxClassCompact = "KAG";

// Index 0..3 of a terminal-box position "I".."IV"; -1 for any other text.
inline int positionIndex(std::string_view position) {
    static constexpr std::string_view kPositions[] = {"I", "II", "III", "IV"};
    for (int i = 0; i < 4; ++i)
        if (position == kPositions[i]) return i;
    return -1;
}

// Motor option segments.
inline constexpr std::string_view kFlangeB = "FB";
inline constexpr std::string_view kFlangeV = "FV";
inline constexpr std::string_view kShaft = "ZW";
inline constexpr std::string_view kEncoder = "G";
inline constexpr std::string_view kOptionD = "D";
inline constexpr std::string_view kBox1 = "K1";
inline constexpr std::string_view kBox3 = "K3";

// Add-on section.
inline constexpr std::string_view kBackstopR = "RR";
inline constexpr std::string_view kBackstopL = "RL";
inline constexpr std::string_view kReleaseA = "HA";
inline constexpr std::string_view kReleaseN = "HN";
inline constexpr std::array<std::string_view, 7> kSmallBrakeCodes = {"E050", "Z050", "E075", "Z075",
                                                                     "E100", "Z100", "E150"};
inline constexpr std::string_view kReleaseRange = "050-150";
inline constexpr std::string_view kSuffixSN = "SN";

// Motor and adapter codes, per database.
struct MotorCodes {
    std::string_view adapter;   // adapter motors, rewritten to letter + size ("QXE07" -> "Q07")
    std::string_view adapterS;  // rewritten the same way, without adapter part
    std::string_view adapterN;
    std::string_view motorDA;                         // special motor family (two letters)
    std::string_view motorDA09;                       // its size 09
    std::array<std::string_view, 5> smallMotorSizes;  // brake part left out for these sizes
    std::string_view size08;                          // no backstop part for this size
    std::array<std::string_view, 4> coverACodes;      // motor + brake codes with the cover BLHA
};

inline constexpr MotorCodes kMotor2D = {"QXE",  "QXS",
                                        "QXN",  "QA",
                                        "QA09", {"Q05", "Q04", "Q06", "Q07", "Q08"},
                                        "Q08",  {"Q08EK008", "Q08E008", "Q08Z008", "Q08ZK008"}};
inline constexpr MotorCodes kMotor3D = {"DXE",  "DXS",
                                        "DXN",  "DA",
                                        "DA09", {"D05", "D04", "D06", "D07", "D08"},
                                        "D08",  {"D08EK008", "D08E008", "D08Z008", "D08ZK008"}};

template <size_t N>
constexpr bool isOneOf(std::string_view s, const std::array<std::string_view, N>& set) {
    for (std::string_view v : set)
        if (s == v) return true;
    return false;
}

}  // namespace ivelt::codes
