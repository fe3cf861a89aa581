/*
 * Keeps a rewindable mark in one iword slot of each stream; a stream never marked reads 0 there.
 */
#include "RewindableStream.h"

namespace mriso::exchange {

namespace {

int rewindableWord() {
    static const int index = std::ios_base::xalloc();
    return index;
}

}  // namespace

void MarkRewindable(std::ios_base& stream) { stream.iword(rewindableWord()) = 1; }

bool IsRewindable(std::ios_base& stream) { return stream.iword(rewindableWord()) != 0; }

}  // namespace mriso::exchange
