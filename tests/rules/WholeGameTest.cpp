// Whole games from a dealt board to a win, played through the game's commands only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <queue>

#include "Invariants.h"
#include "TestGame.h"

namespace {

// One step of a turn as a player makes it: select a pawn, or act on a candidate.
struct TStep {
    int Pawn = 0; // selection
    TActionType Kind = ActionNone;
    TPoint Cell{};
};

std::string StepText(const TStep& s)
{
    if (s.Pawn != 0)
        return "s" + std::to_string(s.Pawn);
    const char kind = s.Kind == ActionMove ? 'm' : s.Kind == ActionTurnLeft ? 'l' : 'r';
    return kind + std::to_string(s.Cell.X) + "," + std::to_string(s.Cell.Y);
}

// How far a side's pawns are from its goal: an open door costs 1, a wall that a turn could open 3,
// a wall between two border cells cannot be crossed. The two pawns go to different goal cells.
int Distance(const TGameState& s, int side)
{
    auto fromGoal = [&](TPoint goal) {
        std::array<int, 100> dist;
        dist.fill(1 << 20);
        using TItem = std::pair<int, int>;
        std::priority_queue<TItem, std::vector<TItem>, std::greater<>> queue;
        dist[std::size_t(goal.Y * 10 + goal.X)] = 0;
        queue.push({0, goal.Y * 10 + goal.X});
        while (!queue.empty()) {
            const auto [d, at] = queue.top();
            queue.pop();
            if (d != dist[std::size_t(at)])
                continue;
            const TPoint c{at % 10, at / 10};
            for (TPoint step : NeighbourSteps) {
                const TPoint n = Plus(c, step);
                if (!IsBoardCell(n))
                    continue;
                const int cost = DoorOpen(s.Doors, c, step)             ? 1
                                 : IsInnerCell(c) || IsInnerCell(n) ? 3
                                                                    : 1 << 20;
                if (d + cost < dist[std::size_t(n.Y * 10 + n.X)]) {
                    dist[std::size_t(n.Y * 10 + n.X)] = d + cost;
                    queue.push({d + cost, n.Y * 10 + n.X});
                }
            }
        }
        return dist;
    };
    const int first = side == 1 ? 1 : 3;
    const TPoint g1 = side == 1 ? PawnStartCells[3] : PawnStartCells[1];
    const TPoint g2 = side == 1 ? PawnStartCells[4] : PawnStartCells[2];
    const auto d1 = fromGoal(g1), d2 = fromGoal(g2);
    auto at = [](const std::array<int, 100>& d, TPoint c) { return d[std::size_t(c.Y * 10 + c.X)]; };
    const TPoint a = s.PawnCoord[first], b = s.PawnCoord[first + 1];
    return std::min(at(d1, a) + at(d2, b), at(d1, b) + at(d2, a));
}

// A greedy player: a beam search over the side's turn, on private copies of the game, for the
// steps that bring its pawns nearest to the goal (or win).
class TGreedyPlayer {
public:
    std::vector<TStep> PlanTurn(const TGameState& start, int side)
    {
        struct TNode {
            TGameState State;
            std::vector<TStep> Steps;
            int Score;
        };
        std::vector<TNode> beam, done;
        for (int pawn : {side == 1 ? 1 : 3, side == 1 ? 2 : 4}) {
            TStep select{pawn};
            if (auto next = Try(start, select))
                beam.push_back({*next, {select}, 0});
        }
        while (!beam.empty()) {
            std::vector<TNode> next;
            for (const TNode& node : beam) {
                for (const TStep& step : Options(node.State, node.Steps.back().Pawn == 0)) {
                    auto after = Try(node.State, step);
                    if (!after)
                        continue;
                    TNode child{*after, node.Steps, 0};
                    child.Steps.push_back(step);
                    if (after->GameMode == ModeDealt)
                        return child.Steps; // a win
                    if (step.Pawn == 0 && (after->CurPawn != 0 && after->ActionRegionList.empty()))
                        continue; // a dead end that only undo would leave
                    child.Score = Distance(*after, side);
                    (after->Players[side].RemainingActions == 0 ? done : next).push_back(std::move(child));
                }
            }
            std::stable_sort(next.begin(), next.end(), [](const TNode& a, const TNode& b) { return a.Score < b.Score; });
            if (next.size() > 24)
                next.resize(24);
            beam = std::move(next);
        }
        if (done.empty())
            return {};
        return std::min_element(done.begin(), done.end(), [](const TNode& a, const TNode& b) { return a.Score < b.Score; })
            ->Steps;
    }

private:
    // The actions on offer: every candidate action of the current pawn, and selecting the other pawn
    // (not twice running: a selection costs nothing and would go round for ever).
    static std::vector<TStep> Options(const TGameState& s, bool mayReselect)
    {
        std::vector<TStep> options;
        for (const TCellActionRegion& e : s.ActionRegionList) {
            if (e.Move)
                options.push_back({0, ActionMove, e.CellCoord});
            if (e.TurnLeft) {
                options.push_back({0, ActionTurnLeft, e.CellCoord});
                options.push_back({0, ActionTurnRight, e.CellCoord});
            }
        }
        if (s.CurPawn != 0 && mayReselect)
            options.push_back({PartnerOf(s.CurPawn)});
        return options;
    }

    std::optional<TGameState> Try(const TGameState& from, const TStep& step)
    {
        FGame.Edit() = from;
        const std::string error = step.Pawn != 0 ? FGame.Select(step.Pawn) : FGame.Act(step.Kind, step.Cell);
        if (!error.empty())
            return std::nullopt;
        return FGame.S();
    }

    TTestGame FGame{0};
};

struct TWholeGameCase {
    unsigned Seed;
    int Opener;
};

class WholeGame : public testing::TestWithParam<TWholeGameCase> {};

// From a dealt board, both sides race for their goals through real commands until one wins; every
// rule holds after every step and the win deals a fresh board.
TEST_P(WholeGame, PlayedToAWin)
{
    const TWholeGameCase c = GetParam();
    TTestGame game(c.Seed);
    game.Deal();
    TGreedyPlayer player;
    std::string script = "n";
    int side = c.Opener;
    for (int turn = 0; turn < 150; ++turn) {
        const std::vector<TStep> steps = player.PlanTurn(game.S(), side);
        ASSERT_FALSE(steps.empty()) << "no way through turn " << turn << " after: " << script;
        for (const TStep& step : steps) {
            script += " " + StepText(step);
            ASSERT_EQ(game.Run(StepText(step)), "") << script;
            if (!game.Messages.Shown.empty() && game.Messages.Shown.back().Kind == mtFlag) {
                EXPECT_EQ(game.Messages.Shown.back().Text, WinText(side));
                EXPECT_EQ(game.S().GameMode, ModeDealt);
                EXPECT_EQ(InvariantViolations(game.Game), std::vector<std::string>{});
                std::printf("%s wins after %d turns: %s\n", WinText(side).c_str(), turn + 1, script.c_str());
                return;
            }
            ASSERT_EQ(InvariantViolations(game.Game), std::vector<std::string>{}) << script;
        }
        side = OtherSide(side);
    }
    FAIL() << "no win after 150 turns: " << script;
}

INSTANTIATE_TEST_SUITE_P(Table, WholeGame, testing::Values(TWholeGameCase{101, 1}, TWholeGameCase{202, 2}));

} // namespace
