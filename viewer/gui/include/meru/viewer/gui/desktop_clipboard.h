// The desktop's clipboard through wx: each clipboard format as a data format of its own name,
// the plain text as text. Installed for the life of the object; the data stay on the desktop
// clipboard after the program ends where the desktop keeps them.
#pragma once
#include "meru/clipboard.h"

namespace meru::viewer::gui {

class DesktopClipboard : public clipboard::Desktop {
public:
    DesktopClipboard();
    ~DesktopClipboard() override;
    DesktopClipboard(const DesktopClipboard&) = delete;
    DesktopClipboard& operator=(const DesktopClipboard&) = delete;

    bool offer(const Forms& forms) override;
    std::optional<std::string> read(std::string_view format) override;

private:
    clipboard::Desktop* previous_;
    bool offered_ = false;  // the desktop clipboard holds data of this program
};

}  // namespace meru::viewer::gui
