// The viewer's application shell without windows: single instance and hand-over, the command
// line, "APPNAME", the document's start from the command line, and the frame's timers and
// hand-over records. A front end supplies the hooks (window, messages, generation).
//
// Start-up order: claim the single instance (a second instance hands its c, w and x/q records to
// the first and ends), register "APPNAME", start the document from the command line, set timer 1
// to 500 ms (a run without windows: to 0). Timer 1 is killed at its first tick and then runs the
// generation step once.
#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meru/config.h"
#include "meru/instance.h"
#include "meru/viewer/command_line.h"
#include "meru/viewer/event_loop.h"
#include "meru/viewer/perform_direct.h"
#include "meru/viewer/prefs.h"
#include "meru/viewer/prefs_sheets.h"

namespace meru::viewer {

constexpr int kGenerationTimer = 1;
constexpr int kSavedTitleTimer = 2;
constexpr std::chrono::milliseconds kGenerationDelay{500};
constexpr std::string_view kInstanceName = "tsrnkiv";
// How long a later run waits for the running viewer to take each record it hands over. A viewer
// held in a dialog before its window is up (the first-start note) serves nobody meanwhile.
constexpr std::chrono::milliseconds kHandOverTimeout{15000};

// Message numbers the shell shows (texts in the viewer's string table).
constexpr int kMsgDirectAccessFaulty = 579;
constexpr int kMsgIntegrationNotAvailable = 599;
constexpr int kMsgFileOpenFailed = 557;  // "Cannot open file '%1' !"
constexpr int kMsgHandOverNoAnswer = 621;

struct ShellHooks {
    std::function<void()> activate;                      // restore and bring the main window up
    std::function<void(DocumentInput&)> generationStep;  // what timer 1 and the imports run
    std::function<void(DocumentInput&)> showView3D;      // when the document holds 3D data
    std::function<void(const std::string&)> setTitle;    // the frame's title (timer 2)
    // Dialog 170 "Note" with its text; returns the state of "Show this message again".
    std::function<bool(const std::string& text)> colorDepthNote;
    std::function<void(int id, const std::string& arg)> message;  // default: ErrorBox
    std::function<void()> preferencesChanged;                     // the document's views (OnPrefsChange)
    std::function<void(const instance::Record&)> received;        // each hand-over record (traces)
    std::function<void()> resetDocument;                          // the document's reset before each command file
    // A menu or accelerator command for the document; false when it is disabled or not its own.
    std::function<bool(int id)> documentCommand;
};

struct ShellOptions {
    std::filesystem::path rendezvous;  // empty: instance::defaultFolder()
    std::string ownPath;               // empty: the running program
    std::string programFolder;         // empty: the folder of ownPath
    config::Store* profile = nullptr;  // empty: the user's settings
    std::filesystem::path prefsFile;   // empty: CappPrefs::FilePath()
    PathExists exists = pathExists;
    // False for a run that ends after its own work: it hands over to a running viewer but never
    // becomes the one that others hand over to.
    bool serve = true;
    std::chrono::milliseconds handOverTimeout = kHandOverTimeout;
    // Timer 1's period: the main window is shown before its first tick. A run without windows
    // has nothing to show and generates at once.
    std::chrono::milliseconds generationDelay = kGenerationDelay;
};

class ViewerShell : private DirectAccessHost {
public:
    enum class Start { First, HandedOver, Failed };

    explicit ViewerShell(ShellHooks hooks);
    ~ViewerShell() override;

    // InitInstance without windows; args without the program name.
    Start InitInstance(const std::vector<std::string>& args, const ShellOptions& options = {});

    // Saves the preferences when "Save preferences on exit" is set and the start was not q.
    void ExitInstance();
    // The preferences sheet ended with OK: takes the edited preferences and saves as the
    // "Save preferences on exit" setting before and after asks.
    void OnPreferencesApplied(const CappPrefs& edited);
    // The CAD-connection sheet ended with OK: takes the edited preferences and saves them.
    void OnCadConnectionApplied(const CappPrefs& edited);
    // Commands 201 and 112: the sheet is filled from the preferences and shown (`show` answers
    // true for OK); OK copies the pages back and applies them as above. Cancel changes nothing.
    bool OnPreferencesSheet(const std::function<bool(CappPrefsSheet&)>& show);
    bool OnCadConnectionSheet(const std::function<bool(CappCADPrefSht&)>& show);

    // The main frame's handlers.
    uint32_t OnCopyData(uint32_t code, std::string_view bytes);
    void OnTimer(int id);
    // A command of the menu or an accelerator; false when nobody handled it.
    bool OnCommand(int id);

    EventLoop& loop() { return loop_; }
    DocumentInput& document() { return doc_; }
    const CappCmdLineInfo& commandLine() const { return cmd_; }
    const std::string& catalogPath() const { return m_strCatalogPath; }
    CappPrefs& prefs() { return m_prefs; }
    // Set by the 3D view when the display has too few colour, depth or stencil bits.
    void setLowColour(bool on) { lowColour_ = on; }
    bool holdsInstance() const { return listener_ != nullptr; }
    // The last command file (of the command line or a hand-over) could not be read or was faulty:
    // the run's exit code says so while no later request replaced it.
    bool commandFileFailed() const { return directFailed_; }

private:
    enum class HandOverResult { Taken, NotTaken, NoAnswer };
    // Nothing to continue as the first instance (or alone); otherwise how this run ends.
    std::optional<Start> CheckSingleInstance(const ShellOptions& options);
    void LoadPreferences(config::Store& profile);
    HandOverResult HandOver(instance::Sender& sender, std::chrono::milliseconds timeout);
    std::optional<Start> EndAfterHandOver(HandOverResult result);
    bool OnNewDocument();
    void generate();
    void ColorDepthNote();
    void show(int id, const std::string& arg);

    // DirectAccessHost
    void resetDocument() override;
    void restartGenerationTimer() override;
    void showView3D() override;
    void fileError(const std::string& path) override;
    void fileFaulty(const std::string& path) override;

    ShellHooks hooks_;
    EventLoop loop_;
    DocumentInput doc_;
    CappCmdLineInfo cmd_;
    PathExists exists_;
    std::unique_ptr<instance::Listener> listener_;
    std::string programFolder_;
    std::string m_strCatalogPath;
    std::filesystem::path prefsFile_;
    CappPrefs m_prefs;
    config::Store* settings_ = nullptr;  // the user's settings (one-time notes)
    std::chrono::milliseconds generationDelay_ = kGenerationDelay;
    bool lowColour_ = false;
    bool directFailed_ = false;     // the last command file could not be read or was faulty
    bool handOverRefused_ = false;  // a running viewer did not take this run's records
};

}  // namespace meru::viewer
