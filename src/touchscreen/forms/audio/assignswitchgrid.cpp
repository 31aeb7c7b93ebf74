/*
 * Builds one panel of channel strips, each with a switch that can be linked to a parameter of the
 * channel mapper. The titled panel and its centred grid come first; a single pass over the active
 * mix channels then keeps those of the wanted kind and gives each a strip, a switch driver, a link
 * and a permission guard, in that order. The discovery object's mixer configuration turns a
 * channel into the bus number that selects the parameter. Without a discovery object the strips
 * still appear, but their switches stay unlinked.
 */
#include "touchscreen/forms/audio/assignswitchgrid.h"

#include "console/channels/channel.h"
#include "console/channels/channelmanager.h"
#include "net/core/errorreport.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "touchscreen/forms/audio/audiopagehelpers.h"
#include "ui/constants/switchstyle.h"
#include "ui/framework/formbase.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/strips/channelstripwithassignmentswitch.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/styledpanel.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QSpacerItem>

namespace {

constexpr int kColumns = 8;
constexpr UBYTE kStripStyle = 1;

bool IsMainMix(eChannelStripType type)
{
    return type == STRIP_MAIN_LR || type == STRIP_MAIN_MC;
}

} // namespace

cStyledPanel* CreateAssignSwitchPanel(cFormBase* page, QBoxLayout* layout, bool mains, const QString& title,
                                      const sAssignSwitchGrid& grid)
{
    auto* panel = new cStyledPanel(page);
    panel->setObjectName(mains ? QStringLiteral("mMainsPanel") : QStringLiteral("mMixesPanel"));
    layout->addWidget(panel, 2);
    panel->SetStyle(audiopage::kPanelShown, true);
    panel->SetTitle(title, audiopage::kTitleBand, Qt::Vertical, Qt::AlignHCenter);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(30, 10, 10, 10);
    // The equal expanding spacers before and after the grid share the spare width, so a row that
    // is not full stays centred.
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* cells = new QGridLayout;
    cells->setContentsMargins(0, 0, 0, 0);
    cells->setHorizontalSpacing(5);
    cells->setVerticalSpacing(5);
    row->addLayout(cells);
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

    cChannelManager* channels = cKivUIManagerHolder::Instance()->GetChannelManager();
    // The panel is already laid out and titled here, so the caller gets an empty panel, not null.
    if (channels == nullptr)
        return panel;
    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    if (discovery == nullptr)
        VX_REPORT_ERROR("No discovery object: the assign switches are not linked");
    // Counts the strips placed, not the channels visited, so skipped channels leave no gaps: the
    // tenth strip has i = 9 and lands in row 1, column 1.
    int i = 0;
    for (cChannel* channel : channels->GetActiveMixChannels()) {
        const sChannelStripKey key = channel->GetChannelStripKey();
        if (IsMainMix(key.mStripType) != mains)
            continue;
        // Made without a parent; adding it to the grid, which is nested in the panel's layout,
        // makes it a child of the panel.
        auto* strip = new cChannelStripWithAssignmentSwitch(channel, kStripStyle, nullptr);
        cells->addWidget(strip, i / kColumns, i % kColumns, 1, 1, Qt::AlignCenter);
        ++i;
        strip->mAssignmentSwitch->SetStyle(GREEN_BUTTON_STYLE);
        strip->mAssignmentSwitch->setFixedSize(40, 30);
        // Kept in a local because the driver and the error report below both take a pointer into
        // it.
        const QByteArray name =
            QString::asprintf(grid.mNameFormat, channel->GetChannelTypeShortName(), int(key.mStripNumber)).toLatin1();
        strip->mAssignmentSwitch->setObjectName(QString::fromLatin1(name));
        strip->CreateSwitchWidgetDriver(name.constData());
        // The wrapper is asked for only after CreateSwitchWidgetDriver, and may still be null.
        if (discovery != nullptr && strip->GetSwitchDriverWrapper() != nullptr) {
            // The bus number is an offset from the grid's first method: with a first method of
            // 100, bus 5 links method 105. The invalid number must be caught before the addition,
            // or the switch would be tied to an unrelated method.
            const UBYTE bus = discovery->GetMixerConfiguration().GetNumberOfMixChannel(key.mStripType, key.mStripNumber);
            if (bus == sMixerConfigurationSettings::kInvalidNumber)
                VX_REPORT_ERROR("%s has no mix bus: its switch is not linked", name.constData());
            else
                strip->GetSwitchDriverWrapper()->Link(audiopage::kChannelMapper,
                                                      cParameterMethod(grid.mFirstMethod + bus), 0, 1);
        }
        new cPermissionBlockingWidget(strip, page, PERMISSION_AUDIO_SETTINGS);
    }
    return panel;
}
