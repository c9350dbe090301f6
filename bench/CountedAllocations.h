#pragma once
// The bench programs' count of C++ allocations (operator new, replaced here): the game's and the
// engine's, not the GL driver's (C, malloc). Include it in exactly one file of a program.
// While `tracing` is on, each allocation's call stack goes to stderr (at most `tracesLeft` of
// them; addresses, for addr2line -Cfie <the program>).

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>

namespace counted {

inline std::atomic<long> allocations{0};
inline std::atomic<bool> tracing{false};
inline std::atomic<long> tracesLeft{std::numeric_limits<long>::max()};

/// Prints the stack of one allocation to stderr without allocating.
inline void TraceAllocation(std::size_t size) {
    if (tracesLeft.fetch_sub(1) <= 0) return;
    tracing = false;  // no tracing of what the tracing does
    void* frames[28];
    const int depth = backtrace(frames, 28);
    char line[64];
    const int n = std::snprintf(line, sizeof line, "allocation of %zu bytes:\n", size);
    if (write(STDERR_FILENO, line, static_cast<std::size_t>(n)) >= 0) backtrace_symbols_fd(frames + 2, depth - 2, STDERR_FILENO);
    tracing = true;
}

/// The first backtrace loads the unwinder: call this before tracing, to keep that out of the trace.
inline void LoadUnwinder() {
    void* frames[4];
    backtrace(frames, 4);
}

}  // namespace counted

void* operator new(std::size_t size) {
    counted::allocations.fetch_add(1, std::memory_order_relaxed);
    if (counted::tracing.load(std::memory_order_relaxed)) counted::TraceAllocation(size);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Kept out of line: inlined next to a standard container, the pairing of new and free reads to
// the compiler as a mismatch.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
