// Linked into the bench's copy of the module only: counts every C++
// allocation the module makes, for bench/web/per_step to read between
// banner steps.
#include <cstddef>
#include <cstdlib>
#include <new>

#include <emscripten/emscripten.h>

namespace {

unsigned long allocationCount = 0;

}  // namespace

void* operator new(std::size_t size)
{
    ++allocationCount;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    std::abort();  // as a throw would: the module catches no exceptions
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

extern "C" EMSCRIPTEN_KEEPALIVE unsigned long quendalAllocationCount()
{
    return allocationCount;
}
