/*
 * Has a stream pass each floating-point number to NoteWrittenReal before formatting it as usual.
 * The count of non-finite reals is kept per thread.
 */
#include "WrittenReals.h"

#include <locale>

namespace mriso {

namespace {

// The stream's number writer, noting each real before it writes it.
class NotingNumPut : public std::num_put<char> {
protected:
    iter_type do_put(iter_type out, std::ios_base& stream, char fill, double value) const override {
        NoteWrittenReal(value);
        return std::num_put<char>::do_put(out, stream, fill, value);
    }
    iter_type do_put(iter_type out, std::ios_base& stream, char fill, long double value) const override {
        NoteWrittenReal(static_cast<double>(value));
        return std::num_put<char>::do_put(out, stream, fill, value);
    }
};

}  // namespace

long& NonFiniteRealsWritten() {
    thread_local long count = 0;
    return count;
}

// The new locale owns the facet and deletes it with its last copy; the stream's other facets stay
// as they were.
void WatchWrittenReals(std::ios& stream) { stream.imbue(std::locale(stream.getloc(), new NotingNumPut)); }

}  // namespace mriso
