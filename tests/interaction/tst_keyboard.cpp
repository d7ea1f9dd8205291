// The board played from the keyboard, on its own: the focus ring's targets and moves (Tab, Shift+Tab,
// the arrows), each key's action compared with the same click, the ring hidden by the pointer, keys
// waiting for an animation, and the ring's picture at the size it is shown.
#include <QTest>

#include "BoardAreaFixture.h"
#include "BoardPoints.h"
#include "DoorGrid.h"
#include "GameTexts.h"
#include "PictureBox.h"

namespace {

constexpr TPoint Middle{4, 4};
// The six neighbours of Middle in the candidates' order, clockwise from the upper-left one.
constexpr TPoint UpperLeft{4, 3}, Up{5, 3}, UpperRight{5, 4}, LowerRight{4, 5}, Down{3, 5}, LowerLeft{3, 4};
constexpr TPoint Pawn2Start{0, 1};

// Blue to play with pawn 1 in the middle, every neighbour a candidate, pawn 2 offered.
TGameState Surrounded()
{
    TGameState state = ClosedBoard();
    state.PawnCoord[1] = Middle;
    state.CurPawn = 1;
    state.Players[1].RemainingActions = 3;
    for (TPoint cell : {UpperLeft, Up, UpperRight, LowerRight, Down, LowerLeft})
        state.ActionRegionList.push_back({cell, true, true});
    return state;
}

// The position as the rules hold it; what the pointer happens to offer at the moment set aside.
bool SamePosition(const TGameState& a, const TGameState& b)
{
    TGameState left = a;
    left.PendingAction = b.PendingAction;
    return left == b;
}

struct TKeyBoard : TBoardAreaFixture {
    using TBoardAreaFixture::TBoardAreaFixture;

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(&Host, key, modifiers); }
    // Out of the way of a second board played with the pointer: the platform sends the pointer's
    // moves to the window under it.
    void StandAside() { Host.move(Host.x() + 1200, Host.y()); }
    QWidget* Ring() const { return Part("rFocusRing"); }
    bool RingShown() const { return Ring() != nullptr && Ring()->isVisible(); }
    // The cell whose centre the ring stands on.
    TPoint RingCell() const { return BoardPoints::NearestCell(Board->Geometry(), QRectF(Ring()->geometry()).center()); }
    bool TabTo(TPoint cell) { return BoardPoints::TabTo(*this, cell); }

    // The same game with the mouse: real events on the host.
    QPoint OnHost(QPointF board) const { return Board->mapTo(&Host, board.toPoint()); }
    QPoint ZonePoint(TPoint cell, TActionType action) const
    {
        return OnHost(BoardPoints::Zone(Board->Geometry(), cell, action));
    }
    void ClickAt(QPoint p)
    {
        QTest::mouseMove(&Host, p);
        QTest::mouseClick(&Host, Qt::LeftButton, Qt::NoModifier, p);
    }
    void ClickPawn(int pawn) { ClickAt(OnHost(Board->Geometry().CellToPoint(Board->State().PawnCoord[pawn]))); }
    bool WaitIdle() const
    {
        return QTest::qWaitFor([this] { return !Board->State().Animating && !Board->State().Repeating; }, 10000);
    }
};

// A dealt board, animations off unless asked.
struct TDealt : TKeyBoard {
    explicit TDealt(unsigned seed, bool animations = false)
    {
        Board->SeedBoards(seed);
        Board->SetAnimations(animations);
        Board->Deal();
    }
};

Qt::Key KeyOf(TActionType action)
{
    return action == ActionTurnLeft ? Qt::Key_L : action == ActionTurnRight ? Qt::Key_R : Qt::Key_Return;
}

} // namespace

Q_DECLARE_METATYPE(TPoint)

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    // Nothing new on the board until a key is used; with no game, keys show nothing.
    void ringOnlyOnceAKeyIsUsed()
    {
        TKeyBoard idle(ClosedBoard());
        idle.Arrange([](TGameState& s) { s.GameMode = ModeNoGame; });
        idle.Key(Qt::Key_Tab);
        QVERIFY(!idle.RingShown());

        TDealt f(7);
        QVERIFY(!f.RingShown());
        f.ClickAt(f.OnHost(f.Board->Geometry().CellToPoint({4, 4})));
        QVERIFY(!f.RingShown());
        f.Key(Qt::Key_Tab);
        QVERIFY(f.RingShown());
    }

    // On a new board every pawn may open: Tab goes round the four, Shift+Tab back.
    void tabGoesRoundThePawns()
    {
        TDealt f(7);
        f.Key(Qt::Key_Tab); // shows the ring on the first pawn
        QCOMPARE(f.RingCell(), PawnStartCells[1]);
        for (int pawn : {2, 3, 4, 1}) {
            f.Key(Qt::Key_Tab);
            QCOMPARE(f.RingCell(), PawnStartCells[pawn]);
        }
        f.Key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(f.RingCell(), PawnStartCells[4]);
        f.Key(Qt::Key_Tab, Qt::ShiftModifier); // as some keyboards give Shift+Tab
        QCOMPARE(f.RingCell(), PawnStartCells[3]);
        QCOMPARE(f.Board->State().GameMode, int(ModeDealt)); // moving the ring plays nothing
    }

    // Tab takes the candidates in their order, clockwise from the upper left, then the pawn that
    // may be selected, and round again.
    void tabTakesTheCandidatesThenThePawns()
    {
        TKeyBoard f(Surrounded());
        f.Key(Qt::Key_Tab);
        for (TPoint cell : {Up, UpperRight, LowerRight, Down, LowerLeft, Pawn2Start, UpperLeft}) {
            f.Key(Qt::Key_Tab);
            QCOMPARE(f.RingCell(), cell);
        }
    }

    void arrowsGoTheirWay_data()
    {
        QTest::addColumn<TPoint>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<TPoint>("to");
        QTest::newRow("up, Down: straight down past the pawn") << Up << int(Qt::Key_Down) << Down;
        QTest::newRow("down, Up: straight up") << Down << int(Qt::Key_Up) << Up;
        QTest::newRow("upper left, Right: up, the nearer") << UpperLeft << int(Qt::Key_Right) << Up;
        QTest::newRow("upper left, Down: lower left") << UpperLeft << int(Qt::Key_Down) << LowerLeft;
        QTest::newRow("upper right, Left: up") << UpperRight << int(Qt::Key_Left) << Up;
        QTest::newRow("lower right, Left: down") << LowerRight << int(Qt::Key_Left) << Down;
        QTest::newRow("upper left, Left: the other pawn far away") << UpperLeft << int(Qt::Key_Left) << Pawn2Start;
        QTest::newRow("up, Up: nothing that way") << Up << int(Qt::Key_Up) << Up;
        QTest::newRow("the other pawn, Right: back to the candidates") << Pawn2Start << int(Qt::Key_Right) << LowerLeft;
    }
    // An arrow takes the ring to the nearest target its way, straight ahead preferred.
    void arrowsGoTheirWay()
    {
        QFETCH(TPoint, from);
        QFETCH(int, key);
        QFETCH(TPoint, to);
        TKeyBoard f(Surrounded());
        QVERIFY(f.TabTo(from));
        f.Key(Qt::Key(key));
        QCOMPARE(f.RingCell(), to);
    }

    // Every key on every candidate of the opening pawn does what the click on the same zone does:
    // the same position, the same messages; and « Annuler » takes both back alike.
    void keysPlayAsClicksDo()
    {
        for (unsigned seed : {7u, 11u, 23u}) {
            TDealt keys(seed), mouse(seed);
            keys.StandAside();
            keys.Key(Qt::Key_Tab);
            keys.Key(Qt::Key_Space); // pawn 1 opens
            mouse.ClickPawn(1);
            QVERIFY(SamePosition(keys.Board->State(), mouse.Board->State()));
            const TActionRegionList candidates = keys.Board->State().ActionRegionList;
            QVERIFY(!candidates.empty());
            for (const TCellActionRegion& candidate : candidates)
                for (TActionType action : {ActionTurnLeft, ActionTurnRight, ActionMove}) {
                    const QString row = QStringLiteral("seed %1, cell (%2,%3), action %4")
                                            .arg(seed).arg(candidate.CellCoord.X).arg(candidate.CellCoord.Y).arg(action);
                    const TGameState before = keys.Board->State();
                    QVERIFY2(keys.TabTo(candidate.CellCoord), qPrintable(row));
                    keys.Key(KeyOf(action));
                    mouse.ClickAt(mouse.ZonePoint(candidate.CellCoord, action));
                    QVERIFY2(SamePosition(keys.Board->State(), mouse.Board->State()), qPrintable(row));
                    const bool allowed = action == ActionMove ? candidate.Move : candidate.TurnLeft;
                    QCOMPARE(!SamePosition(keys.Board->State(), before), allowed);
                    QCOMPARE(keys.Texts, mouse.Texts);
                    keys.Board->Undo();
                    mouse.Board->Undo();
                    QVERIFY2(SamePosition(keys.Board->State(), mouse.Board->State()), qPrintable(row));
                }
        }
    }

    // Space on a pawn that can do nothing selects it and warns, as the click does; the ring goes to
    // the other pawn, the only one offered.
    void spaceWarnsAsTheClickDoes()
    {
        TKeyBoard keys(ClosedBoard()), mouse(ClosedBoard());
        keys.StandAside();
        for (TKeyBoard* f : {&keys, &mouse})
            f->Arrange([](TGameState& s) { s.GameMode = ModeDealt; });
        keys.Key(Qt::Key_Tab);
        keys.Key(Qt::Key_Space);
        mouse.ClickPawn(1);
        QCOMPARE(keys.Texts, std::vector<std::string>{GameTexts::NoActionSelectOther});
        QCOMPARE(keys.Texts, mouse.Texts);
        QVERIFY(SamePosition(keys.Board->State(), mouse.Board->State()));
        QCOMPARE(keys.Board->State().CurPawn, 1);
        QCOMPARE(keys.RingCell(), Pawn2Start);
    }

    // Space is for a pawn, L, R and Enter for a cell: given to the other kind they do nothing.
    void keysForTheOtherKindDoNothing()
    {
        TKeyBoard f(Surrounded());
        const TGameState start = f.Board->State();
        f.Key(Qt::Key_Tab); // the upper-left candidate
        f.Key(Qt::Key_Space);
        QVERIFY(SamePosition(f.Board->State(), start));
        QVERIFY(f.TabTo(Pawn2Start));
        for (Qt::Key key : {Qt::Key_L, Qt::Key_R, Qt::Key_Return, Qt::Key_Enter})
            f.Key(key);
        QVERIFY(SamePosition(f.Board->State(), start));
        f.Key(Qt::Key_Space);
        QCOMPARE(f.Board->State().CurPawn, 2);
    }

    // The pointer used on the board hides the ring; the next key only shows it again where it was.
    void pointerHidesTheRing()
    {
        TKeyBoard f(Surrounded());
        QVERIFY(f.TabTo(Pawn2Start));
        QTest::mouseMove(&f.Host, f.OnHost(f.Board->Geometry().CellToPoint({6, 6})));
        QVERIFY(!f.RingShown());
        const TGameState before = f.Board->State();
        f.Key(Qt::Key_Space); // shows the ring on pawn 2, selects nothing yet
        QVERIFY(f.RingShown());
        QCOMPARE(f.RingCell(), Pawn2Start);
        QVERIFY(SamePosition(f.Board->State(), before));
        f.Key(Qt::Key_Space);
        QCOMPARE(f.Board->State().CurPawn, 2);
        // A press on the board hides it too.
        f.Key(Qt::Key_Tab);
        QVERIFY(f.RingShown());
        f.ClickAt(f.OnHost(f.Board->Geometry().CellToPoint({6, 6})));
        QVERIFY(!f.RingShown());
    }

    // While an action is animated the ring is away and the keys do nothing; it comes back after.
    void keysWaitForTheAnimation()
    {
        TDealt f(7, true);
        f.Key(Qt::Key_Tab);
        f.Key(Qt::Key_Space);
        QVERIFY(f.WaitIdle());
        const TCellActionRegion* move = nullptr;
        for (const TCellActionRegion& candidate : f.Board->State().ActionRegionList)
            if (candidate.Move)
                move = &candidate;
        QVERIFY(move != nullptr);
        QVERIFY(f.TabTo(move->CellCoord));
        f.Key(Qt::Key_Return);
        QVERIFY(f.Board->State().Animating);
        QVERIFY(!f.RingShown());
        const TGameState during = f.Board->State();
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Space, Qt::Key_L, Qt::Key_R, Qt::Key_Return, Qt::Key_Down})
            f.Key(key);
        QVERIFY(f.Board->State() == during);
        QVERIFY(f.WaitIdle());
        QVERIFY(f.RingShown());
    }

    // A key held down until the keyboard repeats it is one press, as a held button is one click: one
    // move (not a second one into the cell the ring falls back to), one turn, one yellow pellet spent.
    void heldKeyActsOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<TPoint>("ringed");
        QTest::newRow("Enter") << int(Qt::Key_Return) << UpperLeft;
        QTest::newRow("L") << int(Qt::Key_L) << Up;
        QTest::newRow("R") << int(Qt::Key_R) << Down;
        QTest::newRow("Y") << int(Qt::Key_Y) << Up;
    }
    void heldKeyActsOnce()
    {
        QFETCH(int, key);
        QFETCH(TPoint, ringed);
        TKeyBoard f(Surrounded());
        f.Arrange([ringed](TGameState& s) {
            s.Players[1].NbYPellets = 3;
            s.YStripHand[1] = true;
            // Doors that leave something to do after the first press: the ringed cell turns again,
            // or, open all round, the pawn that moved in may move on.
            WriteCellDoors(s.Doors, ringed, ringed == UpperLeft ? 63 : 32 | 1);
        });
        QVERIFY(f.TabTo(ringed));
        const QString text = QKeySequence(key).toString().toLower();
        for (bool repeat : {false, true, true, true, true}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, repeat);
            QCoreApplication::sendEvent(&f.Host, &press);
            QVERIFY(f.WaitIdle());
        }
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&f.Host, &release);
        const TGameState& s = f.Board->State();
        QCOMPARE(s.Players[1].Actions.size(), std::size_t(1));
        QCOMPARE(s.Players[1].NbYPellets, key == Qt::Key_Y ? 2 : 3);
        QCOMPARE(s.Players[1].RemainingActions, key == Qt::Key_Y ? 4 : 2);
        QCOMPARE(s.PawnCoord[1], key == Qt::Key_Return ? UpperLeft : Middle);
    }

    // Y spends a yellow pellet of the side with the hand, as a click on its strip does.
    void yellowPelletKey()
    {
        auto withPellet = [](TGameState& s) {
            s.Players[1].NbYPellets = 1;
            s.YStripHand[1] = true;
        };
        TKeyBoard keys(Surrounded()), mouse(Surrounded());
        keys.StandAside();
        keys.Arrange(withPellet);
        mouse.Arrange(withPellet);
        keys.Key(Qt::Key_Y);
        QWidget* strip = mouse.Part("pbYPelletB");
        QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, strip->rect().center());
        QCOMPARE(keys.Board->State().Players[1].NbYPellets, 0);
        QCOMPARE(keys.Board->State().Players[1].RemainingActions, 4);
        QVERIFY(SamePosition(keys.Board->State(), mouse.Board->State()));
    }

    // Y with the pointer resting on the board offers afresh what lies under it, as after any action:
    // Blue, done, gets an action back, so its pawn under the pointer takes the hand and a click there
    // selects it, without the pointer having to move first.
    void yellowPelletKeyOffersWhatLiesUnderThePointer()
    {
        TGameState done = ClosedBoard();
        done.Players[1].RemainingActions = 0;
        done.Players[1].NbYPellets = 1;
        done.YStripHand[1] = true;
        TKeyBoard f(done);
        const QPoint pawn = f.OnHost(f.Board->Geometry().CellToPoint(done.PawnCoord[1]));
        QTest::mouseMove(&f.Host, pawn);
        QCOMPARE(f.Host.cursor().shape(), Qt::ArrowCursor); // a side that is done offers the other's pawns
        f.Key(Qt::Key_Y);
        QCOMPARE(f.Board->State().Players[1].RemainingActions, 1);
        QCOMPARE(f.Host.cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(&f.Host, Qt::LeftButton, Qt::NoModifier, pawn);
        QCOMPARE(f.Board->State().CurPawn, 1);
    }

    // In a replay the board area gives its holder the replay's keys, one signal each, and plays
    // nothing; back to play, the arrows and Space are the ring's again.
    void replayKeysGoToTheHolder()
    {
        TKeyBoard f(Surrounded());
        QList<TReplayKey> keys;
        QObject::connect(f.Board, &TBoardArea::ReplayKeyPressed, [&](TReplayKey key) { keys << key; });
        f.Board->SetReplay(true);
        const TGameState shown = f.Board->State();
        for (Qt::Key key : {Qt::Key_Home, Qt::Key_Left, Qt::Key_Right, Qt::Key_End, Qt::Key_Escape, Qt::Key_Tab,
                            Qt::Key_Space, Qt::Key_Return, Qt::Key_L, Qt::Key_Y, Qt::Key_Up})
            f.Key(key);
        const QList<TReplayKey> expected{TReplayKey::First, TReplayKey::Back, TReplayKey::Next, TReplayKey::Last,
                                         TReplayKey::Close};
        QCOMPARE(keys, expected);
        QVERIFY(!f.RingShown());
        QVERIFY(f.Board->State() == shown);
        f.Key(Qt::Key_Right, Qt::ShiftModifier); // not a replay key: a modifier held
        QCOMPARE(keys.size(), expected.size());

        f.Board->SetReplay(false);
        f.Key(Qt::Key_Left);
        f.Key(Qt::Key_Home);
        QCOMPARE(keys.size(), expected.size());
        QVERIFY(f.RingShown());
    }

    void powerPelletTurnsWithTheKeys_data()
    {
        QTest::addColumn<bool>("red");
        QTest::addColumn<bool>("animations");
        for (bool animations : {false, true}) {
            QTest::newRow(animations ? "orange, animated" : "orange, at once") << false << animations;
            QTest::newRow(animations ? "red, animated" : "red, at once") << true << animations;
        }
    }
    // A power pellet armed with the mouse: L and R turn the ringed cell a sixth a key, as clicks on
    // its zones do, and the use ends as one action with the pellet's second click.
    void powerPelletTurnsWithTheKeys()
    {
        QFETCH(bool, red);
        QFETCH(bool, animations);
        const TPoint cell = red ? TPoint{3, 3} : TPoint{1, 1};
        const int pellet = red ? 3 : 1;
        TDealt keys(7, animations), mouse(7, animations);
        keys.StandAside();
        for (TDealt* f : {&keys, &mouse})
            f->Arrange([&](TGameState& s) {
                if (red)
                    s.PawnCoord[1] = cell;
                WriteCellDoors(s.Doors, cell, 32 | 1);
            });
        keys.Key(Qt::Key_Tab);
        keys.Key(Qt::Key_Space);
        mouse.ClickPawn(1);
        for (TDealt* f : {&keys, &mouse})
            QTest::mouseClick(f->Part(qPrintable(QStringLiteral("ORPellet%1").arg(pellet))), Qt::LeftButton);
        QCOMPARE(keys.Board->State().PelletInUse, pellet);
        QVERIFY(keys.TabTo(cell));
        for (TActionType step : {ActionTurnLeft, ActionTurnLeft, ActionTurnRight, ActionTurnLeft}) {
            keys.Key(KeyOf(step));
            mouse.ClickAt(mouse.ZonePoint(cell, step));
            // A key is a press and its release: the step does not repeat, as a click's does not.
            QVERIFY(!keys.Board->State().Repeating && !mouse.Board->State().Repeating);
            QVERIFY(keys.WaitIdle() && mouse.WaitIdle());
            QVERIFY(SamePosition(keys.Board->State(), mouse.Board->State()));
        }
        QCOMPARE(GetCellDoors(keys.Board->State().Doors, cell), RotateDoorCode(RotateDoorCode(32 | 1, ActionTurnLeft), ActionTurnLeft));
        for (TDealt* f : {&keys, &mouse})
            QTest::mouseClick(f->Part(qPrintable(QStringLiteral("ORPellet%1").arg(pellet))), Qt::LeftButton);
        QCOMPARE(keys.Board->State().PelletInUse, 0);
        QCOMPARE(keys.Board->State().Players[1].Actions.size(), std::size_t(1));
        QVERIFY(SamePosition(keys.Board->State(), mouse.Board->State()));
    }

    // A warning shown during a press: the message box, modal, takes the button's release, which the
    // board never sees. A key is still a press and its release: a power pellet step made with L after
    // it turns the cell one sixth, as one click does, and does not go on as if the button were held.
    void keysAfterAWarningDuringAPress_data()
    {
        QTest::addColumn<bool>("animations");
        QTest::newRow("at once") << false;
        QTest::newRow("animated") << true;
    }
    void keysAfterAWarningDuringAPress()
    {
        QFETCH(bool, animations);
        constexpr TPoint Turnable{1, 1};
        constexpr std::uint8_t Code = 4; // its lower-right door only, away from both pawns
        TKeyBoard f(ClosedBoard());
        f.Board->SetAnimations(animations);
        f.Arrange([&](TGameState& s) {
            s.GameMode = ModeDealt;
            s.PawnCoord[1] = Middle; // shut in: nothing to do
            WriteCellDoors(s.Doors, Turnable, Code); // next to pawn 2
            for (int i = 1; i <= PowerPelletCount; ++i)
                s.ORPellets[i].Visible = true;
        });
        const QPoint pawn1 = f.OnHost(f.Board->Geometry().CellToPoint(Middle));
        QTest::mouseMove(&f.Host, pawn1);
        QTest::mousePress(&f.Host, Qt::LeftButton, Qt::NoModifier, pawn1);
        QCOMPARE(f.Texts, std::vector<std::string>{GameTexts::NoActionSelectOther});
        f.Key(Qt::Key_Tab); // the ring on pawn 2, the only one offered
        f.Key(Qt::Key_Space);
        QCOMPARE(f.Board->State().CurPawn, 2);
        QTest::mouseClick(f.Part("ORPellet1"), Qt::LeftButton);
        QCOMPARE(f.Board->State().PelletInUse, 1);
        QVERIFY(f.TabTo(Turnable));
        f.Key(Qt::Key_L);
        QVERIFY2(!f.Board->State().Repeating, "the step repeats as if the button were held");
        QVERIFY2(f.WaitIdle(), "the cell goes on turning");
        QCOMPARE(GetCellDoors(f.Board->State().Doors, Turnable), RotateDoorCode(Code, ActionTurnLeft));
        QCOMPARE(f.Board->State().PendingAction.Pellet, -1);
    }

    // The ring covers its cell's hexagon at every size, its picture taken at exactly the size shown
    // (never stretched): yellow on its band, the cell's middle left clear for the pawn.
    void ringDrawnAtItsSize()
    {
        for (QSize size : {QSize(700, 480), QSize(1400, 960)}) {
            TKeyBoard f(Surrounded(), size);
            f.Key(Qt::Key_Tab);
            QVERIFY(f.RingShown());
            const float side = f.Board->Geometry().SideSize;
            const QSize shown = f.Ring()->size();
            QCOMPARE(shown, QSize(qRound(2 * side), qRound(2 * side * 0.866)));
            const QImage picture = static_cast<TPictureBox*>(f.Ring())->Picture().toImage();
            QCOMPARE(picture.size(), shown * f.Ring()->devicePixelRatioF());
            const QImage grab = f.Grab();
            const QPointF centre = f.Board->Geometry().CellToPoint(UpperLeft);
            const QColor band = f.Pixel(grab, centre + QPointF(0, 0.8 * side * 0.866));
            QVERIFY2(band.red() > 150 && band.green() > 110 && band.blue() < 80, qPrintable(band.name())); // yellow, not beige
            const QColor inside = picture.pixelColor(picture.width() / 2, picture.height() / 2);
            QCOMPARE(inside.alpha(), 0);
        }
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
