// Playing the try-it positions: a small walker that clicks each side's pawns along open doors, both
// pawns acting in every turn, until Blue's pawns stand where the page wants them at the end of a
// green turn.
#include "TryPositions.h"

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <vector>

#include "Game.h"

namespace TryPositions {
namespace {

constexpr int MaxTurns = 60;

// The board of every try-it position: doors open but round a few cells with two or three doors, which
// stand by the practice cells and, with their walls, make their neighbours turn too.
TDoors TryBoard()
{
    TDoors doors;
    for (int x = 0; x < BoardDimension; ++x)
        for (int y = 0; y < BoardDimension; ++y)
            if (IsInnerCell({x, y}))
                OpenCellDoors(doors, {x, y});
    // The border's own edges between two border cells.
    for (int x = 0; x < BoardDimension; ++x)
        for (int y = 0; y < BoardDimension; ++y) {
            const TPoint cell{x, y};
            if (!IsBoardCell(cell))
                continue;
            if (IsBoardCell({x - 1, y}))
                doors[cell] |= DoorLowerLeft;
            if (IsBoardCell({x - 1, y + 1}))
                doors[cell] |= DoorDown;
            if (IsBoardCell({x, y + 1}))
                doors[cell] |= DoorLowerRight;
        }
    // But never between a side's two start cells, as on every dealt board: no turn opens that edge.
    doors[PawnStartCells[1]] &= static_cast<std::uint8_t>(~DoorDown);
    doors[PawnStartCells[3]] &= static_cast<std::uint8_t>(~DoorDown);
    constexpr std::pair<TPoint, std::uint8_t> walled[] = {
        {{3, 4}, 2 | 16 | 32}, {{5, 2}, 1 | 4 | 8}, {{2, 6}, 1 | 2 | 16}, {{6, 6}, 4 | 32},
        {{2, 2}, 1 | 8},       {{7, 3}, 2 | 8 | 16}, {{5, 7}, 1 | 4},     {{7, 8}, 2 | 32}};
    for (const auto& [cell, code] : walled)
        WriteCellDoors(doors, cell, code);
    return doors;
}

// The same board, Blue's second start cell (0,1) closed all round; its one inner neighbour (1,1) has
// no door, so that nothing there turns either. (2,1) has none too: it is the one cell that the first
// pawn could turn in its two actions (from (2,0), ordinarily or with an orange pellet), and turning it
// would give (1,1) a door, which the shut-in pawn could then turn.
TDoors ShutInBoard()
{
    TDoors doors = TryBoard();
    WriteCellDoors(doors, {1, 1}, 0);
    WriteCellDoors(doors, {2, 1}, 0);
    doors[{0, 1}] &= static_cast<std::uint8_t>(~DoorLowerRight); // its edge with (0,2)
    return doors;
}

class TSilentSink : public IMessageSink {
public:
    int ShowMsg(const std::string&, TMsgType) override { return mrYes; }
};

class TWalker {
public:
    TWalker(TTorvellaGame& game, const TArray1<TPoint, PawnCount>& targets) : FGame(game), FTargets(targets) {}

    // Plays whole turns, Blue opening, until Blue's pawns are on their cells after a green turn.
    bool Walk()
    {
        for (int turn = 0; turn < MaxTurns; ++turn) {
            const int side = turn % 2 == 0 ? 1 : 2;
            if (!PlayTurn(side))
                return false;
            if (side == 2 && On(1) && On(2))
                return true;
        }
        return false;
    }

private:
    const TGameState& State() const { return FGame.State(); }
    bool On(int pawn) const { return State().PawnCoord[pawn] == FTargets[pawn]; }

    // A pawn may stand on a cell: on the board, free, with no yellow pellet to pick up, and no goal
    // cell but its own target (a pawn of its side arriving there could win the game).
    bool Free(int pawn, TPoint cell) const
    {
        if (!IsBoardCell(cell))
            return false;
        if (cell == FTargets[pawn])
            return PawnOn(cell) == 0 || PawnOn(cell) == pawn;
        if (PawnOn(cell) != 0 && PawnOn(cell) != pawn)
            return false;
        for (int i = 1; i <= YPelletCount; ++i)
            if (State().YPelletsCoord[i] == cell)
                return false;
        return !IsGoalCell(SideOfPawn(pawn), cell);
    }
    int PawnOn(TPoint cell) const
    {
        for (int pawn = 1; pawn <= PawnCount; ++pawn)
            if (State().PawnCoord[pawn] == cell)
                return pawn;
        return 0;
    }
    // The cells a pawn on cell can enter through an open door.
    std::vector<TPoint> Steps(int pawn, TPoint cell) const
    {
        std::vector<TPoint> steps;
        for (const TNeighbourEdge& edge : NeighbourEdges) {
            const TPoint next{cell.X + edge.Dx, cell.Y + edge.Dy};
            if (!IsBoardCell(next) || !Free(pawn, next))
                continue;
            const std::uint8_t byte = edge.InNeighbourByte ? State().Doors[next] : State().Doors[cell];
            if ((byte & edge.Door) != 0)
                steps.push_back(next);
        }
        return steps;
    }
    // Whether the pawn can stand on its target after exactly `count` more steps from cell.
    bool Reaches(int pawn, TPoint cell, int count) const
    {
        std::vector<TPoint> layer{cell};
        for (int i = 0; i < count; ++i) {
            std::vector<TPoint> next;
            for (TPoint c : layer)
                for (TPoint s : Steps(pawn, c))
                    if (std::find(next.begin(), next.end(), s) == next.end())
                        next.push_back(s);
            layer = std::move(next);
        }
        return std::find(layer.begin(), layer.end(), FTargets[pawn]) != layer.end();
    }
    // The fewest steps from cell to the pawn's target, the other pawns where they stand.
    int Distance(int pawn, TPoint cell) const
    {
        std::vector<TPoint> layer{cell}, seen{cell};
        for (int d = 0; !layer.empty(); ++d) {
            std::vector<TPoint> next;
            for (TPoint c : layer) {
                if (c == FTargets[pawn])
                    return d;
                for (TPoint s : Steps(pawn, c))
                    if (std::find(seen.begin(), seen.end(), s) == seen.end()) {
                        seen.push_back(s);
                        next.push_back(s);
                    }
            }
            layer = std::move(next);
        }
        return 1000;
    }
    // How far a pawn is left from where it should end this turn after `count` steps.
    int Miss(int pawn, int count) const
    {
        const TPoint at = State().PawnCoord[pawn];
        if (Reaches(pawn, at, count))
            return 0;
        const int d = Distance(pawn, at);
        return d >= count ? d - count : 1;
    }

    bool PlayTurn(int side)
    {
        const int a = side == 1 ? 1 : 3, b = a + 1;
        // The turn's size shows once the side has the hand.
        if (!Select(a))
            return false;
        const int actions = State().Players[side].RemainingActions;
        int best = 1, bestMiss = INT_MAX;
        for (int forA = 1; forA < actions; ++forA) {
            const int miss = Miss(a, forA) + Miss(b, actions - forA);
            if (miss < bestMiss) {
                best = forA;
                bestMiss = miss;
            }
        }
        // The pawn with more actions starts, and the two take turns: never all but the last by one.
        int left[2] = {best, actions - best};
        int who = left[0] >= left[1] ? 0 : 1;
        while (left[0] + left[1] > 0) {
            if (left[who] == 0)
                who = 1 - who;
            if (!Step(who == 0 ? a : b, left[who]))
                return false;
            --left[who];
            who = 1 - who;
        }
        return State().Players[side].RemainingActions == 0;
    }

    bool Select(int pawn)
    {
        if (State().CurPawn != pawn) {
            FGame.PointPawn(pawn);
            FGame.FormMouseDown();
        }
        return State().CurPawn == pawn;
    }

    // One move of the pawn, `count` of its steps left in this turn this one included.
    bool Step(int pawn, int count)
    {
        if (!Select(pawn))
            return false;
        const std::vector<TPoint> steps = Steps(pawn, State().PawnCoord[pawn]);
        if (steps.empty())
            return false;
        TPoint chosen = steps.front();
        int chosenDistance = INT_MAX;
        for (TPoint s : steps) {
            if (Reaches(pawn, s, count - 1)) {
                chosen = s;
                break;
            }
            if (const int d = Distance(pawn, s); d < chosenDistance) {
                chosen = s;
                chosenDistance = d;
            }
        }
        FGame.PointZone(chosen, ActionMove);
        FGame.FormMouseDown();
        return State().PawnCoord[pawn] == chosen;
    }

    TTorvellaGame& FGame;
    TArray1<TPoint, PawnCount> FTargets;
};

// The cell beside a goal cell through an open door, for the pawn that is to win by entering it.
TPoint BesideGoal(const TGameState& state, TPoint goal)
{
    for (const TNeighbourEdge& edge : NeighbourEdges) {
        const TPoint next{goal.X + edge.Dx, goal.Y + edge.Dy};
        if (!IsBoardCell(next) || IsGoalCell(1, next))
            continue;
        const std::uint8_t byte = edge.InNeighbourByte ? state.Doors[next] : state.Doors[goal];
        if ((byte & edge.Door) != 0)
            return next;
    }
    return goal;
}

TPosition Play(TKind kind)
{
    TGenerator generator(1);
    TSilentSink sink;
    TTorvellaGame game(generator, sink);
    game.SetAnimations(false);
    game.DealDoors(kind == TKind::ShutIn ? ShutInBoard() : TryBoard());
    TPosition position;
    position.AsPlanned = true;
    if (kind == TKind::Practice || kind == TKind::Finish) {
        TArray1<TPoint, PawnCount> targets;
        for (int pawn = 1; pawn <= 2; ++pawn)
            targets[pawn] = BluePawnCell(kind, pawn);
        targets[3] = kind == TKind::Practice ? TPoint{7, 6} : TPoint{5, 6};
        targets[4] = kind == TKind::Practice ? TPoint{6, 8} : TPoint{6, 3};
        position.AsPlanned = TWalker(game, targets).Walk();
    }
    game.SetAnimations(true);
    position.State = game.State();
    position.State.PendingAction = {};
    return position;
}

} // namespace

TPoint BluePawnCell(TKind kind, int pawn)
{
    switch (kind) {
    case TKind::Opening:
    case TKind::ShutIn: return PawnStartCells[pawn];
    // Both beside the yellow pellet on (4,4).
    case TKind::Practice: return pawn == 1 ? TPoint{4, 3} : TPoint{3, 5};
    case TKind::Finish: {
        if (pawn == 1)
            return PawnStartCells[3];
        static const TPoint beside = [] {
            TGameState board;
            board.Doors = TryBoard();
            return BesideGoal(board, PawnStartCells[4]);
        }();
        return beside;
    }
    }
    return {};
}

const TPosition& Position(TKind kind)
{
    static std::array<std::optional<TPosition>, 4> positions;
    std::optional<TPosition>& position = positions[static_cast<std::size_t>(kind)];
    if (!position)
        position = Play(kind);
    return *position;
}

} // namespace TryPositions
