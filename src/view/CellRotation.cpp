// The phases of an animated rotation: inset 2..5, the spin, inset back out, the end.
#include "CellRotation.h"

#include <utility>

// Plays a rotation on the overlay with two clocks that take turns: tRotate counts FStepN up
// through the inset phases, stops at SpinStep while aRotate turns the walls, and is started again
// by aRotateFinish to count on to LastStep. Hold and Resume freeze and continue whichever clock
// was active. FRunning is set from Start until the end; without it the two clock handlers, Hold,
// Resume and Finish return at once.
TCellRotation::TCellRotation(TRotationOverlay* overlay, QObject* parent)
    : QObject(parent)
    , rCellRotate(overlay)
{
    // As children, both members can be found by name; destroyed before the QObject base, they have
    // left its child list by then.
    tRotate.setParent(this);
    tRotate.setObjectName("tRotate");
    aRotate.setParent(this);
    aRotate.setObjectName("aRotate");
    tRotate.setInterval(RotateInterval);
    connect(&tRotate, &QTimer::timeout, this, &TCellRotation::tRotateTimer);
    aRotate.setDuration(SpinDuration);
    aRotate.setEasingCurve(QEasingCurve::Linear);
    connect(&aRotate, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) {
                // Setting the end values also reports a value: only a running spin turns the walls.
                if (aRotate.state() == QAbstractAnimation::Running)
                    rCellRotate->SetRotationAngle(value.toReal());
            });
    connect(&aRotate, &QVariantAnimation::finished, this, &TCellRotation::aRotateFinish);
}

void TCellRotation::Start(QPointF cellCentre, std::uint8_t code, TActionType direction, int stepsPerSpin,
                          const QPixmap& background)
{
    // One step is one side of the hexagon: 2 steps make a spin of 120 degrees.
    const qreal angle = 60.0 * stepsPerSpin;
    if (direction == ActionTurnLeft) {
        // Played backwards from 0 to -60: counterclockwise on screen.
        aRotate.setStartValue(-angle);
        aRotate.setEndValue(0.0);
        aRotate.setDirection(QAbstractAnimation::Backward);
    } else {
        aRotate.setStartValue(0.0);
        aRotate.setEndValue(angle);
        aRotate.setDirection(QAbstractAnimation::Forward);
    }
    FRunning = true;
    FHeldPhase = false;
    FStepN = FirstStep;
    rCellRotate->Place(cellCentre);
    rCellRotate->SetBackground(background);
    rCellRotate->SetRotationAngle(0);
    rCellRotate->SetDoors(code);
    rCellRotate->SetStepN(FStepN);
    rCellRotate->show();
    rCellRotate->raise();
    tRotate.start();
}

void TCellRotation::tRotateTimer()
{
    if (!FRunning)
        return;
    ++FStepN;
    if (FStepN == LastStep) {
        tRotate.stop();
        // Cleared before Finished goes out, so a listener may call Start at once and nothing here
        // undoes it.
        FRunning = false;
        rCellRotate->hide();
        emit Finished();
    } else if (FStepN == SpinStep) {
        tRotate.stop();
        rCellRotate->SetStepN(FStepN);
        Spin();
    } else {
        rCellRotate->SetStepN(FStepN);
    }
}

void TCellRotation::Spin()
{
    // start() rewinds only a stopped animation.
    aRotate.stop();
    aRotate.start();
}

void TCellRotation::aRotateFinish()
{
    if (!FRunning)
        return;
    rCellRotate->SetRotationAngle(0);
    // In pellet mode, a button still held at the end of a spin makes another spin follow.
    FSpinOnceMore = false;
    emit SpinEnded();
    if (std::exchange(FSpinOnceMore, false)) {
        Spin();
        return;
    }
    tRotate.start();
}

void TCellRotation::Hold()
{
    if (!FRunning)
        return;
    if (aRotate.state() == QAbstractAnimation::Running) {
        aRotate.pause();
    } else if (tRotate.isActive()) {
        tRotate.stop();
        // Tells Resume that an inset phase was interrupted, so that it restarts tRotate and not
        // the spin.
        FHeldPhase = true;
    }
}

void TCellRotation::Resume()
{
    if (!FRunning)
        return;
    if (aRotate.state() == QAbstractAnimation::Paused)
        aRotate.resume();
    else if (FHeldPhase)
        tRotate.start();
    FHeldPhase = false;
}

// Jumps to the end: SpinEnded is sent first if the spin was still to come or under way, then
// Finished.
void TCellRotation::Finish()
{
    if (!FRunning)
        return;
    // The spin is over once its animation has stopped after the phases before it.
    const bool spun = FStepN > SpinStep || (FStepN == SpinStep && aRotate.state() == QAbstractAnimation::Stopped);
    tRotate.stop();
    aRotate.stop();
    if (!spun) {
        rCellRotate->SetRotationAngle(0);
        emit SpinEnded();
        // Another spin requested by a SpinEnded listener is dropped, as the rotation ends here.
        FSpinOnceMore = false;
    }
    FRunning = false;
    FHeldPhase = false;
    rCellRotate->hide();
    emit Finished();
}

// Unlike Finish, abandons the rotation without sending SpinEnded or Finished.
void TCellRotation::Stop()
{
    tRotate.stop();
    aRotate.stop();
    FRunning = false;
    FHeldPhase = false;
    rCellRotate->hide();
}
