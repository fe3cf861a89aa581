// A small work array of the evaluation routines: on the stack up to a fixed size, on the heap
// beyond it (high degrees are rare).
#pragma once
#include <cstddef>
#include <memory>

template <class T, std::size_t Inline = 128>
class WorkArray {
public:
    explicit WorkArray(std::size_t size) {
        if (size > Inline) {
            heap_ = std::make_unique<T[]>(size);
            data_ = heap_.get();
        }
        for (std::size_t i = 0; i < size; ++i) data_[i] = T();
    }
    WorkArray(const WorkArray&) = delete;
    WorkArray& operator=(const WorkArray&) = delete;
    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    T* data() { return data_; }

private:
    T inline_[Inline];
    std::unique_ptr<T[]> heap_;
    T* data_ = inline_;
};
