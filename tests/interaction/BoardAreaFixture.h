// A board area on its own, as the guide or a second window would hold one: in a plain host widget,
// on a given position, laid out at a given size and shown, its messages recorded and answered.
#pragma once

#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "BoardArea.h"

// A game under way with every wall closed, the pawns and pellets on their start cells.
inline TGameState ClosedBoard()
{
    TGameState state;
    state.GameMode = ModeBlue;
    state.Doors = TDoors{};
    return state;
}

struct TBoardAreaFixture {
    explicit TBoardAreaFixture(const TGameState& position = {}, QSize size = {948, 660})
        : Board(new TBoardArea(&Host, position))
    {
        Host.resize(size);
        Board->setGeometry(QRect(QPoint(0, 0), size));
        Board->LayoutBoard();
        QObject::connect(Board, &TBoardArea::MessageToShow, Board, [this](TBoardMessage& message) {
            Texts.push_back(message.Text);
            Kinds.push_back(message.Kind);
            message.Answer = Answer;
        });
        Host.show();
        if (!QTest::qWaitForWindowExposed(&Host))
            qWarning("the host was not exposed");
        // The pointer starts in a corner: a move to where an earlier test left it would be no move.
        QTest::mouseMove(&Host, QPoint(0, 0));
    }
    // Changes the position by hand and shows it.
    template <typename TChange>
    void Arrange(TChange change)
    {
        TGameState position = Board->State();
        change(position);
        Board->Restore(position);
    }
    QImage Grab() { return Host.grab().toImage(); }
    QColor Pixel(const QImage& image, QPointF board) const
    {
        return image.pixelColor(Board->mapTo(&Host, QPoint(qRound(board.x()), qRound(board.y()))));
    }
    QWidget* Part(const char* name) const { return Host.findChild<QWidget*>(QLatin1String(name)); }

    QWidget Host;
    TBoardArea* Board;
    std::vector<std::string> Texts;
    std::vector<TMsgType> Kinds;
    int Answer = mrYes;
};
