// The mix-assignments copy/paste/reset manager's access to the real surface strips: an input or
// FX return strip's group assignments and sends by send bus (cSendBusStrip), a mix's view of an
// input's or FX return's send into it (through that source strip, at the mix's send bus), a group's
// send into an aux (the aux strip's group sends, by the group's mix bus), a group, aux or main strip's
// send into a matrix (cMixStrip's matrix sends, by matrix bus), the second main assignment and the
// wedge and IEM flags.
//
// Runs on the pump with the manager.
#pragma once

#include "model/surface/mixassignmentscopypasteresetmanager.h"

class cStageBoxDiscoveryObjectBase;
class cSurfaceChannelsInterface;
class cSendBusStrip;
class cStripAuxChannel;

class cSurfaceStripMixAssignments : public cMixAssignmentsStripAccess
{
public:
    // Neither pointer is owned; a null discovery gives an empty mixer configuration.
    cSurfaceStripMixAssignments(cSurfaceChannelsInterface* channels, const cStageBoxDiscoveryObjectBase* discovery);

    bool GetMixFlag(cChannelStripControl& strip, UBYTE mix) override;
    void SetMixFlag(cChannelStripControl& strip, UBYTE mix, bool on) override;
    sSend GetMixSend(cChannelStripControl& strip, UBYTE mix) override;
    void SetMixSend(cChannelStripControl& strip, UBYTE mix, const sSend& send) override;
    sSend GetSourceSend(cChannelStripControl& mix, eSource source, UBYTE number) override;
    void SetSourceSend(cChannelStripControl& mix, eSource source, UBYTE number, const sSend& send) override;
    sSend GetStripSend(cChannelStripControl& source, cChannelStripControl& mix) override;
    void SetStripSend(cChannelStripControl& source, cChannelStripControl& mix, const sSend& send) override;
    void SetSecondMainAssign(cChannelStripControl& strip, bool on) override;
    void SetMonitorFlag(cChannelStripControl& strip, int monitor, bool on) override;

private:
    // The send bus of a group, aux or FX send strip (255 when it has none).
    UBYTE SendBusOf(const cChannelStripControl& mix) const;
    // The matrix bus of a matrix strip (255 when it is none).
    UBYTE MatrixBusOf(const cChannelStripControl& mix) const;
    // The group mix bus of a group strip in an aux's send tables (255 when it is none).
    UBYTE GroupBusOf(const cChannelStripControl& group) const;
    // The strip of an aux (not an FX send), or null.
    static cStripAuxChannel* AuxStripOf(cChannelStripControl& mix);
    cSendBusStrip* SourceStrip(eSource source, UBYTE number) const;
    bool IsGroupBus(UBYTE bus) const;

    cSurfaceChannelsInterface* mChannels;
    const cStageBoxDiscoveryObjectBase* mDiscovery;
};
