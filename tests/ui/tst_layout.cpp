// The main window's layout: every control at its reference place, scaled with the client area
// (twice the design size at 1400 x 960, stretched horizontally only at 1400 x 480), fonts included.
#include <QAbstractItemView>
#include <QAction>
#include <QPaintEngine>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTest>
#include <climits>
#include <cmath>

#include "ImageList.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "ScaledLayout.h"
#include "WindowFixture.h"

namespace {

struct TPlace {
    const char* Name;
    QRect Reference; // relative to its parent, in reference units
};

// Every control and its place at the design size 700 x 480.
const TPlace Places[] = {
    {"rTitleBar", {0, 0, 700, 20}},      {"lNbActionsB", {80, 344, 40, 38}}, {"lNbActionsG", {608, 344, 40, 38}},
    {"cbAnimation", {560, 40, 110, 19}}, {"btnPlay", {20, 34, 72, 25}},      {"rPlay", {4, 2, 21, 21}},
    {"btnUndo", {104, 34, 72, 25}},      {"rUndo", {4, 2, 21, 21}},          {"lShadow", {58, 1, 110, 20}},
    {"lCaption", {56, 0, 100, 20}},      {"rIcon", {2, 1, 20, 18}},          {"rAbout", {574, 1, 28, 18}},
    {"rMinimize", {610, 1, 28, 18}},     {"rMaximize", {640, 1, 28, 18}},    {"rClose", {672, 1, 28, 18}},
    {"lAbout", {8, 3, 12, 12}},          {"lMaximize", {8, 3, 12, 12}},      {"rBackAbout", {0, 0, 700, 480}},
    {"Panel2", {214, 140, 272, 200}},    {"Panel1", {10, 8, 252, 124}},      {"Label0", {8, 4, 236, 30}},
    {"Rectangle1", {8, 38, 80, 80}},     {"lInfo", {96, 38, 148, 80}},       {"Desc", {10, 132, 252, 50}},
    {"lLink", {0, 174, 272, 22}},        {"pbPelletB", {24, 390, 128, 24}},  {"pbPelletG", {548, 390, 128, 24}},
    {"btnRules", {20, 66, 72, 25}},      {"rRules", {4, 2, 21, 21}},      {"btnHint", {104, 66, 72, 25}},
    {"rHint", {4, 2, 21, 21}},
    // The game's files: the menu and the deal's number in the title bar, the deal number's entry, and
    // the replay's controls in the bottom corners.
    {"rMenu", {540, 1, 28, 18}},         {"rMenuPicture", {6, 1, 16, 16}},   {"lDealNumber", {172, 2, 168, 16}},
    {"eDealNumber", {20, 98, 96, 25}},   {"btnDealNumber", {120, 98, 48, 25}},
    {"btnReplayFirst", {24, 452, 25, 25}}, {"btnReplayBack", {52, 452, 25, 25}}, {"btnReplayNext", {80, 452, 25, 25}},
    {"btnReplayLast", {108, 452, 25, 25}}, {"btnReplayNextPicture", {4, 4, 17, 17}},
    {"lReplayPosition", {138, 452, 110, 25}}, {"btnResumeHere", {544, 452, 104, 25}}, {"rResumeHere", {4, 2, 21, 21}},
    {"btnReplayClose", {652, 452, 25, 25}},
};

struct TFontPlace {
    const char* Name;
    int PixelSize; // at the design size
    bool Bold;
    int Stretch = 100; // at the design size
};

// The picture buttons' text is condensed so that it keeps clear of the picture.
constexpr int Condensed = TPictureButton::Stretch;
const TFontPlace Fonts[] = {
    {"lNbActionsB", 24, true},           {"lNbActionsG", 24, true},           {"lCaption", 19, true},
    {"lShadow", 19, true},               {"btnPlay", 12, false, Condensed},   {"btnUndo", 12, false, Condensed},
    {"btnRules", 12, false, Condensed},  {"btnHint", 12, false, Condensed},  {"cbAnimation", 11, false},          {"Label0", 26, true},
    {"lInfo", 10, true},                 {"Desc", 11, false},                 {"lLink", 14, false},
    {"lDealNumber", 11, false},          {"eDealNumber", 12, false},          {"btnDealNumber", 12, false, Condensed},
    {"lReplayPosition", 12, true},       {"btnResumeHere", 12, false, Condensed},
};

// A device that keeps the texts painted on it, as they are drawn (an elided text with its ellipsis).
class TTextCatcher : public QPaintDevice {
public:
    explicit TTextCatcher(QSize size) : FSize(size) {}
    QPaintEngine* paintEngine() const override { return &FEngine; }
    QStringList Texts() const { return FEngine.Texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return FSize.width();
        case PdmHeight: return FSize.height();
        case PdmWidthMM: return FSize.width() * 254 / 960;
        case PdmHeightMM: return FSize.height() * 254 / 960;
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    struct TEngine : QPaintEngine {
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { Texts << item.text(); }
        Type type() const override { return User; }
        QStringList Texts;
    };
    QSize FSize;
    mutable TEngine FEngine;
};

// The bounds of the pixels of an image that differ clearly from its top-left pixel.
QRect InkBounds(const QImage& image)
{
    const QColor ground = image.pixelColor(0, 0);
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - ground.red()) + qAbs(c.green() - ground.green()) + qAbs(c.blue() - ground.blue()) > 120)
                bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

// Shows what is built on its first showing: the replay's controls (the replay of a game of one
// selection, abandoned) and the deal number's entry.
void OpenFileControls(TWindowDriver& w)
{
    w.Deal();
    w.ClickPawn(1);
    w.Deal();
    w.Find<QAction>("aReplayLast")->trigger();
    w.Find<QAction>("aDealNumber")->trigger();
}

} // namespace

class TLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void controlsAtStart();
    void levelListShowsWholeNames_data();
    void levelListShowsWholeNames();
    void places_data();
    void places();
    void fonts_data();
    void fonts();
    void fontFaces();
    void counterDrawnLarger();
    void yellowStripsKeepTheirBand_data();
    void yellowStripsKeepTheirBand();
    void boardCoversClientArea();
    void clientAreaFollowsQueuedGeometryChanges();
    void frameEdges_data();
    void frameEdges();
    void frameCursorOnTheWindow();
    void indicatorSize_data();
    void indicatorSize();
    void checkBoxGapScales();
    void returningToASizeDrawsNoPicture();
    void firstFrameTextsAtTheirSize();
    void firstFramePicturesDrawnAhead();
};

void TLayoutTest::controlsAtStart()
{
    TWindowFixture fixture;
    TWindowDriver& w = fixture.W;
    QCOMPARE(w.Play()->text(), QStringLiteral("       Jouer"));
    QCOMPARE(w.UndoButton()->text(), QStringLiteral("Annuler"));
    QVERIFY(!w.UndoButton()->isEnabled());
    // No game under way: no side to hint for.
    QCOMPARE(w.Find<QPushButton>("btnHint")->text(), QStringLiteral("Indice"));
    QVERIFY(!w.Find<QPushButton>("btnHint")->isEnabled());
    QCOMPARE(w.Animation()->text(), QStringLiteral("Avec animations"));
    QVERIFY(w.Animation()->isChecked());
    QVERIFY(w.CounterText(1).isEmpty());
    QVERIFY(w.CounterText(2).isEmpty());
    QCOMPARE(w.TitleBar()->lCaption->text(), QStringLiteral("Torvella"));
    QCOMPARE(w.TitleBar()->lShadow->text(), QStringLiteral("Torvella"));
    QVERIFY(!w.AboutShown());
    QVERIFY(!w.RulesShown());
    // Built on their first showing: the replay's controls and the deal number's entry.
    QVERIFY(w.Find<QWidget>("btnReplayNext") == nullptr);
    QVERIFY(w.Find<QWidget>("eDealNumber") == nullptr);
    for (int i = 1; i <= 8; ++i)
        QVERIFY(w.Pellet(i)->isHidden());
    // Layers: the controls below the board, the board's clickable things and the overlays above it.
    QWidget* board = &w.Board();
    const QObjectList layers = w.Client()->children();
    QVERIFY(layers.indexOf(w.Controls()) < layers.indexOf(board));
    QVERIFY(layers.indexOf(board) < layers.indexOf(w.Strip(1)));
    QVERIFY(layers.indexOf(board) < layers.indexOf(w.PelletRow(1)));
    QCOMPARE(w.BoardView()->parentWidget(), board);
    // The board takes no click itself: the controls beneath it take theirs.
    QVERIFY(board->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(w.Under(w.CentreOf(w.Play()))->objectName(), QStringLiteral("btnPlay"));
    w.OpenAbout();
    QCOMPARE(layers.size() + 1, w.Client()->children().size());
    QCOMPARE(w.Client()->children().indexOf(w.About()), layers.size());

}

void TLayoutTest::places_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("xTimes");
    QTest::addColumn<int>("yTimes");
    QTest::newRow("design 700 x 480") << QSize(700, 480) << 1 << 1;
    QTest::newRow("twice 1400 x 960") << QSize(1400, 960) << 2 << 2;
    QTest::newRow("stretched 1400 x 480") << QSize(1400, 480) << 2 << 1;
}

void TLayoutTest::places()
{
    QFETCH(QSize, client);
    QFETCH(int, xTimes);
    QFETCH(int, yTimes);
    TWindowFixture fixture(client);
    OpenFileControls(fixture.W);
    fixture.W.OpenAbout(); // the overlay's content is laid out once it is shown
    for (const TPlace& place : Places) {
        const auto* widget = fixture.Window.findChild<QWidget*>(place.Name);
        QVERIFY2(widget != nullptr, place.Name);
        const QRect& r = place.Reference;
        const QRect expected(r.x() * xTimes, r.y() * yTimes, r.width() * xTimes, r.height() * yTimes);
        QVERIFY2(widget->geometry() == expected, place.Name);
    }
}

void TLayoutTest::fonts_data()
{
    places_data();
}

void TLayoutTest::fonts()
{
    QFETCH(QSize, client);
    QFETCH(int, xTimes);
    QFETCH(int, yTimes);
    TWindowFixture fixture(client);
    OpenFileControls(fixture.W);
    fixture.W.OpenAbout();
    for (const TFontPlace& place : Fonts) {
        const auto* widget = fixture.Window.findChild<QWidget*>(place.Name);
        QVERIFY2(widget != nullptr, place.Name);
        const QFont font = widget->font();
        QVERIFY2(font.pixelSize() == place.PixelSize * yTimes, place.Name);
        QVERIFY2(font.stretch() == place.Stretch * xTimes / yTimes, place.Name);
        QVERIFY2(font.bold() == place.Bold, place.Name);
    }
}

void TLayoutTest::fontFaces()
{
    TWindowFixture fixture;
    const QFontInfo caption(fixture.W.TitleBar()->lCaption->font());
    QCOMPARE(caption.family(), QStringLiteral("DejaVu Sans Mono"));
    QVERIFY(caption.bold());
    QCOMPARE(caption.style(), QFont::StyleOblique);
    QCOMPARE(QFontInfo(fixture.W.Play()->font()).family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(QFontInfo(fixture.W.Counter(1)->font()).family(), QStringLiteral("DejaVu Sans"));
}

void TLayoutTest::counterDrawnLarger()
{
    // The counter's digit, as the player sees it, at the design size, twice it and stretched.
    auto inkOf = [](QSize client) {
        TWindowFixture fixture(client);
        fixture.W.Counter(1)->setText(QStringLiteral("3"));
        return InkBounds(fixture.W.Counter(1)->grab().toImage());
    };
    const QRect design = inkOf({700, 480});
    const QRect twice = inkOf({1400, 960});
    const QRect stretched = inkOf({1400, 480});
    QVERIFY2(design.height() >= 12, "the digit is drawn");
    QVERIFY(qAbs(twice.height() - 2 * design.height()) <= 2);
    QVERIFY(qAbs(twice.width() - 2 * design.width()) <= 2);
    QVERIFY(qAbs(stretched.height() - design.height()) <= 1);
    QVERIFY(qAbs(stretched.width() - 2 * design.width()) <= 3);
}

void TLayoutTest::yellowStripsKeepTheirBand_data()
{
    QTest::addColumn<QSize>("client");
    QTest::newRow("design") << QSize(700, 480);
    QTest::newRow("tall") << QSize(700, 960);
    QTest::newRow("wide") << QSize(1400, 480);
    QTest::newRow("odd") << QSize(1013, 777);
}

void TLayoutTest::yellowStripsKeepTheirBand()
{
    QFETCH(QSize, client);
    TWindowFixture fixture(client);
    for (QWidget* strip : {fixture.W.Strip(1), fixture.W.Strip(2)}) {
        QVERIFY(qAbs(strip->y() - 426.0 * client.height() / 480) <= 0.5);
        QVERIFY(qAbs(strip->height() - 24.0 * client.height() / 480) <= 1);
    }
}

void TLayoutTest::boardCoversClientArea()
{
    TWindowFixture fixture({948, 660});
    TWindowDriver& w = fixture.W;
    w.OpenAbout();
    w.OpenRules();
    QCOMPARE(w.Client()->geometry(), QRect(6, 6, 948, 660));
    QCOMPARE(w.Board().geometry(), QRect(0, 0, 948, 660));
    QCOMPARE(w.BoardView()->geometry(), QRect(0, 0, 948, 660));
    QCOMPARE(w.Controls()->geometry(), QRect(0, 0, 948, 660));
    QCOMPARE(w.About()->geometry(), QRect(0, 0, 948, 660));
    QCOMPARE(w.Rules()->geometry(), QRect(0, 0, 948, 660));
    QVERIFY(w.BoardView()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// Back at a size it had, the window lays the board out from the pictures it kept: none is drawn again,
// and the board shows the same pixels as the first time.
void TLayoutTest::returningToASizeDrawsNoPicture()
{
    TWindowFixture fixture({903, 611});
    fixture.W.Deal();
    fixture.Resize({1177, 790});
    const QImage first = fixture.W.BoardView()->grab().toImage();
    fixture.Resize({903, 611});
    const int renders = TImageList::Instance().RenderCount();
    fixture.Resize({1177, 790});
    fixture.Resize({903, 611});
    fixture.Resize({1177, 790});
    QCOMPARE(TImageList::Instance().RenderCount(), renders);
    QCOMPARE(fixture.W.BoardView()->grab().toImage(), first);
}

// A resize and a maximise in one go leave two geometry changes queued by the window system; the
// client area must end at the window's last size, whichever change raised the resize event.
void TLayoutTest::clientAreaFollowsQueuedGeometryChanges()
{
    TWindowFixture fixture;
    TTorvellaMain& window = fixture.Window;
    window.resize(OuterSize({900, 600}));
    QTest::mouseClick(fixture.W.TitleBar()->rMaximize, Qt::LeftButton);
    const QSize screen = window.screen()->availableGeometry().size();
    QTRY_COMPARE(window.size(), screen);
    QTest::qWait(20);
    QCOMPARE(fixture.W.Client()->geometry(), window.rect().adjusted(6, 6, -6, -6));
    QCOMPARE(fixture.W.BoardView()->size(), fixture.W.Client()->size());
}

void TLayoutTest::frameEdges_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("edges");
    QTest::addColumn<int>("cursor");
    const int none = 0;
    QTest::newRow("left edge") << QPoint(0, 100) << int(Qt::LeftEdge) << int(Qt::SizeHorCursor);
    QTest::newRow("right edge") << QPoint(711, 100) << int(Qt::RightEdge) << int(Qt::SizeHorCursor);
    QTest::newRow("top edge") << QPoint(100, 5) << int(Qt::TopEdge) << int(Qt::SizeVerCursor);
    QTest::newRow("bottom edge") << QPoint(100, 486) << int(Qt::BottomEdge) << int(Qt::SizeVerCursor);
    QTest::newRow("top-left corner") << QPoint(0, 0) << int(Qt::LeftEdge | Qt::TopEdge) << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom-right corner") << QPoint(711, 491) << int(Qt::RightEdge | Qt::BottomEdge)
                                         << int(Qt::SizeFDiagCursor);
    QTest::newRow("top-right corner") << QPoint(711, 0) << int(Qt::RightEdge | Qt::TopEdge) << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-left corner") << QPoint(0, 491) << int(Qt::LeftEdge | Qt::BottomEdge)
                                        << int(Qt::SizeBDiagCursor);
    QTest::newRow("left edge near the top corner") << QPoint(2, 12) << int(Qt::LeftEdge | Qt::TopEdge)
                                                   << int(Qt::SizeFDiagCursor);
    QTest::newRow("first client pixel") << QPoint(6, 100) << none << int(Qt::ArrowCursor);
    QTest::newRow("inside") << QPoint(300, 200) << none << int(Qt::ArrowCursor);
}

void TLayoutTest::frameEdges()
{
    QFETCH(QPoint, point);
    QFETCH(int, edges);
    QFETCH(int, cursor);
    const Qt::Edges found = WindowFrame::EdgesAt(point, OuterSize({700, 480}));
    QCOMPARE(int(found), edges);
    QCOMPARE(int(WindowFrame::CursorFor(found)), cursor);
}

void TLayoutTest::frameCursorOnTheWindow()
{
    TWindowFixture fixture;
    TTorvellaMain& window = fixture.Window;
    // The pointer comes in over the frame, as from outside the window: the window system says so
    // first. The cursor shown is the one the window hands to the window system.
    QEnterEvent enter(QPointF(2, 200), QPointF(2, 200), window.mapToGlobal(QPointF(2, 200)));
    QCoreApplication::sendEvent(window.windowHandle(), &enter);
    QTest::mouseMove(window.windowHandle(), QPoint(2, 200));
    QTRY_COMPARE(window.windowHandle()->cursor().shape(), Qt::SizeHorCursor);
    QTest::mouseMove(window.windowHandle(), QPoint(200, 2));
    QTRY_COMPARE(window.windowHandle()->cursor().shape(), Qt::SizeVerCursor);
    // The client area keeps its own pointer.
    QCOMPARE(fixture.W.Client()->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(window.windowHandle(), QPoint(200, 200));
    QTRY_COMPARE(window.windowHandle()->cursor().shape(), Qt::ArrowCursor);
}

void TLayoutTest::indicatorSize_data()
{
    QTest::addColumn<QSize>("client");
    QTest::newRow("design size") << QSize(700, 480);
    QTest::newRow("large") << QSize(1200, 820);
    QTest::newRow("minimum") << QSize(348, 238);
}

// The indicator that stands in for the pointer over a zone is a square of the pellets' size at every
// window size; its pictures are taken at that square's pixels, never stretched.
void TLayoutTest::indicatorSize()
{
    QFETCH(QSize, client);
    TWindowFixture fixture(client);
    TTorvellaMain& window = fixture.Window;
    TWindowDriver& w = fixture.W;
    w.Deal();
    const TBoardGeometry& g = w.Geometry();
    const auto inWindow = [](QPointF board) { return board.toPoint() + QPoint(WindowFrame::Width, WindowFrame::Width); };
    const QPoint pawn = inWindow(g.CellToPoint({1, 0}));
    QTest::mouseMove(window.windowHandle(), pawn);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, pawn);
    QCOMPARE(w.State().CurPawn, 1);
    const TActionRegionList& candidates = w.State().ActionRegionList;
    QVERIFY(!candidates.empty());
    const TActionType action = candidates.front().Move ? ActionMove : ActionTurnLeft;
    QTest::mouseMove(window.windowHandle(), w.ZonePoint(candidates.front().CellCoord, action));
    auto* indicator = dynamic_cast<TPictureBox*>(w.Indicator());
    QVERIFY(indicator != nullptr);
    QVERIFY(indicator->isVisible());
    const int side = static_cast<int>(std::lround(g.SideSize * 0.7f));
    QCOMPARE(indicator->size(), QSize(side, side));
    QCOMPARE(indicator->Picture().size(), (QSizeF(indicator->size()) * indicator->devicePixelRatioF()).toSize());
}

namespace {

// The check box's gap between its square and its text, as its style lays them out.
int CheckBoxGap(QCheckBox& box)
{
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = box.text();
    const QRect square = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
    const QRect text = box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box);
    return text.left() - square.right() - 1;
}

} // namespace

// The gap between the check box's square and "Avec animations" follows the layout's width like the
// text: twice as wide at twice the design size.
void TLayoutTest::checkBoxGapScales()
{
    TWindowFixture fixture;
    const int design = CheckBoxGap(*fixture.W.Animation());
    fixture.Resize({1400, 960});
    const int twice = CheckBoxGap(*fixture.W.Animation());
    QVERIFY(design > 0);
    QVERIFY(qAbs(twice - 2 * design) <= 1);
}

void TLayoutTest::levelListShowsWholeNames_data()
{
    QTest::addColumn<int>("screenWidth");
    for (int width : {720, 1024, 1280, 1366, 1920, 3840})
        QTest::addRow("first showing on a screen %d wide", width) << width;
}

void TLayoutTest::levelListShowsWholeNames()
{
    // The opponent's list, opened: each level reads in full ("Ordinateur moyen", never shortened).
    QFETCH(int, screenWidth);
    TWindowFixture fixture(WindowFrame::FirstBounds(screenWidth).size() - QSize(2, 2) * WindowFrame::Width);
    QComboBox* list = fixture.W.Opponent();
    list->showPopup();
    QAbstractItemView* view = list->view();
    QTRY_VERIFY(view->isVisible());
    TTextCatcher catcher(view->viewport()->size());
    view->viewport()->render(&catcher);
    const QStringList drawn = catcher.Texts();
    list->hidePopup();
    for (int i = 0; i < list->count(); ++i)
        QVERIFY2(drawn.contains(list->itemText(i)), qPrintable(QStringLiteral("\"%1\" is not shown whole among: %2")
                                                                  .arg(list->itemText(i), drawn.join(QStringLiteral(", ")))));
}

QTEST_MAIN(TLayoutTest)
#include "tst_layout.moc"

void TLayoutTest::firstFrameTextsAtTheirSize()
{
    // The window as the program shows it, at its first bounds and never resized: each control's text
    // is drawn at the size of its font at that scale (a font given at the layout's default size would
    // stay where the style sheet first saw it: a one-pixel line instead of "Jouer").
    TWindowStateHome home;
    TTorvellaMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto* layout = window.findChild<TScaledLayout*>("slResize");
    QVERIFY(layout != nullptr);
    const struct {
        const char* Name;
        int PixelSize; // at the design size
    } texts[] = {{"btnPlay", 12}, {"btnRules", 12}, {"cbAnimation", 11}, {"cbOpponent", 11}};
    for (const auto& [name, pixelSize] : texts) {
        auto* control = window.findChild<QWidget*>(name);
        QVERIFY2(control != nullptr, name);
        QVERIFY2(control->font().pixelSize() == qRound(pixelSize * layout->ScaleY()), name);
        const QImage image = control->grab().toImage();
        // The text's part: right of the picture or of the check box's square, inside the frame.
        const QRect text = InkBounds(image.copy(image.width() / 3, 2, image.width() / 2, image.height() - 4));
        QVERIFY2(text.height() >= control->font().pixelSize() / 2, name);
    }
}

void TLayoutTest::firstFramePicturesDrawnAhead()
{
    // The pictures that the window's first frame shows are drawn on another thread while it is built,
    // at the sizes its first layout gives them, and each is taken by its first paint.
    TWindowStateHome home;
    auto& list = TImageList::Instance();
    list.ClearCache(); // nothing kept or drawn ahead by an earlier window
    TTorvellaMain window;
    // The title bar's icon and files' page, the pictures of "Jouer", "Annuler", "Règles" and
    // « Indice », and the board's door patch, yellow pellet, two pawns and orange and red pellets.
    QCOMPARE(list.PreparedCount(), 12);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The pawns and power pellets wait for the first deal: the board shows none before it.
    QCOMPARE(list.PreparedCount(), 4);
    TWindowDriver w(window);
    w.Deal();
    window.repaint();
    QCOMPARE(list.PreparedCount(), 0);
}
