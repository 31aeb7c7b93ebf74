// The link base: direction by the master flag, numbered names, the path-length rule, the order of
// CreateLinks, and that commands reach the system builder; and the remote-audio status kind, whose
// unit object stays the source in both modes.
#include "editor/links/linktesthelpers.h"
#include "editor/links/quorldeviceremoteparameterlink.h"
#include "editor/links/remoteparameterlink.h"
#include "editor/links/remoteparameterlinkmanager.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <cstring>
#include <string>

namespace tst_remoteparameterlink {

using vxlinktest::cCommandRecorder;
using vxlinktest::Describe;

// A kind that ties one object: two methods, the second one way and without a present value.
class cOneObjectTestLink : public cRemoteParameterLink
{
public:
    // The call list is optional and not owned. A test that passes one must keep it alive as long
    // as the link.
    explicit cOneObjectTestLink(std::string objectName, QStringList* calls = nullptr)
        : mObjectName(std::move(objectName))
        , mCalls(calls)
    {
    }

    void LinkParameters(bool unlink) override
    {
        // A null list switches the notes off, so tests that look only at the commands can leave it
        // out.
        if (mCalls)
            *mCalls << QStringLiteral("LinkParameters %1").arg(unlink);
        sParameterLinkingCommand command;
        // The paths are filled once and shared by both commands below. This is why an overlong
        // path is reported once per side and not once per method.
        SetLinkPaths(mObjectName.c_str(), command);
        command.mSendCurrentValue = 1;
        command.mUnlink = unlink ? 1 : 0;
        // Method numbers start at 0x1000: index 640 is 0x280 and gives 0x1280, index 680 is 0x2A8
        // and gives 0x12a8. These are the hex numbers in the expected texts.
        QueueMethod(command, MethodOf(cParameterIndex(640)));
        // The same command is reused for the second method, so the flag has to be cleared before
        // queueing. The first command must still show s1 and the second s0.
        command.mSendCurrentValue = 0;
        QueueMethod(command, MethodOf(cParameterIndex(680)), false);
    }

    void LinkConfigurationParameters() override
    {
        // Notes the prefix and master flag as the link holds them at this moment, which shows that
        // CreateLinks stored both before it called this hook.
        if (mCalls)
            *mCalls << QStringLiteral("LinkConfigurationParameters %1 %2")
                           .arg(QString::fromStdString(GetPathPrefix()))
                           .arg(IsMaster());
    }

    // The numbered form, for the name test.
    QString NumberedName(const char* format, UBYTE index)
    {
        sParameterLinkingCommand command;
        SetNumberedLinkPaths(format, command, index);
        // Only the destination is read. The name test never calls CreateLinks, so no unit prefix
        // can appear in the result.
        return QString::fromLatin1(command.mDestinationPath);
    }

private:
    std::string mObjectName;
    QStringList* mCalls;
};

// Qt Test runs a test function once for each row of the function with the same name and the ending
// _data. Each run builds its own runtime, recorder and link, so nothing carries over between rows.
class tst_RemoteParameterLink : public QObject
{
    Q_OBJECT

private slots:
    void directionFollowsTheMasterFlag_data()
    {
        QTest::addColumn<bool>("master");
        QTest::addColumn<QStringList>("expected");
        // In the texts, s is mSendCurrentValue and u is mUnlink. The b value follows the last
        // argument of QueueMethod: 1 when it is left out, 0 for the second method, which passes
        // false.
        QTest::newRow("slave: the unit's object is the source")
            << false
            << QStringList { QStringLiteral("192.168.1.1/Mix Mixer:1280 -> Mix Mixer:1280 s1 u0 p0 b1"),
                             QStringLiteral("192.168.1.1/Mix Mixer:12a8 -> Mix Mixer:12a8 s0 u0 p0 b0") };
        // Only the side that carries the prefix changes; methods and flags are the same as in the
        // slave row.
        QTest::newRow("master: the editor's object is the source")
            << true
            << QStringList { QStringLiteral("Mix Mixer:1280 -> 192.168.1.1/Mix Mixer:1280 s1 u0 p0 b1"),
                             QStringLiteral("Mix Mixer:12a8 -> 192.168.1.1/Mix Mixer:12a8 s0 u0 p0 b0") };
    }

    void directionFollowsTheMasterFlag()
    {
        QFETCH(bool, master);
        QFETCH(QStringList, expected);
        // The runtime provides the system builder that the link queues to, so it has to exist
        // before CreateLinks runs.
        vxtest::cTestRuntime runtime;
        cCommandRecorder recorder;
        cOneObjectTestLink link("Mix Mixer");
        // The count is compared as a difference, so entries the builder already lists do not
        // disturb the check.
        const int before = GetSystemBuilder()->GetListedCount();
        link.CreateLinks("192.168.1.1/", master);
        QCOMPARE(Describe(recorder.Commands()), expected);
        // Both went to the run's system builder.
        QCOMPARE(link.GetLinkSystemBuilder(), GetSystemBuilder());
        QCOMPARE(GetSystemBuilder()->GetListedCount() - before, 2);
    }

    void createLinksStoresThenLinksThenLinksTheConfiguration()
    {
        vxtest::cTestRuntime runtime;
        cCommandRecorder recorder;
        QStringList calls;
        cOneObjectTestLink link("Mix Mixer", &calls);
        link.CreateLinks("10.1.2.3/", true);
        // A bool given to arg prints as 0 or 1: the first 0 is the unlink flag, the last 1 the
        // master flag.
        QCOMPARE(calls, (QStringList { QStringLiteral("LinkParameters 0"),
                                       QStringLiteral("LinkConfigurationParameters 10.1.2.3/ 1") }));
        QCOMPARE(link.GetPathPrefix(), std::string("10.1.2.3/"));
        QVERIFY(link.IsMaster());

        // Unlinking only sets the flag; the paths stay.
        recorder.Clear();
        // Called directly, without a new CreateLinks, so the direction and prefix must come from
        // what the link stored earlier.
        link.LinkParameters(true);
        QCOMPARE(Describe(recorder.Commands().front()),
                 QStringLiteral("Mix Mixer:1280 -> 10.1.2.3/Mix Mixer:1280 s1 u1 p0 b1"));
    }

    void numberedNamesCountFromOne()
    {
        vxtest::cTestRuntime runtime;
        cOneObjectTestLink link("unused");
        // The index counts from zero and the name from one: index 4 becomes 5, which %02d prints
        // as 05.
        QCOMPARE(link.NumberedName("Gate, Input Channel %02d", 4), QStringLiteral("Gate, Input Channel 05"));
        QCOMPARE(link.NumberedName("FX Manager %02d", 7), QStringLiteral("FX Manager 08"));
        QCOMPARE(link.NumberedName("Surface Strip, MIDI %02d", 31), QStringLiteral("Surface Strip, MIDI 32"));
        // A format without a conversion names one object for every index.
        QCOMPARE(link.NumberedName("AutoMicMixer", 40), QStringLiteral("AutoMicMixer"));
    }

    void longPathsAreReportedAndCut_data()
    {
        // The prefix "10.0.0.1/" has 9 characters: the source is 9 longer than the destination.
        QTest::addColumn<int>("nameLength");
        // The report counts are given per side, since the two paths differ in length and can pass
        // the limit separately.
        QTest::addColumn<int>("sourceReports");
        QTest::addColumn<int>("destinationReports");
        // 117 + 9 = 126 characters, the longest source that passes without a report.
        QTest::newRow("source 126") << 117 << 0 << 0;
        // 118 + 9 = 127 characters still fit, but a path of exactly 127 cannot be told from a cut
        // one and is reported too.
        QTest::newRow("source 127: reported, kept whole") << 118 << 1 << 0;
        QTest::newRow("source 130: reported, cut to 127") << 121 << 1 << 0;
        // Here the bare name reaches the limit as well. The source has 136 characters and is cut,
        // while the destination keeps all 127.
        QTest::newRow("destination 127") << 127 << 1 << 1;
        QTest::newRow("destination 130") << 130 << 1 << 1;
    }

    void longPathsAreReportedAndCut()
    {
        QFETCH(int, nameLength);
        QFETCH(int, sourceReports);
        QFETCH(int, destinationReports);
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        cCommandRecorder recorder;
        // The running alphabet makes neighbouring characters differ, so a shifted or repeated
        // piece would fail the comparison, not just a wrong length.
        std::string name;
        for (int i = 0; i < nameLength; ++i)
            name += static_cast<char>('a' + i % 26);
        const std::string source = "10.0.0.1/" + name;
        cOneObjectTestLink link(name);
        // As slave the prefix belongs to the source, so the destination is the bare name.
        link.CreateLinks("10.0.0.1/", false);

        // The paths are set once for the object's two commands: one report per side; both
        // commands are still queued.
        QCOMPARE(recorder.Commands().size(), std::size_t(2));
        QCOMPARE(capture.CountErrors(QStringLiteral("Source Path name truncated due to a possible buffer overflow")),
                 sourceReports);
        QCOMPARE(capture.CountErrors(
                     QStringLiteral("Destination Path name truncated due to a possible buffer overflow")),
                 destinationReports);
        const sParameterLinkingCommand& command = recorder.Commands().front();
        // substr leaves a shorter string whole, so the same comparison serves rows with and
        // without a cut.
        QCOMPARE(std::string(command.mSourcePath), source.substr(0, 127));
        QCOMPARE(std::string(command.mDestinationPath), name.substr(0, 127));
    }

    void withoutASystemBuilderNothingIsQueued()
    {
        vxtest::cReportCapture capture;
        cCommandRecorder recorder;
        cOneObjectTestLink link("Mix Mixer");
        // No runtime is created in this test, which leaves the link without a system builder.
        QCOMPARE(link.GetLinkSystemBuilder(), static_cast<cSystemBuilder*>(nullptr));
        link.CreateLinks("192.168.1.1/", false);
        // One report for each of the two QueueMethod calls. The text names both paths, so they are
        // filled in before the builder is looked for.
        QCOMPARE(capture.CountErrors(QStringLiteral("No system builder for link 192.168.1.1/Mix Mixer -> Mix Mixer")),
                 2);
    }

    void remoteAudioStatusesKeepTheUnitAsSource_data()
    {
        QTest::addColumn<bool>("master");
        QTest::newRow("slave") << false;
        QTest::newRow("master") << true;
    }

    void remoteAudioStatusesKeepTheUnitAsSource()
    {
        QFETCH(bool, master);
        vxtest::cTestRuntime runtime;
        cCommandRecorder recorder;
        cQuorlDeviceRemoteParameterLink link;
        link.CreateLinks("192.168.1.1/", master);
        QStringList expected;
        // The expected list is built without looking at the master flag, so both rows demand the
        // same direction. A single arg call replaces both %1 places with the method in hex.
        for (int method = 0x1000; method <= 0x1003; ++method)
            expected << QStringLiteral("192.168.1.1/Quorl Device Status Repeater:%1 -> "
                                       "Quorl Device Status Repeater:%1 s1 u0 p0 b1")
                            .arg(method, 0, 16);
        QCOMPARE(Describe(recorder.Commands()), expected);

        // Nothing on a closed connection; the unlink pass flags every command.
        recorder.Clear();
        link.ConnectionClosed();
        QVERIFY(recorder.Commands().empty());
        // Four methods, so four commands. The closed connection does not keep the link from
        // queueing when it is asked directly.
        link.LinkParameters(true);
        QCOMPARE(recorder.Commands().size(), std::size_t(4));
        for (const sParameterLinkingCommand& command : recorder.Commands())
            QCOMPARE(command.mUnlink, UBYTE(1));
    }

    void thePatchKindsTieTheirObjects_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QList<int>>("methods");
        // 0x1000 to 0x1064 are 101 methods; without the three left out, 98 commands are expected.
        QList<int> mapper;
        for (int m = 0x1000; m <= 0x1064; ++m)
            if (m != 0x104A && m != 0x104D && m != 0x104E)
                mapper << m;
        QList<int> polarity;
        for (int m = 0x1000; m <= 0x1017; ++m)
            polarity << m;
        // The upper methods come in pairs 0x40 apart: 0x1018, 0x1058, 0x1019, 0x1059 and so on up
        // to 0x1057, 0x1097. With the 24 single ones before them that makes 152, and the
        // comparison is sensitive to this order.
        for (int m = 0x1018; m <= 0x1057; ++m)
            polarity << m << m + 0x40;
        const QList<int> four = { 0x1000, 0x1001, 0x1002, 0x1003 };
        QTest::newRow("channel mapper") << int(LINK_CHANNEL_MAPPER) << "Channel Mapper" << mapper;
        QTest::newRow("output polarity") << int(LINK_OUTPUT_POLARITY) << "Output Socket Polarity" << polarity;
        QTest::newRow("signal generator") << int(LINK_SIGNAL_GEN) << "Signal Generator Manager" << four;
        QTest::newRow("direct outputs") << int(LINK_DIRECT_OUTPUT) << "Global Direct Outputs" << four;
    }
    void thePatchKindsTieTheirObjects()
    {
        QFETCH(int, kind);
        QFETCH(QString, object);
        QFETCH(QList<int>, methods);
        vxtest::cTestRuntime runtime;
        cCommandRecorder recorder;
        std::unique_ptr<cRemoteParameterLink> link =
            cRemoteParameterLinkManager::CreateLinkKind(static_cast<eRemoteParameterLinkKind>(kind));
        // Stops the run here when the manager makes no link for the kind, before the pointer is
        // used.
        QVERIFY(link);
        link->CreateLinks("10.0.0.2/", false);
        QStringList expected;
        for (int method : methods)
            expected << QStringLiteral("10.0.0.2/%1:%2 -> %1:%2 s1 u0 p0 b1").arg(object).arg(method, 0, 16);
        QCOMPARE(Describe(recorder.Commands()), expected);
    }

    void handFilledPathsFollowTheLengthRule()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        cCommandRecorder recorder;
        cQuorlDeviceRemoteParameterLink link;
        // 98 + 28 characters: 126, the longest path that is not reported; 99 + 28 is reported.
        link.CreateLinks(std::string(97, '1') + "/", true);
        QCOMPARE(capture.Errors().size(), 0);
        link.CreateLinks(std::string(110, '1') + "/", true);
        // One report for four commands, as the paths are filled once per CreateLinks. The shorter
        // search text also matches, since it is part of the message.
        QCOMPARE(capture.CountErrors(QStringLiteral("Source Path name truncated")), 1);
        // The recorder was not cleared in between: four commands from each of the two CreateLinks
        // calls.
        QCOMPARE(recorder.Commands().size(), std::size_t(8));
        QCOMPARE(std::strlen(recorder.Commands().back().mSourcePath), std::size_t(127));
        // The prefix takes 111 of the 127 characters, so 16 of the name's 28 remain. The cut falls
        // at the end of the path and the prefix stays complete.
        QVERIFY(std::string(recorder.Commands().back().mSourcePath).starts_with(std::string(110, '1') + "/Quorl"));
    }
};

VX_TEST_CLASS(tst_RemoteParameterLink)

} // namespace tst_remoteparameterlink

#include "tst_remoteparameterlink.moc"
