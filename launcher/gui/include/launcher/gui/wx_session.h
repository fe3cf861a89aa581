// The launcher's windows: the toolkit is started only where a display is. While a session lives,
// the platform's message boxes are toolkit dialogs and the offset and rotation dialog can be shown.
#pragma once
#include <memory>

namespace meru::launcher::gui {

bool DisplayAvailable();

class WxSession {
public:
    // Null without a display or when the toolkit does not start.
    static std::unique_ptr<WxSession> Start();
    ~WxSession();
    WxSession(const WxSession&) = delete;
    WxSession& operator=(const WxSession&) = delete;

private:
    WxSession();
    struct Sink;
    std::unique_ptr<Sink> sink_;
};

}  // namespace meru::launcher::gui
