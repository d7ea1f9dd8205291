// faFading: the power pellet in use blinks, its Opacity running 0 -> 1 in 0.6 s and back, over and over.
#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantAnimation>

class TPelletBlink : public QObject {
    Q_OBJECT
public:
    static constexpr int FadeDuration = 600; // ms one way

    explicit TPelletBlink(QObject* parent = nullptr);

    // Makes the pellet control (which has an "Opacity" property) blink.
    void Start(QObject* pellet);
    // Stops the blinking and leaves the pellet at full opacity.
    void Stop();
    bool Enabled() const { return FPellet != nullptr; }
    QObject* Pellet() const { return FPellet; }

    QVariantAnimation faFading;

private:
    QPointer<QObject> FPellet;
};
