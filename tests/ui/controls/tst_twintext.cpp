// The twin text layout and widget: placement of the two displays (left, centred, right, on one
// baseline, measured), the layout's items, the widget fed by an interpreter, its active texts and
// its mouse press.
#include "support/artworkfonts.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/constants/styles.h"
#include "ui/controls/controlstesthelpers.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/twintextlayout.h"
#include "ui/controls/twintextwidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidgetItem>

namespace tst_twintext {

// A value in a large font and its units in a small one.
struct sPair
{
    // Both displays are created with mParent as their parent, which deletes them, so the raw
    // pointers need no delete.
    sPair()
        : mFirst(new cTextDisplay(QStringLiteral("-12.5"), &FC_SWIS_BLKCN_14_255_255_255, &mParent))
        , mSecond(new cTextDisplay(QStringLiteral(" dB"), &FC_ARIAL_7_BOLD_255_255_255, &mParent))
    {
    }
    // Declared ahead of the pointers because members are initialised in declaration order and both
    // initialisers pass its address.
    QWidget mParent;
    cTextDisplay* mFirst;
    cTextDisplay* mSecond;
};

// Qt Test runs the private slots by name: a slot ending in _data fills the rows for the slot it is
// named after, which then runs once per row.
class tst_TwinText : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the tests. The size hints and ascents compared below depend
    // on the fonts being loaded by then.
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    // Side by side at their size hints, on one baseline, the larger ascent at the centred top.
    void placement_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::newRow("left") << int(cKivUIUtility::ALIGN_LEFT);
        QTest::newRow("centre") << int(cKivUIUtility::ALIGN_CENTRE);
        QTest::newRow("right") << int(cKivUIUtility::ALIGN_RIGHT);
    }
    void placement()
    {
        QFETCH(int, alignment);
        sPair pair;
        // The origin is away from 0,0, so a placement that forgot to add the area's own left or
        // top would fail.
        const QRect area(10, 20, 200, 50);
        cKivUIUtility::LayoutTwinTextDisplays(area, pair.mFirst, pair.mSecond,
                                              static_cast<cKivUIUtility::eAlignment>(alignment));
        const QRect first = pair.mFirst->geometry();
        const QRect second = pair.mSecond->geometry();
        QCOMPARE(first.size(), pair.mFirst->sizeHint());
        QCOMPARE(second.size(), pair.mSecond->sizeHint());
        // QRect::right() is left + width - 1, so the + 1 means that the two displays touch with no
        // gap and no overlap.
        QCOMPARE(second.left(), first.right() + 1);
        // A precondition for the next check: only the display with the larger ascent gets the
        // centred top, and here that must be the first.
        QVERIFY(pair.mFirst->GetFontAscent() > pair.mSecond->GetFontAscent());
        QCOMPARE(first.top(), area.top() + (area.height() - first.height()) / 2);
        // The top plus the ascent is the baseline, so the smaller font is pushed down until both
        // baselines meet.
        QCOMPARE(first.top() + pair.mFirst->GetFontAscent(), second.top() + pair.mSecond->GetFontAscent());
        // Widths of 60 and 20, for example, would leave 120 free in the 200: the pair would start
        // at 10 on the left, at 70 centred and at 130 on the right. The literals 0 and 1 below
        // rely on the enum values of left and centre.
        const int freeWidth = area.width() - first.width() - second.width();
        const int expectedLeft = alignment == 0 ? area.left() : alignment == 1 ? area.left() + freeWidth / 2
                                                                               : area.left() + freeWidth;
        QCOMPARE(first.left(), expectedLeft);
        if (alignment == cKivUIUtility::ALIGN_RIGHT)
            QCOMPARE(second.right(), area.right());
    }

    // The larger ascent second: it takes the centred top, computed from the first's height.
    void secondWithLargerAscent()
    {
        // The fonts are swapped after construction, so the second display now has the larger
        // ascent.
        sPair pair;
        pair.mFirst->SetFontAndColour(&FC_ARIAL_7_BOLD_255_255_255);
        pair.mSecond->SetFontAndColour(&FC_SWIS_BLKCN_14_255_255_255);
        const QRect area(0, 0, 100, 40);
        cKivUIUtility::LayoutTwinTextDisplays(area, pair.mFirst, pair.mSecond, cKivUIUtility::ALIGN_CENTRE);
        // The second display's own height plays no part in its top here. The first is then lowered
        // or raised to share the baseline.
        QCOMPARE(pair.mSecond->y(), (40 - pair.mFirst->height()) / 2);
        QCOMPARE(pair.mFirst->y() + pair.mFirst->GetFontAscent(), pair.mSecond->y() + pair.mSecond->GetFontAscent());
    }

    // An unknown alignment is reported and starts at x 0; a missing display counts -1 wide.
    void unknownAlignmentAndMissingDisplay()
    {
        sPair pair;
        vxtest::cReportCapture capture;
        // The area starts at x 30, so a result of 0 cannot be mistaken for left alignment.
        cKivUIUtility::LayoutTwinTextDisplays(QRect(30, 0, 200, 40), pair.mFirst, pair.mSecond,
                                              static_cast<cKivUIUtility::eAlignment>(3));
        QCOMPARE(capture.CountErrors(QStringLiteral("Unhandled enum value")), 1);
        QCOMPARE(pair.mFirst->x(), 0);
        QCOMPARE(pair.mSecond->x(), pair.mFirst->width());

        // The missing display counts as -1 high as well as -1 wide. The top is then (41 + 1) / 2 =
        // 21, where a height of 0 would give 20; the x is 0 - 1 = -1.
        cKivUIUtility::LayoutTwinTextDisplays(QRect(0, 0, 100, 41), nullptr, pair.mSecond, cKivUIUtility::ALIGN_LEFT);
        QCOMPARE(pair.mSecond->x(), -1);
        QCOMPARE(pair.mSecond->y(), 21);
    }

    void layoutItems()
    {
        sPair pair;
        // Constructing a layout with a widget installs it there, and the widget owns it from then
        // on, so it is not deleted here.
        auto* layout = new cTwinTextLayout(&pair.mParent);
        QCOMPARE(pair.mParent.layout(), layout);
        QCOMPARE(layout->count(), 0);
        QCOMPARE(layout->minimumSize(), QSize(-1, -1));
        layout->SetDisplays(pair.mFirst, pair.mSecond, cKivUIUtility::ALIGN_LEFT);
        layout->SetDisplays(pair.mFirst, pair.mSecond, cKivUIUtility::ALIGN_RIGHT); // the first items go
        QCOMPARE(layout->count(), 2);
        QCOMPARE(layout->GetAlignment(), cKivUIUtility::ALIGN_RIGHT);
        QCOMPARE(layout->itemAt(2), nullptr);
        QCOMPARE(layout->itemAt(-1), nullptr);
        // This item lives on the stack, so the layout must not keep it: a layout deletes the items
        // it holds. The unchanged count shows that addItem ignores it.
        QWidgetItem stray(pair.mFirst);
        layout->addItem(&stray);
        QCOMPARE(layout->count(), 2);
        const QSize first = pair.mFirst->minimumSizeHint();
        const QSize second = pair.mSecond->minimumSizeHint();
        // The pair lies side by side, so the widths add up while the taller display sets the
        // height.
        QCOMPARE(layout->minimumSize(), QSize(first.width() + second.width(), qMax(first.height(), second.height())));
        QCOMPARE(layout->sizeHint(), layout->minimumSize());
        QCOMPARE(layout->expandingDirections(), Qt::Orientations());

        QCOMPARE(layout->takeAt(5), nullptr);
        // Remembered before the removal, to show below that the second item stays in its slot.
        QLayoutItem* secondItem = layout->itemAt(1);
        // takeAt hands ownership to the caller, hence the unique_ptr. Deleting the item leaves its
        // widget alive, still owned by the parent.
        std::unique_ptr<QLayoutItem> taken(layout->takeAt(0));
        QCOMPARE(taken->widget(), pair.mFirst);
        QCOMPARE(layout->count(), 1);
        // Slots do not close up: index 0 is now empty and the second item keeps index 1 although
        // count() is 1. Code that walks the items until the first null would miss it.
        QCOMPARE(layout->itemAt(0), nullptr);
        QCOMPARE(layout->itemAt(1), secondItem);
    }

    // The widget shows the interpreter's texts at once, centred as a pair on one baseline.
    void widgetShowsTheInterpreter()
    {
        QWidget window;
        window.resize(200, 60);
        auto* twin = new cTwinTextWidget(&FC_SWIS_BLKCN_14_255_255_255, &FC_ARIAL_7_BOLD_255_255_255, &window);
        twin->setGeometry(0, 0, 200, 60);
        // 3200 below 0x8000 reads as -12.5, which works out at 256 counts per dB with 0x8000 at 0
        // dB.
        cVXCCValueInterpreterQObject interpreter(0x8000 - 3200, kCCFormatDbMinusInfOneDecimal, nullptr);
        // Connecting must push the current value at once: the texts are compared before the event
        // loop has run.
        twin->ConnectValueInterpreter(&interpreter);
        QCOMPARE(twin->GetFirstDisplay()->GetText(), QStringLiteral("-12.5"));
        QCOMPARE(twin->GetSecondDisplay()->GetText(), QStringLiteral(" dB"));
        window.show();
        // The layout places the displays once the window is shown and events are processed, so the
        // geometry is read only after this wait.
        QTRY_VERIFY(twin->GetFirstDisplay()->width() > 0);
        const QRect first = twin->GetFirstDisplay()->geometry();
        const QRect second = twin->GetSecondDisplay()->geometry();
        QCOMPARE(first.left(), (200 - first.width() - second.width()) / 2);
        QCOMPARE(first.top() + twin->GetFirstDisplay()->GetFontAscent(),
                 second.top() + twin->GetSecondDisplay()->GetFontAscent());
        QCOMPARE(twin->palette().window().color().alpha(), 0);

        // The value 0 has its own text: 32768 counts below 0x8000 would otherwise come to -128 dB.
        // The new text is waited for, not compared at once.
        interpreter.ThreadSafeSetValue(0);
        QTRY_COMPARE(twin->GetFirstDisplay()->GetText(), QStringLiteral("-Inf"));
    }

    // Attaching or detaching the control switches the displays between active and inactive. The
    // spy is set up after connecting, so it counts only what the attachment itself causes.
    void widgetFollowsTheControl()
    {
        cTwinTextWidget twin(&FC_ARIAL_12_255_255_255, &FC_ARIAL_9_255_255_255, nullptr);
        controlstest::cTestControl control;
        twin.ConnectUserControl(&control);
        twin.ConnectUserControl(&control); // one connection only
        QSignalSpy visuals(twin.GetFirstDisplay(), &cTextDisplay::UpdateVisuals);
        control.ConnectedToExternalControl();
        QVERIFY(twin.GetFirstDisplay()->IsActive() && twin.GetSecondDisplay()->IsActive());
        QCOMPARE(visuals.count(), 1);
        control.DisconnectedFromExternalControl();
        QVERIFY(!twin.GetFirstDisplay()->IsActive());
    }

    void mousePress()
    {
        cTwinTextWidget twin(&FC_ARIAL_12_255_255_255, &FC_ARIAL_9_255_255_255, nullptr);
        // QTest presses the centre of the widget by default, so the widget is given a definite
        // size first.
        twin.resize(80, 30);
        QSignalSpy presses(&twin, &cTwinTextWidget::MousePressed);
        // The right button goes first: the count must still be 0 before the left button raises it
        // to 1.
        QTest::mousePress(&twin, Qt::RightButton);
        QCOMPARE(presses.count(), 0);
        QTest::mousePress(&twin, Qt::LeftButton);
        QCOMPARE(presses.count(), 1);
    }
};

VX_TEST_CLASS(tst_TwinText)
} // namespace tst_twintext
#include "tst_twintext.moc"
