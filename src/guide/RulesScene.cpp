// The seven scenes of the rules panel, set up once: a real dealt board for the goal, close views of
// a few cells for the actions.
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
const QColor Forbidden(200, 30, 30);
const QColor Orange(245, 130, 20);
const QColor Red(215, 35, 35);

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

TRulesScene Goal()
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
    for (int pawn = 1; pawn <= PawnCount; ++pawn) {
        const int side = SideOfPawn(pawn);
        scene.Pawns.push_back({state.PawnCoord[pawn], side, true});
        // Each side's goal is ringed in its own colour.
        scene.Marks.push_back({PawnStartCells[pawn], TSceneMarkKind::Ring, SideColour(OtherSide(side))});
    }
    scene.Arrows.push_back({{2, 1}, {8, 7}, 3.2, Blue});
    scene.Arrows.push_back({{8, 7}, {2, 1}, -3.2, Green});
    return scene;
}

TRulesScene Turn()
{
    TRulesScene scene;
    OpenAll(scene.Doors, {{{4, 5}, {5, 5}}, {{4, 5}, {4, 4}}, {{4, 4}, {5, 3}}, {{2, 6}, {3, 6}}, {{5, 5}, {5, 6}}});
    scene.Pawns = {{{4, 5}, 1, true}, {{2, 6}, 1, false}, {{6, 4}, 2, false}};
    scene.Pictures = {{{5, 5}, ImgMove, TScenePlace::Move}, {{4, 4}, ImgTurnL, TScenePlace::TurnLeft}};
    scene.Counters = {{1, 3}, {2, 4}};
    return scene;
}

TRulesScene Rotation()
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

TRulesScene Move()
{
    TRulesScene scene;
    OpenAll(scene.Doors, {{{4, 5}, {5, 5}}, {{4, 5}, {4, 6}}, {{4, 5}, {3, 6}}, {{5, 4}, {5, 5}}, {{3, 5}, {3, 4}},
                          {{4, 6}, {5, 6}}});
    scene.Pawns = {{{4, 5}, 1, true}, {{3, 6}, 2, false}};
    scene.Pictures = {{{5, 5}, ImgMove, TScenePlace::Move}, {{4, 6}, ImgMove, TScenePlace::Move}};
    return scene;
}

TRulesScene YellowPellets()
{
    TRulesScene scene;
    OpenAll(scene.Doors, {{{4, 5}, {5, 5}}, {{4, 5}, {3, 5}}, {{5, 5}, {5, 4}}, {{3, 6}, {4, 6}}});
    scene.Pawns = {{{4, 5}, 1, true}, {{3, 6}, 1, false}};
    scene.Pictures = {{{5, 5}, ImgPelletY, TScenePlace::Pellet},
                      {{5, 5}, ImgMove, TScenePlace::Move},
                      {{5, 3}, ImgPelletY, TScenePlace::Pellet}};
    scene.Strip = {{ImgPelletY, false}, {ImgPelletY, false}};
    return scene;
}

TRulesScene PowerPellets()
{
    TRulesScene scene;
    OpenAll(scene.Doors, {{{4, 5}, {5, 5}}, {{4, 5}, {3, 6}}, {{4, 4}, {5, 3}}, {{4, 4}, {3, 4}}, {{4, 4}, {4, 5}},
                          {{5, 5}, {5, 6}}});
    scene.Pawns = {{{4, 5}, 1, true}, {{2, 6}, 1, false}};
    scene.Pictures = {{{4, 4}, ImgTurnR, TScenePlace::TurnRight}, {{4, 5}, ImgTurnL, TScenePlace::Above}};
    scene.Marks = {{{4, 4}, TSceneMarkKind::Ring, Orange}, {{4, 5}, TSceneMarkKind::Ring, Red}};
    scene.Strip = {{ImgPelletO, true}, {ImgPelletO, false}, {ImgPelletR, false}, {ImgPelletR, false}};
    return scene;
}

TRulesScene UndoAndComputer()
{
    TRulesScene scene;
    OpenAll(scene.Doors, {{{4, 5}, {5, 5}}, {{5, 5}, {5, 4}}, {{4, 5}, {4, 6}}, {{6, 4}, {6, 5}}});
    scene.Pawns = {{{5, 5}, 1, true}, {{4, 5}, 1, false}, {{6, 3}, 2, false}, {{3, 7}, 2, false}};
    scene.UndoArrow = true;
    scene.UndoFrom = {5, 5};
    scene.UndoTo = {4, 5};
    scene.Counters = {{1, 2}};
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
        {Goal(), Turn(), Rotation(), Move(), YellowPellets(), PowerPellets(), UndoAndComputer()}};
    return scenes[static_cast<std::size_t>(std::clamp(page, 1, RulesPages::Count) - 1)];
}

} // namespace RulesScenes
