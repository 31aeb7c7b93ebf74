// The FX page frame: the unit buttons select units, the front and back panels at (5, 126) made on
// first use, the panel class by FX type, a program change refreshing or rebuilding the panel.
#include "fxpanels/panels/fxpageframe.h"
#include "fxpanels/panels/fxpanelstesthelpers.h"
#include "fxpanels/panels/fxtestpanels.h"
#include "fxpanels/panels/fxunitbutton.h"
#include "fxpanels/panels/fxuniversalbackpanel.h"
#include "model/fx/fxprogramdefine.h"
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/switches/switchwidget.h"

#include <QTest>

namespace tst_fxpageframe {

using fxpaneltest::sRackFixture;

// Builds a page frame on the shared rack fixture and drives it by button clicks, direct calls and
// program loads. The tests then check which panels exist, which class they have and which one is
// hidden. Panels are made per unit and side, so a null getter result means that side of the unit
// has not been opened yet. Each test makes its own fixture, so no selection carries over.
struct sFrameFixture : sRackFixture
{
    sFrameFixture()
    {
        const sFXBackPanelServices services = Services();
        mFrame = std::make_unique<cFXPageFrame>(nullptr, mRack.get(), &services, &mImages);
        Deliver();
    }
    // The frame was given pointers to the rack and images of the base fixture, so it has to go
    // while they still exist.
    ~sFrameFixture() { mFrame.reset(); }
    std::unique_ptr<cFXPageFrame> mFrame;
};

class TestFXPageFrame : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void unitsAndSides()
    {
        sFrameFixture f;
        cFXPageFrame& frame = *f.mFrame;
        // Buttons repeat every 97 pixels from x = 9, so button 3 stands at x = 300.
        QCOMPARE(frame.GetUnitButton(3)->pos(), QPoint(9 + 3 * 97, 5));
        QCOMPARE(frame.GetUnitButton(3)->objectName(), QStringLiteral("cFXForm::mFXButton:3"));
        QVERIFY(frame.GetUnitButton(0)->IsSelected());
        QVERIFY(qobject_cast<cNullFXControlUnit*>(frame.GetFrontPanel(0)));
        QCOMPARE(frame.GetFrontPanel(0)->pos(), QPoint(5, 126));
        // The empty rack carries no permission blocker; the hall panel in the next test must have
        // one.
        QVERIFY(frame.GetFrontPanel(0)->findChildren<cPermissionBlockingWidget*>().isEmpty());

        QTest::mouseClick(frame.GetUnitButton(2), Qt::LeftButton);
        QCOMPARE(int(frame.GetSelectedFXUnit()), 2);
        QVERIFY(!frame.GetUnitButton(0)->IsSelected() && frame.GetUnitButton(2)->IsSelected());
        // The old panel is hidden, not destroyed. isHidden() is used because the frame itself is
        // not shown here, so isVisible() would be false for each panel.
        QVERIFY(frame.GetFrontPanel(0)->isHidden());
        QCOMPARE(frame.GetShownPanel(), static_cast<QWidget*>(frame.GetFrontPanel(2)));

        frame.BackPanelButton();
        QVERIFY(qobject_cast<cFXUniversalBackPanel*>(frame.GetBackPanel(2)));
        QCOMPARE(frame.GetBackPanel(2)->geometry(), QRect(5, 126, 790, 272));
        QVERIFY(!frame.GetBackPanel(2)->isHidden());
        QVERIFY(frame.GetFrontPanel(2)->isHidden());
        // The back panel's name counts units from 1, unlike the button's name above, which uses
        // the index.
        QCOMPARE(frame.GetBackPanel(2)->objectName(), QStringLiteral("FXControlUnitBackPanelBase: 3"));
        // Another unit on the back side gets its own back panel.
        frame.SelectFXUnit(5, true);
        QVERIFY(frame.GetBackPanel(5));
        // The chosen side belongs to the frame, not to the unit, so unit 5 opens on its back and
        // gets no front panel until FrontPanelButton().
        QVERIFY(!frame.GetFrontPanel(5));
        frame.FrontPanelButton();
        QVERIFY(frame.GetFrontPanel(5));
        QVERIFY(frame.GetBackPanel(5)->isHidden());
    }

    void programChangesRefreshOrRebuild()
    {
        sFrameFixture f;
        cFXPageFrame& frame = *f.mFrame;
        f.LoadProgram(IFX_HALL);
        cFXControlUnitBase* hall = frame.GetFrontPanel(0);
        QVERIFY(qobject_cast<cTestFXControlUnit*>(hall));
        QVERIFY(!hall->findChildren<cPermissionBlockingWidget*>().isEmpty());
        QVERIFY(!hall->isHidden());
        // Another program of the same FX type: the same panel.
        f.LoadProgram(IFX_ROOM);
        // Comparing pointers proves that the panel was refreshed and not rebuilt.
        QCOMPARE(frame.GetFrontPanel(0), hall);
        f.LoadProgram(IFX_SDRAM_TEST_V4);
        // A different FX type replaces the panel, so the hall pointer must not be used from here
        // on.
        QVERIFY(qobject_cast<cSDRAMTestV4FXControlUnit*>(frame.GetFrontPanel(0)));
        QVERIFY(!frame.GetFrontPanel(0)->isHidden());
    }
};

VX_TEST_CLASS(TestFXPageFrame)
} // namespace tst_fxpageframe
#include "tst_fxpageframe.moc"
