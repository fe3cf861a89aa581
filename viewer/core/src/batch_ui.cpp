/*
 * Turns status texts into message boxes and draws progress as one terminal line that is redrawn in
 * place and erased before the next status text.
 */
#include "meru/viewer/batch_ui.h"

#include <string>

#include "meru/viewer/viewer_strings.h"

namespace meru::viewer {

void BatchUi::statusText(std::string_view text) {
    endProgressLine();
    if (text.empty() || text == loadString(msg::IdleStatus)) return;
    messageBox(text);
}

void BatchUi::progress(std::string_view what, int percent) {
    // Without a terminal nothing is drawn; an open line already showing this percentage is left
    // alone.
    if (!terminal_ || (lineOpen_ && percent == shownPercent_)) return;
    std::fprintf(terminal_, "\r%.*s... %d%%\033[K", static_cast<int>(what.size()), what.data(), percent);
    std::fflush(terminal_);
    lineOpen_ = true;
    shownPercent_ = percent;
}

void BatchUi::endProgressLine() {
    if (!lineOpen_) return;
    std::fputs("\r\033[K", terminal_);
    std::fflush(terminal_);
    lineOpen_ = false;
    shownPercent_ = -1;
}

}  // namespace meru::viewer
