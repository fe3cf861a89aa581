// Routines a series' watched parts library answers directly, not through a root: the series
// defines parttest_watch_direct in a source it gives parttest_add_watch_parts (SOURCES).
#pragma once
#include <cstdint>

// The part's name, the control array, the doubles and the status of the part entry; true when the
// name is one of the series' routines (the view value is counted from zero on entry).
extern "C" [[gnu::weak]] bool parttest_watch_direct(const char* part, int32_t* control, double* values,
                                                    int32_t* status);
