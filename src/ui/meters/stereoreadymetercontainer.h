// The meter beside a channel or bus that may be mono or stereo: two bar meters side by side. In
// mono only the left one shows and meters the point; in stereo both show, the right one metering
// the point's right-hand partner (sMeterPoint::GetRHSMeterPoint), with a black separator in the
// gap between them (2 pixels for an even width, 1 for an odd one).
//
// A change between mono and stereo drops both meters' links unless the last link asked to keep
// them (pages that link fixed pairs of repeater parameters do). GUI thread only; the meters take
// their levels on the message pump themselves.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/metertype.h"

#include <QWidget>

class QHBoxLayout;
class cMeterWidget;

class cStereoReadyMeterContainer : public QWidget
{
    Q_OBJECT

public:
    explicit cStereoReadyMeterContainer(QWidget* parent = nullptr);

    // The meters become name + "L-M Ch" and name + "R Ch" (each a unique network object name of
    // at most 63 characters); the container starts in mono.
    void Setup(const char* name, GAIN bottom, GAIN top, GAIN attackStep, GAIN releaseStep);
    void SetStereo(bool stereo);
    bool IsStereo() const { return mStereo; }
    bool IsKeepingLinks() const { return mKeepLinks; }

    void LinkToMeterPoint(const sMeterPoint& point, UBYTE remove, bool keepLinks);
    void LinkToMeteringRepeater(cParameterMethod leftParameter, cParameterMethod rightParameter, UBYTE remove,
                                bool keepLinks);
    void Link(const char* objectName, cParameterMethod leftParameter, cParameterMethod rightParameter, UBYTE remove,
              bool keepLinks);
    void Unlink();

    void SetHideScaleLabels(bool hide);
    void SetHideScale(bool hide);
    void SetLEDStepThresholds(UBYTE stepCount, const GAIN* thresholds);
    void SetAttackStep(GAIN step);
    void SetReleaseStep(GAIN step);
    void SetMeterState(UBYTE state);
    void ResetLevels();
    void ResetLevelsAndRecalculate();

    // An empty hook for subclasses.
    virtual void ContainerHook() {}

    cMeterWidget* GetLeftMeter() const { return mLeftMeter; }
    cMeterWidget* GetRightMeter() const { return mRightMeter; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    cMeterWidget* mLeftMeter;
    cMeterWidget* mRightMeter;
    bool mStereo = false;
    bool mKeepLinks = false;
    QHBoxLayout* mLayout;
};
