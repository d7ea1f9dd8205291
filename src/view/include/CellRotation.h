// An animated cell rotation: tRotate draws the walls in, aRotate spins them, tRotate draws them out.
#pragma once

#include <QObject>
#include <QPixmap>
#include <QTimer>
#include <QVariantAnimation>
#include <cstdint>

#include "Records.h"
#include "RotationOverlay.h"

class TCellRotation : public QObject {
    Q_OBJECT
public:
    static constexpr int RotateInterval = 30; // ms between phases
    static constexpr int SpinDuration = 400;  // ms of one spin
    static constexpr int FirstStep = 2, SpinStep = 5, LastStep = 10;

    explicit TCellRotation(TRotationOverlay* overlay, QObject* parent = nullptr);

    // Shows the walls of code on a cell centre over a copy of the board beneath, and starts the
    // phases. A spin turns the walls 60 x stepsPerSpin degrees, counterclockwise for a left turn.
    void Start(QPointF cellCentre, std::uint8_t code, TActionType direction, int stepsPerSpin,
               const QPixmap& background);

    void tRotateTimer();   // one phase
    void aRotateFinish();  // the end of one spin
    // Holds the rotation on its phase or its angle, and lets it go on.
    void Hold();
    void Resume();
    // Ends the rotation where it is, without its end: the overlay is hidden, the turn dropped.
    void Stop();
    // Ends the rotation at once with its end, as its phases would: the spin not yet over ends (and
    // no other follows), then the rotation itself.
    void Finish();

    bool Running() const { return FRunning; }
    int StepN() const { return FStepN; }

    TRotationOverlay* const rCellRotate;
    QTimer tRotate;
    QVariantAnimation aRotate;

    // Within SpinEnded only: the spin that has just ended is followed by another.
    void SpinOnceMore() { FSpinOnceMore = true; }

signals:
    // The end of each spin, once the angle is back to 0. The receiver turns the overlay's code
    // (SetDoors) to what the spin made of it, and may ask for one spin more.
    void SpinEnded();
    // After the last phase, once the overlay is hidden.
    void Finished();

private:
    void Spin();

    bool FRunning = false;
    bool FHeldPhase = false; // held between two phases, not in a spin
    int FStepN = FirstStep;
    bool FSpinOnceMore = false;
};
