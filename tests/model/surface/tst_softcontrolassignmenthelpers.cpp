/*
 * Checks how a channel strip key, a type plus a number, is turned into the net object and
 * parameter number that control its mute, PAFL, gain or sends, and likewise for effect units and
 * tap delay meters. The helpers are a shared singleton whose answers depend on the mixer and input
 * configuration, so tests of strip lookups call Configure before they ask. A failed lookup gives 0
 * or an empty name, with or without an error report, and the tests pin which of these applies.
 */
#include "model/fx/fxprogramdefine.h"
#include "model/surface/softcontrolassignmenthelpers.h"
#include "support/mixerconfigurations.h"
#include "support/nettesthelpers.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_softcontrolassignmenthelpers {

using vxtest::cReportCapture;

// MG 0, SG 0, MFx 1, SFx 1, MA 2, SA 0: engine buses mono FX 0, auxes 1-2, stereo FX 3-4.
void Configure(UBYTE mainMode, bool linkPair2)
{
    // Changes the singleton that the tests then read through Instance(), so both the mixer and the
    // input settings are written each time and no link is left over from an earlier row.
    cSoftControlAssignmentHelpers& helpers = *cSoftControlAssignmentHelpers::Instance();
    helpers.SetMixerConfiguration(vxtest::MakeMixerConfiguration(0, 0, 1, 1, 2, 0, mainMode, 1, 1));
    sInputConfigurationSettings inputs {};
    // Index 2 is a pair, not a channel: it covers inputs 4 and 5.
    inputs.mStereoLinks[2] = linkPair2 ? 1 : 0;
    helpers.SetInputConfiguration(inputs);
}

sChannelStripKey Key(eChannelStripType type, int number)
{
    sChannelStripKey key;
    key.mStripType = type;
    key.mStripNumber = UBYTE(number);
    return key;
}

class tst_softcontrolassignmenthelpers : public QObject
{
    Q_OBJECT

private slots:
    // Strip types are stored as int, because QFETCH needs a type known to Qt's meta-type system
    // and the column types must match it exactly.
    void parameters_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("kind"); // 0 mute, 1 PAFL, 2 gain
        QTest::addColumn<int>("parameter");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("error");
        // When linked, input 5 is controlled through the first channel of its pair, so the offset
        // is 4. Unlinked, it keeps its own offset of 5.
        QTest::newRow("input 5 linked") << true << int(STRIP_INPUT) << 5 << 0 << 0x1690 + 4 << "Input Mixer" << "";
        QTest::newRow("input 5 unlinked") << false << int(STRIP_INPUT) << 5 << 0 << 0x1690 + 5 << "Input Mixer" << "";
        QTest::newRow("stereo FX send 0") << false << int(STRIP_STEREO_FX_SEND) << 0 << 1 << 0x1004 + 1
                                          << "FX Send Mixer 01" << "";
        // Two returns share a mixer: 3 / 2 is 1, and names count from 1, which gives "02".
        QTest::newRow("FX return 3 mute") << false << int(STRIP_FX_RETURN) << 3 << 0 << 0x108C + 2
                                          << "FX Return Mixer 02" << "";
        QTest::newRow("DCA 4 gain") << false << int(STRIP_DCA) << 4 << 2 << 0x1000 + 4 << "DCA Levels and Mutes" << "";
        QTest::newRow("aux 2 PAFL") << false << int(STRIP_MONO_AUX) << 1 << 1 << 0x1F78 + 1 << "Mix Mixer" << "";
        QTest::newRow("wedge mute") << false << int(STRIP_MONO_WEDGE) << 0 << 0 << 0x1001 << "Monitor Mixer" << "";
        QTest::newRow("IEM PAFL") << false << int(STRIP_STEREO_IEM) << 0 << 1 << 0 << "Monitor Mixer"
                                  << "Cannot PAFL a monitor channel";
        // The inputs end at 47. One past them is quietly unknown, with no parameter, name or
        // error, whereas PAFL on an IEM also gives 0 but reports an error and still has an object
        // name.
        QTest::newRow("input 48") << false << int(STRIP_INPUT) << 48 << 0 << 0 << "" << "";
    }
    void parameters()
    {
        QFETCH(bool, linked);
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(int, kind);
        QFETCH(int, parameter);
        QFETCH(QString, object);
        QFETCH(QString, error);
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        Configure(MAIN_MIX_LR, linked);
        const cSoftControlAssignmentHelpers& helpers = *cSoftControlAssignmentHelpers::Instance();
        const sChannelStripKey key = Key(eChannelStripType(type), number);
        // Created after Configure, so it captures the reports of the lookups and not those of the
        // setup.
        cReportCapture reports;
        const UWORD result = kind == 0 ? helpers.GetMuteParameter(key)
            : kind == 1                ? helpers.GetPAFLParameter(key)
                                       : helpers.GetGainParameter(key);
        QCOMPARE(int(result), parameter);
        QVERIFY(QString::fromStdString(helpers.NetObjectName(key)).endsWith(object));
        // Needed beside endsWith, since any name ends with an empty string. Without it the row for
        // input 48 would accept whatever came back.
        QCOMPARE(helpers.NetObjectName(key).empty(), object.isEmpty());
        if (error.isEmpty())
            QVERIFY(reports.Errors().isEmpty());
        else
            QVERIFY(reports.HasError(error));
        // 49 is the odd half of a pair and would map to 48, but it lies past the inputs and comes
        // back unchanged.
        QCOMPARE(int(helpers.GetFirstChannelOfPair(49)), 49);
    }

    void sends()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        Configure(MAIN_MIX_LR, false);
        const cSoftControlAssignmentHelpers& helpers = *cSoftControlAssignmentHelpers::Instance();
        // FX return 3 to aux 2 (engine bus 2): the odd return's half of its mixer.
        QCOMPARE(int(helpers.GetSendGainParameter(Key(STRIP_FX_RETURN, 3), Key(STRIP_MONO_AUX, 1))), 0x1200 + 2 + 60);
        QCOMPARE(QByteArray(helpers.SendGainNetObjectName(Key(STRIP_FX_RETURN, 3), Key(STRIP_MONO_AUX, 1)).c_str()),
                 QByteArray("FX Return Mixer 02"));
        cReportCapture reports;
        QCOMPARE(int(helpers.GetSendGainParameter(Key(STRIP_MONO_MATRIX, 0), Key(STRIP_MONO_AUX, 0))), 0);
        // The numbers in these texts are eChannelStripType values, so renumbering the enum breaks
        // the checks. The source is judged against the destination: an input can't feed a matrix,
        // and a matrix can't feed an aux.
        QVERIFY(reports.HasError("Cannot send channel type 10 to Aux/FX Send channel"));
        QVERIFY(helpers.SendGainNetObjectName(Key(STRIP_MONO_MATRIX, 0), Key(STRIP_MONO_AUX, 0)).empty());
        QCOMPARE(int(helpers.GetSendGainParameter(Key(STRIP_INPUT, 0), Key(STRIP_DCA, 0))), 0);
        QVERIFY(reports.HasError("Cannot send to channel type 13"));
        QCOMPARE(int(helpers.GetSendGainParameter(Key(STRIP_INPUT, 0), Key(STRIP_MONO_MATRIX, 0))), 0);
        QVERIFY(reports.HasError("Cannot send channel type 1 to Matrix channel"));
    }

    void mainsAndFXUnits_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("same");
        // The centre or mono main counts as the same mix as LR in the LR+Msum and LCR modes. In
        // LR+M it is a mix of its own.
        QTest::newRow("LR+M") << int(MAIN_MIX_LR_M) << false;
        QTest::newRow("LR+Msum") << int(MAIN_MIX_LR_MSUM) << true;
        QTest::newRow("LCR") << int(MAIN_MIX_LCR) << true;
    }
    void mainsAndFXUnits()
    {
        QFETCH(int, mode);
        QFETCH(bool, same);
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        Configure(UBYTE(mode), false);
        const cSoftControlAssignmentHelpers& helpers = *cSoftControlAssignmentHelpers::Instance();
        QCOMPARE(helpers.IsSameMix(Key(STRIP_MAIN_LR, 0), Key(STRIP_MAIN_MC, 0)), same);
        // Filled beforehand so that the last check can tell a buffer left alone from one that was
        // cleared.
        char name[cSoftControlAssignmentHelpers::kNameSize] = "untouched";
        cReportCapture reports;
        helpers.GetFXUnitNetObjectName(name, 8);
        QVERIFY(reports.HasError("FXUnit 8 is not valid"));
        QCOMPARE(QByteArray(name), QByteArray("untouched"));
    }

    void tapDelayMeters()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        const cSoftControlAssignmentHelpers& helpers = *cSoftControlAssignmentHelpers::Instance();
        // Units 2 and 3 share the effect meter block at 0x1331: taps at 10/11 (even), 12/13 (odd).
        QCOMPARE(helpers.GetTapDelayMeterParameter(IFX_STEREO_DELAY, 2, true), UWORD(0x133B));
        QCOMPARE(helpers.GetTapDelayMeterParameter(IFX_STEREO_DELAY, 3, true), UWORD(0x133D));
        QCOMPARE(helpers.GetTapDelayMeterParameter(IFX_STEREO_DELAY, 3, false), UWORD(0x133E));
        cReportCapture reports;
        // An effect without tap meters is an ordinary case and gives 0 without a report, while a
        // unit number out of range gives 0 and an error.
        QCOMPARE(helpers.GetTapDelayMeterParameter(IFX_HALL, 3, true), UWORD(0));
        QCOMPARE(reports.Errors().size(), 0);
        QCOMPARE(helpers.GetTapDelayMeterParameter(IFX_STEREO_DELAY, 8, true), UWORD(0));
        QVERIFY(reports.HasError("FXUnit 8 is not valid"));
    }
};

VX_TEST_CLASS(tst_softcontrolassignmenthelpers)
} // namespace tst_softcontrolassignmenthelpers
#include "tst_softcontrolassignmenthelpers.moc"
