// Destroying a scaled layout with its placed children: the children's end must not reach the layout.
#include <QLabel>
#include <QtTest>

#include "ScaledLayout.h"

class TScaledLayoutTeardownTest : public QObject {
    Q_OBJECT
private slots:
    void DestroyingTheLayoutLeavesItAlone();
    void AChildDestroyedFirstIsForgotten();
};

// The layout's own destructor runs before QWidget deletes the children; a child that told the
// layout of its end then would write into a destroyed table (caught by the sanitizer build).
void TScaledLayoutTeardownTest::DestroyingTheLayoutLeavesItAlone()
{
    auto* top = new QWidget;
    auto* layout = new TScaledLayout(top, QSizeF(700, 480));
    for (int i = 0; i < 20; ++i) {
        auto* label = new QLabel(QStringLiteral("x"), layout);
        auto* inner = new QLabel(QStringLiteral("y"), label); // a grandchild placed too
        layout->Place(label, QRectF(i, i, 10, 10), QFont());
        layout->Place(inner, QRectF(1, 1, 5, 5));
    }
    QPointer<QWidget> watch = layout;
    delete top;
    QVERIFY(watch.isNull());
}

// A child deleted while the layout lives is dropped from it: later rescaling does not touch it.
void TScaledLayoutTeardownTest::AChildDestroyedFirstIsForgotten()
{
    TScaledLayout layout(nullptr, QSizeF(700, 480));
    auto* kept = new QLabel(&layout);
    auto* gone = new QLabel(&layout);
    layout.Place(kept, QRectF(70, 48, 70, 48));
    layout.Place(gone, QRectF(0, 0, 10, 10));
    delete gone;
    layout.show(); // a hidden widget keeps its resize for its showing
    layout.resize(1400, 960);
    QCOMPARE(kept->geometry(), QRect(140, 96, 140, 96));
}

QTEST_MAIN(TScaledLayoutTeardownTest)
#include "tst_scaledlayout_teardown.moc"
