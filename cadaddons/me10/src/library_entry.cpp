// The entries of the ts_me10e library that ME10's add-on loader calls after dlopen: the host
// first, then init_load_init (defined with the commands).
#include "meru/me10/me10_addon_library.h"
#include "meru/me10/ts_me10e.h"

extern "C" __attribute__((visibility("default"))) void
ts_me10e_install_host(meru::me10::Me10Host* host, const meru::me10::AddOnEnvironment* environment) {
    meru::me10::InstallHost(*host, environment ? *environment : meru::me10::AddOnEnvironment{});
}
