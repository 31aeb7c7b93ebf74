// The whole editor program in this process, connected as slave to the headless unit (both in the
// default mix configuration: one stereo group, mono aux 1 on mix bus 2, stereo aux 1 on mix bus 8):
// the unit's mixer holds the stereo group's send into mono aux 1 (on, level, pan 12). The editor's
// mix assignments of mono aux 1, copied and pasted onto stereo aux 1, reach the unit's send of the
// group into stereo aux 1 with that pan.
#include "editor/app/kivapplication.h"
#include "editor/remote/remoteendtoend.h"
#include "editor/unit/unitprocess.h"
#include "model/surface/kivsurface.h"
#include "model/surface/mixassignmentscopypasteresetmanager.h"
#include "model/surface/stripauxchannel.h"
#include "model/surface/surfacechannels.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <memory>

namespace tst_mixassignmentsconnected {

using namespace vxremotetest;

constexpr char kAskerName[] = "Mix Assignments Asker";

// The editor's own strip of an aux (GUI thread).
const cStripAuxChannel* EditorAux(eChannelStripType type)
{
    const cKivApplication* application = cKivApplication::ExistingInstance();
    if (!application || !application->GetSurface() || !application->GetSurface()->GetSurfaceChannels())
        return nullptr;
    return dynamic_cast<const cStripAuxChannel*>(application->GetSurface()->GetSurfaceChannels()->GetChannel(type, 0));
}

// A request to the editor's mix assignments manager from the asker (GUI thread).
void AskTheManager(const vxtest::cRecordingProbe& asker, UWORD method, const std::vector<UBYTE>& payload)
{
    cRegistryLocker locker;
    const cNetObject* manager = cKivApplication::ExistingInstance()->GetSurface()->GetMixAssignmentsManager();
    cVXNetMessage message(static_cast<UWORD>(payload.size()));
    message.SetConnectionId(kLocalConnection);
    message.SetDestination(manager->GetHandle());
    message.SetSource(asker.GetHandle());
    message.SetMethod(method);
    for (std::size_t i = 0; i < payload.size(); ++i)
        message.SetUBYTE(payload[i], static_cast<UWORD>(i));
    SendNetMessage(message);
}

class tst_MixAssignmentsConnected : public QObject
{
    Q_OBJECT

private slots:
    void monoAuxGroupPansPastedOntoAStereoAuxReachTheUnit()
    {
        vxunittest::cUnitProcess unit;
        QVERIFY(unit.Start({}));
        // "Mix Mixer": group send on 0x12F8, level 0x1618, pan 0x17A8, each + 20 x group bus + aux bus.
        unit.Command("set Mix_Mixer 12fa 01");
        unit.Command("set Mix_Mixer 161a 6a00");
        unit.Command("set Mix_Mixer 17aa 000c");
        unit.Command("set Mix_Mixer 17b0 0025");
        unit.Command("watch Mix_Mixer 17b0");
        unit.Command("watch Mix_Mixer 1620");

        cInProcessEditor editor(unit, QString());
        editor.mRunLimitMs = 90000;
        std::unique_ptr<vxtest::cRecordingProbe> asker;
        std::vector<UBYTE> copy;
        int phaseAtEnd = 0;
        const int result = editor.Run([&](int& phase) {
            switch (phase) {
            case 3: { // connected, the unit's sends arrived on the editor's aux strips
                if (!cInProcessEditor::IsConnectedWithDialogShut() || GetSystemBuilder()->IsBusy())
                    return;
                const cStripAuxChannel* mono = EditorAux(STRIP_MONO_AUX);
                const cStripAuxChannel* stereo = EditorAux(STRIP_STEREO_AUX);
                if (!mono || !stereo || mono->GetGroupSendPan(0) != 12 || stereo->GetGroupSendPan(0) != 0x25)
                    return;
                {
                    cRegistryLocker locker;
                    asker = std::make_unique<vxtest::cRecordingProbe>(kAskerName);
                }
                AskTheManager(*asker, M_ALL_GET_CURRENT_STORE, { STRIP_MONO_AUX, 0 });
                phase = 4;
                return;
            }
            case 4: { // copied: pasted onto stereo aux 1
                const std::vector<cVXNetMessage> copies = asker->ReceivedWithMethod(M_REPLY_OK);
                if (copies.empty())
                    return;
                copy = vxtest::PayloadOf(copies.back());
                std::vector<UBYTE> paste = { 1, STRIP_STEREO_AUX, 0, STRIP_MONO_AUX, 0 };
                paste.insert(paste.end(), copy.begin() + 3, copy.end());
                AskTheManager(*asker, M_ALL_SET_CURRENT_STORE, paste);
                phase = 5;
                return;
            }
            case 5: // the group's send into stereo aux 1 reached the unit
                if (unit.LinesWith(QStringLiteral("VALUE Mix Mixer 0x17b0 ")).isEmpty()
                    || unit.LinesWith(QStringLiteral("VALUE Mix Mixer 0x1620 ")).isEmpty())
                    return;
                phaseAtEnd = phase;
                editor.Finish();
                return;
            default:
                return;
            }
        });
        if (asker) {
            cRegistryLocker locker;
            asker.reset();
        }
        // The copy's last entry is the stereo group's send into mono aux 1: on, level, pan.
        QVERIFY(copy.size() > 5);
        QCOMPARE((std::vector<UBYTE>(copy.end() - 5, copy.end())), (std::vector<UBYTE> { 1, 0x6A, 0x00, 0x00, 12 }));
        QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
        QCOMPARE(result, 0);
        QCOMPARE(phaseAtEnd, 5);
        QCOMPARE(unit.LinesWith(QStringLiteral("VALUE Mix Mixer 0x17b0 ")).size(), 1);
        QVERIFY2(unit.LinesWith(QStringLiteral("VALUE Mix Mixer 0x17b0 ")).first().startsWith(
                     QStringLiteral("VALUE Mix Mixer 0x17b0 000c ")),
                 qPrintable(unit.Lines().join(QLatin1Char('\n'))));
        QVERIFY(unit.LinesWith(QStringLiteral("VALUE Mix Mixer 0x1620 ")).first().startsWith(
            QStringLiteral("VALUE Mix Mixer 0x1620 6a00 ")));
    }
};

VX_TEST_CLASS(tst_MixAssignmentsConnected)

} // namespace tst_mixassignmentsconnected

#include "tst_mixassignmentsconnected.moc"
