// The generated trees of the login page, the home screen, the boot-failure page, the surface lock
// popup and the input channel form: names, classes, places and sibling order, and where extra
// room goes; the lock popup's button and backdrop.
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "support/widgettree.h"
#include "touchscreen/login/loginform.h"
#include "touchscreen/shell/bootfailureform.h"
#include "touchscreen/shell/homescreen.h"
#include "touchscreen/shell/inputchannelform.h"
#include "touchscreen/shell/shellseams.h"
#include "touchscreen/shell/shelltesthelpers.h"
#include "touchscreen/shell/surfacelockpopup.h"
#include "ui/tabs/tabbar.h"
#include "ui/widgets/colouredwidget.h"
#include "ui_bootfailureform.h"
#include "ui_homescreen.h"
#include "ui_inputchannelform.h"
#include "ui_loginform.h"
#include "ui_surfacelockpopup.h"

#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>

namespace tst_shelllayouts {

using sRow = vxtest::sTreeRow;
using vxtest::CheckTree;

// Builds the shell's pages one at a time and compares their widget trees with written tables, then
// resizes some of them to see which child takes the extra room. A table row gives a widget's name,
// class and parent, and a rectangle only where the place is fixed; rectangles count from the
// parent's corner. Pages with layouts are shown and the event loop is run before sizes are read,
// since a layout settles only then. The lock popup test goes further and drives the backdrop and
// the button. The tests share no page; the fonts and the image manager are what they have in
// common.
class tst_ShellLayouts : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so the pages here are all built with the fonts
    // already loaded.
    void initTestCase() { vxtest::LoadArtworkFonts(); }
    // Runs after each test, once the widgets on that test's stack are gone, so no page is still
    // alive when the shared image manager is dropped and the next test starts with a new one.
    void cleanup() { cImageManager::DestroyInstance(); }

    void LoginTreeGivesExtraWidthToTheDetails()
    {
        cLoginForm page(true, nullptr);
        QCOMPARE(page.objectName(), QStringLiteral("cLoginForm"));
        QCOMPARE(page.size(), QSize(780, 468));
        CheckTree(&page, {
            { "mBackgroundImage", "cImageWidget", "cLoginForm", {} },
            { "mUserProfilePanel", "cStyledPanel", "mBackgroundImage", {} },
            { "mDetailsPanel", "cStyledPanel", "mBackgroundImage", {} },
            { "mUserProfileSelect", "cListboxWidget", "mUserProfilePanel", {} },
            { "mCommentLabel", "cTextDisplay", "mDetailsPanel", QRect(10, 90, 80, 30) },
            { "mCommentPanel", "cStyledPanel", "mDetailsPanel", QRect(97, 90, 250, 120) },
            { "mSceneLabel", "cTextDisplay", "mDetailsPanel", QRect(9, 220, 80, 30) },
            { "mScenePanel", "cStyledPanel", "mDetailsPanel", QRect(97, 220, 250, 30) },
            { "mLoginButton", "cSwitchWidget", "mDetailsPanel", QRect(168, 255, 100, 40) },
            { "mUserNameLabel", "cTextDisplay", "mDetailsPanel", QRect(10, 50, 80, 30) },
            { "mUserNamePanel", "cStyledPanel", "mDetailsPanel", QRect(97, 50, 250, 30) },
            { "mUserNameDisplay", "cTextDisplay", "mUserNamePanel", {} },
            { "mCommentDisplay", "cTextDisplay", "mCommentPanel", {} },
            { "mSceneDisplay", "cTextDisplay", "mScenePanel", {} },
        });
        Ui::cLoginForm& ui = *page.GetUi();
        // The minimum holds the panel at 250 or wider, and the maximum checked next must not fall
        // below that, or the two limits would contradict each other.
        QCOMPARE(ui.mUserNamePanel->minimumWidth(), 250);
        QVERIFY(ui.mUserNamePanel->maximumWidth() >= 250);
        page.show();
        page.resize(780, 468);
        // Lets the layout place the children, so the widths read below are settled ones and can
        // serve as the baseline.
        QCoreApplication::processEvents();
        const int usersWidth = ui.mUserProfilePanel->width();
        const int detailsWidth = ui.mDetailsPanel->width();
        QVERIFY(usersWidth >= 340);
        page.resize(980, 468);
        QCoreApplication::processEvents();
        QCOMPARE(ui.mUserProfilePanel->width(), usersWidth);
        // The page grew from 780 to 980, and all 200 extra pixels must land here while the user
        // list keeps its width.
        QCOMPARE(ui.mDetailsPanel->width(), detailsWidth + 200);
    }

    void HomeTreeGivesExtraHeightToTheMeters()
    {
        // The run and the report capture are declared before the page, so they are destroyed after
        // it and stay available while the page is torn down.
        shelltest::sHolderRun run;
        vxtest::cReportCapture reports;
        cHomeScreen page(nullptr);
        QCOMPARE(page.size(), QSize(795, 545));
        CheckTree(&page, {
            // The page lowers the information panel under the others (its device panel slides over it).
            { "mSystemInfoPanel", "cStyledPanel", "cHomeScreen", {} },
            { "mSystemStatusPanel", "cStyledPanel", "cHomeScreen", {} },
            { "mClockPanel", "cStyledPanel", "cHomeScreen", {} },
            { "mMetersTabWidget", "cTabWidget", "cHomeScreen", {} },
            { "mSurfaceDeviceButton", "cSwitchWidget", "mSystemStatusPanel", {} },
            { "mTheBottomLine", "QWidget", "mSystemStatusPanel", {} },
            { "mSurfaceStatusIcon", "cImageWidget", "mSurfaceDeviceButton", QRect(180, 10, 18, 18) },
            { "mDravoLogo", "cImageWidget", "mSystemInfoPanel", {} },
            { "mFirmwareVersionLabel", "cTextDisplay", "mSystemInfoPanel", {} },
            { "mCurrentUserLabel", "cTextDisplay", "mSystemInfoPanel", {} },
            { "mLastShowLabel", "cTextDisplay", "mSystemInfoPanel", {} },
            { "mLastSceneLabel", "cTextDisplay", "mSystemInfoPanel", {} },
            { "mFirmwareVersionText", "cTextDisplay", "mSystemInfoPanel", {} },
            { "mCurrentUserText", "cTextDisplay", "mSystemInfoPanel", {} },
            { "mLastShowText", "cTextDisplay", "mSystemInfoPanel", {} },
            { "mLastSceneText", "cTextDisplay", "mSystemInfoPanel", {} },
            { "mPowerDownButton", "cSwitchWidget", "mClockPanel", {} },
            { "mClock", "cClockWidget", "mClockPanel", {} },
            { "mLockButton", "cSwitchWidget", "mClockPanel", {} },
            // The page's 14 x 14 icon (shown at its own size) widens the tree's 12 x 12 place.
            { "mPowerDownIcon", "cImageWidget", "mPowerDownButton", QRect(10, 8, 14, 14) },
            { "mLockIcon", "cImageWidget", "mLockButton", QRect(10, 9, 12, 12) },
        });
        Ui::cHomeScreen& ui = *page.GetUi();
        QCOMPARE(ui.mClock->minimumSize(), QSize(205, 63));
        QCOMPARE(ui.mTheBottomLine->styleSheet(), QStringLiteral("background-color:black;"));
        page.show();
        QCoreApplication::processEvents();
        // Taken at the page's own height of 545 as the baseline for the taller page below.
        const int metersHeight = ui.mMetersTabWidget->height();
        const QRect status = ui.mSystemStatusPanel->geometry();
        page.resize(795, 645);
        QCoreApplication::processEvents();
        // 645 - 545 = 100, and the meters take the whole of it.
        QCOMPARE(ui.mMetersTabWidget->height(), metersHeight + 100);
        // The whole rectangle is compared, so the status panel may neither stretch nor move.
        QCOMPARE(ui.mSystemStatusPanel->geometry(), status);
        // The buttons keep to the clock panel's ends, the clock between them.
        QVERIFY(ui.mPowerDownButton->geometry().bottom() < ui.mClock->geometry().top());
        // QRect's bottom is the last row inside the rectangle, so a strict "less than" still lets
        // two widgets touch but not overlap. All three are children of the clock panel, so their
        // coordinates compare directly.
        QVERIFY(ui.mClock->geometry().bottom() < ui.mLockButton->geometry().top());
    }

    void BootFailureTreeIsPlacedByGeometry()
    {
        shelltest::sHolderRun run;
        vxtest::cReportCapture reports;
        cBootFailureForm page(5, nullptr);
        QCOMPARE(page.objectName(), QStringLiteral("cBootFailureForm"));
        QCOMPARE(page.size(), QSize(800, 560));
        // All six places are exact here. The rows leave gaps of 5: the toolbar ends at 40, the
        // panel runs from 45 to 145, and the tabs run from 150 to 555 in a page 560 high.
        CheckTree(&page, {
            { "mNorthToolbar", "cNorthToolbar", "cBootFailureForm", QRect(5, 0, 790, 40) },
            { "mTabWidget", "cTabWidget", "cBootFailureForm", QRect(5, 150, 790, 405) },
            { "mPanel", "cStyledPanel", "cBootFailureForm", QRect(5, 45, 790, 100) },
            { "mBootStatusLabel", "cTextDisplay", "mPanel", QRect(115, 10, 560, 40) },
            { "mPowerDownButton", "cSwitchWidget", "mPanel", QRect(440, 60, 110, 30) },
            { "mRetryButton", "cSwitchWidget", "mPanel", QRect(240, 60, 110, 30) },
        });
        page.resize(900, 700);
        // The page is now 900 x 700, yet the tabs keep their rectangle: no layout stretches them,
        // so a change of page size needs new numbers in the form.
        QCOMPARE(page.GetUi()->mTabWidget->geometry(), QRect(5, 150, 790, 405));
    }

    void LockPopupButtonAndBackdrop()
    {
        QWidget screen;
        screen.resize(800, 600);
        // Created on the heap with the screen as parent, so the screen deletes it; the test must
        // not.
        auto* popup = new cSurfaceLockPopup(&screen);
        QCOMPARE(popup->size(), QSize(800, 564));
        CheckTree(popup, {
            { "mBackgroundImage", "cImageWidget", "cSurfaceLockPopup", {} },
            { "mMainPanel", "cStyledPanel", "mBackgroundImage", {} },
            { "mUnlockButton", "cSwitchWidget", "mMainPanel", QRect(305, 262, 180, 30) },
            { "mUnlockIcon", "cImageWidget", "mUnlockButton", QRect(10, 9, 12, 12) },
        });
        auto* layout = new cLayeredWidgetLayout(QRect(0, 0, 800, 600), &screen);
        // The popup is handed 800 x 600 for layer 6, although it was built 800 x 564.
        layout->AddWidgetToLayer({ popup, QRect(0, 0, 800, 600), 6, true });
        screen.show();
        QCoreApplication::processEvents();
        // The button's place counts from the main panel, and going into the taller layer must not
        // move it there.
        QCOMPARE(popup->GetUi()->mUnlockButton->geometry(), QRect(305, 262, 180, 30));

        QSignalSpy unlock(popup, &cSurfaceLockPopup::UnlockSurfaceButtonPressed);
        cColouredWidget* backdrop = layout->GetBackdropOf(popup);
        QVERIFY(backdrop != nullptr);
        // The backdrop's signal is emitted directly, so no mouse position is involved. A press
        // beside the popup must neither ask for an unlock nor take the popup out of its layer.
        emit backdrop->Pressed(QPoint(10, 10));
        QCOMPARE(unlock.size(), 0);
        QCOMPARE(layout->FindLayerOf(popup), 6);

        cSwitchWidget* button = popup->GetUi()->mUnlockButton;
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        // Checked between press and release, since the unlock may be asked for only once the
        // finger lifts; a single check at the end could not tell the two apart.
        QCOMPARE(unlock.size(), 0);
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        QCOMPARE(unlock.size(), 1);
    }

    void InputChannelFormShowsItsCaption()
    {
        cInputChannelForm page;
        QCOMPARE(page.objectName(), QStringLiteral("cInputChannelForm"));
        QCOMPARE(page.size(), QSize(790, 520));
        QLabel* label = page.GetUi()->label;
        QCOMPARE(label->geometry(), QRect(270, 200, 241, 91));
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        // Only searched for, not compared whole, so text or markup around the words does not
        // matter.
        QVERIFY(label->text().contains("Input Channel"));
        QVERIFY(page.GetFirstHelpLink().isEmpty());
    }
};

VX_TEST_CLASS(tst_ShellLayouts)

} // namespace tst_shelllayouts

#include "tst_shelllayouts.moc"
