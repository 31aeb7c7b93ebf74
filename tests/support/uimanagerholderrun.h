// The UI manager holder with both phases on a test runtime, for the tests of what reads the UI
// managers and the channel model through it: the discovery object's configurations, the surface
// hardware discovery of a console model (the application hook), stand-ins of the model objects
// the holder's members link to, and the profiles of the user-profile enquiry. The holder goes
// first at the end. Users link vxuimanagers and vxnetidentity.
#pragma once

#include "console/channels/channelmanager.h"
#include "net/identity/discovery.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "net/records/userprofile.h"
#include "support/discoveredconfiguration.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"

namespace vxtest {

struct sUIManagerHolderRun
{
    sUIManagerHolderRun(int consoleID, const sMixerConfigurationSettings& mixer,
                        const sInputConfigurationSettings& inputs = {})
    {
        SetDiscoveredConfiguration(mRuntime, mixer, inputs);
        mHardware.SetConsoleID(ULONG(consoleID));
        mIdentification.SetValue(0x1000, { 0xFF, 0xFF });
        for (UWORD id = 0; id < 10; ++id) {
            cUserProfile profile;
            if (id == 0)
                profile.MakeAdminProfile();
            cVXNetMessage message;
            profile.ToMessage(message);
            mProfiles.SetValue(UWORD(0x1000 + id), PayloadOf(message));
        }
        cKivUIManagerHolder::SetApplicationHooks({ [this] { return &mHardware; }, {} });
        mHolder = cKivUIManagerHolder::Instance();
        mHolder->InitialEnquiryComplete(APPLICATION_MODE_AUTOMATIC_CONNECTION);
        mRuntime.Drain();
    }
    ~sUIManagerHolderRun()
    {
        cKivUIManagerHolder::DestroyInstance();
        cKivUIManagerHolder::SetApplicationHooks({});
        cDiscovery::DestroyInstance();
        cImageManager::DestroyInstance();
    }
    sUIManagerHolderRun(const sUIManagerHolderRun&) = delete;
    sUIManagerHolderRun& operator=(const sUIManagerHolderRun&) = delete;

    cChannelManager* Channels() const { return mHolder->GetChannelManager(); }

    cTestRuntime mRuntime;
    cKivSurfaceHardwareDiscoveryBase mHardware;
    cFakeModelObject mBankSwitcherManager { "Bank Switcher Manager", 0x12 };
    // The left bank's switcher (strip assignments, safes, frozen strips).
    cFakeModelObject mLeftBankSwitcher { "Channel Left Bank Switcher", 0x400 };
    cFakeModelObject mChannelMapper { "Channel Mapper", 0x65 };
    cFakeModelObject mIdentification { "Kiv Surface User Identification", 2 };
    cFakeModelObject mProfiles { "User Profile Manager", 10 };
    cKivUIManagerHolder* mHolder = nullptr;
};

} // namespace vxtest
