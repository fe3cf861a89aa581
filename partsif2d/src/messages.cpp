// Message lists, their formatting and the accumulated message text.
#include "tessaron/internal/messages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "tessaron/entrypoints.h"

namespace {

// Turns reports into formatted lines and keeps them in three linked lists, for messages, warnings
// and errors. record formats a node and appends it to its list, and also logs it for the session.
// TsKrnlNextMessage takes lines from the front, and TsKrnlJoinMessages uses it to move them into
// the single text g_text that the host reads. Taken nodes stay allocated until the lists are
// freed, and the state is global and unlocked.
struct MsgNode {
    int kind = 0;
    int number = 0;
    int integer = 0;  // kept for diagnostics; the line itself carries no numbers
    std::string arg;
    char text[256] = {};
    MsgNode* next = nullptr;
    MsgNode* prev = nullptr;
};

// One list: `head` keeps every node for freeing; `first` is the next line to take.
struct MsgList {
    MsgNode* head = nullptr;
    MsgNode* first = nullptr;
    MsgNode* last = nullptr;
    // Lines not yet taken, which can be fewer than the nodes reachable from head.
    int count = 0;
};

MsgList g_lists[3];  // 0 messages, 1 warnings, 2 errors
bool g_recording = false;
// Counts reports even while recording is off, and clearing the messages does not reset it.
long g_reports = 0;
int g_level = 0;
char* g_text = nullptr;
std::vector<TsMessageLine> g_session;  // every line recorded since the session started
TsStringLoader g_loader = nullptr;

const char* const kKindWords[] = {"Message", "Warning", "Error", "Fatal"};
const char* const kDefaultTemplates[] = {"Message in '%n'", "Warning in '%n'", "Error '%n'", "Fatal '%n'"};

// Null and odd addresses are treated as carrying no number, so %d and %f then print zero.
bool oddAddress(const void* p) { return p == nullptr || (reinterpret_cast<uintptr_t>(p) & 1u) != 0; }

void appendText(std::string& out, const char* s) {
    if (s) out += s;
}

// Formats one line: the kind word right-aligned in seven characters, " in ", then the template.
void formatMessage(MsgNode& node, const char* name, int integer, const char* text, const void* value) {
    // TsKrnlLoadText answers type 17 with "%n", so a line is the kind word and the name: an error
    // from CALC_3X4 reads "Error in CALC_3X4", padded on the left by two spaces.
    const char* tpl = TsKrnlLoadText(17, node.number);
    if (!tpl || !*tpl) tpl = kDefaultTemplates[node.kind];
    while (*tpl == ' ') ++tpl;
    char head[32];
    std::snprintf(head, sizeof head, "%7.7s in ", kKindWords[node.kind]);
    std::string line = head;
    char num[64];
    for (const char* p = tpl; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c >= 1 && c <= 31) continue;
        if (c != '%') {
            line += static_cast<char>(c);
            continue;
        }
        unsigned char n = static_cast<unsigned char>(p[1]);
        // A single % at the end of the template is printed as it is; stepping past it would run
        // over the terminator.
        if (n == 0) {
            line += '%';
            break;
        }
        ++p;
        switch (n) {
        case 'd':
            std::snprintf(num, sizeof num, "%d", oddAddress(value) ? 0 : *static_cast<const int32_t*>(value));
            line += num;
            break;
        case 'f':
            std::snprintf(num, sizeof num, "%6.4lf", oddAddress(value) ? 0.0 : *static_cast<const double*>(value));
            line += num;
            break;
        case 'i': appendText(line, text); break;
        case 'l':
            std::snprintf(num, sizeof num, "%d", integer);
            line += num;
            break;
        case 'n': appendText(line, name); break;
        case 's': appendText(line, static_cast<const char*>(value)); break;
        default:
            // Other characters after % stand for themselves, so "50%%" gives "50%".
            if (n >= 32) line += static_cast<char>(n);
            break;
        }
    }
    // strncpy writes no terminator when the line fills the buffer, so the last byte is set by hand
    // and longer lines are cut to 255 characters.
    std::strncpy(node.text, line.c_str(), 255);
    node.text[255] = 0;
}

void record(int listIndex, int kind, int number, const char* name, int integer, const char* text, const void* value) {
    ++g_reports;
    if (!g_recording) return;
    auto* node = new (std::nothrow) MsgNode;
    if (!node) return;
    node->kind = kind;
    node->number = number;
    node->integer = integer;
    // The node is not linked yet, so if building its text throws, it can be deleted without
    // touching the list.
    try {
        if (text) node->arg = text;
        formatMessage(*node, name, integer, text, value);
    } catch (...) {
        delete node;
        return;
    }
    try {
        g_session.push_back({kind, number, integer, node->arg, node->text});
    } catch (...) {
        // The session's log is for diagnostics; the message list keeps the line.
    }
    MsgList& l = g_lists[listIndex];
    node->prev = l.last;
    if (l.last) l.last->next = node;
    l.last = node;
    if (!l.head) l.head = node;
    // first is null when the list is empty or all its lines have been taken; in both cases the new
    // node is the next to read.
    if (!l.first) l.first = node;
    ++l.count;
}

void freeList(MsgList& l) {
    for (MsgNode* n = l.head; n;) {
        MsgNode* next = n->next;
        delete n;
        n = next;
    }
    // Also resets first and last, which would otherwise point to freed nodes.
    l = MsgList{};
}

}  // namespace

void SETMSG(int number, const char* name, int integer, const char* text, const void* value) {
    record(0, 0, number, name, integer, text, value);
}
void SETWRN(int number, const char* name, int integer, const char* text, const void* value) {
    record(1, 1, number, name, integer, text, value);
}
void ERRORMSG(int number, const char* name, int integer, const char* text, const void* value) {
    record(2, 2, number, name, integer, text, value);
}

void TsKrnlReport(int level, int number, const char* name, int integer, const char* text, const void* value) {
    switch (level) {
    case 0: SETMSG(number, name, integer, text, value); break;
    case 1: SETWRN(number, name, integer, text, value); break;
    // Levels 2 and 3 share the error list and are both recorded as kind 2; levels outside 0 to 3
    // are ignored.
    case 2:
    case 3: ERRORMSG(number, name, integer, text, value); break;
    default: break;
    }
}

// Looks at the lines still to be taken, so it returns 0 again once the errors have been read or
// joined.
int TsKrnlErrorPending() { return g_lists[2].count > 0 ? 1 : 0; }

long TsKrnlReportCount() { return g_reports; }

void TsKrnlMessageCounts(int* errors, int* warnings, int* messages) {
    if (errors) *errors = g_lists[2].count;
    if (warnings) *warnings = g_lists[1].count;
    if (messages) *messages = g_lists[0].count;
}

// Returns 0 when a line was taken and 1 when there is none or an argument is unusable. A line
// longer than size - 1 is cut, and the rest is not available through a later call.
int TsKrnlNextMessage(int level, char* buffer, int size) {
    if (!buffer || size <= 0 || level < 0 || level > 3) return 1;
    MsgList& l = g_lists[level == 3 ? 2 : level];
    if (l.count <= 0 || !l.first) return 1;
    const char* t = l.first->text[0] ? l.first->text : "unknown error";
    const size_t length = strnlen(t, static_cast<size_t>(size - 1));
    std::memcpy(buffer, t, length);
    buffer[length] = 0;
    // Just the reading position moves; the node stays reachable from head, and freeList deletes
    // it.
    l.first = l.first->next;
    --l.count;
    return 0;
}

int TsKrnlMessagesOn(int flag) {
    g_recording = flag != 0;
    return g_recording ? 1 : 0;
}

void TsKrnlSetMessageLevel(int level) { g_level = level; }

int TsKrnlMessagesRecording() { return g_recording ? 1 : 0; }

// Joins errors first, then warnings, then messages, down to g_level. At level 1 the messages stay
// in their list, and above 2 nothing is joined.
void TsKrnlJoinMessages() {
    int total = g_lists[0].count + g_lists[1].count + g_lists[2].count;
    if (total <= 0 || g_level > 2) return;
    int lowest = g_level < 0 ? 0 : g_level;
    char line[256];
    for (int level = 2; level >= lowest; --level) {
        while (g_lists[level].count > 0) {
            if (TsKrnlNextMessage(level, line, sizeof line) != 0) break;
            size_t old = g_text ? std::strlen(g_text) : 0;
            size_t len = std::strlen(line);
            // The three extra bytes hold the line break and the terminator, which the last memcpy
            // copies together from the literal.
            auto* grown = static_cast<char*>(std::realloc(g_text, old + len + 3));
            if (!grown) {
                // The text collected so far is dropped; joining goes on with a new text.
                std::free(g_text);
                // A failed realloc leaves the old block allocated, so it is freed above. The
                // pointer must be cleared, as the next round measures and grows g_text.
                g_text = nullptr;
                continue;
            }
            if (!g_text) grown[0] = 0;
            g_text = grown;
            std::memcpy(g_text + old, line, len);
            std::memcpy(g_text + old + len, "\r\n", 3);
        }
    }
}

void TsKrnlFreeMessages() {
    for (auto& l : g_lists) freeList(l);
}

// The nodes of the last session are freed rather than forgotten: nothing reads them again.
void TsKrnlClearMessages() {
    TsKrnlFreeMessages();
    // The joined text is left alone here; a null argument to vdapsCatGetErrorText frees it.
    g_session.clear();
}

const std::vector<TsMessageLine>& TsKrnlSessionMessages() { return g_session; }

// Type 1 hands the number to the loader, other types except 17 hand it 0. The result is never
// null, so callers need to test only for an empty string.
const char* TsKrnlLoadText(int type, int number) {
    if (type == 17) return "%n";
    if (!g_loader) return "";
    const char* s = g_loader(type == 1 ? number : 0);
    return s ? s : "";
}

void TsKrnlSetStringLoader(TsStringLoader loader) { g_loader = loader; }

const char* TsKrnlMessageText() { return g_text; }

// Copies the lines not yet taken, errors first, and leaves them in their lists.
std::vector<TsMessageLine> TsKrnlPendingMessages() {
    std::vector<TsMessageLine> out;
    for (int level = 2; level >= 0; --level)
        for (MsgNode* n = g_lists[level].first; n; n = n->next)
            out.push_back({n->kind, n->number, n->integer, n->arg, n->text});
    return out;
}

// The text still belongs to this code: the host must not free it, and the pointer can go stale at
// the next join. Passing null releases the text.
extern "C" int32_t vdapsCatGetErrorText(char** text) {
    if (!text) {
        std::free(g_text);
        g_text = nullptr;
        return 1;
    }
    *text = g_text;
    return g_text ? 1 : 0;
}
