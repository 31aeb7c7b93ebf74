// The USB audio page's own player: it loads the playback module when made and plays through it.
#include "support/testregistry.h"
#include "net/services/ownfiles.h"
#include "touchscreen/forms/usbaudio/usbaudioplayer.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace tst_usbaudioplayer {

// A RIFF WAVE file of `milliseconds` of silence, 16-bit mono at 8 kHz.
QByteArray SilentWave(int milliseconds)
{
    const quint32 samples = quint32(8 * milliseconds);
    const quint32 dataBytes = samples * 2;
    QByteArray wave;
    const auto add32 = [&wave](quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        wave.append(bytes, 4);
    };
    const auto add16 = [&wave](quint16 value) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        wave.append(bytes, 2);
    };
    wave.append("RIFF");
    add32(36 + dataBytes);
    wave.append("WAVEfmt ");
    add32(16);
    add16(1);
    add16(1);
    add32(8000);
    add32(16000);
    add16(2);
    add16(16);
    wave.append("data");
    add32(dataBytes);
    wave.append(QByteArray(int(dataBytes), '\0'));
    return wave;
}

class tst_USBAudioPlayer : public QObject
{
    Q_OBJECT

private slots:
    // A file the player can read reports its length; one it cannot read, or one that is not
    // there, puts the player in its error state. Both go through the loaded module's media player.
    void SourcesThroughThePlaybackModule_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("playable");
        QTest::newRow("two seconds of silence") << SilentWave(2000) << true << true;
        QTest::newRow("not audio") << QByteArray("no audio in here\n").repeated(64) << true << false;
        QTest::newRow("missing") << QByteArray() << false << false;
    }

    void SourcesThroughThePlaybackModule()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        QFETCH(bool, playable);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Track 1.wav"));
        if (exists) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }

        cMultimediaUSBAudioPlayer player;
        QSignalSpy durations(&player, &cUSBAudioPlayer::DurationChanged);
        player.SetCurrentSource(path);
        QCOMPARE(player.GetCurrentSource(), path);
        if (playable) {
            QTRY_VERIFY_WITH_TIMEOUT(player.GetDuration() > 0, 10000);
            QVERIFY(qAbs(player.GetDuration() - 2000) <= 50);
            QVERIFY(!durations.isEmpty());
            QCOMPARE(durations.last().at(0).toLongLong(), player.GetDuration());
            QVERIFY(player.GetState() != USB_AUDIO_ERROR);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(player.GetState(), USB_AUDIO_ERROR, 10000);
            QCOMPARE(player.GetDuration(), 0);
        }
    }

    // A file of the drive reached through a link (its folder swapped for one, or the file itself a
    // link) is not played: what the link leads to is never opened, and the source is in error.
    void ALinkOnTheDriveIsNotFollowed_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("the playback folder") << "VessmarkDravo/USBPlayback";
        QTest::newRow("the file") << "VessmarkDravo/USBPlayback/Track 1.wav";
    }
    void ALinkOnTheDriveIsNotFollowed()
    {
        QFETCH(QString, link);
        QTemporaryDir folder;
        const QString drive = folder.filePath(QStringLiteral("usb"));
        QVERIFY(QDir().mkpath(drive + QStringLiteral("/VessmarkDravo/USBPlayback")));
        // Outside the drive: a playable file, and a folder holding it under the same name.
        const QString outside = folder.filePath(QStringLiteral("outside"));
        QVERIFY(QDir().mkpath(outside));
        QFile wave(outside + QStringLiteral("/Track 1.wav"));
        QVERIFY(wave.open(QIODevice::WriteOnly) && wave.write(SilentWave(2000)) > 0);
        wave.close();
        const QString linked = drive + QLatin1Char('/') + link;
        if (link.endsWith(QLatin1String(".wav"))) {
            QVERIFY(QFile::link(wave.fileName(), linked));
        } else {
            QVERIFY(QDir(linked).removeRecursively());
            QVERIFY(QFile::link(outside, linked));
        }
        SetOwnDriveFolder(drive);

        cMultimediaUSBAudioPlayer player;
        QSignalSpy durations(&player, &cUSBAudioPlayer::DurationChanged);
        const QString path = drive + QStringLiteral("/VessmarkDravo/USBPlayback/Track 1.wav");
        player.SetCurrentSource(path);
        player.Play();
        SetOwnDriveFolder(QString());
        QCOMPARE(player.GetCurrentSource(), path);
        QCOMPARE(player.GetState(), USB_AUDIO_ERROR);
        QCOMPARE(player.GetDuration(), 0);
        QVERIFY(durations.isEmpty());
    }
};

VX_TEST_CLASS(tst_USBAudioPlayer)

} // namespace tst_usbaudioplayer

#include "tst_usbaudioplayer.moc"
