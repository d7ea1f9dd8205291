// Benchmarks of the computer opponent: move generation, the race evaluation, a whole-turn
// enumeration and each level's choice of a turn, on positions from a seeded game.
#include <benchmark/benchmark.h>

#include <vector>

#include "Distance.h"
#include "EngineGame.h"
#include "Evaluation.h"
#include "TurnSearch.h"

namespace {

// Positions in the middle of a game: greedy against greedy, a few turns in.
const std::vector<TGameState>& MiddleGames()
{
    static const std::vector<TGameState> states = [] {
        std::vector<TGameState> out;
        for (unsigned seed = 1; out.size() < 8; ++seed) {
            TEngineGame game(seed);
            for (int turn = 0; turn < 6 && !game.Won(); ++turn)
                if (game.PlayTurn(ai::TLevel::Greedy, seed + unsigned(turn)) != ai::TOutcome::Turn)
                    break;
            if (!game.Won() && ai::SideToAct(game.S()) != 0 &&
                ai::PositionToPlay(game.S(), ai::SideToAct(game.S())))
                out.push_back(game.S());
        }
        return out;
    }();
    return states;
}

ai::TPosition PositionOf(const TGameState& s)
{
    return *ai::PositionToPlay(s, ai::SideToAct(s));
}

void BM_GeneratePlays(benchmark::State& state)
{
    const ai::TPosition p = PositionOf(MiddleGames()[0]);
    ai::TPlayList plays;
    for (auto _ : state) {
        ai::GeneratePlays(p, p.FirstPawn(), true, plays);
        ai::GeneratePlays(p, p.FirstPawn() + 1, true, plays);
        benchmark::DoNotOptimize(plays.Count);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_GeneratePlays);

void BM_ApplyPlay(benchmark::State& state)
{
    const ai::TPosition p = PositionOf(MiddleGames()[0]);
    ai::TPlayList plays;
    ai::GeneratePlays(p, p.FirstPawn(), true, plays);
    for (auto _ : state)
        for (const ai::TPlay& play : plays) {
            ai::TPosition next = p;
            ai::ApplyPlay(next, play);
            benchmark::DoNotOptimize(next.Hash());
        }
    state.SetItemsProcessed(state.iterations() * plays.Count);
}
BENCHMARK(BM_ApplyPlay);

void BM_EvaluateTurn(benchmark::State& state)
{
    // A new door grid each time, as after a turn of a cell: the distance maps are worked out afresh.
    ai::TPosition p = PositionOf(MiddleGames()[0]);
    ai::TRaceMeter meter;
    ai::TSeenTable proofs;
    const ai::TWeights weights;
    for (auto _ : state) {
        p.Turned.Low ^= 1;
        ai::TMeasure measure{.ProofTable = &proofs};
        benchmark::DoNotOptimize(ai::EvaluateTurn(p, meter, measure, weights));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateTurn);

// Every complete turn of the side to play, without evaluating them: positions per second.
class TCount final : public ai::ITurnVisitor {
public:
    void OnTurn(const ai::TPosition&, const std::vector<ai::TPlay>&) override { ++Turns; }
    long long Turns = 0;
};
void BM_EnumerateTurns(benchmark::State& state)
{
    long long nodes = 0;
    ai::TSeenTable seen;
    for (auto _ : state)
        for (const TGameState& s : MiddleGames()) {
            TCount count;
            const ai::TSearchLimits limits{.PlainNodes = 10'000'000, .PelletNodes = 10'000'000};
            nodes += ai::EnumerateTurns(PositionOf(s), limits, count, seen).Nodes;
        }
    state.SetItemsProcessed(nodes);
}
BENCHMARK(BM_EnumerateTurns)->Unit(benchmark::kMillisecond);

// One level's choice of a turn, over the eight positions.
void BM_ChooseTurn(benchmark::State& state)
{
    const auto level = static_cast<ai::TLevel>(state.range(0));
    state.SetLabel(std::string(ai::LevelName(level)));
    for (auto _ : state)
        for (const TGameState& s : MiddleGames())
            benchmark::DoNotOptimize(ai::ChooseTurn(s, ai::SideToAct(s), level, 7).Nodes);
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(MiddleGames().size()));
}
BENCHMARK(BM_ChooseTurn)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The window's check that a side can complete its turn, where one pawn has no plain action: every
// order of the other pawn's actions, pellets included, is walked to its end.
void BM_CheckTurn(benchmark::State& state)
{
    TEngineGame game(7);
    TGameState& s = game.Test.Edit();
    for (std::uint8_t& doors : s.Doors.Bytes)
        doors = DoorLowerLeft | DoorDown | DoorLowerRight;
    s.Doors[TPoint{0, 1}] = 0;
    s.Doors[TPoint{1, 0}] &= std::uint8_t(~DoorDown);
    WriteCellDoors(s.Doors, {1, 1}, 0);
    s.PawnCoord.Items = {{{5, 5}, {0, 1}, {2, 7}, {7, 2}}};
    game.Test.GiveHand(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(ai::CheckTurn(game.S(), 1));
}
BENCHMARK(BM_CheckTurn)->Unit(benchmark::kMicrosecond);

} // namespace
