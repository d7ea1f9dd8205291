// The engine's memory stays under 64 MB at every level: every allocation of this program is counted
// (its own executable, since it replaces the global operator new), and each search's peak checked.
#include <gtest/gtest.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>

#include "EngineGame.h"
#include "SeenTable.h"

namespace {

std::atomic<long long> Live{0}, Peak{0};

void Count(void* block)
{
    const long long now = Live += static_cast<long long>(malloc_usable_size(block));
    for (long long peak = Peak; now > peak && !Peak.compare_exchange_weak(peak, now);) {
    }
}

} // namespace

void* operator new(std::size_t size)
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr)
        throw std::bad_alloc();
    Count(block);
    return block;
}
namespace {
void Release(void* block)
{
    if (block != nullptr)
        Live -= static_cast<long long>(malloc_usable_size(block));
    std::free(block);
}
} // namespace
void operator delete(void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }

namespace {

constexpr long long Bound = 64LL << 20;

// The most the heap grew above its level before `run`.
template <typename F>
long long PeakGrowth(F run)
{
    const long long before = Live;
    Peak = before;
    run();
    return Peak - before;
}

TEST(Memory, EveryLevelStaysUnderTheBound)
{
    for (unsigned seed : {2u, 9u}) {
        TEngineGame game(seed);
        for (int turn = 0; turn < 6 && !game.Won(); ++turn)
            ASSERT_EQ(game.PlayTurn(ai::TLevel::Greedy, seed + unsigned(turn)), ai::TOutcome::Turn);
        for (ai::TLevel level : ai::AllLevels) {
            const long long grown = PeakGrowth([&] { ai::ChooseTurn(game.S(), game.Side(), level, seed); });
            EXPECT_LT(grown, Bound) << ai::LevelName(level) << " board " << seed;
            EXPECT_GT(grown, 0);
        }
    }
}

// A pawn that cannot act, the other free: the check walks the turn's orders to the end, pellets
// included, with its largest budget. On a board of open doors the free pawn can only walk, and the
// walk is short. Where cells turn and the side holds yellow pellets, the free pawn acts five times
// before the switch and never comes near enough to open a way: the walk runs to millions of
// positions, its table grows to its largest size and its list of positions overflows.
struct TBlockBoard {
    const char* Name;
    bool Turning;   // inner cells with seeded doors, else every door open
    TPoint FreePawn;
    int YellowHeld; // Blue's
};

constexpr TBlockBoard BlockBoards[] = {
    {"open doors", false, {5, 5}, 0},
    {"turning cells, three yellow pellets", true, {7, 6}, 3},
};

TEST(Memory, ProvingABlockStaysUnderTheBound)
{
    for (const TBlockBoard& board : BlockBoards) {
        TEngineGame game(7);
        TGameState& s = game.Test.Edit();
        std::mt19937 doors(7);
        for (std::uint8_t& d : s.Doors.Bytes)
            d = DoorLowerLeft | DoorDown | DoorLowerRight;
        if (board.Turning)
            for (int y = 1; y <= 8; ++y)
                for (int x = 1; x <= 8; ++x)
                    WriteCellDoors(s.Doors, {x, y}, std::uint8_t(doors() % 64));
        // Pawn 2 on the border cell (0, 1): its doors shut, and (1, 1), the one neighbour that turns,
        // without a door (it cannot turn).
        s.Doors[TPoint{0, 1}] = 0;
        s.Doors[TPoint{1, 0}] &= std::uint8_t(~DoorDown);
        WriteCellDoors(s.Doors, {1, 1}, 0);
        s.PawnCoord.Items = {{board.FreePawn, {0, 1}, {2, 7}, {7, 2}}};
        for (int i = 1; i <= board.YellowHeld; ++i)
            s.YPelletsCoord[i].X = -s.YPelletsCoord[i].X;
        s.Players[1].NbYPellets = board.YellowHeld;
        game.Test.GiveHand(1);
        const long long grown = PeakGrowth([&] {
            EXPECT_EQ(ai::CheckTurn(game.S(), 1, {}, 50'000'000), ai::TTurnCheck::CannotPlay) << board.Name;
        });
        EXPECT_LT(grown, Bound) << board.Name;
    }
}

TEST(Memory, ATableNeverGrowsPastItsSize)
{
    ai::TSeenTable table;
    const long long grown = PeakGrowth([&] { table.Start(1'000'000'000); });
    EXPECT_EQ(table.Slots(), ai::TSeenTable::MaxSlots);
    EXPECT_LE(grown, static_cast<long long>(ai::TSeenTable::MaxSlots * sizeof(std::uint64_t)) + 4096);
    // Far more keys than slots: each is taken, older ones give way.
    for (std::uint64_t key = 1; key < 3 * ai::TSeenTable::MaxSlots; ++key)
        table.Insert(key * 0x9E3779B97F4A7C15ull);
    EXPECT_EQ(table.Slots(), ai::TSeenTable::MaxSlots);
}

} // namespace
