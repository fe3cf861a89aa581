// The CAD systems the export hands a part to, as data: the 2D systems 0-16 (the drawing through
// the clipboard, then DDE, AutoCAD's automation or a hand-over library) and the 3D systems 0-57
// (the kernel's exchange text with the target's code). CappDoc::ExportToCADSystem works through
// these tables (cad_export.cpp).
#pragma once
#include <array>
#include <string>
#include <vector>

namespace meru::viewer {

enum class Transport2D {
    None,          // the clipboard data is all
    Dde,           // a DDE command
    Automation,    // AutoCAD 2000/2002: "TESSARON E " to the active document
    Ts2Ac2004,     // the outside library takes the block from the clipboard
    PicturesByPC,  // DDE with service, topic and command from the Pictures by PC settings
};

struct Cad2DSystem {
    const char* format;  // clipboard format; nullptr: MegaCAD's macro file instead
    Transport2D transport;
    const char* service;
    const char* topic;
    const char* command;  // MegaCAD: "%s" is the macro file's path
    int activationText;   // connect failure (automation: no running AutoCAD)
    int commandText;      // automation: the command failed
    bool autoCadNote;     // the AutoCAD layer note first
};
const std::array<Cad2DSystem, 17>& Cad2DSystems();

struct Cad3DSystem {
    int code;              // CADSys, the exchange text's target
    int kind;              // ExportCAD's first argument (HiCAD: by the Boolean operations)
    bool deleteTemporary;  // ExportCAD's second argument
    int noteBit;           // a one-time note before the export (0 none)
    int noteText;
    const char* stepName;  // STEP documents: the hand-over's name line ("" none); nullptr: no hand-over
    enum Extra { None, BomPoints, AsmBomPoints, Caddy, HiCad, PicturesByPC } extra;
};
const std::array<Cad3DSystem, 58>& Cad3DSystems();

// ExportCAD's kind for the system: HiCAD takes 5 below 18 Boolean operations, else 1.
int ExportKind(const Cad3DSystem& system, int boolOperations);

// Whether a 3D system always gets clip version 1, and whether an assembly is offered as a
// single part to it.
bool ClipVersionOneAlways(int cad3D);
bool OffersSinglePart(int cad3D);

// The supplier code of a single-part export of an assembly: 1 every part from "TIVREND", 2 every
// part but installation spaces from "VINSK" (not for two parts of which one is an installation
// space), 3 every part from "OSTREL"; 0 none (or no parts).
struct SupplierOfPart {
    std::string supplier;
    bool installationSpace = false;
};
int SupplierRule(const std::vector<SupplierOfPart>& parts);

// The text on the clipboard that hands an imported STEP file to the CAD system.
std::string StepHandOverText(const std::string& systemName, const std::string& fileName);

}  // namespace meru::viewer
