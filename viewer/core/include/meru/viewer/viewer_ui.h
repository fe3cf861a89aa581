// The viewer's user interface as the core sees it. Every message box, status text and dialog of
// the viewer core goes through IViewerUi; the wx front end implements it with windows, and
// HeadlessUi (below) writes each call to a journal and takes dialog answers from a script.
//
// Install the process-wide UI with setViewerUi() (ScopedViewerUi in tests). Without one the core
// shows its messages through the platform's message sink (meru/ui.h: stderr unless the host
// installed a sink), writes status texts to the trace and cancels every question.
#pragma once
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace meru::viewer {

// Dialog numbers of the viewer's resources that the core asks for.
enum class DialogId : int {
    ErrorText = 108,       // "Error messages": multi-line read-only text, OK
    ImportantNote = 173,   // "Wichtiger Hinweis" with "Show this message again"
    CharSelect = 104,      // choice among alternatives (list box)
    CharIconSelect = 105,  // the same with a 2 x 2 icon grid
    CharInput = 106,       // value input with the rule text
    CharIconInput = 107,   // the same with the characteristic's icon
    CadExport = 175,       // "CAD Export": an assembly as a single part or as an assembly
};

// The answer of dialog 175.
enum class ExportAs { Closed, SinglePart, Assembly };

// A value question (dialogs 106/107).
struct ValueDialog {
    DialogId id = DialogId::CharInput;
    std::string prompt;       // control 1051
    std::string ruleText;     // control 1052
    std::string defaultText;  // edit 1002 on opening
    std::string iconData;     // dialog 107: the item data of the characteristic's icon
};

// A choice question (dialogs 104/105).
struct ChoiceDialog {
    DialogId id = DialogId::CharSelect;
    std::string prompt;
    std::vector<std::string> texts;  // list entries in order, the first one selected
    // Dialog 105: the item data of the FM icon named exactly like each entry (nullopt: none),
    // and the largest scroll position of its grid (the scroll bar is shown only above 0).
    std::vector<std::optional<std::string>> entryIcons;
    int scrollMaximum = 0;
};

class IViewerUi {
public:
    virtual ~IViewerUi() = default;

    // A message box with an OK button, titled with the program's name.
    virtual void messageBox(std::string_view text) = 0;
    // The status bar's message pane; an empty text puts back the idle text.
    virtual void statusText(std::string_view text) = 0;
    // The progress of long work ("Importing data", 40): by default the status text "Importing
    // data... 40%"; the next status text ends it.
    virtual void progress(std::string_view what, int percent);
    // Dialog 108 with the text and its caption.
    virtual void errorText(std::string_view text, std::string_view caption) = 0;
    // Dialog 173 with the note text; returns the state of "Show this message again".
    virtual bool importantNote(std::string_view text) = 0;
    // Value dialogs: the entered text, or nullopt when cancelled.
    virtual std::optional<std::string> askValue(const ValueDialog& dialog) = 0;
    // Choice dialogs: the chosen position (0-based), or nullopt when cancelled.
    virtual std::optional<int> askChoice(const ChoiceDialog& dialog) = 0;
    // A yes/no message box; true for yes.
    virtual bool askYesNo(std::string_view text) = 0;
    // A message box with OK and a warning icon.
    virtual void warningBox(std::string_view text) { messageBox(text); }
    // The last word of a process that ends after it (a second instance that gives up): also
    // written to stderr, and a box that closes by itself after a while, in front of the other
    // windows, so that a program that waits for this process is never held by it.
    virtual void closingNotice(std::string_view text) { messageBox(text); }
    // Dialog 175 "CAD Export" ("The assembly will be exported as:"); without a user interface it
    // is closed.
    virtual ExportAs askExportAs() { return ExportAs::Closed; }
    // Whether the main frame has an active view (the characteristic dialogs need one).
    virtual bool hasActiveView() const { return true; }
    // The preference "show icons in dialogs" and the screen width (icon grid margins).
    virtual bool showIconsInDialogs() const { return false; }
    virtual int screenWidth() const { return 1024; }
    // Dialogs that wanted an answer and got none (a run without windows fails by them).
    virtual int unanswered() const { return 0; }
};

IViewerUi& viewerUi();
// Installs the process-wide UI; nullptr restores the default. Returns the previous one.
IViewerUi* setViewerUi(IViewerUi* ui);

class ScopedViewerUi {
public:
    explicit ScopedViewerUi(IViewerUi& ui) : previous_(setViewerUi(&ui)) {}
    ~ScopedViewerUi() { setViewerUi(previous_); }
    ScopedViewerUi(const ScopedViewerUi&) = delete;
    ScopedViewerUi& operator=(const ScopedViewerUi&) = delete;

private:
    IViewerUi* previous_;
};

// One scripted answer of HeadlessUi.
struct ScriptAnswer {
    enum class Kind { Value, Choice, Cancel, Note, YesNo };
    Kind kind = Kind::Cancel;
    std::string text;  // Value
    int position = 0;  // Choice: 0-based
    bool flag = true;  // Note: "show again"

    static ScriptAnswer value(std::string t) { return {Kind::Value, std::move(t), 0, true}; }
    static ScriptAnswer choice(int p) { return {Kind::Choice, {}, p, true}; }
    static ScriptAnswer cancel() { return {Kind::Cancel, {}, 0, true}; }
    static ScriptAnswer note(bool showAgain) { return {Kind::Note, {}, 0, showAgain}; }
    static ScriptAnswer yesNo(bool yes) { return {Kind::YesNo, {}, 0, yes}; }
};

// Headless UI: writes one journal line per call and answers dialogs from a script.
// Journal lines: "message: <text>", "status: <text>", "errortext <caption>: <text>",
// "note: <text>", "dialog <id> prompt=<p> rule=<r> default=<d> -> <answer>",
// "dialog <id> prompt=<p> choices=<a|b|c> -> <answer>", "question: <text> -> yes|no",
// "warning: <text>", "dialog 175 -> single part|assembly|closed" (answered by "choice 1" for
// "Single Part", "choice 2" for "Assembly"); line feeds in texts are written "\n".
// A dialog with no scripted answer is cancelled; in strict mode that is also an error
// (journal line "error: unanswered dialog <id>", unanswered() counts it). A scripted answer of
// the wrong kind is treated the same way.
class HeadlessUi : public IViewerUi {
public:
    explicit HeadlessUi(bool strict = false) : strict_(strict) {}

    void messageBox(std::string_view text) override;
    void statusText(std::string_view text) override;
    void errorText(std::string_view text, std::string_view caption) override;
    bool importantNote(std::string_view text) override;
    std::optional<std::string> askValue(const ValueDialog& dialog) override;
    std::optional<int> askChoice(const ChoiceDialog& dialog) override;
    bool askYesNo(std::string_view text) override;
    void warningBox(std::string_view text) override;
    ExportAs askExportAs() override;
    bool hasActiveView() const override { return activeView_; }
    bool showIconsInDialogs() const override { return showIcons_; }
    int screenWidth() const override { return screenWidth_; }

    void push(ScriptAnswer a) { script_.push_back(std::move(a)); }
    // Script text, one answer a line: "value TEXT", "choice N" (1-based), "cancel",
    // "note keep" / "note hide", "yes" / "no"; blank lines and lines starting with '#' are skipped.
    // Returns false (and loads nothing) when a line is not understood.
    bool loadScript(std::string_view text);
    // Also appends each journal line to this file (created or truncated now).
    bool setJournalFile(const std::filesystem::path& file);

    void setActiveView(bool on) { activeView_ = on; }
    void setShowIcons(bool on) { showIcons_ = on; }
    void setScreenWidth(int w) { screenWidth_ = w; }
    void setStrict(bool on) { strict_ = on; }

    const std::vector<std::string>& journal() const { return journal_; }
    // The same entries as they were shown, line feeds kept (for a reader, not for parsing).
    const std::vector<std::string>& shown() const { return shown_; }
    // Journal lines that start with the prefix.
    std::vector<std::string> linesWith(std::string_view prefix) const;
    // Texts of the message boxes shown, as given (not escaped as in the journal).
    const std::vector<std::string>& messages() const { return messages_; }
    std::size_t pendingAnswers() const { return script_.size(); }
    int unanswered() const override { return unanswered_; }
    void clear();

private:
    void log(std::string line);
    std::optional<ScriptAnswer> next(ScriptAnswer::Kind kind, int dialogId);

    bool strict_;
    bool activeView_ = true;
    bool showIcons_ = false;
    int screenWidth_ = 1024;
    int unanswered_ = 0;
    std::deque<ScriptAnswer> script_;
    std::vector<std::string> journal_;
    std::vector<std::string> shown_;
    std::vector<std::string> messages_;
    std::filesystem::path journalFile_;
};

}  // namespace meru::viewer
