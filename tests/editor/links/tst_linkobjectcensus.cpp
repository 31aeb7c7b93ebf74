// Every link kind names only objects that the editor's own model registers once its start-up
// enquiry is complete (the surface's second phase and the UI managers), so that connecting to a
// unit of the same software gives up no link.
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

    void everyKindNamesOnlyObjectsOfTheEditorsModel()
    {
        cNetworkConnection::SetNetworkConnectionAccessAllowed(true);
        auto runtime = std::make_unique<vxtest::cTestRuntime>(1);
        QVERIFY(cKivApplication::Instance() != nullptr);
        // The start-up enquiry's end, as the editor's discovery object reports it: the surface's
        // second phase at once, the UI managers' on the GUI thread.
        {
            cRegistryLocker locker;
            cKivApplication::Instance()->InitialEnquiryComplete();
        }
        QTRY_VERIFY(cKivUIManagerHolder::Instance()->IsPhaseTwoDone());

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
            if (!missing.isEmpty())
                faults << report.last();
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
