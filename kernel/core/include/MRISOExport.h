// Export macro of the kernel library: only what carries it leaves libMRISO13584.so.
#pragma once

#define MRISO_API __attribute__((visibility("default")))
