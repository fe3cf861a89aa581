/*
 * Gives marked declarations default visibility, so they stay exported from a library built with
 * hidden symbols.
 */
#pragma once
#define IVELT_EXPORT __attribute__((visibility("default")))
