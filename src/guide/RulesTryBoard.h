// pnlTry: the try-it board of a rules page, a small copy of the window's client area: a live board on
// the page's position with its two counters, at the window's reference layout scaled down. It keeps
// the game's messages for the panel to show and tells when the page's task is done.
#pragma once

#include <QLabel>
#include <QString>
#include <QTimer>

#include "ScaledLayout.h"
#include "TryGoals.h"

class TBoardArea;
struct TBoardMessage;

class TRulesTryBoard : public TScaledLayout {
    Q_OBJECT
public:
    explicit TRulesTryBoard(QWidget* parent);

    // Puts page's position on the board, the reader's progress back to nothing.
    void Start(int page);
    // "Annuler" of the try-it board.
    void Undo();
    // "Avec animations", kept for the positions to come.
    void SetAnimations(bool on);

    int Page() const { return FPage; }
    bool Done() const { return FProgress.Done(FPage); }
    // The task, or the line that says it is done.
    QString Status() const;
    // The game's last message, until the next action after it; empty if none.
    QString Message() const { return FMessage; }
    bool UndoEnabled() const;
    TBoardArea& Board() const { return *FBoard; }

signals:
    // The status, the message or "Annuler" may have changed.
    void StatusChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowMessage(TBoardMessage& message);
    void BoardChanged();
    void BoardSettled();
    void Relayout();
    void HoverAtPointer();

    TBoardArea* FBoard = nullptr;
    QLabel* lNbActionsB = nullptr;
    QLabel* lNbActionsG = nullptr;
    // As the window's board, laid out after 100 ms without a new size.
    QTimer* tTryResize = nullptr;
    int FPage = 0;
    bool FAnimations = true;
    TryGoals::TProgress FProgress;
    QString FMessage;
    bool FMessageFresh = false; // given during the command whose completion comes next
};
