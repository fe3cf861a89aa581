// ts_me10e, the ME10 add-on: the commands TESSARON_INS, TESSARON_INS_ANG and TESSARON_INS_2P
// insert the viewer's drawing from the clipboard ("MeruTessaron", format 1024) into the current
// part as a new part with a sub-part per further part, each with its part text as info list;
// TESSARON_SEL brings the catalog program to the front or starts it;
// ME10_FROM_TESSARON_ACTIVATED (sent by the viewer) inserts in the mode used last.
#pragma once
#include "meru/cadaddons/viewer_link.h"
#include "meru/config.h"
#include "meru/me10/me10_host.h"

namespace meru::me10 {

// Where the add-on finds its host, the profile and the running viewer (defaults: the user's
// settings and the per-user rendezvous). ME10 sets these before it loads the add-on; each
// load starts with the insertion mode and angle of a first load.
struct AddOnEnvironment {
    const config::Store* profile = nullptr;
    cadaddons::ViewerLinkOptions link;
};
void InstallHost(Me10Host& host, const AddOnEnvironment& environment = {});

// An angle in radians brought below one turn: an angle of at least 2 pi loses its whole turns;
// one not above -2 pi does so by its magnitude and keeps its sign; others stay as they are.
double NormalizeAngle(double angle, double pi);

// The state kept while ME10 keeps the add-on loaded: mode, angle, installation check.
void ResetForTests();

}  // namespace meru::me10

// Registers the five commands with ME10; an entry of the library ME10 loads.
extern "C" __attribute__((visibility("default"))) void init_load_init();
