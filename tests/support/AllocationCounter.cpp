/*
 * Counts heap requests per thread by standing in for the allocation functions. The replaced
 * operator new forms and the __wrap_ functions report to noteAllocation, then pass the request on
 * to a __real_ function. A counter arms its own thread and reports how far a running total has
 * grown since its construction, so counters may nest if destroyed in reverse order.
 */
#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

// A sanitizer brings its own operator new, which then cannot be replaced here.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
 #define TARVO_SANITIZER_OWNS_NEW 1
#elif defined(__has_feature)
 #if __has_feature(thread_sanitizer) || __has_feature(address_sanitizer)
  // Nested because a preprocessor without __has_feature could not parse the call. Where the macro
  // stays undefined, the #if lines below read it as 0.
  #define TARVO_SANITIZER_OWNS_NEW 1
 #endif
#endif

// The linker's wrap option binds these names to the original functions, so operator new, which
// calls them directly, counts a request once and not again in __wrap_malloc.
extern "C"
{
    void* __real_malloc (std::size_t);
    void* __real_calloc (std::size_t, std::size_t);
    void* __real_realloc (void*, std::size_t);
    int __real_posix_memalign (void**, std::size_t, std::size_t);
    void* __real_aligned_alloc (std::size_t, std::size_t);
}

namespace
{
    // Plain thread-locals: constant-initialised, so touching them never allocates.
    thread_local bool armed = false;
    thread_local std::size_t allocations = 0;

    void noteAllocation() noexcept
    {
        if (armed)
            ++allocations;
    }

   #if ! TARVO_SANITIZER_OWNS_NEW
    void* allocateOrThrow (std::size_t size)
    {
        noteAllocation();
        // malloc may return null for zero bytes, which would pass for a failure here; operator new
        // must return a real pointer, hence the one byte.
        if (auto* p = __real_malloc (size == 0 ? 1 : size))
            return p;
        throw std::bad_alloc();
    }

    void* allocateAlignedOrThrow (std::size_t size, std::align_val_t alignment)
    {
        noteAllocation();
        void* p = nullptr;
        if (__real_posix_memalign (&p, static_cast<std::size_t> (alignment), size == 0 ? 1 : size) == 0)
            return p;
        throw std::bad_alloc();
    }
   #endif
}

// If 3 allocations are already counted, a nested counter starts at 3; after 2 more it reports 2,
// and an outer one started at 0 reports 5.
AllocationCounter::AllocationCounter() noexcept
    : countAtStart (allocations), wasArmed (armed)
{
    armed = true;
}

AllocationCounter::~AllocationCounter() noexcept
{
    armed = wasArmed;
}

std::size_t AllocationCounter::getCount() const noexcept
{
    // The total is the calling thread's, so ask on the thread that constructed the counter.
    return allocations - countAtStart;
}

bool AllocationCounter::seesOperatorNew() noexcept
{
   #if TARVO_SANITIZER_OWNS_NEW
    return false;
   #else
    return true;
   #endif
}

//==============================================================================
extern "C"
{
    void* __wrap_malloc (std::size_t size) { noteAllocation(); return __real_malloc (size); }
    void* __wrap_calloc (std::size_t n, std::size_t size) { noteAllocation(); return __real_calloc (n, size); }
    void* __wrap_realloc (void* p, std::size_t size) { noteAllocation(); return __real_realloc (p, size); }
    int __wrap_posix_memalign (void** p, std::size_t alignment, std::size_t size)
    {
        noteAllocation();
        return __real_posix_memalign (p, alignment, size);
    }
    void* __wrap_aligned_alloc (std::size_t alignment, std::size_t size)
    {
        noteAllocation();
        return __real_aligned_alloc (alignment, size);
    }
}

#if ! TARVO_SANITIZER_OWNS_NEW
void* operator new (std::size_t size) { return allocateOrThrow (size); }
void* operator new[] (std::size_t size) { return allocateOrThrow (size); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    // allocateOrThrow will not do here: its exception would end the program at noexcept, where the
    // caller expects null.
    noteAllocation();
    return __real_malloc (size == 0 ? 1 : size);
}
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept
{
    noteAllocation();
    return __real_malloc (size == 0 ? 1 : size);
}
void* operator new (std::size_t size, std::align_val_t alignment) { return allocateAlignedOrThrow (size, alignment); }
void* operator new[] (std::size_t size, std::align_val_t alignment) { return allocateAlignedOrThrow (size, alignment); }

// Blocks from malloc and posix_memalign both go back through free, so one body serves every form.
void operator delete (void* p) noexcept { std::free (p); }
void operator delete[] (void* p) noexcept { std::free (p); }
void operator delete (void* p, std::size_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept { std::free (p); }
void operator delete (void* p, std::align_val_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::align_val_t) noexcept { std::free (p); }
void operator delete (void* p, std::size_t, std::align_val_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept { std::free (p); }
#endif
