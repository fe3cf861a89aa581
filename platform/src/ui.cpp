/*
 * Sends messages to the current sink and returns its answer; with none set, they go to stderr and
 * get the default answer, so nothing waits for a user. fatal shows its text the same way, then
 * calls the fatal handler if there is one and ends the process with code 1.
 */
#include "meru/ui.h"

#include <cstdio>
#include <cstdlib>

namespace meru::ui {
namespace {

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Info: return "info";
    case Kind::Warning: return "warning";
    case Kind::Error: return "error";
    case Kind::Question: return "question";
    }
    return "info";
}

class StderrSink : public Sink {
public:
    Answer show(const Message& m) override {
        std::fprintf(stderr, "[%s] %s%s%s\n", kindName(m.kind), m.caption.c_str(), m.caption.empty() ? "" : ": ",
                     m.text.c_str());
        return defaultAnswer(m.buttons);
    }
};

StderrSink& stderrSink() {
    static StderrSink s;
    return s;
}
// Not owned: a sink must stay alive while it is set here. Null selects stderrSink.
Sink* g_sink = nullptr;
FatalHandler g_fatal;

}  // namespace

Answer defaultAnswer(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
    case Buttons::OkCancel: return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoCancel: return Answer::Yes;
    case Buttons::RetryCancel: return Answer::Retry;
    }
    return Answer::Ok;
}

// Returns the previous sink, null if there was none, so that a caller can put it back.
Sink* setSink(Sink* s) {
    Sink* previous = g_sink;
    g_sink = s;
    return previous;
}

Sink& sink() { return g_sink ? *g_sink : stderrSink(); }

Answer messageBox(std::string_view text, std::string_view caption, Kind kind, Buttons buttons) {
    return sink().show(Message{kind, buttons, std::string(caption), std::string(text)});
}

FatalHandler setFatalHandler(FatalHandler handler) {
    FatalHandler previous = std::move(g_fatal);
    g_fatal = std::move(handler);
    return previous;
}

void fatal(std::string_view text, std::string_view caption) {
    messageBox(text, caption, Kind::Error, Buttons::Ok);
    if (g_fatal) g_fatal(std::string(text));
    std::fflush(nullptr);
    std::exit(1);
}

Answer RecordingSink::show(const Message& message) {
    messages.push_back(message);
    // Prepared answers are used up from the front; once they run out, the default applies.
    if (answers.empty()) return defaultAnswer(message.buttons);
    Answer a = answers.front();
    answers.erase(answers.begin());
    return a;
}

}  // namespace meru::ui
