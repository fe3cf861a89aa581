/*
 * Plays AutoCAD's side of the conversation in memory. The program pulls requests through ads_link,
 * and a kRunCommand entry calls back into the handler it registered, whose own calls take scripted
 * answers from the front of the queues and change the drawing. Entities made while a BLOCK is open
 * collect in openBlock, others go to model space, and the _.INSERT command turns a finished
 * definition into an INSERT with its attributes. Most calls are also logged as text in calls, so a
 * test can check what was asked and in which order.
 */
#include "recording_ads_host.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <strings.h>

namespace meru::acad13::testing {
namespace {

// Compares without regard to case, so "geninf13" equals "GENINF13". The sizes are compared first
// because strncasecmp is given just the length of a.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// Matches recursively, with case: '?' takes one character, and other characters than '*' and '?'
// stand for themselves.
bool Match(std::string_view s, std::string_view p) {
    if (p.empty()) return s.empty();
    // A '*' either matches nothing and is dropped, or takes one character and stays. For "AB"
    // against "*B" the first way fails, then "B" against "*B" succeeds by dropping the star.
    if (p.front() == '*') return Match(s, p.substr(1)) || (!s.empty() && Match(s.substr(1), p));
    if (s.empty()) return false;
    return (p.front() == '?' || p.front() == s.front()) && Match(s.substr(1), p.substr(1));
}

// The text form of a value in the call log, which the tests compare literally. std::to_string
// gives six decimals and z is left out, so a point reads "(100.000000,50.000000)".
std::string Describe(const ResBuf& rb) {
    if (auto s = rb.str()) return *s;
    if (auto p = rb.point()) return "(" + std::to_string(p->x) + "," + std::to_string(p->y) + ")";
    if (auto r = rb.real()) return std::to_string(*r);
    if (auto i = rb.rshort()) return std::to_string(*i);
    return "?";
}

// An empty string still adds its separating space, so two empty arguments between two backslashes
// show as three spaces in the log.
std::string Joined(std::string_view name, const ResBufList& list) {
    std::string out(name);
    for (const ResBuf& rb : list) out.append(" ").append(Describe(rb));
    return out;
}

// Null means either that the group is missing or that it does not hold a string.
const std::string* Text(const ResBufList& l, int code) {
    const ResBuf* rb = FindGroup(l, code);
    return rb ? rb->str() : nullptr;
}

// The default of 0 lets a caller write Real(e, 40) > 0 to demand a height or radius that is both
// present and positive.
double Real(const ResBufList& l, int code, double otherwise = 0) {
    const ResBuf* rb = FindGroup(l, code);
    return rb && rb->real() ? *rb->real() : otherwise;
}

}  // namespace

// ads_getvar fails for a name that is not in the map, so the two variables the program saves and
// restores must exist from the start.
RecordingAdsHost::RecordingAdsHost() {
    sysvars["CMDECHO"] = ResBuf::Short(RTSHORT, 1);
    sysvars["ATTREQ"] = ResBuf::Short(RTSHORT, 1);
}

// Builds a new host, moves into it what has to outlive a case, and assigns it over this one. A new
// member is therefore reset unless it is carried over here.
void RecordingAdsHost::StartOver() {
    RecordingAdsHost fresh;
    fresh.requests = std::move(requests);
    fresh.beforeRun = std::move(beforeRun);
    fresh.defined = std::move(defined);
    fresh.handler_ = std::move(handler_);
    // Keeps the count going, so that beforeRun gets 1, 2 and so on for later runs instead of 0
    // again.
    fresh.runs_ = runs_;
    *this = std::move(fresh);
}

// Goes round ads_entmake: nothing is validated or logged, and the layers used are not added to the
// layer table.
void RecordingAdsHost::AddBlock(const std::string& name, std::vector<ResBufList> ents) {
    blocks.push_back({name, 0, std::move(ents)});
}

// The pointer leads into the blocks vector and is good until a block is added or the host starts
// over.
const RecordingAdsHost::BlockDef* RecordingAdsHost::Block(std::string_view name) const {
    for (const BlockDef& b : blocks)
        if (SameName(b.name, name)) return &b;
    return nullptr;
}

// Leaves out ATTRIB and SEQEND, so an INSERT with attributes counts once. The pointers lead into
// entities and do not outlive its next growth.
std::vector<const RecordingAdsHost::Entity*> RecordingAdsHost::MainEntities() const {
    std::vector<const Entity*> out;
    for (const Entity& e : entities)
        if (!e.sub) out.push_back(&e);
    return out;
}

int RecordingAdsHost::ads_init(int, char**) {
    calls.push_back("init");
    return RTNORM;
}

int RecordingAdsHost::ads_link(int) {
    // An exhausted script reports a link error, which is what ends the request loop in AdsMain.
    if (requests.empty()) return -1;
    int r = requests.front();
    requests.pop_front();
    if (r == kRunCommand) {
        if (beforeRun) {
            // StartOver moves beforeRun away and back, which would replace the function object
            // while it runs. The copy is untouched by that.
            auto prepare = beforeRun;  // the hook may start the host over
            prepare(runs_);
        }
        ++runs_;
        // Logged after the hook, because StartOver empties calls.
        calls.push_back("run C:TESSARON");
        if (handler_) handler_();
        return RTNORM;
    }
    return r;
}

int RecordingAdsHost::ads_defun(std::string_view name, int16_t) {
    defined.emplace_back(name);
    return RTNORM;
}

int RecordingAdsHost::ads_regfunc(std::function<int()> handler, int16_t) {
    handler_ = std::move(handler);
    return RTNORM;
}

int RecordingAdsHost::ads_retvoid() {
    calls.push_back("retvoid");
    return RTNORM;
}

int RecordingAdsHost::ads_initget(int val, std::string_view keywords) {
    calls.push_back("initget " + std::to_string(val) + " " + std::string(keywords));
    return RTNORM;
}

int RecordingAdsHost::ads_getkword(std::string_view prompt, std::string& result) {
    calls.push_back("getkword " + std::string(prompt));
    if (keywordAnswers.empty()) return RTCAN;
    // Copies the pair, since pop_front destroys the one in the queue.
    auto [status, text] = keywordAnswers.front();
    keywordAnswers.pop_front();
    result = text;
    return status;
}

// The base point is merely logged; the answer is absolute. The queue is shared with the point
// pause of INSERT, so a script lists its points in the order the program asks for them.
int RecordingAdsHost::ads_getpoint(const AdsPoint* base, std::string_view prompt, AdsPoint& result) {
    calls.push_back("getpoint " + std::string(prompt) + (base ? " from " + Describe(ResBuf::Point(10, *base)) : ""));
    if (points.empty()) return RTCAN;
    result = points.front();
    points.pop_front();
    return RTNORM;
}

int RecordingAdsHost::ads_alert(std::string_view text) {
    alerts.emplace_back(text);
    calls.push_back("alert " + std::string(text));
    return RTNORM;
}

int RecordingAdsHost::ads_getvar(std::string_view name, ResBuf& result) {
    auto it = sysvars.find(std::string(name));
    if (it == sysvars.end()) return RTERROR;
    result = it->second;
    return RTNORM;
}

int RecordingAdsHost::ads_setvar(std::string_view name, const ResBuf& value) {
    calls.push_back("setvar " + std::string(name) + " " + Describe(value));
    setvars.emplace_back(std::string(name), value);
    sysvars[std::string(name)] = value;
    return RTNORM;
}

// Decides whether ads_entmake takes an entity: its type must be known and not refused by the test,
// its linetype present, and the groups it cannot do without there.
bool RecordingAdsHost::Valid(const ResBufList& e) const {
    const std::string* type = Text(e, 0);
    if (!type || refusedTypes.count(*type)) return false;
    // A linetype has to be in the drawing before an entity names it, so the program must load it
    // first.
    if (const std::string* lt = Text(e, 6)) {
        if (std::none_of(linetypes.begin(), linetypes.end(), [&](const std::string& n) { return SameName(n, *lt); }))
            return false;
    }
    auto has = [&](std::initializer_list<int> codes) {
        return std::all_of(codes.begin(), codes.end(), [&](int c) { return FindGroup(e, c) != nullptr; });
    };
    if (*type == "LINE") return has({10, 11});
    if (*type == "CIRCLE") return has({10}) && Real(e, 40) > 0;
    if (*type == "ARC") return has({10, 50, 51}) && Real(e, 40) > 0;
    if (*type == "TEXT") return has({10, 1}) && Real(e, 40) > 0;
    if (*type == "POINT") return has({10});
    if (*type == "ATTDEF") return has({10, 1, 2, 70}) && Real(e, 40) > 0;
    return false;
}

// Gives RTNORM for BLOCK and for entities but RTKWORD for a completed ENDBLK. A rejected entity
// leaves openBlock as it is, so a test can see how far a definition got.
int RecordingAdsHost::ads_entmake(const ResBufList& e) {
    calls.push_back(Joined("entmake", e));
    const std::string* type = Text(e, 0);
    if (type && *type == "BLOCK") {
        const std::string* name = Text(e, 2);
        // Definitions cannot nest, and a name already in the table, in whatever case, is rejected
        // rather than redefined.
        if (openBlock || !name || name->empty() || Block(*name) || refusedTypes.count("BLOCK")) return RTREJ;
        const ResBuf* flags = FindGroup(e, 70);
        openBlock = BlockDef{*name, flags && flags->rshort() ? *flags->rshort() : int16_t{0}, {}};
        return RTNORM;
    }
    if (type && *type == "ENDBLK") {
        if (!openBlock) return RTREJ;
        blocks.push_back(std::move(*openBlock));
        openBlock.reset();
        return RTKWORD;
    }
    if (!Valid(e)) return RTREJ;
    ResBufList data = e;
    // The default layer goes right behind the type, which must be the first group.
    if (!FindGroup(data, 8)) data.insert(data.begin() + 1, ResBuf::Str(8, "0"));
    // Layers come into being by use, so that WriteDxf has a table entry for them.
    layers.insert(*Text(data, 8));
    if (openBlock) {
        openBlock->entities.push_back(std::move(data));
    } else {
        entities.push_back({nextHandle_++, std::move(data), false});
    }
    return RTNORM;
}

// Names the INSERT and not its SEQEND; ads_entnext leads from there to the attributes.
int RecordingAdsHost::ads_entlast(AdsName& result) {
    auto main = MainEntities();
    if (main.empty()) return RTERROR;
    result = {main.back()->handle, 0};
    return RTNORM;
}

RecordingAdsHost::Entity* RecordingAdsHost::Find(const AdsName& name) {
    for (Entity& e : entities)
        if (e.handle == name[0]) return &e;
    return nullptr;
}

std::optional<ResBufList> RecordingAdsHost::ads_entget(const AdsName& name) {
    Entity* e = Find(name);
    if (!e) return std::nullopt;
    // Puts the entity name in front as group -1, by which ads_entmod finds the entity again.
    ResBufList out = {ResBuf::Name(-1, name)};
    out.insert(out.end(), e->data.begin(), e->data.end());
    return out;
}

int RecordingAdsHost::ads_entnext(const AdsName& name, AdsName& result) {
    // Walks sub-entities too: from an INSERT to its ATTRIBs and on to SEQEND. Writing the bound as
    // i + 1 keeps an empty list from wrapping around.
    for (std::size_t i = 0; i + 1 < entities.size(); ++i) {
        if (entities[i].handle == name[0]) {
            result = {entities[i + 1].handle, 0};
            return RTNORM;
        }
    }
    return RTERROR;
}

int RecordingAdsHost::ads_entmod(const ResBufList& list) {
    calls.push_back(Joined("entmod", list));
    const ResBuf* id = FindGroup(list, -1);
    Entity* e = id && id->name() ? Find(*id->name()) : nullptr;
    if (!e) return RTERROR;
    // Drops the first element, so group -1 must stand there, as ads_entget puts it. The rest
    // replaces the old data whole.
    e->data.assign(list.begin() + 1, list.end());
    return RTNORM;
}

int RecordingAdsHost::ads_command(const ResBufList& args) {
    calls.push_back(Joined("command", args));
    ++commandsRun;
    if (args.empty() || !args[0].str()) return RTERROR;
    if (*args[0].str() == "_.INSERT") return Insert(args);
    if (*args[0].str() == "'_.LINETYPE") return LoadLinetype(args);
    return RTERROR;
}

// Takes the command, block name, point, two scales and rotation. A backslash is a pause, answered
// from points or rotations, and an exhausted queue cancels before the drawing changes.
int RecordingAdsHost::Insert(const ResBufList& args) {
    if (args.size() != 6 || !args[1].str()) return RTERROR;
    const BlockDef* block = Block(*args[1].str());
    if (!block) return RTERROR;
    AdsPoint at;
    if (args[2].point()) {
        at = *args[2].point();
    } else if (args[2].str() && *args[2].str() == "\\") {
        if (points.empty()) return RTCAN;
        at = points.front();
        points.pop_front();
    } else {
        return RTERROR;
    }
    // Empty strings accept the default scale of 1, the one scale modelled here.
    for (int i : {3, 4})
        if (!args[i].str() || !args[i].str()->empty()) return RTERROR;
    double rotation = 0;
    if (args[5].str() && *args[5].str() == "\\") {
        if (rotations.empty()) return RTCAN;
        rotation = rotations.front();
        rotations.pop_front();
    } else if (!args[5].str() || !args[5].str()->empty()) {
        return RTERROR;
    }
    // The pointers into the definition stay good because what grows below is entities, not blocks.
    std::vector<const ResBufList*> attdefs;
    for (const ResBufList& e : block->entities)
        if (const std::string* t = Text(e, 0); t && *t == "ATTDEF") attdefs.push_back(&e);
    ResBufList insert = {ResBuf::Str(0, "INSERT"), ResBuf::Str(8, "0")};
    if (!attdefs.empty()) insert.push_back(ResBuf::Short(66, 1));
    insert.insert(insert.end(), {ResBuf::Str(2, block->name), ResBuf::Point(10, at), ResBuf::Real(41, 1),
                                 ResBuf::Real(42, 1), ResBuf::Real(50, rotation)});
    entities.push_back({nextHandle_++, insert, false});
    if (attdefs.empty()) return RTNORM;
    const double c = std::cos(rotation), s = std::sin(rotation);
    // The attributes get the default texts of their definitions, whatever ATTREQ holds. Groups 1,
    // 2, 10 and 70 are used unchecked: ads_entmake demands them, and a test calling AddBlock must
    // supply them.
    for (const ResBufList* def : attdefs) {
        AdsPoint p = *FindGroup(*def, 10)->point();
        // Rotates about the block's origin, then moves to the insertion point: a definition at
        // (0,-25) inserted at (130,50) without rotation lands at (130,25).
        AdsPoint placed{at.x + p.x * c - p.y * s, at.y + p.x * s + p.y * c, 0};
        entities.push_back({nextHandle_++,
                            {ResBuf::Str(0, "ATTRIB"), ResBuf::Str(8, "0"), ResBuf::Point(10, placed),
                             ResBuf::Real(40, Real(*def, 40)), ResBuf::Str(1, *Text(*def, 1)),
                             ResBuf::Str(2, *Text(*def, 2)), *FindGroup(*def, 70)},
                            true});
    }
    entities.push_back({nextHandle_++, {ResBuf::Str(0, "SEQEND"), ResBuf::Str(8, "0")}, true});
    return RTNORM;
}

int RecordingAdsHost::LoadLinetype(const ResBufList& args) {
    if (args.size() != 5 || !args[1].str() || *args[1].str() != "_LOAD" || !args[2].str() || !args[3].str() ||
        *args[3].str() != "acad.lin")
        return RTERROR;
    // A name that acad.lin lacks still returns RTNORM, so the caller learns the outcome just by
    // searching the table again. The lookup here is logged as well, but for known names alone.
    if (acadLin.count(*args[2].str()) && !ads_tblsearch("LTYPE", *args[2].str(), 0))
        linetypes.push_back(*args[2].str());
    return RTNORM;
}

std::optional<ResBufList> RecordingAdsHost::ads_tblnext(std::string_view table, int rewind) {
    if (!SameName(table, "BLOCK")) return std::nullopt;
    // The cursor lives across calls: a rewind starts at the first block, and the end of the table
    // gives no result. A definition still open is not listed.
    if (rewind) tableCursor_ = 0;
    if (tableCursor_ >= blocks.size()) return std::nullopt;
    const BlockDef& b = blocks[tableCursor_++];
    return ResBufList{ResBuf::Str(0, "BLOCK"), ResBuf::Str(2, b.name), ResBuf::Short(70, b.flags)};
}

std::optional<ResBufList> RecordingAdsHost::ads_tblsearch(std::string_view table, std::string_view name, int) {
    calls.push_back("tblsearch " + std::string(table) + " " + std::string(name));
    if (SameName(table, "BLOCK")) {
        if (const BlockDef* b = Block(name)) return ResBufList{ResBuf::Str(0, "BLOCK"), ResBuf::Str(2, b->name)};
    } else if (SameName(table, "LTYPE")) {
        for (const std::string& lt : linetypes)
            if (SameName(lt, name)) return ResBufList{ResBuf::Str(0, "LTYPE"), ResBuf::Str(2, lt)};
    }
    return std::nullopt;
}

int RecordingAdsHost::ads_wcmatch(std::string_view string, std::string_view pattern) {
    return Match(string, pattern) ? RTNORM : RTERROR;
}

int RecordingAdsHost::ads_invoke(const ResBufList& args, std::optional<ResBufList>& result) {
    calls.push_back(Joined("invoke", args));
    // Without a scripted answer this behaves as if GENIUSPD did not exist, and result stays
    // untouched.
    if (args.empty() || !args[0].str() || *args[0].str() != "GENIUSPD" || !geniusAnswer) return RTERROR;
    result = geniusAnswer;
    return RTNORM;
}

void RecordingAdsHost::BringMainWindowToFront() { ++mainWindowRaised; }

// --- DXF

namespace {

// Builds DXF text as pairs of lines, a group code and then its value.
class DxfOut {
public:
    void Group(int code, std::string_view value) {
        out_ += std::to_string(code) + "\r\n";
        out_ += value;
        out_ += "\r\n";
    }
    void Real(int code, double v) {
        char buf[64];
        // Fifteen significant digits keep a value such as 0.1 from showing binary rounding noise.
        std::snprintf(buf, sizeof buf, "%.15g", v);
        Group(code, buf);
    }
    void Int(int code, int v) { Group(code, std::to_string(v)); }
    // An entity list as ADS holds it: angles (50, 51) in radians become degrees.
    void List(const ResBufList& list) {
        for (const ResBuf& rb : list) {
            // Negative codes such as the entity name exist in ADS lists alone and have no place in
            // a DXF file.
            if (rb.restype < 0) continue;
            if (auto s = rb.str()) {
                Group(rb.restype, *s);
            } else if (auto p = rb.point()) {
                // One ADS point becomes three groups: code 10 is written as 10, 20 and 30.
                Real(rb.restype, p->x), Real(rb.restype + 10, p->y), Real(rb.restype + 20, p->z);
            } else if (auto r = rb.real()) {
                const bool angle = rb.restype == 50 || rb.restype == 51;
                // A rotation of 0.5 is written as about 28.6479.
                Real(rb.restype, angle ? *r * 180.0 / M_PI : *r);
            } else if (auto i = rb.rshort()) {
                Int(rb.restype, *i);
            }
        }
    }
    std::string out_;
};

}  // namespace

// Tables come before blocks and blocks before entities, so that a name is defined ahead of its
// use. A definition still open is left out.
std::string RecordingAdsHost::WriteDxf() const {
    DxfOut d;
    d.Group(0, "SECTION"), d.Group(2, "HEADER"), d.Group(9, "$ACADVER"), d.Group(1, "AC1009"), d.Group(0, "ENDSEC");
    d.Group(0, "SECTION"), d.Group(2, "TABLES");
    d.Group(0, "TABLE"), d.Group(2, "LTYPE"), d.Int(70, static_cast<int>(linetypes.size()));
    for (const std::string& lt : linetypes) {
        d.Group(0, "LTYPE"), d.Group(2, lt), d.Int(70, 0), d.Group(3, lt), d.Int(72, 65);
        if (lt == "CONTINUOUS") {
            d.Int(73, 0), d.Real(40, 0);
        } else {
            // Loaded linetypes share one pattern, a dash of 0.5 and a gap of 0.25; group 40 is
            // their sum, 0.75, and has to follow a change to either.
            d.Int(73, 2), d.Real(40, 0.75), d.Real(49, 0.5), d.Real(49, -0.25);
        }
    }
    d.Group(0, "ENDTAB");
    d.Group(0, "TABLE"), d.Group(2, "LAYER"), d.Int(70, static_cast<int>(layers.size()));
    for (const std::string& l : layers)
        d.Group(0, "LAYER"), d.Group(2, l), d.Int(70, 0), d.Int(62, 7), d.Group(6, "CONTINUOUS");
    d.Group(0, "ENDTAB");
    d.Group(0, "TABLE"), d.Group(2, "STYLE"), d.Int(70, 1);
    d.Group(0, "STYLE"), d.Group(2, "STANDARD"), d.Int(70, 0), d.Real(40, 0), d.Real(41, 1), d.Real(50, 0),
        d.Int(71, 0), d.Real(42, 2.5), d.Group(3, "txt"), d.Group(4, "");
    d.Group(0, "ENDTAB");
    d.Group(0, "ENDSEC");
    d.Group(0, "SECTION"), d.Group(2, "BLOCKS");
    for (const BlockDef& b : blocks) {
        d.Group(0, "BLOCK"), d.Group(8, "0"), d.Group(2, b.name), d.Int(70, b.flags);
        d.Real(10, 0), d.Real(20, 0), d.Real(30, 0), d.Group(3, b.name);
        for (const ResBufList& e : b.entities) d.List(e);
        d.Group(0, "ENDBLK"), d.Group(8, "0");
    }
    d.Group(0, "ENDSEC");
    d.Group(0, "SECTION"), d.Group(2, "ENTITIES");
    // Attributes and SEQEND directly follow their INSERT in the vector, which is the order DXF
    // requires.
    for (const Entity& e : entities) d.List(e.data);
    d.Group(0, "ENDSEC");
    d.Group(0, "EOF");
    return d.out_;
}

}  // namespace meru::acad13::testing
