/*
 * Checks how the scroller turns a position from 0 to 1 into a library and recalls it. A fake
 * source hands out the library keys and rows and records the recalls, so a test can read back
 * which libraries were recalled and in what order. The fake is filled before the scroller is
 * built; UpdateLibraryData is called only to rebuild the list.
 */
#include "console/fxunits/fxunit.h"
#include "fxpanels/framework/fxlibraryscroller.h"
#include "model/fx/fxprogramdefine.h"
#include "net/records/userprofile.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/framework/permissionblockingwidget.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <limits>

namespace tst_fxlibraryscroller {

// Libraries by name with the program type each holds; recalls are recorded.
class cFakeLibraries : public cFXLibrarySource
{
public:
    void Add(const QString& name, UBYTE programType, eLibraryLocation location = LIBRARY_LOCATION_INTERNAL)
    {
        // Keys and rows are parallel lists: both grow here together, because GetLibraryRows uses a
        // key's index to find its rows.
        mKeys.append(sLibraryKey(name, location, QStringLiteral("FX")));
        mRows.append(tLibraryRows { tLibraryRow { 0, 0, programType } });
    }
    QList<sLibraryKey> GetFXLibraryKeys() override { return mKeys; }
    // An unknown key gives index -1, for which value() returns empty rows instead of failing.
    tLibraryRows GetLibraryRows(const sLibraryKey& key) override { return mRows.value(mKeys.indexOf(key)); }
    void Recall(const sLibraryKey& key, const QList<QString>& objectNames) override
    {
        // Names pile up over all recalls, while the object names are those of the latest recall
        // only.
        mRecalls << key.mName;
        mObjectNames = objectNames;
    }

    QList<sLibraryKey> mKeys;
    QList<tLibraryRows> mRows;
    QStringList mRecalls;
    QList<QString> mObjectNames;
};

class tst_FXLibraryScroller : public QObject
{
    Q_OBJECT
private slots:
    void positionsRecallEachLibraryOnce()
    {
        vxtest::cTestRuntime runtime;
        cFXUnit unit(2, "FX Unit 03", nullptr);
        cFakeLibraries libraries;
        libraries.Add("delta", IFX_DEESSER);
        libraries.Add("Alpha", IFX_DEESSER, LIBRARY_LOCATION_FACTORY);
        libraries.Add("Aardvark", IFX_HALL);
        libraries.Add("charlie", IFX_DEESSER, LIBRARY_LOCATION_USB);
        libraries.Add("Bravo", IFX_DEESSER);
        cFXLibraryScroller scroller(nullptr, &unit, FX_UNIT_DE_ESSER, nullptr, &libraries);
        QStringList names;
        for (const sLibraryKey& key : scroller.GetLibraryKeys())
            names << key.mName;
        // Aardvark is left out for its hall program type. The rest sort by name without regard to
        // case, and their locations neither filter nor group them.
        QCOMPARE(names, (QStringList { "Alpha", "Bravo", "charlie", "delta" }));
        // Unit index 2 becomes the two-digit, one-based number 03.
        QCOMPARE(scroller.GetRecallObjectNames(), QStringList { "FX Manager 03" });

        for (float position : { 0.0f, 0.3f, 0.49f, 0.5f, 0.6f, 0.75f, 0.99f, 1.0f, 1.0f })
            scroller.SetPosition(position);
        // The results fit the floor of position times 3, the last index: 0.3 gives 0.9 and stays
        // on Alpha, 0.49 gives 1.47 and reaches Bravo, 0.75 gives 2.25 and reaches charlie, and
        // only 1.0 reaches delta. Positions that stay on the same index recall nothing more.
        QCOMPARE(libraries.mRecalls, (QStringList { "Alpha", "Bravo", "charlie", "delta" }));
        QCOMPARE(libraries.mObjectNames, QList<QString> { "FX Manager 03" });
        // Back into a library recalls it again; a rebuilt list forgets the index.
        scroller.SetPosition(0.5f);
        QCOMPARE(libraries.mRecalls.last(), QStringLiteral("Bravo"));
        scroller.UpdateLibraryData();
        QCOMPARE(scroller.GetCurrentIndex(), -1);
        QCOMPARE(scroller.GetPosition(), 0.0f);
        scroller.SetPosition(0.5f);
        // Four recalls from the sweep, one for going back to Bravo and one after the rebuild. The
        // last happens although Bravo was also the library recalled before it, because the index
        // had gone back to -1.
        QCOMPARE(libraries.mRecalls.size(), 6);
    }

    void noLibrariesRecallNothingAndPressesToggle()
    {
        vxtest::cTestRuntime runtime;
        cFXUnit unit(0, "FX Unit 01", nullptr);
        cFakeLibraries libraries;
        libraries.Add("Other", IFX_HALL);
        cFXLibraryScroller scroller(nullptr, &unit, FX_UNIT_DE_ESSER, nullptr, &libraries);
        // The only library has another program type, so the scroller's list is empty. NaN is tried
        // as well because it compares false with every bound and has no valid conversion to an
        // index.
        scroller.SetPosition(0.7f);
        scroller.SetPosition(std::numeric_limits<float>::quiet_NaN());
        QVERIFY(libraries.mRecalls.isEmpty());

        QSignalSpy toggles(&scroller, &cUserControl::ToggleConnection);
        // (Without an external controller a left press asks for nothing either.)
        for (Qt::MouseButton button : { Qt::RightButton, Qt::MiddleButton }) {
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), button, button, Qt::NoModifier);
            QCoreApplication::sendEvent(&scroller, &press);
        }
        QCOMPARE(toggles.count(), 0);
        // Users without the libraries permission cannot press it.
        cPermissionBlockingWidget* blocker = scroller.GetPermissionBlocker();
        QVERIFY(blocker);
        QCOMPARE(blocker->GetPermission(), PERMISSION_LIBRARIES);
        blocker->PermissionChanged(false, PERMISSION_LIBRARIES);
        QVERIFY(blocker->IsBlockingInput());
    }
};

VX_TEST_CLASS(tst_FXLibraryScroller)
} // namespace tst_fxlibraryscroller
#include "tst_fxlibraryscroller.moc"
