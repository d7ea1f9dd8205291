// faFading: the power pellet in use blinks, its opacity running 0 -> 1 in 0.6 s and back, over and over;
// a hint's power pellet or yellow strip blinks the same way.
#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantAnimation>

#include "PowerPelletControl.h"
#include "YPelletStrip.h"

class TPelletBlink : public QObject {
    Q_OBJECT
public:
    static constexpr int FadeDuration = 600; // ms one way

    explicit TPelletBlink(QObject* parent = nullptr);

    // Makes the pellet control blink.
    void Start(TPowerPelletControl* pellet);
    void Start(TYPelletStrip* strip);
    // Stops the blinking and leaves the pellet at full opacity.
    void Stop();
    bool Enabled() const { return FPellet != nullptr || FStrip != nullptr; }
    TPowerPelletControl* Pellet() const { return FPellet; }
    TYPelletStrip* Strip() const { return FStrip; }

    QVariantAnimation faFading;

private:
    QPointer<TPowerPelletControl> FPellet;
    QPointer<TYPelletStrip> FStrip;
};
