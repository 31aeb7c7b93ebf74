// A wide channel strip with a touch switch above its label, one per channel on the signal-generator
// and talkback assignment pages. The page styles the public switch and then binds it once to the
// network object that assigns the channel (CreateSwitchWidgetDriver); a second binding is refused.
// The key must not be empty (an empty key has no panel to hold the switch).
#pragma once

#include "ui/strips/channelstripwidget.h"

class cSwitchControlDriverWrapper;
class cSwitchWidget;

class cChannelStripWithAssignmentSwitch : public cChannelStripWidget
{
    Q_OBJECT

public:
    cChannelStripWithAssignmentSwitch(const sChannelStripKey& key, UBYTE fullLabel, QWidget* parent = nullptr);
    cChannelStripWithAssignmentSwitch(cChannel* channel, UBYTE fullLabel, QWidget* parent = nullptr);
    ~cChannelStripWithAssignmentSwitch() override;

    void CreateSwitchWidgetDriver(const char* name);
    cSwitchControlDriverWrapper* GetSwitchDriverWrapper() const { return mSwitchDriverWrapper; }

    cSwitchWidget* mAssignmentSwitch = nullptr;

private:
    void BuildAssignmentSwitch();

    cSwitchControlDriverWrapper* mSwitchDriverWrapper = nullptr;
};
