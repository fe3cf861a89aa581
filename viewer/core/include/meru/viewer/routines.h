// Small routines that the viewer's parts share: message boxes and status texts from the string
// table, the message-class texts of the characteristic engine, the error-text and note dialogs,
// text routines (padding, replacing), catalog file lookup, code-page
// conversion, scroll helpers and the placement routines.
//
// Every user text goes through viewerUi() (viewer_ui.h).
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace meru::viewer {

// ---- Catalog name and engine messages (process-wide) -------------------------------------

// The 8-character database name of the current standard; empty before the first lookup.
const std::string& GetCatalogName();
void SetCatalogName(std::string_view name);  // kept to 8 characters

// The characteristic engine's message text: lines separated by line feeds.
void AppendEngineMessage(std::string_view line);
const std::string& EngineMessages();
// Shows the engine messages in dialog 108 ("Error messages"), line feeds as CR LF, and empties
// them. Returns whether anything was shown.
bool ShowEngineMessages();

// ---- Message boxes and status texts -----------------------------------------------------

// The string of the number with "%1"/"%2" replaced, in a message box with OK.
void ErrorBox(int number, std::string_view first = {}, std::string_view second = {});
// The same text into the status bar; number 0 puts back the idle text (57345).
void StatusMessage(int number, std::string_view first = {}, std::string_view second = {});
// The status bar's message pane; an empty text puts back the idle text.
void SetStatusText(std::string_view text);
// A message box titled with the program's name, OK.
void AppMessageBox(std::string_view text);

// Message classes of the characteristic engine and their string bases.
// The text of base + number for classes 0, 3, 15, 16, 17; empty for a sum of 0 or another class.
std::string LoadTextByClass(int messageClass, int number);
// The class text used as a printf-like format for the arguments (cut to 255 characters), shown
// with AppMessageBox. Arguments are texts; only %s/%d-like conversions are filled.
void MessageByClass(int messageClass, int number, std::initializer_list<std::string_view> args = {});

// Dialog 108 with the text; captionNumber 0 keeps the caption "Error messages".
void ShowErrorTextDialog(std::string_view text, int captionNumber = 0);
// Dialog 173 with the string of that number ("%1" replaced); returns "Show this message again".
bool ShowImportantNote(int textNumber, std::string_view first = {});

// ---- Texts ------------------------------------------------------------------------------

// Replaces each non-overlapping occurrence of token, scanning from the left.
std::string ReplaceAll(std::string_view text, std::string_view token, std::string_view replacement);
// The text in a field of exactly width characters: blank-filled, cut to the width (no terminator).
std::string PadCopy(std::string_view text, std::size_t width);
struct Placement {
    double x = 0, y = 0, z = 0, angle = 0;
};
// "x,y,angle" with empty fields as 0; false (placement unchanged) for a faulty text.
bool ParsePlacement(Placement& placement, std::string_view text);

// A model's placement: the position and the angles (degrees) about the X, Y and Z axes.
struct ModelPlacement {
    double x = 0, y = 0, z = 0, aboutX = 0, aboutY = 0, aboutZ = 0;
};
// "x,y,z,about x,about y,about z" read as ParsePlacement reads its fields: empty or missing
// fields are 0, a seventh field fails; false (placement unchanged) for a faulty text.
bool ParseModelPlacement(ModelPlacement& placement, std::string_view text);

uint32_t ByteSwap32(uint32_t value);

enum class CodePage { ToWindows, ToDos };
// In place: bytes 128-255 from code page 437 to 1252 (ToWindows) or back (ToDos).
void ConvertCodePage(std::string& text, CodePage direction);
uint8_t ConvertCodePageByte(uint8_t byte, CodePage direction);

// ---- Files ------------------------------------------------------------------------------

// An existing regular file that is not hidden (its name does not start with '.').
bool IsPlainFile(const std::filesystem::path& path);
// Finds a catalog data file: kind is both the default extension and the kind's folder name.
// A name with a folder is taken as it is (with the extension added when it has none). Otherwise
// <catalogPath>/<catalog name>/<kind>/<name>.<kind>, then, unless localOnly, the kind folder of
// every other folder of the catalog path (names without regard to case). The found path
// replaces name.
bool FindDataFile(std::string& name, std::string_view kind, bool localOnly, const std::filesystem::path& catalogPath);
// Reads exactly length bytes; a short read shows 525 unless the file is at its end.
bool ReadExact(void* buffer, std::size_t length, std::FILE* file);

// Entry i of a list, or the fallback past its end.
template <class T>
T listEntry(const std::vector<T>& list, std::size_t i, T fallback = T()) {
    return i < list.size() ? list[i] : fallback;
}

// ---- Scrolling --------------------------------------------------------------------------

struct ScrollRange {
    int minimum = 0, maximum = 0, position = 0;
    bool visible = false;
};
ScrollRange SetScrollRangeFor(int total, int visibleCount, int position);

enum class ScrollCode { LineUp, LineDown, PageUp, PageDown, ThumbPosition, ThumbTrack, Top, Bottom, EndScroll };
// Moves position by the code (a page is `page` steps), clamped to 0..maximum.
void ScrollPosition(int& position, ScrollCode code, int maximum, int thumbPosition, int page = 4);

}  // namespace meru::viewer
