// Fixtures of the mixing-model tests: the DSPs of the mix rack watched by a recorder (without a
// board start), and the input mixer with its DCA object on the real router, driven by messages from
// a sender and watched by a subscriber.
#pragma once

#include "model/audio/dcalevelsandmutes.h"
#include "model/audio/inputmixer.h"
#include "model/audio/levelramp.h"
#include "model/audio/mixermidireporter.h"
#include "model/devices/dspm5637x.h"
#include "model/devices/usbdriverdsp.h"
#include "model/devices/usbmanager.h"
#include "net/core/convert.h"
#include "support/devices/dsprecorder.h"
#include "support/devices/scriptedusbport.h"
#include "support/mixerconfigurations.h"
#include "support/nettesthelpers.h"

#include <QTest>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace vxaudiotest {

// The 16 DSP access objects of gDSPTable on one DSP driver (a closed scripted port), every queued
// command decoded by a recorder.
class cDSPRack
{
public:
    cDSPRack()
    {
        mManager = vxtest::cScriptedUSBPort::MakeManager("/dev/vx_usb_dsp", &mPort, false);
        mDriver = std::make_unique<cUSBDriverDSP>(mManager.get());
        mRecorder.Attach(mDriver.get());
        for (UBYTE n = 0; n < kNumberOfDSPs; ++n) {
            mDSPs[n] = std::make_unique<cDSPM5637x>(mDriver.get(), n);
            gDSPTable[n] = mDSPs[n].get();
        }
    }
    ~cDSPRack()
    {
        for (cDSPM5637x*& dsp : gDSPTable)
            dsp = nullptr;
        mRecorder.Detach();
    }
    cDSPRack(const cDSPRack&) = delete;
    cDSPRack& operator=(const cDSPRack&) = delete;

    vxtest::cDSPRecorder& Recorder() { return mRecorder; }
    cUSBManager* Manager() const { return mManager.get(); }
    vxtest::cScriptedUSBPort* Port() const { return mPort; }

    // The Y word of a crosspoint of the input mixer (DSP input / 8, 0x450 + 8 row + input mod 8).
    ULONG Crosspoint(UBYTE input, UBYTE row) const
    {
        return mRecorder.Y(static_cast<UBYTE>(input / 8), 0x450u + 8u * row + input % 8u);
    }

private:
    vxtest::cScriptedUSBPort* mPort = nullptr;
    std::unique_ptr<cUSBManager> mManager;
    std::unique_ptr<cUSBDriverDSP> mDriver;
    std::unique_ptr<cDSPM5637x> mDSPs[kNumberOfDSPs];
    vxtest::cDSPRecorder mRecorder;
};

inline std::vector<UBYTE> Word(UWORD value)
{
    return { static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value) };
}

// A level in 1/256 dB as a level parameter carries it.
inline std::vector<UBYTE> Level(SWORD level)
{
    return Word(SWORDToUWORD(level));
}

inline UWORD FirstWord(const cVXNetMessage& message)
{
    return message.GetUWORD(0);
}

// No error was reported when `report` is empty, else `report` was among the errors.
inline void ExpectReport(const vxtest::cReportCapture& reports, const QString& report)
{
    const QByteArray all = reports.Errors().join(QLatin1Char('\n')).toLocal8Bit();
    if (report.isEmpty())
        QVERIFY2(reports.Errors().empty(), all.constData());
    else
        QVERIFY2(reports.HasError(report), all.constData());
}

// 4 mono groups (rows 0-3), 1 stereo group (4, 5), 2 mono FX sends (6, 7), 1 stereo FX send
// (10, 11), 2 mono auxes (8, 9), 1 stereo aux (12, 13), main LR (14, 15), 2 mono matrices.
inline sMixerConfigurationSettings TestConfiguration(UBYTE mainMixMode = MAIN_MIX_LR)
{
    return vxtest::MakeMixerConfiguration(4, 1, 2, 1, 2, 1, mainMixMode, 0, 2);
}

// The real router with a DSP rack, a sender and a watcher: messages from the sender are delivered
// with everything they cause, the watcher records what it is informed of.
struct sRouterRig
{
    // A parameter message from the sender, delivered with everything it causes.
    void Send(const cNetObject& to, UWORD method, const std::vector<UBYTE>& payload)
    {
        runtime.Post(vxtest::MakeMessage(to.GetHandle(), method, payload, sender.GetHandle()));
        runtime.Drain();
    }
    // The watcher (and with `senderToo` the sender) follows a parameter under its own method;
    // both forget what they received so far.
    void Watch(const cNetObject& object, UWORD method, bool senderToo = false)
    {
        runtime.Subscribe(object, method, watcher, method);
        if (senderToo)
            runtime.Subscribe(object, method, sender, method);
        watcher.Clear();
        sender.Clear();
    }
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            runtime.TickPass();
    }
    // The values the watcher was informed of under a method, in order.
    std::vector<UWORD> Informed(UWORD method, bool word = true) const
    {
        std::vector<UWORD> values;
        for (const cVXNetMessage& message : watcher.ReceivedWithMethod(method))
            values.push_back(word ? message.GetUWORD(0) : message.GetUBYTE(0));
        return values;
    }
    // Forgets what the DSPs and the watcher saw so far.
    void ClearLogs()
    {
        rack.Recorder().ClearLog();
        watcher.Clear();
        sender.Clear();
    }

    vxtest::cTestRuntime runtime;
    cDSPRack rack;
    vxtest::cRecordingProbe sender { "Sender", 0x3000 };
    vxtest::cRecordingProbe watcher { "Watcher", 0x3000 };
};

// A flag byte 2 written on `method` of `object` (first set to 0) is on: the watcher is told 1, the
// writer nothing, and it is reported as the conversion to bool reports it when `reported` (else no
// report at all); a following 0 is a change, told as 0. `whileOn` checks the object's state after
// the 2.
inline void ExpectFlagByteTwoIsOn(sRouterRig& rig, const cNetObject& object, UWORD method, bool reported,
                                  const std::function<void()>& whileOn = {})
{
    rig.Send(object, method, { 0 });
    rig.Watch(object, method, true);
    vxtest::cReportCapture reports;
    rig.Send(object, method, { 2 });
    QCOMPARE(rig.Informed(method, false), std::vector<UWORD> { 1 });
    QVERIFY(rig.sender.ReceivedWithMethod(method).empty());
    QCOMPARE(reports.CountErrors(QStringLiteral("Bad conversion to boolean for UBYTE with value 0x2")),
             reported ? 1 : 0);
    QCOMPARE(int(reports.Errors().size()), reported ? 1 : 0);
    if (whileOn)
        whileOn();
    rig.Send(object, method, { 0 });
    QCOMPARE(rig.Informed(method, false), (std::vector<UWORD> { 1, 0 }));
}

// The status a mixer of the mixer base answers a store request with, as the sender receives it.
inline std::vector<UBYTE> MixerStatus(sRouterRig& rig, const cMixer& mixer)
{
    rig.sender.Clear();
    rig.Send(mixer, M_ALL_GET_CURRENT_STORE, {});
    const std::vector<cVXNetMessage> replies = rig.sender.ReceivedWithMethod(M_REPLY_OK);
    rig.sender.Clear();
    if (replies.empty())
        return {};
    return std::vector<UBYTE>(replies.back().GetPayloadPointer(0),
                              replies.back().GetPayloadPointer(0) + replies.back().GetLength());
}

// Where input `input`'s last 24 bytes start in such a status: main assignment, main mono
// assignment, mute, fader (a word), main pan, the two follow flags, the 16 DCA memberships.
inline std::size_t StatusTrailer(const std::vector<UBYTE>& status, UBYTE input)
{
    const UBYTE counts[6] = { status[1], status[2], status[3], status[4], status[5], status[6] };
    const int size = cMixer::StatusInputSize(counts);
    return std::size_t(7 + input * size + size - 24);
}

// The input mixer and its DCA object (no battery-backed file: fresh records) on the router.
struct sMixerRig : sRouterRig
{
    explicit sMixerRig(const sMixerConfigurationSettings& config = TestConfiguration(),
                       const sInputConfigurationSettings& stereoLinks = {}, cChannelGangingInterface* gangs = nullptr)
        : configuration(config)
        , links(stereoLinks)
    {
        dcas = std::make_unique<cDCALevelsAndMutes>(nullptr);
        driver = std::make_unique<cInputMixerDriver>(nullptr, dcas.get(), gangs, &configuration, &links);
        dcas->RefreshMixers();
        runtime.Drain();
        ClearLogs();
    }
    ~sMixerRig()
    {
        driver.reset();
        dcas.reset();
    }

    cInputMixer& Mixer() { return *driver->GetInputMixer(); }
    void SendMixer(UWORD method, const std::vector<UBYTE>& payload) { Send(Mixer(), method, payload); }
    void SendDCA(UWORD index, const std::vector<UBYTE>& payload)
    {
        Send(*dcas, static_cast<UWORD>(MethodOf(cParameterIndex(index))), payload);
    }

    sMixerConfigurationSettings configuration;
    sInputConfigurationSettings links;
    std::unique_ptr<cDCALevelsAndMutes> dcas;
    std::unique_ptr<cInputMixerDriver> driver;
};

// Records what the mixers report to the stage-box MIDI manager, in order.
class cRecordingMIDIReporter : public cMixerMIDIReporter
{
public:
    void SendInputMute(UBYTE input, bool mute) override { mCalls.push_back({ "mute", input, 0, mute }); }
    void SendInputLevel(UBYTE input, UWORD level) override { mCalls.push_back({ "level", input, 0, level }); }
    void SendInputMainAssign(UBYTE input, bool on) override { mCalls.push_back({ "main", input, 0, on }); }
    void SendInputDCAAssign(UBYTE input, UBYTE dca, bool on) override { mCalls.push_back({ "dca", input, dca, on }); }
    void SendInputSendLevel(UBYTE input, UBYTE row, UWORD level) override
    {
        mCalls.push_back({ "send", input, row, level });
    }
    void SendMixMute(UBYTE mix, bool mute) override { mCalls.push_back({ "mixmute", mix, 0, mute }); }
    void SendMixLevel(UBYTE mix, UWORD level) override { mCalls.push_back({ "mixlevel", mix, 0, level }); }
    void SendMixMainAssign(UBYTE mix, bool on) override { mCalls.push_back({ "mixmain", mix, 0, on }); }
    void SendMixDCAAssign(UBYTE mix, UBYTE dca, bool on) override { mCalls.push_back({ "mixdca", mix, dca, on }); }
    void SendMixSendLevel(UBYTE mix, UBYTE row, UWORD level) override
    {
        mCalls.push_back({ "mixsend", mix, row, level });
    }
    void SendDCAMute(UBYTE dca, bool mute) override { mCalls.push_back({ "dcamute", dca, 0, mute }); }
    void SendDCALevel(UBYTE dca, UWORD level) override { mCalls.push_back({ "dcalevel", dca, 0, level }); }

    struct sCall
    {
        const char* mWhat;
        int mChannel;
        int mItem;
        int mValue;
        bool operator==(const sCall& other) const
        {
            return std::string_view(mWhat) == other.mWhat && mChannel == other.mChannel && mItem == other.mItem
                   && mValue == other.mValue;
        }
    };
    std::vector<sCall> mCalls;
};

// Crosspoint method of the input mixer.
inline UWORD CrosspointMethod(UBYTE input, UBYTE row)
{
    return static_cast<UWORD>(cInputMixer::kCrosspointBase + 32 * input + row);
}

inline UWORD RowMethod(UWORD base, UBYTE input, UBYTE row)
{
    return static_cast<UWORD>(base + 30 * input + row);
}

} // namespace vxaudiotest
