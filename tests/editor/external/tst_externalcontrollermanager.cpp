// The editor's external controller manager: it has no physical controller and names the simulated
// surface's rotary; moving the controller from one widget to another unlinks the first (its
// secondary method first), tells it, and only then links and tells the second.
#include "editor/external/externalcontrollermanager.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QStringList>
#include <QTest>
#include <memory>
#include <vector>

namespace tst_externalcontrollermanager {

// "source:method -> destination:method unlink both send".
QStringList QueuedLinks()
{
    QStringList links;
    for (const sParameterLinkingCommand& c : GetSystemBuilder()->GetQueuedCommands())
        links << QStringLiteral("%1:%2 -> %3:%4 u%5 b%6 s%7")
                     .arg(QString::fromLatin1(c.mSourcePath))
                     .arg(c.mSourceMethod, 0, 16)
                     .arg(QString::fromLatin1(c.mDestinationPath))
                     .arg(c.mDestinationMethod, 0, 16)
                     .arg(c.mUnlink ? 1 : 0)
                     .arg(c.mBothDirections)
                     .arg(c.mSendCurrentValue);
    return links;
}

// A widget that notes when it gains and loses the controller, with the links queued by then.
class cControlledWidget : public QWidget
{
    Q_OBJECT

public:
    cControlledWidget(const QString& name, QStringList& log)
        : mName(name)
        , mLog(log)
    {
    }

public slots:
    void ConnectedToExternalControl() { mLog << QStringLiteral("%1 connected after %2").arg(mName).arg(QueuedLinks().size()); }
    void DisconnectedFromExternalControl()
    {
        mLog << QStringLiteral("%1 disconnected after %2").arg(mName).arg(QueuedLinks().size());
    }

private:
    QString mName;
    QStringList& mLog;
};

class tst_ExternalControllerManager : public QObject
{
    Q_OBJECT

private slots:
    void noPhysicalControllerInTheEditor()
    {
        cExternalControllerManager manager;
        QVERIFY(!manager.IsExternalControlAvailable());
        QCOMPARE(QString::fromLatin1(manager.GetControllerObjectName()), QStringLiteral("Control Surface TFT Rotary"));
    }

    void secondWidgetTakesTheControllerFromTheFirst()
    {
        vxtest::cTestRuntime runtime;
        cExternalControllerManager manager;
        QStringList log;
        cControlledWidget a(QStringLiteral("A"), log);
        cControlledWidget b(QStringLiteral("B"), log);

        manager.ConnectWidget(&a, "A CC", 0x1000, 0x1002, cExternalControllerManagerBase::CONTROL_TYPE_ABSOLUTE);
        manager.ConnectWidget(&b, "B CC", 0x1003, 0, cExternalControllerManagerBase::CONTROL_TYPE_DELTA);
        QCOMPARE(manager.GetConnectedWidget(), &b);
        QCOMPARE(QueuedLinks(), (QStringList { QStringLiteral("A CC:1002 -> Control Surface TFT Rotary:1002 u0 b0 s1"),
                                               QStringLiteral("A CC:1000 -> Control Surface TFT Rotary:1000 u0 b1 s1"),
                                               QStringLiteral("A CC:1002 -> Control Surface TFT Rotary:1002 u1 b0 s0"),
                                               QStringLiteral("A CC:1000 -> Control Surface TFT Rotary:1000 u1 b1 s0"),
                                               QStringLiteral("B CC:1003 -> Control Surface TFT Rotary:1004 u0 b1 s0") }));
        QCOMPARE(log, (QStringList { QStringLiteral("A connected after 2"), QStringLiteral("A disconnected after 4"),
                                     QStringLiteral("B connected after 5") }));

        // A widget that is not connected is reported and changes nothing.
        vxtest::cReportCapture capture;
        manager.DisconnectWidget(&a);
        QCOMPARE(capture.CountErrors(QStringLiteral("Attempt to disconnect widget which is not currently connected")), 1);
        QCOMPARE(manager.GetConnectedWidget(), &b);
        QCOMPARE(QueuedLinks().size(), 5);
    }

    void destroyedWidgetIsForgottenWithoutUnlinking()
    {
        vxtest::cTestRuntime runtime;
        cExternalControllerManager manager;
        QStringList log;
        auto a = std::make_unique<cControlledWidget>(QStringLiteral("A"), log);
        cControlledWidget b(QStringLiteral("B"), log);
        manager.ConnectWidget(a.get(), "A CC", 0x1000, 0, cExternalControllerManagerBase::CONTROL_TYPE_ABSOLUTE);
        a.reset();
        QCOMPARE(manager.GetConnectedWidget(), nullptr);
        manager.ConnectWidget(&b, "B CC", 0x1000, 0, cExternalControllerManagerBase::CONTROL_TYPE_ABSOLUTE);
        // Only A's link and B's: nothing was unlinked for the widget that went.
        QCOMPARE(QueuedLinks().size(), 2);
        QCOMPARE(log, (QStringList { QStringLiteral("A connected after 1"), QStringLiteral("B connected after 2") }));
    }
};

VX_TEST_CLASS(tst_ExternalControllerManager)

} // namespace tst_externalcontrollermanager

#include "tst_externalcontrollermanager.moc"
