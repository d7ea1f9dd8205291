// Drives the blinking pellet's opacity.
#include "PelletBlink.h"

TPelletBlink::TPelletBlink(QObject* parent)
    : QObject(parent)
{
    faFading.setParent(this);
    faFading.setObjectName("faFading");
    // Up in 0.6 s and down in 0.6 s: one loop is the forward and the reversed run.
    faFading.setDuration(2 * FadeDuration);
    faFading.setKeyValueAt(0.0, 0.0);
    faFading.setKeyValueAt(0.5, 1.0);
    faFading.setKeyValueAt(1.0, 0.0);
    faFading.setLoopCount(-1);
    connect(&faFading, &QVariantAnimation::valueChanged, this, [this](const QVariant& opacity) {
        if (FPellet)
            FPellet->SetOpacity(opacity.toReal());
        if (FStrip)
            FStrip->SetOpacity(opacity.toReal());
    });
}

void TPelletBlink::Start(TPowerPelletControl* pellet)
{
    Stop();
    FPellet = pellet;
    if (FPellet)
        faFading.start();
}

void TPelletBlink::Start(TYPelletStrip* strip)
{
    Stop();
    FStrip = strip;
    if (FStrip)
        faFading.start();
}

void TPelletBlink::Stop()
{
    faFading.stop();
    if (FPellet)
        FPellet->SetOpacity(1.0);
    if (FStrip)
        FStrip->SetOpacity(1.0);
    FPellet = nullptr;
    FStrip = nullptr;
}
