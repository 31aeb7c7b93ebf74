// The distortion shell: the panel base with the distortion program's type, the empty-rack help
// link and its background picture, and no child widgets.
#include "console/fxunits/fxunit.h"
#include "fxpanels/dynamics/distortioncontrolunit.h"
#include "net/records/fxunittype.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/fx/fximages.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"

#include <QScopeGuard>
#include <QTest>

namespace tst_distortioncontrolunit {

// Builds one panel on a unit with no router behind it and holds it against fixed values and the
// shared picture store.
class tst_DistortionControlUnit : public QObject
{
    Q_OBJECT
private slots:
    void showsItsBackgroundAlone()
    {
        vxtest::cTestRuntime runtime;
        cKivUIManagerHolder::Instance();
        // Locals go in reverse order, so the panel and unit are destroyed before this guard drops
        // the two singletons, and the test runtime goes last. It also runs when a failed check
        // returns early.
        const auto release = qScopeGuard([] {
            cKivUIManagerHolder::DestroyInstance();
            cImageManager::DestroyInstance();
        });
        cFXUnit unit(2, "FX Unit 03", nullptr);
        cDistortionControlUnit panel("FXForm", nullptr, &unit);
        QCOMPARE(panel.GetFXType(), int(FX_UNIT_DISTORTION));
        QCOMPARE(panel.GetFirstHelpLink(), QStringLiteral("FXEmptyRack"));
        // The unit is made with index 2 and named as 3, counted from one.
        QCOMPARE(panel.objectName(), QStringLiteral("FXControlUnitBase: FXForm:  3"));
        QCOMPARE(panel.size(), QSize(790, 272));
        const QImage background = cKivUIManagerHolder::Instance()->GetFXImages()->GetDistortionBackground();
        // Checked first, because two missing pictures would both have size 0 x 0 and compare
        // equal.
        QVERIFY(!background.isNull());
        QCOMPARE(panel.GetBackgroundPixmap().size(), background.size());
        // The search is recursive, so a nested widget would fail it too.
        QVERIFY(panel.findChildren<QWidget*>().isEmpty());
    }
};

VX_TEST_CLASS(tst_DistortionControlUnit)
} // namespace tst_distortioncontrolunit
#include "tst_distortioncontrolunit.moc"
