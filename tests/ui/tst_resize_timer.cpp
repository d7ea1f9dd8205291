// The window's own clock: the layout after resizing waits for 100 ms of quiet (tResize).
#include <QTest>

#include "WindowFixture.h"

class TestResizeTimer : public QObject {
    Q_OBJECT
private slots:
    void period()
    {
        TWindowFixture f;
        QTimer* timer = f.W.ResizeTimer();
        QVERIFY(timer != nullptr);
        QCOMPARE(timer->interval(), 100);
        QVERIFY(timer->isSingleShot());
        QVERIFY(!timer->isActive()); // idle until the window is resized
    }
};

QTEST_MAIN(TestResizeTimer)
#include "tst_resize_timer.moc"
