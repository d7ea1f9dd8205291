// The small entry of a deal number (Ctrl+G): the number typed (« Partie n° » until then) and « Jouer ». Enter
// deals, Escape closes; what is typed is read by the rules, which name any fault.
#pragma once

#include <QObject>

class QLineEdit;
class QPushButton;
class TScaledLayout;

class TDealEntry : public QObject {
    Q_OBJECT
public:
    explicit TDealEntry(TScaledLayout& layout);

    // Shows the entry, its text selected and the keys in it.
    void Open();
    void Close();
    bool IsOpen() const;

    QLineEdit* eDealNumber;
    QPushButton* btnDealNumber;

signals:
    // The text typed, once confirmed: the window reads it and deals or names the fault.
    void Confirmed(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
