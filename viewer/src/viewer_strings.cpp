#include "meru/viewer/viewer_strings.h"

#include <vector>

namespace meru::viewer {

const meru::strings::Table& viewerStrings() {
    static const meru::strings::Table table{
        {108, "Error messages"},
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
        {552, "Error writing to file '%1' ! Please select another default output file in the preferences "
              "dialog or clear this setting."},
        {554, "No catalog-DLL files found in path '%1'."},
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
        {579, "Direct access file faulty: '%1'"},
        {591, "Error in parameter file for group creation!"},
        {592, "Registry Key missing! Is Pictures by PC installed on your machine?\n'HKEY_LOCAL_MACHINE\\%1'"},
        {593, "Pictures by PC Registry information is wrong format!"},
        {594, "Pictures by PC Registry information for DDE missing, using defaults!"},
        {597, "Error in parameter file for part creation!"},
        {599, "Integration function not available in Tessaron-KIV."},
        {600, "Found no path for temporary files!"},
        {602, "Error creating the macro file for MegaCAD!"},
        {603, "Error writing the macro file for MegaCAD!"},
        {604, "Input error!\nPlease pay attention to input limits and step width."},
        {607, "Error while reading CAD data from '%1' !"},
        {608, "Error activating Pictures by PC. Please run Pictures by PC and try again."},
        {609, "Error reading CAD data !"},
        {612, "Error  %1/%2 while reading CAD data !"},
        {616, "Warning: BOM 616"},
        {1001, "The actual display settings may produce incorrect visualization results. Please choose a "
               "color depth of 24 bits per pixel or higher."},
        {1005, "Show this message again"},
        {1017, "Tessaron-KIV is used by a product catalog for creating CAD drawings.\n\nPart libs for CAD in "
               "a program with selection and search functionality are available in the Meru Tessaron "
               "Software."},
        {1018, "Can not be started by user!"},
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
    };
    return table;
}

std::string loadString(int number) {
    auto t = viewerStrings().get(number);
    return t ? std::string(*t) : std::string();
}

std::string formatLikePrintf(std::string_view templ, std::initializer_list<std::string_view> args) {
    std::vector<std::string_view> a(args);
    size_t next = 0;
    std::string out;
    out.reserve(templ.size() + 32);
    for (size_t i = 0; i < templ.size(); ++i) {
        char c = templ[i];
        if (c != '%' || i + 1 >= templ.size()) {
            out += c;
            continue;
        }
        size_t j = i + 1;
        if (templ[j] == '%') {
            out += '%';
            i = j;
            continue;
        }
        if (templ[j] == 'l') ++j;
        if (j < templ.size() && (templ[j] == 's' || templ[j] == 'd' || templ[j] == 'i' || templ[j] == 'u')) {
            if (next < a.size()) out += a[next];
            ++next;
            i = j;
            continue;
        }
        out += c;  // not a conversion we fill: copied as it stands
    }
    return out;
}

}  // namespace meru::viewer
