/*
 * Builds a base strip, puts a switch at the top of its inner layout and later ties that switch to
 * a named driver. Both constructors end in the same build step, which uses the panel and layout
 * the base constructor has made. Binding is a separate second step, so GetSwitchDriverWrapper
 * returns null until CreateSwitchWidgetDriver has run.
 */
#include "ui/strips/channelstripwithassignmentswitch.h"

#include "net/core/errorreport.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/styledpanel.h"

#include <QSpacerItem>
#include <QVBoxLayout>

cChannelStripWithAssignmentSwitch::cChannelStripWithAssignmentSwitch(const sChannelStripKey& key, UBYTE fullLabel,
                                                                     QWidget* parent)
    : cChannelStripWidget(key, 0, fullLabel, 0, 1, parent)
{
    BuildAssignmentSwitch();
}

cChannelStripWithAssignmentSwitch::cChannelStripWithAssignmentSwitch(cChannel* channel, UBYTE fullLabel,
                                                                     QWidget* parent)
    : cChannelStripWidget(channel, 0, fullLabel, 0, 1, parent)
{
    BuildAssignmentSwitch();
}

cChannelStripWithAssignmentSwitch::~cChannelStripWithAssignmentSwitch() = default;

void cChannelStripWithAssignmentSwitch::BuildAssignmentSwitch()
{
    // An empty key builds no panel: the switch then sits on the strip itself, outside any layout.
    QWidget* holder = GetPanel() ? static_cast<QWidget*>(GetPanel()) : static_cast<QWidget*>(this);
    mAssignmentSwitch = new cSwitchWidget(holder);
    if (QVBoxLayout* inner = GetInnerLayout()) {
        inner->setContentsMargins(4, 8, 4, 4);
        // Index 0 puts the switch ahead of whatever the layout already holds. The spacer goes in
        // second, at index 1, so it lands directly below the switch and takes up spare height
        // there.
        inner->insertWidget(0, mAssignmentSwitch, 1, Qt::AlignHCenter);
        inner->insertSpacerItem(1, new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
    }
    mSwitchDriverWrapper = nullptr;
}

void cChannelStripWithAssignmentSwitch::CreateSwitchWidgetDriver(const char* name)
{
    if (mSwitchDriverWrapper) {
        VX_REPORT_ERROR("SwitchWidgetDriver already exists!");
        return;
    }
    mSwitchDriverWrapper = new cSwitchControlDriverWrapper(mAssignmentSwitch, name);
}
