// The one fixture of the window tests: a shown main window with a client area of a chosen size, laid
// out, its boards dealt from a seeded generator, its messages answered by a fake that records them,
// its state folder (the game kept for resuming) a fresh one of its own, and the driver that plays it.
#pragma once

#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "MessageSink.h"
#include "TorvellaMain.h"
#include "WindowDriver.h"
#include "WindowStateHome.h"

class TRecordingSink : public IMessageSink {
public:
    int ShowMsg(const std::string& text, TMsgType kind) override
    {
        Texts.push_back(text);
        Kinds.push_back(kind);
        ++Open;
        MostOpen = std::max(MostOpen, Open);
        if (WhileShown)
            WhileShown(text); // the player takes this long to answer
        --Open;
        return Answer;
    }
    std::vector<std::string> Texts;
    std::vector<TMsgType> Kinds;
    int Answer = mrYes;
    std::function<void(const std::string&)> WhileShown;
    int Open = 0;     // boxes open now
    int MostOpen = 0; // the most ever open at once: a second box over a first is one the player never read
};

struct TWindowFixture {
    // stateHome: the state folder of an earlier window to resume from; empty for a fresh one.
    explicit TWindowFixture(QSize client = {700, 480}, unsigned seed = 7, const QString& stateHome = {})
        : StateHome(stateHome)
    {
        Window.SetMessageSink(&Sink);
        // The paths a player would choose in the file dialog; empty gives up, as closing it does.
        Window.SetFileChooser([this](bool save) { return save ? SavePath : OpenPath; });
        Window.show();
        if (!QTest::qWaitForWindowExposed(&Window))
            qWarning("the window was not exposed");
        if (!W.Resize(client))
            qWarning("the board was not laid out at the size asked for");
        W.Board().SeedBoards(seed);
    }
    void Resize(QSize client) { QVERIFY(W.Resize(client)); }
    QImage Grab() { return Window.grab().toImage(); }
    // A board pixel (board coordinates) of a grab of the whole window.
    static QColor BoardPixel(const QImage& window, QPointF board)
    {
        return window.pixelColor(qRound(board.x()) + WindowFrame::Width, qRound(board.y()) + WindowFrame::Width);
    }
    bool Won() const
    {
        for (TMsgType kind : Sink.Kinds)
            if (kind == mtFlag)
                return true;
        return false;
    }

    TWindowStateHome StateHome; // before the window, which reads it at start and writes it to its end
    TRecordingSink Sink;
    QString SavePath, OpenPath;
    TTorvellaMain Window;
    TWindowDriver W{Window};
};
