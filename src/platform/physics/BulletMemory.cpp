#include "platform/physics/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace sawari {

namespace {

// Powers of two from 32 bytes to 1 MiB; larger blocks go straight to malloc and back.
constexpr int kClasses = 16;
constexpr size_t kSmallest = 32;
constexpr uint32_t kUnpooled = ~0u;

// Before each block, keeping what follows as aligned as malloc's own.
struct alignas(std::max_align_t) Header {
    uint32_t sizeClass;
    Header* next;  // on a free list
};

std::atomic<long long> g_mallocs{0};

// Per thread, so no lock is needed; a block freed on another thread joins that thread's list.
thread_local std::array<Header*, kClasses> t_free{};

int ClassOf(size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer every block goes back to malloc, so a stale one is still caught.
    (void)size;
    return -1;
#endif
    size_t capacity = kSmallest;
    for (int c = 0; c < kClasses; ++c, capacity <<= 1)
        if (size <= capacity) return c;
    return -1;
}

void* Take(size_t size) {
    const int c = ClassOf(size);
    if (c >= 0 && t_free[static_cast<size_t>(c)]) {
        Header* h = t_free[static_cast<size_t>(c)];
        t_free[static_cast<size_t>(c)] = h->next;
        return h + 1;
    }
    const size_t bytes = c >= 0 ? kSmallest << c : size;
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    auto* h = static_cast<Header*>(std::malloc(sizeof(Header) + bytes));
    if (!h) return nullptr;
    h->sizeClass = c >= 0 ? static_cast<uint32_t>(c) : kUnpooled;
    return h + 1;
}

void Give(void* p) {
    if (!p) return;
    Header* h = static_cast<Header*>(p) - 1;
    if (h->sizeClass == kUnpooled) {
        std::free(h);
        return;
    }
    h->next = t_free[h->sizeClass];
    t_free[h->sizeClass] = h;
}

}  // namespace

void InstallBulletMemory() {
    static const bool installed = [] {
        btAlignedAllocSetCustom(Take, Give);
        return true;
    }();
    (void)installed;
}

long long BulletMallocs() {
    return g_mallocs.load(std::memory_order_relaxed);
}

}  // namespace sawari
