/*
 * Checks that source changes seen by the channel mapper discovery reach the strips and the channel
 * selector in the right order. One recorder plays both listeners and writes to a single list, so
 * strip and selector calls can be compared as one sequence. The first test calls the mapper's
 * change hooks directly, while the second posts table messages and lets the runtime deliver them.
 * In both, the mapper is built and the runtime drained before the list is cleared, so start-up
 * traffic stays out of the comparisons.
 */
#include "model/surface/kt3900channelmapperdiscovery.h"
#include "net/identity/identitytesthelpers.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QStringList>
#include <QTest>

namespace tst_kt3900channelmapperdiscovery {

using identitytest::cRecordingStageBoxDiscovery;

class cRecordingStrips : public cSurfaceSourceStrips, public cSurfaceSourceSelector
{
public:
    void InputSourceChanged(UBYTE input, bool aboutToChange) override
    {
        // The flag prints as 1 before the change and 0 after it, so "strip input 3 1" followed by
        // "strip input 3 0" is one complete change of input 3.
        mCalls << QStringLiteral("strip input %1 %2").arg(input).arg(aboutToChange);
    }
    void MixSourceChanged(UBYTE mix, bool aboutToChange) override
    {
        mCalls << QStringLiteral("strip mix %1 %2").arg(mix).arg(aboutToChange);
    }
    void RefreshInputStripSources() override { mCalls << QStringLiteral("refresh inputs"); }
    void RefreshMixStripSources() override { mCalls << QStringLiteral("refresh mixes"); }
    // This overload has no flag because it belongs to the selector; the different prefix keeps its
    // entries apart from those of the strip overload.
    void InputSourceChanged(UBYTE input) override { mCalls << QStringLiteral("selector input %1").arg(input); }
    void MixSourceChanged(UBYTE mix) override { mCalls << QStringLiteral("selector mix %1").arg(mix); }

    QStringList mCalls;
};

class tst_kt3900channelmapperdiscovery : public QObject
{
    Q_OBJECT

private slots:
    void sourceChangesReachStripsAndSelector()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture reports;
        identitytest::cFakeChannelMapper unit;
        cRecordingStageBoxDiscovery box("Box Discovery", "", false);
        sMixerConfigurationSettings configuration;
        configuration.mNumberOfMonoGroups = 2;
        configuration.mNumberOfStereoGroups = 1;
        configuration.mMainMixMode = MAIN_MIX_LR;
        // The group counts must be known before buses can be worked out: two mono groups take
        // buses 0 and 1, the stereo group 2 and 3, which puts the main on 4 and 5.
        box.Receive(0x1002, identitytest::ConfigurationPayload(configuration));
        cRecordingStrips strips;
        // The mapper is declared after the box and the strips it points to, so it is destroyed
        // before them.
        cKT3900ChannelMapperDiscovery mapper(cKT3900ChannelMapperDiscovery::kObjectName, &box, &strips);
        runtime.Drain();
        strips.mCalls.clear();

        // Before the selector exists the strips still hear of changes.
        const sAudioSource table[48] {};
        mapper.AboutToChangeSource(0, table, 3, STRIP_NONE);
        mapper.HaveChangedSource(0, table, 3, STRIP_NONE);
        QCOMPARE(strips.mCalls, QStringList({ "strip input 3 1", "strip input 3 0" }));

        mapper.SetChannelSelector(&strips);
        // Cleared again so that anything recorded while the selector was being set does not count.
        strips.mCalls.clear();
        mapper.AboutToChangeSource(0, table, 3, STRIP_NONE);
        mapper.HaveChangedSource(0, table, 3, STRIP_NONE);
        // The selector hears of the finished change alone, after the strips; the announcement
        // beforehand goes just to the strips.
        QCOMPARE(strips.mCalls, QStringList({ "strip input 3 1", "strip input 3 0", "selector input 3" }));

        // The stereo main (buses 4 and 5 after two mono groups and a stereo group), a stereo
        // group (2, 3), a mono group (1), and a group that does not exist.
        strips.mCalls.clear();
        mapper.HaveChangedSource(4, table, 0, STRIP_MAIN_MC);
        mapper.HaveChangedSource(4, table, 0, STRIP_STEREO_GROUP);
        // An announced mono group gives one strip entry and no selector entry. Index 5 on the next
        // line lies beyond the two configured mono groups, so it must add nothing.
        mapper.AboutToChangeSource(4, table, 1, STRIP_MONO_GROUP);
        mapper.HaveChangedSource(4, table, 5, STRIP_MONO_GROUP);
        QCOMPARE(strips.mCalls, QStringList({ "strip mix 4 0", "selector mix 4", "strip mix 5 0", "selector mix 5",
                                              "strip mix 2 0", "selector mix 2", "strip mix 3 0", "selector mix 3",
                                              "strip mix 1 1" }));

        // Other events change nothing; event 7 is reported.
        strips.mCalls.clear();
        // Events 0 and 4 are left out because they are the ones shown above to produce calls.
        for (UBYTE event : { 1, 2, 3, 5, 6 }) {
            mapper.AboutToChangeSource(event, table, 0, STRIP_MONO_GROUP);
            mapper.HaveChangedSource(event, table, 0, STRIP_MONO_GROUP);
        }
        QVERIFY(strips.mCalls.isEmpty());
        QCOMPARE(reports.Errors().size(), 0);
        mapper.AboutToChangeSource(7, table, 0, STRIP_NONE);
        mapper.HaveChangedSource(7, table, 0, STRIP_NONE);
        QVERIFY(reports.HasError("Unknown patching event!"));
        QVERIFY(reports.HasError("Unknown patching event! Event = 7"));
        QVERIFY(strips.mCalls.isEmpty());
    }

    void aTableMessageRefreshesTheStrips()
    {
        vxtest::cTestRuntime runtime;
        identitytest::cFakeChannelMapper unit;
        cRecordingStageBoxDiscovery box("Box Discovery", "", false);
        cRecordingStrips strips;
        cKT3900ChannelMapperDiscovery mapper(cKT3900ChannelMapperDiscovery::kObjectName, &box, &strips);
        mapper.SetChannelSelector(&strips);
        runtime.Drain();
        strips.mCalls.clear();
        // The table has 48 entries of two bytes, so entry 3 starts at byte 6. Giving it 1 and 7
        // makes it differ from an all-zero entry.
        std::vector<UBYTE> payload(96, 0);
        payload[2 * 3] = 1;
        payload[2 * 3 + 1] = 7;
        runtime.Post(vxtest::MakeMessage(mapper.GetHandle(), 0x1000, payload));
        runtime.Drain();
        // Every changed entry is told (the unit's own table may differ in more entries), then
        // the input strips refresh once.
        QVERIFY(strips.mCalls.contains("strip input 3 1"));
        QVERIFY(strips.mCalls.contains("selector input 3"));
        QCOMPARE(strips.mCalls.count("refresh inputs"), 1);
        // The refresh has to come last, after the calls for the single entries.
        QCOMPARE(strips.mCalls.last(), QString("refresh inputs"));
        strips.mCalls.clear();
        runtime.Post(vxtest::MakeMessage(mapper.GetHandle(), 0x1000 + 17, std::vector<UBYTE>(128, 0)));
        runtime.Drain();
        QVERIFY(strips.mCalls.contains("refresh mixes"));
    }
};

VX_TEST_CLASS(tst_kt3900channelmapperdiscovery)
} // namespace tst_kt3900channelmapperdiscovery
#include "tst_kt3900channelmapperdiscovery.moc"
