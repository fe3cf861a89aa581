// The two preference sheets without windows: "Tessaron-KIV preferences" (command 201) with the
// pages "Common", "Lines", "Placing parts", "3D-View" and "STEP Options", and "CAD system
// connection" (command 112) with "Format", "CADdy++", "MicroStation", "Pictures by PC", "ME10"
// and "MegaCAD". Exchange copies the preferences into the pages (toPages) or back; each sheet
// opens on the page that was active when it last closed during this run.
#pragma once
#include <vector>

#include "meru/viewer/pref_pages.h"
#include "meru/viewer/prefs.h"

namespace meru::viewer {

class PrefSheet {
public:
    int captionString() const { return caption_; }
    std::vector<PrefPage>& pages() { return pages_; }
    PrefPage& page(int n) { return pages_[static_cast<size_t>(n)]; }
    // The page to open on, and the page active at the close (remembered for the next opening).
    int startPage() const { return *remembered_; }
    void Closed(int activePage);

protected:
    PrefSheet(int caption, int* remembered) : caption_(caption), remembered_(remembered) {}
    int caption_;
    int* remembered_;
    std::vector<PrefPage> pages_;
};

class CappPrefsSheet : public PrefSheet {
public:
    enum Page { kCommon, kLines, kPlace, k3DView, kStep };
    // Controls that are not the pages' fields: the state kept by "Common" for the initial
    // representation's list having had the focus.
    static constexpr int kRepresentationChosen = 1;

    CappPrefsSheet();
    void Exchange(CappPrefs& prefs, bool toPages);
};

class CappCADPrefSht : public PrefSheet {
public:
    enum Page { kFormat, kCaddy, kUstn, kPpc, kMe10, kMega };
    static constexpr int kFirst2D = 1057, kFirst3D = 1068;

    CappCADPrefSht();
    void Exchange(CappPrefs& prefs, bool toPages);
};

// The controls of dialog 125 "Format" in template order: the 2D and the 3D radio groups, whose
// positions are the CAD-system numbers.
const std::vector<TemplateControl>& FormatTemplate();

// The colour-code texts of the DXF layers ("Color: Red" ... "Color: Black", strings 1513-1520)
// and the layer entry they stand for: the bytes 0xFF and 32 + j.
std::string LayerTextOfEntry(const std::string& entry);
std::string LayerEntryOfText(const std::string& text);

}  // namespace meru::viewer
