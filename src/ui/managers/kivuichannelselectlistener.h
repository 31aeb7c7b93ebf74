// "UI Channel Select Listener": carries the surface's selected channel and selected mix channel
// ("Bank Switcher Manager" 0x1005 and 0x1006, linked both ways with this object's 0x1000 and
// 0x1001; 3 bytes: strip type, strip number, a third byte) into the UI manager holder, which
// announces them, and a selection made in the user interface back to the surface.
#pragma once

#include "model/surface/bankswitchermanagerparameters.h"
#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
#include "net/records/channelstripkey.h"

class cKivUIManagerHolder;

class cKivUIChannelSelectListener : public cNetObject
{
public:
    static constexpr char kObjectName[] = "UI Channel Select Listener";
    static constexpr auto& kBankSwitcherManagerName = sBankSwitcherManagerParameters::kObjectName;
    static constexpr cParameterMethod kSelectedChannelMethod = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod kSelectedMixChannelMethod = MethodOf(cParameterIndex(1));
    static constexpr UWORD kSelectionLength = 3;

    explicit cKivUIChannelSelectListener(cKivUIManagerHolder* holder);
    ~cKivUIChannelSelectListener() override;

    // GUI thread: tells the surface (through the link) and the holder at once; the surface's echo
    // then changes nothing.
    void SelectChannel(const sChannelStripKey& key);

    void EntrypointMessage(cVXNetMessage& message) override;

private:
    cKivUIManagerHolder* mHolder;
};
