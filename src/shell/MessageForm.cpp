// Fills, places and runs the message box; answers by buttons and by the keys Enter, Backspace, Escape.
#include "MessageForm.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "ArtworkBox.h"
#include "BoardGeometry.h"
#include "DisplayText.h"
#include "GameFonts.h"
#include "ScaledLayout.h"

namespace {
constexpr int FlagPicture = 0;
constexpr int FlagFontSize = 16; // the flag's messages are centred and larger
constexpr int TextFontSize = 12;
constexpr QRectF MessageBounds(84, 2, 218, 98);

// The label breaks its lines between words only: a word wider than a line, a file's name most often,
// may break anywhere instead. The test is made at the reference size, with room for the rounding of
// the font's pixel size at the others.
QString BreakableWords(const QString& text, const QFont& font)
{
    const QFontMetricsF metrics(font);
    const qreal line = MessageBounds.width() * 0.9;
    QString broken, word;
    const auto endWord = [&] {
        if (metrics.horizontalAdvance(word) <= line) {
            broken += word;
        } else {
            for (qsizetype i = 0; i < word.size(); ++i) {
                broken += word[i];
                if (i + 1 < word.size() && !word[i].isHighSurrogate())
                    broken += QChar(0x200B); // a zero-width space: a place to break
            }
        }
        word.clear();
    };
    for (const QChar c : text) {
        if (c.isSpace()) {
            endWord();
            broken += c;
        } else {
            word += c;
        }
    }
    endWord();
    return broken;
}
} // namespace

TMessageForm::TMessageForm(QWidget* mainWindow, std::function<float()> scaleFactor)
    : QDialog(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , FMainWindow(mainWindow)
    , FScaleFactor(std::move(scaleFactor))
{
    setObjectName("MessageForm");
    setWindowTitle(QStringLiteral("Torvella - Message"));
    setModal(true);
    setAttribute(Qt::WA_OpaquePaintEvent);

    Layout = new TScaledLayout(this, QSizeF(ReferenceWidth, ReferenceHeight));
    Layout->setObjectName("Layout");
    rImage = new TArtworkBox(Layout, ImgMsgFlag);
    rImage->setObjectName("rImage");
    Layout->Place(rImage, QRectF(8, 14, 60, 60));
    lMessage = new QLabel(Layout);
    lMessage->setObjectName("lMessage");
    lMessage->setWordWrap(true);
    Layout->Place(lMessage, MessageBounds, GameFonts::Text(TextFontSize));
    btYes = AddButton("btYes", QStringLiteral("&Oui"), 90, mrYes);
    btOK = AddButton("btOK", QStringLiteral("&OK"), 134, mrOk);
    btNo = AddButton("btNo", QStringLiteral("&Non"), 182, mrNo);
    resize(ReferenceWidth, ReferenceHeight);
}

QPushButton* TMessageForm::AddButton(const char* name, const QString& text, int left, int answer)
{
    auto* button = new QPushButton(text, Layout);
    button->setObjectName(name);
    // Enter is the box's own key: no button answers it by being the default.
    button->setAutoDefault(false);
    Layout->Place(button, QRectF(left, 103, 75, 25), GameFonts::Text(TextFontSize));
    connect(button, &QPushButton::clicked, this, [this, answer] { done(answer); });
    return button;
}

int TMessageForm::PictureIndex(TMsgType kind)
{
    switch (kind) {
    case mtWarning: return 1;
    case mtError: return 2;
    case mtQuestion: return 3;
    default: return FlagPicture;
    }
}

TExtraImage TMessageForm::Picture(int index)
{
    static constexpr TExtraImage Pictures[] = {ImgMsgFlag, ImgMsgWarning, ImgMsgError, ImgMsgQuestion};
    return Pictures[index];
}

int TMessageForm::ShowMsg(const std::string& text, TMsgType kind)
{
    return ShowMsg(QString::fromStdString(text), kind);
}

int TMessageForm::ShowMsg(const QString& text, TMsgType kind)
{
    // A question offers Yes and No, every other kind OK alone.
    const bool question = kind == mtQuestion;
    btYes->setVisible(question);
    btNo->setVisible(question);
    btOK->setVisible(!question);

    const int picture = PictureIndex(kind);
    rImage->SetImage(Picture(picture));
    const bool flag = picture == FlagPicture;
    const QFont font = GameFonts::Text(flag ? FlagFontSize : TextFontSize);
    Layout->SetReferenceFont(lMessage, font);
    lMessage->setAlignment((flag ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    // Every message, the computer's too, with French spacing.
    lMessage->setText(BreakableWords(DisplayText(text), font));

    CenterOnMain();
    setResult(0);
    if (AutoAnswer) {
        show();
        const int answer = AutoAnswer(*this);
        hide();
        return answer;
    }
    return exec();
}

void TMessageForm::CenterOnMain()
{
    // The frame's thickness, known once the window system has framed the box. create(), not winId():
    // that one also gave each of the main window's controls a window of its own.
    create();
    const int fw = frameGeometry().width() - geometry().width();
    const int fh = frameGeometry().height() - geometry().height();
    float scale = FScaleFactor ? FScaleFactor() : 1.0f;
    if (scale <= 0)
        scale = 1.0f; // before the main window's first layout
    // Below the window's design size the board's scale would leave the text a few pixels high
    // (4 at the first window of a 1024-wide screen): the box keeps its design-size scale there.
    static const float designScale = [] {
        TBoardGeometry design;
        design.Layout(static_cast<float>(ClientReference.width()), static_cast<float>(ClientReference.height()));
        return design.ScaleFactor;
    }();
    scale = std::max(scale, designScale);
    const int w = fw + RoundHalfEven(ReferenceWidth * static_cast<double>(scale));
    const int h = fh + RoundHalfEven(ReferenceHeight * static_cast<double>(scale));
    const QRect main = FMainWindow != nullptr ? FMainWindow->frameGeometry() : QRect();
    resize(w - fw, h - fh);
    move(main.left() + (main.width() - w) / 2, main.top() + (main.height() - h) / 2);
}

void TMessageForm::keyPressEvent(QKeyEvent* event)
{
    // Keys act only without Shift, Ctrl or Alt.
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: done(btYes->isHidden() ? mrOk : mrYes); break;
    case Qt::Key_Backspace: done(mrNo); break;
    case Qt::Key_Escape: reject(); break;
    default: QDialog::keyPressEvent(event); break;
    }
}

void TMessageForm::reject()
{
    done(mrCancel);
}

void TMessageForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Layout->setGeometry(rect());
}

void TMessageForm::paintEvent(QPaintEvent*)
{
    // The colour is nearly opaque: over white it shows as the light blue it names.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(rect(), QColor::fromRgba(Background));
}
