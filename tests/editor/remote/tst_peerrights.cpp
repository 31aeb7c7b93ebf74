// The console's own data against a greeted peer on its object port (a raw client that greets, as
// any host on the network could), on the headless unit: without a login the peer's library clear
// and addition at location 1, mixer configuration and scene store are each refused with one report
// that names its connection, and Library.dat, the configuration and the scenes stay as they were.
// Once a peer has logged in (registered its connection as an editor does after its login) the
// same messages change them; a peer beside it that never logged in stays refused.
#include "editor/remote/greetedpeer.h"
#include "editor/unit/unitprocess.h"
#include "model/scenes/patchmanager.h"
#include "net/core/vxnetmessage.h"
#include "support/mixerconfigurations.h"
#include "support/testregistry.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace tst_peerrights {

using vxremotetest::cGreetedPeer;
using vxremotetest::LibraryKey;
using vxremotetest::LibraryPayload;
using vxunittest::cUnitProcess;

constexpr int kWaitMs = 10000;
constexpr UWORD kLibraryClear = 0x1000;
constexpr UWORD kLibraryAdded = 0x1002;
constexpr UWORD kSetMixerConfiguration = 0x102;
constexpr UWORD kStoredScene = 7;
const QString kNoLogin = QStringLiteral("refused: neither the unit's link nor logged in");

QByteArray MixerConfigurationPayload(const sMixerConfigurationSettings& configuration)
{
    cVXNetMessage message(sMixerConfigurationSettings::kMessageSize);
    configuration.PackMessage(message, 0);
    return QByteArray(reinterpret_cast<const char*>(message.GetPayloadPointer(0)),
                      sMixerConfigurationSettings::kMessageSize)
           + char(0);
}

class tst_PeerRights : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(mData.isValid());
        QVERIFY(mUnit.Start({ "--data-dir", mData.path(), "--mixer-config", "2,1,4,2,4,2,2,1,1" }));
        // The user's own library, stored on the unit's own pages.
        mUnit.Command("set Library_Manager 1002 " + LibraryPayload(LibraryKey("VoxWarm", 1), { "\x01\x02" }).toHex());
        QVERIFY(WaitForLibraryFile([](const QByteArray& text) { return text.contains("VoxWarm"); }));
        mUnit.Command("get Torv_Box_Identification 1003");
        QVERIFY(mUnit.WaitForLine(QStringLiteral("CURRENT Torv Box Identification 0x1003 "), kWaitMs));
        mConfigurationAtStart = ConfigurationLine();
        mScenesAtStart = Scenes();
        QVERIFY(!mScenesAtStart.split(',').contains(QString::number(kStoredScene)));
        mStranger = std::make_unique<cGreetedPeer>(mUnit.Port());
    }
    void cleanupTestCase()
    {
        mStranger.reset();
        mUnit.Command("quit");
    }

    void peerWithoutALoginChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<int>("method");
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("library clear at location 1") << QByteArray("Library Manager") << int(kLibraryClear)
                                                     << QByteArray(1, char(1));
        QTest::newRow("library added at location 1")
            << QByteArray("Library Manager") << int(kLibraryAdded) << LibraryPayload(LibraryKey("Peer Gate", 1), { "\x01\x02" });
        QTest::newRow("mixer configuration")
            << QByteArray("Torv Box Identification") << int(kSetMixerConfiguration)
            << MixerConfigurationPayload(vxtest::MakeMixerConfiguration(2, 0, 4, 0, 4, 0, 1, 0, 1));
        QTest::newRow("scene store") << QByteArray("Patch Manager") << int(cPatchManager::M_PATCH_STORE)
                                     << vxremotetest::Word(kStoredScene);
    }

    void peerWithoutALoginChangesNothing()
    {
        QFETCH(QByteArray, object);
        QFETCH(int, method);
        QFETCH(QByteArray, payload);
        const UWORD handle = mStranger->Find(object);
        QVERIFY(handle != 0);
        const QByteArray libraryBefore = LibraryFile();
        const QString naming = QStringLiteral("%1: message 0x%2 from connection ")
                                   .arg(QString::fromLatin1(object), QString::number(method, 16).toUpper().rightJustified(4, '0'));
        const int reports = mUnit.CountLines(kNoLogin);

        mStranger->Send(handle, UWORD(method), payload);
        QVERIFY(mUnit.WaitForLine(kNoLogin, kWaitMs, reports + 1));
        if (method == cPatchManager::M_PATCH_STORE)
            QCOMPARE(mStranger->WaitForAnswerFrom(handle), UWORD(M_REPLY_FAIL));
        // What came after the refusal has been handled too: the unit answers the next find.
        QVERIFY(mStranger->Find("Editor Connection Manager") != 0);

        const QStringList refused = mUnit.LinesWith(kNoLogin).mid(reports);
        QCOMPARE(refused.size(), 1);
        QVERIFY2(refused.first().contains(naming), qPrintable(refused.first()));
        QVERIFY2(refused.first().contains(QStringLiteral("(127.0.0.1)")), qPrintable(refused.first()));
        QCOMPARE(LibraryFile(), libraryBefore);
        QVERIFY(LibraryFile().contains("VoxWarm"));
        QCOMPARE(ConfigurationLine(), mConfigurationAtStart);
        QVERIFY(!mUnit.HasLine(QStringLiteral("New Mixer Configuration: MG = 2, SG = 0")));
        QCOMPARE(Scenes(), mScenesAtStart);
    }

    void loggedInPeerChangesThem()
    {
        cGreetedPeer editor(mUnit.Port());
        const UWORD editors = editor.Find("Editor Connection Manager");
        QVERIFY(editors != 0);
        editor.Send(editors, 0x101, {});
        const UWORD libraries = editor.Find("Library Manager");
        const UWORD box = editor.Find("Torv Box Identification");
        const UWORD scenes = editor.Find("Patch Manager");
        QVERIFY(libraries != 0 && box != 0 && scenes != 0);
        const int refusals = mUnit.CountLines(QStringLiteral(" refused: "));

        editor.Send(libraries, kLibraryClear, QByteArray(1, char(1)));
        editor.Send(libraries, kLibraryAdded, LibraryPayload(LibraryKey("Peer Gate", 1), { "\x01\x02" }));
        QVERIFY(WaitForLibraryFile(
            [](const QByteArray& text) { return text.contains("Peer Gate") && !text.contains("VoxWarm"); }));

        editor.Send(box, kSetMixerConfiguration,
                    MixerConfigurationPayload(vxtest::MakeMixerConfiguration(2, 0, 4, 0, 4, 0, 1, 0, 1)));
        QVERIFY(mUnit.WaitForLine(QStringLiteral("New Mixer Configuration: MG = 2, SG = 0, MFx = 4, SFx = 0"), kWaitMs));
        QVERIFY(vxtest::WaitUntil([&] { return ConfigurationLine() != mConfigurationAtStart; }, kWaitMs));

        editor.Send(scenes, cPatchManager::M_PATCH_STORE, vxremotetest::Word(kStoredScene));
        QCOMPARE(editor.WaitForAnswerFrom(scenes, 30000), UWORD(M_REPLY_OK));
        QVERIFY(Scenes().split(',').contains(QString::number(kStoredScene)));
        QCOMPARE(mUnit.CountLines(QStringLiteral(" refused: ")), refusals);

        // The login is the editor's connection's alone: the peer beside it is still refused.
        const int reports = mUnit.CountLines(kNoLogin);
        mStranger->Send(mStranger->Find("Library Manager"), kLibraryClear, QByteArray(1, char(1)));
        QVERIFY(mUnit.WaitForLine(kNoLogin, kWaitMs, reports + 1));
        QVERIFY(LibraryFile().contains("Peer Gate"));
    }

private:
    // The unit's own library file (location 1) in its data folder.
    QByteArray LibraryFile() const
    {
        QDirIterator files(mData.path(), { QStringLiteral("Library.dat") }, QDir::Files, QDirIterator::Subdirectories);
        if (!files.hasNext())
            return {};
        QFile file(files.next());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool WaitForLibraryFile(const std::function<bool(const QByteArray&)>& holds) const
    {
        return vxtest::WaitUntil([&] { return holds(LibraryFile()); }, kWaitMs);
    }
    // The last value of the mixer configuration parameter the unit printed.
    QString ConfigurationLine() const
    {
        const QStringList lines = mUnit.LinesWith(QStringLiteral("CURRENT Torv Box Identification 0x1003 "));
        return lines.isEmpty() ? QString() : lines.last().section(' ', 0, -2);
    }
    QString Scenes()
    {
        const int before = mUnit.CountLines(QStringLiteral("SCENES"));
        mUnit.Command("scenes");
        if (!mUnit.WaitForLine(QStringLiteral("SCENES"), kWaitMs, before + 1))
            return QStringLiteral("no answer");
        return mUnit.LinesWith(QStringLiteral("SCENES")).last().mid(7);
    }

    QTemporaryDir mData;
    cUnitProcess mUnit;
    std::unique_ptr<cGreetedPeer> mStranger;
    QString mConfigurationAtStart;
    QString mScenesAtStart;
};

VX_TEST_CLASS(tst_PeerRights)

} // namespace tst_peerrights

#include "tst_peerrights.moc"
