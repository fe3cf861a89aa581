// The launcher's windows: the toolkit is started only where a display is. While a session lives,
// the platform's message boxes are toolkit dialogs and the offset and rotation dialog can be shown.
#pragma once
#include <memory>

#include "meru/ui.h"

namespace meru::launcher::gui {

bool DisplayAvailable();

// The platform's message boxes as toolkit dialogs without an owner window.
class WxMessageSink : public ui::Sink {
public:
    ui::Answer show(const ui::Message& message) override;
};

class WxSession {
public:
    // Null without a display or when the toolkit does not start.
    static std::unique_ptr<WxSession> Start();
    ~WxSession();
    WxSession(const WxSession&) = delete;
    WxSession& operator=(const WxSession&) = delete;

private:
    WxSession();
    std::unique_ptr<WxMessageSink> sink_;
    ui::Sink* previous_ = nullptr;
};

}  // namespace meru::launcher::gui
