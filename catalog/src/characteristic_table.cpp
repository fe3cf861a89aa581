/*
 * Turns the bytes of one catalog block into a CharacteristicTable, or returns null when the block
 * does not hold together. ParseCharacteristicTable drives a TableReader forward through the block,
 * so the order of its reads is the layout of the format and cannot be rearranged. Small helpers
 * check the record counts of a section before its records are decoded into the table. The text and
 * name pools come last in the block, so offsets into them are stored unchecked at first and tested
 * by the validate pass at the end. The lookup methods then turn such offsets into views of the
 * pools.
 */
#include "meru/catalog/characteristic_table.h"

#include <cstring>

#include "meru/catalog/catalog_format.h"
#include "meru/catalog/number_text.h"

namespace meru::catalog {
namespace {

using namespace wdb;

// The result is a view into the pool, so it goes stale when the pool is changed or destroyed.
// Negative or too large offsets give an empty view, which callers cannot tell from a stored empty
// string.
std::string_view cText(std::string_view pool, int64_t offset) {
    if (offset < 0 || static_cast<uint64_t>(offset) >= pool.size()) return {};
    std::string_view s = pool.substr(static_cast<size_t>(offset));
    // When no terminator follows, find returns npos and the view runs to the end of the pool. For
    // a pool of "ab\0cd", offset 0 gives "ab", offset 1 gives "b" and offset 3 gives "cd".
    return s.substr(0, s.find('\0'));
}

// Fixed fields need not be terminated: a text that fills its field has no zero byte, so the scan
// also stops at n. The caller must guarantee n readable bytes.
std::string fixedText(const uint8_t* p, size_t n) {
    size_t len = 0;
    while (len < n && p[len] != 0) ++len;
    return std::string(reinterpret_cast<const char*>(p), len);
}

// Reads the items of block 1 in order; every read checks the block's length.
class TableReader {
public:
    explicit TableReader(std::span<const uint8_t> b) : b_(b) {}
    bool ok() const { return ok_; }

    // The base of the other reads. A failure is sticky: once ok_ is false, later calls return an
    // empty span and the position stays put, so callers may make several reads and test ok() once,
    // provided they don't touch the data in between.
    std::span<const uint8_t> take(int64_t n) {
        // The sign is tested before the cast, since a negative n would become a huge unsigned
        // number. pos_ never passes the block's size, so the subtraction cannot wrap, whereas
        // adding n to pos_ could.
        if (!ok_ || n < 0 || static_cast<uint64_t>(n) > b_.size() - pos_) {
            ok_ = false;
            return {};
        }
        auto s = b_.subspan(pos_, static_cast<size_t>(n));
        pos_ += static_cast<size_t>(n);
        return s;
    }
    // Returns 0 on failure, which is also a legal value, so only ok() tells the two apart.
    int32_t i32() {
        auto s = take(4);
        return ok_ ? wdb::le32(s.data()) : 0;
    }
    // A counted section, size field included.
    std::span<const uint8_t> counted() {
        if (!ok_ || b_.size() - pos_ < 4) {
            ok_ = false;
            return {};
        }
        // The size is peeked without moving pos_, so the span from take still begins with its size
        // field. A stored size of 12 yields 12 bytes: the field itself and 8 bytes of content.
        // That is why record helpers start at byte 4 or 8.
        int32_t size = wdb::le32(b_.data() + pos_);
        // A size below 4 could not even cover its own field, and 0 would leave the reader standing
        // still. wordRecords relies on this minimum.
        if (size < 4) {
            ok_ = false;
            return {};
        }
        return take(size);
    }
    template <size_t N>
    std::array<int32_t, N> group() {
        std::array<int32_t, N> g{};
        for (auto& v : g) v = i32();
        return g;
    }
    void fail() { ok_ = false; }

private:
    std::span<const uint8_t> b_;
    size_t pos_ = 0;
    bool ok_ = true;
};

std::vector<uint8_t> copy(std::span<const uint8_t> s) { return {s.begin(), s.end()}; }

// Records of a counted section that start at byte 8 (count in bytes 4-7).
bool countedRecords(std::span<const uint8_t> s, size_t recordSize, size_t& count, const uint8_t*& first) {
    // This also turns away the empty span of a failed read before the count is loaded.
    if (s.size() < 8) return false;
    int32_t n = wdb::le32(s.data() + 4);
    // The product is formed in 64 bits, so a large count cannot wrap around and pass. With 20-byte
    // records and a count of 3, the section needs at least 68 bytes; extra bytes at the end are
    // accepted.
    if (n < 0 || static_cast<uint64_t>(n) * recordSize + 8 > s.size()) return false;
    count = static_cast<size_t>(n);
    first = s.data() + 8;
    return true;
}

// Records of a counted section that start at byte 4.
bool wordRecords(std::span<const uint8_t> s, size_t recordSize, size_t& count, const uint8_t*& first) {
    // Needs a section of at least 4 bytes, or the subtraction wraps; callers test ok() first,
    // which ensures it. Here the count is derived from the size, so a remainder is an error: with
    // 8-byte records, a 28-byte section holds 3 and a 30-byte one is refused.
    if ((s.size() - 4) % recordSize != 0) return false;
    count = (s.size() - 4) / recordSize;
    first = s.data() + 4;
    return true;
}

// For arrays whose byte size was read earlier, in a size group, and which have no size field of
// their own. Zero bytes is valid and gives an empty span.
bool sizedArray(TableReader& r, int32_t bytes, size_t recordSize, std::span<const uint8_t>& out) {
    if (bytes < 0 || bytes % static_cast<int64_t>(recordSize) != 0) return false;
    out = r.take(bytes);
    return r.ok();
}

// Range tests against the table's current contents. It keeps a reference, so the table must
// outlive it and must be fully loaded before the answers mean anything. Arguments are 64 bits wide
// so that signed fields and unsigned payloads both arrive unchanged.
class Validator {
public:
    explicit Validator(const CharacteristicTable& t) : t_(t) {}

    bool characteristic(int64_t n) const { return n >= 0 && n < static_cast<int64_t>(t_.characteristics.size()); }
    // Numbers into the integer and real pools count from 1, unlike the other indexes here: with
    // three entries, 1 to 3 pass and 0 fails.
    bool intIndex(int64_t i) const { return i >= 1 && i <= static_cast<int64_t>(t_.integerPool.size()); }
    bool realIndex(int64_t i) const { return i >= 1 && i <= static_cast<int64_t>(t_.realPool.size()); }
    bool textOffset(int64_t o) const { return o >= 0 && o < static_cast<int64_t>(t_.textPool.size()); }
    bool nameOffset(int64_t o) const { return o >= 0 && o < static_cast<int64_t>(t_.namePool.size()); }
    // An empty range may start right at the end. With 10 references, first 8 and count 2 passes,
    // first 10 and count 0 passes, first 9 and count 2 fails.
    bool refRange(int64_t first, int64_t count) const {
        return count >= 0 && first >= 0 && first + count <= static_cast<int64_t>(t_.references.size());
    }
    bool codeStart(int64_t c) const { return c >= 0 && c < static_cast<int64_t>(t_.code.size()); }
    bool decision(int64_t d) const { return d >= 0 && d < static_cast<int64_t>(t_.decisions.size()); }
    bool chain(int64_t c) const { return c >= 0 && c < static_cast<int64_t>(t_.chains.size()); }
    bool rule(int64_t r) const { return r >= 0 && r < static_cast<int64_t>(t_.rules.size()); }

    bool reference(const Reference& r) const {
        switch (r.kind) {
        case kRefCharacteristic: return characteristic(r.value);
        case kRefInteger: return intIndex(r.value);
        case kRefReal: return realIndex(r.value);
        case kRefText: return textOffset(r.value);
        default: return false;
        }
    }
    // A word packs a selector in its high bits and a pool index or offset in the rest. Payload 0
    // is accepted under any selector, before the pools are consulted, so a zero word passes even
    // when the pools are empty.
    bool valueWord(uint32_t w) const {
        uint32_t sel = w >> kSelectorShift, v = w & kPayloadMask;
        if (v == 0) return true;
        if (sel == 0) return intIndex(v);
        if (sel == 1) return realIndex(v);
        return textOffset(v);
    }
    // The selectors mean something else here than in valueWord: 0 points to a characteristic, not
    // an integer, and payload 0 gets no exemption. Words with a selector above 2 pass with any
    // payload.
    bool codeWord(uint32_t w) const {
        uint32_t sel = w >> kSelectorShift, v = w & kPayloadMask;
        if (sel == 0) return characteristic(v);
        if (sel == 1) return realIndex(v);
        if (sel == 2) return textOffset(v);
        return true;
    }

private:
    const CharacteristicTable& t_;
};

bool parseHeader(std::span<const uint8_t> h, CharacteristicTable& t) {
    // Must precede the reads below, which use fixed offsets without further tests. The variable
    // part, the output lists, is checked separately once its count is known.
    if (h.size() < kHdrOutputLists) return false;
    const uint8_t* p = h.data();
    for (int d = 0; d < kDelimiterSets; ++d) {
        // Each set takes 4 bytes, of which the last two are used: set 1 has its marker at byte 6
        // and its terminator at byte 7 from kHdrDelimiters.
        t.delimiters[d].marker = static_cast<char>(p[kHdrDelimiters + 4 * d + 2]);
        t.delimiters[d].terminator = static_cast<char>(p[kHdrDelimiters + 4 * d + 3]);
    }
    t.secondTitleOffset = wdb::le32(p + kHdrSecondTitle);
    t.titleOffset = wdb::le32(p + kHdrTitle);
    t.designationChar = wdb::le32(p + kHdrDesignation);
    for (int k = 0; k < kBomSlots; ++k) {
        int32_t c = wdb::le32(p + kHdrBom + 4 * k);
        // The first -1 ends the list, so slots after it are ignored and bomChars may be shorter
        // than kBomSlots.
        if (c == -1) break;
        t.bomChars.push_back(c);
    }
    t.partNameChar = wdb::le32(p + kHdrPartName);
    int32_t lists = wdb::le32(p + kHdrOutputListCount);
    if (lists < 0 || static_cast<uint64_t>(lists) * kOutputListSize + kHdrOutputLists > h.size()) return false;
    for (int32_t k = 0; k < lists; ++k) {
        const uint8_t* q = p + kHdrOutputLists + kOutputListSize * k;
        t.outputLists.push_back({wdb::le32(q), wdb::le32(q + 4), wdb::le32(q + 8)});
    }
    return true;
}

bool parsePools(TableReader& r, CharacteristicTable& t) {
    int32_t ints = r.i32();
    if (!r.ok() || ints < 0) return false;
    auto ip = r.take(static_cast<int64_t>(ints) * 4);
    // This test has to come before the loop: after a failed take the span is empty while ints
    // still holds the claimed count.
    if (!r.ok()) return false;
    for (int32_t i = 0; i < ints; ++i) t.integerPool.push_back(wdb::le32(ip.data() + 4 * i));

    int32_t reals = r.i32();
    if (!r.ok() || reals < 0) return false;
    // Reals are stored as fixed-width text, not binary, and are converted to numbers here once.
    auto rp = r.take(static_cast<int64_t>(reals) * kRealTextSize);
    if (!r.ok()) return false;
    for (int32_t i = 0; i < reals; ++i)
        t.realPool.push_back(leadingNumberOr0(fixedText(rp.data() + kRealTextSize * i, kRealTextSize)));

    int32_t textSize = r.i32();
    if (!r.ok() || textSize < 0) return false;
    auto tp = r.take(textSize);
    t.textPool.assign(reinterpret_cast<const char*>(tp.data()), tp.size());

    int32_t nameSize = r.i32();
    if (!r.ok() || nameSize < 0) return false;
    auto np = r.take(nameSize);
    t.namePool.assign(reinterpret_cast<const char*>(np.data()), np.size());
    return r.ok();
}

bool parseCharacteristics(std::span<const uint8_t> a, CharacteristicTable& t) {
    for (size_t i = 0; i + kCharacteristicSize <= a.size(); i += kCharacteristicSize) {
        const uint8_t* p = a.data() + i;
        Characteristic c;
        c.identifier = fixedText(p, 8);
        c.prompt = wdb::le32(p + 8);
        c.kind = wdb::le32(p + 12);
        c.type = wdb::le32(p + 16);
        c.link = wdb::le32(p + 20);
        c.reportedOffset = wdb::le32(p + 32);
        c.width = wdb::le32(p + 36);
        c.decimals = wdb::le32(p + 40);
        t.characteristics.push_back(std::move(c));
    }
    return true;
}

bool parseViews(std::span<const uint8_t> rec, std::span<const uint8_t> txt, std::span<const uint8_t> lnk,
                CharacteristicTable& t) {
    for (size_t i = 0; i + kViewRecordSize <= rec.size(); i += kViewRecordSize) {
        const uint8_t* p = rec.data() + i;
        t.viewRecords.push_back({wdb::le32(p + 12), wdb::le32(p + 16), static_cast<char>(p[24]), p[25], p[26], p[27]});
    }
    for (size_t i = 0; i + kViewTextSize <= txt.size(); i += kViewTextSize) {
        const uint8_t* p = txt.data() + i;
        t.viewTexts.push_back({wdb::le32(p), wdb::le32(p + 12), wdb::le32(p + 16), p[20]});
    }
    for (size_t i = 0; i + kViewLinkSize <= lnk.size(); i += kViewLinkSize) {
        const uint8_t* p = lnk.data() + i;
        t.viewLinks.push_back({wdb::le32(p), p[4], p[5], {wdb::le32(p + 8), wdb::le32(p + 12), wdb::le32(p + 16)}});
    }
    return true;
}

// Every number that the engine follows must lie inside its section.
bool validate(CharacteristicTable& t) {
    Validator v(t);
    for (auto& c : t.characteristics) {
        // A prompt of -1 means none; other values index promptOffsets, which in turn hold offsets
        // into the name pool.
        if (c.prompt != -1 && (c.prompt < 0 || static_cast<size_t>(c.prompt) >= t.promptOffsets.size())) return false;
        if (c.kind < kKindFixed || c.kind > kKindRule) return false;
        if (c.type < kTypeInteger || c.type > kTypeText) return false;
        // What link refers to depends on kind: a chain for calculated characteristics, a rule for
        // rule ones. For other kinds it is not checked, so it must not be followed.
        if (c.kind == kKindCalculated && !v.chain(c.link)) return false;
        if (c.kind == kKindRule && !v.rule(c.link)) return false;
        if (!v.nameOffset(c.reportedOffset)) return false;
        // Must follow the offset test above. The name is cut to 7 characters.
        c.reported = std::string(t.name(c.reportedOffset).substr(0, 7));
    }
    for (int32_t o : t.promptOffsets)
        if (!v.nameOffset(o)) return false;
    for (int32_t c : t.columns)
        if (!v.characteristic(c)) return false;
    for (const auto& r : t.references)
        if (!v.reference(r)) return false;
    for (const auto& c : t.chains)
        if ((c.next != -1 && !v.chain(c.next)) || !v.decision(c.firstDecision)) return false;
    for (const auto& d : t.decisions) {
        if (d.condition != -1 && !v.codeStart(d.condition)) return false;
        // The sign of action selects its meaning: -5 leads to decision 5, while 5 is a position in
        // the code. Decision 0 therefore cannot be reached this way. Widening before the negation
        // keeps the smallest 32-bit value from overflowing.
        if (d.action < 0 ? !v.decision(-static_cast<int64_t>(d.action)) : !v.codeStart(d.action)) return false;
        if (d.falseBranch != -1 && !v.decision(d.falseBranch)) return false;
    }
    for (uint32_t w : t.code)
        if (!v.codeWord(w)) return false;
    for (const auto& r : t.rules) {
        if (r.delimiterSet < 0 || r.delimiterSet >= kDelimiterSets) return false;
        if (r.decimalsChar != -1 && !v.characteristic(r.decimalsChar)) return false;
        // Both ranges must be proven before the references are indexed below.
        if (!v.refRange(r.depFirst, r.depCount) || !v.refRange(r.altFirst, r.altTwice)) return false;
        for (int32_t k = 0; k < r.depCount; ++k)
            if (t.references[r.depFirst + k].kind != kRefCharacteristic) return false;
        if (r.form == kRuleFormList) {
            // In list form the references come in pairs, a text followed by a value that is not a
            // characteristic. An altTwice of 6 means three pairs, starting at altFirst, altFirst +
            // 2 and altFirst + 4; 0 is allowed. Other forms need at least one reference, and the
            // first must be text.
            if (r.altTwice % 2 != 0) return false;
            for (int32_t k = 0; k < r.altTwice; k += 2)
                if (t.references[r.altFirst + k].kind != kRefText ||
                    t.references[r.altFirst + k + 1].kind == kRefCharacteristic)
                    return false;
        } else if (r.altTwice < 1 || t.references[r.altFirst].kind != kRefText) {
            return false;
        }
    }
    for (const auto& d : t.dataRecords) {
        if (d.valueCount < 0 || d.valueFirst < 0 ||
            static_cast<int64_t>(d.valueFirst) + d.valueCount > static_cast<int64_t>(t.valueWords.size()))
            return false;
        // A data record may have fewer values than there are columns, but not more.
        if (static_cast<size_t>(d.valueCount) > t.columns.size()) return false;
    }
    for (uint32_t w : t.valueWords)
        if (!v.valueWord(w)) return false;
    if (!v.characteristic(t.designationChar) || !v.characteristic(t.partNameChar)) return false;
    for (int32_t c : t.bomChars)
        if (!v.characteristic(c)) return false;
    for (const auto& l : t.outputLists)
        if (!v.nameOffset(l.nameOffset) || !v.refRange(l.first, l.count)) return false;
    if (!v.nameOffset(t.titleOffset) || !v.nameOffset(t.secondTitleOffset)) return false;
    for (const auto& vt : t.viewTexts)
        if (!v.nameOffset(vt.nameOffset)) return false;
    return true;
}

}  // namespace

std::string_view CharacteristicTable::text(int64_t offset) const { return cText(textPool, offset); }
std::string_view CharacteristicTable::name(int64_t offset) const { return cText(namePool, offset); }

// Follows two steps, from the characteristic to its prompt entry and from there to the name pool.
// A bad index, a prompt of -1 or a bad offset gives an empty view.
std::string_view CharacteristicTable::promptText(int32_t c) const {
    if (c < 0 || c >= characteristicCount()) return {};
    int32_t p = characteristics[c].prompt;
    if (p < 0 || static_cast<size_t>(p) >= promptOffsets.size()) return {};
    return name(promptOffsets[p]);
}

std::unique_ptr<CharacteristicTable> ParseCharacteristicTable(std::span<const uint8_t> block,
                                                              std::string_view standardName) {
    // The table owns copies of what it keeps, so the block only has to live through this call. An
    // early return destroys the half-filled table.
    auto t = std::make_unique<CharacteristicTable>();
    t->standardName = std::string(standardName.substr(0, 31));
    TableReader r(block);
    // Shared by the record helpers below; a successful call overwrites both, so the records must
    // be decoded before the next section is examined.
    size_t n = 0;
    const uint8_t* first = nullptr;

    auto rev = r.take(kRevisionSize);
    // Needed before rev is used, since fixedText would read kRevisionSize bytes from an empty
    // span.
    if (!r.ok()) return nullptr;
    t->revision = fixedText(rev.data(), kRevisionSize);

    auto header = r.counted();
    if (!r.ok() || !parseHeader(header, *t)) return nullptr;
    t->header = copy(header);
    // Sections that are only copied are not tested one by one. A failed read leaves an empty copy,
    // and the sticky state is caught by the next ok() test.
    t->sectionB = copy(r.counted());

    auto refs = r.counted();
    if (!r.ok() || !wordRecords(refs, kReferenceSize, n, first)) return nullptr;
    for (size_t i = 0; i < n; ++i) t->references.push_back({wdb::le32(first + 8 * i), wdb::le32(first + 8 * i + 4)});
    t->sectionD = copy(r.counted());

    t->sizeGroup1 = r.group<kSizeGroup1>();
    // The group gives the characteristics twice, as a byte size in entry 0 and as a count in entry
    // 2, and the two must agree.
    if (!r.ok() || t->sizeGroup1[2] < 0 ||
        static_cast<int64_t>(t->sizeGroup1[2]) * static_cast<int64_t>(kCharacteristicSize) != t->sizeGroup1[0])
        return nullptr;
    std::span<const uint8_t> chars, prompts;
    if (!sizedArray(r, t->sizeGroup1[0], kCharacteristicSize, chars) ||
        !sizedArray(r, t->sizeGroup1[1], kPromptSize, prompts))
        return nullptr;
    parseCharacteristics(chars, *t);
    t->promptRaw = copy(prompts);
    for (size_t i = 0; i + kPromptSize <= prompts.size(); i += kPromptSize)
        t->promptOffsets.push_back(wdb::le32(prompts.data() + i + 16));

    auto columns = r.counted();
    if (!r.ok() || !countedRecords(columns, kColumnSize, n, first)) return nullptr;
    for (size_t i = 0; i < n; ++i) t->columns.push_back(wdb::le32(first + kColumnSize * i));
    t->sectionF = copy(r.counted());
    t->sectionG = copy(r.counted());
    t->sectionH = copy(r.counted());

    auto chains = r.counted();
    if (!r.ok() || !countedRecords(chains, kChainSize, n, first)) return nullptr;
    for (size_t i = 0; i < n; ++i)
        t->chains.push_back({wdb::le32(first + kChainSize * i), wdb::le32(first + kChainSize * i + 16)});

    auto decisions = r.counted();
    if (!r.ok() || !countedRecords(decisions, kDecisionSize, n, first)) return nullptr;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* p = first + kDecisionSize * i;
        t->decisions.push_back({wdb::le32(p), wdb::le32(p + 4), wdb::le32(p + 8)});
    }

    auto code = r.counted();
    if (!r.ok() || !wordRecords(code, 4, n, first)) return nullptr;
    for (size_t i = 0; i < n; ++i) t->code.push_back(static_cast<uint32_t>(wdb::le32(first + 4 * i)));

    t->sizeGroup2 = r.group<kSizeGroup2>();
    if (!r.ok() || t->sizeGroup2[0] < 0) return nullptr;
    t->section17 = copy(r.take(t->sizeGroup2[0]));

    auto rules = r.counted();
    if (!r.ok() || !countedRecords(rules, kRuleSize, n, first)) return nullptr;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* p = first + kRuleSize * i;
        t->rules.push_back({wdb::le32(p), wdb::le32(p + 4), wdb::le32(p + 8), wdb::le32(p + 20), wdb::le32(p + 24),
                            wdb::le32(p + 28), wdb::le32(p + 32)});
    }

    t->sizeGroup3 = r.group<kSizeGroup3>();
    // A size of 0 means the array is absent and takes no bytes from the block. If a read fails,
    // the loop stops and the ok() test after the next counted sections returns null.
    for (int k = 0; k < 3 && r.ok(); ++k) {
        if (t->sizeGroup3[k] < 0) return nullptr;
        if (t->sizeGroup3[k] > 0) t->optionalArrays[k] = copy(r.take(t->sizeGroup3[k]));
    }
    t->sectionM = copy(r.counted());

    auto data = r.counted();
    if (!r.ok() || !countedRecords(data, kDataRecordSize, n, first)) return nullptr;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* p = first + kDataRecordSize * i;
        t->dataRecords.push_back({wdb::le32(p), wdb::le32(p + 28), wdb::le32(p + 32)});
    }

    auto values = r.counted();
    if (!r.ok() || !wordRecords(values, 4, n, first)) return nullptr;
    for (size_t i = 0; i < n; ++i) t->valueWords.push_back(static_cast<uint32_t>(wdb::le32(first + 4 * i)));

    t->sizeGroup4 = r.group<kSizeGroup4>();
    std::span<const uint8_t> vrec, vtxt, vlnk;
    if (!r.ok() || !sizedArray(r, t->sizeGroup4[0], kViewRecordSize, vrec) ||
        !sizedArray(r, t->sizeGroup4[1], kViewTextSize, vtxt) ||
        !sizedArray(r, t->sizeGroup4[2], kViewLinkSize, vlnk) || t->sizeGroup4[3] < 0)
        return nullptr;
    parseViews(vrec, vtxt, vlnk, *t);
    t->section30 = copy(r.take(t->sizeGroup4[3]));
    t->fixedBlock = copy(r.take(kFixedBlockSize));

    // The order matters: ok() covers the two plain reads above, parsePools loads what the offsets
    // point into, and validate then checks the complete table.
    if (!r.ok() || !parsePools(r, *t) || !validate(*t)) return nullptr;
    return t;
}

}  // namespace meru::catalog
