// A shown main window with a client area of a chosen size, laid out, its generator seeded, and its
// messages answered by a fake that records them.
#pragma once

#include <QTest>
#include <string>
#include <vector>

#include "MessageSink.h"
#include "TorvellaMain.h"
#include "WindowFrame.h"

class TRecordingSink : public IMessageSink {
public:
    int ShowMsg(const std::string& text, TMsgType kind) override
    {
        Texts.push_back(text);
        Kinds.push_back(kind);
        return Answer;
    }
    std::vector<std::string> Texts;
    std::vector<TMsgType> Kinds;
    int Answer = mrYes;
};

// The outer size of a window whose client area is client.
inline QSize OuterSize(QSize client)
{
    return client + QSize(2 * WindowFrame::Width, 2 * WindowFrame::Width);
}

// A board point in the window's coordinates.
inline QPoint InWindow(QPointF board)
{
    return QPoint(qRound(board.x()) + WindowFrame::Width, qRound(board.y()) + WindowFrame::Width);
}

// Qt Test hands an event to the widget named; the platform hands it to the widget under the pointer.
inline QWidget* Under(TTorvellaMain& window, QPoint point)
{
    QWidget* child = window.childAt(point);
    return child != nullptr ? child : &window;
}

struct TWindowFixture {
    explicit TWindowFixture(QSize client = {700, 480}, unsigned seed = 7)
    {
        Window.SetMessageSink(&Sink);
        Window.show();
        if (!QTest::qWaitForWindowExposed(&Window))
            qWarning("the window was not exposed");
        Resize(client);
        Window.Generator.seed(seed);
    }
    // Resizes the window and lays the board out at once, as the timer would 100 ms later.
    void Resize(QSize client)
    {
        Window.resize(OuterSize(client));
        QTRY_COMPARE(Window.size(), OuterSize(client));
        Window.tResizeTimer();
    }
    QImage Grab() { return Window.grab().toImage(); }
    // A board pixel (board coordinates) of a grab of the whole window.
    static QColor BoardPixel(const QImage& window, QPointF board)
    {
        return window.pixelColor(qRound(board.x()) + WindowFrame::Width, qRound(board.y()) + WindowFrame::Width);
    }

    TRecordingSink Sink;
    TTorvellaMain Window;
};
