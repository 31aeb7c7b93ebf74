// Every link kind the manager builds names only objects that the editor's own model registers, so
// that connecting never stalls the system builder on a missing object; a kind left out names at
// least one object that does not exist yet, or waits for the test unit program (the list of kinds
// stays honest as the model grows).
#include "editor/app/editorprogram.h"
#include "editor/app/kivapplication.h"
#include "editor/links/linktesthelpers.h"
#include "editor/links/remoteparameterlinkmanager.h"
#include "net/core/registryrouter.h"
#include "net/identity/discovery.h"
#include "net/transport/networkconnection.h"
#include "ui/managers/kivuimanagerholder.h"
#include "support/freeport.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QHostAddress>
#include <QSet>
#include <QTest>
#include <memory>

namespace tst_linkobjectcensus {

using vxlinktest::cCommandRecorder;

class tst_LinkObjectCensus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        cNetworkConnection::InstallRouterHook();
        cNetworkConnection::SetTCPPort(0);
        cKivApplication::SetDiscoveryDestination(QHostAddress(QHostAddress::LocalHost), vxtest::FreeLoopbackPort());
    }

    void builtKindsNameOnlyObjectsOfTheEditorsModel()
    {
        cNetworkConnection::SetNetworkConnectionAccessAllowed(true);
        auto runtime = std::make_unique<vxtest::cTestRuntime>(1);
        QVERIFY(cKivApplication::Instance() != nullptr);
        // The UI managers' second phase, as the editor runs it once the model answered.
        cKivUIManagerHolder::Instance()->InitialEnquiryComplete(APPLICATION_MODE_AUTOMATIC_CONNECTION);

        QStringList report;
        QStringList faults;
        for (int kind = 0; kind < kNumberOfLinkKinds; ++kind) {
            const auto linkKind = static_cast<eRemoteParameterLinkKind>(kind);
            std::unique_ptr<cRemoteParameterLink> link = cRemoteParameterLinkManager::CreateLinkKind(linkKind);
            QVERIFY(link);
            QSet<QString> missing;
            {
                cCommandRecorder recorder;
                // An empty prefix names the local objects on both sides.
                link->CreateLinks("", false);
                cRegistryLocker locker;
                for (const sParameterLinkingCommand& command : recorder.Commands())
                    for (const char* path : { command.mSourcePath, command.mDestinationPath })
                        if (!GetRegistryRouter()->FindObject(path))
                            missing.insert(QString::fromLatin1(path));
            }
            const QString name = QString::fromLatin1(cRemoteParameterLinkManager::GetLinkKindName(linkKind));
            QStringList sorted(missing.begin(), missing.end());
            sorted.sort();
            report << QStringLiteral("%1: %2 missing %3")
                          .arg(name)
                          .arg(missing.size())
                          .arg(sorted.mid(0, 4).join(QStringLiteral(" | ")));
            if (cRemoteParameterLinkManager::IsLinkKindBuilt(linkKind) && !missing.isEmpty())
                faults << report.last();
            // A kind may wait for the test unit program alone (the end-to-end tests' unit).
            const QString waitingFor = QString::fromLatin1(cRemoteParameterLinkManager::GetLinkKindWaitingFor(linkKind));
            if (!cRemoteParameterLinkManager::IsLinkKindBuilt(linkKind) && missing.isEmpty()
                && !waitingFor.contains(QStringLiteral("test unit program")))
                faults << name + QStringLiteral(" is left out although its objects exist");
        }
        qInfo().noquote() << report.join(QLatin1Char('\n'));
        cEditorProgram::TearDownRun();
        runtime.reset();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

VX_TEST_CLASS(tst_LinkObjectCensus)

} // namespace tst_linkobjectcensus

#include "tst_linkobjectcensus.moc"
