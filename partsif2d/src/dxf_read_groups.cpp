// DXF reader: objects of groups, and the sections of header variables and tables.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "dxf_read.h"
#include "meru/trace.h"

namespace tsdoc::dxfread {

// Takes over the text of a group (the group keeps none); "" when there is no group.
char* takeText(DxfGroup* g) {
    // A missing text still yields a string from dupText, so callers can store the result without a
    // null case of their own.
    if (!g || !g->value.text) return dupText("");
    char* t = g->value.text;
    // The node now holds the text. Were the pointer left here, recycle() would give the same text
    // back for reuse while the node still points to it.
    g->value.text = nullptr;
    return t;
}

const char* objectName(const DxfGroup* list) {
    // Entities and table records start with group 0, header variables with group 9. The name is
    // borrowed from the group, so it must not be used after the next readObject(), which recycles
    // the list.
    if (list && (list->code == 0 || list->code == 9) && list->value.text) return list->value.text;
    return "";
}

const char* groupText(const DxfGroup* list, int code) {
    for (; list; list = list->next)
        if (list->code == code) return list->value.text ? list->value.text : "";
    // Null means that no group has the code, "" that the first one found has no text; tables()
    // relies on the null to skip a TABLE without a name.
    return nullptr;
}

DxfGroup* Reader::takeGroup() {
    DxfGroup* g = spare_;
    // A spare group comes back with its old contents, so the caller must overwrite the whole of
    // it. The result may be null when a new one is needed, which readObject() checks.
    if (!g) return newGroup();
    spare_ = g->next;
    return g;
}

void Reader::recycle(DxfGroup* g) {
    // Texts go back to the pool that readGroup() hands to the group readers; other values are
    // freed. The class comes from the code, so code and value must still match here.
    if (groupClass(g->code) == GroupClass::Text) {
        texts_.giveBack(g->value.text);
        g->value.text = nullptr;
    } else {
        freeGroupValue(g);
    }
    g->next = spare_;
    spare_ = g;
}

int Reader::readGroup() {
    if ((d_->ioFlags & dio::Error) || atEof_) return kGroupStopped;
    bufferAt_ = binary_ ? in_.offset() : in_.lineNumber() + 1;
    DxfGroup* g = &d_->groupBuffer;
    std::memset(g, 0, sizeof *g);
    GroupFault& fault = fault_;
    int r = binary_ ? readBinaryGroup(in_, g, fault, wideCodes_, &texts_) : readAsciiGroup(in_, g, fault, &texts_);
    // A fault is reported whatever the read returned, then cleared so that the next group does not
    // report it again.
    if (fault.status != 0) {
        status_ = fault.status;
        if (!fault.message.empty()) {
            lastReadMessage() = fault.message;
            meru::trace::printf("DXF: %s", fault.message.c_str());
        }
        fault = GroupFault{};
    }
    if (r != kGroupRead) {
        // A plain stop is not malformed, so readObject() still returns the object gathered so far.
        // Either way the Error flag makes later calls stop at once.
        if (r != kGroupStopped) malformed_ = true;
        freeGroupValue(g);
        d_->ioFlags |= dio::Error;
        d_->ioFlags &= static_cast<uint16_t>(~dio::Waiting);
        return r;
    }
    d_->ioFlags |= dio::Waiting;
    return r;
}

// Inline: it runs for every group of the file, and readObject is its only caller.
inline void Reader::addToObject(DxfGroup**& tail, DxfGroup* g) {
    // Coordinates are joined into one group at the place of the first one read. Groups 10, 20, 10,
    // 20 with values 1, 2, 3, 4 become two groups of code 10, (1, 2) and (3, 4); the order 10, 10,
    // 20, 20 gives the same points.
    if (groupClass(g->code) == GroupClass::Point) {
        int axis;
        int code = pointCode(g->code, &axis);
        double v = g->value.real;
        Track* t = nullptr;
        for (size_t k = 0; k < tracksUsed_; ++k)
            if (tracks_[k].code == code) t = &tracks_[k];
        if (!t) {
            // The tracks of earlier objects are used again, with the room their lists took.
            if (tracksUsed_ == tracks_.size()) tracks_.emplace_back();
            t = &tracks_[tracksUsed_++];
            t->code = code;
            t->points.clear();
            t->next[0] = t->next[1] = t->next[2] = 0;
        }
        // Each axis remembers the first point that may still lack it, so a long list of vertices
        // is not searched from its start for each coordinate.
        size_t& k = t->next[axis];
        while (k < t->points.size()) {
            double* c = &t->points[k]->value.point.x + axis;
            if (*c == kDxfUnset) {
                *c = v;
                // The value now lives in the earlier group and this one was never linked, so it
                // can be reused and the tail stays where it is.
                recycle(g);
                return;
            }
            ++k;
        }
        g->code = static_cast<int16_t>(code);
        // Coordinates that never arrive keep the unset mark, which is also how the loop above
        // finds the gaps.
        g->value.point = {kDxfUnset, kDxfUnset, kDxfUnset};
        (&g->value.point.x)[axis] = v;
        t->points.push_back(g);
    }
    *tail = g;
    tail = &g->next;
}

DxfGroup* Reader::readObject() {
    // The groups of the object before are reused from here on, so names, texts and Fields taken
    // from it end with this call, except texts moved out by takeText().
    while (DxfGroup* g = d_->groups) {
        d_->groups = g->next;
        recycle(g);
    }
    tracksUsed_ = 0;
    // A waiting group is the start of this object, read by the call before to find where its own
    // object ended.
    if (!(d_->ioFlags & dio::Waiting) && readGroup() != kGroupRead) return nullptr;
    DxfGroup* head = nullptr;
    DxfGroup** tail = &head;
    for (;;) {
        d_->ioFlags &= static_cast<uint16_t>(~dio::Waiting);
        DxfGroup* g = takeGroup();
        if (!g) {
            // The value was not yet handed to a list group, so it is freed from the buffer itself.
            freeGroupValue(&d_->groupBuffer);
            d_->ioFlags |= dio::Error;
            break;
        }
        *g = d_->groupBuffer;
        g->next = nullptr;
        if (!head && g->code != 999) objectAt_ = bufferAt_;
        // The copy above moved the value, text pointer included; clearing the buffer leaves it one
        // owner.
        std::memset(&d_->groupBuffer, 0, sizeof d_->groupBuffer);
        if (g->code == 999) {
            std::string_view text = g->value.text ? g->value.text : "";
            info_.comment(text);
            meru::trace::printf("\n%.*s\n", static_cast<int>(text.size()), text.data());
            recycle(g);
        } else {
            addToObject(tail, g);
        }
        // What follows the end of the file's objects (blank lines, a ^Z, NUL bytes of padding) is
        // not read.
        if (head == g && g->code == 0 && g->value.text && g->value.text[0] == 'E' &&
            std::strcmp(g->value.text, "EOF") == 0) {
            atEof_ = true;
            break;
        }
        if (readGroup() != kGroupRead) break;
        int code = d_->groupBuffer.code;
        // For LINE, layer, ARC the object returned is LINE with its layer, and the ARC group stays
        // in the buffer with Waiting set. Without a head, after comments alone, the group starts
        // this object instead.
        if (head && (code == 0 || code == 9)) break;
    }
    // The document holds the list even when null is returned, so the next call can recycle it.
    d_->groups = head;
    // An object cut short by a malformed group is dropped: reading ends before it.
    return malformed_ ? nullptr : head;
}

bool Reader::section(DxfGroup* obj) {
    const char* name = groupText(obj, 2);
    std::string_view s = name ? name : "";
    if (s == "HEADER")
        header();
    else if (s == "TABLES")
        tables();
    else if (s == "BLOCKS")
        return blocks();
    else if (s == "ENTITIES") {
        d_->appendPos = endOf(&d_->entities);
        while (DxfGroup* o = readObject())
            if (!entity(o)) break;
    } else if (s == "ENDSEC")
        return false;
    return true;
}

void Reader::header() {
    while (DxfGroup* obj = readObject()) {
        std::string_view name = objectName(obj);
        if (name == "ENDSEC") return;
        Fields f(obj);
        // Each variable arrives as an object of its own, because group 9 also ends an object. For
        // $ATTMODE a flag is kept beside the value, so that entity() can tell a given 0 from a
        // missing variable, which it takes as 1.
        if (name == "$EXTMAX" && f.hasP[0])
            d_->extMax = scaled(f.p[0]);
        else if (name == "$EXTMIN" && f.hasP[0])
            d_->extMin = scaled(f.p[0]);
        else if (name == "$FILLMODE")
            d_->fillMode = f.integer(70);
        else if (name == "$ATTMODE")
            d_->attMode = f.integer(70), attModeRead_ = true;
        else if (name == "$PDMODE")
            d_->pointMode = f.integer(70);
        else if (name == "$PDSIZE")
            d_->pointSize = f.real(40);
    }
}

void Reader::tables() {
    static constexpr std::string_view kTables[] = {"LTYPE", "LAYER", "STYLE", "VIEW",
                                                   "UCS",   "VPORT", "APPID", "DIMSTYLE"};
    d_->appendPos = endOf(&d_->tables);
    while (DxfGroup* obj = readObject()) {
        std::string_view name = objectName(obj);
        if (name == "ENDSEC") return;
        const char* table = groupText(obj, 2);
        // The records of a table not listed are not skipped as a block: they come round this loop
        // one by one and fail the test for TABLE.
        if (name != "TABLE" || !table || std::find(std::begin(kTables), std::end(kTables), table) == std::end(kTables))
            continue;
        while (DxfGroup* entry = readObject()) {
            std::string_view e = objectName(entry);
            if (e == "ENDTAB") break;
            // Records of the other tables are read up to ENDTAB but make no node here.
            if (e == "LAYER") layerEntry(entry);
        }
    }
}

void Reader::layerEntry(DxfGroup* obj) {
    Fields f(obj);
    auto* layer = append<DxfLayerNode>(d_, dk::Layer);
    if (!layer) return;
    // The name is moved out of the group, or is "0" when the record gives none.
    layer->name = f.text2 ? takeText(f.text2) : dupText("0");
    if (f.has(70)) layer->flags = static_cast<uint16_t>(f.integer(70));
    f.layer = nullptr;  // a record lies on no layer
    // With mapped false the layer takes its pen from the pen list even when attributes are mapped.
    // Having no layer of its own, it gets colour 8 for 256 outside a block.
    commonStep(layer, f, true, false);
    ++d_->layerCount;
}

}  // namespace tsdoc::dxfread
