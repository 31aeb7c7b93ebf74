/*
 * Fills the shared strip page from the channel manager's active mix channels and, on a
 * configuration change, throws the strips away and runs the same BuildStrips again. The caption,
 * follower and menu are made once and outlive the rebuilds.
 */
#include "touchscreen/forms/meters/mixmeteringform.h"

#include "console/channels/channelmanager.h"
#include "touchscreen/forms/meters/meteringpagehelpers.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/strips/channelstripwithmeters.h"
#include "ui/strips/striplayoutmanager.h"

cMixMeteringForm::cMixMeteringForm(QWidget* parent)
    : cMeteringStripPage(cMeteringSourcesSlaveQObject::MIX_METERS, QMargins(3, 70, 3, 70), parent)
{
    SetHelpLinks(QStringLiteral("MixMeters"));
    // Must come before BuildStrips, which passes the follower made here to every strip; in the
    // other order the strips would get null.
    CreateSourceFollower("Mix");
    BuildStrips();
    connect(cKivUIManagerHolder::Instance(), &cKivUIManagerHolder::MixerConfigurationChanged, this,
            &cMixMeteringForm::MixerConfigurationChanged);
    CreateContextMenu(tr("METER SRC", "Context menu label"));
}

cMixMeteringForm::~cMixMeteringForm() = default;

void cMixMeteringForm::BuildStrips()
{
    cChannelManager* manager = cKivUIManagerHolder::Instance()->GetChannelManager();
    const QList<cChannel*> channels = manager ? manager->GetActiveMixChannels() : QList<cChannel*> {};
    // No manager and no channels end alike: mStripLayoutManager stays null.
    if (channels.isEmpty())
        return;
    CreateStripLayoutManager(0, 30);
    QList<eChannelStripType> types;
    for (cChannel* channel : channels)
        types.append(channel->GetChannelStripKey().mStripType);
    const QList<bool> spacers = MeteringPages::MixSpacersBefore(types);
    for (qsizetype i = 0; i < channels.size(); ++i) {
        // spacers runs parallel to channels: entry i tells whether a gap goes in front of strip i.
        if (spacers[i])
            AddSpacer(29);
        AddMeteredStrip(channels[i], "Mix", 1, mMeteringSourcesSlave);
    }
}

void cMixMeteringForm::MixerConfigurationChanged()
{
    // Delete first: BuildStrips overwrites the pointer, and the old strips would otherwise stay in
    // the page's layout beside the new ones.
    DeleteStripLayoutManager();
    BuildStrips();
}
