// The routing manager: the record of a channel pair and its parameters on the named mixer object
// (both orders, the mono main of the LR+M mode, wedge and IEM, FX sends, pairs without routing).
#include "console/channels/channeltesthelpers.h"
#include "console/channels/routingmanager.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_routingmanager {

using channeltest::sChannelFixture;

// The four parameters of a pair as "assign level prepost pan" in hexadecimal (0 for none) and
// the mixer object that holds them.
QString Parameters(const cRoutingManager& manager, const cChannel* first, const cChannel* second)
{
    const sRoutingParams record = manager.GetRoutingParams(first, second);
    char object[cChannel::kMixerNameSize];
    // One offset serves all four parameters, and the same call writes the mixer object's name into
    // the buffer, so it must run before the text is put together.
    const int offset = record.GetParamOffset(first, second, object);
    QStringList parts;
    // A base of 0 means that the pair has no such parameter, and adding the offset would turn it
    // into a false address. For input 5 to bus 9 the offset is 159 (9f), so the level base 2800 is
    // printed as 289f.
    for (UWORD base : { record.mAssignParam, record.mLevelParam, record.mPrePostParam, record.mPanParam })
        parts << QString::number(base ? base + offset : 0, 16);
    return parts.join(' ') + QStringLiteral(" on ") + QString::fromLatin1(object);
}

// Each slot makes its own fixture or records, so none relies on another having run before it.
class tst_RoutingManager : public QObject
{
    Q_OBJECT

private slots:
    void pairs_data()
    {
        // The mode and the slot types travel as int and are cast back to their own types in
        // pairs().
        QTest::addColumn<int>("mainMode");
        QTest::addColumn<int>("firstSlotType");
        QTest::addColumn<int>("firstSlot");
        QTest::addColumn<int>("secondSlotType");
        QTest::addColumn<int>("secondSlot");
        QTest::addColumn<QString>("parameters");
        // Standard mixer: mono aux 0 on bus 8, so the stereo aux (mix slot 8) has bus 12.
        QTest::newRow("input 5 to the mono aux on bus 9")
            << 1 << int(SLOT_INPUT) << 5 << int(SLOT_MIX) << 7 << QStringLiteral("1d5f 289f 22ff 2e3f on Input Mixer");
        QTest::newRow("input 5 to the group with mix number 1")
            << 1 << int(SLOT_INPUT) << 5 << int(SLOT_MIX) << 1 << QStringLiteral("17b7 0 0 0 on Input Mixer");
        // The swapped arguments must give the same parameter as the row before: this pair is found
        // in either order.
        QTest::newRow("the group first, input 5 second")
            << 1 << int(SLOT_MIX) << 1 << int(SLOT_INPUT) << 5 << QStringLiteral("17b7 0 0 0 on Input Mixer");
        QTest::newRow("group to matrix")
            << 1 << int(SLOT_MIX) << 1 << int(SLOT_MIX) << 13 << QStringLiteral("1959 1c79 1ae9 1e09 on Mix Mixer");
        // Here the order counts, unlike with the input and the group: the swapped pair has no
        // parameters, yet the object name is still filled in.
        QTest::newRow("matrix to group") << 1 << int(SLOT_MIX) << 13 << int(SLOT_MIX) << 1 << QStringLiteral("0 0 0 0 on Mix Mixer");
        QTest::newRow("input to stereo main, LR+M")
            << 3 << int(SLOT_INPUT) << 0 << int(SLOT_MIX) << 10 << QStringLiteral("1630 1600 0 16c0 on Input Mixer");
        // In LR+M the mono main has an assign parameter of its own, 1660 against 1630 for the
        // stereo main, while both share level 1600 and pan 16c0.
        QTest::newRow("input to mono main, LR+M")
            << 3 << int(SLOT_INPUT) << 0 << int(SLOT_MIX) << 12 << QStringLiteral("1660 1600 0 16c0 on Input Mixer");
        // In mode 2 the same pair gets the assign parameter 1630, the one the stereo main has in
        // mode 3, so the answer depends on the mode as well as on the channels.
        QTest::newRow("input to mono main, LR+Msum")
            << 2 << int(SLOT_INPUT) << 0 << int(SLOT_MIX) << 12 << QStringLiteral("1630 1600 0 16c0 on Input Mixer");
        QTest::newRow("input 7 to the IEM")
            << 1 << int(SLOT_INPUT) << 7 << int(SLOT_MONITOR) << 1 << QStringLiteral("36a7 0 0 0 on Input Mixer");
        QTest::newRow("mix slot 4 to DCA 2")
            << 1 << int(SLOT_MIX) << 4 << int(SLOT_DCA) << 2 << QStringLiteral("1fb8 0 0 0 on Mix Mixer");
        QTest::newRow("FX send slot 2 to DCA 3")
            << 1 << int(SLOT_FX_SEND) << 2 << int(SLOT_DCA) << 3 << QStringLiteral("100d 0 0 0 on FX Send Mixer 01");
        QTest::newRow("FX send slot 2 to the wedge")
            << 1 << int(SLOT_FX_SEND) << 2 << int(SLOT_MONITOR) << 0 << QStringLiteral("1029 0 0 0 on FX Send Mixer 01");
        QTest::newRow("FX return slot 6 to the stereo aux")
            << 1 << int(SLOT_FX_RETURN) << 6 << int(SLOT_MIX) << 8 << QStringLiteral("1158 1248 11d0 12c0 on FX Return Mixer 02");
        QTest::newRow("MIDI strips have no routing")
            << 1 << int(SLOT_MIDI) << 0 << int(SLOT_MIX) << 0 << QStringLiteral("0 0 0 0 on Mix Mixer");
    }
    void pairs()
    {
        QFETCH(int, mainMode);
        QFETCH(int, firstSlotType);
        QFETCH(int, firstSlot);
        QFETCH(int, secondSlotType);
        QFETCH(int, secondSlot);
        QFETCH(QString, parameters);
        sChannelFixture fixture(channeltest::StandardMixer(UBYTE(mainMode)));
        cRoutingManager manager;
        manager.UpdateMixerConfiguration();
        QCOMPARE(int(manager.GetMainMixMode()), mainMode);
        // Capturing starts after the setup, so that only reports made during the lookup count.
        vxtest::cReportCapture capture;
        QCOMPARE(Parameters(manager, fixture.Slot(eChannelSlotType(firstSlotType), firstSlot),
                            fixture.Slot(eChannelSlotType(secondSlotType), secondSlot)),
                 parameters);
        // A pair without routing is a normal answer: it gives zeros and must not be reported as an
        // error.
        QVERIFY(capture.Errors().isEmpty());
    }

    // Input 5 to the aux with bus number 7 (two mono and two stereo groups and a mono FX send
    // before it).
    void inputToAuxOnBusSeven()
    {
        sChannelFixture fixture(vxtest::MakeMixerConfiguration(2, 2, 1, 0, 1, 0, MAIN_MIX_LR, 0, 0));
        cRoutingManager manager;
        const cChannel* aux = fixture.Channel(STRIP_MONO_AUX, 0);
        // The offset depends on the bus number, so the numbers below hold only if the aux really
        // is on bus 7.
        QCOMPARE(int(aux->GetBusNumber()), 7);
        // The offset 157 is 9d, so the assign parameter is 1cc0 + 9d = 1d5d, two below the 1d5f
        // that pairs() expects for the same input on bus 9.
        QCOMPARE(Parameters(manager, fixture.Slot(SLOT_INPUT, 5), aux),
                 QString::asprintf("%x %x %x %x on Input Mixer", 0x1CC0 + 157, 0x2800 + 157, 0x2260 + 157, 0x2DA0 + 157));
    }

    // A missing channel gives the empty record and offset 0.
    void missingChannels()
    {
        sChannelFixture fixture;
        cRoutingManager manager;
        const cChannel* input = fixture.Slot(SLOT_INPUT, 0);
        QCOMPARE(manager.GetRoutingParams(input, nullptr).mAssignParam, UWORD(0));
        QCOMPARE(manager.GetRoutingParams(nullptr, input).mBusCategory, ROUTING_NONE);
        vxtest::cReportCapture capture;
        // The text put in beforehand shows that the failed call empties the buffer and does not
        // just leave it alone.
        char object[cChannel::kMixerNameSize] = "stale";
        // The record is asked for with both channels present, so the error can come only from the
        // offset call.
        QCOMPARE(manager.GetRoutingParams(input, fixture.Slot(SLOT_MIX, 0)).GetParamOffset(input, nullptr, object), 0);
        QCOMPARE(QByteArray(object), QByteArray());
        QVERIFY(capture.HasError("Routing offset asked without a second channel"));
    }

    // A copy of a record has no alternative; the manager's records keep theirs.
    void copiesLeaveTheAlternative()
    {
        sRoutingParams record(0x1630, 0x1600, 0, 0x16C0, ROUTING_MAIN, ROUTING_INPUT);
        // The copy is finished before it becomes the alternative, so the record does not end up
        // owning itself.
        record.mAlternative = std::make_unique<sRoutingParams>(record);
        const sRoutingParams copy(record);
        QVERIFY(!copy.mAlternative);
        sRoutingParams assigned;
        // The target gets an alternative first; without one, the check below would pass even if
        // the assignment left the old pointer in place.
        assigned.mAlternative = std::make_unique<sRoutingParams>();
        assigned = record;
        QVERIFY(!assigned.mAlternative);
        // The pan value does come across, so the assignment is not simply skipped.
        QCOMPARE(assigned.mPanParam, UWORD(0x16C0));
    }
};

VX_TEST_CLASS(tst_RoutingManager)
} // namespace tst_routingmanager
#include "tst_routingmanager.moc"
