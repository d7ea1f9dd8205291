// The title bar and the about panel: glyphs and the maximise/restore rule, dragging, minimise, close,
// the colours of activation and hover, and the about overlay that any click but the link's closes.
#include <QPainterPath>
#include <QTest>

#include "AboutText.h"
#include "TitleGlyph.h"
#include "WindowFixture.h"

// Each test builds a fresh TWindowFixture, drives its main window and reads the result back as
// glyph text, window state, fill colour or visibility. Most input is sent to the window's handle
// at a point mapped from a target widget, so the widget on top there receives it; a few tests call
// a handler or send an event directly. Window state and activation can change after the call
// returns, so the tests poll with the QTRY macros, and where nothing may change they wait a little
// before checking. The metatypes let a data table hold these Qt types in its columns.
Q_DECLARE_METATYPE(Qt::MouseButton)
Q_DECLARE_METATYPE(Qt::MouseButtons)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

// A click as the window system delivers it: at a point of the window, to whatever is there.
void ClickAt(TTorvellaMain& window, QWidget* target, QPoint offset = {})
{
    // The offset is counted from the target's centre, in the target's own coordinates, then mapped
    // to the window: (131, 0) lands 131 to the right of the centre.
    const QPoint point = target->mapTo(&window, target->rect().center() + offset);
    // The target only supplies the position. Sent to the window's handle, the click goes to
    // whatever covers that point, which the "rClose" row of the about test relies on.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
}

// The driver is a temporary, gone when this returns, so the reference must be to a bar that the
// window keeps alive.
TTitleBar& Bar(TTorvellaMain& window)
{
    return *TWindowDriver(window).TitleBar();
}

// The about overlay, built on its first showing.
TAboutOverlay& About(TTorvellaMain& window)
{
    // Call this once the overlay has been opened, as the pointer is dereferenced at once.
    return *TWindowDriver(window).About();
}

// Goes through the button's handler, which toggles, so the window must not be maximised yet. It
// returns once the window reports the new state, so callers can check the glyph straight away.
void Maximise(TTorvellaMain& window)
{
    Bar(window).rMaximizeClick();
    QTRY_VERIFY(window.isMaximized());
}

} // namespace

// A slot whose name ends in _data fills the table for the slot of the same name, which then runs
// once per row.
class TTitleBarTest : public QObject {
    Q_OBJECT
private slots:
    void glyphs();
    void maximiseAndRestore();
    void restoredByOtherMeansMaximisesAgain();
    void minimiseKeepsGlyph();
    void dragRestoresMaximisedWindow();
    void pressesThatDoNothing_data();
    void pressesThatDoNothing();
    void doubleClickDoesNothing();
    void activationColours();
    void hoverColours_data();
    void hoverColours();
    void aboutText();
    void aboutOpensAndAnyClickCloses_data();
    void aboutOpensAndAnyClickCloses();
    void linkOpensPageAndStays();
    void closeEndsWindow();
};

void TTitleBarTest::glyphs()
{
    TWindowFixture fixture;
    TTitleBar& bar = Bar(fixture.Window);
    QCOMPARE(bar.lAbout->text(), QStringLiteral("s"));
    QCOMPARE(bar.lMinimize->text(), QStringLiteral("0"));
    QCOMPARE(bar.lMaximize->text(), QStringLiteral("1"));
    QCOMPARE(bar.lClose->text(), QStringLiteral("r"));
    // Each glyph is a shape of its own within its 12 x 12 box.
    QList<QPainterPath> shapes;
    // "2" is not on the bar of a normal window, so the shapes are asked of GlyphPath rather than
    // read from the labels.
    for (const char* glyph : {"s", "0", "1", "2", "r"}) {
        const QPainterPath path = TTitleGlyph::GlyphPath(QString::fromLatin1(glyph));
        QVERIFY2(!path.isEmpty(), glyph);
        QVERIFY2(QRectF(0, 0, 12, 12).contains(path.boundingRect()), glyph);
        QVERIFY2(!shapes.contains(path), glyph);
        shapes.append(path);
    }
    // The glyph is drawn: dark pixels in the close button's middle.
    const QImage close = bar.lClose->grab().toImage();
    const QColor middle = close.pixelColor(close.width() / 2, close.height() / 2);
    // Alpha is tested as well because a fully transparent pixel has lightness 0 and would pass for
    // a dark one.
    QVERIFY2(middle.alpha() > 0 && middle.lightness() < 128, qPrintable(middle.name(QColor::HexArgb)));
}

void TTitleBarTest::maximiseAndRestore()
{
    TWindowFixture fixture;
    TTorvellaMain& window = fixture.Window;
    ClickAt(window, Bar(window).rMaximize);
    QTRY_VERIFY(window.isMaximized());
    QCOMPARE(Bar(window).lMaximize->text(), QStringLiteral("2"));
    ClickAt(window, Bar(window).rMaximize);
    QTRY_VERIFY(!window.isMaximized());
    QCOMPARE(Bar(window).lMaximize->text(), QStringLiteral("1"));
}

void TTitleBarTest::restoredByOtherMeansMaximisesAgain()
{
    TWindowFixture fixture;
    TTorvellaMain& window = fixture.Window;
    Maximise(window);
    // The platform restores it: the resize that follows finds a normal window showing "2".
    window.setWindowState(Qt::WindowNoState);
    // Nothing in the test asks for this second maximising: the window has to do it by itself after
    // setWindowState.
    QTRY_VERIFY(window.isMaximized());
    QCOMPARE(Bar(window).lMaximize->text(), QStringLiteral("2"));
}

void TTitleBarTest::minimiseKeepsGlyph()
{
    TWindowFixture fixture;
    TTorvellaMain& window = fixture.Window;
    Maximise(window);
    ClickAt(window, Bar(window).rMinimize);
    QTRY_VERIFY(window.isMinimized());
    QCOMPARE(Bar(window).lMaximize->text(), QStringLiteral("2"));
    // Restored from the taskbar, it comes back maximised.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    // Only the minimised bit was cleared, so this holds only if the maximised bit stayed set while
    // the window was minimised.
    QTRY_VERIFY(window.isMaximized());
    QVERIFY(!window.isMinimized());
}

void TTitleBarTest::dragRestoresMaximisedWindow()
{
    TWindowFixture fixture;
    TTorvellaMain& window = fixture.Window;
    Maximise(window);
    // A real press on the caption, as a drag starts.
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      Bar(window).lCaption->mapTo(&window, QPoint(2, 2)));
    // The press alone must restore the window; no move or release has been sent yet.
    QTRY_VERIFY(!window.isMaximized());
    QCOMPARE(Bar(window).lMaximize->text(), QStringLiteral("1"));
    // The caption's point is mapped again because the window has changed size since the press. The
    // release leaves no button held for later input.
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        Bar(window).lCaption->mapTo(&window, QPoint(2, 2)));
}

void TTitleBarTest::pressesThatDoNothing_data()
{
    // "button" is the one that has just gone down, "buttons" all those held at that moment. The
    // last row differs from an ordinary left press only in the second.
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::MouseButtons>("buttons");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("right button") << Qt::RightButton << Qt::MouseButtons(Qt::RightButton)
                                  << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("Ctrl + left") << Qt::LeftButton << Qt::MouseButtons(Qt::LeftButton)
                                 << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Shift + left") << Qt::LeftButton << Qt::MouseButtons(Qt::LeftButton)
                                  << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("left while right is held") << Qt::LeftButton << Qt::MouseButtons(Qt::LeftButton | Qt::RightButton)
                                              << Qt::KeyboardModifiers(Qt::NoModifier);
}

void TTitleBarTest::pressesThatDoNothing()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::MouseButtons, buttons);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    TWindowFixture fixture;
    TTorvellaMain& window = fixture.Window;
    // Starting maximised makes an accepted press visible: it would restore the window and turn the
    // glyph to "1", as in dragRestoresMaximisedWindow.
    Maximise(window);
    Bar(window).rTitleBarMouseDown(button, buttons, modifiers, false);
    // A restore could take effect late, so checking at once might pass too early.
    QTest::qWait(50);
    QVERIFY(window.isMaximized());
    QCOMPARE(Bar(window).lMaximize->text(), QStringLiteral("2"));
}

void TTitleBarTest::doubleClickDoesNothing()
{
    TWindowFixture fixture;
    TTorvellaMain& window = fixture.Window;
    Maximise(window);
    // The event is sent to the bar itself with no press before it, so only the bar's answer to a
    // double click is tested.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(300, 5), Bar(window).mapToGlobal(QPointF(300, 5)),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Bar(window), &doubleClick);
    QTest::qWait(50);
    QVERIFY(window.isMaximized());
    QCOMPARE(Bar(window).lMaximize->text(), QStringLiteral("2"));
}

void TTitleBarTest::activationColours()
{
    {
        // The state home is declared first so that it outlives the window, and the block ends both
        // before the fixture builds its own. This window is never shown, so its bar still has its
        // initial colour.
        const TWindowStateHome stateHome;
        TTorvellaMain unshown;
        QCOMPARE(Bar(unshown).Fill(), QColor::fromRgba(0xFFE0E0E0));
    }
    TWindowFixture fixture;
    TTorvellaMain& window = fixture.Window;
    window.activateWindow();
    QTRY_VERIFY(window.isActiveWindow());
    QCOMPARE(Bar(window).Fill(), QColor::fromRgba(0xFFB0C4DE));
    // Another window takes the focus, then gives it back.
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_VERIFY(!window.isActiveWindow());
    QCOMPARE(Bar(window).Fill(), QColor::fromRgba(0xFFA9A9A9));
    // Fill() only reports a colour; the grabbed pixel shows that the bar is painted with it.
    const QImage bar = Bar(window).grab().toImage();
    QCOMPARE(bar.pixelColor(300, 2), QColor::fromRgba(0xFFA9A9A9));
    window.activateWindow();
    QTRY_VERIFY(window.isActiveWindow());
    QCOMPARE(Bar(window).Fill(), QColor::fromRgba(0xFFB0C4DE));
}

void TTitleBarTest::hoverColours_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QRgb>("hover");
    QTest::newRow("close: red") << "rClose" << QRgb(0xFFFF0000);
    // The value is alpha, red, green, blue: 0xE0E0E0E0 is grey 224 at alpha 224, not opaque. The
    // comparison therefore uses QColor::fromRgba, since QColor's constructor from a QRgb ignores
    // alpha.
    QTest::newRow("about: light grey") << "rAbout" << QRgb(0xE0E0E0E0);
    QTest::newRow("minimise: light grey") << "rMinimize" << QRgb(0xE0E0E0E0);
    QTest::newRow("maximise: light grey") << "rMaximize" << QRgb(0xE0E0E0E0);
}

void TTitleBarTest::hoverColours()
{
    QFETCH(QString, button);
    QFETCH(QRgb, hover);
    TWindowFixture fixture;
    TTorvellaMain& window = fixture.Window;
    auto* target = window.findChild<TTitleButton*>(button);
    QVERIFY(target != nullptr);
    QCOMPARE(target->Fill(), QColor(Qt::transparent));
    // The pointer is first taken elsewhere, so that the last move really crosses into the button
    // and Qt sends it an enter event.
    QTest::mouseMove(window.windowHandle(), QPoint(1, 1));
    QTest::mouseMove(window.windowHandle(), fixture.W.Play()->mapTo(&window, QPoint(5, 5)));
    QTest::mouseMove(window.windowHandle(), target->mapTo(&window, QPoint(2, 2)));
    QTRY_COMPARE(target->Fill(), QColor::fromRgba(hover));
    QTest::mouseMove(window.windowHandle(), fixture.W.Play()->mapTo(&window, QPoint(5, 5)));
    // Only alpha is compared, so any fully transparent colour counts as no hover.
    QTRY_COMPARE(target->Fill().alpha(), 0);
}

void TTitleBarTest::aboutText()
{
    TWindowFixture fixture;
    fixture.W.OpenAbout();
    const QStringList lines = About(fixture.Window).lInfo->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0], QStringLiteral("Jeu gratuit"));
    QCOMPARE(lines[1], QStringLiteral("Version 0.2"));
    QCOMPARE(lines[2], PlatformLine());
    QCOMPARE(lines[3], QStringLiteral("Novembre 2024"));
    QCOMPARE(lines[4], QString::fromUtf8("Une création de l'équipe Torvella"));
    // Four line breaks make the five lines counted above. The source text has "\r\n", while the
    // label's lines, split at "\n", must match with no "\r" left at their ends.
    QCOMPARE(AboutInfoText().count(QStringLiteral("\r\n")), 4);
#if defined(Q_OS_LINUX)
    // The pointer size gives the word size of the build: 8 bytes make "Linux 64 bits".
    QCOMPARE(PlatformLine(), QStringLiteral("Linux %1 bits").arg(sizeof(void*) * 8));
#endif
}

void TTitleBarTest::aboutOpensAndAnyClickCloses_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("grey area round the panel") << "rBackAbout" << QPoint(-300, -200);
    // The offset moves the click off the panel's centre to a part that its contents leave free.
    QTest::newRow("the panel's empty part") << "Panel2" << QPoint(131, 0);
    QTest::newRow("the picture") << "Rectangle1" << QPoint();
    QTest::newRow("the name") << "Label0" << QPoint();
    QTest::newRow("the version text") << "lInfo" << QPoint();
    QTest::newRow("the description") << "Desc" << QPoint();
    // The overlay covers this button, so the click must close the overlay and leave the window
    // open.
    QTest::newRow("the title bar's close button under it") << "rClose" << QPoint();
}

void TTitleBarTest::aboutOpensAndAnyClickCloses()
{
    QFETCH(QString, target);
    QFETCH(QPoint, offset);
    TWindowFixture fixture;
    TTorvellaMain& window = fixture.Window;
    int opened = 0;
    QVERIFY(!fixture.W.AboutShown());
    ClickAt(window, Bar(window).rAbout);
    QVERIFY(About(window).isVisible());
    // The hook is replaced after the opening click, because About() needs the overlay to exist. It
    // counts the calls, so a click that wrongly follows the link shows up as a number above 0.
    About(window).OpenUrl = [&opened](const QUrl&) { ++opened; };
    ClickAt(window, window.findChild<QWidget*>(target), offset);
    QVERIFY(About(window).isHidden());
    // This matters most for the "rClose" row, where a click reaching the button underneath would
    // close the window.
    QVERIFY(window.isVisible());
    QCOMPARE(opened, 0);
}

void TTitleBarTest::linkOpensPageAndStays()
{
    TWindowFixture fixture;
    TTorvellaMain& window = fixture.Window;
    QList<QUrl> opened;
    ClickAt(window, Bar(window).rAbout);
    About(window).OpenUrl = [&opened](const QUrl& url) { opened.append(url); };
    QCOMPARE(About(window).lLink->text(), QStringLiteral(TORVELLA_WEB_PAGE));
    QCOMPARE(About(window).lLink->cursor().shape(), Qt::PointingHandCursor);
    ClickAt(window, About(window).lLink);
    // Comparing the whole list checks the address and also that a single click opens the page
    // exactly once.
    QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral(TORVELLA_WEB_PAGE))});
    QVERIFY(About(window).isVisible());
}

void TTitleBarTest::closeEndsWindow()
{
    TWindowFixture fixture;
    TTorvellaMain& window = fixture.Window;
    ClickAt(window, Bar(window).rClose);
    // There is no polling here: the window must already be hidden when the click returns.
    QVERIFY(!window.isVisible());
}

// QTEST_MAIN creates the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TTitleBarTest)
#include "tst_titlebar.moc"
