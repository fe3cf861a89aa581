// The characteristic questions of the engine and which dialog asks them: 106 (value) or 107
// (value with the characteristic's icon), 104 (choice) or 105 (choice with an icon grid). The
// dialogs themselves belong to the front end (IViewerUi::askValue / askChoice).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "meru/catalog/characteristic_engine.h"
#include "meru/viewer/icon_list.h"

namespace meru::viewer {

// The active document's icon list (the standard's icons); nullptr: none.
void SetActiveIconList(const CappIconList* icons);
const CappIconList* ActiveIconList();

// An FM icon whose name agrees with the text over the length of the shorter of the two (both
// without trailing blanks; empty names and texts match nothing).
const IconRecord* FindIconForText(const CappIconList& icons, std::string_view text);
// An FM icon named exactly the text.
const IconRecord* FindIconExact(const CappIconList& icons, std::string_view text);

// 0 when a value was entered (copied into value, at most 159 characters); -1 when cancelled or
// without an active view. A value that is not empty on entry was rejected: message 604 first,
// and the value is cleared.
int AskCharacteristicValue(std::string_view prompt, std::string_view rule, int valueType, std::string_view defaultText,
                           std::string& value);
// The chosen position + 1; 0 when cancelled; -1 for no texts or without an active view.
int AskCharacteristicChoice(std::string_view prompt, const std::vector<std::string>& texts);

// The engine's host in the viewer: these questions, and the engine messages (routines.h).
catalog::EngineHost& viewerEngineHost();

// Dialog 105: the largest scroll position (entries with an FM icon of exactly their text, minus
// the four cells; the scroll bar is shown only when it is above 0).
int IconSelectScrollMaximum(const CappIconList& icons, const std::vector<std::string>& texts);
// Dialog 105: the FM icon (exact name) of each of the four cells, entry scroll position + cell;
// nullptr where the entry has none or there is no entry. A click into cell i chooses entry
// scroll position + i.
std::vector<const IconRecord*> IconSelectCells(const CappIconList& icons, const std::vector<std::string>& texts,
                                               int scrollPosition, int cells = 4);

}  // namespace meru::viewer
