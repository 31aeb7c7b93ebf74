// What the processing page tests share: the UI manager holder with every manager made as at
// start-up (after the unit's first enquiries) over a discovered standard mixer, on a test runtime
// and in a temporary data tree, so that its channels, sockets, points and preferences are real.
#pragma once

#include "console/channels/channel.h"
#include "console/channels/channelmanager.h"
#include "console/channels/channeltesthelpers.h"
#include "model/selection/channelselector.h"
#include "net/identity/discovery.h"
#include "support/audiomodelstandins.h"
#include "support/discoveredconfiguration.h"
#include "support/nettesthelpers.h"
#include "support/temporarydatatree.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <memory>

namespace processingtest {

struct sHolderFixture
{
    explicit sHolderFixture(const sInputConfigurationSettings& inputs = {})
    {
        vxtest::SetDiscoveredConfiguration(mRuntime, channeltest::StandardMixer(), inputs);
        mHolder = cKivUIManagerHolder::Instance();
        mHolder->InitialEnquiryComplete(APPLICATION_MODE_AUTOMATIC_CONNECTION);
        Deliver();
    }
    ~sHolderFixture()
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
    // The channel of a slot of a kind, from the holder's channel manager.
    cChannel* Slot(eChannelSlotType kind, int slot) const
    {
        cChannelManager* channels = mHolder->GetChannelManager();
        const QList<cChannel*> lists[] = { channels->GetInputChannels(),    channels->GetMixChannels(),
                                           channels->GetFXSendChannels(),   channels->GetFXReturnChannels(),
                                           channels->GetDCAChannels(),      channels->GetMonitorChannels(),
                                           channels->GetMIDIChannels() };
        return lists[kind].at(slot);
    }
    void Select(eChannelSlotType kind, int slot)
    {
        mHolder->SetSelectedChannel(Slot(kind, slot));
        Deliver();
    }
    void Post(cNetObject* target, UWORD method, const std::vector<UBYTE>& payload)
    {
        mRuntime.Post(vxtest::MakeMessage(target->GetHandle(), method, payload));
        Deliver();
    }

    vxtest::cReportCapture mReports; // the managers' peers are missing
    vxtest::cTemporaryDataTree mData;
    vxtest::cTestRuntime mRuntime;
    vxtest::cRecordingProbe mMeters { "Metering Repeater", 0x400 };
    cKivUIManagerHolder* mHolder = nullptr;
};

// The model objects every processing page links to (a base after sHolderFixture: they need its
// runtime and go before it).
struct sProcessingProbes
{
    vxtest::cRecordingProbe mSelector { "Channel Selector", 0x105D, true };
    vxtest::cRecordingProbe mOptions { "PreAmp Option Manager", 0x102 };
    vxtest::cRecordingProbe mSafes { "Scene safe manager", 0x54A };
    vxtest::cRecordingProbe mInputAttributes { "Input Type PEQ Attributes", 1 };
    vxtest::cRecordingProbe mMixAttributes { "Mix Type PEQ Attributes", 1 };
    vxtest::sAudioModelStandIns mAudioPages; // what the Setup page's audio pages link to
    // The clock source and the remote device states that the home screen's status panels follow.
    vxtest::cRecordingProbe mLockedSource { "PLL Locked Source", 1 };
    vxtest::cRecordingProbe mDeviceRepeater { "Quorl Device Status Repeater", 36 };
};

// Ends a page made over the holder: clears the selection while the page still follows it, then
// deletes the page, the holder and the pictures.
template <typename tForm>
void ClosePage(std::unique_ptr<tForm>& form)
{
    cKivUIManagerHolder::Instance()->SetSelectedChannel(nullptr);
    form.reset();
    cKivUIManagerHolder::DestroyInstance();
    cImageManager::DestroyInstance();
}

// A press, a drag `dx` pixels to the right and a release on a control.
inline void Drag(QWidget* control, int dx)
{
    const QPoint start(control->width() / 2, control->height() / 2);
    const QPoint end = start + QPoint(dx, 0);
    QTest::mousePress(control, Qt::LeftButton, {}, start);
    QMouseEvent move(QEvent::MouseMove, QPointF(end), QPointF(control->mapToGlobal(end)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(control, &move);
    QTest::mouseRelease(control, Qt::LeftButton, {}, end);
}

// A page of type tPage over the model's own "Channel Selector", whose channels take their sources
// from a tSources lookup (preamp option 0 everywhere).
template <typename tPage, typename tSources>
struct sModelPageFixture : sHolderFixture
{
    // Called by the test's fixture once its model objects exist.
    void Build()
    {
        mSelector = std::make_unique<cChannelSelector>(cChannelSelector::kObjectName, "", channeltest::StandardMixer(),
                                                       sInputConfigurationSettings {}, &mSources,
                                                       [](UBYTE) { return UBYTE(0); }, nullptr);
        mRuntime.Drain(200000);
        mForm = std::make_unique<tPage>(nullptr);
        mRuntime.Drain(200000);
        Deliver();
    }
    ~sModelPageFixture()
    {
        mHolder->SetSelectedChannel(nullptr);
        mForm.reset();
        mSelector.reset();
    }

    tSources mSources;
    std::unique_ptr<cChannelSelector> mSelector;
    std::unique_ptr<tPage> mForm;
};

} // namespace processingtest
