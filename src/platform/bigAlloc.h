#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Memory for the few very large arrays of a million-row list (XML node tables and texts, the
// list's row table and row slabs). Blocks of several MiB are mapped on their own, aligned to huge
// pages, and given back to the system whole when freed; smaller blocks come from the ordinary heap.
void* BigAlloc(std::size_t bytes);
void BigFree(void* block, std::size_t bytes) noexcept;
// Whether new mapped blocks ask the kernel for transparent huge pages (on by default: see
// bigAlloc.cpp). For benchmarks that compare both.
void SetBigAllocHugePages(bool on) noexcept;
// Bytes of the separately mapped blocks now in use (for measuring; the heap's own count misses them).
std::size_t BigMappedBytes() noexcept;

template <class T> struct TBigAllocator {
    using value_type = T;
    TBigAllocator() = default;
    template <class U> TBigAllocator(const TBigAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(BigAlloc(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { BigFree(p, n * sizeof(T)); }
    template <class U> bool operator==(const TBigAllocator<U>&) const noexcept { return true; }
};

template <class T> using TBigVector = std::vector<T, TBigAllocator<T>>;
using TBigString = std::basic_string<char, std::char_traits<char>, TBigAllocator<char>>;
