#pragma once

#include <atomic>
#include <cstdint>

namespace tavelorn::sim {

// Every allocation of a process that links the counting allocator (tavelorn_counting_new).
extern std::atomic<std::uint64_t> g_allocations;

} // namespace tavelorn::sim
