// The part call: keeps the parts-program library loaded between calls, runs its D99999 in a part
// session and outputs the drawing into the caller's document.
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "meru/dynlib.h"
#include "meru/fs.h"
#include "meru/strings.h"
#include "meru/trace.h"
#include "meru/ui.h"
#include "tessaron/entrypoints.h"
#include "tessaron/internal/document_ops.h"
#include "tessaron/internal/generators.h"
#include "tessaron/internal/hidden_removal.h"
#include "tessaron/internal/messages.h"
#include "tessaron/internal/session.h"
#include "tessaron/internal/store.h"
#include "tessaron/part_call.h"

namespace {

constexpr int kNameLength = 80;

struct Held {
    std::unique_ptr<meru::dynlib::Library> library;
    std::string path;  // empty after a library without entry: the next call loads again
};
Held g_held;
const meru::strings::Table* g_strings = nullptr;
std::string g_loaded;
// The last part call's program answered a status other than 0: its session was left open with
// what it had drawn, and nothing of it reached the caller's document.
bool g_refusedSession = false;

const char* callerText(int number) {
    auto t = g_strings ? g_strings->get(number) : std::nullopt;
    g_loaded = t ? std::string(*t) : std::string();
    return g_loaded.c_str();
}

void trace(int number, const std::string& arg = {}) {
    std::string t = meru::strings::replace(TsKrnlLoadText(1, number), {arg});
    size_t at = t.find("%s");
    if (at != std::string::npos) t.replace(at, 2, arg);
    meru::trace::printf("Tessaron: %s", t.c_str());
}

// An optional library of the installation called before every part; skipped when it or its
// entry is missing.
void callTsclear() {
    auto lib = meru::dynlib::Library::open(meru::fs::installDir() / "libtsclear.so");
    if (!lib) return;
    if (auto fn = lib->function<void (*)()>("TSCLEAR")) fn();
}

bool isFolder(const std::string& p) { return !p.empty() && (p.back() == '/' || p.back() == '\\'); }

// The held library for the request, loading it when needed; the status on failure.
int library(const std::string& path, TessaronPartEntry* entry) {
    if (isFolder(path)) {
        if (!g_held.library || g_held.path.compare(0, path.size(), path) != 0) return 9;
    } else if (!g_held.library || g_held.path != path) {
        g_held.library.reset();
        g_held.path.clear();
        std::string error;
        g_held.library = meru::dynlib::Library::open(path, &error);
        if (!g_held.library) {
            trace(549);
            meru::trace::printf("Tessaron: %s", error.c_str());
            meru::ui::messageBox("Konnte die Katalog DLL nicht laden.", path, meru::ui::Kind::Error);
            return 11;
        }
        g_held.path = path;
    }
    *entry = g_held.library->function<TessaronPartEntry>("D99999");
    if (!*entry) {
        trace(532, path);
        g_held.path.clear();
        return 11;
    }
    return 0;
}

void resetPartExtents(DrawingDocument* doc, bool logical) {
    doc->partMin = {1e308, 1e308, 0};
    doc->partMax = {-1e308, -1e308, 0};
    if (logical) {
        doc->logicalMin = doc->partMin;
        doc->logicalMax = doc->partMax;
    }
}

// Takes the part's extents (two corners) into the logical extents.
void widenLogical(DrawingDocument* doc) {
    double c = doc->logicalCos, s = doc->logicalSin;
    const DxfPoint corners[2] = {doc->partMin, doc->partMax};
    for (const DxfPoint& p : corners) {
        if (doc->partMin.x < doc->partMax.x) {
            double X = c * p.x + s * p.y + doc->logicalOrigin.x;
            doc->logicalMin.x = std::min(doc->logicalMin.x, X);
            doc->logicalMax.x = std::max(doc->logicalMax.x, X);
        }
        if (doc->partMin.y < doc->partMax.y) {
            double Y = -s * p.x + c * p.y + doc->logicalOrigin.y;
            doc->logicalMin.y = std::min(doc->logicalMin.y, Y);
            doc->logicalMax.y = std::max(doc->logicalMax.y, Y);
        }
    }
}

// A new drawing restarts the entity list. Nodes the caller left in it would be cut off and
// lost, so they are freed here.
void restartEntities(DrawingDocument* doc) {
    if (doc->entities) {
        DrawingNode* old = doc->entities;
        doc->entities = nullptr;
        tsdoc::freeList(old);
        doc->firstVertex = doc->lastVertex = nullptr;
    }
    doc->appendPos = &doc->entities;
}

int getPart(const char* partName, const char* libraryPath, int32_t* control, double* values, char* texts,
            const void* callerModule, DrawingDocument* doc) {
    g_refusedSession = false;
    callTsclear();
    g_strings = static_cast<const meru::strings::Table*>(callerModule);
    TsKrnlSetStringLoader(callerText);
    if (!libraryPath || !*libraryPath) return 1;
    TessaronPartEntry entry = nullptr;
    if (int r = library(libraryPath, &entry); r != 0) return r;
    TsKrnlSetDocument(doc);
    if (!partName || std::strlen(partName) >= kNameLength || !control || !values || !texts) return 1;
    char name[kNameLength];
    std::memset(name, ' ', sizeof name);
    std::memcpy(name, partName, std::strlen(partName));
    TsKrnlSetMessageLevel(control[4]);
    FPSINI(&values[3], &values[4]);
    int32_t flags = control[3];
    bool adding = (flags & 0x2) != 0;
    if (doc) {
        if (!adding || (flags & 0x1)) restartEntities(doc);
        doc->partPosition = {values[4], values[5], values[6]};
        resetPartExtents(doc, flags & 0x1);
    }
    int32_t status = 0;
    entry(name, kNameLength, control, values, texts, kNameLength, &status);
    if (status != 0) {
        g_refusedSession = true;
        return status;
    }
    // The marker goes before the part's nodes, which the session's end outputs: each marker
    // begins the geometry of the part it stands for, and hosts split a drawing into its parts
    // by it (the first part text of a group is the group's own).
    if (adding && doc) tsdoc::append<DrawingNode>(doc, dk::PartMarker);
    FPSFIN(control[3]);
    if (adding && doc) widenLogical(doc);
    return 0;
}

}  // namespace

extern "C" {

int32_t Tessaron_getPart(const char* partName, const char* libraryPath, const void*, int32_t* control, double* values,
                         char* texts, const void* callerModule, DrawingDocument* document) {
    try {
        return getPart(partName, libraryPath, control, values, texts, callerModule, document);
    } catch (...) {
        return 11;
    }
}

int32_t Tessaron_outputRefusedPart(DrawingDocument* document) {
    if (!g_refusedSession || !document) return 1;
    g_refusedSession = false;
    try {
        DrawingDocument* current = TsKrnlDocument();
        TsKrnlSetDocument(document);
        resetPartExtents(document, false);
        TsKrnlOutputLeftSession();
        TsKrnlSetDocument(current);
        return 0;
    } catch (...) {
        return 1;
    }
}

void Tessaron_partReport(TessaronMessageVisitor message, TessaronSetVisitor set, void* context) {
    if (message)
        for (const TsMessageLine& m : TsKrnlSessionMessages()) message(context, m.kind, m.number, m.text.c_str());
    if (set)
        for (const std::string& name : TsKrnlOpenedSets()) set(context, name.c_str());
}

void Tessaron_resetState(void) {
    g_refusedSession = false;
    g_held.library.reset();
    g_held.path.clear();
    g_strings = nullptr;
    TsKrnlSetStringLoader(nullptr);
    TsKrnlSetDocument(nullptr);
    TsKrnlSetBomPointFlag(1);
    sil_adm(tso::FreeAll, nullptr, 0);
    vdapsCatGetErrorText(nullptr);
}
}
