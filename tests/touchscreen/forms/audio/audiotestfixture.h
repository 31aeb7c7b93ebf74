// What the audio setup page tests share: the UI manager holder with every manager made as at
// start-up over a discovered mixer (main mix mode of the caller's choice), on a test runtime in a
// temporary data tree, so that channels, sockets and points are real; the metering repeater as a
// recording stand-in among the model objects the pages link to; a page of the test's type made over it; and a user without "Audio Settings".
#pragma once

#include "console/channels/channeltesthelpers.h"
#include "console/managers/uiuserprofilemanager.h"
#include "console/routing/audiorecievepoint.h"
#include "console/routing/audiosendpoint.h"
#include "console/routing/audiosendrecievepointmanager.h"
#include "console/sockets/socket.h"
#include "console/sockets/socketmanager.h"
#include "net/identity/discovery.h"
#include "net/records/userprofile.h"
#include "support/discoveredconfiguration.h"
#include "support/audiomodelstandins.h"
#include "support/nettesthelpers.h"
#include "support/temporarydatatree.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/valuewidget.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"

#include <QCoreApplication>
#include <memory>

namespace audiotest {

struct sHolder
{
    explicit sHolder(UBYTE mainMode = MAIN_MIX_LR, const sInputConfigurationSettings& inputs = {})
    {
        vxtest::SetDiscoveredConfiguration(mRuntime, channeltest::StandardMixer(mainMode), inputs);
        mHolder = cKivUIManagerHolder::Instance();
        mHolder->InitialEnquiryComplete(APPLICATION_MODE_AUTOMATIC_CONNECTION);
        Deliver();
    }
    ~sHolder()
    {
        cKivUIManagerHolder::DestroyInstance();
        cImageManager::DestroyInstance();
        mRuntime.Drain();
        cDiscovery::DestroyInstance();
    }
    void Deliver()
    {
        for (int i = 0; i < 4; ++i) {
            mRuntime.Drain();
            QCoreApplication::processEvents();
        }
    }
    void Tick()
    {
        mRuntime.TickPass();
        Deliver();
    }
    // The unit reports a new mixer configuration.
    void ChangeMixer(const sMixerConfigurationSettings& mixer)
    {
        vxtest::SetDiscoveredConfiguration(mRuntime, mixer, {});
        mHolder->HandleMixerConfigurationChange(false);
        Deliver();
    }
    cAudioSendRecievePointManager* Points() const { return mHolder->GetAudioSendRecievePointManager(); }
    cSocketManager* Sockets() const { return mHolder->GetSocketManager(); }
    // Patches the receive point (target type, 0) as another page or the unit would.
    void Patch(eAudioTargetType target, cAudioSendPoint* source)
    {
        Points()->AssignSendPoint(Points()->GetRecievePoint(target, 0), source);
        Deliver();
    }
    cAudioSendPoint* Patched(eAudioTargetType target) const
    {
        return Points()->GetRecievePoint(target, 0)->GetSendPoint();
    }
    // Logs in a user who holds every permission but "Audio Settings" (or every one).
    void LogIn(bool audioSettings)
    {
        cUIUserProfileManager* users = mHolder->GetUIUserProfileManager();
        cUserProfile profile;
        profile.SetPasswordHash(0x1234);
        profile.SetActive(true);
        for (int permission = 0; permission < 40; ++permission)
            profile.SetPermission(permission != PERMISSION_AUDIO_SETTINGS || audioSettings,
                                  eUserPermissions(permission));
        const UWORD id = audioSettings ? 6 : 5;
        users->SetUserProfile(id, profile);
        users->LoginUser(id, 0x1234, nullptr);
        Deliver();
    }

    vxtest::cReportCapture mReports; // the managers' peers are missing
    vxtest::cTemporaryDataTree mData;
    vxtest::cTestRuntime mRuntime;
    cKivUIManagerHolder* mHolder = nullptr;
};

// Every model object the audio pages link to, by name (a link to a missing object is sought
// again on every pass).
struct sModelObjects : vxtest::sAudioModelStandIns
{
    vxtest::cRecordingProbe mMeters { "Metering Repeater", 0x1400 };
    vxtest::cRecordingProbe mSafes { "Scene safe manager", 0x1580, true };
    vxtest::cFakeModelObject mSelector { "Channel Selector", 0x105B };
    // The preamps of the first stage-box inputs.
    vxtest::cFakeModelObject mPreamp1 { "Remote Quorl Analogue Input, Number 01", 4 };
    vxtest::cFakeModelObject mPreamp2 { "Remote Quorl Analogue Input, Number 02", 4 };
    vxtest::cFakeModelObject mPreamp3 { "Remote Quorl Analogue Input, Number 03", 4 };
};

// A page made over the holder and the model objects; it goes before them.
template <typename tPage>
struct sPage : sHolder, sModelObjects
{
    explicit sPage(UBYTE mainMode = MAIN_MIX_LR)
        : sHolder(mainMode)
    {
    }
    ~sPage() { mPage.reset(); }
    tPage* Make()
    {
        mPage = std::make_unique<tPage>(nullptr);
        Deliver();
        Tick();
        return mPage.get();
    }

    std::unique_ptr<tPage> mPage;
};

// What a value field shows, value and units.
inline QString Shown(cValueWidget* field)
{
    return field->GetTextDisplay()->GetText() + QLatin1Char('|') + field->GetUnitsTextDisplay()->GetText();
}

} // namespace audiotest
