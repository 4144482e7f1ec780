#include <atomic>
#include <cstdlib>
#include <new>

#include "window_fixture.h"

// Every heap allocation of this test program through operator new (the
// C++ library's containers and strings included), counted.
namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size != 0 ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace quendal::testing {

using BannerTickTest = StartedWindow;

// Ten ticks a second for the program's whole life: a steady tick (no new
// message) allocates nothing, its paint included.
TEST_F(BannerTickTest, SteadyTicksAllocateNothing)
{
    SetCursorPos(0, 0);  // no tooltip's explanation on the way
    // The first tick converts message 1 for the label; on a busy machine it
    // may come late.
    for (int waited = 0; window().form().bannerLeft() == 471 && waited < 5000; waited += 20) {
        process(20);
    }
    // Coming in at the right edge, so that each tick also paints it.
    window().form().setBannerLeft(440);
    process(150);
    const std::int32_t left = window().form().bannerLeft();
    const long before = allocations;
    process(1000);
    const long allocated = allocations - before;
    EXPECT_LT(window().form().bannerLeft(), left - 10);  // it did move
    EXPECT_EQ(allocated, 0);
}

}  // namespace quendal::testing
