// What the overview page tests share: the UI manager holder over a discovered standard mixer
// (inputs 3/4 linked) in a temporary data tree whose library files a test may fill first, a
// recording "Channel Selector" that passes its parameters on as the model would, or the model's
// own selector (probes of what the processing pages link to), "Delay Settings"
// and the delay intermediates of every input and mix slot (over stand-ins of their blocks), and
// both overview pages side by side.
#pragma once

#include "console/channels/channel.h"
#include "console/channels/channelmanager.h"
#include "console/channels/channeltesthelpers.h"
#include "model/processing/delaydriver.h"
#include "model/processing/delayintermediate.h"
#include "model/processing/delaysettings.h"
#include "model/selection/channelselector.h"
#include "net/core/registryrouter.h"
#include "net/files/batterybackedsrammanager.h"
#include "net/identity/discovery.h"
#include "net/services/datafolders.h"
#include "support/discoveredconfiguration.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/temporarydatatree.h"
#include "touchscreen/forms/overview/inputoverviewform.h"
#include "touchscreen/forms/overview/mixoverviewform.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"

#include <QCoreApplication>
#include <QTest>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

namespace overviewtest {

inline constexpr UWORD kSelectorParameters = 0x105D; // up to 0x205C

struct sOverviewFixture
{
    enum eSelector { SELECTOR_RECORDING, SELECTOR_MODEL };

    // `beforeHolder` runs in the data tree before the holder (and its library manager) is made.
    explicit sOverviewFixture(const std::function<void()>& beforeHolder = {}, bool withPages = true,
                              eSelector selector = SELECTOR_RECORDING)
    {
        if (beforeHolder)
            beforeHolder();
        if (selector == SELECTOR_RECORDING) {
            mSelector = std::make_unique<vxtest::cRecordingProbe>("Channel Selector", kSelectorParameters, true);
        } else {
            // Over stand-ins of the PEQ objects of inputs 1 and 2, made first (the selector gives up
            // links to missing objects); nothing patched to any channel; its many links take many
            // builder rounds.
            for (const char* name : { "Parametric EQ, Input Channel 01 - Intermediate",
                                      "Parametric EQ, Input Channel 02 - Intermediate" })
                mInputPEQs.push_back(std::make_unique<vxtest::cFakeModelObject>(name, 0x20));
            mModelSelector = std::make_unique<cChannelSelector>(
                cChannelSelector::kObjectName, "", channeltest::StandardMixer(), channeltest::LinkedPairs({ 1 }),
                &mNoSources, [](UBYTE) { return UBYTE(0); }, nullptr);
            mRuntime.Drain(200000);
        }
        vxtest::SetDiscoveredConfiguration(mRuntime, channeltest::StandardMixer(), channeltest::LinkedPairs({ 1 }));
        mHolder = cKivUIManagerHolder::Instance();
        mHolder->InitialEnquiryComplete(APPLICATION_MODE_AUTOMATIC_CONNECTION);
        Deliver();
        mSRAM = std::make_unique<cBatteryBackedSRAMManager>(mFolder.filePath(QStringLiteral("SRAM")), 65536, true);
        mSettings = std::make_unique<cDelaySettings>(mSRAM.get());
        mSettings->LoadDefaults();
        for (int i = 1; i <= 68; ++i) {
            const QByteArray name = i <= 48 ? QByteArray("Delay, Input Channel %1 - Intermediate")
                                                  .replace("%1", QByteArray::number(i).rightJustified(2, '0'))
                                            : QByteArray("Delay, Mix Channel %1 - Intermediate")
                                                  .replace("%1", QByteArray::number(i - 48).rightJustified(2, '0'));
            const QByteArray block = "Delay Block " + QByteArray::number(i);
            mBlocks.push_back(std::make_unique<vxtest::cFakeModelObject>(block.constData(), 5));
            mIntermediates.push_back(std::make_unique<cDelayIntermediate>(
                name.constData(), block.constData(), nullptr,
                i <= 48 ? cDelayDriver::kLongestSingleDelay : cDelayDriver::kLongestSeriesDelay));
        }
        if (withPages) {
            mInput = std::make_unique<cInputOverviewForm>(nullptr);
            mMix = std::make_unique<cMixOverviewForm>(nullptr);
        }
        Deliver();
    }
    ~sOverviewFixture()
    {
        mHolder->SetSelectedChannel(nullptr);
        mInput.reset();
        mMix.reset();
        mIntermediates.clear();
        mBlocks.clear();
        mSettings.reset();
        mModelSelector.reset();
        mInputPEQs.clear();
        cKivUIManagerHolder::DestroyInstance();
        cImageManager::DestroyInstance();
        mRuntime.Drain();
        cDiscovery::DestroyInstance();
    }
    void Deliver()
    {
        for (int i = 0; i < 4; ++i) {
            mRuntime.TickPass();
            mRuntime.Drain();
            QCoreApplication::processEvents();
        }
    }
    cChannel* Slot(eChannelSlotType kind, int slot) const
    {
        cChannelManager* channels = mHolder->GetChannelManager();
        const QList<cChannel*> lists[] = { channels->GetInputChannels(),  channels->GetMixChannels(),
                                           channels->GetFXSendChannels(), channels->GetFXReturnChannels(),
                                           channels->GetDCAChannels(),    channels->GetMonitorChannels(),
                                           channels->GetMIDIChannels() };
        return lists[kind].at(slot);
    }
    // The first mix slot that is stereo (or mono) and leads its pair.
    int MixSlot(bool stereo) const
    {
        const QList<cChannel*> mixes = mHolder->GetChannelManager()->GetMixChannels();
        for (int slot = 0; slot < mixes.size(); ++slot) {
            if (mixes[slot]->GetChannelStripType() != STRIP_NONE && mixes[slot]->IsStereo() == stereo
                && (!stereo || mixes[slot]->IsFirstOfPair()))
                return slot;
        }
        return -1;
    }
    void Select(cChannel* channel)
    {
        mHolder->SetSelectedChannel(channel);
        Deliver();
    }
    void Select(eChannelSlotType kind, int slot) { Select(Slot(kind, slot)); }
    void Post(const cNetObject& target, UWORD method, const std::vector<UBYTE>& payload)
    {
        mRuntime.Post(vxtest::MakeMessage(target.GetHandle(), method, payload));
        Deliver();
    }
    void Post(const char* object, UWORD method, const std::vector<UBYTE>& payload)
    {
        const cNetObject* target = GetRegistryRouter()->FindObject(object);
        QVERIFY2(target != nullptr, object);
        Post(*target, method, payload);
    }
    // A value the selector announces to its subscribers.
    void FromSelector(UWORD method, const std::vector<UBYTE>& payload) { Post(*mSelector, method, payload); }
    // The model's selector follows a channel pressed on the surface (an input slot of its own).
    void SelectOnModel(int input)
    {
        Post(*mModelSelector, cChannelSelector::kChannelSelect,
             { UBYTE(STRIP_INPUT), Slot(SLOT_INPUT, input)->GetChannelStripNumber(), UBYTE(input) });
        mRuntime.Drain(200000);
        Deliver();
    }
    cDelayIntermediate& InputDelay(int slot) const { return *mIntermediates[std::size_t(slot)]; }
    cDelayIntermediate& MixDelay(int slot) const { return *mIntermediates[std::size_t(48 + slot)]; }

    vxtest::cReportCapture mReports; // the managers' peers are missing
    vxtest::cTemporaryDataTree mData;
    vxtest::cTestRuntime mRuntime;
    vxtest::cRecordingProbe mMeters { "Metering Repeater", 0x400 };
    std::unique_ptr<vxtest::cRecordingProbe> mSelector; // or the model's
    cChannelSourceLookupOf<cChannelSourceLookup> mNoSources { nullptr };
    std::unique_ptr<cChannelSelector> mModelSelector;
    std::vector<std::unique_ptr<vxtest::cFakeModelObject>> mInputPEQs;
    // What the processing pages that the tiles open link to.
    vxtest::cRecordingProbe mBankSwitcher { "Bank Switcher Manager", 10 };
    vxtest::cRecordingProbe mFaderFlip { "Control Surface GEQ Fader Flip Switch", 1, true };
    vxtest::cRecordingProbe mOptions { "PreAmp Option Manager", 0x102 };
    vxtest::cRecordingProbe mSafes { "Scene safe manager", 0x54A };
    vxtest::cRecordingProbe mInputAttributes { "Input Type PEQ Attributes", 1 };
    vxtest::cRecordingProbe mMixAttributes { "Mix Type PEQ Attributes", 1 };
    // The clock source and the remote device states that the processing page's home screen follows.
    vxtest::cRecordingProbe mLockedSource { "PLL Locked Source", 1 };
    vxtest::cRecordingProbe mDeviceRepeater { "Quorl Device Status Repeater", 36 };
    cKivUIManagerHolder* mHolder = nullptr;
    QTemporaryDir mFolder;
    std::unique_ptr<cBatteryBackedSRAMManager> mSRAM;
    std::unique_ptr<cDelaySettings> mSettings;
    std::vector<std::unique_ptr<vxtest::cFakeModelObject>> mBlocks;
    std::vector<std::unique_ptr<cDelayIntermediate>> mIntermediates;
    std::unique_ptr<cInputOverviewForm> mInput;
    std::unique_ptr<cMixOverviewForm> mMix;
};

} // namespace overviewtest
