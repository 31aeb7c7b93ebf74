// The channel strip of each audio source and target, the counts of the types, and the key as a
// queued-signal argument.
#include "net/records/audiostripkeys.h"
#include "support/testregistry.h"

#include <QObject>
#include <QTest>

namespace tst_audiostripkeys {

class cKeyEmitter : public QObject
{
    Q_OBJECT

signals:
    void Keys(QList<QList<sChannelStripKey>> keys);
};

class tst_AudioStripKeys : public QObject
{
    Q_OBJECT

private slots:
    void counts()
    {
        int sources = 0;
        for (int type = 0; type < 32; ++type)
            sources += AudioSourceCount(static_cast<eAudioSourceType>(type));
        int targets = 0;
        for (int type = 0; type < 32; ++type)
            targets += AudioTargetCount(static_cast<eAudioTargetType>(type));
        QCOMPARE(sources, 656);
        QCOMPARE(targets, 546);
        QCOMPARE(int(AudioSourceCount(SOURCE_MIX_INSERT_SENDS)), 0);
        QCOMPARE(int(AudioSourceCount(SOURCE_RESERVED_28)), 0);
        QCOMPARE(int(AudioTargetCount(TARGET_REMOTE_OUTPUTS)), 64);
    }

    void sourceKeys_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("keyType");
        QTest::addColumn<int>("keyNumber");
        QTest::newRow("local input") << 0 << 3 << 0 << 0;
        QTest::newRow("direct output") << 3 << 47 << 1 << 47;
        QTest::newRow("direct output beyond the count") << 3 << 48 << 0 << 0;
        QTest::newRow("stereo group right") << 9 << 7 << 3 << 3;
        QTest::newRow("stereo aux insert send") << 20 << 4 << 5 << 2;
        QTest::newRow("main left") << 12 << 0 << 9 << 0;
        QTest::newRow("main right") << 12 << 1 << 9 << 0;
        QTest::newRow("mono/centre main") << 12 << 2 << 8 << 2;
        QTest::newRow("main insert send beyond the count") << 21 << 3 << 0 << 0;
        QTest::newRow("mono matrix") << 22 << 19 << 10 << 19;
        QTest::newRow("stereo matrix") << 14 << 19 << 11 << 9;
        QTest::newRow("utility") << 15 << 4 << 0 << 0;
        QTest::newRow("fx unit output") << 24 << 9 << 0 << 0;
        QTest::newRow("fx send mono") << 25 << 1 << 6 << 1;
        QTest::newRow("fx send stereo") << 25 << 3 << 7 << 1;
        QTest::newRow("fx send beyond the configuration") << 25 << 4 << 0 << 0;
        QTest::newRow("wedge") << 26 << 0 << 14 << 0;
        QTest::newRow("iem right") << 29 << 1 << 15 << 0;
        QTest::newRow("reserved") << 27 << 0 << 0 << 0;
        QTest::newRow("unknown type") << 40 << 0 << 0 << 0;
    }

    // With two mono and two stereo FX sends.
    void sourceKeys()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(int, keyType);
        QFETCH(int, keyNumber);
        sMixerConfigurationSettings configuration;
        configuration.mNumberOfMonoFXSends = 2;
        configuration.mNumberOfStereoFXSends = 2;
        const sChannelStripKey key =
            AudioSourceToChannelStripKey(static_cast<eAudioSourceType>(type), UBYTE(number), configuration);
        QCOMPARE(key, (sChannelStripKey { eChannelStripType(keyType), UBYTE(keyNumber) }));
    }

    void targetKeys_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("keyType");
        QTest::addColumn<int>("keyNumber");
        QTest::newRow("no target") << 0 << 0 << 0 << 0;
        QTest::newRow("channel input") << 1 << 7 << 1 << 7;
        QTest::newRow("fx return right") << 3 << 15 << 12 << 7;
        QTest::newRow("stereo aux insert return left") << 8 << 4 << 5 << 4;
        QTest::newRow("stereo aux insert return right") << 9 << 4 << 5 << 4;
        QTest::newRow("stereo group ext input beyond the count") << 16 << 10 << 0 << 0;
        QTest::newRow("main insert return right") << 10 << 1 << 9 << 0;
        QTest::newRow("mono/centre main ext input") << 20 << 2 << 8 << 2;
        QTest::newRow("stereo matrix ext input") << 23 << 9 << 11 << 9;
        QTest::newRow("local output") << 24 << 0 << 0 << 0;
        QTest::newRow("pafl") << 29 << 1 << 0 << 0;
        QTest::newRow("unknown type") << 31 << 0 << 0 << 0;
    }

    void targetKeys()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(int, keyType);
        QFETCH(int, keyNumber);
        QCOMPARE(AudioTargetToChannelStripKey(static_cast<eAudioTargetType>(type), UBYTE(number)),
                 (sChannelStripKey { eChannelStripType(keyType), UBYTE(keyNumber) }));
    }

    // A queued signal carries the key lists whole.
    void keysTravelInQueuedSignals()
    {
        RegisterChannelStripKeyMetaTypes();
        QCOMPARE(QMetaType::fromName("sChannelStripKey"), QMetaType::fromType<sChannelStripKey>());
        cKeyEmitter emitter;
        QList<QList<sChannelStripKey>> received;
        QObject receiver;
        connect(&emitter, &cKeyEmitter::Keys, &receiver,
                [&received](QList<QList<sChannelStripKey>> keys) { received = keys; }, Qt::QueuedConnection);
        const QList<QList<sChannelStripKey>> sent { { { STRIP_INPUT, 3 }, { STRIP_MAIN_LR, 0 } }, {} };
        emit emitter.Keys(sent);
        QVERIFY(received.isEmpty());
        QTRY_COMPARE(received, sent);
    }
};

VX_TEST_CLASS(tst_AudioStripKeys)

} // namespace tst_audiostripkeys

#include "tst_audiostripkeys.moc"
