// An ME10 stand-in for the ts_me10e tests: a part tree with elements and their attributes, info
// lists, scripted tokens, coordinate systems with a user-system offset, real geometry operations,
// feedback, and ME10 memory that counts what is still held.
#pragma once
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "meru/me10/me10_host.h"

namespace meru::me10::testing {

struct Token {
    int type = 0;
    double number = 0;
    double x = 0, y = 0;
};
inline Token Number(double n) { return {8, n, 0, 0}; }
inline Token Point(double x, double y) { return {9, 0, x, y}; }

class RecordingMe10Host : public Me10Host {
public:
    RecordingMe10Host();
    RecordingMe10Host(const RecordingMe10Host&) = delete;  // ME10's pointers refer to its own members
    RecordingMe10Host& operator=(const RecordingMe10Host&) = delete;

    struct Element {
        std::string kind;  // line, circle, arc, point, text
        std::vector<Me10Vec> points;
        int colour = 0;
        int linetype = 0;
        double width = 0;
        std::string text;
        TextParameters parameters;
    };
    struct Part {
        Me10Part parent = 0;
        std::string name;
        Me10Vec refPoint;
        std::vector<std::string> info;
        std::vector<Element> elements;
    };

    // --- scripting
    std::deque<Token> tokens;                      // empty: type 0
    std::set<std::pair<double, double>> rejected;  // model points me_catch2d refuses
    Me10Vec userOffset{0, 0, 0};                   // user system = model system moved by this
    bool mainWindow = true;
    long mallocsUntilFailure = -1;  // then nt_malloc escapes with error 100
    int failCreatePartWith = 0;     // me_create_part escapes with this error

    // --- what happened
    std::vector<std::string> log;       // prompts, token calls, feedback, drawing
    std::vector<std::string> messages;  // me_display_prompt
    std::vector<int> escaped;           // errors a command passed on to ME10
    std::map<Me10Part, Part> parts;     // 1: the top part
    std::map<void*, std::size_t> held;  // ME10 memory not released
    int hatchColour = 0x123456;
    int hatchLinetype = 4;

    // Runs a registered command as ME10 does: an escape out of it ends it.
    void Run(const std::string& command);
    Me10Part current = 1;

    // --- Me10Host
    void me_new_function(std::string_view name, std::function<void()> handler) override;
    void me_display_prompt(std::string_view text) override;
    void me_wait_for_ack() override;
    void me_set_default_input(std::string_view text) override;
    int me_token_get(std::string_view prompt) override;
    void me_token_unget() override;
    void me_token_error() override;
    double me_token_number() override;
    void me_token_pnt2d(double point[2]) override;
    Me10Vec me_map_pnt_to_cs(const Me10Vec& point, Me10Cs from, Me10Cs to) override;
    int me_catch2d(Me10Vec& point) override;
    Me10Fdbck me_end_add_fdbck_to_model(int gport, int a, int b, int fdbckModel) override;
    int me_add_fdbck_fix_pnt(const Me10Vec& point, Me10Fdbck feedback) override;
    void me_add_fdbck_line(int fixPoint, int cursorPoint, Me10Fdbck feedback) override;
    void me_del_all_fdbck_elements(Me10Fdbck feedback) override;
    Me10Part me_curr_part() override { return current; }
    void me_change_curr_part(Me10Part part) override;
    Me10Part me_get_parent_part(Me10Part part) override { return parts.at(part).parent; }
    Me10Part me_create_part(Me10Part parent, std::string_view name) override;
    void me_set_part_ref_pnt(Me10Part part, const Me10Vec& point) override { parts.at(part).refPoint = point; }
    void me_add_elem_infolist(Me10Part part, const TextNode* list) override;
    void me_create_rotation_3(const Me10Vec& origin, const Me10Vec& axis, double angle, GeoOp3& result) override;
    void me_create_translation_3(const Me10Vec& point, GeoOp3& result) override;
    void me_multiply_geo_op_3(const GeoOp3& a, const GeoOp3& b, GeoOp3& result) override;
    Me10Vec me_map_vec_3(const GeoOp3& op, const Me10Vec& point, int isPoint) override;
    Me10Mp me_create_mp(Me10Part part, const Me10Vec& point) override;
    void me_create_elem_line2d(Me10Part part, Me10Mp a, Me10Mp b, const ElementAttributes& attributes) override;
    void me_create_elem_circle2d(Me10Part part, Me10Mp centre, Me10Mp onCircle,
                                 const ElementAttributes& attributes) override;
    void me_create_elem_arc2d(Me10Part part, Me10Mp centre, Me10Mp start, Me10Mp end,
                              const ElementAttributes& attributes) override;
    void me_create_elem_point2d(Me10Part part, Me10Mp point, const ElementAttributes& attributes) override;
    void me_get_curr_text_params(GeoOp3& rotation, GeoOp3& translation, TextParameters& parameters) override;
    void me_create_elem_text(Me10Part part, const TextNode* text, const GeoOp3& rotation, const GeoOp3& translation,
                             Me10Mp position, const TextParameters& parameters,
                             const ElementAttributes& attributes) override;
    void me_draw_elem(Me10Part part, int a, int b) override;
    void* nt_malloc(std::size_t size) override;
    void nt_free(void* pointer) override;
    bool ActivateMainWindow() override;

    std::map<std::string, std::function<void()>> commands;
    std::set<Me10Fdbck> feedback;  // feedback still shown

private:
    void Add(Me10Part part, Element e, const std::vector<Me10Mp>& points, const ElementAttributes& attributes);
    std::vector<Me10Vec> mps_;
    Token token_;
    Me10Part nextPart_ = 2;
    Me10Fdbck nextFeedback_ = 1;
};

}  // namespace meru::me10::testing
