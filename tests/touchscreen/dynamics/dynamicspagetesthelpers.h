// Helpers of the compressor and gate page tests: the page on the real router over the standard
// channels, with the real "Channel Selector", stand-ins of input 3's compressor, gate and
// side-chain filter objects and of the metering repeater, and a logged-in user holding every
// permission but those withheld.
#pragma once

#include "console/channels/channeltesthelpers.h"
#include "console/managers/uiuserprofilemanager.h"
#include "model/selection/channelselector.h"
#include "net/core/netmethods.h"
#include "net/records/channelstriptype.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/screenshotcapture.h"
#include "touchscreen/processing/processingtesthelpers.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/framework/formholder.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"

#include <QCoreApplication>
#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

namespace dynamicspagetest {

// The links of the selector and the pages are made by the system builder over many rounds.
inline constexpr int kRounds = 200000;

inline std::vector<UBYTE> Word(UWORD word)
{
    return { UBYTE(word >> 8), UBYTE(word & 0xFF) };
}

class cNoSources : public cChannelSourceLookup
{
public:
    sAudioSource GetInputChannelSource(UBYTE) const override { return {}; }
    sAudioSource GetExternalAudioSourceFromMixNumber(UBYTE) const override { return {}; }
};

// The console's TFT rotary, as far as the pages see it: a field can be attached.
class cTestControllers : public cExternalControllerManagerBase
{
public:
    bool IsExternalControlAvailable() const override { return true; }
    const char* GetControllerObjectName() const override { return "Test TFT Rotary"; }
};

template <typename tPage>
struct sPageFixture
{
    explicit sPageFixture(cChannel* initial = nullptr, std::initializer_list<eUserPermissions> withheld = {})
    {
        cKivUIManagerHolder::Instance();
        cExternalControllerManagerBase::Install(&mControllers);
        processingtest::LogInEngineer(mUsers, withheld);
        mSelector = std::make_unique<cChannelSelector>(cChannelSelector::kObjectName, "",
                                                       channeltest::StandardMixer(), sInputConfigurationSettings {},
                                                       &mSources, [](UBYTE) { return UBYTE(0); }, nullptr);
        Runtime().Drain(kRounds);
        if (initial != nullptr)
            Select(initial);
        mPage = std::make_unique<tPage>(nullptr, &mUsers);
        Settle();
    }
    ~sPageFixture()
    {
        cKivUIManagerHolder::Instance()->SetSelectedChannel(nullptr);
        if (mHolder) {
            static_cast<void>(mPage.release()); // the holder deletes its base widget
            mHolder.reset();
        }
        mPage.reset();
        mSelector.reset();
        cExternalControllerManagerBase::Install(nullptr);
        cKivUIManagerHolder::DestroyInstance();
        cImageManager::DestroyInstance();
    }
    // Puts the page on a form holder, which then owns it.
    void Hold() { mHolder = std::make_unique<cFormHolder>(nullptr, mPage.get()); }
    // The page on a black 800 x 600 holder, active, as the touch screen shows it.
    cFormHolder& HoldOnScreen()
    {
        vxtest::SetBlackBackground(*mPage);
        Hold();
        mHolder->setFixedSize(800, 600);
        mHolder->ActivateForm();
        return *mHolder;
    }
    vxtest::cTestRuntime& Runtime() { return mChannels.mRuntime; }
    // The drivers post on the tick; the builder makes links in the rounds after.
    void Settle()
    {
        Runtime().Post(vxtest::MakeMessage(0, M_REG_TICK));
        Runtime().Drain(kRounds);
        QCoreApplication::processEvents(); // the interpreters' queued texts
    }
    cChannel* Input(int slot) const { return mChannels.Slot(SLOT_INPUT, slot); }
    cChannel* Mix(int slot) const { return mChannels.Slot(SLOT_MIX, slot); }
    // Both the selector and the UI follow the channel, as the console's selection does.
    void Select(cChannel* channel)
    {
        if (channel != nullptr && channel->GetSlotType() == SLOT_INPUT)
            PostToSelector(cChannelSelector::kChannelSelect, { UBYTE(STRIP_INPUT), channel->GetChannelStripNumber(),
                                                               channel->GetSlotIndex() });
        cKivUIManagerHolder::Instance()->SetSelectedChannel(channel);
        Settle();
    }
    void PostToSelector(UWORD method, const std::vector<UBYTE>& payload)
    {
        Runtime().Post(vxtest::MakeMessage(mSelector->GetHandle(), method, payload, mProbe.GetHandle()));
        Runtime().Drain(kRounds);
    }
    // Values and presses of the selector's parameter as its subscribers see them.
    std::vector<std::vector<UBYTE>> Watch(UWORD method)
    {
        std::vector<std::vector<UBYTE>> payloads;
        for (const cVXNetMessage& message : mProbe.ReceivedWithMethod(method))
            payloads.push_back(vxtest::PayloadOf(message));
        return payloads;
    }
    void Subscribe(UWORD method) { Runtime().Subscribe(*mSelector, method, mProbe, method); }

    channeltest::sChannelFixture mChannels;
    vxtest::cReportCapture mReports;
    cTestControllers mControllers;
    cUIUserProfileManager mUsers { "" };
    cNoSources mSources;
    vxtest::cFakeModelObject mCompressor { "Compressor, Input Channel 03 - Intermediate", 0x10 };
    vxtest::cFakeModelObject mCompressorSCF { "SCF Comp, Input Channel 03 - Intermediate", 0x10 };
    vxtest::cFakeModelObject mGate { "Gate, Input Channel 03 - Intermediate", 0x10 };
    vxtest::cFakeModelObject mGateSCF { "SCF Gate, Input Channel 03 - Intermediate", 0x10 };
    vxtest::cFakeModelObject mRepeater { "Metering Repeater", 0x460 };
    vxtest::cFakeModelObject mRotary { "Test TFT Rotary", 8 };
    vxtest::cRecordingProbe mProbe { "Dynamics Page Probe" };
    std::unique_ptr<cChannelSelector> mSelector;
    std::unique_ptr<tPage> mPage;
    std::unique_ptr<cFormHolder> mHolder;
};

} // namespace dynamicspagetest
