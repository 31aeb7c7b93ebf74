// The running editor program, offline, right after its start: soft key 1 set to mute mono aux 1 (as
// the soft-key page sets a key and its LED) mutes that aux on the program's own mix mixer when the
// key is pressed, and the key's LED follows. (The soft controls look their mix buses up in the
// configuration the program started with, not an empty one.)
#include "editor/app/editorprogram.h"
#include "editor/surfacesim/editorruntesthelpers.h"
#include "model/surface/softcontrolassignmenthelpers.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace tst_editormixbuskey {

constexpr UWORD kKey1Setting = 0x1015;
constexpr UWORD kKey1LEDSetting = 0x101F;
constexpr UWORD kKey1LED = 0x100B;
constexpr char kProbeName[] = "Mix Bus Key Probe";

UWORD HandleOf(const char* name)
{
    cRegistryLocker locker;
    const cNetObject* object = GetRegistryRouter()->FindObject(name);
    return object ? object->GetHandle() : kNoHandle;
}

void Send(const char* name, UWORD method, const std::vector<UBYTE>& payload)
{
    cRegistryLocker locker;
    SendNetMessage(vxtest::MakeMessage(HandleOf(name), method, payload));
}

class tst_EditorMixBusKey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(editorruntest::UsePrivateHome(mHome));
        editorruntest::PrepareEditorRun();
    }

    void aMonoAuxMuteKeyWorksRightAfterTheStart()
    {
        QVERIFY(editorruntest::RunEditorWith([](cEditorProgram&) {
            QTRY_VERIFY_WITH_TIMEOUT(HandleOf("Surface Soft Controls") != kNoHandle
                                         && HandleOf("Control Surface User 01 Switch") != kNoHandle
                                         && !GetSystemBuilder()->IsBusy(),
                                     20000);
            const sChannelStripKey aux1 { STRIP_MONO_AUX, 0 };
            const cSoftControlAssignmentHelpers* helpers = cSoftControlAssignmentHelpers::Instance();
            QVERIFY2(helpers->DoesChannelExist(aux1), "the start's mixer configuration has a mono aux");
            const UWORD mute = helpers->GetMuteParameter(aux1);
            QCOMPARE(QString::fromStdString(helpers->NetObjectName(aux1)), QStringLiteral("Mix Mixer"));
            QVERIFY(mute != 0);
            std::unique_ptr<vxtest::cRecordingProbe> probe;
            {
                cRegistryLocker locker;
                probe = std::make_unique<vxtest::cRecordingProbe>(kProbeName, 2);
                AddParameterLinkingCommand("Mix Mixer", cParameterMethod(mute), kProbeName,
                                           MethodOf(cParameterIndex(0)), false, 0, 1);
                AddParameterLinkingCommand("Surface Soft Controls", cParameterMethod(kKey1LED), kProbeName,
                                           MethodOf(cParameterIndex(1)), false, 0, 1);
            }
            const auto latest = [&](UWORD method) {
                const auto received = probe->ReceivedWithMethod(method);
                return received.empty() || received.back().GetLength() < 1 ? -1 : int(received.back().GetUBYTE(0));
            };
            QTRY_COMPARE(latest(kFirstParameterMethod), 0);
            // Mute (2) of a mono aux (4), number 0: the key and its LED.
            Send("Surface Soft Controls", kKey1Setting, { 2, STRIP_MONO_AUX, 0 });
            Send("Surface Soft Controls", kKey1LEDSetting, { 2, STRIP_MONO_AUX, 0 });
            // The key's control is made, and its links to the aux's mute.
            QTRY_VERIFY(HandleOf("Soft Switch Control 0 : Function ID 2") != kNoHandle
                        && HandleOf("Soft LED Control 0 : Function ID 2") != kNoHandle);
            QTRY_VERIFY(!GetSystemBuilder()->IsBusy());
            Send("Control Surface User 01 Switch", kFirstParameterMethod, { 1 });
            Send("Control Surface User 01 Switch", kFirstParameterMethod, { 0 });
            QTRY_COMPARE(latest(kFirstParameterMethod), 1);
            QTRY_COMPARE(latest(MethodOf(cParameterIndex(1))), 1);
            cRegistryLocker locker;
            probe.reset();
        }));
    }

private:
    QTemporaryDir mHome;
};

VX_TEST_CLASS(tst_EditorMixBusKey)

} // namespace tst_editormixbuskey

#include "tst_editormixbuskey.moc"
