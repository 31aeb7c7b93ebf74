/*
 * Compares the smoothed level with the shifted threshold and signals the result. A new meter value
 * always leads to an evaluation, a threshold or knee setting only when it differs from the stored
 * one.
 */
#include "ui/meters/compthresholdmeterwidget.h"

cCompThresholdMeterWidget::cCompThresholdMeterWidget(const char* name, QWidget* parent)
    : QWidget(parent)
{
    resize(1, 1);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    CreateNetObject(name);
    setObjectName(QString::fromLatin1(name));
}

cCompThresholdMeterWidget::~cCompThresholdMeterWidget()
{
    DestroyAudioObject();
}

void cCompThresholdMeterWidget::NewMeterValue(GAIN level)
{
    mLevel.Apply(level);
    UpdateLEDs();
}

void cCompThresholdMeterWidget::Link(const char* objectName, cParameterMethod parameterMethod, UBYTE remove)
{
    AddLevelLink(objectName, parameterMethod, remove);
}

// For example -2560 (-10 dB) is stored as -7168 (-28 dB). The exchange stores and compares in one
// step, so repeating a value emits nothing.
void cCompThresholdMeterWidget::SetThreshold(SWORD threshold)
{
    const GAIN shifted = GAIN(threshold - kThresholdShift);
    if (mThreshold.exchange(shifted) == shifted)
        return;
    UpdateLEDs();
}

void cCompThresholdMeterWidget::SetKnee(UBYTE knee)
{
    const bool soft = knee != 0;
    if (mKnee.exchange(soft) == soft)
        return;
    UpdateLEDs();
}

// With threshold -7168 and a soft knee, red starts above -5633, green below -8703, and both limits
// count as orange. With a hard knee a level equal to the threshold is green. The sums are done in
// int, so the window can't overflow a 16-bit value.
void cCompThresholdMeterWidget::UpdateLEDs()
{
    const int threshold = mThreshold.load();
    const int level = mLevel.Get();
    bool green;
    bool orange = false;
    bool red;
    if (mKnee.load()) {
        red = level > threshold + kKneeWindow;
        green = level < threshold - kKneeWindow;
        orange = !red && !green;
    } else {
        red = level > threshold;
        green = !red;
    }
    emit GreenLEDState(green);
    emit OrangeLEDState(orange);
    emit RedLEDState(red);
}
