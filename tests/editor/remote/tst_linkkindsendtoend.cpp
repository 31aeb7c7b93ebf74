// Every link kind end to end: the whole editor program in this process connected to the unit
// program (a console built from the same model). As slave, for each of the 33 kinds one parameter
// set in the editor arrives at the unit's object and one set on the unit arrives at the editor's;
// the kinds that only carry the unit's state (meters, the clock lock, the remote devices' status)
// are checked from the unit only. As master, the editor's values set before connecting are pushed
// to the unit's objects as the links are made (where a link sends its present value).
#include "editor/app/editorprogram.h"
#include "editor/links/remoteparameterlink.h"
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

constexpr char kProbeName[] = "Link Kinds Probe";
constexpr char kMixerConfiguration[] = "2,1,4,2,4,2,2,1,1";

// The left bank's strip assignments of the 50-strip console (type and number of each strip), with
// two strips exchanged.
QByteArray LeftBankAssignments(int first)
{
    QByteArray strips;
    for (int strip = 0; strip < 45; ++strip)
        strips += QByteArray::fromHex("01") + char(strip);
    strips += QByteArray::fromHex("012e00000000");
    std::swap(strips[2 * first + 1], strips[2 * first + 3]);
    return strips.toHex();
}

struct sLinkRow
{
    const char* mKind;
    const char* mObject;
    UWORD mMethod;
    // Set in the editor and expected at the unit; empty for a kind that only carries the unit's state.
    QByteArray mFromEditor;
    // Set on the unit and expected at the editor; empty: the unit's own stream, any value.
    QByteArray mFromUnit;
    // The editor's object and parameter that show the unit's value (null, 0: mObject, mMethod).
    const char* mEditorObject = nullptr;
    UWORD mEditorMethod = 0;
    // Whether the link sends the source's present value when it is made (a master connect then
    // pushes the editor's value).
    bool mSentAtLink = true;
};

std::vector<sLinkRow> LinkRows()
{
    return {
        { "channel ganging", "Channel Ganging", 0x1000, "010002ffffffffffff" + QByteArray(13, '\x01').toHex(),
          "010001ffffffffffff" + QByteArray(13, '\x01').toHex() },
        { "PEQ attributes", "Input Type PEQ Attributes", 0x1000, "01", "00" },
        { "mix mixer", "Mix Mixer", 0x1280, "1234", "0567" },
        { "input mixer", "Input Mixer", 0x1600, "1234", "0a00" },
        { "mix processing", "Digital Attenuator, Mono Aux Channel 01 ", 0x1000, "7000", "8800" },
        // The unit's meters stream into the editor's repeater, which passes the mix frames on.
        { "metering", "Metering Sources", 0x1007, "", "", "Metering Repeater", 0x1007 },
        { "input channel name", "Input Channel Name Colour Manager", 0x1000, "4b69636b0000000000",
          "536e617265000000 00" },
        { "input channel colour", "Input Channel Name Colour Manager", 0x1030, "03", "05" },
        { "bank assignment", "Channel Left Bank Switcher", 0x1001, LeftBankAssignments(0), LeftBankAssignments(2) },
        { "channel mapper", "Channel Mapper", 0x1000, "01", "02" },
        { "FX manager", "FX Global Tap Tempo", 0x1000, "0258", "02bc" },
        { "input processing", "Delay, Input Channel 01", 0x1000, "0010", "0020" },
        { "FX send mixer", "FX Send Mixer 01", 0x1000, "0100", "0080" },
        { "FX return mixer", "FX Return Mixer 01", 0x1080, "0100", "0080" },
        { "FX return PEQ", "Parametric EQ, FX Return 01 Left", 0x1002, "01", "00" },
        // User key 1: mute of input 1, then of input 2.
        { "soft key", "Surface Soft Controls", 0x1015, "020000", "020001" },
        { "output polarity", "Output Socket Polarity", 0x1000, "01", "00" },
        { "preamp", "Remote Quorl Analogue Input, Number 01", 0x1001, "9c00", "9d00" },
        { "master node", "Quorl Master Node", 0x1000, "01", "00" },
        { "DCA levels and mutes", "DCA Levels and Mutes", 0x1000, "7000", "6000" },
        { "direct outputs", "Global Direct Outputs", 0x1000, "01", "03" },
        { "signal generator", "Signal Generator Manager", 0x1000, "01", "00" },
        { "audio clock source", "Audio Clock Source", 0x1000, "01", "00" },
        { "clock lock (unit only)", "PLL Locked Source", 0x1000, "", "00" },
        { "PAFL settings", "PFL 01 Delay", 0x1000, "0010", "0020" },
        { "monitor mixer", "Monitor Mixer", 0x1000, "7000", "6000" },
        { "talkback setting", "Talkback Settings", 0x1000, "00", "01" },
        { "MIDI settings", "MIDI Manager", 0x1001, "01", "02" },
        // One row of one key, then one row of two keys (a key: strip type word, number byte).
        { "custom metering name", "Custom Metering Manager Name 0", 0x1000, "00010001000001",
          "00010002000001000002" },
        { "scene safes", "Scene safe manager", 0x1030, "01", "00" },
        // The console's own libraries cleared (location 1: the only location a peer may change).
        { "library manager", "Library Manager", 0x1000, "01", "01", nullptr, 0, false },
        // The monitor listens to a channel tap of input 1, then of input 2.
        { "monitor manager", "Monitor Manager", 0x1000, "01000101", "01000202", nullptr, 0, false },
        { "MIDI strip setting", "Surface Strip, MIDI 01", 0x1036, "0010", "0020" },
        { "MIDI strip name", "MIDI Strip Name Colour Manager", 0x1000, "4b657973000000 0000", "50616473000000 0000" },
        { "remote devices (unit only)", "Quorl Device Status Repeater", 0x1000, "",
          "0100000000000000ff0000ff0000000000000000" },
        { "automatic mic mixer", "AutoMicMixer", 0x1061, "5000", "4800" },
    };
}

QByteArray Hex(const QByteArray& spaced)
{
    return QByteArray(spaced).replace(' ', "");
}

// The object's name as the unit's command lines take it ("_" for blanks).
QByteArray UnitName(const char* object)
{
    return QByteArray(object).replace(' ', '_');
}

// Whether the unit printed the row's parameter with the editor's value ("VALUE" for a watched change,
// "CURRENT" for a present value asked for).
bool UnitPrinted(const vxunittest::cUnitProcess& unit, const char* label, const sLinkRow& row)
{
    return !unit.LinesWith(QStringLiteral("%1 %2 0x%3 %4 ")
                               .arg(QLatin1String(label), QString::fromLatin1(row.mObject))
                               .arg(row.mMethod, 0, 16)
                               .arg(QString::fromLatin1(Hex(row.mFromEditor))))
                .isEmpty();
}

// The links of the connection that were given up because an object was missing, one line each.
QStringList GivenUpLinks()
{
    QStringList lines;
    for (const sParameterLinkingCommand& command : cRemoteParameterLink::GetGivenUpCommands())
        lines << QStringLiteral("given up: %1 -> %2")
                     .arg(QString::fromLatin1(command.mSourcePath), QString::fromLatin1(command.mDestinationPath));
    return lines;
}

// A parameter change sent to the editor's own object, as its pages send it.
void SetInEditor(const char* object, UWORD method, const QByteArray& value)
{
    cRegistryLocker locker;
    cNetObject* target = GetRegistryRouter()->FindObject(object);
    if (!target)
        return;
    cVXNetMessage message(static_cast<UWORD>(value.size()));
    message.SetConnectionId(kLocalConnection);
    message.SetDestination(target->GetHandle());
    message.SetSource(0);
    message.SetMethod(method);
    for (int i = 0; i < value.size(); ++i)
        message.SetUBYTE(static_cast<UBYTE>(value[i]), static_cast<UWORD>(i));
    SendNetMessage(message);
}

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
            for (const cVXNetMessage& message : probe->ReceivedWithMethod(UWORD(PARAMETER_BASE + index))) {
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
                        AddParameterLinkingCommand(rows[i].mEditorObject ? rows[i].mEditorObject : rows[i].mObject,
                                                   rows[i].mEditorMethod ? rows[i].mEditorMethod : rows[i].mMethod,
                                                   kProbeName, UWORD(PARAMETER_BASE + i), false, 0, 0);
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
