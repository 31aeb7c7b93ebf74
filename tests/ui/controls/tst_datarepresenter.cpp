// The data representer on the real router: the item mapping of each representation, the shown
// text and the announced selection as the posted value comes back, ranges, lists and the
// text-only selections.
#include "net/core/continuouscontroller.h"
#include "net/core/continuouscontrollerdriver.h"
#include "support/artworkfonts.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/constants/styles.h"
#include "ui/controls/controlstesthelpers.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldatarepresenter.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"

#include <QSignalSpy>
#include <QTest>
#include <vector>

namespace tst_datarepresenter {

using vxtest::cReportCapture;
using vxtest::cTestRuntime;

// A list whose data values are `first`, `first + step` ... with the texts "Item 0" ...
struct sTestList
{
    sTestList(int count, UWORD first = 0, UWORD step = 1)
    {
        for (int i = 0; i < count; ++i) {
            // The values follow from the arguments: a count of 3, first 10 and step 5 gives 10,
            // 15, 20.
            mValues.push_back(static_cast<UWORD>(first + i * step));
            mTexts.push_back(QStringLiteral("Item %1").arg(i));
        }
        // The pointers are taken only after both vectors are full, because a later push_back could
        // move their storage. They belong to this object's vectors, so a copy's mList would still
        // point into the original.
        mList.mValues = mValues.data();
        mList.mTexts = mTexts.data();
        mList.mCount = static_cast<UWORD>(count);
    }
    std::vector<UWORD> mValues;
    std::vector<QString> mTexts;
    sDataList mList;
};

// A representer on a value widget, with the runtime delivering its posts.
struct sFixture
{
    sFixture(const sDataList* list, eControlRepresentation representation, bool midScale = false)
        : mWidget(&FC_SWIS_BLKCN_14_255_255_255, 0)
        , mRepresenter(&mWidget, "Socket Select", list, nullptr, representation, midScale)
    {
    }
    // Lets the posted value reach the interpreter and its announcement the representer.
    void Deliver()
    {
        // The drain carries the posted value through the router. The first event pass then
        // delivers queued announcements, and the second picks up whatever their handlers queued in
        // turn.
        mRuntime.Drain();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // The value held by the controller, which can lag behind the shown text until Deliver has run.
    UWORD ControllerValue() const { return mRepresenter.GetCCDriver()->GetController()->GetValue(); }
    QString Shown() const { return const_cast<cValueWidget&>(mWidget).GetTextDisplay()->GetText(); }

    // The order of these members matters: the runtime exists before the representer is built, and
    // both the widget and the runtime outlive it.
    cTestRuntime mRuntime;
    cValueWidget mWidget;
    cUserControlDataRepresenter mRepresenter;
};

// Lists are declared before the representers that use them, so the arrays behind each sDataList
// stay valid until the representer has gone.
class tst_DataRepresenter : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this once before the first test, so the fonts are loaded before a value widget is
    // built.
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void mapping_data()
    {
        QTest::addColumn<int>("representation");
        QTest::addColumn<bool>("midScale");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("item2");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("index");
        // In the delta representation the controller value is the item's index, so three items
        // span 0..2 whatever their data values are.
        QTest::newRow("delta") << 0 << false << 0 << 2 << 2 << 1 << 1;
        // Items lie 256 apart: item 2 is at 512 and 600 still belongs to it. The highest value,
        // 640, is half an item further.
        QTest::newRow("linear") << 1 << false << 0 << 640 << 512 << 600 << 2;
        // Mid-scale items start at 0x8000 and lie 16 apart. 0x8017 is 23 above the start, which is
        // one whole item and a part, so index 1.
        QTest::newRow("linear mid-scale") << 1 << true << 0x8000 << 0x8020 << 0x8020 << 0x8017 << 1;
        // 15 below the start is less than one item of 16, so it still counts as item 0.
        QTest::newRow("mid-scale just below") << 1 << true << 0x8000 << 0x8020 << 0x8020 << 0x7FF1 << 0;
        // 0x7000 lies 256 items below the start and gives the last item, index 2, not the first.
        QTest::newRow("mid-scale far below") << 1 << true << 0x8000 << 0x8020 << 0x8020 << 0x7000 << 2;
    }
    void mapping()
    {
        QFETCH(int, representation);
        QFETCH(bool, midScale);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        QFETCH(int, item2);
        QFETCH(int, value);
        QFETCH(int, index);
        // Data values 10, 15 and 20 differ from the indexes 0, 1 and 2, so mixing up the two would
        // show.
        sTestList list(3, 10, 5);
        sFixture fixture(&list.mList, eControlRepresentation(representation), midScale);
        QCOMPARE(int(fixture.mRepresenter.GetLowestControllerValue()), lowest);
        QCOMPARE(int(fixture.mRepresenter.GetHighestControllerValue()), highest);
        QCOMPARE(int(fixture.mRepresenter.DataToControllerValue(20)), item2);
        QCOMPARE(int(fixture.mRepresenter.DataToControllerValue(99)), lowest); // not in the list: item 0
        QCOMPARE(int(fixture.mRepresenter.GetRangeFirst()), lowest);
        QCOMPARE(int(fixture.mRepresenter.GetRangeLast()), highest);
        // Sets the value on the interpreter, not through the representer. The index follows by way
        // of the event loop, hence the retrying comparison.
        fixture.mRepresenter.GetValueInterpreter()->ThreadSafeSetValue(UWORD(value));
        QTRY_COMPARE(int(fixture.mRepresenter.GetIndex()), index);
        QCOMPARE(fixture.mRepresenter.GetSelectedText(), QStringLiteral("Item %1").arg(index));
        QCOMPARE(int(fixture.mRepresenter.GetSelectedData()), 10 + 5 * index);
    }

    // A new representer shows item 0 at once; a posted selection is announced when it comes back.
    void selectionComesBack()
    {
        sTestList list(64);
        sFixture fixture(&list.mList, eControlRepresentation::DELTA);
        QCOMPARE(fixture.Shown(), QStringLiteral("Item 0"));
        QCOMPARE(fixture.mRepresenter.GetRangeLast(), UWORD(63));
        QSignalSpy selected(&fixture.mRepresenter, &cUserControlDataRepresenter::SelectedDataChanged);
        fixture.mRepresenter.SetSelectedData(40);
        QCOMPARE(selected.count(), 1); // the old selection, at once
        QCOMPARE(selected.at(0).at(0).value<UWORD>(), UWORD(0));
        fixture.Deliver();
        QCOMPARE(selected.count(), 2);
        QCOMPARE(selected.at(1).at(0).value<UWORD>(), UWORD(40));
        QCOMPARE(fixture.Shown(), QStringLiteral("Item 40"));
        // The position is the index divided by the last index: 64 items end at 63.
        QCOMPARE(fixture.mWidget.GetPosition(), 40.0f / 63.0f);

        // Not in the list: item 0, or the range start when the range starts later.
        fixture.mRepresenter.SetDataRangeAndSelection(5, 20, 7);
        fixture.Deliver();
        QCOMPARE(fixture.ControllerValue(), UWORD(7));
        // 999 is not in the list and falls back to item 0, which lies before the range 5..20 and
        // is raised to 5.
        fixture.mRepresenter.SetSelectedData(999);
        fixture.Deliver();
        QCOMPARE(fixture.ControllerValue(), UWORD(5));
        // Data must be in the list and inside 5..20: 12 is both, 30 is in the list but past the
        // end, and 999 is not in the list.
        QVERIFY(fixture.mRepresenter.IsDataInRange(12));
        QVERIFY(!fixture.mRepresenter.IsDataInRange(30));
        QVERIFY(!fixture.mRepresenter.IsDataInRange(999));
    }

    void ranges()
    {
        sTestList list(64);
        sFixture fixture(&list.mList, eControlRepresentation::DELTA);
        // The end, 3, lies before the start, 10, so the range shrinks to the one item 10, and the
        // wanted 50 is cut to it.
        fixture.mRepresenter.SetDataRangeAndSelection(10, 3, 50);
        QCOMPARE(fixture.mRepresenter.GetRangeFirst(), UWORD(10));
        QCOMPARE(fixture.mRepresenter.GetRangeLast(), UWORD(10));
        fixture.Deliver();
        QCOMPARE(fixture.ControllerValue(), UWORD(10));
        // Now 50 lies past a valid end and is cut to 20.
        fixture.mRepresenter.SetDataRangeAndSelection(10, 20, 50);
        fixture.Deliver();
        QCOMPARE(fixture.ControllerValue(), UWORD(20));
        fixture.mRepresenter.SelectFirst();
        fixture.Deliver();
        QCOMPARE(fixture.ControllerValue(), UWORD(10));
        fixture.mRepresenter.SelectLast();
        fixture.Deliver();
        QCOMPARE(fixture.ControllerValue(), UWORD(20));
        // The selection goes with the new first data, from 20 to 15.
        fixture.mRepresenter.SetFirstData(15);
        fixture.Deliver();
        QCOMPARE(fixture.ControllerValue(), UWORD(15));
        QCOMPARE(fixture.Shown(), QStringLiteral("Item 15"));

        // Here the second number is a count: three items from 4 give the range 4..6, and the
        // wanted 9 is cut to 6. The text changes without a delivery.
        fixture.mRepresenter.SetDataListCountAndSelection(&list.mList, 4, 3, 9);
        QCOMPARE(fixture.mRepresenter.GetRangeFirst(), UWORD(4));
        QCOMPARE(fixture.mRepresenter.GetRangeLast(), UWORD(6));
        QCOMPARE(fixture.Shown(), QStringLiteral("Item 6"));
    }

    void lists()
    {
        sTestList even(5, 0, 2);
        sTestList longer(10);
        {
            // One runtime at a time: the second fixture comes after this one has gone.
            sFixture fixture(&longer.mList, eControlRepresentation::DELTA);
            QSignalSpy selected(&fixture.mRepresenter, &cUserControlDataRepresenter::SelectedDataChanged);
            // The data are 0, 2, 4, 6, 8, so data 4 is item 2. The text changes at once, the
            // controller then holds the index 2, and the signal carries the data value 4.
            fixture.mRepresenter.SetDataListAndSelection(&even.mList, 4);
            QCOMPARE(fixture.Shown(), QStringLiteral("Item 2"));
            QCOMPARE(selected.count(), 0);
            fixture.Deliver();
            QCOMPARE(fixture.ControllerValue(), UWORD(2));
            QCOMPARE(selected.count(), 1);
            QCOMPARE(selected.at(0).at(0).value<UWORD>(), UWORD(4));

            // Shown at once, announced only when the value comes back.
            selected.clear();
            fixture.mRepresenter.ShowSelectedData(8);
            QCOMPARE(fixture.Shown(), QStringLiteral("Item 4"));
            QCOMPARE(selected.count(), 0);
            fixture.Deliver();
            QCOMPARE(selected.count(), 1);
        }

        sTestList mid(4);
        sFixture midScale(&longer.mList, eControlRepresentation::LINEAR, true);
        cReportCapture reports;
        // Swapping ten items for four keeps the mid-scale start and moves the end to 0x8000 + 3 *
        // 16 = 0x8030. The selection is item 0, at 0x8000.
        midScale.mRepresenter.SetDataList(&mid.mList);
        midScale.Deliver();
        QVERIFY(reports.Errors().isEmpty());
        QCOMPARE(midScale.mRepresenter.GetRangeLast(), UWORD(0x8000 + 3 * 16));
        QCOMPARE(midScale.ControllerValue(), UWORD(0x8000));
        midScale.mRepresenter.SetDataListAndSelectedData(&mid.mList, 3);
        midScale.Deliver();
        QCOMPARE(midScale.ControllerValue(), UWORD(0x8030));
        QCOMPARE(midScale.Shown(), QStringLiteral("Item 3"));
    }

    void emptyListAndNonLinear()
    {
        sTestList none(0);
        cTestRuntime runtime;
        // Capturing starts before the representers are built, so errors reported during their
        // construction are counted too.
        cReportCapture reports;
        cValueWidget widget(&FC_SWIS_BLKCN_14_255_255_255, 0);
        cUserControlDataRepresenter empty(&widget, "Empty Select", &none.mList, nullptr, eControlRepresentation::DELTA,
                                          false);
        // An empty list gives an empty text and the data value 0 and reports at least one error,
        // so 0 alone does not prove that an item is selected.
        QCOMPARE(empty.GetSelectedText(), QString());
        QCOMPARE(empty.GetSelectedData(), UWORD(0));
        QVERIFY(reports.Errors().size() >= 1);
        cValueWidget other(&FC_SWIS_BLKCN_14_255_255_255, 0);
        cUserControlDataRepresenter nonLinear(&other, "Refused Select", &none.mList, nullptr,
                                              eControlRepresentation::NON_LINEAR, false);
        // The refused representer still exists but has no interpreter, so the pointer has to be
        // checked before it is used.
        QVERIFY(!nonLinear.GetValueInterpreter());
        QVERIFY(reports.CountErrors(QStringLiteral("cannot be NON_LINEAR")) == 1);
    }
};

VX_TEST_CLASS(tst_DataRepresenter)
} // namespace tst_datarepresenter
#include "tst_datarepresenter.moc"
