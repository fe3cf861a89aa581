// The viewer core's user interface with wx dialogs over the main window, and the platform's
// message sink (meru/ui.h) with message boxes.
#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "meru/ui.h"
#include "meru/viewer/gui/icon_button.h"
#include "meru/viewer/viewer_ui.h"

class wxWindow;

namespace meru::viewer::gui {

class CMainFrame;

class WxViewerUi : public IViewerUi, public ui::Sink {
public:
    // frame: the main window when there is one (dialogs are centred on it); prefs: the
    // preferences (icons in dialogs and their colours), none for the defaults.
    explicit WxViewerUi(std::function<CMainFrame*()> frame, std::function<const CappPrefs*()> prefs = {});
    // How long a closing notice stays on the screen (20 seconds; shorter in the tests).
    void setClosingNoticeShown(std::chrono::milliseconds shown) { closingNoticeShown_ = shown; }
    ~WxViewerUi() override;

    void messageBox(std::string_view text) override;
    void statusText(std::string_view text) override;
    void errorText(std::string_view text, std::string_view caption) override;
    bool importantNote(std::string_view text) override;
    std::optional<std::string> askValue(const ValueDialog& dialog) override;
    std::optional<int> askChoice(const ChoiceDialog& dialog) override;
    bool askYesNo(std::string_view text) override;
    void warningBox(std::string_view text) override;
    void closingNotice(std::string_view text) override;
    ExportAs askExportAs() override;
    bool hasActiveView() const override;
    bool showIconsInDialogs() const override;
    int screenWidth() const override;

    // ui::Sink
    ui::Answer show(const ui::Message& message) override;

private:
    wxWindow* parent() const;
    IconColours colours() const;

    std::function<CMainFrame*()> frame_;
    std::function<const CappPrefs*()> prefs_;
    ui::Sink* previousSink_;
    std::chrono::milliseconds closingNoticeShown_ = std::chrono::seconds(20);
};

// Dialog 170 "Note" with the text and "Show this message again" ticked; returns its state.
bool ColorDepthNote(wxWindow* parent, const std::string& text);

}  // namespace meru::viewer::gui
