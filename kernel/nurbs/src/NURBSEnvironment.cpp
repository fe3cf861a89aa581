/*
 * Hands out one environment, built on the first call and shared by all callers.
 */
#include "NURBSEnvironment.h"

CNURBSEnvironment& NURBSEnvironment() {
    static CNURBSEnvironment environment;
    return environment;
}
