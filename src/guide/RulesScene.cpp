// The scenes of the rules panel, set up once: a real dealt board for the goal and the opening,
// close views of a few cells for the actions.
#include "RulesScene.h"

#include <algorithm>
#include <array>

#include "Game.h"
#include "ImageList.h"
#include "RulesPages.h"

namespace RulesScenes {
namespace {

// The counters' colours: cornflower blue and medium sea green.
const QColor Blue(0x64, 0x95, 0xED);
const QColor Green(0x3C, 0xB3, 0x71);
const QColor Gold(225, 165, 0);

// The door of a's own byte on its edge with the lower neighbour b, or 0.
std::uint8_t LowerDoor(TPoint a, TPoint b)
{
    if (b == TPoint{a.X - 1, a.Y})
        return DoorLowerLeft;
    if (b == TPoint{a.X - 1, a.Y + 1})
        return DoorDown;
    if (b == TPoint{a.X, a.Y + 1})
        return DoorLowerRight;
    return 0;
}

// Opens the door on the edge between two neighbouring cells, in the byte of the cell that owns it.
void Open(TDoors& doors, TPoint a, TPoint b)
{
    if (const std::uint8_t door = LowerDoor(a, b))
        doors[a] |= door;
    else
        doors[b] |= LowerDoor(b, a);
}

void OpenAll(TDoors& doors, std::initializer_list<std::pair<TPoint, TPoint>> edges)
{
    for (const auto& [a, b] : edges)
        Open(doors, a, b);
}

// The rules deal this board, answering no question.
class TSilentSink : public IMessageSink {
public:
    int ShowMsg(const std::string&, TMsgType) override { return mrYes; }
};

// A board as "Jouer" deals it: its doors, the yellow pellets and the pawns on their start cells.
TRulesScene DealtBoard(bool pawnsBright)
{
    TRulesScene scene;
    scene.WholeBoard = true;
    TGenerator generator(11);
    TSilentSink sink;
    TTorvellaGame game(generator, sink);
    game.btnPlayClick();
    const TGameState& state = game.State();
    scene.Doors = state.Doors;
    for (int i = 1; i <= YPelletCount; ++i)
        scene.Pictures.push_back({state.YPelletsCoord[i], ImgPelletY, TScenePlace::Pellet});
    for (int pawn = 1; pawn <= PawnCount; ++pawn)
        scene.Pawns.push_back({state.PawnCoord[pawn], SideOfPawn(pawn), pawnsBright});
    return scene;
}

TRulesScene Goal()
{
    TRulesScene scene = DealtBoard(true);
    // Each side's goal is ringed in its own colour.
    for (int pawn = 1; pawn <= PawnCount; ++pawn)
        scene.Marks.push_back({PawnStartCells[pawn], TSceneMarkKind::Ring, SideColour(OtherSide(SideOfPawn(pawn)))});
    scene.Arrows.push_back({{2, 1}, {8, 7}, 3.2, Blue});
    scene.Arrows.push_back({{8, 7}, {2, 1}, -3.2, Green});
    return scene;
}

// Nobody has the hand: every pawn is faded; the yellow pellets lie on their fixed cells.
TRulesScene NewGame()
{
    TRulesScene scene = DealtBoard(false);
    for (int i = 1; i <= YPelletCount; ++i)
        scene.Marks.push_back({YPelletStartCells[i], TSceneMarkKind::Ring, Gold});
    return scene;
}

// One door and one wall of the pawn's cell, ringed.
TRulesScene Doors()
{
    TRulesScene scene;
    scene.Across = 5.0;
    OpenAll(scene.Doors, {{{4, 5}, {5, 5}}, {{4, 5}, {3, 6}}, {{5, 4}, {5, 5}}, {{3, 5}, {3, 4}}, {{4, 6}, {5, 6}},
                          {{5, 5}, {6, 5}}});
    scene.Pawns = {{{4, 5}, 1, true}};
    scene.Marks = {{{4, 5}, TSceneMarkKind::EdgeRing, Allowed, {5, 5}},
                   {{4, 5}, TSceneMarkKind::EdgeRing, Forbidden, {4, 4}}};
    return scene;
}

TRulesScene ChoosePawn()
{
    TRulesScene scene;
    OpenAll(scene.Doors, {{{4, 5}, {5, 5}}, {{4, 5}, {4, 4}}, {{4, 4}, {5, 3}}, {{2, 6}, {3, 6}}, {{5, 5}, {5, 6}}});
    scene.Pawns = {{{4, 5}, 1, true}, {{2, 6}, 1, false}, {{6, 4}, 2, false}};
    scene.Pictures = {{{5, 5}, ImgMove, TScenePlace::Move}, {{4, 4}, ImgTurnL, TScenePlace::TurnLeft}};
    scene.Counter = {1, 3};
    return scene;
}

// A close view of one neighbouring cell and its three zones.
TRulesScene Zones()
{
    TRulesScene scene;
    scene.Focus = {5, 5};
    scene.Across = 4.2;
    OpenAll(scene.Doors, {{{5, 5}, {4, 5}}, {{5, 5}, {5, 6}}, {{6, 4}, {6, 5}}});
    scene.Pawns = {{{4, 5}, 1, true}};
    scene.Zones = {{5, 5}};
    return scene;
}

TRulesScene TurnCell()
{
    TRulesScene scene;
    scene.Focus = {2, 4};
    // (1,3) has no door, (2,4) all six, (2,3) some: only (2,3) turns.
    WriteCellDoors(scene.Doors, {2, 3}, 2 | 16 | 32);
    WriteCellDoors(scene.Doors, {2, 4}, AllDoorsOpen);
    OpenAll(scene.Doors, {{{1, 4}, {0, 4}}, {{3, 4}, {3, 3}}});
    scene.Pawns = {{{1, 4}, 1, true}, {{1, 5}, 1, false}};
    scene.Pictures = {{{2, 3}, ImgTurnL, TScenePlace::TurnLeft}, {{2, 3}, ImgTurnR, TScenePlace::TurnRight}};
    for (TPoint cell : {TPoint{1, 3}, TPoint{2, 4}, TPoint{1, 5}, TPoint{0, 5}, TPoint{0, 4}})
        scene.Marks.push_back({cell, TSceneMarkKind::Cross, Forbidden});
    return scene;
}

TRulesScene MovePawn()
{
    TRulesScene scene;
    OpenAll(scene.Doors, {{{4, 5}, {5, 5}}, {{4, 5}, {4, 6}}, {{4, 5}, {3, 6}}, {{5, 4}, {5, 5}}, {{3, 5}, {3, 4}},
                          {{4, 6}, {5, 6}}});
    scene.Pawns = {{{4, 5}, 1, true}, {{3, 6}, 2, false}};
    scene.Pictures = {{{5, 5}, ImgMove, TScenePlace::Move}, {{4, 6}, ImgMove, TScenePlace::Move}};
    return scene;
}

// The first pawn made the turn's first two actions and can no longer be chosen; the other one is.
TRulesScene BothPawns()
{
    TRulesScene scene;
    OpenAll(scene.Doors, {{{3, 5}, {3, 4}}, {{3, 4}, {4, 3}}, {{5, 5}, {5, 4}}, {{5, 5}, {4, 6}}, {{6, 5}, {6, 6}},
                          {{2, 5}, {3, 5}}});
    scene.Pawns = {{{3, 5}, 1, false}, {{5, 5}, 1, true}, {{7, 3}, 2, false}};
    scene.Labels = {{{3, 4}, 1, {0, 0}}, {{3, 5}, 2, {0.5, -0.45}}};
    scene.Marks = {{{3, 5}, TSceneMarkKind::Cross, Forbidden}};
    scene.Pictures = {{{5, 4}, ImgMove, TScenePlace::Move}, {{6, 5}, ImgTurnR, TScenePlace::TurnRight}};
    scene.Counter = {1, 1};
    return scene;
}

// Blue's opening turn, numbered, and the counters it shows, Green's first turn after it.
TRulesScene WorkedTurn()
{
    TRulesScene scene;
    scene.Focus = {4, 6};
    scene.Nudge = {-0.75, 0};
    scene.Across = 8.5;
    OpenAll(scene.Doors, {{{3, 5}, {4, 5}}, {{4, 4}, {4, 3}}, {{4, 4}, {5, 4}}, {{3, 7}, {4, 7}}, {{4, 5}, {5, 5}},
                          {{2, 6}, {3, 6}}});
    scene.Pawns = {{{3, 5}, 1, true}, {{3, 7}, 1, false}, {{7, 4}, 2, false}};
    scene.Pictures = {{{4, 4}, ImgTurnL, TScenePlace::TurnLeft},
                      {{4, 5}, ImgMove, TScenePlace::Move},
                      {{4, 7}, ImgMove, TScenePlace::Move}};
    scene.Labels = {{{4, 4}, 1, {0.15, 0.2}}, {{4, 5}, 2, {0.65, -0.1}}, {{4, 7}, 3, {0.65, -0.1}}};
    scene.CounterSteps = {{1, 3}, {1, 2}, {1, 1}, {1, 0}, {2, 4}};
    return scene;
}

// The pawn goes back to the cell it came from, which is free.
TRulesScene Undo()
{
    TRulesScene scene;
    OpenAll(scene.Doors, {{{4, 5}, {5, 5}}, {{5, 5}, {5, 4}}, {{4, 5}, {4, 6}}, {{6, 4}, {6, 5}}});
    scene.Pawns = {{{5, 5}, 1, true}, {{3, 6}, 1, false}, {{6, 3}, 2, false}, {{3, 7}, 2, false}};
    scene.UndoArrow = true;
    scene.UndoFrom = {5, 5};
    scene.UndoTo = {5, 4};
    scene.Counter = {1, 2};
    return scene;
}

// Two of the pellets' fixed cells beside the pawn: one it can reach, one behind a wall.
TRulesScene YellowPellets()
{
    TRulesScene scene;
    OpenAll(scene.Doors, {{{4, 5}, {5, 5}}, {{4, 5}, {3, 5}}, {{5, 5}, {5, 4}}, {{3, 6}, {4, 6}}});
    scene.Pawns = {{{4, 5}, 1, true}, {{3, 6}, 1, false}};
    scene.Pictures = {{{5, 5}, ImgPelletY, TScenePlace::Pellet},
                      {{5, 5}, ImgMove, TScenePlace::Move},
                      {{4, 4}, ImgPelletY, TScenePlace::Pellet}};
    scene.Strip = {{ImgPelletY, false}, {ImgPelletY, false}};
    return scene;
}

// The doors round the pawn that the power pellet pages share.
TDoors PowerDoors()
{
    TDoors doors;
    OpenAll(doors, {{{4, 5}, {5, 5}}, {{4, 5}, {3, 6}}, {{4, 4}, {5, 3}}, {{4, 4}, {3, 4}}, {{4, 4}, {4, 5}},
                    {{5, 5}, {5, 6}}});
    return doors;
}

// An orange pellet in use, blinking in the reserve, and the neighbouring cell it turns.
TRulesScene PowerPellets()
{
    TRulesScene scene;
    scene.Doors = PowerDoors();
    scene.Pawns = {{{4, 5}, 1, true}, {{2, 6}, 1, false}};
    scene.Pictures = {{{4, 4}, ImgTurnR, TScenePlace::TurnRight}};
    scene.Marks = {{{4, 4}, TSceneMarkKind::Ring, OrangeRing}};
    scene.Strip = {{ImgPelletO, true}, {ImgPelletO, false}, {ImgPelletR, false}, {ImgPelletR, false}};
    return scene;
}

// What each kind turns: orange a neighbour, red the pawn's own cell; here the red one blinks.
TRulesScene OrangeOrRed()
{
    TRulesScene scene;
    scene.Doors = PowerDoors();
    scene.Pawns = {{{4, 5}, 1, true}, {{2, 6}, 1, false}};
    scene.Pictures = {{{4, 5}, ImgTurnL, TScenePlace::Above}};
    scene.Marks = {{{4, 4}, TSceneMarkKind::Ring, OrangeRing}, {{4, 5}, TSceneMarkKind::Ring, RedRing}};
    scene.Strip = {{ImgPelletO, false}, {ImgPelletO, false}, {ImgPelletR, true}, {ImgPelletR, false}};
    return scene;
}

// Blue's second pawn steps onto the last of its goal cells.
TRulesScene Win()
{
    TRulesScene scene;
    scene.Focus = {8, 8};
    scene.Across = 7.5;
    OpenAll(scene.Doors, {{{8, 8}, {8, 9}}, {{8, 8}, {7, 8}}, {{7, 7}, {8, 7}}, {{9, 7}, {9, 8}}, {{6, 8}, {7, 8}}});
    scene.Pawns = {{{9, 8}, 1, false}, {{8, 8}, 1, true}, {{6, 7}, 2, false}, {{7, 5}, 2, false}};
    scene.Marks = {{{9, 8}, TSceneMarkKind::Ring, Blue}, {{8, 9}, TSceneMarkKind::Ring, Blue}};
    scene.Pictures = {{{8, 9}, ImgMove, TScenePlace::Move}};
    scene.Counter = {1, 2};
    return scene;
}

// The computer plays Green: its first turn of four, an action shown on its cell before it is made.
TRulesScene Computer()
{
    TRulesScene scene;
    OpenAll(scene.Doors, {{{5, 4}, {4, 4}}, {{4, 4}, {4, 5}}, {{5, 4}, {6, 4}}, {{3, 5}, {3, 6}}, {{6, 5}, {6, 6}}});
    scene.Pawns = {{{5, 4}, 2, true}, {{6, 6}, 2, false}, {{3, 5}, 1, false}, {{2, 7}, 1, false}};
    scene.Pictures = {{{4, 4}, ImgTurnR, TScenePlace::TurnRight}};
    scene.Counter = {2, 4};
    return scene;
}

} // namespace

QColor SideColour(int side)
{
    return side == 1 ? Blue : Green;
}

const TRulesScene& Scene(int page)
{
    static const std::array<TRulesScene, RulesPages::Count> scenes{
        {Goal(), NewGame(), Doors(), ChoosePawn(), Zones(), TurnCell(), MovePawn(), BothPawns(), WorkedTurn(), Undo(),
         YellowPellets(), PowerPellets(), OrangeOrRed(), Win(), Computer()}};
    return scenes[static_cast<std::size_t>(std::clamp(page, 1, RulesPages::Count) - 1)];
}

} // namespace RulesScenes
