/*
 * Translates between strip keys on the network and channels in the holder. An incoming selection
 * is looked up in the channel manager and set on the holder as the selected channel or mix
 * channel, depending on the method it came with. SelectChannel goes the other way: it sends the
 * key out and sets the holder itself, without waiting for a reply.
 */
#include "ui/managers/kivuichannelselectlistener.h"

#include "console/channels/channelmanager.h"
#include "net/core/errorreport.h"
#include "net/core/netmethods.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "ui/managers/kivuimanagerholder.h"

namespace {

// Null when there is no holder or no channel manager yet. The callers pass that null on, which
// clears the holder's selection.
cChannel* ChannelOfKey(cKivUIManagerHolder* holder, eChannelStripType type, UBYTE number)
{
    const cChannelManager* manager = holder ? holder->GetChannelManager() : nullptr;
    return manager ? manager->GetChannel(type, number) : nullptr;
}

} // namespace

cKivUIChannelSelectListener::cKivUIChannelSelectListener(cKivUIManagerHolder* holder)
    : cNetObject(kObjectName, 2, false, false)
    , mHolder(holder)
{
    // A channel selected here asks the bank switcher manager to select it: a request, told each
    // time; the manager holds the selection and tells it to the others. The current mix only arrives.
    MarkParameterKinds({ { IndexOf(kSelectedChannelMethod) } });
    AddOptionalParameterLinkingCommand(kBankSwitcherManagerName,
                                       MethodOf(sBankSwitcherManagerParameters::P_SELECTED_CHANNEL), mObjectName,
                                       kSelectedChannelMethod, true, 0, 0xFF);
    AddOptionalParameterLinkingCommand(kBankSwitcherManagerName,
                                       MethodOf(sBankSwitcherManagerParameters::P_CURRENT_MIX), mObjectName,
                                       kSelectedMixChannelMethod, true, 0, 0xFF);
}

cKivUIChannelSelectListener::~cKivUIChannelSelectListener()
{
    Unregister();
}

void cKivUIChannelSelectListener::SelectChannel(const sChannelStripKey& key)
{
    cVXNetMessage message;
    PrepareInform(message, kSelectedChannelMethod, kSelectionLength);
    // The type travels as one byte, so only values up to 255 survive. Type 2, number 5 goes out as
    // the bytes 2, 5, 0.
    message.SetUBYTE(static_cast<UBYTE>(key.mStripType & 0xFF), 0);
    message.SetUBYTE(key.mStripNumber, 1);
    message.SetUBYTE(0, 2);
    {
        // The lock covers only the send. It is released before the holder emits ChannelChanged, so
        // directly connected slots do not run under it.
        cRegistryLocker locker;
        InformEvent(message);
    }
    if (mHolder)
        mHolder->SetSelectedChannel(ChannelOfKey(mHolder, key.mStripType, key.mStripNumber));
}

void cKivUIChannelSelectListener::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method != kSelectedChannelMethod && method != kSelectedMixChannelMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Checked before the key is read. A longer message passes, and its third byte is not looked
    // at.
    if (message.GetLength() < kSelectionLength) {
        VX_REPORT_ERROR("Selection of %u bytes dropped", message.GetLength());
        return;
    }
    if (!mHolder)
        return;
    cChannel* channel = ChannelOfKey(mHolder, static_cast<eChannelStripType>(message.GetUBYTE(0)), message.GetUBYTE(1));
    if (method == kSelectedChannelMethod)
        mHolder->SetSelectedChannel(channel);
    else
        mHolder->SetSelectedMixChannel(channel);
}
