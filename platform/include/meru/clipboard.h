// The clipboard: the text (CF_TEXT) and data of registered formats by name, one of each per
// user, kept in a private per-user folder (one file per format) so that an export in one
// program can be pasted or read by another.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace meru::clipboard {

// Replaces the clipboard text; false when the store cannot be written (the old text stays).
bool setText(std::string_view text);
// The clipboard text; nothing when the clipboard holds no text.
std::optional<std::string> text();
// Replaces the data of a format ("MeruTessaron", "image/svg+xml" ...); false when the name is
// empty or the store cannot be written (the old data stay).
bool setData(std::string_view format, std::string_view bytes);
// The data of a format; nothing when the clipboard holds none.
std::optional<std::string> data(std::string_view format);
// Whether the store can be opened (its folder is ours and private): without it data() and text()
// find nothing, and a reader can tell that apart from an empty clipboard.
bool available();
// Empties the clipboard: the text and every format.
void clear();

}  // namespace meru::clipboard
