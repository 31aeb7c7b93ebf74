/*
 * Works out spacer positions and ties the visibility of FX strips to the state of their units.
 * FollowOwnFXUnit turns a strip key into a rack position and passes it to FollowFXUnit, which
 * fetches the unit through FXUnitAt, applies its present state and connects to its signal. Pages
 * that already know the position call FollowFXUnit directly.
 */
#include "touchscreen/forms/meters/meteringpagehelpers.h"

#include "console/fxunits/fxrack.h"
#include "console/fxunits/fxunit.h"
#include "net/core/errorreport.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/strips/channelstripwidget.h"

#include <atomic>

namespace MeteringPages {

QList<bool> InputSpacersAfter(int count)
{
    QList<bool> spacers(count, false);
    const UBYTE n = UBYTE(count);
    // Rounds up: 10 strips give groups of 3, with spacers after strips 2 and 8 and none after
    // strip 5. The count passes through a UBYTE, so this holds up to 255.
    const UBYTE group = UBYTE((n + 3) / 4);
    int boundaries = 0;
    // The group size is 0 when n is 0, and testing it here keeps the modulo below from dividing by
    // zero.
    for (int i = 1; i < count && group != 0; ++i) {
        if ((i + 1) % group != 0)
            continue;
        ++boundaries;
        if (boundaries != 2)
            spacers[i] = true;
    }
    return spacers;
}

QList<bool> MixSpacersBefore(const QList<eChannelStripType>& types)
{
    QList<bool> spacers(types.size(), false);
    // Starts at 1 because the first strip has no predecessor. The types A, A, B give a spacer
    // before strip 2 only.
    for (qsizetype i = 1; i < types.size(); ++i)
        spacers[i] = types[i] != types[i - 1];
    return spacers;
}

cChannelStripWidget* MakeSpacer(int width, UBYTE touchEnabled, UBYTE fullLabel, UBYTE vertical, int style)
{
    auto* spacer = new cChannelStripWidget(sChannelStripKey {}, touchEnabled, fullLabel, vertical, style);
    spacer->SetFixedStripWidth(UWORD(width));
    return spacer;
}

cFXUnit* FXUnitAt(int position)
{
    static std::atomic<bool> reported { false };
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    cFXRack* rack = holder ? holder->GetFXRack() : nullptr;
    if (rack && position >= 0 && position < 8)
        return rack->GetFXUnit(UBYTE(position));
    // The exchange sets the flag and returns its old value in one step, so two callers cannot both
    // report. The flag is static and thus shared by all strips and pages.
    if (!reported.exchange(true))
        VX_REPORT_ERROR("FX metering strip at position %d follows no FX unit", position);
    return nullptr;
}

void FollowFXUnit(QWidget* strip, int position, eFXFlag flag)
{
    cFXUnit* unit = FXUnitAt(position);
    if (!unit) {
        strip->setVisible(false);
        return;
    }
    if (flag == FX_SEND_FLAG) {
        // The present state is applied by hand, and the signal covers later changes. Qt drops the
        // connection when either object is destroyed, so a rebuild need not disconnect its old
        // strips.
        strip->setVisible(unit->IsFXSendShort());
        QObject::connect(unit, &cFXUnit::FXSendIsShort, strip, &QWidget::setVisible);
    } else {
        strip->setVisible(unit->IsFXReturnShort());
        QObject::connect(unit, &cFXUnit::FXReturnIsShort, strip, &QWidget::setVisible);
    }
}

int FXUnitPositionOf(const sChannelStripKey& key, int monoFXSends)
{
    switch (key.mStripType) {
    case STRIP_MONO_FX_SEND:
    case STRIP_FX_RETURN:
        return int(key.mStripNumber);
    case STRIP_STEREO_FX_SEND:
        // Stereo sends come after the mono ones in the rack: with 4 mono sends, stereo send 1 is
        // at position 5.
        return monoFXSends + int(key.mStripNumber);
    default:
        return -1;
    }
}

void FollowOwnFXUnit(QWidget* strip, const sChannelStripKey& key, int monoFXSends)
{
    const int position = FXUnitPositionOf(key, monoFXSends);
    // Other strips must stop here, since FollowFXUnit would hide a strip with a negative position.
    if (position < 0)
        return;
    FollowFXUnit(strip, position, key.mStripType == STRIP_FX_RETURN ? FX_RETURN_FLAG : FX_SEND_FLAG);
}

} // namespace MeteringPages
