// The whole editor program in this process, with its own objects as the program builds them (the
// engine box with its "Torv Box Identification", the "Quorl Device Status Repeater" and the rest
// of the shell; no stand-ins), connected as slave to the headless unit whose mixer configuration
// differs from the editor's. The initial synchronisation writes the unit's configuration into the
// editor's own box and the connection reaches the connected state in the same run; a later change
// on the unit restarts the editor, which reconnects as slave and takes the new configuration. The
// two channel mappers are tied: a patch setting changed on the unit reaches the editor's.
#include "editor/app/editorprogram.h"
#include "editor/app/kivapplication.h"
#include "editor/app/restartrecord.h"
#include "editor/remote/remoteconnectionmanager.h"
#include "editor/remote/remoteendtoend.h"
#include "editor/unit/unitprocess.h"
#include "model/audio/audiocoredm.h"
#include "model/channels/channelmapper.h"
#include "model/engine/torvbox.h"
#include "model/engine/torvidentification.h"
#include "net/core/registryrouter.h"
#include "net/identity/quorldevicestatusrepeater.h"
#include "net/services/datafolders.h"
#include "support/testregistry.h"

#include <QFile>
#include <QTest>

namespace tst_editorconnectsunit {

using namespace vxremotetest;

// What the test reads of the editor's own model at one moment (GUI thread, registry lock held).
struct sEditorModelView
{
    bool mHasBox = false;
    sMixerConfigurationSettings mConfiguration {};
    int mValidDevices = 0;
    int mPresentDevices = 0;
    bool mMonitorFollowsIEM = false;
};

sEditorModelView ViewEditorModel()
{
    sEditorModelView view;
    const cKivApplication* application = cKivApplication::ExistingInstance();
    if (!application)
        return view;
    cRegistryLocker locker;
    const cTorvBox* box = application->GetTorvBox();
    if (box && box->GetIdentification()) {
        view.mHasBox = true;
        view.mConfiguration = box->GetIdentification()->GetMixerConfiguration();
    }
    if (box && box->GetAudioCoreDM() && box->GetAudioCoreDM()->GetChannelMapper())
        view.mMonitorFollowsIEM = box->GetAudioCoreDM()->GetChannelMapper()->GetMonitorFollowsIEM();
    if (const cQuorlDeviceStatusRepeater* repeater = application->GetQuorlDeviceStatusRepeater())
        for (UBYTE d = 0; d < cQuorlDeviceStatusRepeater::kNumberOfDevices; ++d) {
            view.mValidDevices += repeater->IsDeviceValid(d) ? 1 : 0;
            view.mPresentDevices += repeater->GetDeviceStatus(d).mPresent ? 1 : 0;
        }
    return view;
}

QString Describe(const sMixerConfigurationSettings& configuration)
{
    return MixerConfigurationOption(configuration);
}

class tst_EditorConnectsUnit : public QObject
{
    Q_OBJECT

private slots:
    void slaveTakesUnitConfigurationIntoOwnBoxThenFollowsUnitChange();
};

void tst_EditorConnectsUnit::slaveTakesUnitConfigurationIntoOwnBoxThenFollowsUnitChange()
{
    using tManager = cRemoteConnectionManager;
    const sMixerConfigurationSettings unitConfiguration = MakeMixerConfiguration(2, 1, 4, 2, 4, 2, 2, 1, 1);
    const sMixerConfigurationSettings changed = MakeMixerConfiguration(2, 0, 4, 0, 4, 0, 1, 0, 1);

    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({ "--admin-password", "secret", "--mixer-config",
                         MixerConfigurationOption(unitConfiguration) }));

    // The editor starts from its own stored state: none, so the box's default configuration.
    QFile::remove(GetAudioCoreSRAMFile());
    // The program's own seams: the real engine box and nothing in its place.
    cInProcessEditor editor(unit, QStringLiteral("secret"));
    cEditorProgram& program = editor.Program();

    sEditorModelView atStart;
    sEditorModelView firstConnected;
    sEditorModelView secondConnected;
    int restartReasonWhenFirstConnected = -1;
    int runWhenFirstConnected = 0;
    bool reconnectedAsSlave = false;

    editor.mOnUnitFound = [&] { atStart = ViewEditorModel(); };
    const int result = editor.Run([&](int& phase) {
        switch (phase) {
        case 3: // connected in the first run: the editor's box holds the unit's configuration
            if (!cInProcessEditor::IsConnectedWithDialogShut())
                return;
            firstConnected = ViewEditorModel();
            runWhenFirstConnected = program.GetRunCount();
            restartReasonWhenFirstConnected = GetRestartRecord().GetRestartReason();
            phase = 4;
            return;
        case 4: // the present statuses the links asked for travel after the link step
            firstConnected.mValidDevices = ViewEditorModel().mValidDevices;
            if (firstConnected.mValidDevices < cQuorlDeviceStatusRepeater::kNumberOfDevices)
                return;
            phase = 6;
            unit.Command("monitor-follows-iem 1");
            return;
        case 6: // a patch change on the unit reaches the editor's own channel mapper
            firstConnected.mMonitorFollowsIEM = ViewEditorModel().mMonitorFollowsIEM;
            if (!firstConnected.mMonitorFollowsIEM)
                return;
            phase = 5;
            unit.Command("mixer-config " + MixerConfigurationOption(changed).toLatin1());
            return;
        case 5: // waits for the restart
            return;
        case 10: // the second run reconnects by itself
            if (!cInProcessEditor::IsConnectedWithDialogShut())
                return;
            secondConnected = ViewEditorModel();
            reconnectedAsSlave = !tManager::ExistingInstance()->IsMaster();
            phase = 11;
            return;
        case 11:
            secondConnected.mValidDevices = ViewEditorModel().mValidDevices;
            if (secondConnected.mValidDevices < cQuorlDeviceStatusRepeater::kNumberOfDevices)
                return;
            phase = 12;
            editor.Finish();
            return;
        default:
            return;
        }
    });

    QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
    QCOMPARE(result, 0);
    QCOMPARE(editor.FoundUnit(), QStringLiteral("Dravo Unit"));

    // The program built its own box, whose configuration differed from the unit's, and its own
    // status repeater, which repeats the box's own master node: four devices, none present (no
    // remote-audio hardware on a desktop).
    QVERIFY(atStart.mHasBox);
    QVERIFY2(!(atStart.mConfiguration == unitConfiguration), qPrintable(Describe(atStart.mConfiguration)));
    QCOMPARE(atStart.mPresentDevices, 0);

    // Connected as slave in the first run, without a restart: the synchronisation wrote the unit's
    // configuration into the editor's own box, and the parameter links fed the unit's four device
    // statuses into the editor's own repeater.
    QCOMPARE(runWhenFirstConnected, 1);
    QCOMPARE(restartReasonWhenFirstConnected, 0);
    QVERIFY2(firstConnected.mConfiguration == unitConfiguration, qPrintable(Describe(firstConnected.mConfiguration)));
    QCOMPARE(firstConnected.mValidDevices, cQuorlDeviceStatusRepeater::kNumberOfDevices);
    // The channel mappers of both sides are tied: the unit's monitor-pair switch reached the editor.
    QVERIFY(!atStart.mMonitorFollowsIEM);
    QVERIFY(firstConnected.mMonitorFollowsIEM);
    // The slave's configuration never went to the unit.
    QVERIFY(unit.LinesWith(MixerConfigurationEvent(atStart.mConfiguration)).isEmpty());

    // The change on the unit restarted the editor, which reconnected as slave and took it.
    QCOMPARE(program.GetRunCount(), 2);
    QCOMPARE(editor.FirstRunRestartReason(), int(RESTART_REASON_UNIT_MIXER_CONFIGURATION_CHANGED));
    QVERIFY(reconnectedAsSlave);
    QVERIFY(secondConnected.mHasBox);
    QVERIFY2(secondConnected.mConfiguration == changed, qPrintable(Describe(secondConnected.mConfiguration)));
    QCOMPARE(secondConnected.mValidDevices, cQuorlDeviceStatusRepeater::kNumberOfDevices);
    // One login, in the first run only; two registrations of the editor connection, one request.
    QCOMPARE(editor.Watcher().Titles(), QStringList({ "Login" }));
    QCOMPARE(unit.LinesWith(QStringLiteral("Editor Connection Manager: request 0x101")).size(), 2);
    QCOMPARE(unit.LinesWith(QStringLiteral("Editor Connection Manager: request 0x100")).size(), 1);
}

VX_TEST_CLASS(tst_EditorConnectsUnit)

} // namespace tst_editorconnectsunit

#include "tst_editorconnectsunit.moc"
