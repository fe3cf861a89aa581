/*
 * Keeps the viewer's texts under their numbers and fills arguments into a text. viewerStrings
 * builds the table at its first call and hands out the same one afterwards, and loadString reads
 * one text from it. formatLikePrintf knows nothing of the table and works on whatever template it
 * is given. It fills %s and %d in order but copies %1 and %2 unchanged, so a text with numbered
 * places belongs to the table's own format, the one ErrorBox and StatusMessage call.
 */
#include "meru/viewer/viewer_strings.h"

#include <vector>

namespace meru::viewer {

// The reference stays valid until static objects are destroyed at program end, so callers may keep
// it. The numbers are a contract with the callers: the shell's timer asks for 211 directly, and
// LoadTextByClass adds a message number to a class base, so 11000, 12000, 12050 and 13000 are the
// texts for number 0 of their classes. Moving a text to another number means changing its users
// too.
const meru::strings::Table& viewerStrings() {
    // A static inside the function is built at the first call, so the constructors of other static
    // objects can already use it, and the language lets only one thread build it. \xAE and \xE4
    // are single bytes as in code page 1252, not UTF-8. A hex escape takes in every hex digit that
    // follows, so a letter from a to f right after one needs a split literal; in Unzul\xE4ssiges
    // the s ends the escape. Entries do not stand in ascending order: 300 comes before 150.
    static const meru::strings::Table table{
        {108, "Error messages"},
        // Status-bar prompts and tool tips of the frame's commands ("prompt\ntip").
        {112, "Settings of the connection to the CAD system\nCAD system connection"},
        {114, "Forgets the standard of the last part\nClear selection"},
        {116, "View of part selection\nView of part"},
        {118, "Shows the solid from precalculated Boolean results\nPrecalculated representation"},
        {119, "Shows the bounding boxes of the solids\nBoxes"},
        {120, "Shows the complete solid\nComplete representation"},
        {121, "Shows a simplified solid with its BOM points\nSimplified representation"},
        {123, "Switches between white and coloured background\nWhite background"},
        {124, "Rotates the view back to the original position.\nReverse rotation"},
        {126, "The mouse rotates the view\nMouse rotates"},
        {127, "The mouse shifts the view\nMouse shifts"},
        {129, "Orthogonal projection\nOrthogonal projection"},
        {130, "Perspective projection\nPerspective projection"},
        {131, "Imports CAD data from the clipboard\nImport"},
        {135, "Shows the part from the front\nFront view"},
        {137, "Shows the part from the top\nTop view"},
        {138, "Shows the part from the left side\nLeft side view"},
        {139, "Shows the part from the right side\nRight side view"},
        {140, "Shows the part from the bottom\nBottom view"},
        {141, "Shows the part from the back\nBack view"},
        {144, "Shows the part from above at an angle\nIsometric view"},
        {145, "Disolution of parts with same designations\nNumber components"},
        {200, "Selects a part\nSelect"},
        {201, "Changes the preferences\nPreferences"},
        {203, "Fit drawing view to actual window size\nZoom all"},
        {204, "Show larger drawing view\nZoom in"},
        {205, "Show smaller drawing view\nZoom out"},
        {207, "Shows the drawing\nDrawing"},
        {300, "Tessaron-KIV\n\nXox\n\n\nTessaron-KIV.Document\nTessaron-KIV Document"},
        {150, "Tessaron-KIV preferences"},
        {151, "Identification"},
        {152, "Name"},
        {153, "Dimension"},
        {154, "Unit"},
        {155, "Type"},
        {157, "Path to catalogs"},
        {158, "Messages by creating geometry"},
        {164, "CAD system connection"},
        {166, "DXF files (*.dxf)|*.dxf|All files (*.*)|*.*||"},
        {169, "BOM file (*TXT)|*.TXT||"},
        {170, "BOM file"},
        {171, "Add BOM entry '%1' to BOM file '%2' ?"},
        {172, "Add BOM entries '%1 ..' to BOM file '%2' ?"},
        {173, "Wichtiger Hinweis"},
        {174, "Cannot show dialog for path selection in Win 3.x. Please type in the path in the edit field."},
        {180, "------ Start %1 ------"},
        {187, "DXF files (*.dxf)|*.dxf||"},
        {188, "------ End %1 ------"},
        {194, "STEP files (*.stp)|*.stp|SAT files (*.sat)|*.sat||"},
        {195, "STEP files (*.stp)|*.stp||"},
        {196, "Importing data"},
        {210, "Default output file (overwritten in Save command!)"},
        {211, "Saved as '%s'! (default output file)"},
        {500, "Preferences file '%1' not found or faulty!"},
        {503, "Saving preferences was faulty!"},
        {505, "Not enough memory"},
        {507, "Too many characteristics for system (500)"},
        {511, "Error reading data records.\nClass: %s Number: %d."},
        {523, "File '%1' is not a icon file."},
        {524, "Icon file is faulty."},
        {525, "File read error!"},
        {527, "Error reading parameters for creating geometry!"},
        {528, "Input error, type XY-coordinates and angle seperated by comma, ie. 0,10.2,45 !"},
        {530, "Unknown error during creating geometry!"},
        {543, "Error copying drawing to clipboard!"},
        {544, "Error writing to file '%1' !"},
        {545, "BOM file cannot be opened. Please select other file in preferences dialog."},
        {546, "Error writing to BOM file '%1' !"},
        {547, "Function creating geometry for part '%1' is missing in catalog-DLL\n Directory: '%2'."},
        {548, "Error reading DXF file '%1' !"},
        {552,
         "Error writing to file '%1' ! Please select another default output file in the preferences "
         "dialog or clear this setting."},
        {554, "No catalog-DLL files found in path '%1'."},
        {555,
         "Error activating CADdy++. Please run CADdy++ and try again\nIf you do not need data tranfer to CADdy++ "
         "set 'Metafile' in CAD-connection dialog."},
        {556, "Problem reading database files (*.WDB), check path to cataloges in preferences dialog!"},
        {557, "Cannot open file '%1' !"},
        {558, "File '%1' is not a valid databasefile. Check your installation."},
        {559, "Database file '%1' has older version than program."},
        {560, "Database file '%1' has newer version than program."},
        {561, "Read error in database file '%1.WDB', database file may be broken."},
        {563, "Cannot start DDE!"},
        {564, "Cannot send DDE command string."},
        {572, "Standard '%1' not found in database!"},
        {576, "No database files (*.WDB) in '%1'. Check your installation!"},
        {577,
         "Error activating AutoCAD 12. Please start AutoCAD 12 and try again.\nIf you do not need data tranfer to "
         "AutoCAD set 'Metafile' in CAD-connection dialog."},
        {578,
         "Error activating AutoCAD R13. Please start AutoCAD R13 and try again.\nIf you do not need data tranfer "
         "to AutoCAD set 'Metafile' in CAD-connection dialog."},
        {579, "Direct access file faulty: '%1'"},
        {591, "Error in parameter file for group creation!"},
        {592, "Registry Key missing! Is Pictures by PC installed on your machine?\n'HKEY_LOCAL_MACHINE\\%1'"},
        {593, "Pictures by PC Registry information is wrong format!"},
        {594, "Pictures by PC Registry information for DDE missing, using defaults!"},
        {595,
         "Error activating Pictures by PC. Please run Pictures by PC and try again\nIf you do not need data "
         "tranfer to Pictures by PC set 'Metafile' in CAD-connection dialog."},
        {596,
         "Error activating AutoCAD R14. Please run AutoCAD R14 and try again\nIf you do not need data tranfer to "
         "AutoCAD R14 set 'Metafile' in CAD-connection dialog."},
        {597, "Error in parameter file for part creation!"},
        {598,
         "Error activating ME10. Please run ME10 and try again.\nIf ME10 is already running please type at the "
         "ME10 prompt 'DDE_ENABLE ON'."},
        {599, "Integration function not available in Tessaron-KIV."},
        {600, "Found no path for temporary files!"},
        {601,
         "Error activating MegaCAD. Please start MegaCAD and try again.\nIf you do not need data tranfer to "
         "MegaCAD set 'Metafile' in CAD-connection dialog."},
        {602, "Error creating the macro file for MegaCAD!"},
        {603, "Error writing the macro file for MegaCAD!"},
        {604, "Input error!\nPlease pay attention to input limits and step width."},
        {605,
         "Error activating AutoCAD 2000. Please start AutoCAD 2000 and try again.\nIf you do not need data "
         "tranfer to AutoCAD set 'Metafile' in CAD-connection dialog."},
        {606, "Error sending a command to AutoCAD 2000. Description:\n%1"},
        {607, "Error while reading CAD data from '%1' !"},
        {608, "Error activating Pictures by PC. Please run Pictures by PC and try again."},
        {609, "Error reading CAD data !"},
        {610,
         "Error activating AutoCAD 2002. Please start AutoCAD 2002 and try again.\nIf you do not need data "
         "tranfer to AutoCAD set 'Metafile' in CAD-connection dialog."},
        {611, "Error sending a command to AutoCAD 2002. Description:\n%1"},
        {612, "Error  %1/%2 while reading CAD data !"},
        {616, "Warning: BOM 616"},
        {617,
         "Error activating OneSpaceDesigner Drafting.\nPlease run OSD Drafting and try again.\nIf OSD Drafting is "
         "already running please type at the OSD Drafting prompt 'DDE_ENABLE ON'."},
        {618, "The hand-over library '%1' cannot be used:\n%2"},
        {619, "The CAD-Geometry could not be exported."},
        {620, "The STEP file could not be handed over to the CAD system:\n%1"},
        {621,
         "The running Tessaron-KIV does not answer: it may be waiting for a dialog to be closed.\nThe part "
         "was not handed over to it. Close its dialog and ask for the part again."},
        {622,
         "Input error, type XYZ-coordinates and the angles about X, Y and Z separated by comma, ie. "
         "0,10.2,0,0,0,45 !"},
        // The part statuses of a library that knows the part but does not draw it as asked.
        {623, "Installation state %1 not available for standard '%2'."},
        {624, "Degree of illustration %1 not available for standard '%2'."},
        {625, "View code %1 not available for standard '%2': the part has no such view or model."},
        {626, "Standard '%1' offers no view of its part for this request: its catalog holds no view records for it."},
        {1001,
         "The actual display settings may produce incorrect visualization results. Please choose a "
         "color depth of 24 bits per pixel or higher."},
        {1005, "Show this message again"},
        {1022,
         "Important Note\nTo have an exactly export of layer and linetypes, do the following steps.\n\n\n\t1.\t"
         "Create a template e.g. Tessaron.dwt\n\t2.\tIn this template the following linetypes should be "
         "implemented and work with the\n\t\tcorresponding Tessaron-denotations:\n\n\t\tACAD\t\tTessaron\n"
         "\t\tDashedline\tGESTRICHELT\n\t\tDashDotLine\tSTRICHPUNKT\n\n\t3.\tYou will find further "
         "information for export of linetypes into AutoCad\n\t\tin the CadInterface Tessaron\xAE-KIV under "
         "FILE-Preferences-Lines\n\nThanks for your interest."},
        {1023,
         "Please note the instructions\nfor import into SolidWorks.\nYou'll find that in the Tessaron\xAE-KIV-Help\n"
         "under CAD-system specific notes."},
        {1024,
         "First start of the interface for OneSpace Designer:\nPlease enter the command\n\n\t(load "
         "\"%1/OneSpace/tessaron\")\n\ninto the start-up script or at the command line of OneSpace Designer.\n"
         "If the interface was installed in another folder, change the folder in the command."},
        {1025,
         "The CAD-Geometry was exported successfully.\nPlease head to the CAD-programm now, where you find an "
         "Import-function.\nPlease refer to the help-file of Tessaron-KIV to get information\nhow to the import "
         "into your CAD-system."},
        {1017,
         "Tessaron-KIV is used by a product catalog for creating CAD drawings.\n\nPart libs for CAD in "
         "a program with selection and search functionality are available in the Meru Tessaron "
         "Software."},
        {1018, "Can not be started by user!"},
        {1501, "Model"},
        {1502, "Front view"},
        {1503, "Top view"},
        {1504, "Left view"},
        {1505, "Right view"},
        {1506, "Bottom view"},
        {1507, "Rear view"},
        {1508, "Extended"},
        {1509, "as Symbol"},
        {1510, "Normal"},
        {1513, "Color: Red"},
        {1514, "Color: Yellow"},
        {1515, "Color: Green"},
        {1516, "Color: Cyan"},
        {1517, "Color: Blue"},
        {1518, "Color: Magenta"},
        {1519, "Color: White"},
        {1520, "Color: Black"},
        {11000, "CLSET"},
        {12000, "NRMSET"},
        {12005, "%n(%l): Unzul\xE4ssiges Zeichen '%s' im Merkmalalgorithmus !"},
        {12050, "SMLSET"},
        {13000, "WOCSET"},
        {21001, "FEHLER CL: SML_ALIAS '%s' konnte nicht erstellt werden"},
        {57345, "Press F1 for help"},
        {57600, "Starts a new part\nNew"},
        {57601, "Opens a DXF drawing\nOpen"},
        {57603, "Saves the part as SAT or STEP file, the drawing as DXF file\nSave"},
        {57606, "Changes the printer and printing options\nPrint setup"},
        {57607, "Prints the drawing\nPrint"},
        {57609, "Shows the printed page\nPrint preview"},
        {57634, "Exports CAD to clipboard/CAD-system.\nExport"},
        {57635, "Cuts the selection to the clipboard\nCut"},
        {57637, "Inserts the clipboard contents\nPaste"},
        {57643, "Undoes the last action\nUndo"},
        {57664, "Shows program information and version\nAbout"},
        {57665, "Ends Tessaron-KIV and returns to the calling program\nExit"},
        {57666, "Lists the help topics\nHelp topics"},
        {57668, "Shows how to use help\nUse help"},
        {57669, "Shows help for the button or menu entry clicked next\nHelp"},
        {57670, "Shows help for the current task or command\nHelp"},
        {57671, "Lists the help topics\nHelp topics"},
        {57680, "Switches to the next window pane\nNext pane"},
        {57681, "Switches to the previous window pane\nPrevious pane"},
        {59392, "Shows or hides the toolbar\nToggle toolbar"},
        {59393, "Shows or hides the status bar\nToggle status bar"},
    };
    return table;
}

// Returns a copy that the caller owns. Placeholders and line breaks stay in it as they stand:
// loadString(211) still has its %s, and loadString(200) gives prompt and tip in one string with a
// line break between them.
std::string loadString(int number) {
    auto t = viewerStrings().get(number);
    // A number without a text and a text that is empty look the same to the caller: both give an
    // empty string. LoadTextByClass can end here with such a number: 11000 gives CLSET, 11001
    // gives an empty string.
    return t ? std::string(*t) : std::string();
}

// Fills args into templ from left to right in one pass. Each %s, %d, %i or %u, with or without one
// l before the letter, takes the next argument. The letter makes no difference, since arguments
// arrive as finished text and the caller must turn numbers into text first. With NRMSET and 5,
// text 511 ends in Class: NRMSET Number: 5. The views are read during the call only, and the
// result is a string of its own.
std::string formatLikePrintf(std::string_view templ, std::initializer_list<std::string_view> args) {
    std::vector<std::string_view> a(args);
    // Index of the next unused argument. It moves on once per conversion, so the arguments must
    // stand in the order of the conversions in the text.
    size_t next = 0;
    std::string out;
    // Just a starting size that saves regrowth; longer arguments still fit because the string
    // grows.
    out.reserve(templ.size() + 32);
    for (size_t i = 0; i < templ.size(); ++i) {
        char c = templ[i];
        // Ordinary characters are copied, and so is a % that ends the text, as no letter follows
        // it: 100% stays 100%. The test on i + 1 also makes the read of templ[j] below valid.
        if (c != '%' || i + 1 >= templ.size()) {
            out += c;
            continue;
        }
        size_t j = i + 1;
        // A doubled % gives one % and uses no argument: 50%% of %s with x gives 50% of x. Setting
        // i to j skips the second %, which would otherwise be read as the start of a conversion.
        if (templ[j] == '%') {
            out += '%';
            i = j;
            continue;
        }
        // One l is stepped over, so %ld is treated as %d. With two, as in %lld, the second l is no
        // known letter and the whole is copied. When the text ends in %l, j now equals the size,
        // which is why the next condition tests it again.
        if (templ[j] == 'l') ++j;
        if (j < templ.size() && (templ[j] == 's' || templ[j] == 'd' || templ[j] == 'i' || templ[j] == 'u')) {
            // When the arguments run out, the conversion is dropped and leaves nothing: %s-%s with
            // only a gives a-. Arguments left over at the end are ignored. An inserted argument is
            // not scanned, so a % inside a file name stays as it is.
            if (next < a.size()) out += a[next];
            ++next;
            // Puts i on the conversion letter, and the loop's ++i goes on behind it. For %ld at
            // index 4, j is 6 and reading resumes at 7.
            i = j;
            continue;
        }
        // Just the % is written and i does not move, so the characters after it come out by the
        // normal path. Text 12005 with the argument x therefore still begins with %n(%l): and only
        // its %s becomes x. A width or precision, as in %5d, is not understood either: it comes
        // out unfilled and uses no argument.
        out += c;  // not a conversion we fill: copied as it stands
    }
    return out;
}

}  // namespace meru::viewer
