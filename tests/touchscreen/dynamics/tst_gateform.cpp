// The gate page on the real router with the "Channel Selector": its layout, the bindings to the
// selected input's gate, the select keys, the meter states, the side-chain graph's links, the
// graph coupling and the channel handling.
#include "support/testregistry.h"
#include "touchscreen/dynamics/dynamicspagetesthelpers.h"
#include "touchscreen/forms/dynamics/gateform.h"
#include "touchscreen/pickers/libraryform.h"
#include "ui/controls/valuewidget.h"
#include "ui/eqgraphs/parametricwidget.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/meters/histogramwidget.h"
#include "ui/meters/meterwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/styledpanel.h"
#include "ui_gateform.h"

#include <QTest>

namespace tst_gateform {

using dynamicspagetest::Word;
using sPage = dynamicspagetest::sPageFixture<cGateForm>;

class tst_GateForm : public QObject
{
    Q_OBJECT

private slots:
    void LayoutKeepsItsNameAndShares()
    {
        QWidget named;
        named.setObjectName(QStringLiteral("Given"));
        Ui_cGateForm tree;
        tree.setupUi(&named);
        QCOMPARE(named.objectName(), QStringLiteral("Given"));
        QCOMPARE(tree.mSideChainTitleLabel->text(), QStringLiteral("Side Chain Filter"));

        QWidget unnamed;
        Ui_cGateForm other;
        other.setupUi(&unnamed);
        QCOMPARE(unnamed.objectName(), QStringLiteral("cGateForm"));
        unnamed.setAttribute(Qt::WA_DontShowOnScreen);
        unnamed.show();
        // Taller and wider: the main panel takes ten times the sub panels' extra height, the graph
        // the row's extra width between the two 21-pixel gaps.
        for (QSize size : { QSize(790, 520), QSize(1000, 740) }) {
            unnamed.resize(size);
            QCoreApplication::processEvents();
            QVERIFY(other.mGateGraph->width() >= 230 && other.mGateGraph->height() >= 230);
            QCOMPARE(other.mSideChainOutputMeter->x() + other.mSideChainOutputMeter->width() + 10, other.mGateGraph->x());
            QCOMPARE(other.mGateGraph->x() + other.mGateGraph->width() + 10, other.mGainReductionMeter->x());
        }
        // Height beyond the minimums goes 10 : 1 to the main panel and the sub panels; the sub
        // panels stop at the height of their fixed frame, so the main panel takes the rest.
        QCOMPARE(other.mWindowVerticalLayout->stretch(0), 10);
        QCOMPARE(other.mWindowVerticalLayout->stretch(1), 1);
        unnamed.resize(790, 520);
        QCoreApplication::processEvents();
        const int sub = other.mSubPanelsLayout->geometry().height();
        QCOMPARE(other.mMainPanel->height() + 5 + sub, 520);
        QVERIFY(other.mMainPanel->height() >= 10 * (sub - other.mSubPanelsLayout->minimumSize().height()));
        QCOMPARE(other.mSubPanelsLayout->geometry().bottom(), 519);
    }

    void ControlsReachTheSelectedGate()
    {
        sPage page;
        page.Select(page.Input(2));
        page.mGate.Clear();
        page.mPage->GetThresholdWidget()->SetPositionFromUser(1.0f);
        page.Settle();
        // 0x2007 reaches the gate's threshold, 0x1000.
        QVERIFY(page.mGate.Count(0x1000) > 0);
        QCOMPARE(vxtest::PayloadOf(page.mGate.Received(0x1000).back()), Word(35840));
        QCOMPARE(page.mPage->GetLayout()->mGateGraph->GetThreshold(), 12.0f);

        // The select key: 1 and 0 on 0x200D, nothing when linked.
        page.Subscribe(0x200D);
        QVERIFY(page.Watch(0x200D).empty());
        QTest::mousePress(page.mPage->GetSelectSwitch(), Qt::LeftButton);
        page.Settle();
        QTest::mouseRelease(page.mPage->GetSelectSwitch(), Qt::LeftButton);
        page.Settle();
        QCOMPARE(page.Watch(0x200D), (std::vector<std::vector<UBYTE>> { { 1 }, { 0 } }));
    }

    void InOutSetsTheReductionMetersState()
    {
        sPage page;
        page.Select(page.Input(2));
        const Ui_cGateForm& ui = *page.mPage->GetLayout();
        // The gate's in/out (0x1005 of the object, 0x200C of the selector).
        page.mGate.Send(0x1005, { 1 });
        page.Settle();
        QCOMPARE(page.mPage->GetInOutSwitch()->GetState(), UBYTE(1));
        QVERIFY(ui.mGainReductionMeter->GetMeterState());
        page.mGate.Send(0x1005, { 0 });
        page.Settle();
        QCOMPARE(page.mPage->GetInOutSwitch()->GetState(), UBYTE(0));
        QVERIFY(!ui.mGainReductionMeter->GetMeterState());
        QVERIFY(!ui.mHistogramMeter->GetMeterState());
        QVERIFY(ui.mSideChainOutputMeter->GetMeterState());
        QCOMPARE(ui.mGainReductionMeter->GetLinkedParameter(), UWORD(5102));
        QCOMPARE(ui.mSideChainOutputMeter->GetLinkedParameter(), UWORD(5103));
    }

    void GraphAndFieldsAreCoupled()
    {
        sPage page;
        const Ui_cGateForm& ui = *page.mPage->GetLayout();
        page.mPage->GraphDragPointSelected(cGateGraphWidget::DRAG_DEPTH);
        QCOMPARE(page.mControllers.GetConnectedWidget(), static_cast<QWidget*>(page.mPage->GetDepthWidget()));
        page.mPage->GraphDragPointSelected(cGateGraphWidget::DRAG_BOTH);
        QCOMPARE(page.mControllers.GetConnectedWidget(), static_cast<QWidget*>(page.mPage->GetDepthWidget()));
        page.mPage->GetThresholdWidget()->PublicRequestConnection();
        QCOMPARE(ui.mGateGraph->GetCurrentDragPoint(), cGateGraphWidget::DRAG_THRESHOLD);
        page.mPage->SideChainGraphBandSelected(0);
        QCOMPARE(page.mControllers.GetConnectedWidget(), static_cast<QWidget*>(ui.mSCFHPTextField));
        page.mPage->SideChainGraphBandSelected(2);
        QCOMPARE(page.mControllers.GetConnectedWidget(), static_cast<QWidget*>(ui.mSCFHPTextField));
    }

    // The side-chain filter graph's links with the selector: in/out to the graph's bypass one way,
    // the high-pass to band 0's frequency and the low-pass to band 1's both ways.
    void SideChainGraphJoins_data()
    {
        QTest::addColumn<int>("selectorMethod");
        QTest::addColumn<int>("graphMethod");
        QTest::addColumn<bool>("twoWay");
        QTest::addColumn<QByteArray>("value"); // hex payload
        QTest::newRow("in/out to bypass") << 0x200A << 0x1003 << false << QByteArray("01");
        QTest::newRow("high-pass to band 0") << 0x2003 << 0x1008 << true << QByteArray("6000");
        QTest::newRow("low-pass to band 1") << 0x2004 << 0x1009 << true << QByteArray("9000");
    }
    void SideChainGraphJoins()
    {
        QFETCH(int, selectorMethod);
        QFETCH(int, graphMethod);
        QFETCH(bool, twoWay);
        QFETCH(QByteArray, value);
        sPage page;
        page.Select(page.Input(2));
        const QByteArray bytes = QByteArray::fromHex(value);
        const std::vector<UBYTE> payload(bytes.begin(), bytes.end());
        cParametricWidget* graph = page.mPage->GetLayout()->mSCFDisplayWin;
        cNetObject* driver = graph->ParametricDriver();
        QVERIFY(driver != nullptr);
        auto shown = [&] {
            if (graphMethod == 0x1003)
                return QByteArray(1, char(graph->IsBypassed() ? 1 : 0));
            const UWORD frequency = graph->GetGraphFreq(UBYTE(graphMethod - 0x1008));
            return QByteArray::fromHex(QByteArray::number(frequency, 16).rightJustified(4, '0'));
        };
        // The selector's value reaches the graph's parameter.
        page.PostToSelector(UWORD(selectorMethod), payload);
        page.Settle();
        QCOMPARE(shown(), bytes);
        // A change of the graph's own parameter goes back to the selector only when two-way; one
        // way, nothing subscribes to the graph's parameter.
        QCOMPARE(driver->GetNumberOfInformListItems(cParameterMethod(graphMethod)) > 0, twoWay);
        const std::vector<UBYTE> other = payload.size() == 1 ? std::vector<UBYTE> { 0 } : Word(0x7000);
        page.Subscribe(UWORD(selectorMethod));
        page.Runtime().Post(vxtest::MakeMessage(driver->GetHandle(), UWORD(graphMethod), other, page.mProbe.GetHandle()));
        page.Settle();
        const std::vector<std::vector<UBYTE>> told = page.Watch(UWORD(selectorMethod));
        QCOMPARE(!told.empty() && told.back() == other, twoWay);
    }

    void OnlyInputChannelsAreFollowed()
    {
        sPage page;
        const Ui_cGateForm& ui = *page.mPage->GetLayout();
        // No input at construction: the overlays never block, the library has no targets.
        QVERIFY(!page.mPage->GetMainPanelBlocker()->IsPermissionCheckEnabled());
        QVERIFY(!page.mPage->GetInOutPanelBlocker()->IsPermissionCheckEnabled());
        QVERIFY(ui.mLibraryPanel->GetTargetObjectNames().isEmpty());
        QVERIFY(!ui.mHistogramMeter->IsLinked());

        cChannel* input = page.Input(2);
        page.Select(input);
        QCOMPARE(page.mPage->GetChannel(), input);
        QVERIFY(page.mPage->GetMainPanelBlocker()->IsPermissionCheckEnabled());
        const QStringList targets { input->GetGateAudioObjectName(), input->GetGateSCFAudioObjectName() };
        QCOMPARE(ui.mLibraryPanel->GetTargetObjectNames(), targets);
        const UWORD histogram = ui.mHistogramMeter->GetLinkedParameter();
        QVERIFY(histogram != 0);

        page.Select(page.Mix(6));
        page.Select(page.mChannels.Slot(SLOT_FX_RETURN, 0));
        QCOMPARE(page.mPage->GetChannel(), input);
        QCOMPARE(ui.mLibraryPanel->GetTargetObjectNames(), targets);
        QCOMPARE(ui.mHistogramMeter->GetLinkedParameter(), histogram);
        QCOMPARE(ui.mLibraryPanel->GetLibraryType(), QStringLiteral("GATE"));
        QCOMPARE(page.mPage->GetFirstHelpLink(), QStringLiteral("Gate"));
        QCOMPARE(ui.mSCFHPPanel->GetBorderColour(), QColor(0, 255, 0));
        QCOMPARE(ui.mSCFLPPanel->GetBorderColour(), QColor(255, 0, 0));
    }
};

VX_TEST_CLASS(tst_GateForm)
} // namespace tst_gateform
#include "tst_gateform.moc"
