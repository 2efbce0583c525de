/*
 * Replaces the C allocation functions for the whole program: the allocating ones bump one shared
 * counter, then pass the request to glibc. The count only grows, so callers measure a stretch of
 * work by subtracting two readings.
 */
#include "MallocCounter.h"

#include <atomic>
#include <cstddef>

namespace {
// Constant-initialised, so allocations made by static constructors before main are counted too.
std::atomic<long long> g_mallocs{0};
}  // namespace

long long MallocCount() {
    return g_mallocs.load(std::memory_order_relaxed);
}

#if !defined(__SANITIZE_ADDRESS__)
namespace {
void Count() {
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

// glibc's own entry points, under the names it keeps for programs that replace malloc.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t n) {
    Count();
    return __libc_malloc(n);
}
void* calloc(std::size_t count, std::size_t n) {
    Count();
    return __libc_calloc(count, n);
}
void* realloc(void* p, std::size_t n) {
    // Counts one per call, even if the block shrinks or grows in place.
    Count();
    return __libc_realloc(p, n);
}
void* memalign(std::size_t alignment, std::size_t n) {
    Count();
    return __libc_memalign(alignment, n);
}
void* aligned_alloc(std::size_t alignment, std::size_t n) {
    Count();
    return __libc_memalign(alignment, n);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t n) {
    Count();
    void* p = __libc_memalign(alignment, n);
    // The error is the return value, and `*out` is left untouched.
    if (!p) return 12;  // ENOMEM
    *out = p;
    return 0;
}
void free(void* p) {
    __libc_free(p);
}
}
#endif
