// The user interface of a run without windows (a q run, a run without a display): messages and
// dialogs as HeadlessUi has them, and no status bar. The window's hints there (the idle text) are
// dropped; another status text, a fault the window shows there, becomes a message. Progress goes
// only to a terminal, as one line rewritten in place, so that logs stay short.
#pragma once
#include <cstdio>

#include "meru/viewer/viewer_ui.h"

namespace meru::viewer {

class BatchUi : public HeadlessUi {
public:
    // terminal: where progress is shown (stderr when it is a terminal); null shows none.
    BatchUi(bool strict, std::FILE* terminal) : HeadlessUi(strict), terminal_(terminal) {}
    ~BatchUi() override { endProgressLine(); }
    BatchUi(const BatchUi&) = delete;
    BatchUi& operator=(const BatchUi&) = delete;

    void statusText(std::string_view text) override;
    void progress(std::string_view what, int percent) override;

private:
    void endProgressLine();

    std::FILE* terminal_;
    bool lineOpen_ = false;
    int shownPercent_ = -1;
};

}  // namespace meru::viewer
