/*
 * Drives the copy/paste/reset manager with posted messages and checks both what the channel
 * objects are told and what the manager announces. Status stubs registered under the names of real
 * processing blocks answer the manager's whole-status requests and record the settings and resets
 * they receive. A rig joins runtime, manager and a subscribed probe, so a request runs from post
 * through drain to the recorded notifications. The naming helpers and paste tables are also called
 * directly, without a request.
 */
#include "model/selection/copypasteresetmanager.h"
#include "model/selection/pastetables.h"
#include "net/identity/discovery.h"
#include "support/discoveredconfiguration.h"
#include "support/fakemodelobject.h"
#include "support/mixerconfigurations.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <memory>

namespace tst_copypasteresetmanager {

using vxtest::cRecordingProbe;
using vxtest::cReportCapture;
using vxtest::MakeMessage;
using vxtest::PayloadOf;

// Done notifications arrive at the probe under this number and refusals under the next one, so the
// two can be told apart.
constexpr UWORD kInform = 0x0F00;

// A processing object that answers the whole-status requests and records what it is told.
class cStatusStub : public cNetObject
{
public:
    // The name has to match the manager's lookup name exactly, including commas and the two-digit
    // channel number. Otherwise the manager reports that it failed to find the object and the stub
    // is never asked.
    cStatusStub(const char* name, std::vector<UBYTE> status)
        : cNetObject(name, 1, false, false)
        , mStatus(std::move(status))
    {
    }
    // Runs before the members are destroyed, so the stub is unregistered while its status bytes
    // still exist.
    ~cStatusStub() override { Unregister(); }

    void EntrypointMessage(cVXNetMessage& message) override
    {
        switch (message.GetMethod()) {
        case M_ALL_GET_CURRENT_STORE: {
            ++mGets;
            // The reply is sized from the status, so a stub built with four bytes answers with
            // four and one built with an empty list answers with no payload.
            cVXNetMessage& reply = PrepareReply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK,
                                                static_cast<UWORD>(mStatus.size()));
            for (std::size_t i = 0; i < mStatus.size(); ++i)
                reply.SetUBYTE(mStatus[i], static_cast<UWORD>(i));
            SendNetMessage(reply);
            return;
        }
        case M_ALL_SET_CURRENT_STORE:
            // Each store is kept as its own entry, so a test can tell an empty payload (one entry
            // of size 0) from no store at all (no entries).
            mSet.push_back(PayloadOf(message));
            return;
        case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
            ++mResets;
            return;
        default:
            cNetObject::EntrypointMessage(message);
        }
    }

    std::vector<UBYTE> mStatus;
    std::vector<std::vector<UBYTE>> mSet;
    int mGets = 0;
    int mResets = 0;
};

class tst_copypasteresetmanager : public QObject
{
    Q_OBJECT

private:
    // Member order matters: the runtime is built before the manager and the probe and destroyed
    // after them.
    struct sRig
    {
        vxtest::cTestRuntime runtime;
        cCopyPasteResetManager manager;
        cRecordingProbe probe { "CPR Probe", 2 };

        sRig()
        {
            sInputConfigurationSettings inputs;
            inputs.mStereoLinks[2] = 1; // inputs 5 and 6
            vxtest::SetDiscoveredConfiguration(runtime, vxtest::MakeMixerConfiguration(2, 2, 0, 0, 2, 2, 1), inputs);
            runtime.Subscribe(manager, cCopyPasteResetManager::kDoneMethod, probe, kInform);
            runtime.Subscribe(manager, cCopyPasteResetManager::kRefusedMethod, probe, kInform + 1);
        }
        // Channel numbers count from 0, so number 1 addresses "Input Channel 02". The drain lets
        // callers check stubs and notifications as soon as this returns.
        void Request(UWORD method, UBYTE target, UBYTE type, UBYTE number)
        {
            runtime.Post(MakeMessage(manager.GetHandle(), method, { target, type, number }));
            runtime.Drain();
        }
        // Payloads in order of arrival since the probe was last cleared. The first byte is the
        // operation (1 copy, 2 paste, 3 reset) and the second is the requested target, so { 2, 11
        // } is a finished paste of target 11.
        std::vector<std::vector<UBYTE>> Done() const
        {
            std::vector<std::vector<UBYTE>> done;
            for (const auto& message : probe.ReceivedWithMethod(kInform))
                done.push_back(PayloadOf(message));
            return done;
        }
        // Gives the latest refusal only; an empty result means nothing was refused.
        std::vector<UBYTE> Refused() const
        {
            const auto refused = probe.ReceivedWithMethod(kInform + 1);
            return refused.empty() ? std::vector<UBYTE> {} : PayloadOf(refused.back());
        }
    };

private slots:
    // Qt Test calls this after every test function and every data row. Dropping both singletons
    // keeps one rig's configuration from reaching the next.
    void cleanup()
    {
        cCopyPasteResetHelpers::DestroyInstance();
        cDiscovery::DestroyInstance();
    }

    void pasteTables()
    {
        QCOMPARE(IsPasteCompatible(1, 12), UBYTE(1));
        QCOMPARE(IsPasteCompatible(12, 1), UBYTE(1));
        QCOMPARE(IsPasteCompatible(2, 4), UBYTE(0));
        QCOMPARE(IsPasteCompatible(3, 2), UBYTE(1));
        QCOMPARE(IsPasteCompatible(13, 13), UBYTE(1));
        // Equal types are not enough: 13 pastes onto itself, but 14 does not.
        QCOMPARE(IsPasteCompatible(14, 14), UBYTE(0));
        QCOMPARE(IsPasteCompatible(17, 1), UBYTE(0));
        QCOMPARE(CanPasteBlockA(8), UBYTE(0));
        QCOMPARE(CanPasteBlockA(13), UBYTE(1));
        QCOMPARE(CanPasteBlockA(14), UBYTE(0));
        QCOMPARE(CanPasteBlockB(15), UBYTE(1));
        QCOMPARE(CanPasteBlockB(16), UBYTE(0));
    }

    void objectNames()
    {
        sRig rig;
        cCopyPasteResetHelpers* helpers = cCopyPasteResetHelpers::Instance();
        char name[cCopyPasteResetHelpers::kNameSize];
        // Asking for the right side of a mono strip gives the following channel: number 0 becomes
        // 1, printed as 02. On a stereo strip the number stays and the name ends in "Right"
        // instead.
        QVERIFY(helpers->GetDataNetObjectName(CPR_DATA_DIGITAL_ATTENUATOR, { STRIP_INPUT, 0 }, true, name));
        QCOMPARE(QByteArray(name), QByteArray("Digital Attenuator Input Channel 02"));
        QVERIFY(helpers->GetDataNetObjectName(CPR_DATA_PEQ, { STRIP_STEREO_GROUP, 1 }, true, name));
        QCOMPARE(QByteArray(name), QByteArray("Parametric EQ, Stereo Group Channel 02 Right"));
        QVERIFY(helpers->GetDataNetObjectName(CPR_DATA_COMPRESSOR, { STRIP_MONO_AUX, 0 }, false, name));
        // The comparison is exact, so the trailing space is part of the expected name.
        QCOMPARE(QByteArray(name), QByteArray("Compressor, Mono Aux Channel 01 "));
        QVERIFY(helpers->ChannelExists({ STRIP_FX_RETURN, 15 }));
        QVERIFY(!helpers->ChannelExists({ STRIP_STEREO_GROUP, 2 }));
        // Numbers 4 and 5 are the pair linked by index 2 in the rig, so 5 is the second half of a
        // stereo pair.
        QVERIFY(helpers->IsStereoChannel({ STRIP_INPUT, 5 }));

        cReportCapture reports;
        QVERIFY(!helpers->GetDataNetObjectName(CPR_DATA_GEQ, { STRIP_INPUT, 0 }, false, name));
        // The buffer still held the compressor name from the earlier call, so this shows that a
        // failed lookup empties it.
        QCOMPARE(QByteArray(name), QByteArray());
        QVERIFY(reports.HasError("No GEQ for channel type 1"));
        QCOMPARE(QByteArray(cCopyPasteResetHelpers::GetMixTypeName(STRIP_INPUT)), QByteArray());
        QVERIFY(reports.HasError("Fool, this ain't no mix channel type 1"));
        // Nothing is patched: no preamp.
        QVERIFY(!helpers->GetPreampNetObjectName({ STRIP_INPUT, 0 }, false, name));
        QVERIFY(reports.HasError("Channel type 1 number 0 does not have a preamp"));
        QVERIFY(!helpers->GetDataNetObjectName(static_cast<eCopyPasteResetDataType>(14), { STRIP_INPUT, 0 }, false, name));
        QVERIFY(reports.HasError("Unknown target data type 14"));
    }

    void copyThenPasteCompressor()
    {
        sRig rig;
        // Target 11 spans two objects, the compressor and its side-chain filter. Their statuses
        // differ in length and content, so a swap between them would show.
        cStatusStub compressor1("Compressor, Input Channel 01", { 7, 1, 2, 3 });
        cStatusStub sideChain1("SCF Comp, Input Channel 01", { 9, 4 });
        cStatusStub compressor2("Compressor, Input Channel 02", { 0 });
        cStatusStub sideChain2("SCF Comp, Input Channel 02", { 0 });

        rig.Request(cCopyPasteResetManager::kCopyMethod, 11, STRIP_INPUT, 0);
        QCOMPARE(compressor1.mGets, 1);
        QCOMPARE(sideChain1.mGets, 1);
        rig.Request(cCopyPasteResetManager::kPasteMethod, 11, STRIP_INPUT, 1);
        QCOMPARE(compressor2.mSet, (std::vector<std::vector<UBYTE>> { { 7, 1, 2, 3 } }));
        QCOMPARE(sideChain2.mSet, (std::vector<std::vector<UBYTE>> { { 9, 4 } }));
        QCOMPARE(rig.Done(), (std::vector<std::vector<UBYTE>> { { 1, 11 }, { 2, 11 } }));
        // Idle with an empty queue shows that both requests ran to the end rather than waiting for
        // a reply.
        QCOMPARE(rig.manager.GetState(), cCopyPasteResetManager::STATE_IDLE);
        QCOMPARE(rig.manager.GetQueuedCommands(), 0);
    }

    // A copyTarget of 0 means no copy is made first. Refusal 3 covers both a paste with nothing
    // copied and a paste onto an incompatible channel type.
    void refusals_data()
    {
        QTest::addColumn<int>("copyTarget");
        QTest::addColumn<int>("copyType");
        QTest::addColumn<UWORD>("method");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("refusal");
        QTest::newRow("channel from an input on a stereo group")
            << 1 << int(STRIP_INPUT) << UWORD(cCopyPasteResetManager::kPasteMethod) << 1 << int(STRIP_STEREO_GROUP)
            << 3;
        QTest::newRow("reset channel on a DCA")
            << 0 << 0 << UWORD(cCopyPasteResetManager::kResetMethod) << 1 << int(STRIP_DCA) << 5;
        QTest::newRow("paste before any copy")
            << 0 << 0 << UWORD(cCopyPasteResetManager::kPasteMethod) << 11 << int(STRIP_INPUT) << 3;
        QTest::newRow("copy trim of an FX send")
            << 0 << 0 << UWORD(cCopyPasteResetManager::kCopyMethod) << 5 << int(STRIP_MONO_FX_SEND) << 1;
        QTest::newRow("copy mix assignments of a main")
            << 0 << 0 << UWORD(cCopyPasteResetManager::kCopyMethod) << 2 << int(STRIP_MAIN_LR) << 1;
    }
    void refusals()
    {
        QFETCH(int, copyTarget);
        QFETCH(int, copyType);
        QFETCH(UWORD, method);
        QFETCH(int, target);
        QFETCH(int, type);
        QFETCH(int, refusal);
        // A fresh rig for each row means the manager starts with nothing copied, which the "paste
        // before any copy" row depends on.
        sRig rig;
        if (copyTarget != 0)
            rig.Request(cCopyPasteResetManager::kCopyMethod, static_cast<UBYTE>(copyTarget), static_cast<UBYTE>(copyType), 0);
        rig.Request(method, static_cast<UBYTE>(target), static_cast<UBYTE>(type), 0);
        QCOMPARE(rig.Refused(), std::vector<UBYTE> { static_cast<UBYTE>(refusal) });
    }

    void resetCompressorOnStereoAuxUsesLeftNames()
    {
        sRig rig;
        cStatusStub left("Compressor, Stereo Aux Channel 01 Left", {});
        // Registered only to prove that it is left alone: a stereo strip's blocks are addressed
        // through their Left names.
        cStatusStub right("Compressor, Stereo Aux Channel 01 Right", {});
        cStatusStub sideChain("SCF Comp, Stereo Aux Channel 01 Left", {});
        rig.Request(cCopyPasteResetManager::kResetMethod, 11, STRIP_STEREO_AUX, 0);
        QCOMPARE(left.mResets, 1);
        QCOMPARE(sideChain.mResets, 1);
        QCOMPARE(right.mResets, 0);
        QCOMPARE(rig.Done(), (std::vector<std::vector<UBYTE>> { { 3, 11 } }));
    }

    void missingObjectsAndBadRequests()
    {
        sRig rig;
        cStatusStub compressor("Compressor, Input Channel 01", { 1, 2 });
        cReportCapture reports;
        // No side-chain object: the copy completes with the block that answered.
        rig.Request(cCopyPasteResetManager::kCopyMethod, 11, STRIP_INPUT, 0);
        QVERIFY(reports.HasError("Failed to find object: SCF Comp, Input Channel 01"));
        QCOMPARE(rig.Done(), (std::vector<std::vector<UBYTE>> { { 1, 11 } }));
        // Pasting a block that was not copied reports and goes on.
        cStatusStub compressor3("Compressor, Input Channel 03", {});
        cStatusStub sideChain3("SCF Comp, Input Channel 03", {});
        rig.Request(cCopyPasteResetManager::kPasteMethod, 11, STRIP_INPUT, 2);
        QVERIFY(reports.HasError("Trying to set status with no data"));
        // The compressor bytes were copied, so they are stored once; only the side chain, which
        // never answered the copy, is skipped.
        QCOMPARE(compressor3.mSet.size(), std::size_t(1));
        QVERIFY(sideChain3.mSet.empty());
        // A channel that does not exist only reports; a short request is dropped.
        rig.probe.Clear();
        rig.Request(cCopyPasteResetManager::kCopyMethod, 11, STRIP_INPUT, 60);
        QVERIFY(reports.HasError("Requested channel does not exist. Type: 1 Number: 60"));
        // Posted directly because Request always builds all three bytes.
        rig.runtime.Post(MakeMessage(rig.manager.GetHandle(), cCopyPasteResetManager::kCopyMethod, { 11 }));
        rig.runtime.Drain();
        QVERIFY(rig.Done().empty());
        QVERIFY(rig.Refused().empty());
    }

    void permissionsRemoveBlocks()
    {
        sRig rig;
        cStatusStub compressor("Compressor, Input Channel 02", {});
        cStatusStub sideChain("SCF Comp, Input Channel 02", {});
        // Denies a single permission and grants the rest.
        rig.manager.SetPermissionCheck([](eUserPermissions permission) { return permission != PERMISSION_DYNAMICS; });
        rig.Request(cCopyPasteResetManager::kResetMethod, 11, STRIP_INPUT, 1);
        QCOMPARE(compressor.mResets, 0);
        QCOMPARE(sideChain.mResets, 0);
        // Done is still announced although both blocks were removed, so it does not prove that
        // anything was reset.
        QCOMPARE(rig.Done(), (std::vector<std::vector<UBYTE>> { { 3, 11 } }));
    }
};

VX_TEST_CLASS(tst_copypasteresetmanager)
} // namespace tst_copypasteresetmanager
#include "tst_copypasteresetmanager.moc"
