/* Export marker of libMRISO13584W: only the entry points carry it. */
#pragma once

#define MRISO13584W_API __attribute__((visibility("default")))
