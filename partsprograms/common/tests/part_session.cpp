/*
 * Runs a test's drawing body inside a real part call and turns the resulting document into
 * comparable text. The body travels through the file-wide g_body: draw() stores it, installs
 * runBody in the fixture library and calls Tessaron_getPart, whose D99999 then calls back. The
 * nodes end up in doc, which nodes() walks and write() saves. The body and the session state are
 * shared by the whole process, so sessions must not overlap; the constructor and destructor both
 * reset that state.
 */
#include "part_session.h"

#include <cmath>
#include <cstdio>

#include "tessaron/entrypoints.h"
#include "tessaron/part_call.h"

extern "C" void TivrendFixtureSetBody(void (*body)());

namespace tivrend::testing {

namespace {

// Looked up by the zero-based lineTypeIndex, while nodes() prints the index plus one: f5 is the
// entry at index 4, DASHDOT.
const char* const kLineTypes[8] = {"CONTINUOUS", "", "", "DASHED", "DASHDOT", "", "", "DASHDOT"};
const char* const kLayers[5] = {"TESSARON_SOLID", "TESSARON_SOLID_HIDDEN", "TESSARON_SOLID_SYMBOLIC", "TESSARON_CUTTED",
                                "TESSARON_CENTERLINE"};

std::function<void()> g_body;
// The fixture takes a plain function pointer, which a capturing std::function cannot become, hence
// this forwarder.
void runBody() { g_body(); }

std::string num(double v) {
    // Turns rounding noise and negative zero into 0, so that -3e-9 prints as "0" and texts compare
    // equal.
    if (std::fabs(v) < 5e-7) v = 0;
    char b[32];
    std::snprintf(b, sizeof b, "%.6g", v);
    return b;
}
std::string pt(const DxfPoint& p) { return "(" + num(p.x) + ", " + num(p.y) + ")"; }

// The width an output node was drawn with (its layer index, as the output maps widths).
int widthOf(const DrawingNode* n) {
    // Not the index plus one: layer index 1 gives width 3 and index 2 gives width 2.
    static const int kWidth[5] = {1, 3, 2, 4, 5};
    return n->layerIndex < 5 ? kWidth[n->layerIndex] : 0;
}

}  // namespace

PartSession::PartSession() {
    Tessaron_resetState();
    doc.partCos = 1.0;
    doc.logicalCos = 1.0;
    for (auto& c : doc.colourTable) c = 6;
    for (int i = 0; i < 8; ++i) doc.lineTypeNames[i] = kLineTypes[i];
    for (int i = 0; i < 5; ++i) doc.layerNames[i] = kLayers[i];
    doc.defaultLayerName = "0";
    // Minimum above maximum: an extent that holds no point yet.
    doc.extMin = doc.logicalMin = {1e308, 1e308, 0};
    doc.extMax = doc.logicalMax = {-1e308, -1e308, 0};
    doc.decimals = 6;
}

PartSession::~PartSession() {
    DxfClearFile(&doc);
    // Without a body the fixture's D99999 answers with status 9 instead of calling a stale one.
    TivrendFixtureSetBody(nullptr);
    Tessaron_resetState();
}

int PartSession::draw(std::function<void()> body, int32_t flags) {
    g_body = std::move(body);
    TivrendFixtureSetBody(runBody);
    std::vector<int32_t> control(311, 0);
    std::vector<double> values(311, 0.0);
    std::string texts(311 * 80, ' ');
    values[3] = 1.0;
    control[3] = flags;
    return Tessaron_getPart("PART", TIVREND_FIXTURE_BODY, nullptr, control.data(), values.data(), texts.data(), nullptr,
                            &doc);
}

std::vector<std::string> PartSession::nodes() const {
    std::vector<std::string> out;
    for (const DrawingNode* n = doc.entities; n; n = n->next) {
        std::string attrs = " f" + std::to_string(n->lineTypeIndex + 1) + " w" + std::to_string(widthOf(n)) + " ";
        switch (n->kind) {
        case dk::Line: {
            auto* l = static_cast<const DxfLineNode*>(n);
            out.push_back("LINE" + attrs + pt(l->start) + "-" + pt(l->end));
            break;
        }
        case dk::Circle: {
            auto* c = static_cast<const DxfCircleNode*>(n);
            out.push_back("CIRCLE" + attrs + pt(c->centre) + " " + num(c->radius));
            break;
        }
        case dk::Arc: {
            auto* a = static_cast<const DxfArcNode*>(n);
            out.push_back("ARC" + attrs + pt(a->centre) + " " + num(a->radius) + " " + pt(a->start) + "-" + pt(a->end));
            break;
        }
        // An unexpected kind still yields a text, so it shows up in a comparison instead of
        // vanishing.
        default: out.push_back("KIND " + std::to_string(n->kind));
        }
    }
    return out;
}

std::string PartSession::messages() const {
    char* text = nullptr;
    vdapsCatGetErrorText(&text);
    return text ? text : "";
}

bool PartSession::write(const std::string& path) { return DxfWriteFile(&doc, path.c_str()) == 0; }

int32_t Point(double x, double y) {
    double z = 0;
    int32_t constr = 0;
    return PNTCAB(&x, &y, &z, &constr);
}

void Fix(int32_t id) {
    int32_t one = 1;
    FIXENT(&one, &id);
}

}  // namespace tivrend::testing
