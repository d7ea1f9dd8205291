// The replay's controls in the bottom corners: first / previous / next / last and the position at
// the left, « Reprendre ici » and the way back to the game at the right. It shows a record on the
// board through the board area's interface; the window decides what « Reprendre ici » and closing do.
#pragma once

#include <QObject>
#include <optional>

#include "BoardArea.h"
#include "GameFiles.h"
#include "ReplayNavigator.h"

class QLabel;
class QPushButton;
class TScaledLayout;

class TReplayBar : public QObject {
    Q_OBJECT
public:
    TReplayBar(TScaledLayout& layout, TBoardArea& board);

    // Puts the record on the board, at its last entry, the board taking no play meanwhile.
    void Open(const TGameRecord& record);
    // Hides the controls and gives the board back to play.
    void Close();
    bool Active() const { return FActive; }
    const TReplayNavigator& Navigator() const { return FNavigator; }
    // The position shown, to play on from it.
    std::optional<TGameToResume> Here() const;

    // The controls' clicks.
    void First();
    void Back();
    void Next();
    void Last();
    // The board's keys during the replay: the same steps, Escape as the way back to the game.
    void KeyPressed(TReplayKey key);

    QPushButton* btnReplayFirst;
    QPushButton* btnReplayBack;
    QPushButton* btnReplayNext;
    QPushButton* btnReplayLast;
    QLabel* lReplayPosition;
    QPushButton* btnResumeHere;
    QPushButton* btnReplayClose;

signals:
    void ResumeAsked();
    void CloseAsked();

private:
    void Show(std::size_t entries);
    void ShowControls();

    TScaledLayout& FLayout;
    TBoardArea& FBoard;
    TReplayNavigator FNavigator;
    bool FActive = false;
};
