// The link manager: it makes every kind, serves them in order (the ganging kind first), never
// queues an unlink command for a closed connection or a new one, and gives up a command whose
// object is missing alone, linking it once the object has come.
#include "editor/links/ammremoteparameterlink.h"
#include "editor/links/channelmapperremoteparameterlink.h"
#include "editor/links/linktesthelpers.h"
#include "editor/links/peqattributesremoteparameterlink.h"
#include "editor/links/quorldeviceremoteparameterlink.h"
#include "editor/links/remoteparameterlinkmanager.h"
#include "net/core/systembuilder.h"
#include "support/nettesthelpers.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"
#include "support/testregistry.h"

#include <QTest>
#include <memory>

namespace tst_remoteparameterlinkmanager {

using vxlinktest::cCommandRecorder;
using vxlinktest::Describe;

// A kind that notes every call in a shared log and ties one method of its own object.
class cLoggingTestLink : public cRemoteParameterLink
{
public:
    // The log is held by reference and written to even in the destructor, so it must be declared
    // before the manager that owns the links.
    cLoggingTestLink(const char* name, QStringList& log)
        : mName(name)
        , mLog(log)
    {
    }
    ~cLoggingTestLink() override { mLog << mName + QStringLiteral(" deleted"); }

    void CreateLinks(const std::string& pathPrefix, bool master) override
    {
        // Noted before the base class runs, so that this entry stands ahead of the ones its hooks
        // add.
        mLog << QStringLiteral("%1 CreateLinks %2 %3").arg(mName, QString::fromStdString(pathPrefix)).arg(master);
        // The base class stores prefix and direction and then calls the two link hooks. Without
        // this call no command would be queued and no LinkConfiguration entry would follow.
        cRemoteParameterLink::CreateLinks(pathPrefix, master);
    }
    // Only notes the call and does not pass it to the base class. What the tests see cleared after
    // a closed connection is therefore not the work of this override.
    void ConnectionClosed() override { mLog << mName + QStringLiteral(" ConnectionClosed"); }
    // Adds nothing to the log; this call is visible only through the queued command.
    void LinkParameters(bool unlink) override
    {
        sParameterLinkingCommand command;
        // The temporary from toLatin1 lives until the end of this statement, so the pointer is
        // valid during the call but must not be kept.
        SetLinkPaths(mName.toLatin1().constData(), command);
        command.mSendCurrentValue = 1;
        command.mUnlink = unlink ? 1 : 0;
        // Index 0 is method 0x1000, the 1000 in the expected texts.
        QueueMethod(command, MethodOf(cParameterIndex(0)));
    }
    void LinkConfigurationParameters() override { mLog << mName + QStringLiteral(" LinkConfiguration"); }
    void UnlinkConfigurationParameters() override { mLog << mName + QStringLiteral(" UnlinkConfiguration"); }

private:
    QString mName;
    QStringList& mLog;
};

// Builds a manager from three listed links and a separate ganging link, all writing to the same
// log, so that the order between links can be read from one list.
std::unique_ptr<cRemoteParameterLinkManager> MakeLoggingManager(QStringList& log)
{
    std::vector<std::unique_ptr<cRemoteParameterLink>> links;
    links.push_back(std::make_unique<cLoggingTestLink>("Input Type PEQ Attributes", log));
    // An empty entry in the middle checks that the manager drops it: the tests expect three links,
    // with Mix Mixer and Input Mixer still in order.
    links.push_back(nullptr);
    links.push_back(std::make_unique<cLoggingTestLink>("Mix Mixer", log));
    links.push_back(std::make_unique<cLoggingTestLink>("Input Mixer", log));
    return std::make_unique<cRemoteParameterLinkManager>(std::move(links),
                                                         std::make_unique<cLoggingTestLink>("Channel Ganging", log));
}

class tst_RemoteParameterLinkManager : public QObject
{
    Q_OBJECT

private slots:
    void makesEveryKind()
    {
        vxtest::cTestRuntime runtime;
        cRemoteParameterLinkManager manager;
        // The ganging kind is not part of this count; the manager holds it apart and returns it
        // from GetGangingLink.
        QCOMPARE(manager.GetNumberOfLinks(), std::size_t(kNumberOfListedLinkKinds));
        // The list in the kinds' order: the PEQ attributes first, the mic mixer last.
        QVERIFY(dynamic_cast<cPEQAttributesRemoteParameterLink*>(manager.GetLink(0)));
        // The kind's value doubles as its index in the list, so a new kind has to be placed at the
        // same position in both.
        QVERIFY(dynamic_cast<cChannelMapperRemoteParameterLink*>(manager.GetLink(LINK_CHANNEL_MAPPER)));
        QVERIFY(dynamic_cast<cQuorlDeviceRemoteParameterLink*>(manager.GetLink(LINK_QUORL_DEVICE)));
        QVERIFY(dynamic_cast<cAMMRemoteParameterLink*>(manager.GetLink(LINK_AMM)));
        // The first index behind the list gives null, not an access out of range.
        QCOMPARE(manager.GetLink(manager.GetNumberOfLinks()), static_cast<cRemoteParameterLink*>(nullptr));
        QVERIFY(manager.GetGangingLink() != nullptr);

        // Every kind has its class.
        QCOMPARE(QString::fromLatin1(cRemoteParameterLinkManager::GetLinkKindName(LINK_PEQ_ATTRIBUTES)),
                 QStringLiteral("cPEQAttributesRemoteParameterLink"));
        QCOMPARE(QString::fromLatin1(cRemoteParameterLinkManager::GetLinkKindName(LINK_AMM)),
                 QStringLiteral("cAMMRemoteParameterLink"));
        QCOMPARE(QString::fromLatin1(cRemoteParameterLinkManager::GetLinkKindName(LINK_CHANNEL_GANGING)),
                 QStringLiteral("cChannelGangingRemoteParameterLink"));
        QCOMPARE(cRemoteParameterLinkManager::GetLinkKindName(kNumberOfLinkKinds), static_cast<const char*>(nullptr));
        // Runs over every kind including the ganging one, so a kind added to the enum without a
        // case in CreateLinkKind fails here.
        for (int kind = 0; kind < kNumberOfLinkKinds; ++kind)
            QVERIFY(cRemoteParameterLinkManager::CreateLinkKind(static_cast<eRemoteParameterLinkKind>(kind)));
        // kNumberOfLinkKinds is the count and thus the first value that is no kind; both the name
        // and the link are null for it.
        QCOMPARE(cRemoteParameterLinkManager::CreateLinkKind(kNumberOfLinkKinds), nullptr);
    }

    void servesTheGangingKindFirstThenTheListInOrder()
    {
        vxtest::cTestRuntime runtime;
        cCommandRecorder recorder;
        QStringList log;
        auto manager = MakeLoggingManager(log);
        // Four entries were passed in the list and one of them was null.
        QCOMPARE(manager->GetNumberOfLinks(), std::size_t(3));

        manager->CreateLinks("192.168.1.1/", false);
        // Each link finishes its whole CreateLinks, configuration included, before the next one
        // starts.
        QCOMPARE(log, (QStringList { QStringLiteral("Channel Ganging CreateLinks 192.168.1.1/ 0"),
                                     QStringLiteral("Channel Ganging LinkConfiguration"),
                                     QStringLiteral("Input Type PEQ Attributes CreateLinks 192.168.1.1/ 0"),
                                     QStringLiteral("Input Type PEQ Attributes LinkConfiguration"),
                                     QStringLiteral("Mix Mixer CreateLinks 192.168.1.1/ 0"),
                                     QStringLiteral("Mix Mixer LinkConfiguration"),
                                     QStringLiteral("Input Mixer CreateLinks 192.168.1.1/ 0"),
                                     QStringLiteral("Input Mixer LinkConfiguration") }));
        // The commands come in the same order as the calls, one for each link, with the ganging
        // command in front.
        QCOMPARE(Describe(recorder.Commands()),
                 (QStringList { QStringLiteral("192.168.1.1/Channel Ganging:1000 -> Channel Ganging:1000 s1 u0 p0 b1"),
                                QStringLiteral("192.168.1.1/Input Type PEQ Attributes:1000 -> Input Type PEQ "
                                               "Attributes:1000 s1 u0 p0 b1"),
                                QStringLiteral("192.168.1.1/Mix Mixer:1000 -> Mix Mixer:1000 s1 u0 p0 b1"),
                                QStringLiteral("192.168.1.1/Input Mixer:1000 -> Input Mixer:1000 s1 u0 p0 b1") }));

        log.clear();
        manager->UnlinkConfigurationParameters();
        manager->LinkConfigurationParameters();
        // Four links with two calls each. Entries 0 to 3 are the unlink calls and 4 to 7 the link
        // calls, so every link is untied before the first is tied again.
        QCOMPARE(log.size(), 8);
        QCOMPARE(log.first(), QStringLiteral("Channel Ganging UnlinkConfiguration"));
        QCOMPARE(log[3], QStringLiteral("Input Mixer UnlinkConfiguration"));
        QCOMPARE(log[4], QStringLiteral("Channel Ganging LinkConfiguration"));
    }

    void aClosedConnectionQueuesNothingAndANewOneLinksEverythingAgain()
    {
        vxtest::cTestRuntime runtime;
        cCommandRecorder recorder;
        QStringList log;
        auto manager = MakeLoggingManager(log);
        manager->CreateLinks("192.168.1.1/", false);
        // Kept for its size only: the next connection goes to another unit in the other direction,
        // so the texts themselves will differ.
        const QStringList first = Describe(recorder.Commands());

        log.clear();
        // Emptied before closing, so whatever is found afterwards can only come from
        // ConnectionClosed.
        recorder.Clear();
        manager->ConnectionClosed();
        QCOMPARE(log, (QStringList { QStringLiteral("Channel Ganging ConnectionClosed"),
                                     QStringLiteral("Input Type PEQ Attributes ConnectionClosed"),
                                     QStringLiteral("Mix Mixer ConnectionClosed"),
                                     QStringLiteral("Input Mixer ConnectionClosed") }));
        QVERIFY(recorder.Commands().empty());

        // The next connection (another unit, as master) queues everything again; no unlink ever.
        manager->CreateLinks("10.0.0.9/", true);
        // The same manager is used again without being rebuilt, and the closed connection must not
        // have cost it a link.
        QCOMPARE(recorder.Commands().size(), std::size_t(first.size()));
        for (const sParameterLinkingCommand& command : recorder.Commands()) {
            // QCOMPARE wants the same type on both sides, hence the cast of the literal.
            QCOMPARE(command.mUnlink, UBYTE(0));
            // As master the unit is the destination, so the new prefix is expected there. An
            // address left over from the first connection would show up here.
            QVERIFY(QString::fromLatin1(command.mDestinationPath).startsWith(QStringLiteral("10.0.0.9/")));
        }
    }

    // One object of three is missing: its command alone is given up, with one report, and the
    // command behind it is linked; once the object exists the given-up command is linked too. A
    // closed connection forgets what was given up.
    void aMissingObjectGivesUpItsCommandAloneUntilItComes()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture reports;
        QStringList log;
        auto manager = MakeLoggingManager(log);
        // The probes stand in for the real objects under the names the links use. Mix Mixer is
        // left out on purpose: it is second in the list, so Input Mixer shows that the queue goes
        // on behind a missing object.
        auto ganging = std::make_unique<vxtest::cRecordingProbe>("Channel Ganging");
        auto attributes = std::make_unique<vxtest::cRecordingProbe>("Input Type PEQ Attributes");
        auto inputs = std::make_unique<vxtest::cRecordingProbe>("Input Mixer");

        // An empty prefix names the local objects on both sides.
        manager->CreateLinks("", false);
        // The commands are worked off after CreateLinks has returned, so the results may be read
        // only once the runtime is drained.
        runtime.Drain();
        QVERIFY(!GetSystemBuilder()->IsBusy());
        QCOMPARE(ganging->UpdateRequests(), 1);
        QCOMPARE(attributes->UpdateRequests(), 1);
        QCOMPARE(inputs->UpdateRequests(), 1);
        QCOMPARE(Describe(cRemoteParameterLink::GetGivenUpCommands()),
                 QStringList { QStringLiteral("Mix Mixer:1000 -> Mix Mixer:1000 s1 u0 p0 b1") });
        // The quotes and the name belong to the text searched for, so a report about another
        // object would not count.
        QCOMPARE(reports.CountErrors(QStringLiteral("Link given up, object not found: \"Mix Mixer\"")), 1);
        QCOMPARE(reports.CountErrors(QStringLiteral("Can't find")), 0);

        // Still missing: given up again without a second report.
        QCOMPARE(manager->RelinkGivenUpCommands(), 1);
        runtime.Drain();
        // The command is back in the list once, not twice, so repeated tries do not make the list
        // grow.
        QCOMPARE(cRemoteParameterLink::GetGivenUpCommands().size(), std::size_t(1));
        // The capture has run since the start of the test, so 1 is the total of both tries.
        QCOMPARE(reports.CountErrors(QStringLiteral("Link given up")), 1);

        // The object comes (a configuration change built it): the re-tie links it.
        auto mixes = std::make_unique<vxtest::cRecordingProbe>("Mix Mixer");
        // The test links only note this call and queue nothing, so the command that reaches the
        // new object must come from the manager's own second try.
        manager->LinkConfigurationParameters();
        runtime.Drain();
        QCOMPARE(mixes->UpdateRequests(), 1);
        QVERIFY(cRemoteParameterLink::GetGivenUpCommands().empty());

        // After the connection closed nothing is queued again.
        mixes.reset();
        manager->CreateLinks("", false);
        runtime.Drain();
        QCOMPARE(cRemoteParameterLink::GetGivenUpCommands().size(), std::size_t(1));
        manager->ConnectionClosed();
        QVERIFY(cRemoteParameterLink::GetGivenUpCommands().empty());
        // Nothing is left to queue, so the count is 0.
        QCOMPARE(manager->RelinkGivenUpCommands(), 0);
    }

    // While connected, a mixer configuration change of the user interface links what was given up.
    void aMixerConfigurationChangeLinksWhatWasGivenUp()
    {
        vxtest::cTestRuntime runtime;
        // The holder is a single shared instance that this test brings to life, so the test also
        // has to destroy it at the end.
        cKivUIManagerHolder* holder = cKivUIManagerHolder::Instance();
        QStringList log;
        auto manager = MakeLoggingManager(log);
        auto ganging = std::make_unique<vxtest::cRecordingProbe>("Channel Ganging");
        auto attributes = std::make_unique<vxtest::cRecordingProbe>("Input Type PEQ Attributes");
        auto inputs = std::make_unique<vxtest::cRecordingProbe>("Input Mixer");
        manager->CreateLinks("", false);
        runtime.Drain();
        QCOMPARE(cRemoteParameterLink::GetGivenUpCommands().size(), std::size_t(1));

        // The object must exist before the change is announced, because the change is what starts
        // the new try.
        auto mixes = std::make_unique<vxtest::cRecordingProbe>("Mix Mixer");
        // The manager is not called by the test here; the holder alone has to bring about the new
        // try.
        holder->HandleMixerConfigurationChange(false);
        runtime.Drain();
        QCOMPARE(mixes->UpdateRequests(), 1);
        QVERIFY(cRemoteParameterLink::GetGivenUpCommands().empty());

        // The manager goes first, while the holder still exists, and then the shared instances are
        // destroyed so that they do not reach into later tests.
        manager.reset();
        cKivUIManagerHolder::DestroyInstance();
        cImageManager::DestroyInstance();
    }

    void deletesTheListInOrderThenTheGangingKind()
    {
        vxtest::cTestRuntime runtime;
        QStringList log;
        auto manager = MakeLoggingManager(log);
        // The links write their last entries during this reset; the log still exists, as it was
        // declared earlier.
        manager.reset();
        // The ganging link is served first but deleted last, so the order of deletion is not
        // simply the reverse of the order of calls.
        QCOMPARE(log, (QStringList { QStringLiteral("Input Type PEQ Attributes deleted"),
                                     QStringLiteral("Mix Mixer deleted"), QStringLiteral("Input Mixer deleted"),
                                     QStringLiteral("Channel Ganging deleted") }));
    }
};

VX_TEST_CLASS(tst_RemoteParameterLinkManager)

} // namespace tst_remoteparameterlinkmanager

#include "tst_remoteparameterlinkmanager.moc"
