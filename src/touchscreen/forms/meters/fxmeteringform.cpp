/*
 * Builds the FX strips in two stages and has each one follow an FX unit. BuildStrips adds the
 * sends and sets mReturnsOwed; MakeRemainingStrips adds the returns once and clears the flag,
 * whether the later step or a caller of GetFXReturnStrips gets there first. A configuration change
 * drops everything and starts again with the sends.
 */
#include "touchscreen/forms/meters/fxmeteringform.h"

#include "console/channels/channelmanager.h"
#include "touchscreen/forms/meters/meteringpagehelpers.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/strips/channelstripwithmeters.h"
#include "ui/strips/striplayoutmanager.h"


cFXMeteringForm::cFXMeteringForm(QWidget* parent)
    : cMeteringStripPage(-1, QMargins(3, 70, 3, 70), parent)
{
    SetHelpLinks(QStringLiteral("FXMeters"));
    BuildStrips();
    connect(cKivUIManagerHolder::Instance(), &cKivUIManagerHolder::MixerConfigurationChanged, this,
            &cFXMeteringForm::MixerConfigurationChanged);
}

cFXMeteringForm::~cFXMeteringForm() = default;

void cFXMeteringForm::BuildStrips()
{
    CreateStripLayoutManager(0, 30);
    cChannelManager* manager = cKivUIManagerHolder::Instance()->GetChannelManager();
    if (!manager)
        return;
    AddFXStrips(manager->GetActiveFXSendChannels(), mFXSendStrips, MeteringPages::FX_SEND_FLAG);
    // Set before the later step is requested, since that step does nothing unless returns are
    // owed.
    mReturnsOwed = true;
    MakeNextStripsLater();
}

bool cFXMeteringForm::MakeNextStrips()
{
    MakeRemainingStrips();
    // One step makes all the returns, so no further step is needed.
    return false;
}

const QList<cChannelStripWithMeters*>& cFXMeteringForm::GetFXReturnStrips() const
{
    // Completes the page first, so that a caller does not see an empty list merely because the
    // later step has not run.
    const_cast<cFXMeteringForm*>(this)->MakeRemainingStrips();
    return mFXReturnStrips;
}

void cFXMeteringForm::MakeRemainingStrips()
{
    // The timer goes with the page; a rebuild meanwhile owes its returns again.
    cChannelManager* manager = cKivUIManagerHolder::Instance()->GetChannelManager();
    // Without a manager or a layout the flag stays set, so a later call can still add the returns.
    if (!mReturnsOwed || !manager || !mStripLayoutManager)
        return;
    // Cleared before strips are added, so that a nested or later call cannot add them twice.
    mReturnsOwed = false;
    if (!mFXSendStrips.isEmpty())
        AddSpacer(29);
    AddFXStrips(manager->GetActiveFXReturnChannels(), mFXReturnStrips, MeteringPages::FX_RETURN_FLAG);
}

void cFXMeteringForm::AddFXStrips(const QList<cChannel*>& channels, QList<cChannelStripWithMeters*>& strips, int flag)
{
    for (qsizetype p = 0; p < channels.size(); ++p) {
        cChannelStripWithMeters* strip = AddMeteredStrip(channels[p], "Fx", 1, nullptr);
        if (!strip)
            continue;
        strips.append(strip);
        // The position p also counts channels that gave no strip: if channel 1 is skipped, channel
        // 2 still follows unit 2.
        MeteringPages::FollowFXUnit(strip, int(p), MeteringPages::eFXFlag(flag));
    }
}

void cFXMeteringForm::MixerConfigurationChanged()
{
    // The lists hold plain pointers to strips of the old layout, so they are emptied before it is
    // deleted.
    mFXSendStrips.clear();
    mFXReturnStrips.clear();
    mReturnsOwed = false;
    DeleteStripLayoutManager();
    BuildStrips();
}
