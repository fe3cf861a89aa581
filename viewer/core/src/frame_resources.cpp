#include "meru/viewer/frame_resources.h"

#include <algorithm>

#include "meru/viewer/viewer_strings.h"

namespace meru::viewer {

const std::vector<MenuEntry>& MainMenu() {
    static const std::vector<MenuEntry> menu{
        {0,
         "&CAD-Exports",
         {{cmd::EditCopy, "&Export to the CAD-Systems\tStrg+C", {}},
          {},
          {cmd::FileSave, "&Save as SAT orSTEP\tCtrl+S", {}}}},
        {0,
         "&Tools",
         {{cmd::Preferences, "Pre&ferences...", {}},
          {cmd::CadConnection, "C&AD system connection...", {}},
          {},
          {cmd::AppExit, "E&xit to caller", {}}}},
        {0,
         "&View",
         {{cmd::ViewToolbar, "Tool&bar", {}},
          {cmd::ViewStatusBar, "&Status Bar", {}},
          {},
          {cmd::ZoomAll, "&Zoom All", {}},
          {cmd::ZoomIn, "Zoom &in", {}},
          {cmd::ZoomOut, "Zoom &out", {}},
          {},
          {0,
           "&3D-View",
           {{cmd::ResetRotation, "&Reverse rotation", {}},
            {},
            {cmd::MouseRotates, "Mouse rotates", {}},
            {cmd::MouseShifts, "Mouse shifts", {}},
            {},
            {cmd::Orthogonal, "&Orthogonal projection", {}},
            {cmd::Perspective, "&Perspective projection", {}},
            {},
            {cmd::Simplified, "&Simplified representation", {}},
            {cmd::Complete, "&Complete representation", {}},
            {cmd::Precalculated, "&Precalculated representation", {}},
            {},
            {cmd::WhiteBackground, "&White background", {}}}},
          {0,
           "Predefined views",
           {{cmd::ViewIso, "Isometric view", {}},
            {cmd::ViewFront, "Front view", {}},
            {cmd::ViewTop, "Top view", {}},
            {cmd::ViewLeft, "Left side view", {}},
            {cmd::ViewRight, "Right side view", {}},
            {cmd::ViewBottom, "Bottom view", {}},
            {cmd::ViewBack, "Back view", {}}}}}},
        {0,
         "&?",
         {{cmd::HelpIndex, "&Help for Tessaron-KIV", {}},
          {cmd::HelpUsing, "&Use help", {}},
          {},
          {cmd::AppAbout, "&About Tessaron-KIV...", {}}}},
    };
    return menu;
}

const std::vector<int>& MainToolbar() {
    static const std::vector<int> toolbar{cmd::AppExit,
                                          0,
                                          cmd::FileSave,
                                          0,
                                          cmd::EditCopy,
                                          0,
                                          cmd::ZoomAll,
                                          cmd::ZoomIn,
                                          cmd::ZoomOut,
                                          cmd::ResetRotation,
                                          0,
                                          cmd::MouseRotates,
                                          cmd::MouseShifts,
                                          0,
                                          cmd::Orthogonal,
                                          cmd::Perspective,
                                          0,
                                          cmd::Simplified,
                                          cmd::Complete,
                                          cmd::Precalculated,
                                          0,
                                          cmd::ViewIso,
                                          cmd::ViewFront,
                                          cmd::ViewTop,
                                          cmd::ViewLeft,
                                          cmd::ViewRight,
                                          cmd::ViewBottom,
                                          cmd::ViewBack,
                                          0,
                                          cmd::WhiteBackground,
                                          cmd::NumberComponents,
                                          0,
                                          cmd::AppAbout,
                                          cmd::ContextHelp};
    return toolbar;
}

const std::vector<Accelerator>& MainAccelerators() {
    using A = Accelerator;
    static const std::vector<Accelerator> table{
        {A::Ctrl, 'C', cmd::EditCopy},         {A::Ctrl, key::Insert, cmd::EditCopy},
        {A::Ctrl, 'D', cmd::Select},           {A::Ctrl, 'F', cmd::ClearSelection},
        {A::Ctrl, 'N', cmd::FileNew},          {A::Ctrl, 'O', cmd::FileOpen},
        {A::Ctrl, 'P', cmd::FilePrint},        {A::Ctrl, 'S', cmd::FileSave},
        {A::Ctrl, 'V', cmd::Import},           {A::Ctrl, 'X', cmd::EditCut},
        {A::Shift, key::Delete, cmd::EditCut}, {A::Ctrl, 'Z', cmd::EditUndo},
        {A::Alt, key::Back, cmd::EditUndo},    {A::Shift, key::Insert, cmd::EditPaste},
        {A::None, key::F1, cmd::Help},         {A::Shift, key::F1, cmd::ContextHelp},
        {A::None, key::F6, cmd::NextPane},     {A::Shift, key::F6, cmd::PrevPane},
    };
    return table;
}

CommandPrompt PromptOf(int command) {
    std::string text = loadString(command);
    auto nl = text.find('\n');
    if (nl == std::string::npos) return {text, {}};
    return {text.substr(0, nl), text.substr(nl + 1)};
}

namespace {

void collect(const std::vector<MenuEntry>& entries, std::vector<int>& out) {
    for (const MenuEntry& e : entries) {
        if (!e.popup.empty())
            collect(e.popup, out);
        else if (e.command != 0 && std::find(out.begin(), out.end(), e.command) == out.end())
            out.push_back(e.command);
    }
}

}  // namespace

std::vector<int> FrameCommands() {
    std::vector<int> out;
    collect(MainMenu(), out);
    for (int c : MainToolbar())
        if (c != 0 && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    for (const Accelerator& a : MainAccelerators())
        if (std::find(out.begin(), out.end(), a.command) == out.end()) out.push_back(a.command);
    return out;
}

}  // namespace meru::viewer
