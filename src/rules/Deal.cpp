// A new game: the question before abandoning one, and the board dealt by a fixed order of draws.
#include <string>

#include "DealNumber.h"
#include "Game.h"
#include "GameTexts.h"

namespace {

// One random door set: no door, or one of the three lower doors; false (byte untouched) one time in 8.
bool RandomDoors(TGenerator& generator, std::uint8_t& doors)
{
    switch (Random(generator, 8)) {
    case 0: doors = 0; return true;
    case 1: case 2: doors = DoorLowerLeft; return true;
    case 3: case 4: doors = DoorDown; return true;
    case 5: case 6: doors = DoorLowerRight; return true;
    default: return false;
    }
}

// A lone side door gets its mirror partner, so the mirror cell keeps the first cell's look.
std::uint8_t MadeSymmetric(std::uint8_t doors)
{
    const bool left = doors & DoorLowerLeft;
    const bool right = doors & DoorLowerRight;
    if (left && !right)
        return doors | DoorLowerRight;
    if (right && !left)
        return doors | DoorLowerLeft;
    return doors;
}

void SetBit(std::uint8_t& byte, std::uint8_t bit, bool on)
{
    byte = on ? (byte | bit) : (byte & static_cast<std::uint8_t>(~bit));
}

// The two halves as mirror pairs about the centre line.
void DrawHalves(TDoors& doors, TGenerator& generator)
{
    constexpr std::uint8_t TwoDoorSets[] = {DoorLowerLeft | DoorDown, DoorLowerLeft | DoorLowerRight,
                                            DoorDown | DoorLowerRight};
    for (int y = 0; y <= 7; ++y)
        for (int x = 1; x <= 8 - y; ++x) {
            std::uint8_t d = 0;
            if (!RandomDoors(generator, d))
                d = TwoDoorSets[Random(generator, 3)];
            doors[{x, y}] = d;
            if (!RandomDoors(generator, d) || d == 0)
                d = MadeSymmetric(d);
            doors[{9 - y, 9 - x}] = d;
        }
}

// Doors along the board's two lower edges, drawn as mirror pairs.
void DrawLowerEdges(TDoors& doors, TGenerator& generator)
{
    for (int y = 2; y <= 8; ++y) {
        const bool open = Random(generator, 2) == 0;
        doors[{0, y}] = open ? DoorLowerRight : 0;
        doors[{9 - y, 9}] = open ? DoorLowerLeft : 0;
    }
}

// The bottom doors of the centre line. Its side doors are cleared first, so that a board
// depends only on the draws and never on what the rotations of an earlier game left there.
void DrawCentreLine(TDoors& doors, TGenerator& generator)
{
    for (int i = 0; i <= 8; ++i) {
        std::uint8_t& byte = doors[{9 - i, i}];
        byte &= static_cast<std::uint8_t>(~(DoorLowerLeft | DoorLowerRight));
        SetBit(byte, DoorDown, Random(generator, 3) == 0);
    }
}

// The cells round the four start cells: fixed writes and two draws that keep both corners fair.
void DrawStartCorners(TDoors& doors, TGenerator& generator)
{
    doors[{1, 0}] = DoorLowerRight;
    doors[{8, 8}] = DoorLowerRight;
    doors[{8, 9}] = (doors[{2, 0}] & DoorLowerLeft) ? DoorLowerLeft : 0;

    const int r = Random(generator, 3);
    doors[{0, 1}] = r == 1 ? 0 : DoorLowerRight;
    SetBit(doors[{9, 7}], DoorLowerRight, r != 1);
    SetBit(doors[{1, 1}], DoorLowerLeft, r != 0);
    doors[{9, 8}] = r == 0 ? 0 : DoorLowerLeft;

    if (Random(generator, 2) == 0) {
        doors[{1, 1}] |= DoorLowerRight;
        doors[{8, 7}] |= DoorLowerRight;
    } else {
        doors[{2, 1}] |= DoorLowerLeft;
        doors[{8, 8}] |= DoorLowerLeft;
    }
}

} // namespace

bool TTorvellaGame::MayAbandon()
{
    if (PelletMode() || ActionInProgress())
        return false;
    return (FState.GameMode != ModeBlue && FState.GameMode != ModeGreen)
           || FMessages.ShowMsg(GameTexts::AbandonQuestion, mtQuestion) == mrYes;
}

void TTorvellaGame::btnPlayClick()
{
    if (MayAbandon())
        DealBoard();
}

void TTorvellaGame::PlayNumberedDeal(int number)
{
    if (IsDealNumber(number) && MayAbandon())
        DealNumbered(number);
}

void TTorvellaGame::SetNumberedDeals(bool on)
{
    FNumberedDeals = on;
}

void TTorvellaGame::AbandonGame()
{
    // Whatever was under way ends here: the new board redraws every door, the turning cell's too.
    FState.Animating = false;
    FState.Animation = TAnimationRequest{};
    FState.Repeating = false;
    FState.PelletInUse = 0;
    FState.IsUndo = false;
    FState.PendingAction.Action = ActionNone;
    DealBoard();
}

void TTorvellaGame::DealBoard()
{
    if (FNumberedDeals) {
        DealNumbered(RandomDealNumber(FGenerator));
        return;
    }
    DrawBoard(FGenerator);
    FState.DealNumber = 0;
    SetUpPieces();
}

void TTorvellaGame::DealNumbered(int number)
{
    TGenerator generator = DealGenerator(number);
    DrawBoard(generator);
    FState.DealNumber = number;
    SetUpPieces();
}

void TTorvellaGame::DealDoors(const TDoors& doors)
{
    FState.Doors = doors;
    FState.DealNumber = 0;
    SetUpPieces();
}

void TTorvellaGame::DrawBoard(TGenerator& generator)
{
    DrawHalves(FState.Doors, generator);
    DrawLowerEdges(FState.Doors, generator);
    DrawCentreLine(FState.Doors, generator);
    DrawStartCorners(FState.Doors, generator);
}

void TTorvellaGame::SetUpPieces()
{

    FState.YPelletsCoord = YPelletStartCells;
    FState.PawnCoord = PawnStartCells;
    for (int side = 1; side <= 2; ++side) {
        FState.Players[side] = TPlayer{};
        FState.CounterText[side].clear();
        FState.YStripHand[side] = false;
    }
    for (int i = 1; i <= PowerPelletCount; ++i)
        FState.ORPellets[i] = TPowerPellet{true, false};
    FState.UndoEnabled = false;
    FState.CurPawn = 0;
    ComputeActions();
    FState.GameMode = ModeDealt;
    FHistory.Dealt(FState);
}
