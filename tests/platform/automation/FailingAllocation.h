#pragma once
// The allocation-failure seam of a test program: the program's operator new is replaced, and
// while a call runs under Counted, its allocations are counted and the one numbered `failing`
// (from 0) throws std::bad_alloc, as running out of memory would. Outside Counted, and with
// `failing` at -1, memory is allocated as usual. The header defines the replacements, so one
// file of a test program includes it, and no other file of that program.
#include <cstdlib>
#include <new>
#include <utility>

namespace {

thread_local bool counting = false;
// The allocations counted so far.
thread_local long counted = 0;
// The number (from 0) of the counted allocation that fails; -1: none fails.
thread_local long failing = -1;
// Once it has failed, every later counted allocation fails too.
thread_local bool failuresLast = false;
thread_local bool allocationFailed = false;

void* Allocate(std::size_t size) {
    if (counting) {
        const long number = counted++;
        if (failing >= 0 && (number == failing || (failuresLast && number > failing))) {
            allocationFailed = true;
            throw std::bad_alloc();
        }
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* AllocateOrNull(std::size_t size) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace tesl {
namespace {

// Runs the call with its allocations counted.
template <class Open>
auto Counted(Open&& open) {
    struct Stop {
        ~Stop() { counting = false; }
    } stop;
    counting = true;
    return std::forward<Open>(open)();
}

}  // namespace
}  // namespace tesl
