// The message box: buttons, picture, text alignment and size per kind of message, the keys with and
// without modifiers, the modal loop's answers, its size at the board's scale and its place.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ArtworkBox.h"
#include "MessageForm.h"
#include "ScaledLayout.h"

// QFETCH and addColumn carry their values through Qt's meta-type system, so both types must be
// declared to it, at global scope and ahead of the tables that use them.
Q_DECLARE_METATYPE(TMsgType)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

// A main window to centre over, at a known place and scale.
struct TStage {
    // The form reads the scale through a callback that captures this stage, so a stage must stay
    // where it was built: a copy's callback would still read the original's Scale.
    explicit TStage(float scale = 1.0f, QRect bounds = {100, 100, 960, 672})
        : Scale(scale)
    {
        Main.setGeometry(bounds);
        Main.show();
    }
    QWidget Main;
    float Scale;
    // Declared last, so it is built once Main and Scale exist and destroyed before either of them
    // goes.
    TMessageForm Box{&Main, [this] { return Scale; }};
};

// Runs ShowMsg with the box shown but no modal loop; act is done while it is up.
int ShowAndDo(TMessageForm& box, const QString& text, TMsgType kind, const std::function<void(TMessageForm&)>& act)
{
    // The hook is static, shared by every box, and holds act by reference, so it is valid only
    // during this call. What it returns becomes ShowMsg's answer: the result that act's key or
    // click left in the box, or 0 when act closed nothing.
    TMessageForm::AutoAnswer = [&act](TMessageForm& shown) {
        act(shown);
        return shown.result();
    };
    const int answer = box.ShowMsg(text, kind);
    // Cleared before act goes out of reach. A hook left in place would also answer for the tests
    // that need the real modal loop.
    TMessageForm::AutoAnswer = nullptr;
    return answer;
}

} // namespace

// Each slot with a _data partner runs once per row of that table, with a fresh stage each time.
// Most tests look at the box through ShowAndDo; modalLoopAnswers and closeButtonAnswersCancel
// leave the hook unset and let ShowMsg block.
class TMessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void kinds_data();
    void kinds();
    void keys_data();
    void keys();
    void buttonsAnswer_data();
    void buttonsAnswer();
    void modalLoopAnswers();
    void closeButtonAnswersCancel();
    void lineBreaks();
    void sizeAndPlace_data();
    void sizeAndPlace();
    void lookAtDesignSize();
    void fontScalesWithBox();
    void mainWindowKeepsItsOwnWindow();
};

// Picture 0 goes with the centred, 16-pixel text of the announcements; pictures 1 to 3 go with
// left-aligned, 12-pixel text. Only the question has Yes and No in place of OK.
void TMessageBoxTest::kinds_data()
{
    QTest::addColumn<TMsgType>("kind");
    QTest::addColumn<bool>("yesNo");
    QTest::addColumn<int>("picture");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<int>("fontSize");
    QTest::newRow("warning") << mtWarning << false << 1 << false << 12;
    QTest::newRow("error") << mtError << false << 2 << false << 12;
    QTest::newRow("question") << mtQuestion << true << 3 << false << 12;
    QTest::newRow("information") << mtInformation << false << 0 << true << 16;
    QTest::newRow("flag") << mtFlag << false << 0 << true << 16;
}

void TMessageBoxTest::kinds()
{
    QFETCH(TMsgType, kind);
    QFETCH(bool, yesNo);
    QFETCH(int, picture);
    QFETCH(bool, centred);
    QFETCH(int, fontSize);
    TStage stage;
    // A question first, then the kind under test: nothing carries over from one message to the next.
    ShowAndDo(stage.Box, QStringLiteral("Abandonner la partie ?"), mtQuestion, [](TMessageForm&) {});
    // The checks sit in a lambda that returns nothing because a failing QCOMPARE does a bare
    // return. It leaves only the lambda, so ShowAndDo still clears the hook.
    ShowAndDo(stage.Box, QStringLiteral("bleu gagne"), kind, [&](TMessageForm& box) {
        QCOMPARE(box.btYes->isVisible(), yesNo);
        QCOMPARE(box.btNo->isVisible(), yesNo);
        QCOMPARE(box.btOK->isVisible(), !yesNo);
        QCOMPARE(TMessageForm::PictureIndex(kind), picture);
        QCOMPARE(box.rImage->Image(), TMessageForm::Picture(picture));
        QCOMPARE(box.lMessage->alignment() & Qt::AlignHorizontal_Mask, centred ? Qt::AlignHCenter : Qt::AlignLeft);
        QCOMPARE(box.lMessage->alignment() & Qt::AlignVertical_Mask, Qt::AlignVCenter);
        QCOMPARE(box.lMessage->font().pixelSize(), fontSize);
        QCOMPARE(box.lMessage->text(), QStringLiteral("bleu gagne"));
    });
}

// Enter's answer depends on the kind, Yes for a question and OK otherwise, while Backspace and
// Escape answer No and Cancel even where the box has no such button.
void TMessageBoxTest::keys_data()
{
    QTest::addColumn<TMsgType>("kind");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("answer"); // 0: the box stays open
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("warning Enter: OK") << mtWarning << int(Qt::Key_Return) << none << mrOk;
    // The keypad's Enter arrives with KeypadModifier set, so the box cannot simply demand an empty
    // modifier set: this flag must pass where Ctrl, Shift and Alt block the key.
    QTest::newRow("warning keypad Enter: OK") << mtWarning << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << mrOk;
    QTest::newRow("warning Backspace: No") << mtWarning << int(Qt::Key_Backspace) << none << mrNo;
    QTest::newRow("warning Escape: Cancel") << mtWarning << int(Qt::Key_Escape) << none << mrCancel;
    QTest::newRow("question Enter: Yes") << mtQuestion << int(Qt::Key_Return) << none << mrYes;
    QTest::newRow("question Backspace: No") << mtQuestion << int(Qt::Key_Backspace) << none << mrNo;
    QTest::newRow("question Escape: Cancel") << mtQuestion << int(Qt::Key_Escape) << none << mrCancel;
    QTest::newRow("flag Enter: OK") << mtFlag << int(Qt::Key_Return) << none << mrOk;
    QTest::newRow("Ctrl+Enter: nothing") << mtQuestion << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
    QTest::newRow("Shift+Escape: nothing") << mtWarning << int(Qt::Key_Escape) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0;
    QTest::newRow("Alt+Backspace: nothing") << mtWarning << int(Qt::Key_Backspace) << Qt::KeyboardModifiers(Qt::AltModifier) << 0;
    QTest::newRow("another key: nothing") << mtWarning << int(Qt::Key_A) << none << 0;
}

void TMessageBoxTest::keys()
{
    QFETCH(TMsgType, kind);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, answer);
    TStage stage;
    bool stillShown = false;
    const int result = ShowAndDo(stage.Box, QStringLiteral("?"), kind, [&](TMessageForm& box) {
        QTest::keyClick(&box, Qt::Key(key), modifiers);
        // Read while the hook still runs, straight after the key, so that it tells what the key
        // did and not what ShowMsg does on its way out.
        stillShown = box.isVisible();
    });
    QCOMPARE(result, answer);
    QCOMPARE(stillShown, answer == 0);
}

void TMessageBoxTest::buttonsAnswer_data()
{
    QTest::addColumn<TMsgType>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("answer");
    QTest::newRow("Oui") << mtQuestion << "btYes" << mrYes;
    QTest::newRow("Non") << mtQuestion << "btNo" << mrNo;
    QTest::newRow("OK") << mtWarning << "btOK" << mrOk;
}

void TMessageBoxTest::buttonsAnswer()
{
    QFETCH(TMsgType, kind);
    QFETCH(QString, button);
    QFETCH(int, answer);
    TStage stage;
    const int result = ShowAndDo(stage.Box, QStringLiteral("?"), kind, [&](TMessageForm& box) {
        // The button is looked up by object name, so the table's strings must match the names the
        // form gives its buttons.
        QTest::mouseClick(box.findChild<QPushButton*>(button), Qt::LeftButton);
    });
    QCOMPARE(result, answer);
}

void TMessageBoxTest::modalLoopAnswers()
{
    // The real modal loop, ended by a key and then by a button.
    TStage stage;
    // Queued beforehand because ShowMsg blocks: the zero timer fires once the box's own event loop
    // is running.
    QTimer::singleShot(0, &stage.Box, [&stage] { QTest::keyClick(&stage.Box, Qt::Key_Backspace); });
    QCOMPARE(stage.Box.ShowMsg(std::string("Abandonner la partie ?"), mtQuestion), mrNo);
    QVERIFY(!stage.Box.isVisible());
    QTimer::singleShot(0, &stage.Box, [&stage] { QTest::mouseClick(stage.Box.btYes, Qt::LeftButton); });
    QCOMPARE(stage.Box.ShowMsg(std::string("Abandonner la partie ?"), mtQuestion), mrYes);
    QCOMPARE(stage.Box.windowTitle(), QStringLiteral("Torvella - Message"));
    QVERIFY(stage.Box.isModal());
}

// Closing the window counts as Cancel even for a kind that offers only OK.
void TMessageBoxTest::closeButtonAnswersCancel()
{
    TStage stage;
    QTimer::singleShot(0, &stage.Box, [&stage] { stage.Box.close(); });
    QCOMPARE(stage.Box.ShowMsg(std::string("vert gagne"), mtFlag), mrCancel);
}

void TMessageBoxTest::lineBreaks()
{
    TStage stage;
    QString shown;
    // Sets the hook directly, since ShowAndDo passes a QString and this test needs the std::string
    // overload. The box is never closed here; mrOk comes from the hook alone.
    TMessageForm::AutoAnswer = [&shown](TMessageForm& box) {
        shown = box.lMessage->text();
        return mrOk;
    };
    QCOMPARE(stage.Box.ShowMsg(std::string("Ce pion n'a pas d'actions possibles.\r\nSélectionnez l'autre"), mtWarning), mrOk);
    TMessageForm::AutoAnswer = nullptr;
    // Two lines, with no carriage return left in the label.
    QCOMPARE(shown, QString::fromUtf8("Ce pion n'a pas d'actions possibles.\nSélectionnez l'autre"));
}

void TMessageBoxTest::sizeAndPlace_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<QSize>("client");
    QTest::newRow("scale 1") << 1.0f << QSize(316, 136);
    QTest::newRow("scale 0.675: 213 x 92") << 0.675f << QSize(213, 92);
    // 700 / 27 / 52 is about 0.4986, which makes 316 x 136 into 157.6 x 67.8, rounded to 158 x 68.
    // This is also the floor: the next row's 0.3647 would give 115 x 50 but must yield the same
    // box.
    QTest::newRow("board area 700 x 480") << float(700.0 / 27 / 52) << QSize(158, 68);
    // A smaller window (a 1024-wide screen's first, 512 x 358) keeps the design size's box: at the
    // board's own scale its text would stand 4 pixels high.
    QTest::newRow("board area 512 x 358: as at 700 x 480") << float(512.0 / 27 / 52) << QSize(158, 68);
    QTest::newRow("smallest window, 360 x 250: as at 700 x 480") << float(250.0 / 18 / 52) << QSize(158, 68);
    QTest::newRow("scale 2") << 2.0f << QSize(632, 272);
}

void TMessageBoxTest::sizeAndPlace()
{
    QFETCH(float, scale);
    QFETCH(QSize, client);
    TStage stage(scale, QRect(100, 100, 960, 672));
    ShowAndDo(stage.Box, QStringLiteral("?"), mtWarning, [&](TMessageForm& box) {
        QCOMPARE(box.size(), client);
        // Centred over the main window's outer bounds, the frame included.
        const QRect frame = box.frameGeometry();
        const QRect main = stage.Main.frameGeometry();
        // Whole-number division settles odd differences. Without window frames, a box 213 wide
        // over the 960-wide window at 100 stands at 100 + 747 / 2 = 473.
        QCOMPARE(frame.left(), main.left() + (main.width() - frame.width()) / 2);
        QCOMPARE(frame.top(), main.top() + (main.height() - frame.height()) / 2);
        // Its content follows the scale.
        QCOMPARE(box.Layout->size(), client);
    });
}

void TMessageBoxTest::lookAtDesignSize()
{
    TStage stage;
    ShowAndDo(stage.Box, QStringLiteral("?"), mtQuestion, [](TMessageForm& box) {
        QCOMPARE(box.btYes->geometry(), QRect(90, 103, 75, 25));
        QCOMPARE(box.btNo->geometry(), QRect(182, 103, 75, 25));
        QCOMPARE(box.rImage->geometry(), QRect(8, 14, 60, 60));
        QCOMPARE(box.lMessage->geometry(), QRect(84, 2, 218, 98));
        QCOMPARE(box.btYes->text(), QStringLiteral("&Oui"));
        QCOMPARE(box.btNo->text(), QStringLiteral("&Non"));
        QCOMPARE(box.btOK->text(), QStringLiteral("&OK"));
        // The light blue background, and the question's picture where rImage stands.
        const QImage image = box.grab().toImage();
        // The point (4, 4) lies outside the picture and the label, so it shows bare background.
        // Each channel may be off by 2.
        const QColor ground = image.pixelColor(4, 4);
        QVERIFY2(qAbs(ground.red() - 0xD7) <= 2 && qAbs(ground.green() - 0xE8) <= 2 && qAbs(ground.blue() - 0xF8) <= 2,
                 qPrintable(ground.name()));
        // The centre of rImage: 8 + 60 / 2 and 14 + 60 / 2.
        QVERIFY(image.pixelColor(38, 44) != ground);
    });
}

void TMessageBoxTest::fontScalesWithBox()
{
    TStage stage(2.0f);
    ShowAndDo(stage.Box, QStringLiteral("vert gagne"), mtFlag, [](TMessageForm& box) {
        // The flag's 16 pixels, doubled. The button's rectangle is likewise twice (134, 103, 75,
        // 25).
        QCOMPARE(box.lMessage->font().pixelSize(), 32);
        QCOMPARE(box.btOK->geometry(), QRect(268, 206, 150, 50));
    });
}

// Placing the box asks the window system for its frame; that must not turn the main window's controls
// into windows of their own (each would then be flushed, moved and entered on its own).
void TMessageBoxTest::mainWindowKeepsItsOwnWindow()
{
    TStage stage;
    // Declared after the stage, so it is destroyed first and has left Main's children by the time
    // Main goes.
    QWidget control(&stage.Main);
    control.setGeometry(10, 10, 50, 20);
    control.show();
    ShowAndDo(stage.Box, QStringLiteral("Abandonner la partie ?"), mtQuestion, [](TMessageForm&) {});
    // internalWinId only reports the handle, 0 if there is none. Calling winId here would create a
    // native window and make the check fail by itself.
    QCOMPARE(control.internalWinId(), WId(0));
}

QTEST_MAIN(TMessageBoxTest)
#include "tst_messagebox.moc"
