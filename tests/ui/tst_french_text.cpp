// French spacing in every text the player reads: the main window, the about panel, every page of the
// rules panel and every message the message box shows, the computer's included. A space before
// « : ; ? ! », inside « » and beside a number is a non-breaking one; the game's own texts (its
// messages, the about block) are shown exactly as they were written.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "AboutOverlay.h"
#include "AboutText.h"
#include "FrenchSpacing.h"
#include "GameTexts.h"
#include "MessageForm.h"
#include "RulesOverlay.h"
#include "RulesPages.h"
#include "TitleBar.h"
#include "TryGoals.h"
#include "WindowFixture.h"

namespace {

// Every text that the visible widgets of root show: captions, the items of a list, tooltips.
QStringList ShownTexts(QWidget& root)
{
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    widgets.prepend(&root);
    QStringList texts;
    for (QWidget* widget : widgets) {
        if (!widget->isVisible())
            continue;
        if (const auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        else if (const auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << QString(button->text()).remove(QLatin1Char('&'));
        else if (const auto* combo = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        texts << widget->toolTip();
        if (widget->isWindow())
            texts << widget->windowTitle();
    }
    texts.removeAll(QString());
    return texts;
}

// The message as the game writes it, as the box must show it (nothing: spaced by the rule alone).
struct TMessage {
    const char* Name;
    std::string Text;
    TMsgType Kind;
    QString Shown;
};

QString Lines(const std::string& text)
{
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::vector<TMessage> Messages()
{
    const QString noBreak = QString::fromUtf8("\u00A0");
    const std::string blueWins = std::string(GameTexts::SideWord[1]) + GameTexts::Wins;
    const std::string greenWins = std::string(GameTexts::SideWord[2]) + GameTexts::Wins;
    return {
        {"the question, as written", GameTexts::AbandonQuestion, mtQuestion, QStringLiteral("Abandonner la partie ?")},
        {"a pawn without actions, as written", GameTexts::NoActionSelectOther, mtWarning,
         Lines(GameTexts::NoActionSelectOther)},
        {"the forced undo, as written", GameTexts::NoActionMustUndo, mtWarning, Lines(GameTexts::NoActionMustUndo)},
        {"blue wins", blueWins, mtFlag, QStringLiteral("bleu gagne")},
        {"green wins", greenWins, mtFlag, QStringLiteral("vert gagne")},
        {"the computer blocked", GameTexts::ComputerCannotPlay + blueWins, mtFlag,
         "L'ordinateur ne peut plus jouer" + noBreak + ":\nbleu gagne"},
        {"the person blocked", GameTexts::PersonCannotPlay + greenWins, mtFlag,
         "Vous ne pouvez plus jouer" + noBreak + ":\nvert gagne"},
    };
}

// "Jouer", then a click on a blue pawn: Blue opens and its counter shows its number.
void OpenWithBlue(TWindowDriver& d)
{
    d.Play()->click();
    d.ClickPawn(1);
    QCOMPARE(d.CounterText(1), QStringLiteral("3"));
}

// What a screen reader says for a control.
QString Spoken(QWidget& control)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

class TFrenchTextTest : public QObject {
    Q_OBJECT
private slots:
    void everyText_data()
    {
        QTest::addColumn<QString>("where"); // "main", "about", "rules" or "message"
        QTest::addColumn<int>("item");     // the rules page, or the message
        QTest::newRow("main window, a game on") << "main" << 0;
        QTest::newRow("about panel") << "about" << 0;
        for (int page = 1; page <= RulesPages::Count; ++page)
            QTest::addRow("rules page %d, %s", page, qPrintable(RulesPages::Title(page))) << "rules" << page;
        for (int page = 1; page <= RulesPages::Count; ++page)
            if (TryGoals::HasTry(page))
                QTest::addRow("rules page %d, its try-it board", page) << "try" << page;
        QTest::newRow("a try-it board, its task done") << "done" << int(RulesPages::NewGame);
        const std::vector<TMessage> messages = Messages();
        for (std::size_t i = 0; i < messages.size(); ++i)
            QTest::addRow("message: %s", messages[i].Name) << "message" << int(i);
    }

    void everyText()
    {
        QFETCH(QString, where);
        QFETCH(int, item);
        TWindowFixture f;
        TTorvellaMain& w = f.Window;
        TWindowDriver& d = f.W;
        QStringList texts;
        if (where == QLatin1String("main")) {
            OpenWithBlue(d);
            texts = ShownTexts(w);
        } else if (where == QLatin1String("about")) {
            d.OpenAbout();
            texts = ShownTexts(*d.About());
            // The about block is the game's own text: shown as written, lines and spaces.
            QVERIFY(texts.removeOne(AboutInfoText().replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));
        } else if (where == QLatin1String("rules")) {
            d.OpenRules();
            d.Rules()->ShowPage(item);
            texts = ShownTexts(*d.Rules());
            QVERIFY(texts.contains(RulesPages::Text(item)));
        } else if (where == QLatin1String("try") || where == QLatin1String("done")) {
            d.OpenRules();
            d.Rules()->ShowPage(item);
            d.Click(d.Rules()->btnRulesTry);
            if (where == QLatin1String("done")) {
                d.TryClickPawn(1); // the page's task: open the game
                QCOMPARE(d.Rules()->lRulesTry->text(), TryGoals::Done());
            }
            texts = ShownTexts(*d.Rules());
            QVERIFY(texts.contains(where == QLatin1String("done") ? TryGoals::Done() : TryGoals::Task(item)));
        } else {
            const TMessage message = Messages()[static_cast<std::size_t>(item)];
            if (message.Kind == mtQuestion)
                OpenWithBlue(d);
            TMessageForm box(&w, [&d] { return d.Geometry().ScaleFactor; });
            w.SetMessageSink(&box);
            QString shown;
            TMessageForm::AutoAnswer = [&](TMessageForm& form) {
                shown = form.lMessage->text();
                texts = ShownTexts(form);
                return mrOk;
            };
            if (message.Kind == mtQuestion) {
                d.Play()->click(); // the rules ask before abandoning the game
            } else {
                TBoardMessage board{message.Text, message.Kind};
                emit d.Board().MessageToShow(board); // the window's road for every message of the board
            }
            TMessageForm::AutoAnswer = nullptr;
            QCOMPARE(shown, message.Shown);
        }
        QVERIFY(!texts.isEmpty());
        QStringList faults;
        for (const QString& text : texts)
            if (!GameTexts::HasFrenchSpacing(text.toStdString()))
                faults << QString::fromStdString(GameTexts::FrenchSpacing(text.toStdString()))
                              .replace(QString::fromUtf8("\u00A0"), QStringLiteral("~"));
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("should read (~ a non-breaking space):\n") + faults.join('\n')));
    }

    // The buttons that show a picture and no text: a screen reader names them in French, and the
    // picture inside, a glyph named by a letter, says the same as its button, not that letter.
    void spokenNames_data()
    {
        QTest::addColumn<QString>("where"); // "main", "maximised", "replay" or "rules"
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("about") << "main" << "rAbout" << QString::fromUtf8("À propos");
        QTest::newRow("minimise") << "main" << "rMinimize" << QString::fromUtf8("Réduire");
        QTest::newRow("maximise") << "main" << "rMaximize" << QStringLiteral("Agrandir");
        QTest::newRow("restore") << "maximised" << "rMaximize" << QStringLiteral("Restaurer");
        QTest::newRow("close") << "main" << "rClose" << QStringLiteral("Fermer");
        QTest::newRow("the files' menu") << "main" << "rMenu" << QStringLiteral("Parties");
        QTest::newRow("replay, to the dealt board") << "replay" << "btnReplayFirst" << QString::fromUtf8("Début de la partie");
        QTest::newRow("replay, one action back") << "replay" << "btnReplayBack" << QString::fromUtf8("Action précédente");
        QTest::newRow("replay, one action on") << "replay" << "btnReplayNext" << QStringLiteral("Action suivante");
        QTest::newRow("replay, to the end") << "replay" << "btnReplayLast" << QStringLiteral("Fin de la partie");
        QTest::newRow("replay, back to the game") << "replay" << "btnReplayClose" << QString::fromUtf8("Revenir à la partie");
        QTest::newRow("rules, close") << "rules" << "btnRulesClose" << QStringLiteral("Fermer");
    }

    void spokenNames()
    {
        QFETCH(QString, where);
        QFETCH(QString, control);
        QFETCH(QString, name);
        TWindowFixture f;
        TWindowDriver& d = f.W;
        if (where == QLatin1String("maximised")) {
            d.TitleBar()->rMaximizeClick();
            QTRY_VERIFY(f.Window.isMaximized());
        } else if (where == QLatin1String("replay")) {
            OpenWithBlue(d);
            d.Deal(); // abandoned: the game just played can be replayed
            d.Find<QAction>("aReplayLast")->trigger();
        } else if (where == QLatin1String("rules")) {
            d.OpenRules();
        }
        QWidget* shown = d.Find<QWidget>(control.toLatin1().constData());
        QVERIFY(shown != nullptr && shown->isVisible());
        QCOMPARE(Spoken(*shown), name);
        for (QWidget* part : shown->findChildren<QWidget*>())
            if (part->isVisible() && !Spoken(*part).isEmpty())
                QCOMPARE(Spoken(*part), name);
    }
};

QTEST_MAIN(TFrenchTextTest)
#include "tst_french_text.moc"
