// The scene safes net object against a stand-in of the scene-safe manager: the links for a mixer
// configuration and the one end-of-set call, the preamp safes of inputs and mixes through their
// sources, the exclusions of mixes, FX sends and "Pan", the other safes passed on to their own
// subscribers, and messages without a value.
#include "console/show/scenesafesnetobject.h"
#include "console/show/showdiscovery.h"
#include "console/show/showtesthelpers.h"
#include "net/core/registryrouter.h"
#include "support/testregistry.h"

#include <QMutex>
#include <QTest>
#include <atomic>
#include <memory>

namespace tst_scenesafesnetobject {

using vxshowtest::cModelStandIn;
using vxshowtest::cShowFixture;
using vxshowtest::Flag;
using vxshowtest::WaitFor;

class cSafesListener : public cSceneSafesNetObject::cListener
{
public:
    void AllSafesReceived() override { ++mAllReceived; }
    void InputSafeReceived(UBYTE, UBYTE, bool) override { ++mInputs; }
    void FXSafeReceived(UBYTE, UBYTE, bool) override {}
    void FXReturnSafeReceived(UBYTE, UBYTE, bool) override {}
    void FXSendSafeReceived(UBYTE, UBYTE send, bool) override { mHighestFXSend = std::max<int>(mHighestFXSend, send); }
    void MixSafeReceived(UBYTE, UBYTE, bool) override {}
    void DCASafeReceived(UBYTE, UBYTE, bool) override {}
    void OtherSafeReceived(cSceneSafesNetObject::eOtherSafeType type, bool safe) override
    {
        if (safe)
            mOtherOn = type;
    }
    void SoftkeySafeReceived(UBYTE, bool) override {}
    void MIDIStripSafeReceived(UBYTE, UBYTE, bool) override {}
    void PreampSafeReceived(UBYTE, bool) override {}

    std::atomic<int> mAllReceived { 0 };
    std::atomic<int> mInputs { 0 };
    std::atomic<int> mHighestFXSend { -1 };
    std::atomic<int> mOtherOn { -1 };
};

// Input channel 0 is patched to stage-box input 5, channel 1 to surface input 2, channel 2 to a
// direct output; the external input of bus 0 is stage-box input 7.
class cSources : public cChannelSourceLookup
{
public:
    sAudioSource GetInputChannelSource(UBYTE channel) const override
    {
        switch (channel) {
        case 0: return { SOURCE_REMOTE_INPUTS, 5 };
        case 1: return { SOURCE_LOCAL_INPUTS, 2 };
        default: return { SOURCE_DIRECT_OUTPUTS, 0 };
        }
    }
    sAudioSource GetExternalAudioSourceFromMixNumber(UBYTE bus) const override
    {
        return bus == 0 ? sAudioSource { SOURCE_REMOTE_INPUTS, 7 } : sAudioSource {};
    }
};

// The manager's parameter of a flag: its method here plus the kind's offset.
constexpr UWORD kOtherSafe3 = 0x1443 + 108;
constexpr UWORD kSocket51 = 0x14CD + 140;

class tst_SceneSafesNetObject : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<cShowFixture> mFixture;
    std::unique_ptr<cModelStandIn> mManager;
    cSafesListener mListener;
    cSources mSources;
    std::unique_ptr<cSceneSafesNetObject> mSafes;

    void Make()
    {
        cRegistryLocker locker;
        mSafes = std::make_unique<cSceneSafesNetObject>(cSceneSafesNetObject::kObjectName, &mListener, &mSources);
    }

private slots:
    void init()
    {
        mFixture = std::make_unique<cShowFixture>(false);
        // 1 mono and 1 stereo group, no mono and 4 stereo FX sends, 2 mono and 1 stereo aux, LR and
        // centre main, 1 stereo and 1 mono matrix.
        mFixture->SetDiscoveryConfiguration(sMixerConfigurationSettings { 1, 1, 0, 4, 2, 1, 2, 1, 1 });
        cRegistryLocker locker;
        mManager = std::make_unique<cModelStandIn>(ShowDiscoveryNamePrefix() + cSceneSafesNetObject::kSceneSafeManagerName,
                                                   0x55A);
    }
    void cleanup()
    {
        {
            cRegistryLocker locker;
            mSafes.reset();
            mManager.reset();
        }
        mFixture.reset();
        mListener.mAllReceived = 0;
        mListener.mHighestFXSend = -1;
        mListener.mOtherOn = -1;
    }

    void linkingBringsTheWholeSetOnce()
    {
        mManager->SetValue(0x12E8 + 3 + 72, Flag(true)); // FX send 3, "Level"
        mManager->SetValue(kSocket51, Flag(true));
        Make();
        mSafes->LinkToSceneSafeManager(mManager->GetObjectName(), false);
        QVERIFY(WaitFor([&] { return mListener.mAllReceived.load() > 0; }, 30000));
        QCOMPARE(mListener.mAllReceived.load(), 1);
        QCOMPARE(mListener.mHighestFXSend.load(), 3);
        QCOMPARE(mListener.mInputs.load(), 48 * 13);
        QVERIFY(mSafes->GetFXSendSafe(0, 3));
        QVERIFY(mSafes->GetPreampSafe(51));
        // A later change of socket 51 does not end the set again.
        mManager->Change(kSocket51, Flag(false));
        QVERIFY(WaitFor([&] { return !mSafes->GetPreampSafe(51); }));
        QCOMPARE(mListener.mAllReceived.load(), 1);

        // Setting a flag here reaches the manager.
        mSafes->SetDCASafe(2, 15, true);
        QVERIFY(WaitFor([&] { return mManager->Value(0x1400 + 16 * 2 + 15 + 108) == Flag(true); }));

        // An other safe goes to the listener and the own subscribers, not back to the manager.
        vxtest::cRecordingProbe& probe = mFixture->Subscribe(*mSafes, 0x1443, "Talkback HPF Switch");
        const int before = mManager->Received().count(kOtherSafe3);
        mManager->Change(kOtherSafe3, Flag(true));
        QVERIFY(WaitFor([&] { return mListener.mOtherOn.load() == cSceneSafesNetObject::OTHER_TALKBACK_HPF; }));
        QVERIFY(WaitFor([&] { return probe.Count(0x1443) > 0; }));
        QVERIFY(mFixture->Runtime().WaitUntilIdle());
        QCOMPARE(mManager->Received().count(kOtherSafe3), before);
    }

    void preampSafesFollowThePatch()
    {
        Make();
        mSafes->SetPreampSafe(5, true);
        QVERIFY(mSafes->GetInputSafe(0, 0));
        QVERIFY(!mSafes->GetInputSafe(0, 1));
        mSafes->SetInputSafe(0, 1, true);
        QVERIFY(mSafes->GetPreampSafe(50));
        QVERIFY(mSafes->GetInputSafe(0, 1));
        for (int socket = 0; socket < cSceneSafesNetObject::kPreampSockets; ++socket)
            mSafes->SetPreampSafe(UBYTE(socket), true);
        QVERIFY(!mSafes->GetInputSafe(0, 2));
        mSafes->SetInputSafe(0, 2, false); // no socket: nothing changes
        QVERIFY(mSafes->GetPreampSafe(0));
        QVERIFY(mSafes->GetMixSafe(0, 0));
        QVERIFY(!mSafes->GetMixSafe(0, 3));
    }

    void mixesAndSendsOutsideTheConfigurationReadFalse()
    {
        Make();
        for (UBYTE mix = 0; mix < 20; ++mix) {
            for (UBYTE type = 1; type <= 12; ++type)
                mSafes->SetMixSafe(type, mix, true);
        }
        for (UBYTE send = 0; send < 8; ++send)
            mSafes->SetFXSendSafe(0, send, true);
        // Buses: mono group 0, stereo group 1-2, mono aux 3-4, stereo aux 5-6, mains 7-10, mono
        // matrix 11, stereo matrix 12-13.
        QVERIFY(mSafes->GetMixSafe(6, 1));
        QVERIFY(!mSafes->GetMixSafe(6, 2)); // second half of a stereo pair
        QVERIFY(!mSafes->GetMixSafe(8, 3)); // "Pan" of a mono aux
        QVERIFY(mSafes->GetMixSafe(8, 5));
        QVERIFY(!mSafes->GetMixSafe(8, 9)); // "Pan" of the third main
        QVERIFY(!mSafes->GetMixSafe(8, 11)); // "Pan" of a mono matrix
        QVERIFY(!mSafes->GetMixSafe(6, 14));
        QVERIFY(!mSafes->GetMixSafe(13, 0));
        QVERIFY(mSafes->GetFXSendSafe(0, 3));
        QVERIFY(!mSafes->GetFXSendSafe(0, 4));
        QVERIFY(!mSafes->GetInputSafe(14, 0));
        vxtest::cReportCapture reports;
        QVERIFY(!mSafes->GetOtherSafe(cSceneSafesNetObject::eOtherSafeType(12)));
        QVERIFY(reports.HasError("Unknown Other safe type 12"));
    }

    void anOtherSafeIsPassedOnAsTheFlagItStored()
    {
        Make();
        vxtest::cRecordingProbe& probe = mFixture->Subscribe(*mSafes, 0x1443, "Talkback HPF Switch");
        QVERIFY(mFixture->Runtime().WaitUntilIdle());
        const int before = probe.Count(0x1443);
        cVXNetMessage message(2);
        message.SetConnectionId(kLocalConnection);
        message.SetDestination(mSafes->GetHandle());
        message.SetMethod(0x1443);
        message.SetUBYTE(5, 0);
        message.SetUBYTE(7, 1);
        mFixture->Runtime().Post(message);
        QVERIFY(WaitFor([&] { return probe.Count(0x1443) > before; }));
        const cVXNetMessage passedOn = probe.ReceivedWithMethod(0x1443).back();
        QCOMPARE(int(passedOn.GetLength()), 1);
        QCOMPARE(int(passedOn.GetUBYTE(0)), 1);
        QVERIFY(mSafes->GetOtherSafe(cSceneSafesNetObject::OTHER_TALKBACK_HPF));
    }

    // The Others' declared methods (named by the scene-safe page) are the flags the object keeps:
    // each sets its own flag and no other.
    void declaredOtherSafeMethodsAreTheObjects()
    {
        Make();
        for (int type = 0; type < cSceneSafesNetObject::kOtherSafes; ++type) {
            const auto other = cSceneSafesNetObject::eOtherSafeType(type);
            cVXNetMessage message(1);
            message.SetConnectionId(kLocalConnection);
            message.SetDestination(mSafes->GetHandle());
            message.SetMethod(cSceneSafesNetObject::OtherSafeMethod(other));
            message.SetUBYTE(1, 0);
            mFixture->Runtime().Post(message);
            QVERIFY2(WaitFor([&] { return mListener.mOtherOn.load() == type; }), qPrintable(QString::number(type)));
            for (int set = 0; set < cSceneSafesNetObject::kOtherSafes; ++set)
                QCOMPARE(mSafes->GetOtherSafe(cSceneSafesNetObject::eOtherSafeType(set)), set <= type);
        }
    }

    void messagesWithoutAValueAreIgnored()
    {
        Make();
        vxtest::cReportCapture reports;
        cVXNetMessage message(0);
        message.SetConnectionId(kLocalConnection);
        message.SetDestination(mSafes->GetHandle());
        message.SetMethod(0x1443);
        mFixture->Runtime().Post(message);
        QVERIFY(mFixture->Runtime().WaitUntilIdle());
        QVERIFY(reports.HasError("without a value ignored"));
        QCOMPARE(mListener.mOtherOn.load(), -1);
    }
};

VX_TEST_CLASS(tst_SceneSafesNetObject)
} // namespace tst_scenesafesnetobject
#include "tst_scenesafesnetobject.moc"
