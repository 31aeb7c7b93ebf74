// The UI unit name manager with the real local discovery object.
#include "console/managers/managertesthelpers.h"
#include "console/managers/uiunitnamemanager.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_uiunitnamemanager {

class tst_UIUnitNameManager : public QObject
{
    Q_OBJECT

private slots:
    // A name of 20 characters is kept to its first 16 and comes back through the link; any
    // message on the name parameter has the name read again.
    void unitName()
    {
        managertest::sManagerRuntime runtime;
        cUIUnitNameManager manager;
        runtime.mRuntime.Drain();
        QSignalSpy changed(&manager, &cUIUnitNameManager::UnitNameChanged);
        manager.SetUnitName(QStringLiteral("Front of house A1234"));
        QCOMPARE(manager.GetUnitName(), QStringLiteral("Front of house A"));
        runtime.mRuntime.Drain();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("Front of house A"));

        runtime.Deliver(manager, 0x1000, {});
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).toString(), QStringLiteral("Front of house A"));
    }
};

VX_TEST_CLASS(tst_UIUnitNameManager)
} // namespace tst_uiunitnamemanager
#include "tst_uiunitnamemanager.moc"
