#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> gAllocations{0};
}

// Sanitizers bring their own allocator: there the counter stays off and its tests skip.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
// Weak, so a second counter elsewhere in the program cannot break the link.
__attribute__((weak)) void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
__attribute__((weak)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((weak)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }
__attribute__((weak)) void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
__attribute__((weak)) void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
#endif

namespace alloc_count {

long Allocations() { return gAllocations.load(std::memory_order_relaxed); }

bool Counting() {
    static void* volatile probe;  // volatile: the call cannot be folded away
    long before = Allocations();
    probe = ::operator new(16);
    ::operator delete(probe);
    return Allocations() != before;
}

}  // namespace alloc_count
