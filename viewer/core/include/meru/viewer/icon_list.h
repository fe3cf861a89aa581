// Icon files and icon lists. A standard's icon file is block 2 of its catalog-database entry:
// big-endian, the magic 0x07 "HP " 0x07 "VDAPS", then records {body length L (<= 4096),
// attribute count N (2..100), type (zero-terminated, up to 5 characters), N attributes of
// {name length, name, value length, value}}. Attribute 0 is the record's name (code page 437,
// converted to 1252), attribute 1 its data (the item data of the icon grid); "height" and
// "width" are skipped. Kept types, in list order: VIEW, CL, SML, FM, PART.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace meru::viewer {

enum IconType : int { kIconView = 0, kIconCl = 1, kIconSml = 2, kIconFm = 3, kIconPart = 4, kIconTypes = 5 };

struct IconRecord {
    int type = kIconFm;
    std::string name;
    std::string data;
    std::vector<std::pair<std::string, std::string>> attributes;
    bool selected = false;
    // The value of a further attribute, nullptr when the record lacks it.
    const std::string* attribute(std::string_view name) const;
};

// View, variation, installation state and degree of illustration (0 E, 1 M, 2 S) of a view icon.
struct IconViewOptions {
    int view = -1, variation = -1, state = -1, degree = -1;
};

// ReadIconRecord's outcome at one position.
enum class IconReadResult { Record, Skipped, End, Fault };

// Reads the record at pos (moved past it on Record and Skipped). Fault: message 524 shown.
IconReadResult ReadIconRecord(IconRecord& out, std::span<const uint8_t> data, std::size_t& pos);

class CappIconList {
public:
    // Loads the icon file of the standard from its database entry: true when loaded (or already
    // loaded for this name); an empty name frees all records and returns true.
    bool LoadIcons(std::string_view standardName);
    // The same from icon-file bytes (no block: pass nothing). Shows 523/524 as LoadIcons does.
    bool LoadIconData(std::string_view standardName, std::span<const uint8_t> data, bool present = true);
    void FreeAll();

    // Marks the VIEW and CL records of the part (an empty name or "MAINPART": the records that
    // bear the first record's name); returns the CL count.
    int SelectIcons(std::string_view partName);
    // The options of the n-th selected view record (or of the made list while it exists).
    bool GetIconViewOptions(int n, IconViewOptions& options) const;
    // The n-th selected view record (or made record), nullptr past the last; and their number.
    const IconRecord* ViewIcon(int n) const;
    int ViewIconCount() const;

    // The view list made when the standard has no VIEW record for the part: one record per
    // offered view, named by its text, attribute "ans" = its position as one digit from "0".
    void MakeViewList(const std::vector<std::string>& viewTexts);
    void FreeMadeViewList() { made_.clear(); }
    bool hasMadeViewList() const { return !made_.empty(); }

    const std::vector<IconRecord>& records(int type) const { return lists_[static_cast<size_t>(type)]; }
    const std::string& standardName() const { return standard_; }
    int selectedViews() const { return selectedViews_; }
    int selectedCl() const { return selectedCl_; }

private:
    std::string standard_;
    bool loaded_ = false;
    std::array<std::vector<IconRecord>, kIconTypes> lists_;
    std::vector<IconRecord> made_;
    int selectedViews_ = 0, selectedCl_ = 0;
};

}  // namespace meru::viewer
