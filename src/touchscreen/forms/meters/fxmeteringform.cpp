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
    const auto add = [this](const QList<cChannel*>& channels, QList<cChannelStripWithMeters*>& strips,
                            MeteringPages::eFXFlag flag) {
        for (qsizetype p = 0; p < channels.size(); ++p) {
            cChannelStripWithMeters* strip = AddMeteredStrip(channels[p], "Fx", 1, nullptr);
            strips.append(strip);
            MeteringPages::FollowFXUnit(strip, int(p), flag);
        }
    };
    const QList<cChannel*> sends = manager->GetActiveFXSendChannels();
    add(sends, mFXSendStrips, MeteringPages::FX_SEND_FLAG);
    if (!sends.isEmpty())
        AddSpacer(29);
    add(manager->GetActiveFXReturnChannels(), mFXReturnStrips, MeteringPages::FX_RETURN_FLAG);
}

void cFXMeteringForm::MixerConfigurationChanged()
{
    mFXSendStrips.clear();
    mFXReturnStrips.clear();
    DeleteStripLayoutManager();
    BuildStrips();
}
