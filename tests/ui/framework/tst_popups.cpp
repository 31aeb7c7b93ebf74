/*
 * Drives message popups, list popups and the blocking overlay on a real form holder, checking
 * geometry, layer membership and the answers a page receives. A shown popup enters a layered
 * layout together with a modal backdrop, and closing or deleting it must take both out again, so
 * the tests read layer indices and item counts before and after. Geometry figures assume an 800 x
 * 600 screen on which popups are centred. In these tests the screen fixture is declared before the
 * popups and blockers that use it, so it is destroyed after them.
 */
#include "support/artworkfonts.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/framework/frameworktesthelpers.h"
#include "ui/framework/blockingwidget.h"
#include "ui/framework/listselectionpopup.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui/framework/popupmessage.h"
#include "ui/controls/textdisplay.h"
#include "ui/widgets/colouredwidget.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace tst_popups {

using frameworktest::cFakeList;
using frameworktest::sPageOnScreen;

// Stands in for a list widget whose popup the page may have to close. It does not own the popup,
// and mPopup must be set before the page can call ClosePopup, which dereferences it.
class cListOwner : public cListPopupOwnerInterface
{
public:
    void ClosePopup() override
    {
        // The page may ask at a time when the popup is already closed; the check keeps that from
        // becoming a second Close.
        if (mPopup->IsDisplayed())
            mPopup->Close();
    }
    cListSelectionPopup* mPopup = nullptr;
};

class tst_Popups : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. Label widths depend on the font, and with them where long lines
    // are broken.
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void QuestionPopupGeometry()
    {
        sPageOnScreen screen;
        cPopupMessage popup(screen.mPage, QStringLiteral("Delete"), QStringLiteral("Delete show?"), BUTTONS_YES_NO, 2,
                            true, true);
        // Centred on the screen: (800 - 300) / 2 = 250 and (600 - 200) / 2 = 200.
        QCOMPARE(popup.GetGeometry(), QRect(250, 200, 300, 200));
        auto* yes = popup.findChild<cSwitchWidget*>(QStringLiteral("Yes Button"));
        auto* no = popup.findChild<cSwitchWidget*>(QStringLiteral("No Button"));
        QVERIFY(yes != nullptr && no != nullptr);
        QCOMPARE(yes->size(), QSize(110, 30));
        QCOMPARE(no->size(), QSize(110, 30));
        // gap (300 - 220) / 3 = 26
        QCOMPARE(yes->geometry(), QRect(26, 160, 110, 30));
        // The second button starts after gap, button and gap: 26 + 110 + 26 = 162. The division is
        // an integer one, so the space to its right is 28 pixels instead of 26.
        QCOMPARE(no->geometry(), QRect(162, 160, 110, 30));
        // QRect::bottom() is y + height - 1, hence 160 + 30 - 1 = 189 and not 190.
        QCOMPARE(yes->geometry().bottom(), 189);
        auto* line = popup.findChild<QWidget*>(QStringLiteral("Message Label Line 1"));
        QVERIFY(line != nullptr);
        QCOMPARE(line->y(), 88);
    }

    // Up to four lines fit the basic height of 200 and the fifth adds 20. An empty message still
    // gets one label, and a trailing newline counts as a further, empty line, so four letters with
    // a newline after the last make five.
    void MessageHeightFollowsTheLines_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("lines");
        QTest::newRow("empty") << QString() << 200 << 1;
        QTest::newRow("four") << QStringLiteral("a\nb\nc\nd") << 200 << 4;
        QTest::newRow("five") << QStringLiteral("a\nb\nc\nd\ne") << 220 << 5;
        QTest::newRow("trailing newline") << QStringLiteral("a\nb\nc\nd\n") << 220 << 5;
    }
    void MessageHeightFollowsTheLines()
    {
        QFETCH(QString, message);
        QFETCH(int, height);
        QFETCH(int, lines);
        sPageOnScreen screen;
        cPopupMessage popup(screen.mPage, QStringLiteral("T"), message, BUTTONS_OK, -1, true, true);
        QCOMPARE(popup.GetGeometry().height(), height);
        // Labels are counted by object name prefix, so the popup's other children, such as its
        // title, do not count.
        QCOMPARE(popup.findChildren<QWidget*>(QRegularExpression(QStringLiteral("^Message Label Line"))).size(), lines);
    }

    // A line too wide for the screen (a reason naming long paths) is broken at spaces, and a long
    // path after a "/": the popup stays on the screen and shows every character.
    void ALineWiderThanTheScreenIsBroken_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("broken");
        // The repeated path is 184 characters long without a single space, so breaking at spaces
        // alone could not make it fit.
        const QString path = QStringLiteral("/media/engineer/STICK/VessmarkDravo/Libraries/").repeated(4);
        QTest::newRow("short lines stay") << QStringLiteral("The libraries could not be written:\nFile too large") << false;
        QTest::newRow("words") << QStringLiteral("Links are not followed for the program's own files. ").repeated(6) << true;
        QTest::newRow("a path") << QStringLiteral("Cannot write:\n") + path + QStringLiteral("Library.dat is a link") << true;
    }
    void ALineWiderThanTheScreenIsBroken()
    {
        QFETCH(QString, message);
        QFETCH(bool, broken);
        sPageOnScreen screen;
        cPopupMessage popup(screen.mPage, QStringLiteral("Library Not Stored"), message, BUTTONS_OK, 0, true, true);
        // QRect::right() is the last column inside the rectangle, so 799 is the largest value that
        // is still on the screen.
        QVERIFY(popup.GetGeometry().left() >= 0 && popup.GetGeometry().right() < 800);
        QStringList shown;
        // Labels are numbered from 1 without gaps; findChild returns null for the first missing
        // number and that ends the loop.
        for (int line = 1; const auto* display = popup.findChild<cTextDisplay*>(QStringLiteral("Message Label Line %1").arg(line));
             ++line) {
            QVERIFY(display->sizeHint().width() + 20 <= cPopupMessage::kMaxLineWidth);
            shown << display->GetText();
        }
        const qsizetype given = message.split(QLatin1Char('\n')).size();
        // The message has as many lines of its own as it has newline-separated parts. More labels
        // than that means at least one line was broken; for the short message it is two parts and
        // two labels.
        QCOMPARE(shown.size() > given, broken);
        // Unbroken text has to come back exactly, with its line ends where they were.
        if (!broken)
            QCOMPARE(shown.join(QLatin1Char('\n')), message);
        const QRegularExpression space(QStringLiteral("\\s"));
        // A break may replace a space, so white space is removed from both sides, and what remains
        // must match character for character and in order.
        QCOMPARE(shown.join(QString()).remove(space), QString(message).remove(space));

        // Laid out again with another message while it is not shown.
        popup.SetMessage(QStringLiteral("No space left on device"));
        QCOMPARE(popup.GetGeometry(), QRect(250, 200, 300, 200));
        QCOMPARE(popup.findChild<cTextDisplay*>(QStringLiteral("Message Label Line 1"))->GetText(),
                 QStringLiteral("No space left on device"));
        // findChild would still find a label that is only hidden or waiting for deleteLater, so
        // labels left from the longer message must be gone as soon as SetMessage returns.
        QVERIFY(!popup.findChild<cTextDisplay*>(QStringLiteral("Message Label Line 2")));
    }

    void FourButtonsWidenThePopup()
    {
        sPageOnScreen screen;
        const sPopupButtonDef row[4] = { BUTTON_DEF_OK, BUTTON_DEF_CANCEL, BUTTON_DEF_YES, BUTTON_DEF_NO };
        cPopupMessage popup(screen.mPage, QStringLiteral("T"), QStringLiteral("M"), row, -1, true, true);
        // Four buttons of 110 pixels with five gaps of 10 come to 440 + 50 = 490, more than the
        // usual width of 300.
        QCOMPARE(popup.GetGeometry().width(), 490);
        const sPopupButtonDef none[4] = { BUTTON_DEF_NONE, BUTTON_DEF_OK, BUTTON_DEF_OK, BUTTON_DEF_OK };
        cPopupMessage empty(screen.mPage, QStringLiteral("T"), QStringLiteral("M"), none, -1, true, true);
        // An empty first slot ends the row: the three OK definitions after it create no button.
        QVERIFY(empty.findChildren<cSwitchWidget*>().isEmpty());
    }

    void YesAnswersThePageAndCloses()
    {
        sPageOnScreen screen;
        QVERIFY(QTest::qWaitForWindowExposed(&screen.mHolder));
        cPopupMessage popup(screen.mPage, QStringLiteral("Delete"), QStringLiteral("Delete show?"), BUTTONS_YES_NO, 2,
                            true, true);
        popup.Display();
        QVERIFY(popup.IsDisplayed());
        cLayeredWidgetLayout* layout = screen.mHolder.GetLayeredLayout();
        QCOMPARE(layout->FindLayerOf(&popup), 6);
        // A press on the backdrop beside the popup changes nothing.
        cColouredWidget* backdrop = layout->GetBackdropOf(&popup);
        QVERIFY(backdrop != nullptr);
        QTest::mouseClick(backdrop, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QVERIFY(popup.IsDisplayed());
        QVERIFY(screen.mPage->mResults.isEmpty());

        auto* yes = popup.findChild<cSwitchWidget*>(QStringLiteral("Yes Button"));
        QTest::mouseClick(yes, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        // One click gives exactly one result, stored with the popup it came from, so a page with
        // several popups can tell their answers apart.
        QCOMPARE(screen.mPage->mResults.size(), 1);
        QCOMPARE(screen.mPage->mResults[0].first, &popup);
        QCOMPARE(screen.mPage->mResults[0].second, MESSAGE_RESULT_POSITIVE);
        QVERIFY(!popup.IsDisplayed());
        QCOMPARE(layout->FindLayerOf(&popup), -1);
        // Only one item remains in the layout, so the backdrop went out together with the popup.
        QCOMPARE(layout->count(), 1);
        // A late answer of the closed popup is dropped.
        popup.ReportNegativeAction();
        QCOMPARE(screen.mPage->mResults.size(), 1);
    }

    // Without buttons an answer is neither passed to the page nor taken as a reason to close.
    // Whoever displays such a popup has to call Close itself.
    void PopupWithoutButtonsNeverClosesItself()
    {
        sPageOnScreen screen;
        cPopupMessage popup(screen.mPage, QStringLiteral("Busy"), QStringLiteral("Saving..."), BUTTONS_NONE, 1, true,
                            true);
        popup.Display();
        popup.ReportPositiveAction();
        QVERIFY(popup.IsDisplayed());
        QVERIFY(screen.mPage->mResults.isEmpty());
        popup.Close();
        QVERIFY(!popup.IsDisplayed());
    }

    void PopupDeletedWhileShownLeavesItsLayer()
    {
        sPageOnScreen screen;
        auto* popup = new cPopupMessage(screen.mPage, QStringLiteral("T"), QStringLiteral("M"), BUTTONS_OK, -1, true,
                                        true);
        popup->Display();
        // The backdrop is looked up through its popup, so this must come before the delete. The
        // QPointer turns null when the backdrop is destroyed.
        QPointer<cColouredWidget> backdrop(screen.mHolder.GetLayeredLayout()->GetBackdropOf(popup));
        delete popup;
        QCOMPARE(screen.mPage->GetLocalLayerWidgetCount(), 0);
        // The layout has to be clear as soon as the destructor returns, while the backdrop widget
        // itself may be destroyed later from the event loop, which is why the next check polls.
        QCOMPARE(screen.mHolder.GetLayeredLayout()->count(), 1);
        QTRY_VERIFY(backdrop.isNull());
    }

    // A popup on the global layer is no child of its page while shown; a page released with it
    // shown takes it along, and the layer is left clear.
    void GlobalPopupGoesWithItsPage()
    {
        sPageOnScreen screen;
        auto* tabPage = new frameworktest::cTestPage(screen.mPage);
        screen.mPage->AddSubForm(tabPage);
        // The false argument, true in the other tests, puts this popup on the host's global layer
        // instead of the holder's own layout.
        QPointer<cPopupMessage> popup = new cPopupMessage(tabPage, QStringLiteral("Lock Surface?"),
                                                          QStringLiteral("Lock surface.\nContinue?"), BUTTONS_YES_NO,
                                                          2, false, true);
        popup->Display();
        cLayeredWidgetLayout* layer = screen.mHost.mGlobalLayout;
        QCOMPARE(layer->FindLayerOf(popup), 6);
        screen.mPage->RemoveSubForm(tabPage);
        delete tabPage;
        // Nothing here deletes the popup directly; it has to follow its page, possibly only once
        // the event loop has run.
        QTRY_VERIFY(popup.isNull());
        QCOMPARE(layer->count(), 0);
    }

    void ListPopupSizesToItsRows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<QRect>("geometry");
        // The height is rows times row height plus 14, rounded up to an even number and limited to
        // 400, and the result is centred. One row of 41 gives 55, which becomes 56, with its top
        // at (600 - 56) / 2 = 272; 30 rows of 20 would need 614 and get 400.
        QTest::newRow("empty") << 0 << 20 << QRect(270, 293, 260, 14);
        QTest::newRow("55 pixels") << 1 << 41 << QRect(270, 272, 260, 56);
        QTest::newRow("too long") << 30 << 20 << QRect(270, 100, 260, 400);
    }
    void ListPopupSizesToItsRows()
    {
        QFETCH(int, rows);
        QFETCH(int, rowHeight);
        QFETCH(QRect, geometry);
        sPageOnScreen screen;
        auto* list = new cFakeList;
        list->mRows = rows;
        list->mRowHeight = rowHeight;
        cListSelectionPopup popup(screen.mPage, list);
        QSignalSpy states(&popup, &cListSelectionPopup::DisplayStateChanged);
        popup.Open();
        QCOMPARE(popup.GetGeometry(), geometry);
        // The list is inset by 5 pixels on each side, so it is 10 smaller than the popup in both
        // directions.
        QCOMPARE(list->size(), geometry.size() - QSize(10, 10));
        QCOMPARE(list->pos(), QPoint(5, 5));
        // The frame: the styled panel's look 3 with a black border and corners of 9.
        QCOMPARE(popup.GetPanel()->size(), geometry.size());
        QCOMPARE(popup.GetPanel()->GetStyleIndex(), 3);
        QCOMPARE(popup.GetPanel()->GetBorderColour(), QColor(0, 0, 0));
        QCOMPARE(int(popup.GetPanel()->GetCornerRadius()), 9);
        QVERIFY(list->mConnected);
        QCOMPARE(screen.mHolder.GetLayeredLayout()->FindLayerOf(&popup), 6);
        QCOMPARE(states.count(), 1);
    }

    void ListPopupClosesOnAChoiceOrAPressOutside()
    {
        sPageOnScreen screen;
        auto* list = new cFakeList;
        list->mRows = 3;
        list->mRowHeight = 20;
        cListSelectionPopup popup(screen.mPage, list);
        QSignalSpy states(&popup, &cListSelectionPopup::DisplayStateChanged);
        popup.Open();
        // Three rows of 20 give a popup 74 high at (270, 263). Its centre counts as inside and
        // leaves it open, whereas (10, 10) lies outside and closes it.
        popup.ExternalCloseRequest(popup.GetGeometry().center());
        QVERIFY(popup.IsDisplayed());
        popup.ExternalCloseRequest(QPoint(10, 10));
        QVERIFY(!popup.IsDisplayed());
        QVERIFY(!list->mConnected);
        popup.Open();
        list->Click();
        QVERIFY(!popup.IsDisplayed());
        // Two openings and two closings make four signals; the press inside the popup added none.
        // The signal's argument is the new display state.
        QCOMPARE(states.count(), 4);
        QCOMPARE(states.last().first().toBool(), false);

        // The page closes it on deactivation and does not bring it back.
        cListOwner owner;
        owner.mPopup = &popup;
        screen.mPage->AddListSelectionWidget(&owner);
        // The same owner is registered twice but removed once below, so a duplicate must not
        // outlive that single removal.
        screen.mPage->AddListSelectionWidget(&owner);
        popup.Open();
        screen.mHolder.DeactivateForm();
        QVERIFY(!popup.IsDisplayed());
        screen.mHolder.ActivateForm();
        QCOMPARE(screen.mHolder.GetLayeredLayout()->FindLayerOf(&popup), -1);
        // The owner is destroyed before the page, so the page must let go of its pointer first.
        screen.mPage->RemoveListSelectionWidget(&owner);
    }

    void BlockedClickShowsOnePermissionsPopup()
    {
        sPageOnScreen screen;
        QVERIFY(QTest::qWaitForWindowExposed(&screen.mHolder));
        auto* area = new QWidget(screen.mPage);
        area->setGeometry(100, 100, 200, 40);
        cBlockingWidget blocker(area, screen.mPage);
        area->show();
        auto* button = new QPushButton(QStringLiteral("Mute"), area);
        button->setGeometry(0, 0, 80, 40);
        button->show();
        QSignalSpy clicks(button, &QPushButton::clicked);

        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(clicks.count(), 1);
        // The popup is created only on the first blocked click, so a blocker that never blocks has
        // none.
        QVERIFY(blocker.GetPopup() == nullptr);

        blocker.SetBlocking(true);
        QVERIFY(blocker.isVisible());
        QCOMPARE(blocker.size(), QSize(200, 40));
        QCOMPARE(area->childAt(10, 10), static_cast<QWidget*>(&blocker));
        // QTest sends the event to the widget it is given and does not look for what lies on top.
        // Asking childAt for the target makes the click land where a real press would.
        QTest::mouseClick(area->childAt(10, 10), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(clicks.count(), 1);
        cPopupMessage* popup = blocker.GetPopup();
        QVERIFY(popup != nullptr);
        QCOMPARE(popup->objectName(), QStringLiteral("User Permissions"));
        QVERIFY(popup->IsDisplayed());
        auto* ok = popup->findChild<cSwitchWidget*>(QStringLiteral("OK Button"));
        QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QVERIFY(!popup->IsDisplayed());
        QTest::mouseClick(area->childAt(10, 10), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        // The second blocked click shows the same popup object again instead of making another.
        QCOMPARE(blocker.GetPopup(), popup);
        QVERIFY(popup->IsDisplayed());
        QCOMPARE(screen.mHolder.findChildren<cPopupMessage*>().size(), 1);
        QCOMPARE(clicks.count(), 1);
        // A control made later, while blocking, cannot be clicked past the overlay either.
        auto* later = new QPushButton(QStringLiteral("Solo"), area);
        later->setGeometry(100, 0, 80, 40);
        later->show();
        QSignalSpy laterClicks(later, &QPushButton::clicked);
        // Qt stacks a new child above its older siblings, so the overlay has to get back on top of
        // the button added after it. The point (110, 10) lies within that button, which starts at
        // x 100.
        QCOMPARE(area->childAt(110, 10), static_cast<QWidget*>(&blocker));
        QTest::mouseClick(area->childAt(110, 10), Qt::LeftButton, Qt::NoModifier, QPoint(110, 10));
        QCOMPARE(laterClicks.count(), 0);

        // A new form: the shown popup leaves the old form's layer before it goes.
        sPageOnScreen other;
        blocker.SetParentForm(other.mPage);
        QCOMPARE(screen.mPage->GetLocalLayerWidgetCount(), 0);
        QCOMPARE(screen.mHolder.GetLayeredLayout()->count(), 1);
        QVERIFY(blocker.GetPopup() == nullptr);

        area->resize(300, 50);
        // The overlay follows the size of the covered widget while it is blocking.
        QCOMPARE(blocker.size(), QSize(300, 50));
        blocker.SetBlocking(false);
        QVERIFY(blocker.isHidden());
    }

    void BlockingWaitsForTheCoveredWidgetAndReportsAMissingForm()
    {
        vxtest::cReportCapture reports;
        QWidget area;
        area.resize(100, 30);
        cBlockingWidget blocker(&area, nullptr);
        blocker.SetBlocking(true);
        // Blocking is on, but the overlay stays explicitly hidden until the covered widget is
        // shown.
        QVERIFY(blocker.isHidden());
        area.show();
        QVERIFY(blocker.isVisible());
        // The click is addressed to the covered widget and not to the overlay, yet it must still
        // count as a blocked press. With a null form there is no page to carry the popup, so an
        // error is reported instead.
        QTest::mouseClick(&area, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(reports.HasError(QStringLiteral("Parent form has not been set yet, cannot display popup")));
    }
};

VX_TEST_CLASS(tst_Popups)
} // namespace tst_popups
#include "tst_popups.moc"
