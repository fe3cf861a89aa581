/*
 * Runs the add-on's commands: it checks the clipboard, asks the user for a position and angle, and
 * passes the block on to be built. All commands share one LoadState, so the mode and angle set by
 * one insertion carry over to the next. InstallHost has to run before init_load_init, since the
 * registration and the commands reach ME10 through that state. ME10 reports trouble by throwing
 * Me10Error, and Dialogue::Run is where an insertion catches it, cleans up and decides what the
 * user sees.
 */
#include "meru/me10/ts_me10e.h"

#include <cmath>
#include <cstdio>
#include <new>
#include <optional>
#include <string>

#include "insertion.h"
#include "meru/clipboard.h"

namespace meru::me10 {

using cadaddons::ClipboardBlock;

namespace {

// German texts in HP Roman-8, as ME10 shows them (0xCC a umlaut, 0xCF u umlaut).
constexpr const char* kNotInstalled = "Tessaron ist nicht auf Ihrem PC installiert!";
constexpr const char* kCannotStart = "Kann %s nicht starten!";
constexpr const char* kNoData =
    "Keine Tessaron-Daten im Clipboard, bitte in Tessaron eine Zeichnung ins Clipboard kopieren";
constexpr const char* kWrongFormat =
    "Falsches Clipboard-Format, bitte in Tessaron CAD-System Anbindung ME10 einstellen";
constexpr const char* kOlderVersion =
    "Clipboard-Format in \xCClterer Version, Installation \xCF"
    "berpr\xCF"
    "fen";
constexpr const char* kNewerVersion =
    "Clipboard-Format in ne\xCFrer Version, Installation \xCF"
    "berpr\xCF"
    "fen";
constexpr const char* kOpenError = "Error opening Clipboard";
constexpr const char* kHeapOverflow = "Heap overflow !!!";
constexpr const char* kAnglePrompt = "Tessaron-Zeichnung Einf\xCFgewinkel angeben:";
constexpr const char* kPointPromptWithAngle = "Tessaron-Zeichnung Einf\xCFgepunkt (Winkel=%g)";
constexpr const char* kPointPrompt = "Tessaron-Zeichnung Einf\xCFgepunkt";
constexpr const char* kSecondPointPrompt = "Punkt f\xCFr Einf\xCFgewinkel";

// The one version accepted, compared after masking; lower and higher ones get different messages.
constexpr int32_t kVersion = 0x71000;
// Code for a command that ends without a message of its own at the end of Run.
constexpr int kAbandoned = 1;
constexpr int kHeapError = 100;

enum Token { kTokenEnd0 = 0, kTokenEnd1 = 1, kTokenNumber = 8, kTokenPoint = 9, kTokenNone = 12 };

// What lasts between commands. host is null until InstallHost, and the profile is borrowed, not
// owned.
struct LoadState {
    Me10Host* host = nullptr;
    AddOnEnvironment environment;
    // 0 asks for a point and uses the kept angle, 1 asks for an angle and a point, 2 takes the
    // angle from two points.
    int mode = 0;
    double angle = 0;
    bool tested = false;
    bool notInstalled = false;
};

LoadState& State() {
    static LoadState state;
    return state;
}

Me10Host& Host() { return *State().host; }

const config::Store& Profile() {
    const LoadState& s = State();
    return s.environment.profile ? *s.environment.profile : config::store(config::Scope::User);
}

// Once per load. The profile is one store on every platform (no separate profile-file mode).
bool CheckInstallation() {
    LoadState& s = State();
    if (!s.tested) {
        // Set before the profile is read, so later calls reuse the first answer until the state is
        // reset.
        s.tested = true;
        s.notInstalled = cadaddons::ReadProfileValue(Profile(), cadaddons::kAppName).empty();
    }
    return !s.notInstalled;
}

// The result is cut at 511 characters, so a long command line cannot overrun the buffer.
std::string Format(const char* format, const char* text) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, text);
    return buffer;
}

void SelectCommand() {
    if (!CheckInstallation()) {
        ShowMessage(Host(), kNotInstalled);
        return;
    }
    cadaddons::ActivateResult r = cadaddons::ActivateViewer(Profile(), State().environment.link);
    if (r.status == cadaddons::ActivateResult::Status::Failed)
        ShowMessage(Host(), Format(kCannotStart, r.commandLine.c_str()));
}

// The message for clipboard data that is not a block this add-on can insert, or null.
const char* CheckBlock(std::string_view data) {
    auto header = cadaddons::ReadBlockHeader(data);
    // data() serves as a C string here because kDataError views a whole literal, which ends in a
    // null character.
    if (!header) return kDataError.data();
    if (header->format != cadaddons::kFormatMe10) return kWrongFormat;
    const int32_t version = header->version & cadaddons::kVersionMask;
    if (version < kVersion) return kOlderVersion;
    if (version > kVersion) return kNewerVersion;
    // The length comes last, so a block of another format or version gets the more telling
    // message.
    if (!cadaddons::TotalLengthFits(*header, data.size())) return kDataError.data();
    return nullptr;
}

// The store takes any format name, so registering "MeruTessaron" cannot fail here.
std::optional<ClipboardBlock> ReadClipboardBlock() {
    // No message is shown in this case; the caller just abandons the command.
    if (!CheckInstallation()) return std::nullopt;
    if (!clipboard::available()) {
        ShowMessage(Host(), kOpenError);
        return std::nullopt;
    }
    auto data = clipboard::data(cadaddons::kClipboardFormatName);
    if (!data) {
        ShowMessage(Host(), kNoData);
        return std::nullopt;
    }
    if (const char* message = CheckBlock(*data)) {
        ShowMessage(Host(), message);
        return std::nullopt;
    }
    // The block is a copy because data ends with this function, while the dialogue goes on
    // prompting.
    return ClipboardBlock::Copy(*data);
}

// Prompts until the awaited token type comes. Types 0 and 1 push the input back and abandon the
// command; type 12 asks again; any other type is rejected.
void AwaitToken(Me10Host& host, std::string_view prompt, int awaited) {
    for (;;) {
        const int type = host.me_token_get(prompt);
        if (type == kTokenEnd0 || type == kTokenEnd1) {
            // The token goes back first, so that ME10 can still read the input that ended this
            // command.
            host.me_token_unget();
            host.me_escape(kAbandoned);
        }
        if (type == awaited) return;
        if (type != kTokenNone) host.me_token_error();
    }
}

// A point given by the user and accepted by ME10, in the model system.
Me10Vec AcceptedPoint(Me10Host& host, std::string_view prompt) {
    for (;;) {
        AwaitToken(host, prompt, kTokenPoint);
        double xy[2] = {0, 0};
        host.me_token_pnt2d(xy);
        Me10Vec p = host.me_map_pnt_to_cs({xy[0], xy[1], 0}, host.me_2d_user_cs, host.me_model2d_cs);
        // A point that ME10 refuses leads to a new prompt.
        if (host.me_catch2d(p)) return p;
    }
}

// One insertion from clipboard check to finished parts. It owns the block and the rubber-band
// feedback, which Run clears on errors.
class Dialogue {
public:
    explicit Dialogue(Me10Host& host) : host_(host) {}
    void Run();

private:
    void Ask();
    void RemoveFeedback() {
        // Resetting feedback_ makes a second call harmless: Ask removes it on success, Run after
        // an error.
        if (feedback_) host_.me_del_all_fdbck_elements(*feedback_);
        feedback_.reset();
    }

    Me10Host& host_;
    std::optional<ClipboardBlock> block_;
    std::optional<Me10Fdbck> feedback_;
    Me10Vec point_;
};

void Dialogue::Run() {
    // SetElementAttributes repoints these three during an insertion, so each run begins from the
    // geometry settings.
    host_.me_color_ptr = &host_.me_color_geo;
    host_.me_linetype_ptr = &host_.me_linetype_geo;
    host_.me_linewidth_ptr = &host_.me_linewidth_geo;
    // Both the parent of the new part and the part made current again afterwards.
    const Me10Part noted = host_.me_curr_part();
    bool building = false;
    std::optional<int> error;
    try {
        // The clipboard is checked before any prompt, so the user is not asked for a point with
        // nothing to insert.
        block_ = ReadClipboardBlock();
        if (!block_) host_.me_escape(kAbandoned);
        Ask();
        // From here on the current part may change, so an error now has to put it back.
        building = true;
        // Mapped while the noted part is still current, as me_curr_part_cs belongs to the current
        // part.
        const Me10Vec at = host_.me_map_pnt_to_cs(point_, host_.me_model2d_cs, host_.me_curr_part_cs);
        BuildClipboardGeometry(host_, noted, *block_, at, State().angle);
        host_.me_change_curr_part(noted);
    } catch (const Me10Error& e) {
        error = e.code;
    } catch (const std::bad_alloc&) {
        error = kHeapError;
    }
    if (!error) return;
    // The block goes with the dialogue; the feedback and the current part are put back on every
    // error, not only when the user abandons the command.
    RemoveFeedback();
    if (building) host_.me_change_curr_part(noted);
    if (*error == kHeapError) {
        ShowMessage(host_, kHeapOverflow);
    } else if (*error != kAbandoned) {
        // Other codes go on to ME10, after the cleanup above.
        host_.me_escape(*error);
    }
}

void Dialogue::Ask() {
    LoadState& s = State();
    if (s.mode == 1) {
        host_.me_set_default_input("0");
        AwaitToken(host_, kAnglePrompt, kTokenNumber);
        // The entry is in ME10's angle unit. With degrees, 450 becomes 2.5 pi and is kept as 0.5
        // pi.
        s.angle = NormalizeAngle(host_.me_token_number() / host_.me_angle_per_rad, host_.me_pi);
    }
    if (s.mode == 0) {
        char prompt[256];
        // The kept angle is in radians and is turned back into the user's unit for display.
        std::snprintf(prompt, sizeof prompt, kPointPromptWithAngle, s.angle * host_.me_angle_per_rad);
        point_ = AcceptedPoint(host_, prompt);
    } else {
        point_ = AcceptedPoint(host_, kPointPrompt);
    }
    if (s.mode != 2) return;
    feedback_ = host_.me_end_add_fdbck_to_model(host_.me_cursor_gport, 0, 1, host_.me_cursor_fdbck_model);
    const Me10Vec world = host_.me_map_pnt_to_cs(point_, host_.me_2d_user_cs, host_.me_world_cs);
    const int fix = host_.me_add_fdbck_fix_pnt(world, *feedback_);
    host_.me_add_fdbck_line(fix, host_.me_cursor_model_pnt, *feedback_);
    const Me10Vec first = host_.me_map_pnt_to_cs(point_, host_.me_model2d_cs, host_.me_curr_part_cs);
    for (;;) {
        const Me10Vec second = host_.me_map_pnt_to_cs(AcceptedPoint(host_, kSecondPointPrompt), host_.me_model2d_cs,
                                                      host_.me_curr_part_cs);
        // Two equal points give no direction, so the prompt repeats. First (0, 0) and second (0,
        // 5) give pi / 2.
        if (second.x != first.x || second.y != first.y) {
            s.angle = std::atan2(second.y - first.y, second.x - first.x);
            break;
        }
    }
    RemoveFeedback();
}

void InsertDialogue() { Dialogue(Host()).Run(); }

void InsertCommand(int mode) {
    // Kept beyond this command, so that ActivateMe10 inserts in the same mode.
    State().mode = mode;
    InsertDialogue();
}

void ActivateMe10() {
    // Without a main window to bring forward, nothing is inserted.
    if (Host().ActivateMainWindow()) InsertDialogue();
}

}  // namespace

void ShowMessage(Me10Host& host, std::string_view text) {
    host.me_display_prompt(text);
    host.me_wait_for_ack();
}

// The result lies strictly between -2 pi and 2 pi. 5 pi is 2.5 turns, keeps 0.5 and becomes pi; -5
// pi becomes -pi, and -pi stays as it is.
double NormalizeAngle(double angle, double pi) {
    const double c = 2 * pi;
    const bool negative = angle <= -c;
    if (negative) angle = -angle;
    if (angle >= c) angle = (angle / c - std::floor(angle / c)) * c;
    return negative ? -angle : angle;
}

// Each load starts afresh: the mode, the angle and the installation check belong to it.
void InstallHost(Me10Host& host, const AddOnEnvironment& environment) {
    State() = LoadState{};
    // Just the address is kept, so the host must outlive the commands.
    State().host = &host;
    State().environment = environment;
}

void ResetForTests() { State() = LoadState{}; }

}  // namespace meru::me10

extern "C" void init_load_init() {
    using namespace meru::me10;
    Me10Host& host = Host();
    // The handlers capture nothing and look up the host when they run.
    host.me_new_function("TESSARON_INS", [] { InsertCommand(0); });
    host.me_new_function("TESSARON_INS_ANG", [] { InsertCommand(1); });
    host.me_new_function("TESSARON_INS_2P", [] { InsertCommand(2); });
    host.me_new_function("TESSARON_SEL", SelectCommand);
    host.me_new_function("ME10_FROM_TESSARON_ACTIVATED", ActivateMe10);
}
