// A quiet wire: the whole editor program in this process connected to the unit program (a console
// built from the same model), as slave and as master. Once the links are made and nobody touches
// anything, no object of either side tells the other a parameter more than once (meters go by UDP
// and are not counted as echoes); and a value of any link kind written on either side crosses the
// link once and does not come back. Both sides count what they send through the wire tally.
#include "editor/app/editorprogram.h"
#include "editor/app/kivapplication.h"
#include "editor/remote/linkkindrows.h"
#include "editor/remote/remoteconnectionmanager.h"
#include "editor/remote/remoteendtoend.h"
#include "editor/remote/wiretraffic.h"
#include "editor/unit/unitprocess.h"
#include "model/processing/graphiceq.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/core/wiretally.h"
#include "net/discovery/multiunitfinder.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QTest>
#include <memory>

namespace tst_quietwire {

using namespace vxremotetest;
using namespace vxlinkkinds;
using namespace vxwiretraffic;

// How long the link stays untouched while both sides count.
constexpr qint64 kQuietMs = 10000;

// Besides one parameter of each link kind, parameters that once echoed without end: a soft key's
// LED setting, the bank switcher manager's "Sel Follows PAFL" and its first custom rotary, and an
// FX unit's mix. (The automatic mic mixer's on count is the idle test's: it changes only with an
// input assignment, whose fader links each side makes for itself.)
std::vector<sLinkRow> QuietRows()
{
    std::vector<sLinkRow> rows = LinkRows();
    rows.push_back({ "soft LED", "Surface Soft Controls", 0x101F, "020100", "020101" });
    rows.push_back({ "Sel Follows PAFL", "Bank Switcher Manager", 0x1001, "01", "00" });
    rows.push_back({ "custom rotary", "Bank Switcher Manager", 0x100E, "01", "03" });
    rows.push_back({ "FX unit mix", "FX Manager 01", 0x1062, "0014", "001e" });
    return rows;
}

// The TCP frames one side sent (the meters' stream goes by UDP) of the rows `counted` picks.
template <typename tPick>
quint64 TCPFrames(const QList<sTraffic>& traffic, const QString& side, tPick counted)
{
    quint64 count = 0;
    for (const sTraffic& t : traffic)
        if (!t.mUDP && t.mSide == side && counted(t))
            count += t.mFrames;
    return count;
}

class tst_QuietWire : public QObject
{
    Q_OBJECT

private slots:
    void untouchedNothingIsToldTwice_data()
    {
        QTest::addColumn<bool>("master");
        QTest::newRow("slave") << false;
        QTest::newRow("master") << true;
    }

    void untouchedNothingIsToldTwice()
    {
        QFETCH(bool, master);
        vxunittest::cUnitProcess unit;
        QVERIFY(unit.Start({ "--admin-password", "secret", "--mixer-config", kMixerConfiguration }));

        cInProcessEditor editor(unit, QStringLiteral("secret"));
        editor.mConnectAsMaster = master;
        QElapsedTimer clock;
        cLinksSettled linksSettled;
        QList<sTraffic> traffic;
        bool findersPolling = false;
        const int result = editor.Run([&](int& phase) {
            switch (phase) {
            case 3: // connected and every link made: both sides start counting
                if (!linksSettled())
                    return;
                vxwiretally::Start();
                unit.Command("traffic-start");
                clock.start();
                phase = 4;
                return;
            case 4: // untouched for a while
                if (clock.elapsed() < kQuietMs)
                    return;
                vxwiretally::Stop();
                unit.Command("traffic");
                // The unit finders go on asking while connected (by UDP, not on the link).
                findersPolling = cKivApplication::ExistingInstance()->GetMultiUnitFinder()->IsPolling();
                phase = 5;
                return;
            case 5:
                if (unit.LinesWith(QStringLiteral("TRAFFIC END")).isEmpty())
                    return;
                traffic = EditorTraffic() + UnitTraffic(unit);
                editor.Finish();
                return;
            default:
                return;
            }
        });
        QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
        QCOMPARE(result, 0);

        QStringList echoes;
        quint64 tcpBytes = 0;
        for (const sTraffic& row : traffic) {
            qInfo().noquote() << Describe(row);
            if (row.mUDP)
                continue;
            tcpBytes += row.mBytes;
            if (row.mFrames > 1)
                echoes << Describe(row);
        }
        QVERIFY2(echoes.isEmpty(), qPrintable(echoes.join(QLatin1Char('\n'))));
        QVERIFY(findersPolling);
        // Metering and the heartbeat go by UDP: the object link itself stays under 1 KB/s.
        QVERIFY2(tcpBytes * 1000 / kQuietMs < 1024, qPrintable(QStringLiteral("%1 bytes").arg(tcpBytes)));
    }

    // One value of every link kind (and of the parameters that once echoed) written in the editor
    // crosses to the unit once and does not come back; then one written on the unit crosses to the
    // editor once and does not come back.
    void eachKindCrossesOnceAndDoesNotComeBack_data()
    {
        QTest::addColumn<bool>("master");
        QTest::newRow("slave") << false;
        QTest::newRow("master") << true;
    }

    void eachKindCrossesOnceAndDoesNotComeBack()
    {
        QFETCH(bool, master);
        const std::vector<sLinkRow> rows = QuietRows();
        vxunittest::cUnitProcess unit;
        QVERIFY(unit.Start({ "--admin-password", "secret", "--mixer-config", kMixerConfiguration }));
        for (const sLinkRow& row : rows)
            if (!row.mFromEditor.isEmpty())
                unit.Command("watch " + UnitName(row.mObject) + ' ' + QByteArray::number(row.mMethod, 16));

        cInProcessEditor editor(unit, QStringLiteral("secret"));
        editor.mConnectAsMaster = master;
        QElapsedTimer clock;
        QList<sTraffic> fromEditorWrites;
        QList<sTraffic> fromUnitWrites;
        const auto settled = [&] { return clock.elapsed() >= 1500 && !GetSystemBuilder()->IsBusy(); };
        cLinksSettled linksSettled;
        const int result = editor.Run([&](int& phase) {
            switch (phase) {
            case 3: // connected, every link made: count, and write every row in the editor
                if (!linksSettled())
                    return;
                vxwiretally::Start();
                unit.Command("traffic-start");
                phase = 4;
                return;
            case 4:
                if (unit.LinesWith(QStringLiteral("TRAFFIC STARTED")).isEmpty())
                    return;
                for (const sLinkRow& row : rows)
                    if (!row.mFromEditor.isEmpty())
                        SetInEditor(row.mObject, row.mMethod, QByteArray::fromHex(Hex(row.mFromEditor)));
                clock.start();
                phase = 5;
                return;
            case 5: // arrived and settled: what each side sent
                if (!settled())
                    return;
                unit.Command("traffic");
                phase = 6;
                return;
            case 6:
                if (unit.LinesWith(QStringLiteral("TRAFFIC END")).isEmpty())
                    return;
                fromEditorWrites = EditorTraffic() + UnitTraffic(unit, 1);
                vxwiretally::Start();
                unit.Command("traffic-start");
                phase = 7;
                return;
            case 7: // now every row on the unit
                if (unit.CountLines(QStringLiteral("TRAFFIC STARTED")) < 2)
                    return;
                for (const sLinkRow& row : rows)
                    if (!row.mFromUnit.isEmpty())
                        unit.Command("set " + UnitName(row.mObject) + ' ' + QByteArray::number(row.mMethod, 16) + ' '
                                     + Hex(row.mFromUnit));
                clock.restart();
                phase = 8;
                return;
            case 8:
                if (!settled())
                    return;
                unit.Command("traffic");
                phase = 9;
                return;
            case 9:
                if (unit.CountLines(QStringLiteral("TRAFFIC END")) < 2)
                    return;
                vxwiretally::Stop();
                fromUnitWrites = EditorTraffic() + UnitTraffic(unit, 2);
                editor.Finish();
                return;
            default:
                return;
            }
        });
        QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
        QCOMPARE(result, 0);

        // Frames of a row's parameter each side sent (TCP; the meters' stream is not a write).
        const auto frames = [](const QList<sTraffic>& traffic, const QString& side, const sLinkRow& row) {
            return TCPFrames(traffic, side, [&](const sTraffic& t) {
                // (the unit's lines come trimmed: one object's name ends in a blank)
                return t.mObject.trimmed() == QLatin1String(row.mObject).trimmed() && t.mMethod == row.mMethod;
            });
        };
        QStringList failures;
        for (const sLinkRow& row : rows) {
            if (!row.mFromEditor.isEmpty()) {
                const quint64 there = frames(fromEditorWrites, QStringLiteral("editor"), row);
                const quint64 back = frames(fromEditorWrites, QStringLiteral("unit"), row);
                if (there != 1 || back != 0)
                    failures << QStringLiteral("%1 written in the editor: %2 frames to the unit, %3 back")
                                    .arg(QLatin1String(row.mKind)).arg(there).arg(back);
            }
            if (!row.mFromUnit.isEmpty()) {
                const quint64 there = frames(fromUnitWrites, QStringLiteral("unit"), row);
                const quint64 back = frames(fromUnitWrites, QStringLiteral("editor"), row);
                if (there != 1 || back != 0)
                    failures << QStringLiteral("%1 written on the unit: %2 frames to the editor, %3 back")
                                    .arg(QLatin1String(row.mKind)).arg(there).arg(back);
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // A graphic EQ's long form written in the editor with words of no design settles on both
    // sides: each side's intermediate designs the bands again and its block tells the long form of
    // them once they are all in, so both blocks end with the same designed long form, the long form
    // crosses a few times at most, and then nothing more of the EQ goes over the wire.
    void aGraphicEqLongFormSettlesOnBothSides()
    {
        constexpr char kBlock[] = "Graphic EQ, Mono Group Channel 01 ";
        constexpr UWORD kLongForm = 0x1002;
        QByteArray written;
        written.append(char(1)).append(char(0));
        for (int band = 0; band < 28; ++band) {
            written.append(char(0x83)).append(char(0x00)); // +3 dB
            for (int word = 0; word < 5; ++word)
                written.append(QByteArray::fromHex("00111111"));
        }
        vxunittest::cUnitProcess unit;
        QVERIFY(unit.Start({ "--admin-password", "secret", "--mixer-config", kMixerConfiguration }));
        cInProcessEditor editor(unit, QStringLiteral("secret"));
        QElapsedTimer clock;
        cLinksSettled linksSettled;
        QList<sTraffic> afterTheWrite;
        QList<sTraffic> afterwards;
        QByteArray editorHolds;
        const int result = editor.Run([&](int& phase) {
            switch (phase) {
            case 3:
                if (!linksSettled())
                    return;
                vxwiretally::Start();
                unit.Command("traffic-start");
                phase = 4;
                return;
            case 4:
                if (unit.LinesWith(QStringLiteral("TRAFFIC STARTED")).isEmpty())
                    return;
                SetInEditor(kBlock, kLongForm, written);
                clock.start();
                phase = 5;
                return;
            case 5: // both intermediates have long sent their bands
                if (clock.elapsed() < 3000 || GetSystemBuilder()->IsBusy())
                    return;
                unit.Command("traffic");
                phase = 6;
                return;
            case 6:
                if (unit.LinesWith(QStringLiteral("TRAFFIC END")).isEmpty())
                    return;
                afterTheWrite = EditorTraffic() + UnitTraffic(unit, 1);
                vxwiretally::Start();
                unit.Command("traffic-start");
                clock.restart();
                phase = 7;
                return;
            case 7: // a quiet while
                if (clock.elapsed() < 3000)
                    return;
                vxwiretally::Stop();
                unit.Command("traffic");
                {
                    cRegistryLocker locker;
                    const auto* block = dynamic_cast<const cGraphicEq*>(GetRegistryRouter()->FindObject(kBlock));
                    if (block) {
                        editorHolds.append(char(block->GetIn() ? 1 : 0)).append(char(block->GetType()));
                        for (UBYTE band = 0; band < 28; ++band) {
                            const UWORD gain = block->GetGain(band);
                            editorHolds.append(char(gain >> 8)).append(char(gain & 0xFF));
                            for (const SLONG word : block->GetCoefficients(band).mWords)
                                for (int shift = 24; shift >= 0; shift -= 8)
                                    editorHolds.append(char(static_cast<ULONG>(word) >> shift));
                        }
                    }
                }
                unit.Command("get " + UnitName(kBlock) + " 1002");
                phase = 8;
                return;
            case 8:
                if (unit.CountLines(QStringLiteral("TRAFFIC END")) < 2
                    || unit.LinesWith(QStringLiteral("CURRENT Graphic EQ")).isEmpty())
                    return;
                afterwards = EditorTraffic() + UnitTraffic(unit, 2);
                editor.Finish();
                return;
            default:
                return;
            }
        });
        QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
        QCOMPARE(result, 0);
        const auto frames = [](const QList<sTraffic>& traffic, const QString& side, bool longForm) {
            return TCPFrames(traffic, side, [&](const sTraffic& t) {
                return t.mObject.startsWith(QLatin1String("Graphic EQ")) && (!longForm || t.mMethod == kLongForm);
            });
        };
        const QString toUnit = QStringLiteral("editor");
        const QString toEditor = QStringLiteral("unit");
        QVERIFY2(frames(afterTheWrite, toUnit, true) >= 1 && frames(afterTheWrite, toUnit, true) <= 2,
                 qPrintable(QString::number(frames(afterTheWrite, toUnit, true))));
        QVERIFY2(frames(afterTheWrite, toEditor, true) <= 1, qPrintable(QString::number(frames(afterTheWrite, toEditor, true))));
        QCOMPARE(frames(afterwards, toUnit, false) + frames(afterwards, toEditor, false), quint64(0));
        // The words were designed again on both sides, alike.
        QVERIFY(!editorHolds.isEmpty());
        QVERIFY(editorHolds != written);
        const QStringList current = unit.LinesWith(QStringLiteral("CURRENT Graphic EQ"));
        QVERIFY2(current.back().contains(QString::fromLatin1(editorHolds.toHex())), qPrintable(current.back().left(200)));
    }

    // Soft key 1 set to mute input 1 and "Sel Follows PAFL" turned on in the editor while
    // connected: both stay as they were put, on both sides. Then input 1 is muted and unmuted from
    // the editor and from the unit: each mute reaches input 1 only, on both sides, the key's LED
    // follows it, no error line is written and nothing restarts.
    void aSoftKeyMuteWorksBothWaysWithoutStrayWrites()
    {
        constexpr UWORD kKey1Setting = 0x1015;
        constexpr UWORD kKey1LEDSetting = 0x101F;
        constexpr char kMuteInput1Key[] = "020100"; // mute (2) of an input (1), number 0
        constexpr UWORD kKey1LED = 0x100B; // LED states follow the 10 switch states
        constexpr UWORD kSelFollowsPAFL = 0x1001;
        constexpr UWORD kMuteInput1 = 0x1690;
        constexpr char kProbeName[] = "Soft Key Mute Probe";
        vxunittest::cUnitProcess unit;
        QVERIFY(unit.Start({ "--admin-password", "secret", "--mixer-config", kMixerConfiguration }));
        for (const char* watch : { "watch Input_Mixer 1690", "watch Input_Mixer 1691", "watch Surface_Soft_Controls 100b" })
            unit.Command(watch);

        cInProcessEditor editor(unit, QStringLiteral("secret"));
        std::unique_ptr<vxtest::cRecordingProbe> probe;
        QElapsedTimer clock;
        QStringList failures;
        // The editor's latest value of a probed parameter (probe method index), or empty.
        const auto latest = [&](int index) {
            const auto received = probe->ReceivedWithMethod(UWORD(MethodOf(cParameterIndex(index))));
            return received.empty() ? QByteArray()
                                    : QByteArray(reinterpret_cast<const char*>(received.back().GetPayloadPointer(0)),
                                                 received.back().GetLength())
                                          .toHex();
        };
        const auto unitValue = [&](const QString& what) {
            const QStringList lines = unit.LinesWith(QStringLiteral("VALUE ") + what + QLatin1Char(' '));
            return lines.isEmpty() ? QString() : lines.last().section(QLatin1Char(' '), -2, -2);
        };
        // Steps after the key is set: who mutes, and the mute expected on both sides.
        struct sStep
        {
            bool fromUnit;
            const char* mute;
        };
        const std::vector<sStep> steps = { { false, "01" }, { false, "00" }, { true, "01" }, { true, "00" } };
        std::size_t step = 0;
        int result = -1;
        const QByteArray output = vxtest::CaptureStdout([&] { result = editor.Run([&](int& phase) {
            switch (phase) {
            case 3:
                if (!cInProcessEditor::IsConnectedWithDialogShut() || GetSystemBuilder()->IsBusy())
                    return;
                {
                    cRegistryLocker locker;
                    probe = std::make_unique<vxtest::cRecordingProbe>(kProbeName, 5);
                    AddParameterLinkingCommand("Surface Soft Controls", cParameterMethod(kKey1Setting), kProbeName,
                                               MethodOf(cParameterIndex(0)), false, 0, 1);
                    AddParameterLinkingCommand("Bank Switcher Manager", cParameterMethod(kSelFollowsPAFL), kProbeName,
                                               MethodOf(cParameterIndex(1)), false, 0, 1);
                    AddParameterLinkingCommand("Input Mixer", cParameterMethod(kMuteInput1), kProbeName,
                                               MethodOf(cParameterIndex(2)), false, 0, 1);
                    AddParameterLinkingCommand("Input Mixer", cParameterMethod(kMuteInput1 + 1), kProbeName,
                                               MethodOf(cParameterIndex(3)), false, 0, 1);
                    AddParameterLinkingCommand("Surface Soft Controls", cParameterMethod(kKey1LED), kProbeName,
                                               MethodOf(cParameterIndex(4)), false, 0, 1);
                }
                // The key and its LED, as the soft-key page sets them.
                SetInEditor("Surface Soft Controls", kKey1Setting, QByteArray::fromHex(kMuteInput1Key));
                SetInEditor("Surface Soft Controls", kKey1LEDSetting, QByteArray::fromHex(kMuteInput1Key));
                SetInEditor("Bank Switcher Manager", kSelFollowsPAFL, QByteArray::fromHex("01"));
                clock.start();
                phase = 4;
                return;
            case 4: // settled: the key and the option stay where they were put
                if (clock.elapsed() < 1500 || GetSystemBuilder()->IsBusy())
                    return;
                unit.Command("get Surface_Soft_Controls 1015");
                unit.Command("get Bank_Switcher_Manager 1001");
                phase = 5;
                return;
            case 5:
                if (unit.LinesWith(QStringLiteral("CURRENT Bank Switcher Manager 0x1001 ")).isEmpty())
                    return;
                if (latest(0) != kMuteInput1Key || latest(1) != "01")
                    failures << QStringLiteral("editor: key 1 %1, Sel Follows PAFL %2").arg(latest(0), latest(1));
                if (!unit.HasLine(QStringLiteral("CURRENT Surface Soft Controls 0x1015 020100 0"))
                    || !unit.HasLine(QStringLiteral("CURRENT Bank Switcher Manager 0x1001 01 0")))
                    failures << QStringLiteral("unit: ") + unit.LinesWith(QStringLiteral("CURRENT ")).join(QLatin1String("; "));
                phase = 6;
                return;
            case 6: // the next mute
                if (step == steps.size()) {
                    phase = 8;
                    editor.Finish();
                    return;
                }
                if (steps[step].fromUnit)
                    unit.Command(QByteArray("set Input_Mixer 1690 ") + steps[step].mute);
                else
                    SetInEditor("Input Mixer", kMuteInput1, QByteArray::fromHex(steps[step].mute));
                clock.restart();
                phase = 7;
                return;
            case 7: { // both sides muted as asked, the LED with them
                const QString mute = QLatin1String(steps[step].mute);
                const bool done = latest(2) == mute && latest(4) == mute && unitValue(QStringLiteral("Input Mixer 0x1690")) == mute
                    && unitValue(QStringLiteral("Surface Soft Controls 0x100b")) == mute;
                if (!done && clock.elapsed() < 5000)
                    return;
                if (!done)
                    failures << QStringLiteral("step %1: editor mute %2 LED %3, unit mute %4 LED %5")
                                    .arg(step)
                                    .arg(latest(2), latest(4), unitValue(QStringLiteral("Input Mixer 0x1690")),
                                         unitValue(QStringLiteral("Surface Soft Controls 0x100b")));
                ++step;
                phase = 6;
                return;
            }
            default:
                return;
            }
        }); });
        if (probe) {
            cRegistryLocker locker;
            // Input 2's mute was never told anything: no mute landed on another input.
            if (probe->Count(MethodOf(cParameterIndex(3))) > 1)
                failures << QStringLiteral("input 2's mute was told %1 times").arg(probe->Count(MethodOf(cParameterIndex(3))));
            probe.reset();
        }
        QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
        QCOMPARE(result, 0);
        QCOMPARE(editor.Program().GetRunCount(), 1);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
        QVERIFY2(unit.LinesWith(QStringLiteral("VALUE Input Mixer 0x1691 ")).size() <= 1,
                 qPrintable(unit.LinesWith(QStringLiteral("VALUE Input Mixer 0x1691 ")).join(QLatin1Char('\n'))));
        QCOMPARE(unit.Errors(), QStringList());
        const QStringList editorErrors = vxtest::ErrorLines(output);
        QVERIFY2(editorErrors.isEmpty(), qPrintable(editorErrors.mid(0, 10).join(QLatin1Char('\n'))));
    }
};

VX_TEST_CLASS(tst_QuietWire)

} // namespace tst_quietwire

#include "tst_quietwire.moc"
