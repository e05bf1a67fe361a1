#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t made = 0;
}

std::size_t gw::bench::allocations() {
    return made;
}

// The standard library's array and non-throwing forms go through these.
void* operator new(std::size_t size) {
    ++made;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
