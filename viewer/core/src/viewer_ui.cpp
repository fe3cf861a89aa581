/*
 * Sends the viewer's messages and questions to the installed IViewerUi, or to a fallback that
 * needs no user when none is installed. HeadlessUi stands in for a person: loadScript fills a
 * queue of answers, the ask methods take them from its front through next(), and log() records
 * what was shown, asked and answered. Answers are used strictly in script order, so a script must
 * follow the order in which the program asks. Call setJournalFile before the first line that
 * should reach the file, as earlier lines stay in memory only.
 */
#include "meru/viewer/viewer_ui.h"

#include <charconv>
#include <fstream>

#include "meru/fs.h"
#include "meru/trace.h"
#include "meru/ui.h"

namespace meru::viewer {
namespace {

// Without an installed UI: messages go to the platform's message sink (stderr unless the host
// installed one), status texts to the trace, and every question is cancelled.
class PlatformUi : public IViewerUi {
public:
    void messageBox(std::string_view text) override { meru::ui::messageBox(text, kProgramName); }
    void statusText(std::string_view text) override {
        // The precision bounds the output because a string_view need not end in a NUL.
        meru::trace::printf("status: %.*s\n", int(text.size()), text.data());
    }
    void errorText(std::string_view text, std::string_view caption) override {
        meru::ui::messageBox(text, caption, meru::ui::Kind::Error);
    }
    bool importantNote(std::string_view text) override {
        meru::ui::messageBox(text, kProgramName, meru::ui::Kind::Warning);
        // No answer is read from the box, so the note counts as kept, as in HeadlessUi without a
        // scripted one.
        return true;
    }
    std::optional<std::string> askValue(const ValueDialog& d) override {
        meru::trace::printf("dialog %d cancelled: no user interface\n", static_cast<int>(d.id));
        return std::nullopt;
    }
    std::optional<int> askChoice(const ChoiceDialog& d) override {
        meru::trace::printf("dialog %d cancelled: no user interface\n", static_cast<int>(d.id));
        return std::nullopt;
    }
    bool askYesNo(std::string_view text) override {
        meru::trace::printf("question answered no: no user interface: %.*s\n", int(text.size()), text.data());
        return false;
    }

private:
    static constexpr std::string_view kProgramName = "Tessaron-KIV";
};

IViewerUi& defaultUi() {
    // Built on first use, so it is ready even for a call made during static initialisation.
    static PlatformUi ui;
    return ui;
}
// Not owned: an installed object must stay alive until another one or null replaces it.
IViewerUi* g_ui = nullptr;

// Journal texts stay on one line.
std::string oneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

// The result is a view into the caller's buffer. A carriage return is cut only at the end, which
// lets scripts with CRLF line ends load.
std::string_view trimScriptText(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

}  // namespace

// Goes through the virtual statusText, so an implementation gets progress without extra code:
// "Loading" and 40 give "Loading... 40%".
void IViewerUi::progress(std::string_view what, int percent) {
    statusText(std::string(what) + "... " + std::to_string(percent) + "%");
}

IViewerUi& viewerUi() { return g_ui ? *g_ui : defaultUi(); }

// Hands back the previous pointer so that a caller can restore it later; null brings the fallback
// back.
IViewerUi* setViewerUi(IViewerUi* ui) {
    IViewerUi* previous = g_ui;
    g_ui = ui;
    return previous;
}

// Keeps two forms: shown_ holds the text with its line breaks, journal_ the one-line form. The
// line must be made before the text is moved away.
void HeadlessUi::log(std::string text) {
    std::string line = oneLine(text);
    shown_.push_back(std::move(text));
    // The path is checked again for each line, since what stands there can change after
    // setJournalFile. Opening in append mode and closing at once puts each line in the file before
    // the program goes on.
    if (!journalFile_.empty() && !meru::fs::notARegularFile(journalFile_)) {
        std::ofstream out(journalFile_, std::ios::app | std::ios::binary);
        out << line << '\n';
    }
    journal_.push_back(std::move(line));
}

// Takes the front answer only if it has the wanted kind or is a Cancel; otherwise it stays queued.
// With "yes" then "value 5", askValue gets nothing and removes nothing, and the next askYesNo
// still receives the yes. Callers must therefore handle both an empty result and a Cancel.
std::optional<ScriptAnswer> HeadlessUi::next(ScriptAnswer::Kind kind, int dialogId) {
    if (!script_.empty() && (script_.front().kind == kind || script_.front().kind == ScriptAnswer::Kind::Cancel)) {
        ScriptAnswer a = std::move(script_.front());
        script_.pop_front();
        return a;
    }
    // Only strict mode counts the gap. This error line comes before the caller's own line with the
    // outcome.
    if (strict_) {
        ++unanswered_;
        log("error: unanswered dialog " + std::to_string(dialogId));
    }
    return std::nullopt;
}

void HeadlessUi::messageBox(std::string_view text) {
    messages_.emplace_back(text);
    log("message: " + std::string(text));
}

void HeadlessUi::statusText(std::string_view text) { log("status: " + std::string(text)); }

void HeadlessUi::errorText(std::string_view text, std::string_view caption) {
    log("errortext " + std::string(caption) + ": " + std::string(text));
}

// Looks at the queue directly instead of through next(), so a missing Note is not counted as
// unanswered in strict mode, and a waiting Cancel is left for the next question.
bool HeadlessUi::importantNote(std::string_view text) {
    log("note: " + std::string(text));
    if (!script_.empty() && script_.front().kind == ScriptAnswer::Kind::Note) {
        bool keep = script_.front().flag;
        script_.pop_front();
        return keep;
    }
    return true;  // a note needs no answer: the check box stays as it was shown (set)
}

void HeadlessUi::warningBox(std::string_view text) {
    messages_.emplace_back(text);
    log("warning: " + std::string(text));
}

ExportAs HeadlessUi::askExportAs() {
    constexpr int kDialog = static_cast<int>(DialogId::CadExport);
    auto a = next(ScriptAnswer::Kind::Choice, kDialog);
    ExportAs as = ExportAs::Closed;
    // Position 0 is the single part and any other position the assembly; a Cancel or no answer
    // leaves Closed.
    if (a && a->kind == ScriptAnswer::Kind::Choice) as = a->position == 0 ? ExportAs::SinglePart : ExportAs::Assembly;
    static const char* const kNames[] = {"closed", "single part", "assembly"};
    // The names are indexed by the enumerator's value, so their order must match that of ExportAs.
    log("dialog " + std::to_string(kDialog) + " -> " + kNames[static_cast<int>(as)]);
    return as;
}

// A Cancel is used up here and counts as no. Dialog number 0 stands for the question in an
// unanswered error.
bool HeadlessUi::askYesNo(std::string_view text) {
    auto a = next(ScriptAnswer::Kind::YesNo, 0);
    bool yes = a && a->kind == ScriptAnswer::Kind::YesNo && a->flag;
    log("question: " + std::string(text) + (yes ? " -> yes" : " -> no"));
    return yes;
}

std::optional<std::string> HeadlessUi::askValue(const ValueDialog& d) {
    std::string line = "dialog " + std::to_string(static_cast<int>(d.id)) + " prompt=" + oneLine(d.prompt) +
                       " rule=" + oneLine(d.ruleText) + " default=" + oneLine(d.defaultText);
    auto a = next(ScriptAnswer::Kind::Value, static_cast<int>(d.id));
    if (!a || a->kind == ScriptAnswer::Kind::Cancel) {
        log(line + " -> cancel");
        return std::nullopt;
    }
    // The journal gets the escaped text, the caller the scripted one. The rule text is only
    // journalled, not applied to the answer.
    log(line + " -> " + oneLine(a->text));
    return a->text;
}

std::optional<int> HeadlessUi::askChoice(const ChoiceDialog& d) {
    std::string line =
        "dialog " + std::to_string(static_cast<int>(d.id)) + " prompt=" + oneLine(d.prompt) + " choices=";
    for (size_t i = 0; i < d.texts.size(); ++i) line += (i ? "|" : "") + oneLine(d.texts[i]);
    auto a = next(ScriptAnswer::Kind::Choice, static_cast<int>(d.id));
    if (!a || a->kind == ScriptAnswer::Kind::Cancel) {
        log(line + " -> cancel");
        return std::nullopt;
    }
    // Positions count from 0, the script and journal from 1: with three texts, "choice 4" is
    // position 3 and is refused. The answer is already used up, and it counts as unanswered even
    // outside strict mode.
    if (a->position < 0 || a->position >= static_cast<int>(d.texts.size())) {
        ++unanswered_;
        log(line + " -> error: choice " + std::to_string(a->position + 1) + " out of range");
        return std::nullopt;
    }
    log(line + " -> " + std::to_string(a->position + 1));
    return a->position;
}

// Answers collect in a local queue first, so a bad line returns false with script_ unchanged. A
// good script is added behind answers still waiting.
bool HeadlessUi::loadScript(std::string_view text) {
    std::deque<ScriptAnswer> parsed;
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view line = trimScriptText(text.substr(0, nl));
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        if (line.empty() || line.front() == '#') continue;
        size_t sp = line.find(' ');
        std::string_view word = line.substr(0, sp);
        // Only the first space separates word and rest, so further leading spaces belong to a
        // value; "value" alone gives an empty text.
        std::string_view rest = sp == std::string_view::npos ? std::string_view() : line.substr(sp + 1);
        if (word == "value") {
            parsed.push_back(ScriptAnswer::value(std::string(rest)));
        } else if (word == "choice") {
            rest = trimScriptText(rest);
            int n = 0;
            auto r = std::from_chars(rest.data(), rest.data() + rest.size(), n);
            // The whole rest must be a number of at least 1: "2" becomes position 1, while "2x",
            // "0" and an empty rest fail.
            if (r.ec != std::errc() || r.ptr != rest.data() + rest.size() || n < 1) return false;
            parsed.push_back(ScriptAnswer::choice(n - 1));
        } else if (word == "cancel" && rest.empty()) {
            parsed.push_back(ScriptAnswer::cancel());
        } else if ((word == "yes" || word == "no") && rest.empty()) {
            parsed.push_back(ScriptAnswer::yesNo(word == "yes"));
        } else if (word == "note" && (trimScriptText(rest) == "keep" || trimScriptText(rest) == "hide")) {
            parsed.push_back(ScriptAnswer::note(trimScriptText(rest) == "keep"));
        } else {
            return false;
        }
    }
    for (auto& a : parsed) script_.push_back(std::move(a));
    return true;
}

// Empties an existing file. On failure the journal file set before stays in use.
bool HeadlessUi::setJournalFile(const std::filesystem::path& file) {
    if (meru::fs::notARegularFile(file)) return false;
    std::ofstream out(file, std::ios::trunc | std::ios::binary);
    if (!out) return false;
    journalFile_ = file;
    return true;
}

std::vector<std::string> HeadlessUi::linesWith(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const auto& l : journal_)
        if (l.compare(0, prefix.size(), prefix) == 0) out.push_back(l);
    return out;
}

// The journal file and its path are kept, so later lines are still appended there.
void HeadlessUi::clear() {
    journal_.clear();
    shown_.clear();
    messages_.clear();
    script_.clear();
    unanswered_ = 0;
}

}  // namespace meru::viewer
