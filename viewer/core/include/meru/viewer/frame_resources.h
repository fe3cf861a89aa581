// The main frame's resources as data: menu 300, toolbar 300 and accelerators 300, and the texts
// of the commands (menu text; status-bar prompt and tool tip from the string table entry under
// the command's number, "prompt\ntip"). The wx front end builds its windows from these tables.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace meru::viewer {

// Command numbers of the frame, its views and the application.
namespace cmd {
inline constexpr int FileNew = 57600;
inline constexpr int FileOpen = 57601;
inline constexpr int FileSave = 57603;
inline constexpr int FilePrintSetup = 57606;
inline constexpr int FilePrint = 57607;
inline constexpr int FilePrintPreview = 57609;
inline constexpr int EditCopy = 57634;
inline constexpr int EditCut = 57635;
inline constexpr int EditPaste = 57637;
inline constexpr int EditUndo = 57643;
inline constexpr int AppAbout = 57664;
inline constexpr int AppExit = 57665;
inline constexpr int HelpIndex = 57666;
inline constexpr int HelpUsing = 57668;
inline constexpr int ContextHelp = 57669;
inline constexpr int Help = 57670;
inline constexpr int HelpFinder = 57671;
inline constexpr int NextPane = 57680;
inline constexpr int PrevPane = 57681;
inline constexpr int ViewToolbar = 59392;
inline constexpr int ViewStatusBar = 59393;
inline constexpr int Preferences = 201;
inline constexpr int CadConnection = 112;
inline constexpr int Select = 200;
inline constexpr int ClearSelection = 114;
inline constexpr int ViewOfPart = 116;
inline constexpr int Import = 131;
inline constexpr int WindowDrawing = 207;
inline constexpr int ZoomAll = 203;
inline constexpr int ZoomIn = 204;
inline constexpr int ZoomOut = 205;
inline constexpr int ResetRotation = 124;
inline constexpr int MouseRotates = 126;
inline constexpr int MouseShifts = 127;
inline constexpr int Orthogonal = 129;
inline constexpr int Perspective = 130;
inline constexpr int Simplified = 121;
inline constexpr int Complete = 120;
inline constexpr int CsgBoxes = 119;
inline constexpr int Precalculated = 118;
inline constexpr int WhiteBackground = 123;
inline constexpr int ViewIso = 144;
inline constexpr int ViewFront = 135;
inline constexpr int ViewTop = 137;
inline constexpr int ViewLeft = 138;
inline constexpr int ViewRight = 139;
inline constexpr int ViewBottom = 140;
inline constexpr int ViewBack = 141;
inline constexpr int NumberComponents = 145;
}  // namespace cmd

// Resource numbers of the frame.
inline constexpr int kFrameResource = 300;
inline constexpr int kToolbarBitmap = 178;          // toolbar images, pure green shows the button face
inline constexpr int kToolbarDisabledBitmap = 179;  // the same, greyed
inline constexpr int kToolbarImageWidth = 16;
inline constexpr int kToolbarImageHeight = 15;
inline constexpr int kProductBitmap = 130;   // the About box's picture
inline constexpr int kDocumentString = 300;  // "Tessaron-KIV\n\nXox\n..."
inline constexpr int kAboutTitleStatic = 1078;
inline constexpr int kAboutVersionStatic = 1080;

// One menu entry: a command, a separator (command 0, no popup) or a popup (its entries).
struct MenuEntry {
    int command = 0;
    std::string_view text;
    std::vector<MenuEntry> popup;

    bool separator() const { return command == 0 && popup.empty(); }
};

// Menu 300: the menu bar's popups in order.
const std::vector<MenuEntry>& MainMenu();
// Toolbar 300: commands in order, 0 for a separator.
const std::vector<int>& MainToolbar();

// One accelerator of table 300.
struct Accelerator {
    enum Modifier { None = 0, Ctrl = 1, Shift = 2, Alt = 4 };
    int modifiers = None;
    // A printable key as its upper-case letter, or one of the named keys below.
    int key = 0;
    int command = 0;
};
namespace key {
inline constexpr int Insert = 0x100;
inline constexpr int Delete = 0x101;
inline constexpr int Back = 0x102;
inline constexpr int F1 = 0x111;
inline constexpr int F6 = 0x116;
}  // namespace key
const std::vector<Accelerator>& MainAccelerators();

// The status-bar prompt and the tool tip of a command: the two parts of its string-table entry.
struct CommandPrompt {
    std::string prompt;
    std::string tip;
};
CommandPrompt PromptOf(int command);

// Every command that the menu, the toolbar or the accelerators carry, each once, in the order
// of first appearance.
std::vector<int> FrameCommands();

}  // namespace meru::viewer
