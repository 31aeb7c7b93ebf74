/*
 * Runs a whole engine without hardware and checks what storing and recalling a scene leaves
 * behind. Commands are posted as messages from a recording probe, then results are read straight
 * from the engine's objects or from the patch file on disk. Each test creates its temporary data
 * tree and runtime before the engine, so the engine is destroyed while both still exist. The
 * recall tests store, change the live values and then recall; without the middle step a recall
 * would have no visible effect. Fades are stepped by hand with TickPass, which makes their
 * intermediate levels exact.
 */
#include "model/audio/audiocoredm.h"
#include "model/audio/dcalevelsandmutes.h"
#include "model/audio/inputmixer.h"
#include "model/audio/mixmixer.h"
#include "model/audio/levelramp.h"
#include "model/devices/analogueinput.h"
#include "model/devices/quorlmasternodedriver.h"
#include "model/engine/torvbox.h"
#include "model/scenes/scenesafemanager.h"
#include "model/scenes/scenesafemanagerset.h"
#include "model/scenes/embeddedpatchrecall.h"
#include "model/scenes/kivpatchmanager.h"
#include "model/scenes/patch.h"
#include "net/services/datafolders.h"
#include "support/devices/scriptedusbport.h"
#include "support/nettesthelpers.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <memory>

namespace tst_enginescenes {

// The object names of a patch file's records, in order.
QStringList RecordNames(const QString& path)
{
    QStringList names;
    QFile file(path);
    // An unreadable file gives an empty list, so callers must check the size before they trust a
    // comparison.
    if (!file.open(QIODevice::ReadOnly))
        return names;
    auto patch = std::make_unique<cPatch>();
    patch->Deserialize(file);
    sPatchRecordView record;
    // Each record's End() is the offset at which the next one is looked for, so the names come out
    // in file order.
    for (ULONG offset = 0; patch->NextRecord(offset, record); offset = record.End())
        names << QString::fromLatin1(record.mName, qsizetype(record.mNameLength));
    return names;
}

// An engine container in editor mode over a USB port that stays silent.
std::unique_ptr<cTorvBox> MakeEngine()
{
    sTorvBoxOptions options;
    options.mUSBPort = std::make_unique<vxtest::cScriptedUSBPort>(false);
    // The options own the USB port through a unique_ptr, so they can only be moved into the
    // engine.
    return std::make_unique<cTorvBox>(nullptr, cTorvBox::kEditorMode, std::move(options));
}

class tst_EngineScenes : public QObject
{
    Q_OBJECT
private slots:
    void aWholeSceneCoversTheObjectsOfTheEngine()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture reports;
        const std::unique_ptr<cTorvBox> engine = MakeEngine();
        cTorvBox& box = *engine;
        QVERIFY(box.GetPatchManager());
        QVERIFY(box.GetEmbeddedPatchRecall());
        vxtest::cRecordingProbe client("Scene Client");
        runtime.Drain(100000);
        // The payload is the scene number, high byte first: { 0, 1 } is scene 1, read back below
        // as Patch1.dat. The probe's handle is the sender, so the reply is counted there.
        runtime.Post(vxtest::MakeMessage(box.GetPatchManager()->GetHandle(), cPatchManager::M_PATCH_STORE, { 0, 1 },
                                         client.GetHandle()));
        runtime.Drain(100000);
        QCOMPARE(client.Count(M_REPLY_OK), 1);

        // Every object of the list that the engine has gives its record, in the list's order.
        QStringList missing;
        // The capture stops at the first tab, which leaves the bare object name from either form
        // of the error.
        const QRegularExpression notFound(QStringLiteral("Object could not (?:be found|give its status) - ([^\t]*)"));
        for (const QString& line : reports.Errors()) {
            const QRegularExpressionMatch match = notFound.match(line);
            if (match.hasMatch())
                missing << match.captured(1);
        }
        // The expected names are the full object list minus those reported missing, with the order
        // kept. A record that is left out without a report, repeated or moved therefore fails the
        // comparison.
        QStringList expected;
        for (const std::string& name :
             cKivPatchManager::BuildObjectList(box.GetSceneMixerConfiguration(), box.GetOptionCardObjectName())) {
            const QString object = QString::fromLatin1(name.c_str());
            if (!missing.contains(object))
                expected << object;
        }
        const QStringList stored = RecordNames(GetPatchesFolder() + QStringLiteral("Patch1.dat"));
        // The expected list shrinks with every reported object, so equality alone could pass on a
        // nearly empty scene. This minimum and the named objects below rule that out.
        QVERIFY(stored.size() > 5);
        QCOMPARE(stored, expected);
        QVERIFY(!missing.contains(QStringLiteral("Channel Mapper")));
        for (const char* name : { "Input Mixer", "Mix Mixer", "DCA Levels and Mutes", "Channel Mapper", "AutoMicMixer" })
            QVERIFY2(stored.contains(QLatin1String(name)), name);
    }
    // A scene's crossfade time reaches the recalled levels: a DCA recalled from off to 0 dB with a
    // one-second crossfade (25 ticks) starts at -72 dB and moves by 2948 every fourth tick.
    void aSceneCrossfadeFadesTheRecalledLevels()
    {
        // The crossfade length is a global that outlives the engine. A failing QCOMPARE returns
        // early, so a destructor does the reset; being declared first, this object is destroyed
        // last, after the engine.
        struct sNoFadeAfter
        {
            ~sNoFadeAfter() { gSceneCrossfadeTicks.store(0); }
        } noFadeAfter;
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        const std::unique_ptr<cTorvBox> engine = MakeEngine();
        cTorvBox& box = *engine;
        QVERIFY(box.GetAudioCoreDM());
        cDCALevelsAndMutes* dcas = box.GetAudioCoreDM()->GetDCALevelsAndMutes();
        QVERIFY(dcas);
        vxtest::cRecordingProbe client("Scene Client");
        runtime.Drain(100000);
        // Drains after each post, so the next line already sees the message's effect.
        auto post = [&](cNetObject* to, UWORD method, std::vector<UBYTE> payload) {
            runtime.Post(vxtest::MakeMessage(to->GetHandle(), method, payload, client.GetHandle()));
            runtime.Drain(100000);
        };

        // Levels travel as an unsigned word: 0x8000 reads back as level 0 (0 dB), 0x0000 as
        // kLevelOff.
        post(dcas, kFirstParameterMethod, { 0x80, 0x00 });
        post(box.GetPatchManager(), cPatchManager::M_PATCH_STORE, { 0, 1 });
        QCOMPARE(client.Count(M_REPLY_OK), 1);
        // Scene number 1, then the time as the word 0x0100, which is the one second of the
        // crossfade.
        post(box.GetPatchManager(), cPatchManager::P_CROSSFADE_TIME, { 0, 1, 0x01, 0x00 });
        post(dcas, kFirstParameterMethod, { 0x00, 0x00 });
        QCOMPARE(dcas->GetLevel(0), kLevelOff);
        post(box.GetPatchManager(), cPatchManager::P_RECALL, { 0, 1 });

        // No tick has passed since the recall, so the level has left kLevelOff for the ramp's
        // floor but has not moved further.
        QCOMPARE(dcas->GetLevel(0), kRampFloor);
        QVERIFY(dcas->IsRampRunning());
        for (int pass = 1; pass <= 7; ++pass) {
            for (int tick = 0; tick < kRampTickDivider; ++tick)
                runtime.TickPass();
            // Pass 1 expects kRampFloor + 2948 and pass 6 kRampFloor + 17688; pass 7 must land on
            // the stored 0 exactly, whatever distance is left. The cast is needed because QCOMPARE
            // wants both sides of one type.
            QCOMPARE(dcas->GetLevel(0), SWORD(pass < 7 ? kRampFloor + 2948 * pass : 0));
        }
    }
    // The fades are kept with the levels: a fade cut short by a restart goes on after it and ends
    // at the recalled levels (a second recall of the scene would change nothing).
    void aFadeCutShortByARestartGoesOn()
    {
        struct sNoFadeAfter
        {
            ~sNoFadeAfter() { gSceneCrossfadeTicks.store(0); }
        } noFadeAfter;
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        vxtest::cRecordingProbe client("Scene Client");
        // Takes the target by reference and the engine is passed to the helpers below, because
        // this test uses two engines one after the other with the same probe.
        auto post = [&](const cNetObject& to, UWORD method, std::vector<UBYTE> payload) {
            runtime.Post(vxtest::MakeMessage(to.GetHandle(), method, payload, client.GetHandle()));
            runtime.Drain(100000);
        };
        // DCA 1, the fader of input 1 and the fader of mix 1.
        auto levels = [](const cTorvBox& box) {
            const cAudioCoreDM& core = *box.GetAudioCoreDM();
            return std::vector<SWORD> { core.GetDCALevelsAndMutes()->GetLevel(0),
                                        core.GetInputMixer()->GetChannelLevel(0),
                                        core.GetMixMixer()->GetMixLevel(0) };
        };
        auto setLevels = [&](const cTorvBox& box, std::vector<UBYTE> level) {
            const cAudioCoreDM& core = *box.GetAudioCoreDM();
            post(*core.GetDCALevelsAndMutes(), kFirstParameterMethod, level);
            post(*core.GetInputMixer(), cInputMixer::kFaderBase, level);
            post(*core.GetMixMixer(), cMixMixer::kFaderBase, level);
        };
        auto passes = [&](int count) {
            // One pass is kRampTickDivider ticks, the interval between two level changes: with a
            // divider of 4, two passes are 8 ticks.
            for (int tick = 0; tick < count * kRampTickDivider; ++tick)
                runtime.TickPass();
        };
        // The level after two of the seven passes: kRampFloor + 5896.
        const SWORD halfway = kRampFloor + 2 * 2948;
        {
            // This scope destroys the first engine in mid-fade. The data tree is declared outside
            // it, so the second engine finds the state the first one left.
            const std::unique_ptr<cTorvBox> box = MakeEngine();
            runtime.Drain(100000);
            setLevels(*box, { 0x80, 0x00 });
            QCOMPARE(levels(*box), std::vector<SWORD>(3, 0));
            post(*box->GetPatchManager(), cPatchManager::M_PATCH_STORE, { 0, 1 });
            post(*box->GetPatchManager(), cPatchManager::P_CROSSFADE_TIME, { 0, 1, 0x01, 0x00 });
            setLevels(*box, { 0x00, 0x00 });
            post(*box->GetPatchManager(), cPatchManager::P_RECALL, { 0, 1 });
            passes(2);
            QCOMPARE(levels(*box), std::vector<SWORD>(3, halfway));
        }
        const std::unique_ptr<cTorvBox> box = MakeEngine();
        runtime.Drain(100000);
        // Checked before any tick: the restored levels must neither jump to the scene's values nor
        // start again from the floor.
        QCOMPARE(levels(*box), std::vector<SWORD>(3, halfway));
        // Two passes ran before the restart, so five more complete the seven.
        passes(5);
        QCOMPARE(levels(*box), std::vector<SWORD>(3, 0));
    }
    // A stage-box preamp marked safe keeps its gain, pad and phantom power through a recall; the
    // others take the scene's settings.
    void aRecallLeavesStageBoxPreampsMarkedSafe()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        const std::unique_ptr<cTorvBox> engine = MakeEngine();
        cTorvBox& box = *engine;
        QVERIFY(box.GetMasterNodeDriver());
        QVERIFY(box.GetSceneSafeManagers());
        vxtest::cRecordingProbe client("Scene Client");
        runtime.Drain(100000);
        auto preamp = [&](UBYTE port) { return box.GetMasterNodeDriver()->GetAnalogueInput(port); };
        // Calls the preamps directly instead of posting messages, and holds the registry lock
        // while doing so. Both ports get the same values, so after the recall only the safe mark
        // can make them differ.
        auto set = [&](SWORD gain, bool pad, bool phantom) {
            cRegistryLocker locker;
            for (UBYTE port : { 5, 6 }) {
                preamp(port)->SetGain(gain);
                preamp(port)->SetPad(pad);
                preamp(port)->SetPhantomPower(phantom);
            }
        };
        auto post = [&](cNetObject* to, UWORD method, std::vector<UBYTE> payload) {
            runtime.Post(vxtest::MakeMessage(to->GetHandle(), method, payload, client.GetHandle()));
            runtime.Drain(100000);
        };

        set(0x1000, false, false);
        post(box.GetPatchManager(), cPatchManager::M_PATCH_STORE, { 0, 1 });
        QCOMPARE(client.Count(M_REPLY_OK), 1);
        set(0x2000, true, true);
        // The preamp safes are consecutive parameters, one per port, so the first one's method
        // plus 5 addresses port 5. The sum is an int, hence the cast back to UWORD.
        const UWORD preampSafe = MethodOf(cParameterIndex(cSceneSafeManager::kPreampParameters));
        // Marked after the store and before the recall, so the recall is the first step that has
        // to respect it.
        post(box.GetSceneSafeManagers()->GetSceneSafeManager(), UWORD(preampSafe + 5), { 1 });
        post(box.GetPatchManager(), cPatchManager::P_RECALL, { 0, 1 });

        struct sExpected { UBYTE mPort; SWORD mGain; bool mPad; bool mPhantom; };
        // Port 5 is safe and keeps the live 0x2000 with pad and phantom on; port 6 goes back to
        // the stored 0x1000 with both off. Checking the neighbour also shows that the recall ran
        // and that the mark covers one port.
        for (const sExpected& expected : { sExpected { 5, 0x2000, true, true }, sExpected { 6, 0x1000, false, false } }) {
            QCOMPARE(preamp(expected.mPort)->GetGain(), expected.mGain);
            QCOMPARE(preamp(expected.mPort)->GetPad(), expected.mPad);
            QCOMPARE(preamp(expected.mPort)->GetPhantomPower(), expected.mPhantom);
        }
    }
};

VX_TEST_CLASS(tst_EngineScenes)

} // namespace tst_enginescenes

#include "tst_enginescenes.moc"
