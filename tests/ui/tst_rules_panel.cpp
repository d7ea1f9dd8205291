// The rules panel: "Règles" opens it on the page last shown, the buttons and the arrow keys page
// through it, Escape, the veil and the close button hide it, the game beneath is left as it was
// (during a glide too), every text fits at the smallest and the largest window, and the pictures
// show what their pages tell, drawn once per size.
#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>

#include "ArtworkBox.h"
#include "GameTexts.h"
#include "ImageList.h"
#include "RulesIllustration.h"
#include "RulesPages.h"
#include "WindowFixture.h"

namespace {

constexpr TPoint StartCell{1, 0}, NextCell{1, 1};

// "3 / 15" as the page indicator shows it, with non-breaking spaces.
QString PageIndicator(int page)
{
    return QString::fromUtf8("%1\u00A0/\u00A0%2").arg(page).arg(RulesPages::Count);
}

// A click where the platform would deliver it: on the widget under the pointer.
void ClickAt(TTorvellaMain& window, QPoint point)
{
    QWidget* under = TWindowDriver(window).Under(point);
    QTest::mouseMove(under, under->mapFrom(&window, point));
    QTest::mouseClick(under, Qt::LeftButton, Qt::NoModifier, under->mapFrom(&window, point));
}

void ClickOn(TTorvellaMain& window, QWidget* widget, QPoint offset = {})
{
    ClickAt(window, widget->mapTo(&window, widget->rect().center() + offset));
}

void Key(TTorvellaMain& window, Qt::Key key)
{
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window;
    QTest::keyClick(target, key);
}

// Blue and green as the pawn pictures show them over the beige cell.
bool IsBlue(QColor c)
{
    return c.blue() > c.red() + 60 && c.blue() > c.green() + 30;
}
bool IsGreen(QColor c)
{
    return c.green() > c.red() + 50 && c.green() > c.blue() + 30;
}
bool IsYellow(QColor c)
{
    return c.red() > 200 && c.green() > 160 && c.blue() < 90;
}

// A game holding a scene's doors and pawns, no yellow pellet on the board, with a side to play that
// has 3 actions and has not chosen a pawn yet.
struct TSceneGame {
    explicit TSceneGame(const TRulesScene& scene)
        : Game(Generator, Sink)
    {
        Game.btnPlayClick();
        Game.SetAnimations(false);
        TGameState& s = Game.MutableState();
        s.Doors = scene.Doors;
        for (int i = 1; i <= YPelletCount; ++i)
            s.YPelletsCoord[i].X = -s.YPelletsCoord[i].X;
        // A side's pawns take the scene's pawns of that side in order; a pawn the scene leaves out
        // waits on a far cell.
        const TPoint parked[] = {{9, 0}, {0, 9}, {9, 1}, {1, 9}};
        int next[3] = {0, 1, 3};
        for (const TScenePawn& pawn : scene.Pawns)
            s.PawnCoord[next[pawn.Side]++] = pawn.Cell;
        for (int side = 1; side <= 2; ++side)
            for (int pawn = next[side]; pawn <= (side == 1 ? 2 : 4); ++pawn)
                s.PawnCoord[pawn] = parked[pawn - 1];
    }
    int PawnOn(TPoint cell) const
    {
        for (int pawn = 1; pawn <= PawnCount; ++pawn)
            if (Game.State().PawnCoord[pawn] == cell)
                return pawn;
        return 0;
    }
    // Chooses the pawn on cell as a player would, its side having the hand.
    void Choose(TPoint cell)
    {
        const int pawn = PawnOn(cell);
        TGameState& s = Game.MutableState();
        s.GameMode = SideOfPawn(pawn);
        s.Players[s.GameMode].RemainingActions = 3;
        Game.PointPawn(pawn);
        Game.FormMouseDown();
    }
    const TCellActionRegion* Candidate(TPoint cell) const
    {
        for (const TCellActionRegion& candidate : Game.State().ActionRegionList)
            if (candidate.CellCoord == cell)
                return &candidate;
        return nullptr;
    }

    TGenerator Generator{1};
    TRecordingSink Sink;
    TTorvellaGame Game;
};

// What the rules let some pawn of the scene do on cell: turn it, move into it.
struct TOffered {
    bool Turn = false, Move = false;
};
TOffered OfferedOn(const TRulesScene& scene, TPoint cell)
{
    TOffered offered;
    for (const TScenePawn& pawn : scene.Pawns) {
        TSceneGame game(scene);
        game.Choose(pawn.Cell);
        if (const TCellActionRegion* candidate = game.Candidate(cell)) {
            offered.Turn |= candidate->TurnLeft;
            offered.Move |= candidate->Move;
        }
    }
    return offered;
}

// What is false in a page's picture against the rules (nothing: an empty list).
QStringList FalseInPicture(const TRulesScene& scene)
{
    QStringList faults;
    auto cell = [](TPoint c) { return QStringLiteral("(%1,%2)").arg(c.X).arg(c.Y); };
    for (std::size_t i = 0; i < scene.Pawns.size(); ++i) {
        if (!IsBoardCell(scene.Pawns[i].Cell))
            faults << "a pawn off the board at " + cell(scene.Pawns[i].Cell);
        for (std::size_t j = 0; j < i; ++j)
            if (scene.Pawns[i].Cell == scene.Pawns[j].Cell)
                faults << "two pawns on " + cell(scene.Pawns[i].Cell);
        if (scene.Counter.Side != 0 && scene.Pawns[i].Current && scene.Pawns[i].Side != scene.Counter.Side)
            faults << "a bright pawn of the side without the hand on " + cell(scene.Pawns[i].Cell);
    }
    for (const TScenePicture& picture : scene.Pictures) {
        // The yellow pellets lie on the same eight cells at the start of every game, and nowhere else.
        if (picture.Index == ImgPelletY && picture.Place == TScenePlace::Pellet &&
            std::find(YPelletStartCells.Items.begin(), YPelletStartCells.Items.end(), picture.Cell) ==
                YPelletStartCells.Items.end())
            faults << "a yellow pellet on " + cell(picture.Cell) + ", where none ever lies";
        const bool turn = picture.Place == TScenePlace::TurnLeft || picture.Place == TScenePlace::TurnRight;
        const bool move = picture.Place == TScenePlace::Move;
        const TOffered offered = OfferedOn(scene, picture.Cell);
        if ((turn && !offered.Turn) || (move && !offered.Move))
            faults << QStringLiteral("a picture of an action no pawn may do on ") + cell(picture.Cell);
    }
    for (const TPoint zone : scene.Zones) {
        const TOffered offered = OfferedOn(scene, zone);
        if (!offered.Turn || !offered.Move)
            faults << "three zones on " + cell(zone) + ", which does not offer every action";
    }
    for (const TSceneMark& mark : scene.Marks) {
        TSceneGame game(scene);
        const bool onPawn = game.PawnOn(mark.Cell) != 0;
        if (mark.Kind == TSceneMarkKind::EdgeRing) {
            // A door is ringed in green, a wall in red, beside the pawn's cell.
            game.Choose(mark.Cell);
            const TCellActionRegion* candidate = game.Candidate(mark.Towards);
            if ((candidate != nullptr && candidate->Move) != (mark.Colour == RulesScenes::Allowed))
                faults << "the edge from " + cell(mark.Cell) + " to " + cell(mark.Towards) + " in the wrong colour";
        } else if (mark.Kind == TSceneMarkKind::Cross && !onPawn && OfferedOn(scene, mark.Cell).Turn) {
            faults << "a crossed cell that turns: " + cell(mark.Cell);
        } else if (mark.Kind == TSceneMarkKind::Ring && mark.Colour == RulesScenes::OrangeRing) {
            if (!OfferedOn(scene, mark.Cell).Turn)
                faults << "an orange ring on a cell that no ordinary action turns: " + cell(mark.Cell);
        } else if (mark.Kind == TSceneMarkKind::Ring && mark.Colour == RulesScenes::RedRing) {
            // A red pellet turns the chosen pawn's own cell: it offers its hand then.
            game.Choose(mark.Cell);
            const int red = SideOfPawn(game.PawnOn(mark.Cell)) == 1 ? 3 : 7;
            if (!onPawn || !game.Game.State().ORPellets[red].Clickable)
                faults << "a red ring on a cell a red pellet cannot turn: " + cell(mark.Cell);
        }
    }
    if (scene.UndoArrow) {
        // Undoing a move sends the pawn back through the door it came by, to a free cell.
        TSceneGame game(scene);
        game.Choose(scene.UndoFrom);
        const TCellActionRegion* back = game.Candidate(scene.UndoTo);
        if (game.PawnOn(scene.UndoFrom) == 0 || back == nullptr || !back->Move)
            faults << "the undo arrow sends a pawn from " + cell(scene.UndoFrom) + " to " + cell(scene.UndoTo);
    }
    return faults;
}

// A text fits when it needs no more room than its widget gives it, wrapped if the label wraps.
QString Overflow(const QWidget* widget, const QString& text, const QRect& room, bool wrap)
{
    const QFontMetrics metrics(widget->font());
    const QRect needed = wrap ? metrics.boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text)
                              : QRect(0, 0, metrics.horizontalAdvance(text), metrics.height());
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return {};
    return QStringLiteral("%1 needs %2 x %3 in %4 x %5: %6")
        .arg(widget->objectName())
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height())
        .arg(text.left(40));
}

// The room a button gives its text: its width less the theme's border and padding on each side, or,
// for a button with its picture at the left and its text at the right, less the picture's place.
QRect ButtonRoom(const QPushButton* button, int padding, int pictureRight = -1)
{
    const int border = 1;
    const int left = pictureRight >= 0 ? pictureRight + 1 : border + padding;
    return QRect(0, 0, button->width() - left - border - padding, button->height() - 2 * border);
}

} // namespace

class TestRulesPanel : public QObject {
    Q_OBJECT
private slots:
    // "Règles" under "Jouer", as "Jouer" is, with its book picture; enabled from the start.
    void buttonAndPicture()
    {
        TWindowFixture f;
        TWindowDriver& d = f.W;
        QCOMPARE(d.RulesButton()->text(), QString::fromUtf8("Règles"));
        QCOMPARE(d.RulesButton()->geometry(), QRect(20, 66, 72, 25));
        QCOMPARE(d.RulesButton()->font(), d.Play()->font());
        QCOMPARE(d.Find<TArtworkBox>("rRules")->geometry(), QRect(4, 2, 21, 21));
        QCOMPARE(d.Find<TArtworkBox>("rRules")->Image(), ImgRulesBook);
        QVERIFY(d.RulesButton()->isEnabled());
        QVERIFY(!d.RulesShown());
        // The book is drawn: a picture with opaque pixels, not an empty square.
        const QImage book = TImageList::Instance().Extra(ImgRulesBook, QSize(42, 42)).toImage();
        int opaque = 0;
        for (int y = 0; y < book.height(); ++y)
            for (int x = 0; x < book.width(); ++x)
                opaque += qAlpha(book.pixel(x, y)) > 200;
        QVERIFY2(opaque > 42 * 42 / 3, qPrintable(QString::number(opaque)));
    }

    // Opened from the button; the panel remembers its page across closing.
    void opensOnLastPage()
    {
        TWindowFixture f;
        TTorvellaMain& w = f.Window;
        TWindowDriver& d = f.W;
        ClickOn(w, d.RulesButton());
        QVERIFY(d.Rules()->isVisible());
        QCOMPARE(d.Rules()->Page(), 1);
        QCOMPARE(d.Rules()->lRulesPage->text(), PageIndicator(1));
        QCOMPARE(d.Rules()->lRulesTitle->text(), QStringLiteral("Le but"));
        ClickOn(w, d.Rules()->btnNext);
        ClickOn(w, d.Rules()->btnNext);
        QCOMPARE(d.Rules()->lRulesPage->text(), PageIndicator(3));
        QCOMPARE(d.Rules()->lRulesTitle->text(), QStringLiteral("Les portes"));
        QCOMPARE(d.Rules()->lRulesText->text(), RulesPages::Text(3));
        Key(w, Qt::Key_Escape);
        QVERIFY(d.Rules()->isHidden());
        ClickOn(w, d.RulesButton());
        QVERIFY(d.Rules()->isVisible());
        QCOMPARE(d.Rules()->Page(), 3);
        QCOMPARE(d.Rules()->pbRulesPicture->Page(), 3);
    }

    // Each row: keys and buttons pressed from page 1 (">" Suivant, "<" Précédent, "R" Right, "L" Left).
    void paging_data()
    {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<int>("page");
        QTest::newRow("Suivant once") << ">" << 2;
        QTest::newRow("Right key twice") << "RR" << 3;
        const int last = RulesPages::Count;
        QTest::newRow("to the end and past it") << QString(last + 2, QLatin1Char('>')) << last;
        QTest::newRow("back from the end") << QString(last + 1, QLatin1Char('R')) + "L<" << last - 2;
        QTest::newRow("Précédent on the first page") << "<" << 1;
        QTest::newRow("Left key on the first page") << "L" << 1;
        QTest::newRow("keys after a button") << ">R>L" << 3;
    }
    void paging()
    {
        QFETCH(QString, inputs);
        QFETCH(int, page);
        TWindowFixture f;
        TTorvellaMain& w = f.Window;
        TWindowDriver& d = f.W;
        ClickOn(w, d.RulesButton());
        for (QChar input : inputs) {
            switch (input.toLatin1()) {
            case '>': ClickOn(w, d.Rules()->btnNext); break;
            case '<': ClickOn(w, d.Rules()->btnPrevious); break;
            case 'R': Key(w, Qt::Key_Right); break;
            case 'L': Key(w, Qt::Key_Left); break;
            }
        }
        QCOMPARE(d.Rules()->Page(), page);
        QCOMPARE(d.Rules()->lRulesPage->text(), PageIndicator(page));
        QCOMPARE(d.Rules()->lRulesTitle->text(), RulesPages::Title(page));
        QCOMPARE(d.Rules()->pbRulesPicture->Page(), page);
        QCOMPARE(d.Rules()->btnPrevious->isEnabled(), page > 1);
        QCOMPARE(d.Rules()->btnNext->isEnabled(), page < RulesPages::Count);
        QVERIFY(d.Rules()->isVisible());
    }

    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Escape") << "escape" << true;
        QTest::newRow("the veil round the panel") << "veil" << true;
        QTest::newRow("the close button") << "close" << true;
        QTest::newRow("the panel's text") << "text" << false;
        QTest::newRow("the picture") << "picture" << false;
        QTest::newRow("the page indicator") << "indicator" << false;
    }
    void closing()
    {
        QFETCH(QString, how);
        QFETCH(bool, closes);
        TWindowFixture f;
        TTorvellaMain& w = f.Window;
        TWindowDriver& d = f.W;
        ClickOn(w, d.RulesButton());
        QVERIFY(d.Rules()->isVisible());
        TRulesOverlay& panel = *d.Rules();
        if (how == "escape")
            Key(w, Qt::Key_Escape);
        else if (how == "veil")
            ClickAt(w, panel.pnlRules->mapTo(&w, QPoint(-10, -10)));
        else if (how == "close")
            ClickOn(w, panel.btnRulesClose);
        else if (how == "text")
            ClickOn(w, panel.lRulesText);
        else if (how == "picture")
            ClickOn(w, panel.pbRulesPicture);
        else
            ClickOn(w, panel.lRulesPage);
        QCOMPARE(panel.isHidden(), closes);
        QVERIFY(w.isVisible());
    }

    // Opening, paging and closing change nothing of a game under way.
    void gameUnchanged()
    {
        TWindowFixture f;
        TTorvellaMain& w = f.Window;
        TWindowDriver& d = f.W;
        d.Deal();
        ClickAt(w, InWindow(d.Geometry().CellToPoint(StartCell)));
        QCOMPARE(d.State().CurPawn, 1);
        const TGameState before = d.State();
        const QString counter = d.CounterText(1);
        ClickOn(w, d.RulesButton());
        ClickOn(w, d.Rules()->btnNext);
        Key(w, Qt::Key_Right);
        ClickAt(w, InWindow(d.Geometry().CellToPoint(NextCell))); // on the panel, not the board
        Key(w, Qt::Key_Escape);
        QVERIFY(d.Rules()->isHidden());
        QVERIFY(d.State() == before);
        QCOMPARE(d.CounterText(1), counter);
    }

    // While the panel shows, the window's keys act on nothing beneath it: « Annuler », « Jouer » and
    // « Avec animations » are hidden under the veil and the reader may be on a try-it board.
    void windowKeysActOnNothingBeneath_data()
    {
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("Ctrl+Z: Annuler") << QKeySequence(Qt::CTRL | Qt::Key_Z);
        QTest::newRow("Ctrl+N: Jouer") << QKeySequence(Qt::CTRL | Qt::Key_N);
        QTest::newRow("A: Avec animations") << QKeySequence(Qt::Key_A);
    }
    void windowKeysActOnNothingBeneath()
    {
        QFETCH(QKeySequence, key);
        TWindowFixture f;
        TTorvellaMain& w = f.Window;
        TWindowDriver& d = f.W;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        d.Animation()->setChecked(false);
        d.Deal();
        d.ClickPawn(1);
        QVERIFY(d.Act(ActionMove) || d.Act(ActionTurnLeft));
        QVERIFY(d.WaitIdle());
        const TGameState before = d.State();
        ClickOn(w, d.RulesButton());
        d.Rules()->ShowPage(RulesPages::Undo);
        ClickOn(w, d.Rules()->btnRulesTry);
        QVERIFY(d.Rules()->Trying());
        d.Key(Qt::Key(key[0].key()), key[0].keyboardModifiers());
        QTest::qWait(400); // a control's shortcut clicks it a moment later
        QVERIFY(d.RulesShown());
        QVERIFY(d.State() == before);
        QVERIFY(!d.Animation()->isChecked());
        QVERIFY(f.Sink.Texts.empty());
    }

    // A glide under way goes on to its end beneath the panel, and ends as it does without it.
    void glideFinishesBeneath()
    {
        TGameState ends[2];
        for (bool withPanel : {false, true}) {
            TWindowFixture f;
            TTorvellaMain& w = f.Window;
        TWindowDriver& d = f.W;
            d.Deal();
            d.Arrange([](TGameState& s) { s.Doors[StartCell] |= DoorLowerRight; }); // (1,0) opens onto (1,1)
            ClickAt(w, InWindow(d.Geometry().CellToPoint(StartCell)));
            ClickAt(w, InWindow(d.Geometry().CellToPoint(NextCell) + QPointF(0, d.Geometry().SideSize * 0.5)));
            QVERIFY(d.State().Animating);
            if (withPanel) {
                // Held between two frames while the panel opens, however slow the machine.
                QTimer& frames = *d.Find<QTimer>("tMove");
                frames.stop();
                QVERIFY(d.RulesButton()->isEnabled());
                ClickOn(w, d.RulesButton());
                QVERIFY(d.Rules()->isVisible());
                QVERIFY(d.State().Animating);
                frames.start();
            }
            QTRY_VERIFY_WITH_TIMEOUT(!d.State().Animating, 5000);
            QCOMPARE(d.State().PawnCoord[1], NextCell);
            if (withPanel) {
                QVERIFY(d.Rules()->isVisible());
                Key(w, Qt::Key_Escape);
            }
            ends[withPanel] = d.State();
            ends[withPanel].PendingAction = {}; // the pointer's last place differs between the runs
        }
        QVERIFY(ends[0] == ends[1]);
    }

    // No text of the panel or of "Règles" is wider or taller than its place, at the smallest window and
    // at 4K, on every page.
    void textsFit_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::newRow("360 x 250") << QSize(TTorvellaMain::MinWidth, TTorvellaMain::MinHeight) - QSize(12, 12);
        QTest::newRow("700 x 480") << QSize(700, 480);
        QTest::newRow("3840 x 2160") << QSize(3840, 2160) - QSize(12, 12);
    }
    void textsFit()
    {
        QFETCH(QSize, client);
        TWindowFixture f(client);
        TWindowDriver& d = f.W;
        QCOMPARE(d.Client()->size(), client);
        d.RulesButton()->click();
        TRulesOverlay& panel = *d.Rules();
        QStringList faults;
        auto check = [&](const QString& fault) {
            if (!fault.isEmpty())
                faults << fault;
        };
        check(Overflow(d.RulesButton(), d.RulesButton()->text(), ButtonRoom(d.RulesButton(), 1, d.Find<TArtworkBox>("rRules")->geometry().right()), false));
        for (int page = 1; page <= RulesPages::Count; ++page) {
            panel.ShowPage(page);
            for (QLabel* label : {panel.lRulesTitle, panel.lRulesText, panel.lRulesPage})
                check(Overflow(label, label->text(), label->contentsRect(), label->wordWrap()));
        }
        for (QPushButton* button : {panel.btnPrevious, panel.btnNext})
            check(Overflow(button, button->text(), ButtonRoom(button, 4), false));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The goal's page shows each side's pawns on its start cells; the yellow pellets' page a yellow
    // pellet and the current blue pawn; at a small and a large window.
    void picturesShowTheirPage_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::newRow("small") << QSize(480, 330);
        QTest::newRow("large") << QSize(1900, 1300);
    }
    void picturesShowTheirPage()
    {
        QFETCH(QSize, client);
        TWindowFixture f(client);
        TWindowDriver& d = f.W;
        d.RulesButton()->click();
        TRulesOverlay& panel = *d.Rules();
        const QSize size = panel.pbRulesPicture->size();
        QVERIFY(size.width() > 100);

        panel.ShowPage(1);
        QImage picture = panel.pbRulesPicture->grab().toImage();
        const TRulesScene& goal = RulesScenes::Scene(1);
        for (int pawn = 1; pawn <= PawnCount; ++pawn) {
            const QPoint at = RulesIllustration::CellPoint(goal, size, PawnStartCells[pawn]).toPoint();
            const QColor colour = picture.pixelColor(at);
            QVERIFY2(SideOfPawn(pawn) == 1 ? IsBlue(colour) : IsGreen(colour),
                     qPrintable(QStringLiteral("pawn %1 at %2,%3: %4").arg(pawn).arg(at.x()).arg(at.y()).arg(colour.name())));
        }
        // No pawn on a cell away from the tips.
        QVERIFY(!IsBlue(picture.pixelColor(RulesIllustration::CellPoint(goal, size, {4, 5}).toPoint())));

        panel.ShowPage(RulesPages::YellowPellets);
        picture = panel.pbRulesPicture->grab().toImage();
        const TRulesScene& yellow = RulesScenes::Scene(RulesPages::YellowPellets);
        const QColor pellet = picture.pixelColor(RulesIllustration::CellPoint(yellow, size, {4, 4}).toPoint());
        QVERIFY2(IsYellow(pellet), qPrintable(pellet.name()));
        const QColor pawn = picture.pixelColor(RulesIllustration::CellPoint(yellow, size, {4, 5}).toPoint());
        QVERIFY2(IsBlue(pawn), qPrintable(pawn.name()));
        // The reserve band under the board holds the collected pellets.
        const QRectF strip = RulesIllustration::FrameOf(yellow, size).Strip;
        QVERIFY(!strip.isEmpty());
        const qreal pelletSize = strip.height() * 0.7;
        const QColor kept = picture.pixelColor(QPointF(strip.left() + pelletSize * 0.9, strip.center().y()).toPoint());
        QVERIFY2(IsYellow(kept), qPrintable(kept.name()));
    }

    // Every picture tells what the rules do: each action picture is one that a pawn of the scene is
    // offered, a crossed cell does not turn, a ringed door is open and a ringed wall closed, the orange
    // ring is on a cell an orange pellet may turn and the red one on a cell a red pellet may turn, the
    // undo arrow takes a pawn back through a door to a free cell, and only the side with the hand has
    // a bright pawn, and a yellow pellet lies only where the pellets are dealt.
    void picturesTellTheRules_data()
    {
        QTest::addColumn<int>("page");
        for (int page = 1; page <= RulesPages::Count; ++page)
            QTest::addRow("%d %s", page, qPrintable(RulesPages::Title(page))) << page;
    }
    void picturesTellTheRules()
    {
        QFETCH(int, page);
        const QStringList faults = FalseInPicture(RulesScenes::Scene(page));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The pages that show a counter show one only, in its side's corner, as the game does.
    void oneCounterShown_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("side");
        QTest::newRow("choosing a pawn: blue") << int(RulesPages::ChoosePawn) << 1;
        QTest::newRow("both pawns: blue") << int(RulesPages::BothPawns) << 1;
        QTest::newRow("the computer: green") << int(RulesPages::Computer) << 2;
    }
    void oneCounterShown()
    {
        QFETCH(int, page);
        QFETCH(int, side);
        const TRulesScene& scene = RulesScenes::Scene(page);
        const QSize size(584, 636);
        const QImage picture = RulesIllustration::Render(scene, size);
        const RulesIllustration::TFrame frame = RulesIllustration::FrameOf(scene, size);
        const qreal s = frame.Geometry.SideSize;
        // The counter's digit in the lower corner of each side, in the side's colour.
        auto counterPixels = [&](int corner) {
            const QRectF board = frame.Board;
            const qreal side = 1.3 * s;
            const qreal left = corner == 1 ? board.left() : board.right() - side;
            const QRectF area(left, board.bottom() - side, side, side);
            const QColor colour = RulesScenes::SideColour(corner);
            int count = 0;
            for (int y = int(area.top()); y < int(area.bottom()); ++y)
                for (int x = int(area.left()); x < int(area.right()); ++x) {
                    const QColor c = picture.pixelColor(x, y);
                    count += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                                 std::abs(c.blue() - colour.blue()) < 40;
                }
            return count;
        };
        QVERIFY2(counterPixels(side) > 40, qPrintable(QString::number(counterPixels(side))));
        QCOMPARE(counterPixels(3 - side), 0);
    }

    // The worked turn's band reads as the counter's values one after the other: at any shape of the
    // picture each value stands apart, and no arrow runs into a value.
    void counterStepsApart_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::newRow("360 x 250") << QSize(348, 238);
        QTest::newRow("700 x 480") << QSize(700, 480);
        QTest::newRow("first showing on a full-HD screen") << QSize(948, 660);
        QTest::newRow("stretched 1400 x 480") << QSize(1400, 480);
        QTest::newRow("tall and narrow 388 x 850") << QSize(388, 850);
        QTest::newRow("tall 528 x 988") << QSize(528, 988);
        QTest::newRow("4K 3840 x 2160") << QSize(3828, 2148);
    }
    void counterStepsApart()
    {
        QFETCH(QSize, client);
        const TRulesScene& scene = RulesScenes::Scene(RulesPages::WorkedTurn);
        // The picture's place in the panel, at the window's scale.
        const QSize size(qRound(292.0 * client.width() / 700), qRound(318.0 * client.height() / 480));
        const QImage picture = RulesIllustration::Render(scene, size);
        const QRectF band = RulesIllustration::FrameOf(scene, size).Strip;
        QVERIFY(!band.isEmpty());
        auto near = [](QColor c, QColor to, int within) {
            return std::abs(c.red() - to.red()) + std::abs(c.green() - to.green()) + std::abs(c.blue() - to.blue()) <
                   within;
        };
        // Across the band's middle, the columns that hold a value's ink and those that hold an arrow's.
        const int top = int(band.top() + band.height() * 0.2), bottom = int(band.bottom() - band.height() * 0.2);
        QString columns;
        for (int x = int(band.left()) + 2; x < int(band.right()) - 2; ++x) {
            bool value = false, arrow = false;
            for (int y = top; y < bottom; ++y) {
                const QColor c = picture.pixelColor(x, y);
                value = value || near(c, RulesScenes::SideColour(1), 60) || near(c, RulesScenes::SideColour(2), 60);
                arrow = arrow || near(c, QColor(90, 90, 110), 40);
            }
            columns += value && arrow ? QLatin1Char('X') : value ? QLatin1Char('v') : arrow ? QLatin1Char('-') : QLatin1Char(' ');
        }
        QVERIFY2(!columns.contains(QLatin1Char('X')), qPrintable(QStringLiteral("a value meets an arrow: [%1]").arg(columns)));
        // Each value its own run of columns, with no value run into the next.
        QStringList values = columns.split(QRegularExpression(QStringLiteral("[^v]+")), Qt::SkipEmptyParts);
        QCOMPARE(values.size(), qsizetype(scene.CounterSteps.size()));
        QVERIFY2(!QRegularExpression(QStringLiteral("v-|-v")).match(columns).hasMatch(),
                 qPrintable(QStringLiteral("an arrow touches a value: [%1]").arg(columns)));
    }

    // The winning page's move wins: the blue pawn that the page shows steps onto its goal, with
    // actions left, and the game says so and deals a new board.
    void winningPageWins()
    {
        const TRulesScene& scene = RulesScenes::Scene(RulesPages::Win);
        TSceneGame game(scene);
        game.Choose({8, 8});
        game.Game.PointZone({8, 9}, ActionMove);
        game.Game.FormMouseDown();
        QCOMPARE(game.Sink.Texts, std::vector<std::string>{"bleu gagne"});
        QCOMPARE(game.Game.State().GameMode, int(ModeDealt));
    }

    // The guide quotes the game's messages word for word, and uses the game's words.
    void quotesTheGame_data()
    {
        QTest::addColumn<QString>("quoted");
        QTest::addColumn<int>("page");
        auto oneLine = [](const char* text) {
            return QString::fromUtf8(text).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        };
        QTest::newRow("a pawn without actions")
            << oneLine(GameTexts::NoActionSelectOther) << int(RulesPages::ChoosePawn);
        QTest::newRow("the forced undo") << oneLine(GameTexts::NoActionMustUndo) << int(RulesPages::BothPawns);
        QTest::newRow("the question") << oneLine(GameTexts::AbandonQuestion) << int(RulesPages::NewGame);
        QTest::newRow("blue wins") << QStringLiteral("bleu gagne") << int(RulesPages::Win);
        QTest::newRow("green wins") << QStringLiteral("vert gagne") << int(RulesPages::Win);
        QTest::newRow("the computer blocked") << oneLine(GameTexts::ComputerCannotPlay).remove(QStringLiteral(" : "))
                                              << int(RulesPages::Computer);
        QTest::newRow("the person blocked") << oneLine(GameTexts::PersonCannotPlay).remove(QStringLiteral(" : "))
                                            << int(RulesPages::Computer);
        // Against the computer « Annuler » takes back its last turn too: the page says so.
        QTest::newRow("undo against the computer") << QStringLiteral("Annuler") << int(RulesPages::Computer);
    }
    void quotesTheGame()
    {
        QFETCH(QString, quoted);
        QFETCH(int, page);
        const QString text = RulesPages::Text(page);
        const QString open = QString::fromUtf8("«\u00A0"), close = QString::fromUtf8("\u00A0»");
        QVERIFY2(text.contains(open + quoted + close), qPrintable(text));
    }

    void gameWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("instead");
        QTest::newRow("the counter") << "chiffre" << "compteur";
        QTest::newRow("an orange pellet") << "une orange" << "une pastille orange";
        QTest::newRow("undo") << "reprend" << "annule";
        QTest::newRow("a new board") << "distribue" << "tire au sort";
        QTest::newRow("holding the button") << "bouton appuyé" << "maintenez le bouton de la souris enfoncé";
    }
    void gameWords()
    {
        QFETCH(QString, word);
        QFETCH(QString, instead);
        QStringList found;
        for (int page = 1; page <= RulesPages::Count; ++page)
            if (RulesPages::Text(page).contains(word, Qt::CaseInsensitive))
                found << RulesPages::Title(page);
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("\"%1\" rather than \"%2\" on: %3")
                                                 .arg(word, instead, found.join(QStringLiteral(", ")))));
    }

    // Repainting draws no picture again; a page seen once at a size is kept until the size changes.
    void picturesDrawnOncePerSize()
    {
        TWindowFixture f;
        TTorvellaMain& w = f.Window;
        TWindowDriver& d = f.W;
        d.RulesButton()->click();
        TRulesOverlay& panel = *d.Rules();
        panel.pbRulesPicture->grab();
        const int pictures = RulesIllustration::RenderCount();
        const int images = TImageList::Instance().RenderCount();
        for (int i = 0; i < 3; ++i)
            panel.pbRulesPicture->grab();
        w.grab();
        QCOMPARE(RulesIllustration::RenderCount(), pictures);
        QCOMPARE(TImageList::Instance().RenderCount(), images);
        panel.ShowPage(2);
        panel.pbRulesPicture->grab();
        QCOMPARE(RulesIllustration::RenderCount(), pictures + 1);
        panel.ShowPage(1);
        panel.pbRulesPicture->grab();
        QCOMPARE(RulesIllustration::RenderCount(), pictures + 1);
        f.Resize(QSize(900, 600));
        panel.pbRulesPicture->grab();
        QCOMPARE(RulesIllustration::RenderCount(), pictures + 2);
    }
};

QTEST_MAIN(TestRulesPanel)
#include "tst_rules_panel.moc"
