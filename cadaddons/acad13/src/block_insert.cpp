// Recreating the clipboard drawing in the AutoCAD drawing: the record walk with its entity lists,
// layer and linetype names, the block definition with its attribute definitions, the INSERT, and
// the GENIUS information point.
#include <climits>
#include <cstdlib>
#include <map>
#include <vector>

#include "state.h"

namespace meru::acad13 {

using cadaddons::ClipboardBlock;
using cadaddons::Record;
using cadaddons::RecordRead;

namespace {

constexpr double kAngleFactor = 0.01745329251994;
constexpr std::string_view kGeniusBlock = "geninf13";
constexpr std::size_t kGeniusFieldLength = 126;
// Attribute numbers of the twelve fields after the display name (0: the field has none).
constexpr int kGeniusAttributes[12] = {5, 8, 14, 0, 0, 9, 12, 7, 11, 15, 16, 13};

AdsPoint At(double x, double y) { return {x, y, 0}; }

// System variables set to 0 for the insertion, in order, and put back in the same order when the
// insertion ends, whichever way it ends. Setting copies the saved buffer and replaces its value,
// so the type stays the one AutoCAD reported.
class ZeroedVariables {
public:
    ZeroedVariables(AdsHost& host, std::initializer_list<const char*> names) : host_(host) {
        for (const char* name : names) {
            ResBuf value;
            if (host_.ads_getvar(name, value) != RTNORM) continue;
            saved_.push_back({name, value});
            value.resval = int16_t{0};
            host_.ads_setvar(name, value);
        }
    }
    ~ZeroedVariables() {
        for (const auto& [name, value] : saved_) host_.ads_setvar(name, value);
    }
    ZeroedVariables(const ZeroedVariables&) = delete;
    ZeroedVariables& operator=(const ZeroedVariables&) = delete;

private:
    AdsHost& host_;
    std::vector<std::pair<const char*, ResBuf>> saved_;
};

// One run over one clipboard block; the flags and caches belong to that run. Visit turns a record
// into groups, Make adds the header groups and hands the entity to AutoCAD, and Run closes the
// definition and inserts it.
class Insertion {
public:
    Insertion(AdsHost& host, const ClipboardBlock& block) : host_(host), block_(block) {}
    void Run();

private:
    bool Visit(const Record& r);
    bool Make(ResBufList body, const Record& r);
    void MakeAttributeDefinition(std::string_view defaultText, std::string_view tag);
    void EntityResult(int status);
    bool LayerNameOf(int16_t index, std::string& name);
    bool LinetypeNameOf(int16_t index, std::string& name);
    std::string ResolveLinetype(std::string name);
    void PlaceGeniusInfoPoint();
    void SetAttribute(const AdsName& reference, std::string_view tag, std::string_view text);

    AdsHost& host_;
    const ClipboardBlock& block_;
    std::string blockName_;
    std::optional<std::string> partText_;
    bool partSeen_ = false;
    // Set before the BLOCK header is sent; whether AutoCAD took it shows in entityError_, so Run
    // tests both.
    bool blockOpened_ = false;
    bool entityError_ = false;
    int lastLayerIndex_ = -1;
    std::string lastLayerName_;
    int lastLinetypeIndex_ = -1;
    int32_t lastLinetypeOffset_ = 0;
    std::map<int32_t, std::string> seenLinetypes_;  // record offset -> name as resolved
};

void Insertion::Run() {
    // Lives until Run returns, so it covers the GENIUS step too. With ATTREQ at 0, INSERT takes
    // the attributes' defaults and asks nothing; the argument list below has no answers for such
    // prompts.
    ZeroedVariables variables(host_, {"CMDECHO", "ATTREQ"});

    cadaddons::WalkEnd end = cadaddons::WalkDrawingRecords(block_, [this](const Record& r) { return Visit(r); });
    if (end == cadaddons::WalkEnd::Corrupted) {
        Alert(8);
    } else {
        if (end == cadaddons::WalkEnd::Misplaced) Alert(8);
        // ads_entmake answers RTKWORD, not RTNORM, when ENDBLK completes a block definition.
        // Without a part record, or after a refused entity, nothing is inserted.
        if (blockOpened_ && !entityError_ && host_.ads_entmake({ResBuf::Str(0, "ENDBLK")}) == RTKWORD) {
            // A lone backslash is the ADS pause for user input: the user gives the insertion point
            // and, at the end, the rotation, while the two empty strings accept the default
            // scales.
            const ResBufList insert = {ResBuf::Str(RTSTR, "_.INSERT"), ResBuf::Str(RTSTR, blockName_),
                                       ResBuf::Str(RTSTR, "\\"),       ResBuf::Str(RTSTR, ""),
                                       ResBuf::Str(RTSTR, ""),         ResBuf::Str(RTSTR, "\\")};
            if (host_.ads_command(insert) == RTNORM && State().genius) PlaceGeniusInfoPoint();
        }
    }
}

bool Insertion::Visit(const Record& r) {
    switch (r.head.type) {
    case cadaddons::kRecordLine:
        return Make({ResBuf::Point(10, At(r.line.x1, r.line.y1)), ResBuf::Point(11, At(r.line.x2, r.line.y2))}, r);
    case cadaddons::kRecordArc:
        // A full turn would have the same start and end angle, so it becomes a circle from centre
        // and radius alone. EntityType tells circle from arc by the count of these groups.
        if (r.arc.sweep == 360.0)
            return Make({ResBuf::Point(10, At(r.arc.cx, r.arc.cy)), ResBuf::Real(40, r.arc.radius)}, r);
        // Groups 50 and 51 are the start and end angles, so the sweep is added: start 30 and sweep
        // 90 give 30 and 120 degrees, about 0.524 and 2.094 radians.
        return Make({ResBuf::Point(10, At(r.arc.cx, r.arc.cy)), ResBuf::Real(40, r.arc.radius),
                     ResBuf::Real(50, r.arc.start * kAngleFactor),
                     ResBuf::Real(51, (r.arc.start + r.arc.sweep) * kAngleFactor)},
                    r);
    case cadaddons::kRecordText: {
        if (!(r.text.height > 0)) return true;
        // -1 (left, baseline) decodes to 72 = 0, 73 = 0 as it stands; other codes outside 0..8
        // would give groups AutoCAD does not know and count as 0.
        int j = r.text.justification;
        // Each horizontal position covers three vertical ones: 4 gives 72 = 4 / 3 = 1 and 73 = 4 %
        // 3 + 1 = 2 (centre, middle), 8 gives 2 and 3 (right, top).
        if (j > 8 || j < -1) j = 0;
        const AdsPoint at = At(r.text.x, r.text.y);
        // The point is given twice because AutoCAD places text by group 11 once 72 or 73 is not 0,
        // and by group 10 otherwise.
        return Make({ResBuf::Point(10, at), ResBuf::Real(40, r.text.height), ResBuf::Str(1, r.text.text),
                     ResBuf::Real(50, r.text.rotation * kAngleFactor), ResBuf::Short(72, static_cast<int16_t>(j / 3)),
                     ResBuf::Short(73, static_cast<int16_t>(j % 3 + 1)), ResBuf::Point(11, at)},
                    r);
    }
    case cadaddons::kRecordPointMarker: return Make({ResBuf::Point(10, At(r.marker.x, r.marker.y))}, r);
    case cadaddons::kRecordPartStart: {
        // Only the first part record opens a block; a second one would start another definition
        // inside the open one.
        if (partSeen_) return true;
        partSeen_ = true;
        RunState& s = State();
        blockName_ = "TESSARON" + std::to_string(s.nextBlockNumber);
        // The number is used up even if the insertion fails later. At the largest value it stays
        // put, since signed overflow is undefined.
        if (s.nextBlockNumber < INT64_MAX) ++s.nextBlockNumber;
        if (!r.partText.empty()) partText_ = r.partText;
        blockOpened_ = true;
        if (!Make({ResBuf::Str(2, blockName_), ResBuf::Short(70, 2), ResBuf::Point(10, At(0, 0))}, r)) return false;
        if (partText_ && !s.genius) {
            MakeAttributeDefinition("1.1", "VDAPS");
            MakeAttributeDefinition(cadaddons::DisplayName(*partText_), "BOM");
        }
        return true;
    }
    default: return true;
    }
}

const char* EntityType(int16_t kind, const ResBufList& body) {
    switch (kind) {
    case cadaddons::kRecordLine: return "LINE";
    case cadaddons::kRecordArc: return body.size() == 2 ? "CIRCLE" : "ARC";
    case cadaddons::kRecordText: return "TEXT";
    case cadaddons::kRecordPointMarker: return "POINT";
    default: return "BLOCK";
    }
}

// The header list (type, layer, colour, linetype) in front of the record's groups, then entmake.
// False when a name record the head refers to does not fit in the block.
bool Insertion::Make(ResBufList body, const Record& r) {
    // The names come first: resolving a linetype may run a command to load it, which has to happen
    // before the entity that uses it is made.
    std::string layer, linetype;
    if (!LayerNameOf(r.head.layer, layer) || !LinetypeNameOf(r.head.linetype, linetype)) return false;
    ResBufList entity = {ResBuf::Str(0, EntityType(r.head.type, body)), ResBuf::Str(8, layer),
                         ResBuf::Short(62, r.head.colour)};
    if (!linetype.empty()) entity.push_back(ResBuf::Str(6, linetype));
    entity.insert(entity.end(), body.begin(), body.end());
    EntityResult(host_.ads_entmake(entity));
    return true;
}

void Insertion::EntityResult(int status) {
    // Only the first refusal brings an alert. The walk goes on, but the flag keeps Run from
    // closing and inserting the block.
    if (status == RTNORM || entityError_) return;
    Alert(13);
    entityError_ = true;
}

void Insertion::MakeAttributeDefinition(std::string_view defaultText, std::string_view tag) {
    // Flags 9 are 1 (invisible) plus 8 (preset); the tag serves as the prompt as well.
    EntityResult(host_.ads_entmake({ResBuf::Str(0, "ATTDEF"), ResBuf::Point(10, At(0, 0)), ResBuf::Real(40, 3.0),
                                    ResBuf::Str(1, defaultText), ResBuf::Str(2, tag), ResBuf::Str(3, tag),
                                    ResBuf::Short(70, 9)}));
}

// Finds a layer name by a 1-based index, walking the name records from the header's offset. An
// index of 0 or below, a block without names and an index past the last name all give "0", the
// layer that exists in every drawing; only a corrupted record returns false.
bool Insertion::LayerNameOf(int16_t index, std::string& name) {
    name = "0";
    if (index <= 0 || block_.header().namesFlag == 0) return true;
    if (index == lastLayerIndex_) {
        name = lastLayerName_;
        return true;
    }
    lastLayerIndex_ = -1;
    int64_t offset = block_.header().layerNamesOffset;
    for (int i = 1;; ++i) {
        RecordRead rr = block_.ReadRecord(offset);
        if (rr.status == RecordRead::Status::Corrupted) return false;
        if (rr.status == RecordRead::Status::End || rr.record.head.type != cadaddons::kRecordLayerName) return true;
        if (i == index) {
            name = lastLayerName_ = rr.record.name;
            lastLayerIndex_ = index;
            return true;
        }
        offset += rr.record.length;
    }
}

// Works like LayerNameOf, but an index that leads nowhere gives an empty name, and counting starts
// at 0: index 1 is the second name record here, while for layers it is the first.
bool Insertion::LinetypeNameOf(int16_t index, std::string& name) {
    name.clear();
    if (index <= 0 || block_.header().namesFlag == 0) return true;
    int32_t at = lastLinetypeOffset_;
    if (index != lastLinetypeIndex_) {
        lastLinetypeIndex_ = -1;
        int64_t offset = block_.header().linetypeNamesOffset;
        for (int skipped = 0;; ++skipped) {
            RecordRead rr = block_.ReadRecord(offset);
            if (rr.status == RecordRead::Status::Corrupted) return false;
            if (rr.status == RecordRead::Status::End || rr.record.head.type != cadaddons::kRecordLinetypeName)
                return true;
            if (skipped == index) break;
            offset += rr.record.length;
        }
        at = lastLinetypeOffset_ = static_cast<int32_t>(offset);
        lastLinetypeIndex_ = index;
    }
    // Keyed by the record's offset, so a name is resolved once per insertion. The empty result for
    // a linetype that could not be loaded is kept too, which spares a new load command for each
    // entity that uses it.
    auto seen = seenLinetypes_.find(at);
    if (seen == seenLinetypes_.end())
        seen = seenLinetypes_.emplace(at, ResolveLinetype(block_.ReadRecord(at).record.name)).first;
    name = seen->second;
    return true;
}

// A linetype the drawing lacks is loaded from "acad.lin"; one that is not there either is dropped.
std::string Insertion::ResolveLinetype(std::string name) {
    if (name.empty() || name == "CONTINUOUS") return name;
    if (host_.ads_tblsearch("LTYPE", name, 0)) return name;
    // The command's status is not used; the second search decides whether the load worked. The
    // last empty string ends LINETYPE, which would otherwise go on asking for options.
    host_.ads_command({ResBuf::Str(RTSTR, "'_.LINETYPE"), ResBuf::Str(RTSTR, "_LOAD"), ResBuf::Str(RTSTR, name),
                       ResBuf::Str(RTSTR, "acad.lin"), ResBuf::Str(RTSTR, "")});
    if (host_.ads_tblsearch("LTYPE", name, 0)) return name;
    return {};
}

void Insertion::PlaceGeniusInfoPoint() {
    // Has to come before the next INSERT: the last entity is still the block just placed, and its
    // insertion point (group 10) becomes the base for the pick.
    AdsName reference{};
    host_.ads_entlast(reference);
    auto data = host_.ads_entget(reference);
    if (!host_.ads_tblsearch("block", kGeniusBlock, 0)) {
        Alert(15);
        return;
    }
    const ResBuf* insertAt = data ? FindGroup(*data, 10) : nullptr;
    AdsPoint base = insertAt && insertAt->point() ? *insertAt->point() : AdsPoint{};
    AdsPoint picked;
    // The echo is on for the prompt only and goes back to 0 before the INSERT. The value from
    // before the insertion is restored by Run's ZeroedVariables.
    host_.ads_setvar("CMDECHO", ResBuf::Short(RTSHORT, 1));
    int status = host_.ads_getpoint(&base, TextOf(14), picked);
    host_.ads_setvar("CMDECHO", ResBuf::Short(RTSHORT, 0));
    if (status != RTNORM) return;
    if (host_.ads_command({ResBuf::Str(RTSTR, "_.INSERT"), ResBuf::Str(RTSTR, kGeniusBlock),
                           ResBuf::Point(RTPOINT, picked), ResBuf::Str(RTSTR, ""), ResBuf::Str(RTSTR, ""),
                           ResBuf::Str(RTSTR, "")}) != RTNORM) {
        Alert(13);
        return;
    }
    AdsName infoPoint{};
    host_.ads_entlast(infoPoint);
    const std::string& text = partText_ ? *partText_ : std::string();
    if (text.find(cadaddons::kPartTextSeparator) == std::string::npos) {
        SetAttribute(infoPoint, "7GENINF", text);
        return;
    }
    auto fields = cadaddons::SplitPartText(text, 13);
    // Field 0, the display name, is passed over. Field 1 goes to 5GENINF, field 4 meets a 0 and is
    // skipped, field 12 goes to 13GENINF. The table ends there, so the 13 given to SplitPartText
    // must stay in step with it.
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const int number = kGeniusAttributes[i - 1];
        if (number == 0 || fields[i].empty()) continue;
        SetAttribute(infoPoint, std::to_string(number) + "GENINF", fields[i].substr(0, kGeniusFieldLength));
    }
}

// Steps with ads_entnext from the INSERT through its attributes and stops at SEQEND, beyond which
// entities no longer belong to the reference. The first attribute with the tag gets the text; if
// none has it, nothing changes.
void Insertion::SetAttribute(const AdsName& reference, std::string_view tag, std::string_view text) {
    if (text.empty()) return;
    AdsName current = reference;
    AdsName next{};
    while (host_.ads_entnext(current, next) == RTNORM) {
        current = next;
        auto data = host_.ads_entget(current);
        const ResBuf* type = data ? FindGroup(*data, 0) : nullptr;
        if (!type || !type->str() || *type->str() == "SEQEND") return;
        if (*type->str() != "ATTRIB") continue;
        const ResBuf* attTag = FindGroup(*data, 2);
        if (!attTag || !attTag->str() || *attTag->str() != tag) continue;
        if (ResBuf* value = FindGroup(*data, 1)) {
            value->resval = std::string(text);
        } else {
            data->push_back(ResBuf::Str(1, text));
        }
        host_.ads_entmod(*data);
        return;
    }
}

}  // namespace

void InsertClipboardBlock(const ClipboardBlock& block) { Insertion(*State().host, block).Run(); }

int64_t NextBlockNumber(AdsHost& host) {
    // Starting from -1 makes the first number 0 in a drawing without such blocks; with TESSARON0
    // and TESSARON7 the result is 8.
    int64_t largest = -1;
    for (auto entry = host.ads_tblnext("BLOCK", 1); entry; entry = host.ads_tblnext("BLOCK", 0)) {
        const ResBuf* name = FindGroup(*entry, 2);
        if (!name || !name->str() || host.ads_wcmatch(*name->str(), "TESSARON*") != RTNORM) continue;
        // Skips the 8 letters of TESSARON. A name with no digits after them counts as 0, and a
        // number too large is read as the largest value, which the return then leaves as it is.
        const long long n = std::strtoll(name->str()->c_str() + 8, nullptr, 10);
        if (n > largest) largest = n;
    }
    return largest < INT64_MAX ? largest + 1 : largest;
}

bool DetectGeniusInfoBlock(AdsHost& host) {
    if (host.ads_tblsearch("block", kGeniusBlock, 0)) return true;
    std::optional<ResBufList> result;
    // With no such block in the drawing, the answer depends on GENIUSPD: it must be callable and
    // its first result must be a string.
    if (host.ads_invoke({ResBuf::Str(RTSTR, "GENIUSPD")}, result) != RTNORM || !result || result->empty()) return false;
    return result->front().restype == RTSTR;
}

}  // namespace meru::acad13
