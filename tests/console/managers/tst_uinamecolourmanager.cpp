// The UI name and colour manager against fake model name and colour managers on the real router:
// the links, names and colours from either side, listeners (input pairs included), the main and
// monitor tables, what goes to the model on the tick, and bad keys and messages.
#include "console/managers/managertesthelpers.h"
#include "console/managers/uinamecolourmanager.h"
#include "support/testregistry.h"

#include <QTest>
#include <utility>
#include <vector>

namespace tst_uinamecolourmanager {

using managertest::Text;
using managertest::TextOf;

class cRecordingListener : public cNameChangeListener, public cColourChangeListener
{
public:
    void NameChanged(sChannelStripKey key, QString name) override { mNames.emplace_back(key, name); }
    void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) override { mColours.emplace_back(key, colour); }

    std::vector<std::pair<sChannelStripKey, QString>> mNames;
    std::vector<std::pair<sChannelStripKey, eLCDBacklightColours>> mColours;
};

// The manager linked with the fake input, main and monitor managers; input pair 0 linked.
struct sNamesFixture
{
    static sInputConfigurationSettings PairZeroLinked()
    {
        sInputConfigurationSettings inputs;
        inputs.mStereoLinks[0] = 1;
        return inputs;
    }
    sNamesFixture()
    {
        mInputs.SetValue(0x1000, Text("Vox"));
        mInputs.SetValue(0x1000 + 48 + 3, { LCD_BACKLIGHT_BLUE });
        mMains.SetValue(0x1002, Text("Centre"));
        mRuntime.mRuntime.Drain();
    }

    managertest::sManagerRuntime mRuntime { PairZeroLinked() };
    vxtest::cFakeModelObject mInputs { "Input Channel Name Colour Manager", 96 };
    vxtest::cFakeModelObject mMains { "Main Channel Name Colour Manager", 6 };
    vxtest::cFakeModelObject mMonitors { "Monitor Channel Name Colour Manager", 4 };
    cUINameColourManager mManager;
};

class tst_UINameColourManager : public QObject
{
    Q_OBJECT

private slots:
    // Linked both ways with the model's current names; a page's name reaches the model as nine
    // bytes on the next tick, and the odd input of the linked pair hears it.
    void namesFromBothSides()
    {
        sNamesFixture fixture;
        vxtest::cReportCapture capture;
        QCOMPARE(fixture.mInputs.GetNumberOfInformListItems(MethodOf(cParameterIndex(0))), UWORD(1));
        QCOMPARE(fixture.mManager.GetNumberOfInformListItems(MethodOf(cParameterIndex(0))), UWORD(1));
        QCOMPARE(fixture.mManager.GetName(STRIP_INPUT, 0), QStringLiteral("Vox"));
        QCOMPARE(fixture.mManager.GetName({ STRIP_INPUT, 1 }), QStringLiteral("Vox"));
        QCOMPARE(fixture.mManager.GetName(STRIP_INPUT, 2), QStringLiteral("NoName"));
        QCOMPARE(fixture.mManager.GetLCDBacklightColour(STRIP_INPUT, 3), LCD_BACKLIGHT_BLUE);
        QCOMPARE(fixture.mManager.GetColour(STRIP_INPUT, 3), QColor(0, 0, 255));

        cRecordingListener even;
        cRecordingListener odd;
        fixture.mManager.AddNameChangeListener(&even, { STRIP_INPUT, 0 });
        fixture.mManager.AddNameChangeListener(&odd, { STRIP_INPUT, 1 });
        fixture.mManager.AddNameChangeListener(&odd, { STRIP_INPUT, 1 });
        fixture.mManager.SetName({ STRIP_INPUT, 0 }, QStringLiteral("Kick drum"));
        QCOMPARE(fixture.mManager.GetName(STRIP_INPUT, 0), QStringLiteral("Kick drum"));
        QCOMPARE(int(even.mNames.size()), 1);
        QCOMPARE(int(odd.mNames.size()), 1);
        QCOMPARE(odd.mNames[0].first, (sChannelStripKey { STRIP_INPUT, 1 }));
        QCOMPARE(odd.mNames[0].second, QStringLiteral("Kick drum"));
        QCOMPARE(fixture.mInputs.Count(0x1000), 0);

        fixture.mRuntime.mRuntime.TickPass();
        QCOMPARE(fixture.mInputs.Count(0x1000), 1);
        QCOMPARE(TextOf(fixture.mInputs.Received(0x1000)[0]), QByteArray("Kick dru\0", 9));
        fixture.mRuntime.mRuntime.TickPass();
        QCOMPARE(fixture.mInputs.Count(0x1000), 1);

        // From the model: told and passed on to the manager's other subscribers (an unchanged name
        // not again), never sent back.
        vxtest::cRecordingProbe page("Names Page", 0x40);
        fixture.mRuntime.mRuntime.Subscribe(fixture.mManager, 0x1002, page, 0x1002);
        fixture.mInputs.Send(0x1002, Text("Snare"));
        fixture.mRuntime.mRuntime.Drain();
        fixture.mInputs.Send(0x1002, Text("Snare"));
        fixture.mRuntime.mRuntime.Drain();
        QCOMPARE(fixture.mManager.GetName(STRIP_INPUT, 2), QStringLiteral("Snare"));
        QCOMPARE(page.Count(0x1002), 1);
        fixture.mRuntime.mRuntime.TickPass();
        QCOMPARE(fixture.mInputs.Count(0x1002), 0);
        QVERIFY(capture.Errors().isEmpty());
    }

    // Two changes of one key before a tick: listeners told twice, one send with the latest name.
    // An unchanged name tells nobody and sends nothing; a long name is kept whole but reaches the
    // model cut; ResetName gives the number.
    void changesBeforeATick()
    {
        sNamesFixture fixture;
        cRecordingListener listener;
        const sChannelStripKey key { STRIP_INPUT, 5 };
        fixture.mManager.AddNameChangeListener(&listener, key);
        fixture.mManager.SetName(key, QStringLiteral("Bass"));
        fixture.mManager.SetName(key, QStringLiteral("Bass guitar DI"));
        fixture.mManager.SetName(key, QStringLiteral("Bass guitar DI"));
        QCOMPARE(int(listener.mNames.size()), 2);
        QCOMPARE(fixture.mManager.GetName(key), QStringLiteral("Bass guitar DI"));
        fixture.mRuntime.mRuntime.TickPass();
        const std::vector<cVXNetMessage> sent = fixture.mInputs.Received(0x1005);
        QCOMPARE(int(sent.size()), 1);
        for (const cVXNetMessage& message : sent)
            QCOMPARE(TextOf(message), QByteArray("Bass gui\0", 9));

        fixture.mManager.ResetName(key);
        QCOMPARE(fixture.mManager.GetName(key), QStringLiteral("6"));
        fixture.mManager.SetNames({ { { STRIP_INPUT, 6 }, QStringLiteral("A") }, { { STRIP_INPUT, 7 }, QStringLiteral("B") } });
        fixture.mInputs.Clear();
        fixture.mRuntime.mRuntime.TickPass();
        QCOMPARE(fixture.mInputs.Count(0x1005), 1);
        QCOMPARE(TextOf(fixture.mInputs.Received(0x1005)[0]), QByteArray("6\0\0\0\0\0\0\0\0", 9));
        QCOMPARE(fixture.mInputs.Count(0x1006), 1);
        QCOMPARE(fixture.mInputs.Count(0x1007), 1);
    }

    // The main table answers to types 8 and 9; model entries 0 and 1 arrive as (9, n), entry 2 as
    // (8, 2). Monitor names are read-only here; monitor colours are sent.
    void mainsAndMonitors()
    {
        sNamesFixture fixture;
        cRecordingListener listener;
        fixture.mManager.AddNameChangeListener(&listener, { STRIP_MAIN_LR, 0 });
        fixture.mManager.AddNameChangeListener(&listener, { STRIP_MAIN_MC, 2 });
        QCOMPARE(fixture.mManager.GetName(STRIP_MAIN_MC, 2), QStringLiteral("Centre"));
        QCOMPARE(fixture.mManager.GetName(STRIP_MAIN_LR, 2), QStringLiteral("Centre"));
        fixture.mMains.Send(0x1000, Text("Left"));
        fixture.mMains.Send(0x1002, Text("Mono"));
        fixture.mRuntime.mRuntime.Drain();
        QCOMPARE(int(listener.mNames.size()), 2);
        QCOMPARE(listener.mNames[0].first, (sChannelStripKey { STRIP_MAIN_LR, 0 }));
        QCOMPARE(listener.mNames[1].first, (sChannelStripKey { STRIP_MAIN_MC, 2 }));
        fixture.mManager.SetName({ STRIP_MAIN_MC, 1 }, QStringLiteral("LR"));
        QCOMPARE(fixture.mManager.GetName(STRIP_MAIN_LR, 1), QStringLiteral("LR"));

        QCOMPARE(fixture.mManager.GetNumberOfInformListItems(MethodOf(cParameterIndex(0x1A6))), UWORD(0)); // monitor names one way
        fixture.mMonitors.Send(0x1001, Text("IEM"));
        fixture.mRuntime.mRuntime.Drain();
        QCOMPARE(fixture.mManager.GetName(STRIP_STEREO_IEM, 0), QStringLiteral("IEM"));
        cRecordingListener monitor;
        fixture.mManager.AddNameChangeListener(&monitor, { STRIP_MONO_WEDGE, 0 });
        fixture.mManager.AddColourChangeListener(&monitor, { STRIP_STEREO_IEM, 0 });
        fixture.mManager.SetName({ STRIP_MONO_WEDGE, 0 }, QStringLiteral("Wedge"));
        fixture.mManager.SetColour({ STRIP_STEREO_IEM, 0 }, LCD_BACKLIGHT_RED);
        QVERIFY(monitor.mNames.empty());
        QCOMPARE(int(monitor.mColours.size()), 1);

        fixture.mRuntime.mRuntime.TickPass();
        QCOMPARE(fixture.mMains.Count(0x1001), 1);
        QCOMPARE(TextOf(fixture.mMains.Received(0x1001)[0]).left(2), QByteArray("LR"));
        QCOMPARE(fixture.mMonitors.Count(0x1000), 0);
        QCOMPARE(fixture.mMonitors.Count(0x1003), 1);
        QCOMPARE(fixture.mMonitors.Received(0x1003)[0].GetUBYTE(0), UBYTE(LCD_BACKLIGHT_RED));
    }

    // The manager's parameters, block by block: a key's name and colour methods on the wire.
    void parameterLayout()
    {
        const struct
        {
            sChannelStripKey mKey;
            UWORD mName;
            UWORD mColour;
        } rows[] = {
            { { STRIP_INPUT, 0 }, 0x1000, 0x1030 },         { { STRIP_INPUT, 47 }, 0x102F, 0x105F },
            { { STRIP_MONO_GROUP, 0 }, 0x1060, 0x107E },    { { STRIP_STEREO_AUX, 14 }, 0x1104, 0x1113 },
            { { STRIP_MONO_FX_SEND, 0 }, 0x1114, 0x111C },  { { STRIP_STEREO_FX_SEND, 7 }, 0x112B, 0x1133 },
            { { STRIP_MAIN_LR, 1 }, 0x1135, 0x1138 },       { { STRIP_MAIN_MC, 2 }, 0x1136, 0x1139 },
            { { STRIP_STEREO_MATRIX, 0 }, 0x1162, 0x116C }, { { STRIP_FX_RETURN, 7 }, 0x117D, 0x1185 },
            { { STRIP_DCA, 15 }, 0x1195, 0x11A5 },          { { STRIP_MONO_WEDGE, 0 }, 0x11A6, 0x11A8 },
            { { STRIP_STEREO_IEM, 0 }, 0x11A7, 0x11A9 },    { { STRIP_MIDI, 31 }, 0x11C9, 0x11E9 },
        };
        for (const auto& row : rows) {
            QCOMPARE(cUINameColourManager::GetNameParameter(row.mKey), row.mName);
            QCOMPARE(cUINameColourManager::GetColourParameter(row.mKey), row.mColour);
        }
        QCOMPARE(cUINameColourManager::GetNameParameter({ STRIP_DCA, 16 }), UWORD(0));
    }

    // Colours from the UI: stored, told (the odd input of the pair too) and sent as one byte.
    void colours()
    {
        sNamesFixture fixture;
        cRecordingListener listener;
        fixture.mManager.AddColourChangeListener(&listener, { STRIP_INPUT, 1 });
        fixture.mManager.SetColours({ { { STRIP_INPUT, 0 }, LCD_BACKLIGHT_YELLOW }, { { STRIP_INPUT, 0 }, LCD_BACKLIGHT_YELLOW } });
        QCOMPARE(int(listener.mColours.size()), 1);
        QCOMPARE(listener.mColours[0].second, LCD_BACKLIGHT_YELLOW);
        QCOMPARE(fixture.mManager.GetLCDBacklightColour(STRIP_INPUT, 1), LCD_BACKLIGHT_YELLOW);
        fixture.mManager.RemoveColourChangeListener(&listener, { STRIP_INPUT, 1 });
        fixture.mManager.SetColour({ STRIP_INPUT, 0 }, LCD_BACKLIGHT_WHITE);
        QCOMPARE(int(listener.mColours.size()), 1);
        fixture.mRuntime.mRuntime.TickPass();
        QCOMPARE(fixture.mInputs.Count(0x1030), 1);
        QCOMPARE(fixture.mInputs.Received(0x1030)[0].GetUBYTE(0), UBYTE(LCD_BACKLIGHT_WHITE));
    }

    // No channel, unknown types and strip numbers beyond a table: the fallbacks, reported, and
    // nothing stored or sent; empty and unterminated messages from a peer (a name cut to its
    // field is told back to its writer as kept).
    void badKeysAndMessages()
    {
        sNamesFixture fixture;
        vxtest::cReportCapture capture;
        cRecordingListener listener;
        QCOMPARE(fixture.mManager.GetName(STRIP_NONE, 7), QStringLiteral("Unused"));
        QCOMPARE(fixture.mManager.GetLCDBacklightColour(STRIP_NONE, 7), LCD_BACKLIGHT_OFF);
        QCOMPARE(fixture.mManager.GetColour(STRIP_NONE, 7), QColor(0, 0, 0));
        fixture.mManager.AddNameChangeListener(&listener, { STRIP_NONE, 7 });
        QVERIFY(capture.Errors().isEmpty());

        QCOMPARE(fixture.mManager.GetName(eChannelStripType(17), 0), QStringLiteral("NoName"));
        QVERIFY(capture.HasError("Unhandled channel strip type, 17, 0"));
        QCOMPARE(fixture.mManager.GetLCDBacklightColour(eChannelStripType(17), 0), LCD_BACKLIGHT_OFF);
        QVERIFY(capture.HasError("Unhandeled channel strip type, 17, 0"));
        QCOMPARE(fixture.mManager.GetName(STRIP_INPUT, 48), QStringLiteral("NoName"));
        QCOMPARE(fixture.mManager.GetName(STRIP_MONO_WEDGE, 1), QStringLiteral("NoName"));
        QVERIFY(capture.HasError("Channel strip number out of range, 1, 48"));
        fixture.mManager.SetName({ STRIP_DCA, 16 }, QStringLiteral("X"));
        fixture.mManager.AddNameChangeListener(&listener, { STRIP_MIDI, 200 });

        const UWORD model = fixture.mInputs.GetHandle();
        fixture.mRuntime.Deliver(fixture.mManager, 0x1004, {}, model);
        QVERIFY(capture.HasError("Empty name message 0x1004 for strip (1, 4) dropped"));
        fixture.mRuntime.Deliver(fixture.mManager, 0x1004, { 'L', 'o', 'n', 'g', 'N', 'a', 'm', 'e', 'X', 'Y' }, model);
        QCOMPARE(fixture.mManager.GetName(STRIP_INPUT, 4), QStringLiteral("LongName"));
        fixture.mRuntime.mRuntime.TickPass();
        QVERIFY(listener.mNames.empty());
        // The writer of the cut name is told the name kept, and of the others nothing.
        const std::vector<cVXNetMessage> told = fixture.mInputs.Received();
        QCOMPARE(int(told.size()), 1);
        QCOMPARE(told[0].GetMethod(), UWORD(0x1004));
        QCOMPARE(vxtest::PayloadOf(told[0]), (std::vector<UBYTE> { 'L', 'o', 'n', 'g', 'N', 'a', 'm', 'e', 0 }));
    }
};

VX_TEST_CLASS(tst_UINameColourManager)
} // namespace tst_uinamecolourmanager
#include "tst_uinamecolourmanager.moc"
