// TSACAD13, the AutoCAD R13 add-on: the command "C:TESSARON" inserts the viewer's drawing from
// the clipboard ("MeruTessaron", format 512) as a block "TESSARON<n>" with the part's text as
// attribute definitions (or, with GENIUS, on a GENIUS information point), or brings the catalog
// program to the front so that the user can pick a part.
#pragma once
#include <string>

#include "meru/acad13/ads.h"
#include "meru/cadaddons/viewer_link.h"
#include "meru/config.h"

namespace meru::acad13 {

// Texts of the program by number (a missing number is empty).
std::string TextOf(int id);

// Where the add-on finds the profile and the running viewer; defaults: the user's settings and
// the per-user rendezvous.
struct AddOnEnvironment {
    const config::Store* profile = nullptr;
    cadaddons::ViewerLinkOptions link;
};

// The program: ads_init, then the request loop. Returns the exit code once ads_link fails (1).
int AdsMain(AdsHost& host, int argc, char** argv, const AddOnEnvironment& environment = {});

// The handler of "C:TESSARON" (registered by AdsMain).
int TessaronCommand();

// Drops the state kept for the run (installation check, block number, GENIUS).
void ResetForTests();

}  // namespace meru::acad13
