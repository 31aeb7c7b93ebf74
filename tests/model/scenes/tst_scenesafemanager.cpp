/*
 * Runs scene safe managers on a test runtime and checks what they store, tell subscribers and push
 * outwards. Most steps post a parameter message and then drain the runtime, since the posted work
 * has to run before its result can be checked. Results show up in three places: the manager's own
 * flags and parameter values, messages received by a subscribed probe, and text lines recorded by
 * the fake engine and the recording surface. Parameters are addressed as the first number of a
 * section plus an offset, so 1318 + 51 is preamp 51. Managers built with a null SRAM pointer still
 * hold flags, and one test restarts a manager on a file to check that they persist.
 */
#include "model/scenes/scenesafemanager.h"
#include "model/scenes/scenesafemanagerset.h"
#include "model/scenes/scenesafesurfaceconsumer.h"
#include "model/scenes/scenetesthelpers.h"
#include "net/files/batterybackedsrammanager.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <memory>

namespace tst_scenesafemanager {

using vxscenetest::cFakeSceneEngine;
using vxtest::cRecordingProbe;

// Stands in for the control surface and turns each push into one line of text, so that a test can
// compare kind, index and order at once. Safe and filter pushes get different words, which shows
// the mode a manager pushed in.
class cRecordingSurface : public cSceneSafeSurfaceConsumer
{
public:
    cRecordingSurface() { SetSceneSafeSurfaceConsumer(this); }
    // Unregistering matters beyond lifetime: theStartUpPushReportsWhatIsMissing expects a report
    // that there is no surface, so no registration may be left over from an earlier test.
    ~cRecordingSurface() override { SetSceneSafeSurfaceConsumer(nullptr); }
    void BankSceneSafeChanged(const sGeneralSafeFlags&) override { mPushes << QStringLiteral("BankSafe"); }
    void BankRecallFilterChanged(const sGeneralSafeFlags&) override { mPushes << QStringLiteral("BankFilter"); }
    void MIDIStripSceneSafeChanged(UBYTE s, const sMIDIStripSafeFlags&) override
    {
        mPushes << QStringLiteral("MIDISafe %1").arg(s);
    }
    void MIDIStripRecallFilterChanged(UBYTE s, const sMIDIStripSafeFlags&) override
    {
        mPushes << QStringLiteral("MIDIFilter %1").arg(s);
    }
    void SoftKeySceneSafeChanged(UBYTE k, UBYTE) override { mPushes << QStringLiteral("SoftKeySafe %1").arg(k); }
    void SoftKeyRecallFilterChanged(UBYTE k, UBYTE) override { mPushes << QStringLiteral("SoftKeyFilter %1").arg(k); }
    // Fewer than the 14 soft key flags in the record, so the start-up push can be seen to stop at
    // the number of switches the surface has.
    UBYTE GetNumberOfUserSwitches() const override { return 10; }
    QStringList mPushes;
};

// Values informed to the probe, per parameter method (the last one of each).
QMap<UWORD, UBYTE> Informed(const cRecordingProbe& probe)
{
    // Keyed by method, so a later message replaces an earlier one and repeats can't be seen here;
    // tests that care about repeats count messages on the probe instead. Messages below the
    // parameter range, or with a payload other than one byte, are skipped.
    QMap<UWORD, UBYTE> values;
    for (const cVXNetMessage& m : probe.Received()) {
        if (m.GetMethod() >= kFirstParameterMethod && m.GetLength() == 1)
            values[m.GetMethod()] = m.GetUBYTE(0);
    }
    return values;
}

class tst_SceneSafeManager : public QObject
{
    Q_OBJECT
private slots:
    // The inner scope ends the first manager and then its SRAM, in reverse order of declaration,
    // before the same file is opened again. The second manager can therefore only get its flags
    // from the file.
    void freshSRAMWritesTheValidityWordsAndFlagsSurviveARestart()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("SRAM"));
        vxtest::cTestRuntime runtime;
        cFakeSceneEngine engine;
        {
            auto sram = std::make_unique<cBatteryBackedSRAMManager>(file, 4096, false);
            cSceneSafeManager manager("Scene safe manager", sram.get(), 1, 0, false);
            // The validity word sits in the two bytes directly before the first input record, so
            // stepping back from that record finds it. It is copied out with memcpy because the
            // bytes can't be read through a UWORD pointer without breaking aliasing and alignment
            // rules.
            const UBYTE* first = static_cast<const UBYTE*>(static_cast<const void*>(&manager.GetInputChannelFlags(0))) - 2;
            UWORD word = 0;
            std::memcpy(&word, first, 2);
            QCOMPARE(word, cSceneSafeManager::kFirstValidityWord);
            QCOMPARE(sram->GetAllocatedSize(), cSceneSafeManager::kSRAMSize);
            for (UWORD p = 0; p < cSceneSafeManager::kClearParameter; ++p)
                QCOMPARE(manager.GetParameterValue(p), UBYTE(0));
            // Item 11 of the general section, which starts at 1196, is the FX global tap flag;
            // 1318 + 51 = 1369 is the last of the 52 preamps. Together they test a record item and
            // a flag near the end of the parameter range.
            runtime.Post(vxtest::MakeMessage(manager.GetHandle(), MethodOf(cParameterIndex(1196)) + 11, { 1 }));
            runtime.Post(vxtest::MakeMessage(manager.GetHandle(), MethodOf(cParameterIndex(1318)) + 51, { 1 }));
            runtime.Drain();
        }
        auto sram = std::make_unique<cBatteryBackedSRAMManager>(file, 4096, false);
        cSceneSafeManager again("Scene safe manager", sram.get(), 1, 0, false);
        QCOMPARE(again.GetGeneralFlags().mFXGlobalTap, UBYTE(1));
        QCOMPARE(again.GetPreampFlag(51), UBYTE(1));
        QCOMPARE(again.GetParameterValue(1196 + 11), UBYTE(1));
    }

    void aLinkedPairStoresBothRecordsAndPushesTheFirst()
    {
        vxtest::cTestRuntime runtime;
        cFakeSceneEngine engine;
        engine.mLinks[2] = true; // inputs 4 and 5
        cSceneSafeManager manager("Scene safe manager", nullptr, 1, 0, false);
        cRecordingProbe probe("Safe Probe", 1);
        // 4 and 5 are the all-items parameters of the two inputs. Item parameters start at 48 in
        // rows of 48 inputs, so 196 = 48 + 48 * 3 + 4 is item 3 of input 4, and 197 is the same
        // item of input 5.
        for (UWORD p : { 4, 5, 196, 197 })
            runtime.Subscribe(manager, MethodOf(cParameterIndex(p)), probe, MethodOf(cParameterIndex(p)));

        runtime.Post(vxtest::MakeMessage(manager.GetHandle(), MethodOf(cParameterIndex(196)), { 1 }));
        runtime.Drain();
        QCOMPARE(manager.GetInputChannelFlags(4).mPEQ, UBYTE(1));
        QCOMPARE(manager.GetInputChannelFlags(5).mPEQ, UBYTE(1));
        // One push for the pair, naming the first input. The 13 digits are the record's flags, and
        // the set one is at position 9 counting from 0 although the parameter item is 3, so digits
        // don't follow parameter order.
        QCOMPARE(engine.mAudio.mPushes, QStringList { QStringLiteral("InputSafe 4 0000000001000") });
        // The map must match exactly: 197 is subscribed and input 5's flag has changed, yet only
        // 196 is told. 4 and 5 stay silent too, as one set item out of 13 doesn't make a record
        // fully safe.
        QCOMPARE(Informed(probe), (QMap<UWORD, UBYTE> { { MethodOf(cParameterIndex(196)), 1 } }));

        // Setting the last clear item makes input 4 fully safe: parameters 4 and 5 say so.
        for (int item = 0; item < 13; ++item)
            runtime.Post(vxtest::MakeMessage(manager.GetHandle(), MethodOf(cParameterIndex(48)) + 48 * item + 4, { 1 }));
        // The probe still holds the earlier messages, which does no harm because Informed keeps
        // the last value for each method.
        runtime.Drain();
        QCOMPARE(Informed(probe).value(MethodOf(cParameterIndex(4))), UBYTE(1));
        QCOMPARE(Informed(probe).value(MethodOf(cParameterIndex(5))), UBYTE(1));
        QCOMPARE(manager.GetParameterValue(5), UBYTE(1));

        // The all-items parameter of the second input of the pair sets only that input.
        engine.mAudio.mPushes.clear();
        // Unlike the item write above, this one isn't copied to the other input: parameter 4 stays
        // 1 while all 13 items of input 5 are cleared, with one push for each item.
        runtime.Post(vxtest::MakeMessage(manager.GetHandle(), MethodOf(cParameterIndex(5)), { 0 }));
        runtime.Drain();
        QCOMPARE(manager.GetParameterValue(5), UBYTE(0));
        QCOMPARE(manager.GetParameterValue(4), UBYTE(1));
        QCOMPARE(engine.mAudio.mPushes.size(), 13);
        QVERIFY(engine.mAudio.mPushes.last().startsWith(QStringLiteral("InputSafe 5 ")));
    }

    // A record's items follow its all-items parameter: told when they change, not again when the
    // same all-items value is written once more (by a page, or by the linked copy that set them).
    void itemsFollowingTheRecordAreToldOnlyWhenTheyChange()
    {
        vxtest::cTestRuntime runtime;
        cFakeSceneEngine engine;
        cSceneSafeManager manager("Scene safe manager", nullptr, 1, 0, false);
        cRecordingProbe probe("Safe Probe", 1);
        std::vector<UWORD> items;
        // The 13 item parameters of input 7, from 48 + 7 = 55 up to 48 + 48 * 12 + 7 = 631.
        for (int item = 0; item < 13; ++item)
            items.push_back(static_cast<UWORD>(MethodOf(cParameterIndex(48)) + 48 * item + 7));
        for (UWORD method : items)
            runtime.Subscribe(manager, method, probe, method);
        probe.Clear();
        // Counts messages and not values, so an item told twice would raise the total above 13.
        const auto itemsHeard = [&] {
            int count = 0;
            for (UWORD method : items)
                count += probe.Count(method);
            return count;
        };
        // Round 0 turns 13 clear items on and expects 13 messages; round 1 writes the same value
        // again and expects none.
        for (int round = 0; round < 2; ++round) {
            probe.Clear();
            runtime.Post(vxtest::MakeMessage(manager.GetHandle(), MethodOf(cParameterIndex(7)), { 1 }));
            runtime.Drain();
            QCOMPARE(manager.GetInputChannelFlags(7).mPEQ, UBYTE(1));
            QCOMPARE(itemsHeard(), round == 0 ? 13 : 0);
        }
        probe.Clear();
        runtime.Post(vxtest::MakeMessage(manager.GetHandle(), MethodOf(cParameterIndex(7)), { 0 }));
        runtime.Drain();
        QCOMPARE(itemsHeard(), 13);
    }

    void clearingInformsEveryParameterWithZero()
    {
        vxtest::cTestRuntime runtime;
        cFakeSceneEngine engine;
        cSceneSafeManager manager("Scene safe manager", nullptr, 1, 0, false);
        cRecordingProbe probe("Safe Probe", 1);
        for (UWORD p = 0; p < cSceneSafeManager::kClearParameter; ++p)
            runtime.Subscribe(manager, MethodOf(cParameterIndex(p)), probe, MethodOf(cParameterIndex(p)));
        // Every flag is set first so that clearing is a real change for each parameter; items that
        // already hold the written value would not be told again. 1369, the last preamp, shows
        // that the setting reached the end of the range.
        manager.SetAllSafes(1);
        runtime.Drain();
        QCOMPARE(manager.GetParameterValue(1369), UBYTE(1));
        probe.Clear();

        // The payload is 7 and not 0 to show that the value doesn't matter: every parameter must
        // still end up told as 0. The clear parameter itself isn't subscribed, so the expected
        // count is exactly kClearParameter.
        runtime.Post(vxtest::MakeMessage(manager.GetHandle(), MethodOf(cParameterIndex(cSceneSafeManager::kClearParameter)), { 7 }));
        runtime.Drain();
        const QMap<UWORD, UBYTE> informed = Informed(probe);
        QCOMPARE(informed.size(), int(cSceneSafeManager::kClearParameter));
        for (UBYTE value : informed)
            QCOMPARE(value, UBYTE(0));
        QVERIFY(manager.HasChangesPending());
    }

    void theStatusBlockIsAnsweredLoadedAndRefusedWhenShort()
    {
        vxtest::cTestRuntime runtime;
        cFakeSceneEngine engine;
        // A value that can be recognised in the answer: byte 0 of the block is the version and
        // byte 1 the number of mono groups, checked below as 4.
        engine.mConfiguration.mNumberOfMonoGroups = 4;
        vxtest::cReportCapture reports;
        cSceneSafeManager safes("Scene safe manager", nullptr, 1, 0, false);
        // The two numbers after the SRAM pointer select the mode: 1, 0 pushes scene safes, and 0,
        // 1 pushes recall filters.
        cSceneSafeManager filter("Recall Filter manager", nullptr, 0, 1, false);
        cRecordingProbe requester("Requester", 1);
        runtime.Post(vxtest::MakeMessage(safes.GetHandle(), MethodOf(cParameterIndex(1318)) + 50, { 1 }));
        // Mix parameters start at 856 with one all-items parameter for each of the 20 buses, so
        // this makes bus 2 fully safe. The request for the block is posted last, so its answer
        // includes both writes.
        runtime.Post(vxtest::MakeMessage(safes.GetHandle(), MethodOf(cParameterIndex(856)) + 2, { 1 }));
        runtime.Post(vxtest::MakeMessage(safes.GetHandle(), M_ALL_GET_CURRENT_STORE, {}, requester.GetHandle()));
        runtime.Drain();
        const auto answers = requester.ReceivedWithMethod(M_REPLY_OK);
        QCOMPARE(answers.size(), std::size_t(1));
        QCOMPARE(answers[0].GetLength(), UWORD(1240));
        QCOMPARE(answers[0].GetUBYTE(1), UBYTE(4));

        // Loaded into the recall filter instance: its pushes are recall filters.
        QBuffer file;
        file.setData(QByteArray(reinterpret_cast<const char*>(answers[0].GetPayloadPointer(0)), 1240));
        file.open(QIODevice::ReadOnly);
        filter.ReadFromFile(&file);
        // Cleared after the read but before the drain, so the filter pushes expected below must
        // come from work that ReadFromFile left in the queue. Checking straight after the read
        // would be too early.
        engine.mAudio.mPushes.clear();
        runtime.Drain();
        QCOMPARE(filter.GetPreampFlag(50), UBYTE(1));
        QCOMPARE(filter.GetMixChannelFlags(2).IsFullySafe(), UBYTE(1));
        QVERIFY(engine.mAudio.mPushes.contains(QStringLiteral("PreampFilter 50 1")));
        QVERIFY(!engine.mAudio.mPushes.filter(QStringLiteral("Safe ")).size());

        // A block one byte short: "Version mismatch", nothing changes.
        runtime.Post(vxtest::MakeMessage(filter.GetHandle(), M_ALL_SET_CURRENT_STORE,
                                         std::vector<UBYTE>(1239, 0)));
        runtime.Drain();
        QCOMPARE(reports.CountErrors(QStringLiteral("Version mismatch")), 1);
        QCOMPARE(filter.GetPreampFlag(50), UBYTE(1));
        // Method 14 is no status load.
        runtime.Post(vxtest::MakeMessage(filter.GetHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED,
                                         std::vector<UBYTE>(1240, 0)));
        runtime.Drain();
        QCOMPARE(filter.GetPreampFlag(50), UBYTE(1));
        // A parameter without a value is dropped.
        runtime.Post(vxtest::MakeMessage(filter.GetHandle(), MethodOf(cParameterIndex(1318)) + 50, {}));
        runtime.Drain();
        QCOMPARE(filter.GetPreampFlag(50), UBYTE(1));
    }

    void pushesFollowTheMode()
    {
        vxtest::cTestRuntime runtime;
        cFakeSceneEngine engine;
        cRecordingSurface surface;
        // With both mode numbers 0 this manager accepts parameters but pushes nothing, neither to
        // the engine nor to the surface.
        cSceneSafeManager page("Scenes Page Recall Filter manager", nullptr, 0, 0, true);
        cSceneSafeManager safes("Scene safe manager", nullptr, 1, 0, false);
        runtime.Post(vxtest::MakeMessage(page.GetHandle(), MethodOf(cParameterIndex(1196)) + 5, { 1 }));
        runtime.Post(vxtest::MakeMessage(page.GetHandle(), MethodOf(cParameterIndex(1208)) + 3, { 1 }));
        runtime.Drain();
        QVERIFY(engine.mAudio.mPushes.isEmpty());
        QVERIFY(surface.mPushes.isEmpty());

        // Two general items and one MIDI strip item are written. One general write reaches the
        // surface as a bank push and the other the engine; the engine's line shows digits 0 and 5
        // both set, so it carries the whole record and not just the written item.
        runtime.Post(vxtest::MakeMessage(safes.GetHandle(), MethodOf(cParameterIndex(1196)) + 5, { 1 }));
        runtime.Post(vxtest::MakeMessage(safes.GetHandle(), MethodOf(cParameterIndex(1196)) + 0, { 1 }));
        runtime.Post(vxtest::MakeMessage(safes.GetHandle(), MethodOf(cParameterIndex(1222)) + 32 + 7, { 1 }));
        runtime.Drain();
        QCOMPARE(surface.mPushes, (QStringList { QStringLiteral("BankSafe"), QStringLiteral("MIDISafe 7") }));
        QCOMPARE(engine.mAudio.mPushes, QStringList { QStringLiteral("GeneralSafe 0 100001000000") });

        // The start-up push: every record, as scene safes, ten soft keys on this surface.
        engine.mAudio.mPushes.clear();
        surface.mPushes.clear();
        safes.InitialiseSafes();
        // 169 pushes: 48 inputs, 8 FX units, 16 FX return halves, 8 FX sends, 20 mix buses, 16
        // DCAs, the general record and 52 preamps. Clear records are pushed as well, and no drain
        // is needed because InitialiseSafes pushes directly.
        QCOMPARE(engine.mAudio.mPushes.size(), 48 + 8 + 16 + 8 + 20 + 16 + 1 + 52);
        // 43 pushes: 32 MIDI strips, the 10 soft keys this surface has, and one for the banks.
        QCOMPARE(surface.mPushes.size(), 32 + 10 + 1);
        QCOMPARE(surface.mPushes.filter(QStringLiteral("SoftKeySafe")).size(), 10);
    }

    // Neither a fake engine nor a recording surface is created here, so the start-up push has
    // nowhere to go and must report both as missing and return.
    void theStartUpPushReportsWhatIsMissing()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture reports;
        cSceneSafeManager safes("Scene safe manager", nullptr, 1, 0, false);
        safes.InitialiseSafes();
        QVERIFY(reports.HasError(QStringLiteral("TorvBox doesn't exist")));
        QVERIFY(reports.HasError(QStringLiteral("Surface doesn't exist")));
        // A commit without a patch manager is refused with a report.
        safes.CommitChanges(true);
        QVERIFY(reports.HasError(QStringLiteral("PatchManager was NULL for Scene safe manager")));
    }
};

VX_TEST_CLASS(tst_SceneSafeManager)

} // namespace tst_scenesafemanager

#include "tst_scenesafemanager.moc"
