#include "meru/viewer/viewer_shell.h"

#include "meru/fs.h"
#include "meru/trace.h"
#include "meru/viewer/app_name.h"
#include "meru/viewer/copy_data.h"
#include "meru/viewer/direct_access_file.h"
#include "meru/viewer/one_time_notes.h"
#include "meru/viewer/routines.h"
#include "meru/viewer/viewer_strings.h"
#include "meru/viewer/viewer_ui.h"

namespace meru::viewer {
namespace {

constexpr const char* kColorDepthText =
    "The actual display settings may produce incorrect visualization results. Please choose a color depth of 24 "
    "bits per pixel or higher.";

std::string folderOf(const std::string& path) {
    std::filesystem::path p(path);
    return p.parent_path().string();
}

// Whether a handed-over command file reads as a whole, tried before anything of the document
// changes.
bool commandFileReads(const std::string& path, bool bomMode) {
    const std::optional<std::string> text = fs::readFile(path);
    DirectAccessData scratch;
    return text && ReadDirectAccess(*text, bomMode, scratch).ok;
}

}  // namespace

ViewerShell::ViewerShell(ShellHooks hooks) : hooks_(std::move(hooks)) {
    loop_.onTimer([this](int id) { OnTimer(id); });
}

ViewerShell::~ViewerShell() {
    if (listener_) loop_.unwatch(listener_->fd());
}

ViewerShell::Start ViewerShell::InitInstance(const std::vector<std::string>& args, const ShellOptions& options) {
    exists_ = options.exists ? options.exists : PathExists(pathExists);
    generationDelay_ = options.generationDelay;
    cmd_ = ParseCmdLine(args, exists_);
    if (std::optional<Start> end = CheckSingleInstance(options)) return *end;

    std::string ownPath = options.ownPath.empty() ? fs::executablePath().string() : options.ownPath;
    programFolder_ = options.programFolder.empty() ? folderOf(ownPath) : options.programFolder;
    config::Store& profile = options.profile ? *options.profile : config::store(config::Scope::User);
    settings_ = &profile;
    if (!RegisterAppName(profile, ownPath)) trace::printf("cannot save APPNAME to %s", profile.file().c_str());
    prefsFile_ = options.prefsFile.empty() ? CappPrefs::FilePath() : options.prefsFile;
    LoadPreferences(profile);

    if (!OnNewDocument()) return Start::Failed;
    // A later run whose records the running viewer refused does the work itself; when its command
    // file fails here too, it has named the fault and has nothing to show beside the running
    // viewer: it ends, and its caller learns of the failure.
    if (handOverRefused_ && directFailed_) return Start::Failed;
    loop_.setTimer(kGenerationTimer, generationDelay_);
    return Start::First;
}

// A faulty or missing file is reported and replaced by the defaults. A q run never saves the
// preferences, so a batch job on a fresh account would say so on every run: it says so once.
void ViewerShell::LoadPreferences(config::Store& profile) {
    if (!cmd_.m_bQuiet) {
        m_prefs.Load(prefsFile_);
        return;
    }
    constexpr std::string_view kReported = "DefaultPreferencesReported";
    if (m_prefs.LoadQuietly(prefsFile_) || profile.getString(kProfileKey, kReported)) return;
    ErrorBox(msg::PrefsFaulty, prefsFile_.string());
    profile.setString(kProfileKey, kReported, "1");
    if (!profile.save()) trace::printf("cannot save %s\n", profile.file().c_str());
}

// The first instance holds the rendezvous; a later one hands its records over and ends once the
// first instance has confirmed each of them. A q run is a batch job: its output file and quiet
// mode are not part of the hand-over records, so it neither hands over nor serves; it runs alone.
std::optional<ViewerShell::Start> ViewerShell::CheckSingleInstance(const ShellOptions& options) {
    if (cmd_.m_bQuiet) return std::nullopt;
    auto folder = options.rendezvous.empty() ? instance::defaultFolder() : std::optional(options.rendezvous);
    if (!folder) {
        trace::write("no private folder for the single-instance rendezvous; running alone");
        return std::nullopt;
    }
    if (!options.serve) {
        auto sender = instance::connect(*folder, kInstanceName);
        if (!sender) return std::nullopt;
        return EndAfterHandOver(HandOver(*sender, options.handOverTimeout));
    }
    instance::Claim claim = instance::claim(*folder, kInstanceName);
    switch (claim.role) {
    case instance::Role::First:
        listener_ = std::move(claim.listener);
        loop_.watch(listener_->fd(), [this] {
            instance::Handlers h;
            h.activate = hooks_.activate;
            h.record = [this](const instance::Record& r) {
                if (hooks_.received) hooks_.received(r);
                return OnCopyData(r.code, r.bytes);
            };
            listener_->serveOne(h);
        });
        return std::nullopt;
    case instance::Role::Failed:
        trace::printf("single-instance rendezvous failed: %s; running alone", claim.error.c_str());
        return std::nullopt;
    case instance::Role::Running: break;
    }
    return EndAfterHandOver(HandOver(*claim.sender, options.handOverTimeout));
}

// Sends the records one at a time, each within the time-out. Taken only when the first instance
// confirmed every one; not taken when it went away, refused a record or a path does not fit (this
// run then does the work itself); no answer when it is there but did not answer in time.
ViewerShell::HandOverResult ViewerShell::HandOver(instance::Sender& sender, std::chrono::milliseconds timeout) {
    std::vector<std::string> skipped;
    auto records = HandOverRecords(cmd_, &skipped);
    for (const std::string& text : skipped) trace::printf("path too long to hand over: %s", text.c_str());
    if (!skipped.empty()) return HandOverResult::NotTaken;
    for (const instance::Record& r : records) {
        auto answer = sender.send(r, timeout);
        if (!answer && sender.timedOut()) return HandOverResult::NoAnswer;
        if (!answer || *answer == 0) {
            trace::write("the running viewer did not take the hand-over; running alone");
            return HandOverResult::NotTaken;
        }
    }
    return HandOverResult::Taken;
}

// A running viewer that does not answer keeps its rendezvous: a second viewer beside it could
// not serve the next hand-over either. This run says so and ends; the running viewer drops the
// record once it serves again, as its sender has gone.
std::optional<ViewerShell::Start> ViewerShell::EndAfterHandOver(HandOverResult result) {
    switch (result) {
    case HandOverResult::Taken: return Start::HandedOver;
    case HandOverResult::NotTaken: handOverRefused_ = true; return std::nullopt;
    case HandOverResult::NoAnswer: break;
    }
    if (hooks_.message)
        hooks_.message(kMsgHandOverNoAnswer, {});
    else
        viewerUi().closingNotice(loadString(kMsgHandOverNoAnswer));
    return Start::Failed;
}

// The document's start from the command line.
bool ViewerShell::OnNewDocument() {
    doc_.m_bQuiet = cmd_.m_bQuiet;
    doc_.m_strOutFile = cmd_.m_strOutFile;
    doc_.m_strCommandFile = cmd_.m_strFileName;
    doc_.m_bBOMMode = cmd_.m_bBOM;
    doc_.m_strImportFile = cmd_.m_strImportFile;
    if (cmd_.m_strOutFile.empty()) doc_.m_strOutFile = cmd_.m_strImportFile;
    doc_.m_bStandardImport = cmd_.m_bStandardImport;
    doc_.m_strCatalogPath = cmd_.m_strCatalogPath;
    m_strCatalogPath = cmd_.m_strCatalogPath.empty() ? programFolder_ : cmd_.m_strCatalogPath;
    if (cmd_.m_bImportExchange) {
        doc_.m_b3Dats = true;
        doc_.m_nMode = ModeCadImport;
        return true;
    }
    if (cmd_.m_bImportDXF) {
        doc_.m_b3Dats = false;
        doc_.m_nMode = ModeDxf;
        doc_.m_strFile = cmd_.m_strImportFile;
        return true;
    }
    if (cmd_.m_bIntegrate) {
        show(kMsgIntegrationNotAvailable, {});
        return false;
    }
    doc_.m_bNoSelection = cmd_.m_bNoSelection;
    if (cmd_.m_bDirectAccess || cmd_.m_bNoSelection)
        return PerformDirect(doc_, cmd_.m_strFileName, cmd_.m_bDeleteFile != 0, false, *this) != 0;
    return true;
}

// The answer is 1 when the record was taken, 0 when it was malformed or its command file could
// not be read: the sender then does the work itself and says what is wrong. A refused record
// changes nothing here and shows no message, whose box would hold every later hand-over.
uint32_t ViewerShell::OnCopyData(uint32_t code, std::string_view bytes) {
    switch (code) {
    case kCopyDataDirect:
        if (auto r = DecodeCopyDataDirect(bytes)) {
            if (!commandFileReads(r->commandFile, r->bomMode())) {
                trace::printf("hand-over refused: the command file '%s' does not read", r->commandFile.c_str());
                return 0;
            }
            doc_.m_strCatalogPath = r->catalogPath;
            m_strCatalogPath = r->catalogPath.empty() ? programFolder_ : r->catalogPath;
            doc_.m_bBOMMode = r->bomMode();
            directFailed_ = false;
            PerformDirect(doc_, r->commandFile, false, true, *this);
            return directFailed_ ? 0 : 1;
        }
        return 0;
    case kCopyDataImport:
        if (auto r = DecodeCopyDataPath(bytes)) {
            directFailed_ = false;
            doc_.m_bBOMMode = r->bomMode;
            doc_.m_strImportFile = r->path;
            doc_.m_b3Dats = true;
            doc_.m_nMode = ModeCadImport;
            showView3D();
            generate();
            return 1;
        }
        return 0;
    case kCopyDataDXF:
        if (auto r = DecodeCopyDataPath(bytes)) {
            directFailed_ = false;
            doc_.m_bBOMMode = r->bomMode;
            doc_.m_b3Dats = false;
            doc_.m_nMode = ModeDxf;
            doc_.m_strFile = r->path;
            doc_.m_strOutFile = r->path;
            generate();
            return 1;
        }
        return 0;
    default: return 1;
    }
}

// Each timer ticks once per setting: it is killed before its work runs.
void ViewerShell::OnTimer(int id) {
    if (id != kGenerationTimer && id != kSavedTitleTimer) return;
    loop_.killTimer(id);
    if (id == kGenerationTimer) {
        if (lowColour_) ColorDepthNote();
        generate();
    } else if (hooks_.setTitle) {
        hooks_.setTitle(strings::formatLikePrintf(loadString(211), {m_prefs.m_defaultOutputFile}));
    }
}

// The frame has no commands of its own without a display: everything goes to the document.
bool ViewerShell::OnCommand(int id) { return hooks_.documentCommand && hooks_.documentCommand(id); }

// The colour-depth note, while "ShowMessageBox" of the user's settings has its bit.
void ViewerShell::ColorDepthNote() {
    OneTimeNote(*settings_, kNoteColorDepth,
                [this] { return !hooks_.colorDepthNote || hooks_.colorDepthNote(kColorDepthText); });
}

void ViewerShell::resetDocument() {
    if (hooks_.resetDocument) hooks_.resetDocument();
}

void ViewerShell::generate() {
    if (hooks_.generationStep) hooks_.generationStep(doc_);
}

void ViewerShell::show(int id, const std::string& arg) {
    if (hooks_.message) return hooks_.message(id, arg);
    ErrorBox(id, arg);
}

void ViewerShell::ExitInstance() {
    if ((m_prefs.m_flags & CappPrefs::kFlagSaveOnExit) && !cmd_.m_bQuiet) m_prefs.Save(prefsFile_);
}

void ViewerShell::OnPreferencesApplied(const CappPrefs& edited) {
    const int32_t oldFlags = m_prefs.m_flags;
    m_prefs = edited;
    if (oldFlags & CappPrefs::kFlagSaveOnExit) {
        m_prefs.Save(prefsFile_);
        if (!(m_prefs.m_flags & CappPrefs::kFlagSaveOnExit)) {
            CappPrefs onFile;
            onFile.Load(prefsFile_);
            onFile.m_flags &= ~CappPrefs::kFlagSaveOnExit;
            onFile.Save(prefsFile_);
        }
    }
    if (hooks_.preferencesChanged) hooks_.preferencesChanged();
}

void ViewerShell::OnCadConnectionApplied(const CappPrefs& edited) {
    m_prefs = edited;
    m_prefs.Save(prefsFile_);
    if (hooks_.preferencesChanged) hooks_.preferencesChanged();
}

namespace {

template <class Sheet>
bool runSheet(CappPrefs& prefs, const std::function<bool(Sheet&)>& show, CappPrefs& edited) {
    Sheet sheet;
    edited = prefs;
    sheet.Exchange(edited, true);
    if (!show || !show(sheet)) return false;
    sheet.Exchange(edited, false);
    return true;
}

}  // namespace

bool ViewerShell::OnPreferencesSheet(const std::function<bool(CappPrefsSheet&)>& show) {
    CappPrefs edited;
    if (!runSheet(m_prefs, show, edited)) return false;
    OnPreferencesApplied(edited);
    return true;
}

bool ViewerShell::OnCadConnectionSheet(const std::function<bool(CappCADPrefSht&)>& show) {
    CappPrefs edited;
    if (!runSheet(m_prefs, show, edited)) return false;
    OnCadConnectionApplied(edited);
    return true;
}

void ViewerShell::restartGenerationTimer() { loop_.setTimer(kGenerationTimer, generationDelay_); }

void ViewerShell::showView3D() {
    if (doc_.m_b3Dats && hooks_.showView3D) hooks_.showView3D(doc_);
}

void ViewerShell::fileError(const std::string& path) {
    directFailed_ = true;
    show(kMsgFileOpenFailed, path);
}

void ViewerShell::fileFaulty(const std::string& path) {
    directFailed_ = true;
    show(kMsgDirectAccessFaulty, path);
}

}  // namespace meru::viewer
