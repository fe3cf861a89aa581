// One-time notes: the decimal text value "ShowMessageBox" under "Software\Meru\Tessaron-KIV" of
// the user's settings switches notes on by its bits. An absent value is written as "255".
// A note whose box the user leaves with "Show this message again" cleared takes its bit away.
#pragma once
#include <functional>

#include "meru/config.h"

namespace meru::viewer {

constexpr int kNoteAutoCad = 1;     // layers and line types in AutoCAD (2D systems 4-8)
constexpr int kNoteColorDepth = 2;  // the display's colour depth
constexpr int kNoteSolidWorks = 4;  // import into SolidWorks
constexpr int kNoteOneSpace = 8;    // first start of the OneSpace Designer interface
constexpr int kNoteExported = 16;   // the end of every 3D export

// The value (255 when absent, which is then written).
int ShowMessageBoxValue(config::Store& settings);
// Shows the note by show() when its bit is set; show() answers "Show this message again".
void OneTimeNote(config::Store& settings, int bit, const std::function<bool()>& show);
// The note with the text of that number in the important-note dialog 173.
void ShowExportNote(config::Store& settings, int bit, int textNumber);

}  // namespace meru::viewer
