// Message lists: every function of the 2D interface reports messages, warnings and errors here.
// A recorded error stops the session: the entry points return at once while one is pending.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Report levels of TsKrnlReport.
namespace tl {
constexpr int Message = 0, Warning = 1, Error = 2, Fatal = 3;
}

// Records a report of `level` (0 message, 1 warning, 2 error, 3 fatal) with message `number`
// under `name`. `integer`, `text` and `value` feed the template's placeholders.
void TsKrnlReport(int level, int number, const char* name, int integer = 0, const char* text = nullptr,
                  const void* value = nullptr);
void SETMSG(int number, const char* name, int integer, const char* text, const void* value);
void SETWRN(int number, const char* name, int integer, const char* text, const void* value);
void ERRORMSG(int number, const char* name, int integer, const char* text, const void* value);

int TsKrnlErrorPending();
// How many reports were made since the library was loaded, recorded or not: a caller that makes
// one computation stand for several can tell whether it reported anything.
long TsKrnlReportCount();
void TsKrnlMessageCounts(int* errors, int* warnings, int* messages);
// Takes the first untaken line of list `level` (0 messages, 1 warnings, 2/3 errors).
int TsKrnlNextMessage(int level, char* buffer, int size);
int TsKrnlMessagesOn(int flag);
// 1 while reports are recorded.
int TsKrnlMessagesRecording();
// Joins the lists from errors down to the message level into the message text.
void TsKrnlJoinMessages();
void TsKrnlFreeMessages();
// Empties the three lists (session reset).
void TsKrnlClearMessages();
// Message level of the part request: 2 errors, 1 warnings and errors, <=0 all, >2 none.
void TsKrnlSetMessageLevel(int level);
// Texts: type 17 gives the template "%n"; type 1 the caller's string `number`.
const char* TsKrnlLoadText(int type, int number);
// The loader of the caller's strings (installed by the part call); null for none.
using TsStringLoader = const char* (*)(int number);
void TsKrnlSetStringLoader(TsStringLoader loader);

// The message text collected so far (null when none); owned by the library.
const char* TsKrnlMessageText();

// For tests and diagnostics: the lines of the lists not taken yet, with their numbers.
struct TsMessageLine {
    int kind;         // 0 message, 1 warning, 2 error
    int number;       // the message number (never part of the text)
    int integer;      // the report's integer argument
    std::string arg;  // the report's text argument
    std::string text;
};
std::vector<TsMessageLine> TsKrnlPendingMessages();
// Every line the session recorded, taken or not, in the order reported; kept until the next
// session starts (TsKrnlClearMessages).
const std::vector<TsMessageLine>& TsKrnlSessionMessages();
