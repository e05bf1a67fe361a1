// The reels pull every symbol they show from the feeder, a call each, so feeding must never allocate.
#include "slotmath/Machine.h"
#include "slotmath/StartData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {

// Allocations are counted while a test asks for it. The replacements serve the whole test program.
thread_local bool counting = false;
long allocations = 0;

} // namespace

void* operator new(std::size_t size) {
    allocations += counting ? 1 : 0;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace gw {
namespace {

using namespace slotmath;

/// Pulls every symbol the reels have still to show, as the reels do: asking the count, then the symbol.
long pullAll(Feeder& feeder) {
    long pulled = 0;
    for (int reel = 0; reel < kReels; ++reel)
        for (; feeder.remaining(reel) > 0; ++pulled)
            if (feeder.next(reel) < 0)
                return -1;
    return pulled;
}

TEST(Feeder, FeedsWholeGamesWithLongSpinsAndNudgesWithoutAllocating) {
    Machine machine(3);
    ASSERT_TRUE(machine.load(builtInStartData()));
    Feeder& feeder = machine.feeder();
    long pulled = 0;
    int nudges = 0;
    int longSpins = 0;
    for (int game = 0; game < 3000; ++game) {
        machine.wallet().setMoney(1'000'000);
        do {
            ASSERT_TRUE(machine.start());
            PerReel<int> counts{1, 6, 11, 16, 21};
            int extra = 0;
            for (int reel = 0; reel < kReels; ++reel)
                if (contains(machine.longSpins(), reel))
                    counts[reel] += extra += 20;
            longSpins += extra > 0;
            counting = true;
            feeder.setSymbolCount(counts);
            long spinPulls = pullAll(feeder);
            if (machine.spin().hasNudge()) {
                ++nudges;
                feeder.armNudge();
                spinPulls += pullAll(feeder);
            }
            counting = false;
            ASSERT_GT(spinPulls, 0);
            pulled += spinPulls;
        } while (machine.volcano().isActive() && !machine.volcano().isClosing());
        machine.registerLoveWin();
        machine.wallet().takeWin();
    }
    EXPECT_EQ(allocations, 0);
    // It did feed whole games, long spins and nudges among them.
    EXPECT_GE(pulled, 3000 * (55 + 5 * Feeder::kExtraSymbols));
    EXPECT_GT(longSpins, 10);
    EXPECT_GT(nudges, 10);
}

} // namespace
} // namespace gw
