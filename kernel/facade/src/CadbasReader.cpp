// The CADBAS command-file reader: each line is one command; BODY/JOIN/SUBTRACT/INTERSECT blocks
// nest, profiles of lines, circles and arcs become extrusions and revolutions, and the results are
// combined by the kernel's Boolean operations into the current part.
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "BasisPrimitiv.h"
#include "CMRISO13584.h"
#include "CMat4.h"
#include "CVec3.h"
#include "CadbasCommands.h"
#include "CommandText.h"
#include "Diagnostics.h"
#include "Part.h"
#include "meru/clock.h"
#include "meru/fs.h"
#include "meru/trace.h"
#include "meru/ui.h"

namespace {

using Fields = std::vector<std::string>;

enum BlockKind { kBase = 0, kPart = 1, kBody = 2, kJoin = 3, kSubtract = 4, kIntersect = 5 };

// One open block of the command file. number is the value written after the command; first and
// second hold the ids of the solids delivered so far, with 0 for an empty slot.
struct Block {
    int kind;
    int number;
    int first;
    int second;
};

// What the reader does after a command.
enum class Next { Go, Stop };

// Holds the state between lines. LINE, CIRCLE and ARC_BY_POINTS collect curves in segments_;
// LINEAR and CIRCULAR use them up to make a solid and move it by profile_. That solid goes into
// the open BODY block, or into free_ when the innermost block is of another kind. END commands
// pass solids outwards through stack_, and CLOSE hands free_ to FIX_ENT.
class CadbasRun {
public:
    explicit CadbasRun(CMRISO13584& engine) : e_(engine) { profile_.identity(); }

    // Runs one line; false when reading must stop.
    bool runLine(const std::string& line, int lineNumber);
    // How many lines held a command of the language.
    int commands() const { return commands_; }
    // Tells the user about the lines that could not be used.
    void reportRejected(const char* path) const;

private:
    struct Command {
        const char* name;
        size_t fields;  // at least this many, the name included
        Next (CadbasRun::*run)(const Fields&);
    };
    static const Command kCommands[];

    double real(const Fields& f, size_t i) const { return mriso::LeadingReal(f[i]); }
    int integer(const Fields& f, size_t i) const { return mriso::LeadingInteger(f[i]); }
    // The last argument 0 puts this and the other helper geometry into the construction database,
    // where later operations look up their sources.
    int point(double x, double y, double z) { return e_.PNT_CARTESIAN_ABSOLUTE(x, y, z, 0); }
    int moved(int id, double dx, double dy, double dz) { return e_.DUP_SHIFT_DISPLACEMENT_ENT(id, dx, dy, dz, 0); }
    Block& top() { return stack_.back(); }
    void reject(const std::string& reason);

    Next push(int kind, const Fields& f);
    Next part(const Fields& f) { return push(kPart, f); }
    Next body(const Fields& f) { return push(kBody, f); }
    Next join(const Fields& f) { return push(kJoin, f); }
    Next subtract(const Fields& f) { return push(kSubtract, f); }
    Next intersect(const Fields& f) { return push(kIntersect, f); }
    Next endBody(const Fields& f);
    Next endBoolean(int kind, const Fields& f);
    Next endJoin(const Fields& f) { return endBoolean(kJoin, f); }
    Next endSubtract(const Fields& f) { return endBoolean(kSubtract, f); }
    Next endIntersect(const Fields& f) { return endBoolean(kIntersect, f); }
    Next profile(const Fields& f);
    Next line(const Fields& f);
    Next circle(const Fields& f);
    Next arcByPoints(const Fields& f);
    Next linear(const Fields& f);
    Next circular(const Fields& f);
    Next cylinder(const Fields& f);
    Next cuboid(const Fields& f);
    Next close(const Fields& f);

    // The surface of the collected segments, or 0 after telling why reading stops.
    int profileSurface(const char* command, int number);
    void transform(int id, const CMat4& m);
    void combine(int solid, int mode);
    void place(int solid, int mode);

    CMRISO13584& e_;
    // The base entry is never popped, since the END commands refuse to work on fewer than two
    // entries; top() therefore has something to return.
    std::vector<Block> stack_{{kBase, 0, 0, 0}};
    std::vector<int> segments_;
    // The solid built up outside BODY blocks, 0 while there is none.
    int free_ = 0;
    // Stays in force until the next PROFILE command, so several solids can share one placement.
    CMat4 profile_;
    int lineNumber_ = 0;
    int rejected_ = 0;
    int commands_ = 0;
    std::string firstRejected_;
};

// The handlers index their fields without checking, so each count must reach the highest index
// read. CUBOID reads up to f[17] and needs 18: name, number, mode, twelve matrix values and three
// sizes.
const CadbasRun::Command CadbasRun::kCommands[] = {
    {"PART", 2, &CadbasRun::part},
    {"BODY", 2, &CadbasRun::body},
    {"JOIN", 2, &CadbasRun::join},
    {"SUBTRACT", 2, &CadbasRun::subtract},
    {"INTERSECT", 2, &CadbasRun::intersect},
    {"END_BODY", 2, &CadbasRun::endBody},
    {"END_JOIN", 2, &CadbasRun::endJoin},
    {"END_SUBTRACT", 2, &CadbasRun::endSubtract},
    {"END_INTERSECT", 2, &CadbasRun::endIntersect},
    {"PROFILE", 14, &CadbasRun::profile},
    {"LINE", 6, &CadbasRun::line},
    {"CIRCLE", 5, &CadbasRun::circle},
    {"ARC_BY_POINTS", 9, &CadbasRun::arcByPoints},
    {"LINEAR", 4, &CadbasRun::linear},
    {"CIRCULAR", 8, &CadbasRun::circular},
    {"CYLINDER", 10, &CadbasRun::cylinder},
    {"CUBOID", 18, &CadbasRun::cuboid},
    {"CLOSE", 1, &CadbasRun::close},
};

// A line that is unknown or too short is passed over and reading goes on; only a handler that
// returns Stop ends it. Unknown words do not raise commands_, while a known command with too few
// values does, and ImportCBMn uses that count to tell whether the file was a command file at all.
bool CadbasRun::runLine(const std::string& text, int lineNumber) {
    lineNumber_ = lineNumber;
    const Fields f = mriso::SplitCadbasLine(text);
    const int number = f.size() > 1 ? mriso::LeadingInteger(f[1]) : 0;
    for (const Command& c : kCommands) {
        if (f[0] != c.name) continue;
        ++commands_;
        if (std::strcmp(c.name, "CLOSE") == 0)
            meru::trace::printf("CLOSE\n");
        else
            meru::trace::printf("%s, %d\n", c.name, number);
        if (f.size() < c.fields) {
            reject(f[0] + " needs " + std::to_string(c.fields - 1) + " values, the line has " +
                   std::to_string(f.size() - 1));
            return true;
        }
        return (this->*c.run)(f) == Next::Go;
    }
    meru::trace::printf("***** UNKNOWN COMMAND: %s, %d\n", f[0].c_str(), number);
    return true;
}

void CadbasRun::reject(const std::string& reason) {
    LogWarning("ImportCBMn: line %i left out: %s", lineNumber_, reason.c_str());
    // Only the first reason is kept for the message box; the others are in the log.
    if (rejected_++ == 0) firstRejected_ = "line " + std::to_string(lineNumber_) + ": " + reason;
}

void CadbasRun::reportRejected(const char* path) const {
    if (rejected_ == 0) return;
    meru::ui::messageBox("The command file " + std::string(path) + " has " + std::to_string(rejected_) +
                             " command(s) that could not be used and were left out.\nFirst, " + firstRejected_,
                         "CADBAS", meru::ui::Kind::Warning);
}

Next CadbasRun::push(int kind, const Fields& f) {
    stack_.push_back({kind, integer(f, 1), 0, 0});
    return Next::Go;
}

// Hands the solid of a finished body to the block around it. In a PART it becomes the part's
// result and goes to FIX_ENT; in a Boolean block it fills first, or second if first is taken.
Next CadbasRun::endBody(const Fields&) {
    if (stack_.size() < 2) {
        reject("END_BODY without an open block");
        return Next::Go;
    }
    Block& parent = stack_[stack_.size() - 2];
    if (parent.kind == kPart) {
        // A copy, because pop_back() destroys the entry that top() refers to.
        const Block body = top();
        stack_.pop_back();
        top().first = body.first;
        int id = body.first;
        e_.FIX_ENT(1, &id);
    } else if (parent.kind == kJoin || parent.kind == kSubtract || parent.kind == kIntersect) {
        const Block body = top();
        stack_.pop_back();
        (top().first == 0 ? top().first : top().second) = body.first;
    }
    return Next::Go;
}

// The operands are the two solids that END_BODY left in the block, and for SUBTRACT the second is
// taken from the first. The result goes into the surrounding block: in a BODY holding a JOIN of
// bodies 7 and 9, first of the outer body becomes the union of both, and its own END_BODY passes
// that on.
Next CadbasRun::endBoolean(int kind, const Fields& f) {
    if (stack_.size() < 2) {
        reject(f[0] + " without an open block");
        return Next::Go;
    }
    const Block done = top();
    stack_.pop_back();
    int result = 0;
    if (kind == kJoin)
        result = e_.UNION_SLD(done.first, done.second, 0);
    else if (kind == kSubtract)
        result = e_.DIFFERENCE_SLD(done.first, done.second, 0);
    else
        result = e_.INTERSECTION_SLD(done.first, done.second, 0);
    top().first = result;
    return Next::Go;
}

// Reads three rows of four values from f[2] on, so row 2, column 3 is f[13], the last of the 14
// fields. The fourth row stays that of the identity.
Next CadbasRun::profile(const Fields& f) {
    profile_.identity();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) profile_.setM(real(f, static_cast<size_t>(2 + 4 * r + c)), r, c);
    return Next::Go;
}

// Profile curves are drawn flat at z = 0; the solid made from them is moved into place afterwards.
Next CadbasRun::line(const Fields& f) {
    const int p1 = point(real(f, 2), real(f, 3), 0);
    const int p2 = point(real(f, 4), real(f, 5), 0);
    segments_.push_back(e_.LIN_2_PNT(p1, p2, 0));
    return Next::Go;
}

Next CadbasRun::circle(const Fields& f) {
    const int centre = point(real(f, 2), real(f, 3), 0);
    // The two helper points lie one unit from the centre along z and x, so the system is parallel
    // to the main axes.
    const int system = e_.A2P_3_PNT(centre, moved(centre, 0, 0, 1), moved(centre, 1, 0, 0), 0);
    segments_.push_back(e_.CIRCLE_RAD_A2P(real(f, 4), system, false, 0));
    return Next::Go;
}

Next CadbasRun::arcByPoints(const Fields& f) {
    const double r = real(f, 4);
    const int centre = point(real(f, 2), real(f, 3), 0);
    // The sign of the radius carries the turning sense. For -5 the axis point lies one unit below
    // the centre, which flips z and with it y, and the arc is then made with radius 5.
    const int axis = moved(centre, 0, 0, r < 0 ? -1 : 1);
    const int system = e_.A2P_3_PNT(centre, axis, moved(centre, 1, 0, 0), 0);
    const int start = point(real(f, 5), real(f, 6), 0);
    const int end = point(real(f, 7), real(f, 8), 0);
    segments_.push_back(e_.ARC_RAD_2_PNT_A2P(r < 0 ? -r : r, start, end, system, false, 0));
    return Next::Go;
}

int CadbasRun::profileSurface(const char* command, int number) {
    std::vector<int> segments;
    // Empties segments_ before anything can fail, so curves of a profile that was refused cannot
    // slip into the next one.
    segments.swap(segments_);
    if (segments.empty()) {
        meru::ui::messageBox("CADBAS " + std::string(command) + " " + std::to_string(number) + " (line " +
                                 std::to_string(lineNumber_) + ") has no profile; reading stopped.",
                             "Error", meru::ui::Kind::Error);
        return 0;
    }
    const int contour = e_.CTR_GEN(static_cast<int>(segments.size()), segments.data(), 0, true);
    // The flag is tested as well as the id, because an open contur comes back with a valid id.
    if (contour == 0 || !e_.LastConturOk()) return 0;  // CTR_GEN has shown why
    const int surface = e_.APS_GEN(contour, 0, nullptr, 0);
    if (surface == 0)
        meru::ui::messageBox("CADBAS " + std::string(command) + " " + std::to_string(number) + " (line " +
                                 std::to_string(lineNumber_) + "): the profile gives no surface; reading stopped.",
                             "Error", meru::ui::Kind::Error);
    return surface;
}

void CadbasRun::transform(int id, const CMat4& m) {
    // An id that is not in the construction database, such as the 0 of a failed operation, is
    // passed over.
    if (BasisPrimitiv* entity = e_.CurrentPart()->m_tdb->findEntity(id)) entity->Transform(m);
}

// The first solid is taken over whatever its mode. After that mode 2 joins and mode 3 cuts: with
// free_ at 7, solid 9 in mode 3 gives 7 minus 9. Other modes leave free_ as it is.
void CadbasRun::combine(int solid, int mode) {
    if (free_ == 0)
        free_ = solid;
    else if (mode == 2)
        free_ = e_.UNION_SLD(free_, solid, 0);
    else if (mode == 3)
        free_ = e_.DIFFERENCE_SLD(free_, solid, 0);
}

// Used for solids made from profiles; CYLINDER and CUBOID go straight to combine().
void CadbasRun::place(int solid, int mode) {
    if (top().kind == kBody)
        top().first = solid;
    else
        combine(solid, mode);
}

Next CadbasRun::linear(const Fields& f) {
    const int surface = profileSurface("LINEAR", integer(f, 1));
    if (surface == 0) return Next::Stop;
    // The extrusion runs along z from the flat profile, so the placement must be applied to the
    // finished solid and not before.
    const int solid = e_.SLD_EXTRUSION(surface, e_.DIR_COMPONENT(0, 0, 1, 0), real(f, 3), 0);
    transform(solid, profile_);
    place(solid, integer(f, 2));
    return Next::Go;
}

Next CadbasRun::circular(const Fields& f) {
    if (std::fabs(real(f, 7)) > 360) {
        // This exit comes before profileSurface(), which would otherwise empty the list, so the
        // curves are dropped here. Exactly 360 or -360 is still accepted.
        segments_.clear();
        reject("CIRCULAR turns by " + f[7] + " degrees, more than a full turn");
        return Next::Go;
    }
    const int surface = profileSurface("CIRCULAR", integer(f, 1));
    if (surface == 0) return Next::Stop;
    const int axis = e_.A1P_2_PNT(point(real(f, 3), real(f, 4), 0), point(real(f, 5), real(f, 6), 0), 0);
    const int solid = e_.SLD_REVOLUTION(surface, real(f, 7), axis, 0);
    transform(solid, profile_);
    place(solid, integer(f, 2));
    return Next::Go;
}

Next CadbasRun::cylinder(const Fields& f) {
    const CVec3 a(real(f, 3), real(f, 4), real(f, 5)), b(real(f, 6), real(f, 7), real(f, 8));
    const int axis = e_.A1P_2_PNT(point(a.x, a.y, a.z), point(b.x, b.y, b.z), 0);
    // The height is the distance between the two axis points: (0,0,0) and (0,3,4) give 5.
    combine(e_.CYL_GEN(real(f, 9), (b - a).Length(), axis, 0), integer(f, 2));
    return Next::Go;
}

Next CadbasRun::cuboid(const Fields& f) {
    // The block is built at the origin and then moved by the matrix of its own line, not by
    // profile_. Here the matrix starts at f[3], as f[2] holds the mode.
    const int system = e_.A2P_3_PNT(point(0, 0, 0), point(0, 0, 1), point(1, 0, 0), 0);
    const int block = e_.BLK_GEN(real(f, 15), real(f, 16), real(f, 17), system, 0);
    CMat4 m;
    m.identity();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) m.setM(real(f, static_cast<size_t>(3 + 4 * r + c)), r, c);
    transform(block, m);
    combine(block, integer(f, 2));
    return Next::Go;
}

Next CadbasRun::close(const Fields&) {
    const std::tm now = meru::clock::localNow();
    char name[64];
    std::strftime(name, sizeof name, "CADBAS-%y%m%d%H%M%S", &now);
    const int bom = e_.INFGE1(point(0, 0, 0), 0, 0, 0);
    // The length counts the closing zero: "CADBAS-" and twelve digits make 19 characters, so 20 is
    // passed.
    e_.INFAD1(bom, static_cast<int>(std::strlen(name)) + 1, name);
    e_.INFAD_BOMINFO(bom, "CADBAS", name, "", "", "", "", "", "", "", "", "", "", 1);
    int id = bom;
    e_.FIX_ENT(1, &id);
    if (free_ > 0) {
        id = free_;
        e_.FIX_ENT(1, &id);
    }
    return Next::Go;
}

}  // namespace

// Returns 1 when the file cannot be opened, there is no part, or no line held a command; otherwise
// 0, even if reading stopped early. What the lines before the stop created stays in the model.
int CMRISO13584::ImportCBMn(const char* path) {
    ImportingTID(true);
    std::ifstream in;
    if (path) in = meru::fs::openInput(path);
    // path is tested by itself because a stream that was never opened still counts as good.
    if (!path || !in || !CurrentPart()) {
        ImportingTID(false);
        return 1;
    }
    DataType(1);
    CadbasRun run(*this);
    bool finished = false;
    try {
        std::string line;
        int number = 0;
        bool going = true;
        while (going && mriso::ReadCommandLine(in, line) == mriso::LineRead::Line) going = run.runLine(line, ++number);
        // True only when the input ran out by itself; a Stop or an exception leaves it false, and
        // the bounding box is then not updated.
        finished = going;
    } catch (const std::exception& e) {
        LogError("ImportCBMn: %s", e.what());
    }
    run.reportRejected(path);
    if (finished) UpdateBoundingBox();
    ImportingTID(false);
    // A file without a single command (empty, binary, any other text) is not a command file: it
    // is refused like one that cannot be opened, instead of giving an empty model.
    if (run.commands() == 0) {
        LogWarning("ImportCBMn: %s holds no command", path);
        return 1;
    }
    return 0;
}
