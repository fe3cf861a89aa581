// The viewer's string table: every user text of the viewer by number. "%1" and "%2" are the
// caller's texts (meru::strings::replace); a few texts are printf-like ("%s", "%d") and are filled
// by strings::formatLikePrintf, never by printf itself.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "meru/strings.h"

namespace meru::viewer {

const meru::strings::Table& viewerStrings();

// The text of a number, empty when the table has none.
std::string loadString(int number);

// Message numbers that the core uses by name.
namespace msg {
inline constexpr int PrefsFaulty = 500;
inline constexpr int PrefsSaveFaulty = 503;
inline constexpr int NotEnoughMemory = 505;
inline constexpr int TooManyCharacteristics = 507;
inline constexpr int ErrorReadingDataRecords = 511;
inline constexpr int NotAnIconFile = 523;
inline constexpr int IconFileFaulty = 524;
inline constexpr int FileReadError = 525;
inline constexpr int ErrorReadingParameters = 527;
inline constexpr int DatabaseProblem = 556;
inline constexpr int CannotOpenFile = 557;
inline constexpr int NotADatabaseFile = 558;
inline constexpr int DatabaseOlder = 559;
inline constexpr int DatabaseNewer = 560;
inline constexpr int DatabaseReadError = 561;
inline constexpr int StandardNotFound = 572;
inline constexpr int NoDatabaseFiles = 576;
inline constexpr int DirectAccessFileFaulty = 579;
inline constexpr int InputError = 604;
inline constexpr int StateNotAvailable = 623;
inline constexpr int DegreeNotAvailable = 624;
inline constexpr int ViewNotAvailable = 625;
inline constexpr int NothingToOffer = 626;
inline constexpr int ErrorMessagesCaption = 108;
inline constexpr int GeometryMessagesCaption = 158;
inline constexpr int IdleStatus = 57345;
inline constexpr int ViewNameBase = 1500;    // + view number
inline constexpr int DegreeNameBase = 1508;  // + degree bit
}  // namespace msg

}  // namespace meru::viewer
