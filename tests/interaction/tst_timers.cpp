// The board's clocks: every timer's period and every animation's duration and shape, so that a
// changed pace shows here before a player feels it (the window's own, tResize, is the window's test).
#include <QTest>
#include <map>

#include "BoardFixture.h"

class TestTimers : public QObject {
    Q_OBJECT
private slots:
    void periods_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("period");
        QTest::addColumn<bool>("singleShot");
        QTest::newRow("tRotate: the phases of a rotation") << "tRotate" << 30 << false;
        QTest::newRow("tMove: the frames of a glide") << "tMove" << 40 << false;
        QTest::newRow("tRepeat: a held pellet's steps") << "tRepeat" << 500 << false;
    }

    void periods()
    {
        QFETCH(QString, name);
        QFETCH(int, period);
        QFETCH(bool, singleShot);
        TFixture f;
        TGameController& c = f.Controller;
        const std::map<QString, const QTimer*> timers = {
            {"tRotate", &c.Rotation.tRotate},
            {"tMove", &c.Glide.tMove},
            {"tRepeat", &c.tRepeat},
        };
        const QTimer* timer = timers.at(name);
        QCOMPARE(timer->interval(), period);
        QCOMPARE(timer->isSingleShot(), singleShot);
        QVERIFY(!timer->isActive()); // idle until the game needs it
    }

    // aRotate turns the walls by 60 degrees in 0.4 s at an even pace, once per spin.
    void aRotateSpin()
    {
        TFixture f;
        QVariantAnimation& spin = f.Controller.Rotation.aRotate;
        QCOMPARE(spin.duration(), 400);
        QCOMPARE(spin.loopCount(), 1);
        QCOMPARE(spin.easingCurve().type(), QEasingCurve::Linear);
        QCOMPARE(spin.state(), QAbstractAnimation::Stopped);
    }

    // faFading: the pellet in use goes from transparent to opaque in 0.6 s and back in 0.6 s, for ever.
    void faFadingBlink_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<double>("opacity");
        QTest::newRow("start") << 0 << 0.0;
        QTest::newRow("half-way up") << 300 << 0.5;
        QTest::newRow("opaque after 0.6 s") << 600 << 1.0;
        QTest::newRow("half-way down") << 900 << 0.5;
        QTest::newRow("next loop") << 1500 << 0.5;
    }

    void faFadingBlink()
    {
        QFETCH(int, ms);
        QFETCH(double, opacity);
        TFixture f;
        QVariantAnimation& fading = f.Controller.PelletBlink.faFading;
        QCOMPARE(fading.loopCount(), -1);
        QCOMPARE(fading.state(), QAbstractAnimation::Stopped);
        fading.setCurrentTime(ms);
        QVERIFY2(qAbs(fading.currentValue().toReal() - opacity) < 1e-6,
                 qPrintable(QString::number(fading.currentValue().toReal())));
        fading.setCurrentTime(0);
    }
};

QTEST_MAIN(TestTimers)
#include "tst_timers.moc"
