// The clipboard: the text (CF_TEXT) and data of registered formats by name, one of each per
// user, kept in a private per-user folder (one file per format) so that an export in one
// program can be pasted or read by another. A program with a display also installs the
// desktop's clipboard: what is placed goes to both, what is read comes from the desktop.
//
// The module lives in a shared library of its own (libmeruclipboard): one clipboard per process,
// whichever library places or reads (the kernel's exchange text, the viewer's drawing forms).
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#define MERU_CLIPBOARD_API __attribute__((visibility("default")))

namespace meru::clipboard {

// Replaces the clipboard text; false when the store cannot be written (the old text stays).
MERU_CLIPBOARD_API bool setText(std::string_view text);
// The clipboard text; nothing when the clipboard holds no text.
MERU_CLIPBOARD_API std::optional<std::string> text();
// Replaces the data of a format ("MeruTessaron", "image/svg+xml" ...); false when the name is
// empty or the store cannot be written (the old data stay). desktopText: a plain-text form of
// the same data, offered beside it on the desktop clipboard only.
MERU_CLIPBOARD_API bool setData(std::string_view format, std::string_view bytes,
                                std::optional<std::string_view> desktopText = {});
// The data of a format; nothing when the clipboard holds none.
MERU_CLIPBOARD_API std::optional<std::string> data(std::string_view format);
// Whether the store can be opened (its folder is ours and private): without it data() and text()
// find nothing, and a reader can tell that apart from an empty clipboard.
MERU_CLIPBOARD_API bool available();
// Empties the clipboard: the text and every format.
MERU_CLIPBOARD_API void clear();

// The desktop's clipboard, as the windowing toolkit reaches it.
class MERU_CLIPBOARD_API Desktop {
public:
    // The name under which forms() holds the plain text.
    static constexpr std::string_view kPlainText = "";
    using Forms = std::map<std::string, std::string, std::less<>>;

    virtual ~Desktop() = default;
    // Replaces what the desktop clipboard offers with these forms (none: empties it).
    virtual bool offer(const Forms& forms) = 0;
    // The bytes of one form the desktop clipboard offers now, whoever placed them.
    virtual std::optional<std::string> read(std::string_view format) = 0;
};
// Installs the desktop clipboard (null: the file store alone); answers the one before. The forms
// placed since the last clear() are offered together.
MERU_CLIPBOARD_API Desktop* setDesktop(Desktop* desktop);

}  // namespace meru::clipboard
