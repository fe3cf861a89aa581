// The open edges of faces over indexed points: those not matched one to one by an edge running the
// other way. Only these can hold a junction or end at a point made twice.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "meru/csgworker/poller.h"

namespace meru::csgworker {

// The edges not matched one to one, each once as (lower index, higher index), ascending, and the
// points that end them. The arrays are kept for the next search.
class OpenEdges {
public:
    using Face = std::array<int, 3>;

    // The faces' edges are counted by their lower end as the faces are made (after startCount, one
    // count per face), then found among them.
    void startCount(size_t pointCount) { first_.assign(pointCount + 2, 0); }
    void count(const Face& f) {
        for (size_t k = 0; k < 3; ++k) ++first_[static_cast<size_t>(std::min(f[k], f[(k + 1) % 3])) + 1];
    }
    // The open edges of the faces counted; runs: per open edge, how the faces use it (RunOf).
    void find(const std::vector<Face>& faces, Poller* poller, std::vector<std::pair<int, int>>& open,
              std::vector<int8_t>& runs);

    // Sets ends[p] to 0 for every point p that ends an edge find would give; leaves the others (-1)
    // as they are. Returns the number of points marked.
    size_t mark(const std::vector<Face>& faces, size_t pointCount, Poller* poller, std::vector<int>& ends);

private:
    void scatter(const std::vector<Face>& faces);
    template <size_t N>
    void fewOf(int lo, const uint32_t* begin, size_t n, std::vector<std::pair<int, int>>& open,
               std::vector<int8_t>& runs);
    void tallied(int lo, const uint32_t* begin, const uint32_t* end, size_t pointCount,
                 std::vector<std::pair<int, int>>& open, std::vector<int8_t>& runs);
    template <class Twice>
    void repeated(const std::vector<Face>& faces, size_t unmarked, const std::vector<int>& ends, Twice&& twice);
    bool addEdge(uint64_t key);
    void growEdges();

    // Numbers each set before it is read: the array grows without setting them.
    class Scratch {
    public:
        uint32_t* atLeast(size_t n) {
            if (size_ < n) {
                size_ = n + n / 4;
                data_ = std::make_unique_for_overwrite<uint32_t[]>(size_);
            }
            return data_.get();
        }
        uint32_t* get() const { return data_.get(); }

    private:
        std::unique_ptr<uint32_t[]> data_;
        size_t size_ = 0;
    };

    std::vector<uint32_t> first_;  // per point, where its edges start among upper_ (counted one place on)
    Scratch lowerEnds_;            // the points with edges as their lower end, ascending, `listed` of them
    size_t listed_ = 0;
    Scratch upper_;
    std::vector<uint64_t> tally_;  // zero between the fans
    std::vector<std::pair<uint32_t, int8_t>> fanOpen_;
    std::vector<uint64_t> balance_, edges_;
};

}  // namespace meru::csgworker
