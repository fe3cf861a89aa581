// The ME10 add-on interface as ts_me10e uses it: the functions and variables that ME10 offers
// its add-ons. A real ME10 binding, or a recording host in the tests, implements Me10Host.
//
// ME10 returns errors and escapes to the add-on's jump buffer; here they are a C++ exception,
// Me10Error, thrown by me_escape and by any call that fails inside ME10, and caught where the
// add-on set its jump buffer.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace meru::me10 {

struct Me10Error {
    int code = 0;
};

struct Me10Vec {
    double x = 0, y = 0, z = 0;
};

using Me10Part = int32_t;  // 0: none
using Me10Mp = int32_t;    // a model point
using Me10Cs = int32_t;    // a coordinate system
using Me10Fdbck = int32_t;

// A 3D geometry operation: rotation in the first three columns, translation in the last.
struct GeoOp3 {
    double m[3][4] = {};
};

// ME10's text parameter record; me_get_curr_text_params fills it, the add-on sets the size at 0,
// the angle at 32 (doubles), the adjustment byte at 48 and the bytes described with it.
struct TextParameters {
    unsigned char bytes[64] = {};
};

// A node of an info list or text list, in ME10's memory (nt_malloc). ME10 copies what such a list
// holds; the add-on releases the list afterwards.
struct TextNode {
    TextNode* next;
    char* text;
};

// The colour, linetype and width the next element gets.
struct ElementAttributes {
    const int* colour = nullptr;
    const int* linetype = nullptr;
    const double* width = nullptr;
};

class Me10Host {
public:
    virtual ~Me10Host() = default;

    // --- variables
    int me_color_geo = 0;
    int me_color_text = 0;
    int* me_curr_color_hatch_ptr = nullptr;
    int* me_color_ptr = nullptr;
    int me_linetype_geo = 1;
    int* me_curr_linetype_hatch_ptr = nullptr;
    int* me_linetype_ptr = nullptr;
    double me_linewidth_geo = 0;
    double* me_linewidth_ptr = nullptr;
    double me_angle_per_rad = 57.29577951308232;
    double me_pi = 3.141592653589793;
    double me_pi1_180 = 0.017453292519943295;
    Me10Cs me_2d_user_cs = 1, me_model2d_cs = 2, me_world_cs = 3, me_curr_part_cs = 4;
    Me10Vec me_null_vec{0, 0, 0};
    Me10Vec me_z_vec{0, 0, 1};
    int me_cursor_gport = 0;
    int me_cursor_fdbck_model = 0;
    int me_cursor_model_pnt = 0;
    int me_errno = 0;

    // --- calls
    virtual void me_new_function(std::string_view name, std::function<void()> handler) = 0;
    virtual void me_display_prompt(std::string_view text) = 0;
    virtual void me_wait_for_ack() = 0;
    [[noreturn]] void me_escape(int code) {
        me_errno = code;
        throw Me10Error{code};
    }

    virtual void me_set_default_input(std::string_view text) = 0;
    // The type (0 to 12) of the user's next input.
    virtual int me_token_get(std::string_view prompt) = 0;
    virtual void me_token_unget() = 0;
    virtual void me_token_error() = 0;
    virtual double me_token_number() = 0;
    virtual void me_token_pnt2d(double point[2]) = 0;

    virtual Me10Vec me_map_pnt_to_cs(const Me10Vec& point, Me10Cs from, Me10Cs to) = 0;
    virtual int me_catch2d(Me10Vec& point) = 0;

    virtual Me10Fdbck me_end_add_fdbck_to_model(int gport, int a, int b, int fdbckModel) = 0;
    virtual int me_add_fdbck_fix_pnt(const Me10Vec& point, Me10Fdbck feedback) = 0;
    virtual void me_add_fdbck_line(int fixPoint, int cursorPoint, Me10Fdbck feedback) = 0;
    virtual void me_del_all_fdbck_elements(Me10Fdbck feedback) = 0;

    virtual Me10Part me_curr_part() = 0;
    virtual void me_change_curr_part(Me10Part part) = 0;
    virtual Me10Part me_get_parent_part(Me10Part part) = 0;
    virtual Me10Part me_create_part(Me10Part parent, std::string_view name) = 0;
    virtual void me_set_part_ref_pnt(Me10Part part, const Me10Vec& point) = 0;
    virtual void me_add_elem_infolist(Me10Part part, const TextNode* list) = 0;

    virtual void me_create_rotation_3(const Me10Vec& origin, const Me10Vec& axis, double angle, GeoOp3& result) = 0;
    virtual void me_create_translation_3(const Me10Vec& point, GeoOp3& result) = 0;
    virtual void me_multiply_geo_op_3(const GeoOp3& a, const GeoOp3& b, GeoOp3& result) = 0;
    virtual Me10Vec me_map_vec_3(const GeoOp3& op, const Me10Vec& point, int isPoint) = 0;

    virtual Me10Mp me_create_mp(Me10Part part, const Me10Vec& point) = 0;
    virtual void me_create_elem_line2d(Me10Part part, Me10Mp a, Me10Mp b, const ElementAttributes& attributes) = 0;
    virtual void me_create_elem_circle2d(Me10Part part, Me10Mp centre, Me10Mp onCircle,
                                         const ElementAttributes& attributes) = 0;
    virtual void me_create_elem_arc2d(Me10Part part, Me10Mp centre, Me10Mp start, Me10Mp end,
                                      const ElementAttributes& attributes) = 0;
    virtual void me_create_elem_point2d(Me10Part part, Me10Mp point, const ElementAttributes& attributes) = 0;
    virtual void me_get_curr_text_params(GeoOp3& rotation, GeoOp3& translation, TextParameters& parameters) = 0;
    virtual void me_create_elem_text(Me10Part part, const TextNode* text, const GeoOp3& rotation,
                                     const GeoOp3& translation, Me10Mp position, const TextParameters& parameters,
                                     const ElementAttributes& attributes) = 0;
    virtual void me_draw_elem(Me10Part part, int a, int b) = 0;

    // ME10's memory: nullptr (or an escape with error 100) when exhausted.
    virtual void* nt_malloc(std::size_t size) = 0;
    virtual void nt_free(void* pointer) = 0;

    // FindWindowA ("ME10NTMainWndClass"), restored when iconic and brought to the front; false
    // when ME10's main window is not found.
    virtual bool ActivateMainWindow() = 0;
};

}  // namespace meru::me10
