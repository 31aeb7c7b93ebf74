// Every link kind end to end: the whole editor program in this process connected to the unit
// program (a console built from the same model). As slave, for each of the 33 kinds one parameter
// set in the editor arrives at the unit's object and one set on the unit arrives at the editor's;
// the kinds that only carry the unit's state (meters, the clock lock, the remote devices' status)
// are checked from the unit only. As master, the editor's values set before connecting are pushed
// to the unit's objects as the links are made (where a link sends its present value).
#include "editor/app/editorprogram.h"
#include "editor/links/remoteparameterlink.h"
#include "editor/remote/linkkindrows.h"
#include "editor/remote/remoteconnectionmanager.h"
#include "editor/remote/remoteendtoend.h"
#include "editor/unit/unitprocess.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <algorithm>
#include <QTest>
#include <memory>
#include <vector>

namespace tst_linkkindsendtoend {

using namespace vxremotetest;
using namespace vxlinkkinds;

constexpr char kProbeName[] = "Link Kinds Probe";

class tst_LinkKindsEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void everyKindCarriesAChangeBothWaysAsSlave()
    {
        const std::vector<sLinkRow> rows = LinkRows();
        vxunittest::cUnitProcess unit;
        QVERIFY(unit.Start({ "--admin-password", "secret", "--mixer-config", kMixerConfiguration }));
        for (const sLinkRow& row : rows)
            if (!row.mFromEditor.isEmpty())
                unit.Command("watch " + UnitName(row.mObject) + ' ' + QByteArray::number(row.mMethod, 16));

        cInProcessEditor editor(unit, QStringLiteral("secret"));
        std::unique_ptr<vxtest::cRecordingProbe> probe;
        QStringList failures;
        QElapsedTimer clock;
        const auto arrivedAtUnit = [&](const sLinkRow& row) { return UnitPrinted(unit, "VALUE", row); };
        const auto arrivedAtEditor = [&](std::size_t index) {
            const sLinkRow& row = rows[index];
            for (const cVXNetMessage& message : probe->ReceivedWithMethod(UWORD(MethodOf(cParameterIndex(index))))) {
                const QByteArray value(reinterpret_cast<const char*>(message.GetPayloadPointer(0)), message.GetLength());
                if (row.mFromUnit.isEmpty() ? !value.isEmpty() : value.toHex() == Hex(row.mFromUnit))
                    return true;
            }
            return false;
        };

        const int result = editor.Run([&](int& phase) {
            switch (phase) {
            case 3: // connected, every object of every kind found on both sides; a probe follows each
                    // row's parameter of the editor's object
                if (!cInProcessEditor::IsConnectedWithDialogShut())
                    return;
                failures << GivenUpLinks();
                {
                    cRegistryLocker locker;
                    probe = std::make_unique<vxtest::cRecordingProbe>(kProbeName, UWORD(rows.size()));
                    for (std::size_t i = 0; i < rows.size(); ++i)
                        AddParameterLinkingCommand(
                            rows[i].mEditorObject ? rows[i].mEditorObject : rows[i].mObject,
                            cParameterMethod(rows[i].mEditorMethod ? rows[i].mEditorMethod : rows[i].mMethod),
                            kProbeName, MethodOf(cParameterIndex(i)), false, 0, 0);
                }
                phase = 4;
                return;
            case 4: // the probe's links are made: every row changes in the editor
                if (GetSystemBuilder()->IsBusy())
                    return;
                for (const sLinkRow& row : rows)
                    if (!row.mFromEditor.isEmpty())
                        SetInEditor(row.mObject, row.mMethod, QByteArray::fromHex(Hex(row.mFromEditor)));
                clock.start();
                phase = 5;
                return;
            case 5: // at the unit; then every row changes on the unit
                if (clock.elapsed() < 10000
                    && !std::all_of(rows.begin(), rows.end(),
                                    [&](const sLinkRow& row) { return row.mFromEditor.isEmpty() || arrivedAtUnit(row); }))
                    return;
                for (const sLinkRow& row : rows) {
                    if (!row.mFromEditor.isEmpty() && !arrivedAtUnit(row))
                        failures << QStringLiteral("%1: the editor's value did not reach the unit").arg(row.mKind);
                    if (!row.mFromUnit.isEmpty())
                        unit.Command("set " + UnitName(row.mObject) + ' ' + QByteArray::number(row.mMethod, 16) + ' '
                                     + Hex(row.mFromUnit));
                }
                clock.restart();
                phase = 6;
                return;
            case 6: // at the editor
            {
                bool all = true;
                for (std::size_t i = 0; i < rows.size(); ++i)
                    all = all && arrivedAtEditor(i);
                if (!all && clock.elapsed() < 10000)
                    return;
                for (std::size_t i = 0; i < rows.size(); ++i)
                    if (!arrivedAtEditor(i))
                        failures << QStringLiteral("%1: the unit's value did not reach the editor").arg(rows[i].mKind);
                {
                    cRegistryLocker locker;
                    probe.reset();
                }
                phase = 7;
                editor.Finish();
                return;
            }
            default:
                return;
            }
        });
        if (probe) {
            cRegistryLocker locker;
            probe.reset();
        }

        QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
        QCOMPARE(result, 0);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    void aMasterConnectPushesTheEditorsValues()
    {
        std::vector<sLinkRow> rows = LinkRows();
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [](const sLinkRow& row) { return row.mFromEditor.isEmpty() || !row.mSentAtLink; }),
                   rows.end());
        // Both sides on their default mixer configuration: the master connect keeps the unit's mix side.
        vxunittest::cUnitProcess unit;
        QVERIFY(unit.Start({ "--admin-password", "secret" }));

        cInProcessEditor editor(unit, QStringLiteral("secret"));
        editor.mConnectAsMaster = true;
        // The editor's values are set once its model has every object, before it connects.
        editor.mConnectWhen = [&] {
            cRegistryLocker locker;
            return std::all_of(rows.begin(), rows.end(),
                               [](const sLinkRow& row) { return GetRegistryRouter()->FindObject(row.mObject); });
        };
        editor.mOnUnitFound = [&] {
            for (const sLinkRow& row : rows)
                SetInEditor(row.mObject, row.mMethod, QByteArray::fromHex(Hex(row.mFromEditor)));
        };
        QStringList failures;
        QElapsedTimer clock;
        // The unit's present values, asked for once connected.
        const auto arrivedAtUnit = [&](const sLinkRow& row) { return UnitPrinted(unit, "CURRENT", row); };
        const int result = editor.Run([&](int& phase) {
            if (phase == 3) {
                if (!cInProcessEditor::IsConnectedWithDialogShut())
                    return;
                failures << GivenUpLinks();
                for (const sLinkRow& row : rows)
                    unit.Command("get " + UnitName(row.mObject) + ' ' + QByteArray::number(row.mMethod, 16));
                clock.start();
                phase = 4;
            }
            if (phase != 4)
                return;
            if (clock.elapsed() < 10000 && !std::all_of(rows.begin(), rows.end(), arrivedAtUnit))
                return;
            for (const sLinkRow& row : rows)
                if (!arrivedAtUnit(row))
                    failures << QStringLiteral("%1: the editor's value was not pushed to the unit").arg(row.mKind);
            phase = 5;
            editor.Finish();
        });

        QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
        QCOMPARE(result, 0);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }
};

VX_TEST_CLASS(tst_LinkKindsEndToEnd)

} // namespace tst_linkkindsendtoend

#include "tst_linkkindsendtoend.moc"
