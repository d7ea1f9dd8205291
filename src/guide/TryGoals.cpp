// The try-it pages' tasks and the progress that tells when one is done.
#include "TryGoals.h"

#include <algorithm>
#include <array>

#include "FrenchSpacing.h"
#include "GameTexts.h"
#include "RulesPages.h"

namespace TryGoals {
namespace {

QString Spaced(const char* text)
{
    return QString::fromStdString(GameTexts::FrenchSpacing(text));
}

// Each page's task, or none for a page without a board.
const char* TaskText(int page)
{
    using namespace RulesPages;
    switch (page) {
    case NewGame: return "À vous : ouvrez la partie en cliquant sur un pion, bleu ou vert.";
    case ChoosePawn: return "À vous : choisissez un pion bleu, puis l'autre.";
    case Zones: return "À vous : tournez une case vers la gauche, une vers la droite, et déplacez un pion.";
    case TurnCell: return "À vous : choisissez un pion bleu, tournez une case vers la gauche, puis vers la droite.";
    case MovePawn: return "À vous : choisissez un pion bleu et déplacez-le.";
    case BothPawns:
        return "À vous : ouvrez avec le pion bleu du haut et faites-lui deux actions. L'autre, enfermé, ne peut "
               "pas jouer la dernière : annulez.";
    case WorkedTurn: return "À vous : ouvrez avec bleu, jouez ses 3 actions, puis cliquez sur un pion vert.";
    case Undo: return "À vous : faites une action, puis cliquez sur « Annuler ».";
    case YellowPellets: return "À vous : ramassez la pastille jaune, puis dépensez-la d'un clic sur la réserve.";
    case PowerPellets:
        return "À vous : cliquez sur une pastille orange, tournez une case de deux sixièmes, puis cliquez de "
               "nouveau sur la pastille.";
    case OrangeOrRed: return "À vous : dépensez une pastille orange, puis une pastille rouge.";
    case Win: return "À vous : amenez votre second pion bleu sur la dernière case de son but.";
    default: return nullptr;
    }
}

} // namespace

bool HasTry(int page)
{
    return TaskText(page) != nullptr;
}

TryPositions::TKind PositionOf(int page)
{
    switch (page) {
    case RulesPages::NewGame:
    case RulesPages::WorkedTurn: return TryPositions::TKind::Opening;
    case RulesPages::Win: return TryPositions::TKind::Finish;
    case RulesPages::BothPawns: return TryPositions::TKind::ShutIn;
    default: return TryPositions::TKind::Practice;
    }
}

QString Task(int page)
{
    const char* text = TaskText(page);
    return text != nullptr ? Spaced(text) : QString();
}

QString Done()
{
    return Spaced("Bien joué ! « Recommencer » remet le plateau comme au début.");
}

void TProgress::Reset(const TGameState& start)
{
    *this = TProgress{};
    FLast = start;
    for (int side = 1; side <= 2; ++side)
        FInherited[side] = start.Players[side].Actions.size();
}

void TProgress::Saw(const TTorvellaGame& game)
{
    const TGameState& s = game.State();
    if (s.Animating || s.Repeating || s.PelletInUse != 0)
        return; // only the board at rest tells what was done
    // A pointer move changes the pending action alone: nothing to learn, nothing to copy.
    if (s.GameMode == FLast.GameMode && s.CurPawn == FLast.CurPawn && s.Players == FLast.Players &&
        s.ORPellets == FLast.ORPellets)
        return;
    const int side = s.GameMode;
    const bool playing = side == ModeBlue || side == ModeGreen;
    if (playing && FLast.GameMode == ModeDealt)
        FOpened = true;
    // A turn that begins empties its side's list: all it holds from then on is the reader's.
    if (playing && side != FLast.GameMode)
        FInherited[side] = 0;
    // Green takes the hand after Blue's opening turn: its first turn has four actions. (Blue's first
    // turn has four too when Green opened, which is not what the worked turn asks for.)
    if (side == ModeGreen && FLast.GameMode == ModeBlue && s.Players[side].RemainingActions == 4)
        FFirstTurnOfFour = true;
    // A pawn the reader chose: made current with the turn's records as they were. The both-pawns
    // rule (a record added) and an undo (one taken away) make a pawn current by themselves.
    const bool chosen = playing && s.CurPawn != FLast.CurPawn &&
                        (side != FLast.GameMode || s.Players[side].Actions.size() == FLast.Players[side].Actions.size());
    if (chosen && (s.CurPawn == 1 || s.CurPawn == 2))
        FSelected |= 1 << (s.CurPawn - 1);
    if (game.MustSwitchPawn())
        FSwitched = true;
    if (playing && side == FLast.GameMode) {
        const TActionList& now = s.Players[side].Actions;
        const TActionList& before = FLast.Players[side].Actions;
        if (now.size() < before.size()) {
            if (before.size() > FInherited[side]) {
                FUndone = true;
                FUndoneAfterMustUndo |= FMustUndo;
            }
            FInherited[side] = std::min(FInherited[side], now.size());
        }
        // The pages' actions are Blue's, the reader's side: Green, given its last action back by an
        // undo, does not do them for it.
        for (std::size_t i = before.size(); side == ModeBlue && i < now.size(); ++i) {
            const TAction& action = now[i];
            FTurnedLeft |= action.Action == ActionTurnLeft && action.Pellet == 0;
            FTurnedRight |= action.Action == ActionTurnRight && action.Pellet == 0;
            FMoved |= action.Action == ActionMove;
            FPicked |= action.Action == ActionMove && action.Pellet == 1;
            FSpentYellow |= action.Action == ActionYPellet;
        }
        // A power pellet goes once spent; Blue's own ones, in its own turn.
        for (int i = 1; i <= PowerPelletCount; ++i)
            if (side == ModeBlue && SideOfPowerPellet(i) == side && FLast.ORPellets[i].Visible &&
                !s.ORPellets[i].Visible)
                (KindOfPowerPellet(i) == PelletOrange ? FSpentOrange : FSpentRed) = true;
    }
    FLast = s;
}

void TProgress::SawMessage(const std::string& text)
{
    FMustUndo |= text == GameTexts::NoActionMustUndo;
    // The winning page's task is Blue's win, the reader's side; Green winning there is not it.
    FWon |= text == std::string(GameTexts::SideWord[ModeBlue]) + GameTexts::Wins;
}

bool TProgress::Done(int page) const
{
    using namespace RulesPages;
    switch (page) {
    case NewGame: return FOpened;
    case ChoosePawn: return FSelected == 3;
    case Zones: return FTurnedLeft && FTurnedRight && FMoved;
    case TurnCell: return FTurnedLeft && FTurnedRight;
    case MovePawn: return FMoved;
    case BothPawns: return FUndoneAfterMustUndo;
    case WorkedTurn: return FFirstTurnOfFour;
    case Undo: return FUndone;
    case YellowPellets: return FPicked && FSpentYellow;
    case PowerPellets: return FSpentOrange;
    case OrangeOrRed: return FSpentOrange && FSpentRed;
    case Win: return FWon;
    default: return false;
    }
}

} // namespace TryGoals
