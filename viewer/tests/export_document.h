// A part document ready for the export to the CAD systems: the two-member group of the drawing
// fixture, the view box around it and one BOM line. Test fixtures take it as a base, so that the
// document's input, preferences and settings are theirs to change.
#pragma once
#include <filesystem>
#include <memory>

#include "draw_fixture.h"
#include "meru/config.h"
#include "meru/viewer/part_document.h"

namespace meru::viewer::test {

class ExportDocument {
protected:
    // The document, exporting through the DDE folder `bus` with the hand-over libraries of
    // `libraries` and the one-time notes in `settingsFile`.
    void makeExportDocument(const std::filesystem::path& bus, const std::filesystem::path& libraries,
                            const std::filesystem::path& settingsFile) {
        settings = config::Store(settingsFile);
        doc = std::make_unique<CappDoc>(in, prefs, host);
        doc->m_exportSetup = {bus, libraries, &settings};
        drawTwoMemberGroup(doc->m_drawing);
        doc->m_drawing.viewMin = doc->m_drawing.extMin;
        doc->m_drawing.viewMax = doc->m_drawing.extMax;
        in.m_astrBOM = {
            "Plate\x01"
            "10 x 5\x01"};
    }

    config::Store settings;
    DocumentInput in;
    CappPrefs prefs;
    DocumentHost host;
    std::unique_ptr<CappDoc> doc;
};

}  // namespace meru::viewer::test
