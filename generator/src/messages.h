// The generator's messages by number (German, in the system's code page), and how they are
// formatted: 128 to 136 with "%1"/"%2", the others with printf-like conversions ("%s", "%d")
// that are filled with texts, never by printf itself.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace mrgendxf {

namespace msg {
inline constexpr int DatabaseProblem = 128;
inline constexpr int CannotOpenFile = 129;
inline constexpr int NotADatabase = 130;
inline constexpr int DatabaseOlder = 131;
inline constexpr int DatabaseNewer = 132;
inline constexpr int DatabaseReadError = 133;
inline constexpr int NoDatabaseFiles = 134;
inline constexpr int StandardNotInDatabase = 135;
inline constexpr int NotEnoughMemory = 136;
inline constexpr int TooManyCharacteristics = 138;
inline constexpr int RecordReadError = 139;
inline constexpr int StandardNotFound = 256;
inline constexpr int IdNotInStandard = 257;
inline constexpr int CharacteristicValuesFaulty = 260;
inline constexpr int SyntaxError = 261;
inline constexpr int GeometryParameterError = 262;
inline constexpr int NoInstallationState = 263;
inline constexpr int NoRepresentationLevel = 264;
inline constexpr int NoView = 265;
inline constexpr int NoViewVariant = 266;
inline constexpr int NoCompletePart = 267;
inline constexpr int NoCatalogs = 268;
inline constexpr int GeometryError = 269;
}  // namespace msg

// The text of the number as stored (empty for a number the table does not hold).
std::string_view MessageText(int number);
// Messages 128-136: "%1" and "%2" replaced by the texts (a missing text counts as empty).
std::string FormatCatalogMessage(int number, std::string_view first = {}, std::string_view second = {});
// The others: printf-like conversions filled with the texts in order; the result is cut to 512
// characters.
std::string FormatMessage(int number, std::initializer_list<std::string_view> args = {});

}  // namespace mrgendxf
