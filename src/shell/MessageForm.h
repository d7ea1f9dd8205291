// TMessageForm: the game's modal message box, scaled like the board and centred over the main window.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "ImageList.h"
#include "MessageSink.h"

class QLabel;
class QPushButton;
class TArtworkBox;
class TScaledLayout;

class TMessageForm : public QDialog, public IMessageSink {
    Q_OBJECT
public:
    static constexpr QRgb Background = 0xFCD7E8F8;
    static constexpr int ReferenceWidth = 316;
    static constexpr int ReferenceHeight = 136;

    // mainWindow: the window it is centred over; scaleFactor: that window's ScaleFactor.
    TMessageForm(QWidget* mainWindow, std::function<float()> scaleFactor);

    // Fills the box for a kind of message, places it and shows it modally; returns the answer
    // (mrOk, mrCancel, mrYes, mrNo). "\r\n" in the text breaks lines.
    int ShowMsg(const std::string& text, TMsgType kind) override;
    int ShowMsg(const QString& text, TMsgType kind);

    // Sizes the box to the main window's scale and centres it over that window.
    void CenterOnMain();

    // The picture of a kind of message: ilMessage index 0 flag, 1 warning, 2 error, 3 question.
    static int PictureIndex(TMsgType kind);
    static TExtraImage Picture(int index);

    // For tests: when set, ShowMsg fills, places and shows the box without a modal loop, calls
    // this (which may press keys or buttons) and returns its answer.
    static inline std::function<int(TMessageForm&)> AutoAnswer;

    TScaledLayout* Layout;
    TArtworkBox* rImage;
    QLabel* lMessage;
    QPushButton* btYes;
    QPushButton* btOK;
    QPushButton* btNo;

protected:
    void keyPressEvent(QKeyEvent* event) override; // FormKeyDown
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

public slots:
    // The frame's close button and Escape answer Cancel.
    void reject() override;

private:
    QPushButton* AddButton(const char* name, const QString& text, int left, int answer);

    QWidget* const FMainWindow;
    const std::function<float()> FScaleFactor;
};
