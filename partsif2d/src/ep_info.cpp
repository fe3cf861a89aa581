// Information entities: INFGE1, INFGE2, INFGE3 create them on a local system; INFAD1 and INFAD2
// add E and P entries to those of subtype 1.
#include <algorithm>
#include <cstring>

#include "tessaron/entrypoints.h"
#include "tessaron/internal/frame.h"
#include "tessaron/internal/info.h"

namespace {

// Builds, reads and extends entity records held in one byte vector: 96 bytes taken from a local
// system, then a header, then from kInfoFixed on a variable part whose layout depends on the
// subtype. The generators start the vector with systemOf, append their own data and pass it to
// store, which writes the header in and creates the entity through TsKrnlGenInfo. The two adding
// entry points read a whole record, insert one entry and write it back. Header offsets count from
// the start of the variable part, and TsKrnlReadInfo walks the same layout, so writers and reader
// must change together.
std::string bounded(const char* text, int32_t length, int32_t hidden) {
    int32_t n = std::max(0, std::min(length, hidden));
    return std::string(text, static_cast<size_t>(n));
}

// Appends the four bytes as they lie in memory, with no padding, so a number may start at any
// address after a text. The reader must copy it out with memcpy, as num in TsKrnlReadInfo does.
void putInt(std::vector<unsigned char>& v, int32_t x) {
    const auto* b = reinterpret_cast<const unsigned char*>(&x);
    v.insert(v.end(), b, b + 4);
}

// The closing zero is what the reader searches for to find the next item, so an empty text still
// takes one byte.
void putText(std::vector<unsigned char>& v, const std::string& s) {
    v.insert(v.end(), s.begin(), s.end());
    v.push_back(0);
}

// Copies the header out instead of casting the pointer, since a byte vector is no TsInfoHeader
// object. The vector must already reach past the header; readForAdding and TsKrnlReadInfo compare
// the length with kInfoFixed before they call this.
TsInfoHeader header(const std::vector<unsigned char>& d) {
    TsInfoHeader h;
    std::memcpy(&h, d.data() + 96, sizeof h);
    return h;
}

// Checks and reads the local system shared by the three generators.
bool systemOf(const char* name, int32_t* lcs, int32_t* mode, std::vector<unsigned char>& data) {
    int32_t k = ep::lookup(name, *lcs);
    if (!k || ep::refuseKind(name, 1, k, {tk::LCS})) return false;
    if (ep::badMode(name, mode)) return false;
    // Sizes the vector for the system and the header together, so that whatever a generator
    // appends starts exactly at kInfoFixed. The read below fills the first 96 bytes and the header
    // stays zero until store writes it.
    data.assign(kInfoFixed, 0);
    if (TsKrnlReadEnt(*lcs, nullptr, 96, data.data()) != 0) {
        TsKrnlReport(tl::Fatal, 38, name, *lcs);
        return false;
    }
    return true;
}

// Puts the finished header into the gap left by systemOf and turns the two negative results of
// TsKrnlGenInfo into reports 45 and 35. The caller gets an identifier or 0, and 0 also comes back
// for a successful entity without the construction flag.
int32_t store(const char* name, std::vector<unsigned char>& data, const TsInfoHeader& h, int32_t mode) {
    std::memcpy(data.data() + 96, &h, sizeof h);
    int32_t id = TsKrnlGenInfo(data, ep::flagsFor(mode));
    if (id == -1) TsKrnlReport(tl::Fatal, 45, name);
    if (id == -2) TsKrnlReport(tl::Fatal, 35, name);
    return id > 0 ? id : 0;
}

// Reads a subtype-1 entity for INFAD1/INFAD2; other subtypes are refused with 119.
bool readForAdding(const char* name, int32_t* id, std::vector<unsigned char>& data) {
    int32_t k = ep::lookup(name, *id);
    if (!k || ep::refuseKind(name, 1, k, {tk::INF})) return false;
    int32_t len = TsKrnlReadRecordSize(*id);
    // A negative record size becomes an empty vector here, and the length test below then refuses
    // it before anything is read.
    data.assign(static_cast<size_t>(std::max(len, 0)), 0);
    if (len < kInfoFixed || TsKrnlReadEnt(*id, nullptr, len, data.data()) != 0) {
        TsKrnlReport(tl::Fatal, 38, name, *id);
        return false;
    }
    if (header(data).subtype != 1) {
        ep::fail(name, 119, 1, "INF");
        return false;
    }
    return true;
}

// Passes the current size of the vector, so a record that grew by an inserted entry is stored at
// its new length.
bool writeBack(const char* name, int32_t id, const std::vector<unsigned char>& data) {
    if (TsKrnlUpdateEnt(id, nullptr, static_cast<int32_t>(data.size()), data.data()) == 0) return true;
    TsKrnlReport(tl::Fatal, 35, name, id);
    return false;
}

}  // namespace

// Returns -1 when the current attributes can't be had, -2 when the entity can't be added, the
// identifier for a construction entity and 0 for others. The data must hold a complete header,
// because the subtype is taken from it.
int32_t TsKrnlGenInfo(const std::vector<unsigned char>& data, uint32_t flags) {
    static const int32_t markers[] = {0, 3, 5, 6};
    TsEntry e;
    e.kind = tk::INF;
    e.flags = flags;
    if (TsKrnlGetCurAttr(&e.attr) != 0) return -1;
    int32_t subtype = header(data).subtype;
    // Subtypes 1, 2 and 3 get markers 3, 5 and 6. Entry 0 of the table only fills the unused
    // index, and a subtype outside the range keeps the current marker.
    e.attr.marker = (subtype >= 1 && subtype <= 3) ? markers[subtype] : e.attr.marker;
    int32_t id = 0;
    if (TsKrnlAddEnt(&id, &e, static_cast<int32_t>(data.size()), data.data()) != 0) return -2;
    return (flags & tf::ConstrBit) ? id : 0;
}

int TsKrnlReadInfo(int32_t id, TsInfo* out) {
    if (!out || TsKrnlGetEtyp(tf::AnyFlags, id) != tk::INF) return 1;
    int32_t len = TsKrnlReadRecordSize(id);
    if (len < kInfoFixed) return 1;
    std::vector<unsigned char> d(static_cast<size_t>(len));
    TsKrnlReadEnt(id, nullptr, len, d.data());
    std::memcpy(&out->system, d.data(), 96);
    out->header = header(d);
    const TsInfoHeader& h = out->header;
    if (h.varLength < 0 || kInfoFixed + h.varLength > len) return 1;
    const unsigned char* var = d.data() + kInfoFixed;
    const unsigned char* end = var + h.varLength;
    // Takes the bytes up to the next zero and steps over it. Without a zero before the end it
    // takes the rest and stops at end, so later calls give empty texts.
    auto text = [&](const unsigned char*& p) {
        const unsigned char* z = std::find(p, end, 0);
        std::string s(p, z);
        p = z < end ? z + 1 : end;
        return s;
    };
    // With fewer than four bytes left the result is 0 and the pointer moves to end, not beyond it.
    auto num = [&](const unsigned char*& p) {
        int32_t v = 0;
        if (end - p >= 4) std::memcpy(&v, p, 4);
        p += std::min<ptrdiff_t>(4, end - p);
        return v;
    };
    // Emptied for every subtype, so a TsInfo used for an earlier entity doesn't keep its entries.
    out->e.clear();
    out->p.clear();
    out->values.clear();
    if (h.subtype == 1) {
        const unsigned char* p = var;
        out->name = text(p);
        out->hText = text(p);
        out->aText = text(p);
        // The entry lists are found by their offsets, not by where the third text ended. The clamp
        // keeps the start inside the variable part.
        p = var + std::clamp(h.eOffset, 0, h.varLength);
        for (int i = 0; i < h.eCount; ++i) {
            TsInfoEntry en;
            en.number1 = num(p);
            en.text1 = text(p);
            out->e.push_back(en);
        }
        p = var + std::clamp(h.pOffset, 0, h.varLength);
        for (int i = 0; i < h.pCount; ++i) {
            TsInfoEntry en;
            en.number1 = num(p);
            en.number2 = num(p);
            en.text1 = text(p);
            en.text2 = text(p);
            out->p.push_back(en);
        }
    } else if (h.subtype == 2) {
        // The number of values follows from the byte length, not from the count in the header: 24
        // bytes give 3 values, and a remainder under 8 bytes is ignored.
        out->values.resize(static_cast<size_t>(h.varLength / 8));
        std::memcpy(out->values.data(), var, out->values.size() * 8);
    }
    return 0;
}

extern "C" {

int32_t INFGE1(int32_t* system, int32_t* nameLength, const char* name, int32_t nameLen, int32_t* hLength,
               const char* hText, int32_t hLen, int32_t* aLength, const char* aText, int32_t aLen, int32_t* sValue,
               int32_t* mode) {
    static const char* kName = "INFGE1";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!system || !nameLength || !name || !hLength || !hText || !aLength || !aText || !sValue || !mode)
            return ep::missing(kName);
        std::vector<unsigned char> data;
        if (!systemOf(kName, system, mode, data)) return 0;
        putText(data, bounded(name, *nameLength, nameLen));
        putText(data, bounded(hText, *hLength, hLen));
        putText(data, bounded(aText, *aLength, aLen));
        // Measured after the three texts: "AB", "C" and an empty text take 3 + 2 + 1 = 6 bytes.
        // Both entry lists then start at offset 6 with no entries.
        int32_t var = static_cast<int32_t>(data.size()) - kInfoFixed;
        return store(kName, data, {1, 0, *sValue, var, 0, var, 0, var}, *mode);
    });
}

int32_t INFGE2(int32_t* system, int32_t* nValue, int32_t* count, double* values, int32_t* sValue, int32_t* mode) {
    static const char* kName = "INFGE2";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!system || !nValue || !count || !values || !sValue || !mode) return ep::missing(kName);
        // The system is checked here as well as in systemOf, so that a wrong system is reported
        // ahead of a wrong count, and a wrong count ahead of a wrong mode.
        int32_t k = ep::lookup(kName, *system);
        if (!k || ep::refuseKind(kName, 1, k, {tk::LCS})) return 0;
        if (*count <= 1) return ep::fail(kName, 141, *count);
        std::vector<unsigned char> data;
        if (!systemOf(kName, system, mode, data)) return 0;
        const auto* b = reinterpret_cast<const unsigned char*>(values);
        data.insert(data.end(), b, b + 8 * static_cast<size_t>(*count));
        return store(kName, data, {2, *nValue, *sValue, 0, *count, 0, 0, 8 * *count}, *mode);
    });
}

int32_t INFGE3(int32_t* system, int32_t* nValue, int32_t* sValue, int32_t* mode) {
    static const char* kName = "INFGE3";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!system || !nValue || !sValue || !mode) return ep::missing(kName);
        std::vector<unsigned char> data;
        if (!systemOf(kName, system, mode, data)) return 0;
        // Subtype 3 has no variable part; the record ends at kInfoFixed.
        return store(kName, data, {3, *nValue, *sValue, 0, 0, 0, 0, 0}, *mode);
    });
}

int32_t INFAD1(int32_t* entity, int32_t* number, int32_t* length, const char* text, int32_t textLen) {
    static const char* kName = "INFAD1";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!entity || !number || !length || !text) return ep::missing(kName);
        std::vector<unsigned char> data;
        if (!readForAdding(kName, entity, data)) return 0;
        TsInfoHeader h = header(data);
        std::vector<unsigned char> entry;
        putInt(entry, *number);
        putText(entry, bounded(text, *length, textLen));
        // The new entry goes in front of the E entries already there, so the newest one is read
        // back first.
        size_t at = static_cast<size_t>(kInfoFixed + std::clamp(h.eOffset, 0, h.varLength));
        data.insert(data.begin() + static_cast<ptrdiff_t>(at), entry.begin(), entry.end());
        int32_t size = static_cast<int32_t>(entry.size());
        ++h.eCount;
        h.varLength += size;
        // The P list lies behind the E list and moves by the size of the entry, while eOffset
        // stays. With both offsets at 6, a text of 3 characters makes an entry of 4 + 3 + 1 = 8
        // bytes, and pOffset and varLength become 14.
        h.pOffset += size;
        std::memcpy(data.data() + 96, &h, sizeof h);
        // The result is 0 whether or not the update worked; a failure shows in the report made by
        // writeBack.
        writeBack(kName, *entity, data);
        return 0;
    });
}

int32_t INFAD2(int32_t* entity, int32_t* number1, int32_t* number2, int32_t* length1, const char* text1,
               int32_t text1Len, int32_t* length2, const char* text2, int32_t text2Len) {
    static const char* kName = "INFAD2";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!entity || !number1 || !number2 || !length1 || !text1 || !length2 || !text2) return ep::missing(kName);
        std::vector<unsigned char> data;
        if (!readForAdding(kName, entity, data)) return 0;
        TsInfoHeader h = header(data);
        std::vector<unsigned char> entry;
        putInt(entry, *number1);
        putInt(entry, *number2);
        putText(entry, bounded(text1, *length1, text1Len));
        putText(entry, bounded(text2, *length2, text2Len));
        size_t at = static_cast<size_t>(kInfoFixed + std::clamp(h.pOffset, 0, h.varLength));
        data.insert(data.begin() + static_cast<ptrdiff_t>(at), entry.begin(), entry.end());
        // The entry goes to the front of the P list, behind all E entries, so neither offset
        // changes; just the count and the length grow.
        ++h.pCount;
        h.varLength += static_cast<int32_t>(entry.size());
        std::memcpy(data.data() + 96, &h, sizeof h);
        writeBack(kName, *entity, data);
        return 0;
    });
}

}  // extern "C"
