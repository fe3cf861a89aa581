/*
 * Plays ME10 in memory so that tests can run the add-on's commands and look at what they did.
 * Parts, elements and messages are stored as data, while prompts, feedback and drawing leave lines
 * in a log. User input comes from a token queue filled beforehand, and refused points, failing
 * allocations and failing part creation can be set up the same way. Calls with an unknown part or
 * foreign memory abort the process, so such mistakes cannot pass unnoticed.
 */
#include "recording_me10_host.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace meru::me10::testing {
namespace {

RecordingMe10Host::Element Named(const char* kind) {
    RecordingMe10Host::Element e;
    e.kind = kind;
    return e;
}

}  // namespace

RecordingMe10Host::RecordingMe10Host() {
    // Geometry and text colours differ, so a test can tell which setting an element took.
    me_color_geo = 0x00FF00;
    me_color_text = 0x0000FF;
    me_curr_color_hatch_ptr = &hatchColour;
    me_linetype_geo = 1;
    me_curr_linetype_hatch_ptr = &hatchLinetype;
    me_linewidth_geo = 0.35;
    me_angle_per_rad = 180.0 / M_PI;  // degrees
    // Part 1 is the top part, with parent 0 standing for none.
    parts[1] = {0, "top", {}, {}, {}};
}

void RecordingMe10Host::Run(const std::string& command) {
    try {
        // An unregistered name throws std::out_of_range, which is not caught here; ME10 escapes
        // are recorded by code.
        commands.at(command)();
    } catch (const Me10Error& e) {
        escaped.push_back(e.code);
    }
}

void RecordingMe10Host::me_new_function(std::string_view name, std::function<void()> handler) {
    commands[std::string(name)] = std::move(handler);
}

void RecordingMe10Host::me_display_prompt(std::string_view text) { messages.emplace_back(text); }
void RecordingMe10Host::me_wait_for_ack() { log.push_back("ack"); }
void RecordingMe10Host::me_set_default_input(std::string_view text) { log.push_back("default " + std::string(text)); }

int RecordingMe10Host::me_token_get(std::string_view prompt) {
    log.push_back("prompt " + std::string(prompt));
    if (tokens.empty()) {
        // An empty queue yields a default token instead of an error.
        token_ = {};
    } else {
        token_ = tokens.front();
        tokens.pop_front();
    }
    return token_.type;
}

void RecordingMe10Host::me_token_unget() {
    log.push_back("unget");
    // Back at the front, so the next me_token_get returns the same token.
    tokens.push_front(token_);
}

void RecordingMe10Host::me_token_error() { log.push_back("token error"); }
double RecordingMe10Host::me_token_number() { return token_.number; }

void RecordingMe10Host::me_token_pnt2d(double point[2]) {
    point[0] = token_.x;
    point[1] = token_.y;
}

// Goes by way of the model system; systems other than the user's count as equal to it. With
// userOffset (10, 5), user point (1, 2) is model point (11, 7).
Me10Vec RecordingMe10Host::me_map_pnt_to_cs(const Me10Vec& p, Me10Cs from, Me10Cs to) {
    Me10Vec model = p;
    if (from == me_2d_user_cs) model = {p.x + userOffset.x, p.y + userOffset.y, p.z};
    if (to == me_2d_user_cs) return {model.x - userOffset.x, model.y - userOffset.y, model.z};
    return model;
}

// Compares coordinates exactly, after any mapping by the caller.
int RecordingMe10Host::me_catch2d(Me10Vec& p) { return rejected.count({p.x, p.y}) ? 0 : 1; }

Me10Fdbck RecordingMe10Host::me_end_add_fdbck_to_model(int, int, int, int) {
    // Handles stay in this set until they are deleted, so one left over after a command can be
    // seen.
    feedback.insert(nextFeedback_);
    log.push_back("feedback");
    return nextFeedback_++;
}

int RecordingMe10Host::me_add_fdbck_fix_pnt(const Me10Vec& p, Me10Fdbck) {
    log.push_back("fix point " + std::to_string(p.x) + "," + std::to_string(p.y));
    return 1;
}

void RecordingMe10Host::me_add_fdbck_line(int, int, Me10Fdbck) { log.push_back("rubber band"); }

void RecordingMe10Host::me_del_all_fdbck_elements(Me10Fdbck f) {
    feedback.erase(f);
    log.push_back("feedback removed");
}

void RecordingMe10Host::me_change_curr_part(Me10Part part) {
    if (!parts.count(part)) std::abort();
    current = part;
}

Me10Part RecordingMe10Host::me_create_part(Me10Part parent, std::string_view name) {
    // A nonzero code makes the call escape before any part is stored.
    if (failCreatePartWith) me_escape(failCreatePartWith);
    parts[nextPart_] = {parent, std::string(name), {}, {}, {}};
    return nextPart_++;
}

void RecordingMe10Host::me_add_elem_infolist(Me10Part part, const TextNode* list) {
    // Texts are copied, since the add-on frees its list right after the call.
    for (; list; list = list->next) parts.at(part).info.emplace_back(list->text);
}

void RecordingMe10Host::me_create_rotation_3(const Me10Vec& o, const Me10Vec& axis, double angle, GeoOp3& r) {
    if (axis.x != 0 || axis.y != 0 || axis.z != 1) std::abort();  // only turns about z are used
    const double c = std::cos(angle), s = std::sin(angle);
    r = {};
    r.m[0][0] = c, r.m[0][1] = -s, r.m[1][0] = s, r.m[1][1] = c, r.m[2][2] = 1;
    // The shift is o minus the turned o, which keeps o in place. For o = (1, 0) and 90 degrees it
    // is (1, -1): the turned point (0, 1) returns to (1, 0).
    r.m[0][3] = o.x - (c * o.x - s * o.y);
    r.m[1][3] = o.y - (s * o.x + c * o.y);
}

void RecordingMe10Host::me_create_translation_3(const Me10Vec& p, GeoOp3& t) {
    t = {};
    t.m[0][0] = t.m[1][1] = t.m[2][2] = 1;
    t.m[0][3] = p.x, t.m[1][3] = p.y, t.m[2][3] = p.z;
}

// result = a after b: a applied to what b gives.
void RecordingMe10Host::me_multiply_geo_op_3(const GeoOp3& a, const GeoOp3& b, GeoOp3& r) {
    // Built apart from r, so r may be the same object as a or b.
    GeoOp3 out;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            // The fourth column is the shift, as if a last row 0 0 0 1 were there: a's own shift
            // plus a's turn applied to b's shift.
            double v = j == 3 ? a.m[i][3] : 0;
            for (int k = 0; k < 3; ++k) v += a.m[i][k] * b.m[k][j];
            out.m[i][j] = v;
        }
    }
    r = out;
}

Me10Vec RecordingMe10Host::me_map_vec_3(const GeoOp3& op, const Me10Vec& p, int isPoint) {
    // With isPoint 0 the shift drops out and just the turn applies, as for a direction.
    const double w = isPoint ? 1 : 0;
    const double v[3] = {p.x, p.y, p.z};
    double out[3];
    for (int i = 0; i < 3; ++i) out[i] = op.m[i][0] * v[0] + op.m[i][1] * v[1] + op.m[i][2] * v[2] + op.m[i][3] * w;
    return {out[0], out[1], out[2]};
}

Me10Mp RecordingMe10Host::me_create_mp(Me10Part part, const Me10Vec& p) {
    if (!parts.count(part)) std::abort();
    mps_.push_back(p);
    // The handle is the index into mps_, which Add uses to find the point again.
    return static_cast<Me10Mp>(mps_.size() - 1);
}

void RecordingMe10Host::Add(Me10Part part, Element e, const std::vector<Me10Mp>& points, const ElementAttributes& a) {
    for (Me10Mp mp : points) e.points.push_back(mps_.at(mp));
    // Values are read through the pointers at once, because the Builder reuses its attributes for
    // the next record.
    e.colour = *a.colour;
    e.linetype = *a.linetype;
    e.width = *a.width;
    parts.at(part).elements.push_back(std::move(e));
}

void RecordingMe10Host::me_create_elem_line2d(Me10Part part, Me10Mp a, Me10Mp b, const ElementAttributes& at) {
    Add(part, Named("line"), {a, b}, at);
}

void RecordingMe10Host::me_create_elem_circle2d(Me10Part part, Me10Mp c, Me10Mp p, const ElementAttributes& at) {
    Add(part, Named("circle"), {c, p}, at);
}

void RecordingMe10Host::me_create_elem_arc2d(Me10Part part, Me10Mp c, Me10Mp s, Me10Mp e, const ElementAttributes& at) {
    Add(part, Named("arc"), {c, s, e}, at);
}

void RecordingMe10Host::me_create_elem_point2d(Me10Part part, Me10Mp p, const ElementAttributes& at) {
    Add(part, Named("point"), {p}, at);
}

void RecordingMe10Host::me_get_curr_text_params(GeoOp3& rotation, GeoOp3& translation, TextParameters& p) {
    rotation = {};
    translation = {};
    // The filler makes bytes that the add-on leaves alone recognisable; the first eight then hold
    // a text size of 3.5.
    for (unsigned char& b : p.bytes) b = 0xAB;
    const double size = 3.5;
    std::memcpy(p.bytes, &size, sizeof size);
}

void RecordingMe10Host::me_create_elem_text(Me10Part part, const TextNode* text, const GeoOp3&, const GeoOp3&,
                                            Me10Mp position, const TextParameters& parameters,
                                            const ElementAttributes& at) {
    Element e = Named("text");
    // Nodes are joined without a separator, and the two operators are not recorded.
    for (; text; text = text->next) e.text += text->text;
    e.parameters = parameters;
    Add(part, std::move(e), {position}, at);
}

void RecordingMe10Host::me_draw_elem(Me10Part part, int a, int b) {
    log.push_back("draw " + parts.at(part).name + " " + std::to_string(a) + " " + std::to_string(b));
}

void* RecordingMe10Host::nt_malloc(std::size_t size) {
    // 0 fails now, a positive value counts down and a negative one never fails: 2 lets two calls
    // through and the third escapes.
    if (mallocsUntilFailure == 0) me_escape(100);
    if (mallocsUntilFailure > 0) --mallocsUntilFailure;
    // A size of zero still asks for one byte, so the block gets an address of its own in held.
    void* p = std::malloc(size ? size : 1);
    held[p] = size;
    return p;
}

void RecordingMe10Host::nt_free(void* p) {
    // Aborts on a pointer not handed out here or already freed, null included; entries remaining
    // in held are blocks not released.
    if (!held.erase(p)) std::abort();
    std::free(p);
}

bool RecordingMe10Host::ActivateMainWindow() {
    log.push_back(mainWindow ? "ME10 to the front" : "no ME10 window");
    return mainWindow;
}

}  // namespace meru::me10::testing
