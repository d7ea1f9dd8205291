// The rules treat both sides alike: turned half a turn round the board's centre, Blue's position is
// Green's. The engine must see it so too, or one colour plays weaker than the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <vector>

#include "Blocking.h"
#include "EngineGame.h"
#include "Evaluation.h"

namespace {

TPoint Turned(TPoint c) { return {9 - c.X, 9 - c.Y}; }
int TurnedIndex(int index) { return ai::CellIndex(Turned(ai::CellAt(index))); }

// Blue's first pawn starts where Green's second does once the board is turned, and so on.
int TurnedPawn(int pawn) { return 5 - pawn; }

int TurnedYellow(int pellet)
{
    for (int i = 1; i <= YPelletCount; ++i)
        if (YPelletStartCells[i] == Turned(YPelletStartCells[pellet]))
            return i;
    return 0;
}

ai::TCellSet TurnedSet(const ai::TCellSet& cells)
{
    ai::TCellSet out;
    for (int i = 0; i < BoardDimension * BoardDimension; ++i)
        if (cells.Has(i))
            out.Add(TurnedIndex(i));
    return out;
}

// An edge turned half a turn is the opposite edge of the turned cell, kept in the byte of the cell
// below it: a lower-right edge of (x, y) is the upper-left one of (9 - x, 9 - y), and so on.
TDoors TurnedDoors(const TDoors& doors)
{
    TDoors out;
    for (int y = 0; y < BoardDimension; ++y)
        for (int x = 0; x < BoardDimension; ++x) {
            const std::uint8_t byte = doors[TPoint{x, y}];
            const TPoint holders[] = {{10 - x, 9 - y}, {10 - x, 8 - y}, {9 - x, 8 - y}}; // LL, Down, LR
            for (int bit = 0; bit < 3; ++bit)
                if (((byte >> bit) & 1) && holders[bit].X < BoardDimension && holders[bit].Y >= 0)
                    out[holders[bit]] |= std::uint8_t(1 << bit);
        }
    return out;
}

ai::TPosition TurnedPosition(const ai::TPosition& p)
{
    ai::TPosition q = p;
    q.Doors = TurnedDoors(p.Doors);
    for (int pawn = 1; pawn <= PawnCount; ++pawn)
        q.Pawn[static_cast<std::size_t>(TurnedPawn(pawn) - 1)] =
            std::uint8_t(TurnedIndex(p.Pawn[static_cast<std::size_t>(pawn - 1)]));
    q.YellowOnBoard = 0;
    for (int i = 1; i <= YPelletCount; ++i)
        if ((p.YellowOnBoard >> (i - 1)) & 1)
            q.YellowOnBoard |= std::uint8_t(1 << (TurnedYellow(i) - 1));
    q.YellowHeld = {p.YellowHeld[1], p.YellowHeld[0]};
    q.PowerVisible = std::uint8_t((p.PowerVisible >> 4) | (p.PowerVisible << 4));
    q.Side = std::uint8_t(OtherSide(p.Side));
    q.Acted = std::uint8_t(((p.Acted & 1) << 1) | ((p.Acted >> 1) & 1));
    q.CurPawn = p.CurPawn == 0 ? 0 : std::uint8_t(TurnedPawn(p.CurPawn));
    q.Winner = p.Winner == 0 ? 0 : std::uint8_t(OtherSide(p.Winner));
    q.Barred = TurnedSet(p.Barred);
    q.Turned = TurnedSet(p.Turned);
    return q;
}

ai::TPlay TurnedPlay(ai::TPlay play)
{
    if (play.Kind != ai::TPlayKind::Yellow) {
        play.Pawn = std::uint8_t(TurnedPawn(play.Pawn));
        play.Cell = std::uint8_t(TurnedIndex(play.Cell));
    }
    return play;
}

// Plays, turned or not, written so that sorted lists compare.
std::vector<std::array<int, 4>> Sorted(const ai::TPlayList& plays, bool turn)
{
    std::vector<std::array<int, 4>> out;
    for (const ai::TPlay& play : plays) {
        const ai::TPlay p = turn ? TurnedPlay(play) : play;
        out.push_back({int(p.Kind), p.Pawn, p.Cell, p.Steps});
    }
    std::ranges::sort(out);
    return out;
}

// Positions met in random games from dealt boards, mid-turn and at each turn's end.
struct TWalk {
    std::vector<ai::TPosition> During, Done;
};

TWalk RandomGames(int games, int turns)
{
    TWalk walk;
    std::mt19937 pick(9001);
    for (int game = 0; game < games; ++game) {
        TEngineGame dealt(unsigned(100 + game));
        ai::TPosition p = *ai::PositionToPlay(dealt.S(), 1 + game % 2);
        for (int turn = 0; turn < turns && p.Winner == 0; ++turn) {
            while (p.Winner == 0 && p.Remaining > 0) {
                walk.During.push_back(p);
                std::vector<ai::TPlay> all;
                std::array<int, 2> pawns{};
                const int count = ai::ActingPawns(p, pawns);
                for (int i = 0; i < count; ++i) {
                    ai::TPlayList plays;
                    ai::GeneratePlays(p, pawns[static_cast<std::size_t>(i)], true, plays);
                    all.insert(all.end(), plays.begin(), plays.end());
                }
                if (all.empty())
                    break;
                // Moves more often than turns, so that pawns travel and meet.
                std::vector<ai::TPlay> moves;
                std::ranges::copy_if(all, std::back_inserter(moves),
                                     [](const ai::TPlay& play) { return play.Kind == ai::TPlayKind::Move; });
                const auto& from = !moves.empty() && pick() % 3 != 0 ? moves : all;
                ai::ApplyPlay(p, from[pick() % from.size()]);
            }
            if (p.Winner != 0 || p.Remaining > 0)
                break;
            walk.Done.push_back(p);
            p = ai::NextTurn(p);
        }
    }
    return walk;
}

const TWalk& Walk()
{
    static const TWalk walk = RandomGames(24, 40);
    return walk;
}

TEST(Symmetry, TheTurnedBoardOffersTheSamePlaysWithTheSameEffects)
{
    ASSERT_GT(Walk().During.size(), 1000u);
    for (const ai::TPosition& p : Walk().During) {
        const ai::TPosition q = TurnedPosition(p);
        ASSERT_EQ(TurnedPosition(q), p);
        for (int pawn = p.FirstPawn(); pawn <= p.FirstPawn() + 1; ++pawn) {
            ai::TPlayList mine, twin;
            ai::GeneratePlays(p, pawn, true, mine);
            ai::GeneratePlays(q, TurnedPawn(pawn), true, twin);
            ASSERT_EQ(Sorted(mine, true), Sorted(twin, false)) << "pawn " << pawn;
            // Each play leads to the turned position of its twin.
            for (const ai::TPlay& play : mine) {
                ai::TPosition after = p, twinAfter = q;
                ai::ApplyPlay(after, play);
                ai::ApplyPlay(twinAfter, TurnedPlay(play));
                ASSERT_EQ(TurnedPosition(after), twinAfter);
            }
        }
    }
}

TEST(Symmetry, BothSidesMeasureTheTurnedBoardAlike)
{
    ASSERT_GT(Walk().Done.size(), 200u);
    ai::TRaceMeter meter;
    for (const ai::TPosition& done : Walk().Done) {
        const ai::TPosition twin = TurnedPosition(done);
        for (int side = 1; side <= 2; ++side) {
            const int turnedSide = OtherSide(side);
            ASSERT_EQ(meter.RaceDistance(done, side, {}), meter.RaceDistance(twin, turnedSide, {}));
            ASSERT_EQ(meter.RaceDistance(done, side, done.Turned),
                      meter.RaceDistance(twin, turnedSide, twin.Turned));
            ASSERT_EQ(ai::StuckPawns(done, side, done.Turned), ai::StuckPawns(twin, turnedSide, twin.Turned));
        }
        for (int pawn = 1; pawn <= PawnCount; ++pawn)
            for (int attacker = 1; attacker <= 2; ++attacker)
                ASSERT_EQ(ai::ShutInCost(done, pawn, attacker),
                          ai::ShutInCost(twin, TurnedPawn(pawn), OtherSide(attacker)));
        ai::TSeenTable proofs;
        ai::TMeasure mine{.ProofTable = &proofs}, theirs = mine;
        const ai::TWeights weights{.OwnAction = 4 * ai::PerAction, .ShutInRisk = 10 * ai::PerAction};
        ASSERT_EQ(ai::EvaluateTurn(done, meter, mine, weights), ai::EvaluateTurn(twin, meter, theirs, weights));
        ASSERT_EQ(ai::EvaluateOwnRace(done, meter), ai::EvaluateOwnRace(twin, meter));
    }
}

} // namespace
