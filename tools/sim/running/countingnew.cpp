#include "running/countingnew.h"

#include <cstdlib>
#include <new>

// The replacements stand in a file of their own so that the compiler never sees the matching
// pair of a library allocation and this release.

std::atomic<std::uint64_t> tavelorn::sim::g_allocations{0};

void* operator new(std::size_t size)
{
    tavelorn::sim::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
