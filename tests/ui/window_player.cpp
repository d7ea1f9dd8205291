// Plays a few actions on the real window, as a player would, and waits to be killed: the resume test
// starts it, reads what it played and kills it (SIGKILL, no closing), then opens a window of its own on
// the same state folder (XDG_STATE_HOME, from the test's environment).
//
// Says on standard output, once its actions are played and given time to reach the disk:
//   ready <opponent item> <computer side>
//   <the game's record, as the rules write it>
#include <QApplication>
#include <QFile>
#include <QTest>
#include <cstdio>

#include "Record.h"

#include "WindowDriver.h"
#include "WindowFixture.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TRecordingSink sink;
    TTorvellaMain window;
    window.SetMessageSink(&sink);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    TWindowDriver w(window);
    if (!w.Resize({700, 480}))
        return 2;
    w.Board().SeedBoards(argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : 11);
    w.Animation()->setChecked(false);
    w.Deal();
    // Blue opens, moves and turns a cell: one action left, « Annuler » on, the turn's records kept.
    w.ClickPawn(1);
    if (!w.Act(ActionMove) || !w.WaitIdle() || !w.Act(ActionTurnLeft) || !w.WaitIdle())
        return 3;
    // The computer takes Green from the next turn.
    w.Opponent()->setCurrentIndex(2);
    // Once the writer's worker has written the last record: the kill loses nothing of it.
    const QString kept = qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/torvella/current");
    const bool written = QTest::qWaitFor([&] {
        QFile file(kept);
        const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        return text.contains("vert: ordinateur moyen\n") &&
               ReadRecord(text.toStdString()).Record.Game == w.Board().Game().History().Game();
    }, 30000);
    if (!written)
        return 4;
    TGameRecord record{"2025-03-02 14:05", {{"personne", "personne"}}, w.Board().Game().History().Game()};
    std::printf("ready %d %d\n%s", w.Opponent()->currentIndex(), w.Board().ComputerSide(), WriteRecord(record).c_str());
    std::fflush(stdout);
    return application.exec(); // until killed
}
