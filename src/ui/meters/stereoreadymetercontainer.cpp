/*
 * Passes links, levels and scale settings on to two bar meters and adds what the pair needs: a gap
 * that follows the container's width, a separator painted in it, and the switch between mono and
 * stereo. SetStereo shows or hides the right meter and changes the left one's role. The link
 * methods store the keep-links flag that the next switch reads, so a link made before a switch
 * survives it only if it asked to be kept.
 */
#include "ui/meters/stereoreadymetercontainer.h"

#include "ui/meters/meterwidget.h"

#include <QHBoxLayout>
#include <QPainter>
#include <string>

namespace {

// The gap between the two meters: 1 pixel for an odd width, 2 for an even one.
int GapFor(int width)
{
    // Taking this gap from the width leaves an even rest, so both meters can be equally wide: 101
    // gives 1 + 2 x 50, and 100 gives 2 + 2 x 49.
    return 2 - (width % 2);
}

} // namespace

cStereoReadyMeterContainer::cStereoReadyMeterContainer(QWidget* parent)
    : QWidget(parent)
    , mLeftMeter(new cMeterWidget(this))
    , mRightMeter(new cMeterWidget(this))
    , mLayout(new QHBoxLayout(this))
{
    // The pair is set up before its page is laid out, and the right meter hides in mono.
    mLeftMeter->SetPicturesWhenShown(true);
    mRightMeter->SetPicturesWhenShown(true);
    mLayout->setSpacing(GapFor(width()));
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->addWidget(mLeftMeter);
    mLayout->addWidget(mRightMeter);
}

void cStereoReadyMeterContainer::Setup(const char* name, GAIN bottom, GAIN top, GAIN attackStep, GAIN releaseStep)
{
    const std::string base = name ? name : "";
    mLeftMeter->Setup((base + "L-M Ch").c_str(), bottom, top, 0, nullptr, attackStep, releaseStep);
    mRightMeter->Setup((base + "R Ch").c_str(), bottom, top, 0, nullptr, attackStep, releaseStep);
    mRightMeter->SetStereoRole(1);
    // SetStereo returns early when nothing changes. Presetting true forces the first pass, which
    // hides the right meter and gives the left one its mono role.
    mStereo = true;
    SetStereo(false);
}

void cStereoReadyMeterContainer::SetStereo(bool stereo)
{
    if (stereo == mStereo)
        return;
    mStereo = stereo;
    if (stereo) {
        mLeftMeter->SetStereoRole(0);
        mRightMeter->show();
        mLeftMeter->updateGeometry();
    } else {
        mLeftMeter->SetStereoRole(2);
        mRightMeter->hide();
    }
    if (!mKeepLinks) {
        mLeftMeter->Unlink();
        mRightMeter->Unlink();
    }
    updateGeometry();
}

void cStereoReadyMeterContainer::LinkToMeterPoint(const sMeterPoint& point, UBYTE remove, bool keepLinks)
{
    mKeepLinks = keepLinks;
    mLeftMeter->LinkToMeterPoint(point, remove);
    // In mono the right meter is passed over, so after a switch to stereo the point has to be
    // linked again before the right meter follows the partner.
    if (!mStereo)
        return;
    // A partner of type METER_TYPE_NONE leaves nothing to meter on the right. Unlinking then keeps
    // the right meter from going on with an earlier point.
    const sMeterPoint right = point.GetRHSMeterPoint();
    if (right.mMeterType != METER_TYPE_NONE)
        mRightMeter->LinkToMeterPoint(right, remove);
    else
        mRightMeter->Unlink();
}

void cStereoReadyMeterContainer::LinkToMeteringRepeater(cParameterMethod leftParameter, cParameterMethod rightParameter,
                                                        UBYTE remove, bool keepLinks)
{
    mKeepLinks = keepLinks;
    mLeftMeter->LinkToMeteringRepeater(leftParameter, remove);
    // Linked in mono too, so with keepLinks a later switch to stereo shows a right meter that
    // already has its parameter.
    mRightMeter->LinkToMeteringRepeater(rightParameter, remove);
}

void cStereoReadyMeterContainer::Link(const char* objectName, cParameterMethod leftParameter,
                                      cParameterMethod rightParameter, UBYTE remove, bool keepLinks)
{
    mKeepLinks = keepLinks;
    mLeftMeter->Link(objectName, leftParameter, remove);
    mRightMeter->Link(objectName, rightParameter, remove);
}

void cStereoReadyMeterContainer::Unlink()
{
    mLeftMeter->Unlink();
    mRightMeter->Unlink();
}

void cStereoReadyMeterContainer::SetHideScaleLabels(bool hide)
{
    mLeftMeter->SetShowScaleLabels(!hide);
    mRightMeter->SetShowScaleLabels(!hide);
}

void cStereoReadyMeterContainer::SetHideScale(bool hide)
{
    mLeftMeter->SetHideScale(hide);
    mRightMeter->SetHideScale(hide);
}

void cStereoReadyMeterContainer::SetLEDStepThresholds(UBYTE stepCount, const GAIN* thresholds)
{
    mLeftMeter->SetLEDStepThresholds(stepCount, thresholds, 0);
    mRightMeter->SetLEDStepThresholds(stepCount, thresholds, 0);
}

void cStereoReadyMeterContainer::SetAttackStep(GAIN step)
{
    mLeftMeter->SetAttackStep(step);
    mRightMeter->SetAttackStep(step);
}

void cStereoReadyMeterContainer::SetReleaseStep(GAIN step)
{
    mLeftMeter->SetReleaseStep(step);
    mRightMeter->SetReleaseStep(step);
}

void cStereoReadyMeterContainer::SetMeterState(UBYTE state)
{
    mLeftMeter->NewMeterState(state != 0);
    mRightMeter->NewMeterState(state != 0);
}

void cStereoReadyMeterContainer::ResetLevels()
{
    mLeftMeter->ResetLevel();
    mRightMeter->ResetLevel();
}

void cStereoReadyMeterContainer::ResetLevelsAndRecalculate()
{
    mLeftMeter->ResetLevelAndRefresh();
    mRightMeter->ResetLevelAndRefresh();
}

void cStereoReadyMeterContainer::paintEvent(QPaintEvent*)
{
    if (!mStereo)
        return;
    const int w = width();
    QPainter painter(this);
    QPen pen(QColor(0, 0, 0));
    pen.setWidth(w % 2 ? 1 : 2);
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::BevelJoin);
    painter.setPen(pen);
    // At w = 101 the 1-pixel line is column 50. At w = 100 the 2-pixel line centred on x = 50
    // covers columns 49 and 50. Both match the gap.
    painter.drawLine(w / 2, 0, w / 2, height());
}

void cStereoReadyMeterContainer::resizeEvent(QResizeEvent*)
{
    updateGeometry();
    // A resize can change the parity of the width, and with it the gap.
    mLayout->setSpacing(GapFor(width()));
}
