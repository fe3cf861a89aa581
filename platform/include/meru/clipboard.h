// The text clipboard (CF_TEXT): one text per user, kept in a private per-user folder so that an
// export in one program can be pasted by another.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace meru::clipboard {

// Replaces the clipboard text; false when the store cannot be written (the old text stays).
bool setText(std::string_view text);
// The clipboard text; nothing when the clipboard holds no text.
std::optional<std::string> text();
// Empties the clipboard.
void clear();

}  // namespace meru::clipboard
