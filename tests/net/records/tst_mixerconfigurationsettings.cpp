#include "net/core/vxnetmessage.h"
#include "net/records/mixerconfigurationsettings.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QByteArray>
#include <QTest>
#include <QTextStream>

namespace tst_mixerconfigurationsettings {

sMixerConfigurationSettings MakeConfig(int mg, int sg, int mfx, int sfx, int ma, int sa, int mc, int sm, int mm)
{
    sMixerConfigurationSettings config;
    config.mNumberOfMonoGroups = static_cast<UBYTE>(mg);
    config.mNumberOfStereoGroups = static_cast<UBYTE>(sg);
    config.mNumberOfMonoFXSends = static_cast<UBYTE>(mfx);
    config.mNumberOfStereoFXSends = static_cast<UBYTE>(sfx);
    config.mNumberOfMonoAuxes = static_cast<UBYTE>(ma);
    config.mNumberOfStereoAuxes = static_cast<UBYTE>(sa);
    config.mMainMixMode = static_cast<UBYTE>(mc);
    config.mNumberOfStereoMatrices = static_cast<UBYTE>(sm);
    config.mNumberOfMonoMatrices = static_cast<UBYTE>(mm);
    return config;
}

// MG = 2, SG = 1, MA = 1, SA = 0, MC = 1 (LR), MM = 0, SM = 1.
sMixerConfigurationSettings SmallConfig()
{
    return MakeConfig(2, 1, 0, 0, 1, 0, 1, 1, 0);
}


class tst_MixerConfigurationSettings : public QObject
{
    Q_OBJECT

private slots:
    void outputBuses_data()
    {
        QTest::addColumn<int>("bus");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mix");
        QTest::addColumn<bool>("stereo");
        QTest::addColumn<QByteArray>("typeName");
        QTest::addColumn<QByteArray>("sideName");
        QTest::addColumn<int>("firstBus"); // GetNumberOfMixChannel of (type, mix)

        QTest::newRow("mono group 0") << 0 << 2 << 0 << false << QByteArray("Mono Group") << QByteArray("") << 0;
        QTest::newRow("mono group 1") << 1 << 2 << 1 << false << QByteArray("Mono Group") << QByteArray("") << 1;
        QTest::newRow("stereo group left") << 2 << 3 << 0 << true << QByteArray("Stereo Group") << QByteArray("Left") << 2;
        QTest::newRow("stereo group right") << 3 << 3 << 0 << true << QByteArray("Stereo Group") << QByteArray("Right") << 2;
        QTest::newRow("mono aux") << 4 << 4 << 0 << false << QByteArray("Mono Aux") << QByteArray("") << 4;
        QTest::newRow("main L") << 5 << 9 << 0 << true << QByteArray("Main") << QByteArray("Left") << 5;
        QTest::newRow("main R") << 6 << 9 << 0 << true << QByteArray("Main") << QByteArray("Right") << 5;
        QTest::newRow("stereo matrix left") << 7 << 11 << 0 << true << QByteArray("Stereo Matrix") << QByteArray("Left") << 7;
        QTest::newRow("stereo matrix right") << 8 << 11 << 0 << true << QByteArray("Stereo Matrix") << QByteArray("Right") << 7;
    }

    void outputBuses()
    {
        QFETCH(int, bus);
        QFETCH(int, type);
        QFETCH(int, mix);
        QFETCH(bool, stereo);
        QFETCH(QByteArray, typeName);
        QFETCH(QByteArray, sideName);
        QFETCH(int, firstBus);

        const sMixerConfigurationSettings config = SmallConfig();
        QCOMPARE(config.GetNumberOfMixOutputs(), 9);
        QCOMPARE(int(config.GetChannelStripTypeForBus(UBYTE(bus))), type);
        QCOMPARE(int(config.GetMixNumberForBus(UBYTE(bus))), mix);
        QCOMPARE(config.IsBusStereo(UBYTE(bus)), stereo);
        QCOMPARE(QByteArray(config.GetBusTypeName(UBYTE(bus))), typeName);
        QVERIFY(config.GetBusSideName(UBYTE(bus)) != nullptr);
        QCOMPARE(QByteArray(config.GetBusSideName(UBYTE(bus))), sideName);
        QVERIFY(config.DoesMixChannelExist(eChannelStripType(type), UBYTE(mix)));
        QCOMPARE(int(config.GetNumberOfMixChannel(eChannelStripType(type), UBYTE(mix))), firstBus);
    }

    void busBeyondTheLastBlock()
    {
        const sMixerConfigurationSettings config = SmallConfig();
        for (int bus : {9, 10, 255}) {
            QCOMPARE(config.GetChannelStripTypeForBus(UBYTE(bus)), STRIP_NONE);
            QCOMPARE(int(config.GetMixNumberForBus(UBYTE(bus))), 0);
            QVERIFY(!config.IsBusStereo(UBYTE(bus)));
            QVERIFY(config.GetBusTypeName(UBYTE(bus)) == nullptr);
            QVERIFY(config.GetBusSideName(UBYTE(bus)) == nullptr);
        }
        // Mixes that the configuration does not have give 255.
        QCOMPARE(int(config.GetNumberOfMixChannel(STRIP_MONO_GROUP, 2)), 255);
        QCOMPARE(int(config.GetNumberOfMixChannel(STRIP_STEREO_MATRIX, 1)), 255);
        QCOMPARE(int(config.GetNumberOfMixChannel(STRIP_MAIN_LR, 2)), 255);
        QCOMPARE(int(config.GetNumberOfMixChannel(STRIP_MONO_MATRIX, 0)), 255);
    }

    void stereoPairAfterAnOddNumberOfMonoBuses()
    {
        // One mono group puts the stereo group on buses 1 and 2: the side follows the pair.
        const sMixerConfigurationSettings config = MakeConfig(1, 1, 0, 0, 0, 0, 0, 0, 0);
        QCOMPARE(QByteArray(config.GetBusSideName(1)), QByteArray("Left"));
        QCOMPARE(QByteArray(config.GetBusSideName(2)), QByteArray("Right"));
    }

    void mainModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("mainSlots");
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("mcCount");
        QTest::addColumn<int>("lrCount");
        QTest::newRow("None") << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("LR") << 1 << 2 << 2 << 0 << 1;
        QTest::newRow("LR+Msum") << 2 << 4 << 3 << 1 << 1;
        QTest::newRow("LR+M") << 3 << 4 << 3 << 1 << 1;
        QTest::newRow("L C R") << 4 << 4 << 3 << 1 << 1;
    }

    void mainModes()
    {
        QFETCH(int, mode);
        QFETCH(int, mainSlots);
        QFETCH(int, active);
        QFETCH(int, mcCount);
        QFETCH(int, lrCount);
        const sMixerConfigurationSettings config = MakeConfig(0, 0, 0, 0, 0, 0, mode, 0, 0);
        QCOMPARE(int(config.GetNumberOfMainMixChannels()), mainSlots);
        QCOMPARE(int(config.GetNumberOfActiveMainMixChannels()), active);
        QCOMPARE(int(config.GetNumberOfChannels(STRIP_MAIN_MC)), mcCount);
        QCOMPARE(int(config.GetNumberOfChannels(STRIP_MAIN_LR)), lrCount);
        QCOMPARE(config.DoesMixChannelExist(STRIP_MAIN_LR, 0), lrCount == 1);
        QCOMPARE(config.DoesMixChannelExist(STRIP_MAIN_MC, 2), mcCount == 1);
        QCOMPARE(int(config.GetNumberOfMixOutputs()), mainSlots);
    }

    void monoMainSlots()
    {
        const sMixerConfigurationSettings config = MakeConfig(0, 0, 0, 0, 0, 0, 2, 0, 0);
        QCOMPARE(config.GetChannelStripTypeForBus(0), STRIP_MAIN_LR);
        QCOMPARE(config.GetChannelStripTypeForBus(1), STRIP_MAIN_LR);
        QCOMPARE(config.GetChannelStripTypeForBus(2), STRIP_MAIN_MC);
        QCOMPARE(config.GetChannelStripTypeForBus(3), STRIP_MAIN_MC);
        QCOMPARE(int(config.GetMixNumberForBus(2)), 2);
        QCOMPARE(int(config.GetMixNumberForBus(3)), 3);
        QVERIFY(!config.IsBusStereo(2));
        QCOMPARE(QByteArray(config.GetBusSideName(3)), QByteArray(""));
        QVERIFY(config.DoesMixChannelExist(STRIP_MAIN_MC, 2));
        QVERIFY(!config.DoesMixChannelExist(STRIP_MAIN_MC, 3));
        QCOMPARE(int(config.GetNumberOfMixChannel(STRIP_MAIN_MC, 2)), 2);
        QCOMPARE(int(config.GetNumberOfMixChannel(STRIP_MAIN_LR, 0)), 0);
    }

    void unknownModesAndTypesAreReported()
    {
        vxtest::cReportCapture capture;
        const sMixerConfigurationSettings config = MakeConfig(1, 1, 1, 1, 1, 1, 7, 1, 1);
        QCOMPARE(int(config.GetNumberOfMainMixChannels(5)), 0);
        QCOMPARE(int(config.GetNumberOfActiveMainMixChannels()), 0);
        QCOMPARE(capture.CountErrors("Unknown Main Mix Mode"), 2);

        capture.Clear();
        const sMixerConfigurationSettings valid = MakeConfig(1, 1, 1, 1, 1, 1, 1, 1, 1);
        // Wedge and IEM are answered silently.
        QCOMPARE(int(valid.GetNumberOfChannels(STRIP_MONO_WEDGE)), 255);
        QVERIFY(!valid.DoesMixChannelExist(STRIP_STEREO_IEM, 0));
        QVERIFY(!valid.DoesMixChannelExist(STRIP_NONE, 0));
        QCOMPARE(int(valid.GetNumberOfMixChannel(STRIP_MONO_FX_SEND, 0)), 255);
        QVERIFY(capture.Errors().isEmpty());

        QCOMPARE(int(valid.GetNumberOfChannels(STRIP_MONO_FX_SEND)), 255);
        QVERIFY(capture.HasError("Not Valid Function for this type of channel: 6"));
        QVERIFY(!valid.DoesMixChannelExist(eChannelStripType(1), 0));
        QVERIFY(capture.HasError("Checking Mix exists for unhandled type 1"));
        capture.Clear();
        QCOMPARE(int(valid.GetNumberOfMixChannel(eChannelStripType(12), 0)), 255);
        QVERIFY(capture.HasError("Not Valid Function for this type of channel"));
        QCOMPARE(int(valid.GetBusNumberForMix(STRIP_MONO_MATRIX, 0)), 0);
        QVERIFY(capture.HasError("Asked for a bus for an invalid channel strip type: 10"));
    }

    void engineMixNumbering_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("bus");
        // MG 1, SG 2, MFx 3, SFx 1, MA 2, SA 1, MC 2: mono group 0; stereo groups 1-4;
        // mono FX 5-7; mono auxes 8-9; stereo FX 10-11; stereo aux 12-13; mains from 14.
        QTest::newRow("mono group") << 2 << 0 << 0;
        QTest::newRow("stereo group 1") << 3 << 1 << 3;
        QTest::newRow("mono FX 2") << 6 << 2 << 7;
        QTest::newRow("mono aux 1") << 4 << 1 << 9;
        QTest::newRow("stereo FX 0") << 7 << 0 << 10;
        QTest::newRow("stereo aux 0") << 5 << 0 << 12;
        QTest::newRow("main LR") << 9 << 0 << 14;
        QTest::newRow("main M") << 8 << 2 << 16;
    }

    void engineMixNumbering()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(int, bus);
        const sMixerConfigurationSettings config = MakeConfig(1, 2, 3, 1, 2, 1, 2, 1, 1);
        QCOMPARE(int(config.GetBusNumberForMix(eChannelStripType(type), UBYTE(number))), bus);
        QCOMPARE(int(config.GetNumberOfMixBuses()), 18);
        QCOMPARE(int(config.GetNumberOfMixOutputs()), 16);
    }

    void stripKeyOverloads()
    {
        const sMixerConfigurationSettings config = SmallConfig();
        const sChannelStripKey matrix{STRIP_STEREO_MATRIX, 0};
        const sChannelStripKey missing{STRIP_MONO_AUX, 1};
        QVERIFY(config.DoesMixChannelExist(matrix));
        QVERIFY(!config.DoesMixChannelExist(missing));
        QCOMPARE(int(config.GetNumberOfMixChannel(matrix)), 7);
        QCOMPARE(int(config.GetBusNumberForMix(sChannelStripKey{STRIP_MONO_AUX, 0})), 4);
    }

    void validity_data()
    {
        QTest::addColumn<sMixerConfigurationSettings>("config");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty") << MakeConfig(0, 0, 0, 0, 0, 0, 0, 0, 0) << true;
        QTest::newRow("8 FX sends") << MakeConfig(0, 0, 4, 4, 0, 0, 1, 0, 0) << true;
        QTest::newRow("9 FX sends") << MakeConfig(0, 0, 5, 4, 0, 0, 0, 0, 0) << false;
        QTest::newRow("20 outputs") << MakeConfig(8, 6, 0, 0, 0, 0, 0, 0, 0) << true;
        QTest::newRow("21 outputs") << MakeConfig(9, 6, 0, 0, 0, 0, 0, 0, 0) << false;
        QTest::newRow("matrices count as outputs") << MakeConfig(0, 0, 0, 0, 0, 0, 4, 8, 1) << false;
        QTest::newRow("30 send buses") << MakeConfig(0, 0, 0, 8, 10, 0, 4, 0, 0) << true;
        QTest::newRow("31 send buses") << MakeConfig(0, 0, 0, 8, 11, 0, 4, 0, 0) << false;
    }

    void validity()
    {
        QFETCH(sMixerConfigurationSettings, config);
        QFETCH(bool, valid);
        QCOMPARE(config.IsValid(), valid);
    }

    void copyAndCompare()
    {
        const sMixerConfigurationSettings a = MakeConfig(1, 2, 3, 4, 5, 6, 2, 7, 8);
        sMixerConfigurationSettings b;
        QVERIFY(a != b);
        b = a;
        QVERIFY(a == b);
        b.mNumberOfMonoMatrices = 9;
        QVERIFY(a != b);
    }

    void messageForm()
    {
        const sMixerConfigurationSettings config = MakeConfig(1, 2, 3, 5, 6, 7, 4, 1, 2);
        cVXNetMessage message;
        config.ToMessage(message);
        QCOMPARE(int(message.GetLength()), 9);
        const UBYTE expected[] = {1, 2, 3, 5, 6, 7, 2, 1, 4};
        for (int i = 0; i < 9; ++i)
            QCOMPARE(int(message.GetUBYTE(UWORD(i))), int(expected[i]));

        sMixerConfigurationSettings read;
        QCOMPARE(read.UnpackMessage(message), 9);
        QCOMPARE(read, config);

        // Packing at an offset, as the discovery objects do before their flag byte.
        cVXNetMessage longer(13);
        QCOMPARE(int(config.PackMessage(longer, 3)), 12);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(int(longer.GetUBYTE(UWORD(3 + i))), int(expected[i]));
    }

    void shortMessageIsRefused()
    {
        vxtest::cReportCapture capture;
        const sMixerConfigurationSettings original = MakeConfig(1, 1, 1, 1, 1, 1, 1, 1, 1);
        sMixerConfigurationSettings config = original;
        cVXNetMessage message(8);
        for (int i = 0; i < 8; ++i)
            message.SetUBYTE(9, UWORD(i));
        QCOMPARE(config.UnpackMessage(message), 0);
        QCOMPARE(config, original);
        QCOMPARE(capture.Errors().size(), 1); // one refusal, no read past the payload

        capture.Clear();
        QCOMPARE(int(original.PackMessage(message, 0)), 0);
        QCOMPARE(int(message.GetUBYTE(0)), 9);
        QCOMPARE(capture.Errors().size(), 1);
    }

    void textForm()
    {
        const sMixerConfigurationSettings config = MakeConfig(1, 2, 3, 4, 5, 6, 3, 7, 8);
        QString text;
        {
            QTextStream out(&text);
            config.WriteToText(out);
        }
        QCOMPARE(text, QStringLiteral("1\n1\n2\n3\n4\n5\n6\n3\n7\n8\n"));

        sMixerConfigurationSettings read;
        QTextStream in(&text);
        QVERIFY(read.ReadFromText(in));
        QCOMPARE(read, config);
    }

    void textFormOfAnotherVersionLeavesTheRecord()
    {
        vxtest::cReportCapture capture;
        const sMixerConfigurationSettings original = MakeConfig(1, 2, 3, 4, 5, 6, 3, 7, 8);
        sMixerConfigurationSettings config = original;
        QString text = QStringLiteral("2\n0\n0\n0\n0\n0\n0\n0\n0\n0\n");
        QTextStream in(&text);
        QVERIFY(!config.ReadFromText(in));
        QCOMPARE(config, original);
        QVERIFY(capture.HasError("Invalid Version Number"));
    }

    void textFormLineThatIsNoNumberReadsAsZero()
    {
        sMixerConfigurationSettings config = MakeConfig(1, 2, 3, 4, 5, 6, 3, 7, 8);
        QString text = QStringLiteral("1\r\n4\r\nabc\r\n0\r\n0\r\n8\r\n0\r\n1\r\n0\r\n2\r\n");
        QTextStream in(&text);
        QVERIFY(config.ReadFromText(in));
        QCOMPARE(config, MakeConfig(4, 0, 0, 0, 8, 0, 1, 0, 2));
    }
};

VX_TEST_CLASS(tst_MixerConfigurationSettings)

} // namespace tst_mixerconfigurationsettings

#include "tst_mixerconfigurationsettings.moc"
