// The help popup on a screen of eight layers: its fixed geometry and closed panel, the 400 ms
// slide of the panel on layer 7 as a modal entry, closing by a press outside it, force-closing,
// and the viewer inside the panel.
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "ui/framework/formhostinterface.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/tabs/helppopup.h"
#include "ui/tabs/helpviewer.h"
#include "ui/widgets/colouredwidget.h"
#include "ui/widgets/layeredwidgetlayout.h"
#include "ui/widgets/styledpanel.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QTest>

namespace tst_helppopup {

// The touch-screen dialog's part that the popup uses: an 800 by 600 screen of layers.
class cLayeredScreen : public cFormHostInterface
{
public:
    cLayeredScreen()
    {
        // The size is set before the layout is built on the widget, and the layout's rectangle
        // matches it, so layer coordinates and screen coordinates agree in the checks below.
        mScreen.resize(800, 600);
        mLayout = new cLayeredWidgetLayout(QRect(0, 0, 800, 600), &mScreen);
    }
    void AddWidgetToLayer(const sLayeredWidgetDetail& detail) override
    {
        // Keeps a copy of the request before passing it on, so a test can check the geometry and
        // modal flag the popup itself asked for, apart from what the layout makes of them.
        mLastDetail = detail;
        mLayout->AddWidgetToLayer(detail);
    }
    void RemoveWidgetFromLayer(QWidget* widget) override { mLayout->RemoveWidgetFromLayer(widget); }
    void RefreshHelp() override {}
    void DisconnectCurrentWidget() override {}
    void SetContextMenuIndicator(bool) override {}
    void SetContextMenuButtonEnabled(bool) override {}
    void SetContextMenuButtonLabel(const QString&) override {}

    QWidget mScreen;
    cLayeredWidgetLayout* mLayout = nullptr;
    sLayeredWidgetDetail mLastDetail;
};

class tst_HelpPopup : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so the artwork fonts are loaded before a popup is built.
    void initTestCase() { vxtest::LoadArtworkFonts(); }
    void cleanupTestCase() { cGraphicsFactory::DestroyInstance(); }

    void opensOnLayerSevenAndClosesOnAPressOutside()
    {
        cLayeredScreen screen;
        auto* popup = new cHelpPopup(&screen, &screen.mScreen);
        screen.mScreen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen.mScreen));
        // 12 + 776 leaves another 12 pixels at the right of the 800 pixel screen.
        QCOMPARE(popup->geometry(), QRect(12, 2, 776, 558));
        QVERIFY(popup->isHidden());
        // The closed panel's y equals the popup's height of 558, so the whole panel lies below the
        // popup's bottom edge and is clipped away.
        QCOMPARE(popup->GetPanel()->pos(), QPoint(0, 558));
        QCOMPARE(popup->GetPanel()->size(), QSize(776, 565));
        QCOMPARE(popup->GetPanel()->GetStyleIndex(), 3);
        QCOMPARE(popup->GetMenuWidget(), popup->GetPanel());
        QCOMPARE(popup->GetHelpViewer()->parentWidget(), popup->GetPanel());

        popup->Open();
        QCOMPARE(screen.mLayout->FindLayerOf(popup), 7);
        QCOMPARE(screen.mLastDetail.mGeometry, QRect(12, 2, 776, 558));
        QVERIFY(screen.mLastDetail.mModal);
        auto* slide = popup->findChild<QPropertyAnimation*>();
        QVERIFY(slide);
        QCOMPARE(slide->duration(), 400);
        QCOMPARE(slide->targetObject(), popup->GetPanel());
        // The slide covers 548 pixels, from y 558 to y 10. At rest the panel's 565 pixels reach to
        // 575, so its last 17 stay clipped by the popup.
        QCOMPARE(slide->endValue().toPoint(), QPoint(0, 10));
        // Polls until the slide has ended; 3000 ms is an upper bound that leaves slow machines
        // room beyond the 400 ms.
        QVERIFY(QTest::qWaitFor([popup] { return popup->IsOpen(); }, 3000));
        QCOMPARE(popup->GetPanel()->pos(), QPoint(0, 10));
        QVERIFY(popup->isVisible());

        // A press inside the popup's rectangle leaves it open; one outside closes it.
        cColouredWidget* backdrop = screen.mLayout->GetBackdropOf(popup);
        QVERIFY(backdrop);
        popup->ExternalCloseRequest(QPoint(400, 300));
        QVERIFY(popup->IsOpen());
        // x 5 is left of the popup's edge at 12 and y 590 is below its last row at 559. The click
        // goes to the backdrop, because that is the widget that receives presses beside a modal
        // entry.
        QTest::mouseClick(backdrop, Qt::LeftButton, {}, QPoint(5, 590));
        QVERIFY(popup->IsClosing());
        QVERIFY(QTest::qWaitFor([popup] { return popup->IsClosed(); }, 3000));
        QCOMPARE(popup->GetPanel()->pos(), QPoint(0, 558));
        // -1 means the popup is on no layer; it leaves the layout once the closing slide is over,
        // not when the press arrives.
        QCOMPARE(screen.mLayout->FindLayerOf(popup), -1);
    }

    void forceCloseTakesItOffAtOnce()
    {
        cLayeredScreen screen;
        auto* popup = new cHelpPopup(&screen, &screen.mScreen);
        screen.mScreen.show();
        // No event loop runs between here and ForceClose(), so the slide is still under way when
        // it is cut short. The checks afterwards do not wait either: state, panel position and
        // layer must all be reset by the time the call returns.
        popup->Open();
        QVERIFY(popup->IsOpening());
        popup->ForceClose();
        QVERIFY(popup->IsClosed());
        QCOMPARE(popup->GetPanel()->pos(), QPoint(0, 558));
        QCOMPARE(screen.mLayout->FindLayerOf(popup), -1);
    }
};

VX_TEST_CLASS(tst_HelpPopup)

} // namespace tst_helppopup

#include "tst_helppopup.moc"
