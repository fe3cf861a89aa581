// Message boxes and the fatal-error box. The host installs a sink (the viewer shows dialogs);
// without one, texts go to stderr and the default answer is returned at once, never blocking.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace meru::ui {

enum class Kind { Info, Warning, Error, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

struct Message {
    Kind kind = Kind::Info;
    Buttons buttons = Buttons::Ok;
    std::string caption;
    std::string text;
};

class Sink {
public:
    virtual ~Sink() = default;
    virtual Answer show(const Message& message) = 0;
};

// The first button of a set: what a non-interactive sink answers.
Answer defaultAnswer(Buttons buttons);

// Installs the process-wide sink; nullptr restores the stderr sink. Returns the previous one.
Sink* setSink(Sink* sink);
Sink& sink();

Answer messageBox(std::string_view text, std::string_view caption = {}, Kind kind = Kind::Info,
                  Buttons buttons = Buttons::Ok);

// Shows the text as an error and ends the process through the fatal handler
// (default: exit code 1). Tests install a handler that throws or records.
using FatalHandler = std::function<void(const std::string& text)>;
FatalHandler setFatalHandler(FatalHandler handler);
[[noreturn]] void fatal(std::string_view text, std::string_view caption = "Fatal error");

// A sink for tests: records every message and answers from a queue (default answer when empty).
class RecordingSink : public Sink {
public:
    Answer show(const Message& message) override;
    std::vector<Message> messages;
    std::vector<Answer> answers;  // consumed front to back
};

// Installs a sink for the lifetime of the object.
class ScopedSink {
public:
    explicit ScopedSink(Sink& s) : previous_(setSink(&s)) {}
    ~ScopedSink() { setSink(previous_); }
    ScopedSink(const ScopedSink&) = delete;
    ScopedSink& operator=(const ScopedSink&) = delete;

private:
    Sink* previous_;
};

}  // namespace meru::ui
