// Every text the player reads, in the main window, its overlays and the message box of each kind, at
// the smallest, usual, stretched and 4K sizes: inside the room its control's style gives it and clear
// of the pictures in that control. The check walks each window's controls, so a new one is covered.
#include <QApplication>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "GameFonts.h"
#include "GameTexts.h"
#include "LongGame.h"
#include "Record.h"
#include "MessageForm.h"
#include "RulesPages.h"
#include "TextFit.h"
#include "Theme.h"
#include "WindowFixture.h"

Q_DECLARE_METATYPE(TMsgType)

namespace {

// The client area of a window at its first showing on a screen that wide.
QSize FirstClient(int screenWidth)
{
    return WindowFrame::FirstBounds(screenWidth).size() - QSize(2 * WindowFrame::Width, 2 * WindowFrame::Width);
}

struct TClientSize {
    const char* Name;
    QSize Client;
};

const TClientSize Sizes[] = {
    {"smallest 360 x 250", {360, 250}},
    {"design 700 x 480", {700, 480}},
    {"first showing on a full-HD screen", FirstClient(1920)},
    {"first showing on a 4K screen", FirstClient(3840)},
    {"stretched 1400 x 480", {1400, 480}},
    {"tall and narrow 388 x 850", {388, 850}},
    {"4K 3840 x 2160", {3840, 2160}},
};

// The window's first size on the usual screens' widths: its client area's proportions and the
// fonts' whole pixel sizes change with each, and the fullest pages must still fit.
const int FirstShowingWidths[] = {1024, 1280, 1366, 1440, 1536, 1600, 1680, 2560};

struct TMessage {
    const char* Name;
    TMsgType Kind;
    const char* Text;
};

// The game's own messages with their kinds; the kinds it never uses carry its longest text.
const TMessage Messages[] = {
    {"question", mtQuestion, GameTexts::AbandonQuestion},
    {"warning, select the other", mtWarning, GameTexts::NoActionSelectOther},
    {"warning, must undo", mtWarning, GameTexts::NoActionMustUndo},
    {"flag, blue wins", mtFlag, "bleu gagne"},
    {"flag, green wins", mtFlag, "vert gagne"},
    {"information", mtInformation, GameTexts::NoActionMustUndo},
    {"error", mtError, GameTexts::NoActionMustUndo},
    // A file's name is one word, as long as the player made it.
    {"question, replace a saved game of a long name", mtQuestion,
     "« PartieDuDimancheContreLOrdinateurFort.torvella » existe déjà.\r\nVoulez-vous le remplacer ?"},
    {"error, a long name not saved", mtError,
     "Impossible d'enregistrer « partie_2026_12_20_contre_l_ordinateur_fort.torvella » : le fichier est en "
     "lecture seule"},
};

} // namespace

class TTextFitTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void textsFit_data();
    void textsFit();
    void checkSeesFaults_data();
    void checkSeesFaults();

private:
    TTextRecorder* FRecorder = nullptr;
};

void TTextFitTest::initTestCase()
{
    // Before any window: the theme wraps whatever style the application has.
    FRecorder = new TTextRecorder;
    QApplication::setStyle(FRecorder);
}

void TTextFitTest::textsFit_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QString>("window"); // "main", "about", "replay", "rules" or "message"
    QTest::addColumn<TMsgType>("kind");
    QTest::addColumn<QString>("text");
    for (const TClientSize& size : Sizes) {
        QTest::addRow("%s, main window", size.Name) << size.Client << "main" << mtWarning << QString();
        QTest::addRow("%s, main window, ten actions", size.Name) << size.Client << "ten actions" << mtWarning
                                                                << QString();
        QTest::addRow("%s, about", size.Name) << size.Client << "about" << mtWarning << QString();
        QTest::addRow("%s, replay and deal entry", size.Name) << size.Client << "replay" << mtWarning << QString();
        QTest::addRow("%s, replay of the longest game", size.Name) << size.Client << "long replay" << mtWarning
                                                                  << QString();
        // The rules panel's page in the text column.
        for (int page = 1; page <= RulesPages::Count; ++page)
            QTest::addRow("%s, rules page %d", size.Name, page)
                << size.Client << "rules" << mtWarning << QString::number(page);
        // A try-it board's lines and buttons: the two longest tasks, and the line that says it is done.
        for (int page : {int(RulesPages::PowerPellets), int(RulesPages::BothPawns)})
            QTest::addRow("%s, try-it board of page %d", size.Name, page) << size.Client << "try" << mtWarning
                                                                            << QString::number(page);
        QTest::addRow("%s, try-it board done", size.Name) << size.Client << "try done" << mtWarning
                                                           << QString::number(RulesPages::NewGame);
        QTest::addRow("%s, try-it board's message", size.Name) << size.Client << "try message" << mtWarning
                                                                << QString::number(RulesPages::BothPawns);
        for (const TMessage& message : Messages)
            QTest::addRow("%s, message %s", size.Name, message.Name)
                << size.Client << "message" << message.Kind << QString::fromUtf8(message.Text);
    }
    for (int width : FirstShowingWidths) {
        QTest::addRow("first showing on a screen %d wide, about", width)
            << FirstClient(width) << "about" << mtWarning << QString();
        for (int page = 1; page <= RulesPages::Count; ++page)
            QTest::addRow("first showing on a screen %d wide, rules page %d", width, page)
                << FirstClient(width) << "rules" << mtWarning << QString::number(page);
    }
}

void TTextFitTest::textsFit()
{
    QFETCH(QSize, client);
    QFETCH(QString, window);
    QFETCH(TMsgType, kind);
    QFETCH(QString, text);
    TWindowFixture fixture(client);
    TTorvellaMain& main = fixture.Window;
    QStringList faults;
    if (window == QLatin1String("main")) {
        fixture.W.Deal(); // a game on: the counters show their numbers
        faults = TextFit::Faults(main, *FRecorder);
    } else if (window == QLatin1String("replay")) {
        // A game of one selection abandoned, replayed; the deal number's entry open with a long number.
        fixture.W.Deal();
        fixture.W.ClickPawn(1);
        fixture.W.Deal();
        fixture.W.Find<QAction>("aReplayLast")->trigger();
        fixture.W.Find<QAction>("aDealNumber")->trigger();
        fixture.W.Find<QLineEdit>("eDealNumber")->setText(QStringLiteral("999 999 999"));
        QVERIFY(fixture.W.Find<QWidget>("btnResumeHere")->isVisible());
        faults = TextFit::Faults(main, *FRecorder);
    } else if (window == QLatin1String("ten actions")) {
        // Blue opens with seven yellow pellets in its reserve and spends them all: its counter says 10.
        fixture.W.Deal();
        fixture.W.ClickPawn(1);
        fixture.W.Arrange([](TGameState& s) { s.Players[1].NbYPellets = 7; });
        for (int i = 0; i < 7; ++i)
            fixture.W.ClickStrip(1);
        QCOMPARE(fixture.W.CounterText(1), QStringLiteral("10"));
        faults = TextFit::Faults(main, *FRecorder);
    } else if (window == QLatin1String("long replay")) {
        // A saved game of as many turns as a record holds, opened: its position counts five digits.
        QTemporaryDir folder;
        fixture.OpenPath = folder.filePath(QStringLiteral("longue.torvella"));
        QFile file(fixture.OpenPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(LongGameText(RecordLimits::MaxTurns)));
        file.close();
        fixture.W.Find<QAction>("aOpenGame")->trigger();
        QVERIFY(fixture.W.Find<QWidget>("btnResumeHere")->isVisible());
        faults = TextFit::Faults(main, *FRecorder);
    } else if (window == QLatin1String("about")) {
        fixture.W.OpenAbout();
        faults = TextFit::Faults(*fixture.W.About(), *FRecorder);
    } else if (window == QLatin1String("rules")) {
        fixture.W.OpenRules();
        fixture.W.Rules()->ShowPage(text.toInt());
        faults = TextFit::Faults(*fixture.W.Rules(), *FRecorder);
    } else if (window.startsWith(QLatin1String("try"))) {
        fixture.W.OpenRules();
        fixture.W.Rules()->ShowPage(text.toInt());
        fixture.W.Rules()->btnRulesTryClick();
        if (window == QLatin1String("try done")) {
            fixture.W.TryClickPawn(1); // opens the game: the page's task
            QVERIFY(fixture.W.Rules()->lRulesTry->text().startsWith(QString::fromUtf8("Bien joué")));
        }
        if (window == QLatin1String("try message")) {
            // The longest of the board's messages, on the board's own road.
            TBoardMessage message{GameTexts::NoActionMustUndo, mtWarning};
            emit fixture.W.TryBoard()->MessageToShow(message);
            QVERIFY(!fixture.W.Rules()->lRulesTryMessage->text().isEmpty());
        }
        faults = TextFit::Faults(*fixture.W.Rules(), *FRecorder);
    } else {
        TMessageForm box(&main, [&fixture] { return fixture.W.Geometry().ScaleFactor; });
        TMessageForm::AutoAnswer = [&](TMessageForm& shown) {
            faults = TextFit::Faults(shown, *FRecorder);
            return mrOk;
        };
        box.ShowMsg(text, kind);
        TMessageForm::AutoAnswer = nullptr;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
}

void TTextFitTest::checkSeesFaults_data()
{
    QTest::addColumn<QString>("name"); // the theme aligns btnUndo's text to the right
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRectF>("bounds");
    QTest::addColumn<bool>("picture"); // a 21 x 21 picture at 4, 2, as in the picture buttons
    QTest::addColumn<QString>("fault"); // empty: none
    QTest::newRow("the first \"Annuler\", full width over its arrow")
        << "btnUndo" << "Annuler" << QRectF(104, 34, 72, 25) << true << "comes within 2.0 pixels of its picture";
    QTest::newRow("a centred text clear of its picture") << "btnPlay" << "       Jouer" << QRectF(20, 34, 72, 25) << true << "";
    QTest::newRow("a button too narrow") << "btYes" << "Abandonner" << QRectF(90, 103, 40, 25) << false << "leaves its room";
    QTest::newRow("a button's text against its edge")
        << "btnUndo" << "Annuler" << QRectF(104, 34, 52, 25) << false << "of the edge";
    QTest::newRow("a label too narrow") << "lLabel" << "Avec animations" << QRectF(560, 40, 60, 19) << false << "leaves its room";
    QTest::newRow("a label too short") << "lLabel" << "Jeu gratuit\nVersion" << QRectF(0, 0, 110, 12) << false
                                       << "leaves its room";
    QTest::newRow("a label that fits") << "lLabel" << "Avec animations" << QRectF(560, 40, 110, 19) << false << "";
}

void TTextFitTest::checkSeesFaults()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRectF, bounds);
    QFETCH(bool, picture);
    QFETCH(QString, fault);
    ApplyTheme();
    TScaledLayout layout(nullptr, QSizeF(700, 480));
    layout.resize(700, 480);
    QWidget* control = nullptr;
    if (name.startsWith(QLatin1String("bt")))
        control = new QPushButton(text, &layout);
    else
        control = new QLabel(text, &layout);
    control->setObjectName(name);
    layout.Place(control, bounds, GameFonts::Text(12));
    if (picture) {
        auto* box = new TArtworkBox(control, ImgUndoArrow);
        box->setObjectName("rUndo");
        layout.Place(box, QRectF(4, 2, 21, 21));
    }
    layout.show();
    QVERIFY(QTest::qWaitForWindowExposed(&layout));
    const QString faults = TextFit::Faults(layout, *FRecorder).join(QLatin1Char('\n'));
    if (fault.isEmpty())
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    else
        QVERIFY2(faults.contains(fault), qPrintable(faults));
}

QTEST_MAIN(TTextFitTest)
#include "tst_text_fit.moc"
