#include "platform/bigAlloc.h"

#include <atomic>
#include <cstdint>
#include <new>
#include <sys/mman.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kMapThreshold = std::size_t(4) << 20;

std::atomic<std::size_t> mappedBytes{0};
// Huge pages, measured with bench_import (fresh processes, same run): for the list's row slabs and
// row table, and for the heap while a list is imported, a million-row import shows in a median of
// 610, 863 and 893 ms with them against 1188, 1443 and 1203 ms without (three runs). They used to
// slow a whole-document import down, whose very large, partly used tables made each huge-page fault
// compact memory first.
std::atomic<bool> hugePages{true};

constexpr std::size_t kPage = 4096;
constexpr int kHeapGrowthStep = 32 << 20;
constexpr int kDefaultHeapGrowthStep = 128 << 10;
constexpr int kHeapMapThreshold = 4 << 20;

std::size_t mappedSize(std::size_t bytes) {
    return (bytes + kHugePage - 1) & ~(kHugePage - 1);
}

} // namespace

void* BigAlloc(std::size_t bytes) {
    if (bytes < kMapThreshold)
        return ::operator new(bytes);
    const std::size_t size = mappedSize(bytes);
    // Map one huge page more than needed and trim, so that the block starts on a huge-page boundary.
    void* raw = mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kHugePage - 1) & ~std::uintptr_t(kHugePage - 1);
    if (aligned > start)
        munmap(raw, aligned - start);
    const std::uintptr_t end = start + size + kHugePage;
    if (end > aligned + size)
        munmap(reinterpret_cast<void*>(aligned + size), end - (aligned + size));
    if (hugePages)
        madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
    mappedBytes += size;
    return reinterpret_cast<void*>(aligned);
}

void BigFree(void* block, std::size_t bytes) noexcept {
    if (!block)
        return;
    if (bytes < kMapThreshold)
        ::operator delete(block);
    else {
        munmap(block, mappedSize(bytes));
        mappedBytes -= mappedSize(bytes);
    }
}

void SetBigAllocHugePages(bool on) noexcept {
    hugePages = on;
}

std::size_t BigMappedBytes() noexcept {
    return mappedBytes;
}

THugeHeapGrowth::THugeHeapGrowth() {
#ifdef __GLIBC__
    if (!hugePages)
        return;
    mallopt(M_MMAP_THRESHOLD, kHeapMapThreshold);
    mallopt(M_TRIM_THRESHOLD, 2 * kHeapMapThreshold);
    mallopt(M_TOP_PAD, kHeapGrowthStep);
    advised_ = (reinterpret_cast<std::size_t>(sbrk(0)) + kPage - 1) & ~(kPage - 1);
    active_ = true;
#endif
}

THugeHeapGrowth::~THugeHeapGrowth() {
#ifdef __GLIBC__
    if (active_)
        mallopt(M_TOP_PAD, kDefaultHeapGrowthStep);
#endif
}

void THugeHeapGrowth::advise() noexcept {
    const auto end = reinterpret_cast<std::size_t>(sbrk(0)) & ~(kPage - 1);
    if (end <= advised_)
        return;
    madvise(reinterpret_cast<void*>(advised_), end - advised_, MADV_HUGEPAGE);
    advised_ = end;
}
