#include "meru/viewer/icon_list.h"

#include <cstring>

#include "meru/catalog/catalog_format.h"
#include "meru/catalog/number_text.h"
#include "meru/viewer/routines.h"
#include "meru/viewer/viewer_strings.h"
#include "meru/viewer/viewer_wdb.h"

namespace meru::viewer {
namespace {

constexpr size_t kMagicSize = sizeof(catalog::wdb::kIconMagic);
constexpr size_t kRecordHead = 14;
constexpr int32_t kMaxBody = 4096;
constexpr int32_t kMaxAttributes = 100;
constexpr std::array<const char*, kIconTypes> kTypeNames{"VIEW", "CL", "SML", "FM", "PART"};

int32_t be32(const uint8_t* p) {
    return static_cast<int32_t>(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]));
}

// A zero-terminated text within n bytes.
std::string boundedText(const uint8_t* p, size_t n) {
    size_t len = 0;
    while (len < n && p[len] != 0) ++len;
    return std::string(reinterpret_cast<const char*>(p), len);
}

int typeNumber(std::string_view name) {
    for (size_t i = 0; i < kTypeNames.size(); ++i)
        if (name == kTypeNames[i]) return static_cast<int>(i);
    return -1;
}

bool fault() {
    ErrorBox(msg::IconFileFaulty);
    return false;
}

// Reads one attribute {length, name, length, value} inside [pos, end).
bool readAttribute(std::span<const uint8_t> d, size_t& pos, size_t end, std::string& name, std::string& value) {
    for (std::string* out : {&name, &value}) {
        if (end - pos < 4) return false;
        int32_t n = be32(d.data() + pos);
        pos += 4;
        if (n < 1 || static_cast<size_t>(n) > end - pos) return false;
        if (!std::memchr(d.data() + pos, 0, static_cast<size_t>(n))) return false;  // must end within
        *out = boundedText(d.data() + pos, static_cast<size_t>(n));
        pos += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

const std::string* IconRecord::attribute(std::string_view n) const {
    for (const auto& a : attributes)
        if (a.first == n) return &a.second;
    return nullptr;
}

IconReadResult ReadIconRecord(IconRecord& out, std::span<const uint8_t> d, size_t& pos) {
    if (pos >= d.size()) return IconReadResult::End;
    if (pos < kMagicSize || d.size() - pos < kRecordHead) {
        if (pos >= kMagicSize) return IconReadResult::End;  // a head cut off at the end: silent, as a body
        fault();
        return IconReadResult::Fault;
    }
    int32_t length = be32(d.data() + pos);
    int32_t count = be32(d.data() + pos + 4);
    if (length < 0 || length > kMaxBody || count > kMaxAttributes || count < 2) {
        fault();
        return IconReadResult::Fault;
    }
    std::string type = boundedText(d.data() + pos + 8, 6);
    int kind = typeNumber(type);
    size_t end = pos + kRecordHead + static_cast<size_t>(length);
    if (kind < 0) {
        pos = end;
        return IconReadResult::Skipped;
    }
    if (end > d.size()) return IconReadResult::End;
    IconRecord r;
    r.type = kind;
    size_t p = pos + kRecordHead;
    for (int32_t a = 0; a < count; ++a) {
        std::string name, value;
        if (!readAttribute(d, p, end, name, value)) {
            fault();
            return IconReadResult::Fault;
        }
        if (a == 0) {
            ConvertCodePage(value, CodePage::ToWindows);
            r.name = std::move(value);
        } else if (a == 1) {
            r.data = std::move(value);
        } else if (name != "height" && name != "width") {
            r.attributes.emplace_back(std::move(name), std::move(value));
        }
    }
    pos = end;
    out = std::move(r);
    return IconReadResult::Record;
}

void CappIconList::FreeAll() {
    for (auto& l : lists_) l.clear();
    made_.clear();
    standard_.clear();
    loaded_ = false;
    selectedViews_ = selectedCl_ = 0;
}

bool CappIconList::LoadIcons(std::string_view standardName) {
    if (standardName.empty()) {
        FreeAll();
        return true;
    }
    if (loaded_ && standard_ == standardName) return true;
    auto block = wdbFiles().readBlock(standardName, catalog::WdbBlock::Icons);
    std::vector<uint8_t> none;
    return LoadIconData(standardName, block ? std::span<const uint8_t>(*block) : std::span<const uint8_t>(none),
                        block.has_value());
}

bool CappIconList::LoadIconData(std::string_view standardName, std::span<const uint8_t> data, bool present) {
    FreeAll();
    if (!present) return false;
    if (data.size() <= kMagicSize || std::memcmp(data.data(), catalog::wdb::kIconMagic, kMagicSize) != 0) {
        ErrorBox(msg::NotAnIconFile, standardName);
        return false;
    }
    standard_ = std::string(standardName);
    loaded_ = true;
    size_t pos = kMagicSize;
    for (;;) {
        IconRecord r;
        IconReadResult res = ReadIconRecord(r, data, pos);
        if (res == IconReadResult::End || res == IconReadResult::Fault) break;
        if (res == IconReadResult::Record) lists_[static_cast<size_t>(r.type)].push_back(std::move(r));
    }
    return true;
}

int CappIconList::SelectIcons(std::string_view partName) {
    auto select = [&](std::vector<IconRecord>& list) {
        int count = 0;
        std::string wanted(partName);
        if ((partName.empty() || partName == "MAINPART") && !list.empty()) wanted = list.front().name;
        for (auto& r : list) {
            r.selected = r.name == wanted;
            count += r.selected;
        }
        return count;
    };
    selectedViews_ = select(lists_[kIconView]);
    selectedCl_ = select(lists_[kIconCl]);
    return selectedCl_;
}

const IconRecord* CappIconList::ViewIcon(int n) const {
    if (n < 0) return nullptr;
    if (!made_.empty()) return static_cast<size_t>(n) < made_.size() ? &made_[static_cast<size_t>(n)] : nullptr;
    int seen = 0;
    for (const auto& r : lists_[kIconView])
        if (r.selected && seen++ == n) return &r;
    return nullptr;
}

int CappIconList::ViewIconCount() const { return made_.empty() ? selectedViews_ : static_cast<int>(made_.size()); }

bool CappIconList::GetIconViewOptions(int n, IconViewOptions& o) const {
    const IconRecord* r = ViewIcon(n);
    if (!r) return false;
    if (const std::string* a = r->attribute("ans")) o.view = catalog::leadingIntOr0(*a);
    if (const std::string* a = r->attribute("anv")) o.variation = catalog::leadingIntOr0(*a);
    if (const std::string* a = r->attribute("ebz")) o.state = catalog::leadingIntOr0(*a);
    if (const std::string* a = r->attribute("dsg")) {
        char c = a->empty() ? 0 : (*a)[0];
        if (c == 'E')
            o.degree = 0;
        else if (c == 'M')
            o.degree = 1;
        else if (c == 'S')
            o.degree = 2;
    }
    return true;
}

void CappIconList::MakeViewList(const std::vector<std::string>& viewTexts) {
    made_.clear();
    for (size_t i = 0; i < viewTexts.size(); ++i) {
        IconRecord r;
        r.type = kIconView;
        r.name = viewTexts[i];
        r.attributes.emplace_back("ans", std::string(1, static_cast<char>('0' + i % 10)));
        r.selected = true;
        made_.push_back(std::move(r));
    }
}

}  // namespace meru::viewer
