#pragma once

#include <cstddef>

/** Counts the heap allocations that the calling thread makes while armed: every
    operator new (replaced for the whole test binary) and every malloc, calloc,
    realloc and aligned allocation made from the statically linked code (wrapped at
    link time, see tests/processor/CMakeLists.txt). Other threads are not counted, so
    a framework thread that allocates meanwhile does not spoil the count. */
class AllocationCounter
{
public:
    AllocationCounter() noexcept;
    ~AllocationCounter() noexcept;

    /** Allocations this thread has made since construction. */
    std::size_t getCount() const noexcept;

    /** False in sanitizer builds, whose own operator new cannot be replaced. */
    static bool seesOperatorNew() noexcept;

private:
    std::size_t countAtStart;
    bool wasArmed;

    AllocationCounter (const AllocationCounter&) = delete;
    AllocationCounter& operator= (const AllocationCounter&) = delete;
};
