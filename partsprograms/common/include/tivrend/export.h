/* Export marker of libTivrend: only the part entry carries it. */
#pragma once

#define TIVREND_API __attribute__((visibility("default")))
