// The whole editor program in this process, connected as slave to the headless unit (which builds
// the same model): values travel both ways over the parameter links of every served kind. An input
// fader moved on the unit and a scene recalled on the unit reach the editor's own input mixer; an
// EQ band set in the editor reaches the unit's EQ. While connected the editor's channel ganging is
// the unit's and suspended; when the connection closes it is linked again locally.
#include "editor/app/editorprogram.h"
#include "editor/remote/remoteconnectionmanager.h"
#include "editor/remote/remoteendtoend.h"
#include "editor/unit/unitprocess.h"
#include "model/audio/channelganging.h"
#include "model/processing/parametriceq.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <memory>

namespace tst_wholemodellinks {

using namespace vxremotetest;

constexpr UWORD kFader01 = 0x1600;
constexpr UWORD kFader02 = 0x1601;
constexpr UWORD kFader05 = 0x1604;
constexpr UWORD kFader06 = 0x1605;
constexpr char kProbeName[] = "Whole Model Link Probe";

// The editor's local channel ganging (GUI thread).
const cChannelGangingBase* EditorGanging()
{
    cRegistryLocker locker;
    return dynamic_cast<const cChannelGangingBase*>(GetRegistryRouter()->FindObject(cChannelGangingBase::kObjectName));
}

// The last value a fader of the editor's input mixer informed the probe of, or -1.
int LastFader(const vxtest::cRecordingProbe& probe, UWORD method)
{
    const std::vector<cVXNetMessage> received = probe.ReceivedWithMethod(method);
    if (received.empty() || received.back().GetLength() < 2)
        return -1;
    return received.back().GetUWORD(0);
}

// A band set of the parametric EQ as the EQ page's intermediate sends it: band 1, unity b0, gain
// +3 dB at a middle frequency.
QByteArray EqBandSet()
{
    QByteArray band(cParametricEQ::kBandSetLength, '\0');
    band[0] = 1;
    band[1] = 0x00;
    band[2] = 0x80; // b0 = 0x00800000
    band[21] = 0x03; // gain 0x0300
    band[23] = 0x40; // frequency code 0x4000
    band[25] = 0x01; // width code 0x0100
    band[27] = 1;    // type
    return band;
}

class tst_WholeModelLinks : public QObject
{
    Q_OBJECT

private slots:
    void valuesTravelBothWaysAndGangingComesBackAfterClosing()
    {
        vxunittest::cUnitProcess unit;
        QVERIFY(unit.Start({ "--admin-password", "secret", "--mixer-config", "2,1,4,2,4,2,2,1,1" }));
        // On the unit: gang 0 ties inputs 01 and 02 with every attribute; the EQ of input 01 is watched.
        unit.Command("set Channel_Ganging 1000 01" + QByteArray("0001ffffffffffff") + QByteArray(13, '\x01').toHex());
        unit.Command("watch Parametric_EQ,_Input_Channel_01 1000");

        cInProcessEditor editor(unit, QStringLiteral("secret"));
        std::unique_ptr<vxtest::cRecordingProbe> probe;
        bool suspendedWhileConnected = false;
        bool gangedWhileConnected = true;
        int faderFromUnit = -1;
        int faderAfterRecall = -1;
        bool relinked = false;
        int phaseAtEnd = 0;

        int result = -1;
        // The editor's console lines (its error lines among them).
        const QByteArray output = vxtest::CaptureStdout([&] { result = editor.Run([&](int& phase) {
            const auto faders = [&](UWORD method) { return probe ? LastFader(*probe, method) : -1; };
            switch (phase) {
            case 3: // connected: watch the editor's own faders
                if (!cInProcessEditor::IsConnectedWithDialogShut())
                    return;
                {
                    cRegistryLocker locker;
                    probe = std::make_unique<vxtest::cRecordingProbe>(kProbeName, 1);
                    for (UWORD method : { kFader01, kFader02, kFader05, kFader06 })
                        AddParameterLinkingCommand("Input Mixer", cParameterMethod(method), kProbeName,
                                                   cParameterMethod(method), false, 0, 1);
                }
                suspendedWhileConnected = EditorGanging() && EditorGanging()->IsGangingSuspended();
                gangedWhileConnected = EditorGanging() && EditorGanging()->IsInputChannelGanged(1);
                unit.Command("set Input_Mixer 1604 1234");
                phase = 4;
                return;
            case 4: // the unit's fader reached the editor's input mixer
                if (faders(kFader05) != 0x1234)
                    return;
                faderFromUnit = faders(kFader05);
                // An EQ band set in the editor, as its pages do.
                {
                    cRegistryLocker locker;
                    cNetObject* eq = GetRegistryRouter()->FindObject("Parametric EQ, Input Channel 01");
                    QVERIFY(eq);
                    const QByteArray bytes = EqBandSet();
                    cVXNetMessage band(static_cast<UWORD>(bytes.size()));
                    band.SetConnectionId(kLocalConnection);
                    band.SetDestination(eq->GetHandle());
                    band.SetSource(0);
                    band.SetMethod(kFirstParameterMethod);
                    for (int i = 0; i < bytes.size(); ++i)
                        band.SetUBYTE(static_cast<UBYTE>(bytes[i]), static_cast<UWORD>(i));
                    SendNetMessage(band);
                }
                phase = 5;
                return;
            case 5: // the band reached the unit's EQ; then a scene with fader 06 at 0x0A00 is stored
                if (unit.LinesWith(QStringLiteral("VALUE Parametric EQ, Input Channel 01 0x1000 ")).isEmpty())
                    return;
                unit.Command("set Input_Mixer 1605 0a00");
                unit.Command("store-all 3");
                phase = 6;
                return;
            case 6: // stored: move the fader away, then recall the scene on the unit
                if (unit.LinesWith(QStringLiteral("SCENES 3")).isEmpty()) {
                    // Asked again every poll while the store runs (20 ms apart).
                    unit.Command("scenes");
                    return;
                }
                unit.Command("set Input_Mixer 1605 0100");
                phase = 7;
                return;
            case 7:
                if (faders(kFader06) != 0x0100)
                    return;
                unit.Command("recall 3");
                phase = 8;
                return;
            case 8: // the recall on the unit reached the editor's fader
                if (faders(kFader06) != 0x0A00)
                    return;
                faderAfterRecall = faders(kFader06);
                tManager::ExistingInstance()->UserDisconnect();
                phase = 9;
                return;
            case 9: // closed: the editor's ganging is its own again, and a ganged fader moves its member
                if (tManager::ExistingInstance()->GetState() != tManager::IDLE_STATE || !EditorGanging()
                    || EditorGanging()->IsGangingSuspended() || GetSystemBuilder()->IsBusy())
                    return;
                {
                    cRegistryLocker locker;
                    cNetObject* mixer = GetRegistryRouter()->FindObject("Input Mixer");
                    cVXNetMessage fader(2);
                    fader.SetConnectionId(kLocalConnection);
                    fader.SetDestination(mixer->GetHandle());
                    fader.SetSource(0);
                    fader.SetMethod(kFader01);
                    fader.SetUWORD(0x0777, 0);
                    SendNetMessage(fader);
                }
                phase = 10;
                return;
            case 10:
                if (faders(kFader02) != 0x0777)
                    return;
                relinked = EditorGanging()->IsInputChannelGanged(1);
                phaseAtEnd = phase;
                {
                    cRegistryLocker locker;
                    probe.reset();
                }
                editor.Finish();
                return;
            default:
                return;
            }
        }); });
        if (probe) {
            cRegistryLocker locker;
            probe.reset();
        }

        QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
        QCOMPARE(result, 0);
        QCOMPARE(phaseAtEnd, 10);
        QVERIFY(suspendedWhileConnected);
        QVERIFY(!gangedWhileConnected);
        QCOMPARE(faderFromUnit, 0x1234);
        QCOMPARE(faderAfterRecall, 0x0A00);
        QVERIFY(relinked);
        // The unit's own store and recall of a scene leave no error line on the unit; the editor,
        // on the unit's machine, writes none either.
        QCOMPARE(unit.Errors(), QStringList());
        const QStringList editorErrors = vxtest::ErrorLines(output);
        QVERIFY2(editorErrors.isEmpty(), qPrintable(editorErrors.join(QLatin1Char('\n'))));
    }

private:
    using tManager = cRemoteConnectionManager;
};

VX_TEST_CLASS(tst_WholeModelLinks)

} // namespace tst_wholemodellinks

#include "tst_wholemodellinks.moc"
