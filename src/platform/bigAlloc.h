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

// While one lives, the ordinary heap grows in large steps backed by transparent huge pages, for
// a burst of millions of small blocks (a long list being read): each 4 KiB page of fresh memory
// costs a page fault, and on virtual machines a page fault is dear. Call Poll() for every block
// or so; now and then it advises the memory the heap grew by since. The heap's own thresholds
// stay fixed afterwards (blocks from 4 MiB on are mapped, the heap keeps at most 8 MiB of free top),
// since the C library stops adapting them once one of them is set; the growth step returns to
// the default at the end. Does nothing while huge pages are off (SetBigAllocHugePages).
class THugeHeapGrowth {
public:
    THugeHeapGrowth();
    ~THugeHeapGrowth();
    THugeHeapGrowth(const THugeHeapGrowth&) = delete;
    THugeHeapGrowth& operator=(const THugeHeapGrowth&) = delete;

    void Poll() noexcept {
        if (active_ && (++calls_ & 1023) == 0)
            advise();
    }

private:
    void advise() noexcept;
    std::size_t advised_ = 0; // the heap's end, up to which growth has been advised
    unsigned calls_ = 0;
    bool active_ = false;
};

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
