// Dialog 164 "Select view of part" without windows: the four cascading lists of view, view
// variation, installation state and degree of illustration over the view options of the loaded
// characteristic table, the scrollable grid of the standard's view icons (3 rows x 2 columns),
// the icon that matches the chosen values, and the check of the position text at OK.
//
// Chosen values are those of Selection: 0 means that none is chosen, and an unchosen value takes
// the lowest member of its set when the lists are refilled. A seeded value that the table does
// not offer is taken as unchosen, so the lists always show what will be generated.
//
// A 3D request offers the model (view 1) and its icons, a 2D request the other views; its
// position text is the model's placement "x,y,z,about x,about y,about z".
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "meru/viewer/icon_list.h"
#include "meru/viewer/part_request.h"
#include "meru/viewer/routines.h"

namespace meru::viewer {

class CappPartIconsModel {
public:
    enum Level : int { kView = 0, kVariation = 1, kState = 2, kDegree = 3, kNone = 4 };
    static constexpr int kLevels = 4;
    static constexpr int kRows = 3, kColumns = 2, kPageIcons = kRows * kColumns;
    // Controls of the dialog: the position combo, the four lists (1012 + level), the icon grid
    // and its scroll bar.
    static constexpr int kPositionCombo = 1011, kFirstList = 1012, kIconGrid = 1034, kIconScroll = 1059;
    static const std::array<const char*, 4> kPositionChoices;       // "0,0,0", "0,0,90", ...
    static const std::array<const char*, 4> kModelPositionChoices;  // "0,0,0,0,0,0", ...

    // icons: the document's icon list (nullptr: none); the part of the current evaluation; the
    // selection seeded from the document's view text; whether the request is for the model.
    CappPartIconsModel(const CappIconList* icons, std::string partName, const Selection& seed, bool threeD = false);

    // Opening: lists refilled from the view level, the matching icon selected, the scroll range.
    void Open();

    // After opening: the table offers no view at all for the part and the request (no view
    // records of its group), so the dialog would have nothing to choose.
    bool OffersNothing() const { return sets_[kView] == 0; }

    const std::vector<std::string>& list(int level) const { return lists_[static_cast<size_t>(level)]; }
    // The list's selected entry, -1 for none.
    int listSelection(int level) const { return listSelection_[static_cast<size_t>(level)]; }
    // The text the position combo shows on opening, and the entries of its list.
    const std::string& positionText() const { return selection_.position; }
    const std::array<const char*, 4>& positionChoices() const;

    // The user picks entry `position` of a list: the levels below are reset and refilled.
    void ChooseInList(int level, int position);
    // A click on a grid cell (0..5); false when it changes nothing.
    bool ChooseIcon(int cell);

    // View icons: the selected records of the standard's view list (or the made list) of the
    // views the request offers.
    int iconCount() const;
    int selectedIcon() const { return selectedIcon_; }
    int firstVisible() const { return firstVisible_; }
    ScrollRange scrollRange() const;
    void Scroll(ScrollCode code, int thumbPosition = 0);

    // What a grid cell shows: the item data of a file record, or the name of a made record as
    // text; nothing past the last icon.
    struct CellItem {
        bool present = false;
        std::string data, text;
        bool selected = false;
    };
    CellItem Cell(int cell) const;

    // OK with the text of the position combo: it must read as X, Y and angle separated by
    // commas (a model's: X, Y, Z and the angles about X, Y and Z). False: message 528 (622 for a
    // model) is in the status bar and the dialog stays open; true puts back the idle text there
    // after such a message.
    bool Confirm(std::string_view positionText);
    const Selection& selection() const { return selection_; }

    // Called when the grid must be drawn again (the selected icon or the scroll position changed).
    std::function<void()> onGridChanged;

private:
    int& chosen(int level);
    int memberAt(int level, int position) const;
    void Refill(int fromLevel);
    void SelectMatchingIcon();
    void setSelectedIcon(int icon);
    void gridChanged();
    // Icon n of the grid as the number of the icon list's view icon.
    int iconAt(int n) const { return offeredIcons_[static_cast<size_t>(n)]; }

    const CappIconList* icons_;
    std::string partName_;
    Selection selection_;
    bool threeD_;
    uint32_t offeredViews_;
    std::vector<int> offeredIcons_;
    bool inputErrorShown_ = false;
    std::array<uint32_t, kLevels> sets_{};
    std::array<std::vector<std::string>, kLevels> lists_;
    std::array<int, kLevels> listSelection_{-1, -1, -1, -1};
    int firstVisible_ = 0;
    int selectedIcon_ = -1;
};

}  // namespace meru::viewer
