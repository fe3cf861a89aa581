// The names of the target CAD systems that the exchange text carries on its name line.
#include "CMRISO13584.h"

namespace {

// Codes 1 to 50 in order; code 46 and every code outside the table have no name.
constexpr const char* kNames[] = {
    "PRO_ENGINEER",
    "PRO_ENGINEER_WIDFIRE1",
    "PRO_ENGINEER_WILDFIRE2",
    "PRO_ENGINEER_WILDFIRE3",
    "SOLIDWORKS",
    "SOLIDWORKS_2003",
    "SOLIDWORKS_2004",
    "SOLIDWORKS_2005",
    "SOLIDWORKS_2006",
    "SOLIDWORKS_2007",
    "MRISO_CADDY",
    "PLASTOR",
    "CATIA_V5",
    "CATIA_V5",
    "CATIA_V5",
    "CATIA_V5",
    "CATIA_V5",
    "CATIA_V5",
    "AUTODESK_INVENTOR_5",
    "AUTODESK_INVENTOR_5_3",
    "AUTODESK_MECHANICAL_DESKTOP_5",
    "AUTODESK_MECHANICAL_DESKTOP_6",
    "AUTODESK_MECHANICAL_DESKTOP_2004",
    "AUTODESK_MECHANICAL_DESKTOP_2005",
    "AUTODESK_MECHANICAL_DESKTOP_2006",
    "AUTODESK_INVENTOR_6",
    "AUTODESK_INVENTOR_7",
    "AUTODESK_INVENTOR_8",
    "AUTODESK_INVENTOR_9",
    "AUTODESK_INVENTOR_10",
    "AUTODESK_INVENTOR_11",
    "AUTODESK_INVENTOR_2008",
    "UNIGRAPHICS_NX",
    "UNIGRAPHICS_NX3",
    "UNIGRAPHICS_NX4",
    "ONESPACE_DESIGNER",
    "ONESPACE_DESIGNER_13",
    "ONESPACE_DESIGNER_14",
    "CIMATRON_E5",
    "CIMATRON_E6",
    "CIMATRON_E7",
    "CIMATRON_E8",
    "HICAD",
    "HICAD_2005",
    "HICAD_2006",
    "NOT_DEFINED",
    "VISISERIES_13",
    "VISISERIES_14",
    "THINKDESIGNER_2005",
    "MASTERCAM-X",
};
constexpr int kCount = static_cast<int>(sizeof kNames / sizeof kNames[0]);
static_assert(kCount == 50);

}  // namespace

const char* CMRISO13584::CADSysName(int code) const {
    return code >= 1 && code <= kCount ? kNames[code - 1] : "NOT_DEFINED";
}
