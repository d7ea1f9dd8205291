// The rules panel's try-it boards: on each page that teaches an action, « Essayer » puts a live board
// in the picture's place; the reader does the page's action with the mouse on the board's zones and
// the page says « Bien joué », « Recommencer » sets the board up again; the board's messages show on
// the page; the game beneath is the same afterwards, against a person or the computer; the arrow
// keys and Escape stay the panel's.
#include <QApplication>
#include <QTest>
#include <functional>
#include <map>

#include "GameTexts.h"
#include "OpponentFixture.h"
#include "RulesIllustration.h"
#include "RulesPages.h"
#include "RulesTryBoard.h"
#include "TryGoals.h"
#include "WindowFixture.h"

namespace {

using TScript = std::function<bool(TWindowDriver&)>;

void Key(TTorvellaMain& window, Qt::Key key)
{
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window;
    QTest::keyClick(target, key);
}

const TGameState& Try(TWindowDriver& d)
{
    return d.TryBoard()->State();
}

// Opens the panel on page with its board shown, through the panel's own buttons.
TRulesOverlay& OpenTry(TWindowDriver& d, int page)
{
    d.Click(d.RulesButton());
    TRulesOverlay& panel = *d.Rules();
    panel.ShowPage(page);
    if (!panel.Trying())
        d.Click(panel.btnRulesTry);
    return panel;
}

bool Select(TWindowDriver& d, int pawn)
{
    d.TryClickPawn(pawn);
    return Try(d).CurPawn == pawn;
}

// The first candidate of the current pawn that allows action.
std::optional<TPoint> CandidateFor(TWindowDriver& d, TActionType action, std::optional<TPoint> except = {})
{
    for (const TCellActionRegion& entry : Try(d).ActionRegionList)
        if ((action == ActionMove ? entry.Move : entry.TurnLeft) && entry.CellCoord != except)
            return entry.CellCoord;
    return std::nullopt;
}

// Clicks the zone of action on cell and waits for the board to come to rest.
bool Zone(TWindowDriver& d, TPoint cell, TActionType action)
{
    d.TryClickZone(cell, action);
    return d.TryWaitIdle();
}

// Turns a neighbouring cell of the current pawn one way, then the other.
bool TurnBothWays(TWindowDriver& d)
{
    const std::optional<TPoint> cell = CandidateFor(d, ActionTurnLeft);
    return cell && Zone(d, *cell, ActionTurnLeft) && Zone(d, *cell, ActionTurnRight);
}

bool Move(TWindowDriver& d)
{
    const std::optional<TPoint> cell = CandidateFor(d, ActionMove);
    return cell && Zone(d, *cell, ActionMove);
}

// Arms power pellet index, turns `cell` by `steps` sixths to the left, and clicks the pellet again.
bool UsePellet(TWindowDriver& d, int index, TPoint cell, int steps)
{
    auto* pellet = d.TryPart<TPowerPelletControl>(qPrintable(QStringLiteral("ORPellet%1").arg(index)));
    d.Click(pellet);
    if (Try(d).PelletInUse != index)
        return false;
    for (int i = 0; i < steps; ++i)
        if (!Zone(d, cell, ActionTurnLeft))
            return false;
    d.Click(pellet);
    return Try(d).PelletInUse == 0 && !Try(d).ORPellets[index].Visible;
}

// Each try-it page's action, as a reader does it with the mouse.
const std::map<int, TScript>& Scripts()
{
    using namespace RulesPages;
    static const std::map<int, TScript> scripts{
        {NewGame, [](TWindowDriver& d) { return Select(d, 3); }},
        {ChoosePawn, [](TWindowDriver& d) { return Select(d, 1) && Select(d, 2); }},
        // Two turns by one pawn: the other is chosen for the move.
        {Zones, [](TWindowDriver& d) { return Select(d, 1) && TurnBothWays(d) && Try(d).CurPawn == 2 && Move(d); }},
        {TurnCell, [](TWindowDriver& d) { return Select(d, 2) && TurnBothWays(d); }},
        {MovePawn, [](TWindowDriver& d) { return Select(d, 1) && Move(d); }},
        // Two actions by the pawn on (1,0): the other, shut in, is chosen and cannot act; undo.
        {BothPawns, [](TWindowDriver& d) {
             if (!Select(d, 1) || !Move(d) || !Move(d) || Try(d).CurPawn != 2 || !d.Rules()->btnTryUndo->isEnabled())
                 return false;
             d.Click(d.Rules()->btnTryUndo);
             return d.TryWaitIdle() && Try(d).Players[1].RemainingActions == 2;
         }},
        // Blue opens and plays its three actions; Green clicks a pawn and has 4.
        {WorkedTurn, [](TWindowDriver& d) { return Select(d, 1) && Move(d) && Move(d) && Move(d) && Select(d, 3); }},
        {Undo, [](TWindowDriver& d) {
             if (!Select(d, 1) || !Move(d) || !d.Rules()->btnTryUndo->isEnabled())
                 return false;
             d.Click(d.Rules()->btnTryUndo);
             const TPoint back = TryPositions::BluePawnCell(TryPositions::TKind::Practice, 1);
             return d.TryWaitIdle() && Try(d).PawnCoord[1] == back;
         }},
        // Onto the yellow pellet beside the pawn, then a click on Blue's reserve.
        {YellowPellets, [](TWindowDriver& d) {
             if (!Select(d, 1) || !Zone(d, {4, 4}, ActionMove) || Try(d).Players[1].NbYPellets != 1)
                 return false;
             d.Click(d.TryPart("pbYPelletB"));
             return Try(d).Players[1].NbYPellets == 0;
         }},
        {PowerPellets, [](TWindowDriver& d) {
             const bool selected = Select(d, 1);
             const std::optional<TPoint> cell = CandidateFor(d, ActionTurnLeft);
             return selected && cell && UsePellet(d, 1, *cell, 2);
         }},
        // An orange pellet on a neighbour, a red one on the pawn's own cell.
        {OrangeOrRed, [](TWindowDriver& d) {
             const bool selected = Select(d, 1);
             const std::optional<TPoint> cell = CandidateFor(d, ActionTurnLeft);
             return selected && cell && UsePellet(d, 2, *cell, 2) && UsePellet(d, 3, Try(d).PawnCoord[1], 1);
         }},
        {Win, [](TWindowDriver& d) { return Select(d, 2) && Zone(d, PawnStartCells[4], ActionMove); }},
    };
    return scripts;
}

bool SaysDone(const TRulesOverlay& panel)
{
    return panel.lRulesTry->text() == TryGoals::Done();
}

} // namespace

class TestTryBoards : public QObject {
    Q_OBJECT
private slots:
    // Every page that has a board has a script here, and only those.
    void everyBoardPlayed()
    {
        for (int page = 1; page <= RulesPages::Count; ++page)
            QVERIFY2(TryGoals::HasTry(page) == (Scripts().count(page) == 1), qPrintable(RulesPages::Title(page)));
        for (auto kind : {TryPositions::TKind::Opening, TryPositions::TKind::Practice, TryPositions::TKind::Finish,
                          TryPositions::TKind::ShutIn})
            QVERIFY(TryPositions::Position(kind).AsPlanned);
    }

    // The boards keep the walls that every dealt board has and no turn can open: none between a
    // side's two start cells.
    void startCellsWalledApart()
    {
        for (auto kind : {TryPositions::TKind::Opening, TryPositions::TKind::Practice, TryPositions::TKind::Finish,
                          TryPositions::TKind::ShutIn}) {
            const TDoors& doors = TryPositions::Position(kind).State.Doors;
            QCOMPARE(doors[PawnStartCells[1]] & DoorDown, 0); // (1,0) above (0,1)
            QCOMPARE(doors[PawnStartCells[3]] & DoorDown, 0); // (9,8) above (8,9)
        }
    }

    // The page's action done with the mouse on the page's board: « Bien joué », and « Recommencer »
    // puts the position back with the task.
    void pageDone_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("animations");
        for (const auto& [page, script] : Scripts())
            QTest::addRow("%d %s", page, qPrintable(RulesPages::Title(page))) << page << false;
        // Glides and turns under way, a pellet's steps each animated, an undone move gliding back.
        for (int page :
             {int(RulesPages::OrangeOrRed), int(RulesPages::Zones), int(RulesPages::Win), int(RulesPages::Undo)})
            QTest::addRow("%d %s, animated", page, qPrintable(RulesPages::Title(page))) << page << true;
    }
    void pageDone()
    {
        QFETCH(int, page);
        QFETCH(bool, animations);
        TWindowFixture f;
        TWindowDriver& d = f.W;
        d.Animation()->setChecked(animations);
        TRulesOverlay& panel = OpenTry(d, page);
        QCOMPARE(Try(d).AnimationsOn, animations);
        QVERIFY(d.TryBoard() != nullptr && d.TryBoard()->isVisible());
        QVERIFY(!panel.pbRulesPicture->isVisible());
        QVERIFY(d.TryBoard()->LaidOut());
        QCOMPARE(panel.lRulesTry->text(), TryGoals::Task(page));
        const TGameState start = Try(d);
        TGameState position = TryPositions::Position(TryGoals::PositionOf(page)).State;
        position.AnimationsOn = animations;
        QVERIFY(start == position);
        QVERIFY2(Scripts().at(page)(d), "the page's action was refused");
        QTRY_VERIFY2(SaysDone(panel), qPrintable(panel.lRulesTry->text()));
        d.Click(panel.btnTryAgain);
        QCOMPARE(panel.lRulesTry->text(), TryGoals::Task(page));
        QVERIFY(Try(d) == start);
        QVERIFY(f.Sink.Texts.empty()); // nothing reached the window's message box
    }

    // Half the action is not the action: no « Bien joué » before the end.
    void notDoneBefore_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("half");
        QTest::newRow("one blue pawn only") << int(RulesPages::ChoosePawn) << "select";
        // The other pawn made current by the game, not chosen by the reader.
        QTest::newRow("the other pawn given by the both-pawns rule") << int(RulesPages::ChoosePawn) << "two moves";
        QTest::newRow("a pawn chosen, no turn") << int(RulesPages::TurnCell) << "select";
        QTest::newRow("one move, no switch yet") << int(RulesPages::BothPawns) << "move";
        QTest::newRow("the forced undo met, not undone") << int(RulesPages::BothPawns) << "shut in";
        QTest::newRow("a move, no undo") << int(RulesPages::Undo) << "move";
        // Green's turn that the position was played with is Green's to undo, not an action of the reader's.
        QTest::newRow("green's last action undone") << int(RulesPages::Undo) << "undo green";
        // The page asks for a blue pawn: Green's pawn, given back its last action, is not one.
        QTest::newRow("green's pawn moved") << int(RulesPages::MovePawn) << "undo green, then move";
        QTest::newRow("picked up, not spent") << int(RulesPages::YellowPellets) << "pick";
        // Another action than the page's: Green opens and Blue's first turn has the four actions.
        QTest::newRow("green opens, then blue") << int(RulesPages::WorkedTurn) << "green opens";
        // A red pellet spent where an orange one is asked for.
        QTest::newRow("a red pellet instead") << int(RulesPages::PowerPellets) << "red";
    }
    void notDoneBefore()
    {
        QFETCH(int, page);
        QFETCH(QString, half);
        TWindowFixture f;
        TWindowDriver& d = f.W;
        d.Animation()->setChecked(false);
        TRulesOverlay& panel = OpenTry(d, page);
        if (half == "green opens") {
            QVERIFY(Select(d, 3) && Move(d) && Move(d) && Move(d) && Select(d, 1));
            QCOMPARE(Try(d).Players[1].RemainingActions, 4);
        } else if (half.startsWith("undo green")) {
            QVERIFY(panel.btnTryUndo->isEnabled());
            d.Click(panel.btnTryUndo);
            QVERIFY(d.TryWaitIdle());
            QCOMPARE(Try(d).GameMode, int(ModeGreen));
            QCOMPARE(Try(d).Players[2].RemainingActions, 1);
        } else {
            QVERIFY(Select(d, 1));
        }
        if (half == "red")
            QVERIFY(UsePellet(d, 3, Try(d).PawnCoord[1], 1));
        if (half.endsWith("move"))
            QVERIFY(Move(d));
        if (half == "two moves") {
            QVERIFY(Move(d) && Move(d));
            QCOMPARE(Try(d).CurPawn, 2);
        }
        if (half == "pick")
            QVERIFY(Zone(d, {4, 4}, ActionMove));
        if (half == "shut in") {
            QVERIFY(Move(d) && Move(d));
            QCOMPARE(panel.lRulesTryMessage->text(),
                     QString::fromUtf8(GameTexts::NoActionMustUndo).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
        }
        QTest::qWait(50);
        QCOMPARE(panel.lRulesTry->text(), TryGoals::Task(page));
    }

    // On the both-pawns page the second blue pawn is shut in whatever two actions the first one makes
    // (every move and turn it is offered, one after the other; no power pellet it could use instead):
    // the last action falls to the shut-in pawn, and the board says it must be undone.
    void shutInWhateverThePartnerDoes()
    {
        using TStep = std::pair<TPoint, TActionType>;
        const auto offered = [](TWindowDriver& d) {
            std::vector<TStep> steps;
            for (const TCellActionRegion& entry : Try(d).ActionRegionList) {
                if (entry.Move)
                    steps.push_back({entry.CellCoord, ActionMove});
                if (entry.TurnLeft) {
                    steps.push_back({entry.CellCoord, ActionTurnLeft});
                    steps.push_back({entry.CellCoord, ActionTurnRight});
                }
            }
            return steps;
        };
        const auto noPowerPellet = [](TWindowDriver& d) {
            for (int i = 1; i <= PowerPelletCount; ++i)
                if (SideOfPowerPellet(i) == 1 && Try(d).ORPellets[i].Clickable)
                    return false;
            return true;
        };
        TWindowFixture f;
        TWindowDriver& d = f.W;
        d.Animation()->setChecked(false);
        TRulesOverlay& panel = OpenTry(d, RulesPages::BothPawns);
        const auto replay = [&](const std::vector<TStep>& steps) {
            d.Click(panel.btnTryAgain);
            if (!Select(d, 1))
                return false;
            for (const auto& [cell, action] : steps)
                if (!Zone(d, cell, action))
                    return false;
            return true;
        };
        const auto name = [](const TStep& step) {
            return QStringLiteral("(%1,%2) %3").arg(step.first.X).arg(step.first.Y).arg(int(step.second));
        };
        const QString mustUndo =
            QString::fromUtf8(GameTexts::NoActionMustUndo).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        QStringList freed;
        QVERIFY(replay({}));
        const std::vector<TStep> firsts = offered(d);
        QVERIFY(!firsts.empty());
        for (const TStep& first : firsts) {
            QVERIFY(replay({first}));
            if (!noPowerPellet(d))
                freed << name(first) + QStringLiteral(" then a power pellet");
            for (const TStep& second : offered(d)) {
                QVERIFY(replay({first, second}));
                if (Try(d).CurPawn != 2 || !Try(d).ActionRegionList.empty() ||
                    panel.lRulesTryMessage->text() != mustUndo)
                    freed << name(first) + QStringLiteral(" then ") + name(second);
            }
        }
        QVERIFY2(freed.isEmpty(), qPrintable(freed.join(QStringLiteral("; "))));
    }

    // The winning page asks the reader to bring Blue's second pawn home: Blue's win does it, Green's
    // win on the same board (the reader playing Green's turns too) does not.
    void winningPageWantsBlue_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("done");
        QTest::newRow("bleu gagne") << 1 << true;
        QTest::newRow("vert gagne") << 2 << false;
    }
    void winningPageWantsBlue()
    {
        QFETCH(int, side);
        QFETCH(bool, done);
        TryGoals::TProgress progress;
        progress.Reset(TryPositions::Position(TryGoals::PositionOf(RulesPages::Win)).State);
        progress.SawMessage(std::string(GameTexts::SideWord[side]) + GameTexts::Wins);
        QCOMPARE(progress.Done(RulesPages::Win), done);
    }

    // The board's messages show on the page: the win, and the forced undo when the other pawn is shut in.
    void messagesOnThePage()
    {
        TWindowFixture f;
        TWindowDriver& d = f.W;
        TRulesOverlay& panel = OpenTry(d, RulesPages::Win);
        QVERIFY(Scripts().at(RulesPages::Win)(d));
        QTRY_COMPARE(panel.lRulesTryMessage->text(), QStringLiteral("bleu gagne"));
        QVERIFY(panel.lRulesTryMessage->isVisible());
        QVERIFY(f.Sink.Texts.empty());
        // A board is dealt anew on the page, not in the window.
        QCOMPARE(Try(d).GameMode, int(ModeDealt));
        QCOMPARE(d.State().GameMode, int(ModeNoGame));
    }

    // Whatever the reader does on the boards, the game beneath is the same, byte for byte.
    void gameBeneathUnchanged()
    {
        TWindowFixture f;
        TTorvellaMain& w = f.Window;
        TWindowDriver& d = f.W;
        d.Animation()->setChecked(false);
        d.Deal();
        d.ClickPawn(1);
        QVERIFY(d.Act(ActionMove) || d.Act(ActionTurnLeft));
        QVERIFY(d.WaitIdle());
        const TGameState before = d.State();
        const std::uint64_t revision = d.Board().Game().History().Revision();
        QVERIFY(before.UndoEnabled && before.CurPawn != 0);
        const QString counter = d.CounterText(1);
        for (int page : {int(RulesPages::Win), int(RulesPages::Undo), int(RulesPages::OrangeOrRed)}) {
            OpenTry(d, page);
            QVERIFY(Scripts().at(page)(d));
            Key(w, Qt::Key_Escape);
            QVERIFY(!d.RulesShown());
        }
        QVERIFY(d.State() == before);
        QCOMPARE(d.Board().Game().History().Revision(), revision);
        QCOMPARE(d.CounterText(1), counter);
        QVERIFY(d.UndoButton()->isEnabled());
        QVERIFY(f.Sink.Texts.empty());
    }

    // Against the computer, at the person's turn: the same afterwards, and the computer's turn still
    // to come; in the pause before it takes over, it plays its turn beneath as it would have.
    void computerBeneath()
    {
        {
            TOpponentFixture f(1);
            QVERIFY2(f.OpenAndPlayFirstTurn(), qPrintable(f.Failure));
            QVERIFY(f.WaitComputer());
            f.ClickAt(f.PawnPoint(1));
            const TGameState before = f.S();
            OpenTry(f.W, RulesPages::Win);
            QVERIFY(Scripts().at(RulesPages::Win)(f.W));
            Key(f.Window, Qt::Key_Escape);
            QVERIFY(f.S() == before);
            QVERIFY(!f.ComputerPlaying());
        }
        TGameState ends[2];
        for (bool withPanel : {false, true}) {
            TOpponentFixture f(1);
            f.PaceTakeOver(300);
            QVERIFY2(f.OpenAndPlayFirstTurn(), qPrintable(f.Failure));
            QVERIFY(f.ComputerPlaying());
            if (withPanel) {
                OpenTry(f.W, RulesPages::MovePawn);
                QVERIFY(Scripts().at(RulesPages::MovePawn)(f.W));
            }
            QVERIFY(f.WaitComputer());
            if (withPanel)
                Key(f.Window, Qt::Key_Escape);
            ends[withPanel] = f.S();
            ends[withPanel].PendingAction = {}; // the pointer's last place differs between the runs
        }
        QVERIFY(ends[0] == ends[1]);
    }

    // Clicks on the board and its pellets leave the keys to the panel: Right and Left turn the pages,
    // Escape closes.
    void keysStayThePanels()
    {
        TWindowFixture f;
        TTorvellaMain& w = f.Window;
        TWindowDriver& d = f.W;
        d.Animation()->setChecked(false);
        TRulesOverlay& panel = OpenTry(d, RulesPages::PowerPellets);
        QVERIFY(Select(d, 1));
        d.Click(d.TryPart("ORPellet1"));
        QCOMPARE(Try(d).PelletInUse, 1);
        d.Click(d.TryPart("ORPellet1"));
        Key(w, Qt::Key_Right);
        QCOMPARE(panel.Page(), int(RulesPages::OrangeOrRed));
        QVERIFY(d.TryBoard()->isVisible()); // the next page's board, from its own position
        QCOMPARE(Try(d).PawnCoord, TryPositions::Position(TryPositions::TKind::Practice).State.PawnCoord);
        QCOMPARE(Try(d).PelletInUse, 0);
        QVERIFY(Select(d, 2));
        Key(w, Qt::Key_Left);
        QCOMPARE(panel.Page(), int(RulesPages::PowerPellets));
        Key(w, Qt::Key_Escape);
        QVERIFY(panel.isHidden());
    }

    // A power pellet's turn held down on the board when Escape closes the panel: the button's release
    // then reaches the window beneath, not the hidden board, which stops turning all the same and is
    // found as it was left when the panel opens again.
    void heldTurnStopsWithThePanel()
    {
        TWindowFixture f;
        TTorvellaMain& w = f.Window;
        TWindowDriver& d = f.W;
        d.Animation()->setChecked(false);
        const TGameState beneath = d.State();
        OpenTry(d, RulesPages::PowerPellets);
        QVERIFY(Select(d, 1));
        const std::optional<TPoint> cell = CandidateFor(d, ActionTurnLeft);
        QVERIFY(cell);
        d.Click(d.TryPart("ORPellet1"));
        QCOMPARE(Try(d).PelletInUse, 1);
        d.PressAt(d.TryZonePoint(*cell, ActionTurnLeft));
        QVERIFY(Try(d).Repeating);
        Key(w, Qt::Key_Escape);
        QVERIFY(!d.RulesShown());
        d.Release();
        const TGameState left = Try(d);
        QTest::qWait(1300); // more than two steps of a held turn
        QVERIFY(!Try(d).Repeating);
        QVERIFY(Try(d) == left);
        d.Click(d.RulesButton());
        QVERIFY(d.TryBoard()->isVisible());
        QVERIFY(Try(d) == left);
        QVERIFY(d.State() == beneath);
    }

    // A page turned with the keys while the pointer rests on a zone of the board: the next page's board
    // shows at once the pointer that a move of it there would show, not the hidden pointer of a zone
    // that board does not have.
    void pageTurnedUnderThePointer()
    {
        TWindowFixture f;
        TTorvellaMain& w = f.Window;
        TWindowDriver& d = f.W;
        d.Animation()->setChecked(false);
        OpenTry(d, RulesPages::MovePawn);
        QVERIFY(Select(d, 1));
        const std::optional<TPoint> cell = CandidateFor(d, ActionMove);
        QVERIFY(cell);
        const QPoint zone = d.TryZonePoint(*cell, ActionMove);
        d.MoveTo(zone);
        QCOMPARE(d.CursorAt(zone), Qt::BlankCursor);
        Key(w, Qt::Key_Right); // Les deux pions: nobody has chosen a pawn there
        QCOMPARE(Try(d).CurPawn, 0);
        const Qt::CursorShape shown = d.CursorAt(zone);
        d.MoveTo(zone + QPoint(1, 0));
        d.MoveTo(zone);
        QCOMPARE(shown, d.CursorAt(zone));
        QVERIFY(shown != Qt::BlankCursor);
    }

    // The board's own pointer: a hand over a pawn that may be chosen, and over a zone no pointer but
    // the action's picture.
    void pointerOnTheBoard()
    {
        TWindowFixture f;
        TWindowDriver& d = f.W;
        OpenTry(d, RulesPages::MovePawn);
        const QPoint pawn = d.TryCellPoint(Try(d).PawnCoord[1]);
        d.MoveTo(pawn);
        QCOMPARE(d.CursorAt(pawn), Qt::PointingHandCursor);
        QVERIFY(Select(d, 1));
        const std::optional<TPoint> cell = CandidateFor(d, ActionMove);
        QVERIFY(cell);
        const QPoint zone = d.TryZonePoint(*cell, ActionMove);
        d.MoveTo(zone);
        QCOMPARE(d.CursorAt(zone), Qt::BlankCursor);
        auto* indicator = d.TryPart("rActionIndicator");
        QVERIFY(indicator != nullptr && indicator->isVisible());
        QVERIFY(!d.Indicator()->isVisible()); // the window's own stays hidden
    }

    // « Voir l'image » gives the picture back, and pages without a board show theirs with no button.
    void pictureAgain()
    {
        TWindowFixture f;
        TWindowDriver& d = f.W;
        TRulesOverlay& panel = OpenTry(d, RulesPages::MovePawn);
        d.Click(panel.btnNext); // Les deux pions: a board too
        QVERIFY(d.TryBoard()->isVisible());
        panel.ShowPage(RulesPages::Goal);
        QVERIFY(panel.pbRulesPicture->isVisible());
        QVERIFY(!d.TryBoard()->isVisible());
        QVERIFY(!panel.btnRulesTry->isVisible());
        panel.ShowPage(RulesPages::MovePawn);
        QVERIFY(d.TryBoard()->isVisible());
        d.Click(panel.btnRulesTry);
        QVERIFY(panel.pbRulesPicture->isVisible());
        QVERIFY(!d.TryBoard()->isVisible());
    }

    // The board is built on first use only: not with the window, not with the panel.
    void builtOnFirstUse()
    {
        TWindowFixture f;
        TWindowDriver& d = f.W;
        QVERIFY(d.TryBoard() == nullptr);
        d.Click(d.RulesButton());
        d.Rules()->ShowPage(RulesPages::MovePawn);
        QVERIFY(d.TryBoard() == nullptr);
        d.Click(d.Rules()->btnRulesTry);
        QVERIFY(d.TryBoard() != nullptr);
    }

    // The board follows the window's size: laid out at the size it is shown at, small and large.
    void followsTheWindow()
    {
        TWindowFixture f;
        TWindowDriver& d = f.W;
        d.Animation()->setChecked(false);
        OpenTry(d, RulesPages::MovePawn);
        for (QSize client : {QSize(1400, 960), QSize(700, 480)}) {
            f.Resize(client);
            QTRY_COMPARE(d.TryBoard()->Geometry().BoardWidth, float(d.TryBoard()->width()));
            QCOMPARE(d.TryBoard()->Geometry().BoardHeight, float(d.TryBoard()->height()));
            QCOMPARE(d.TryBoard()->width(), qRound(292.0 * client.width() / 700));
        }
        QVERIFY(Scripts().at(RulesPages::MovePawn)(d));
    }
};

QTEST_MAIN(TestTryBoards)
#include "tst_try_boards.moc"
