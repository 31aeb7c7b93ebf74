// The four-band dynamic EQ panel on the real router with a stand-in FX manager for unit 3: the new
// panel's page and graph, the controls' values reaching the graph (band shapes, thresholds, cut and
// boost), band in and bypass greying the bands, a dragged band posting its frequency slot, the
// pages moving the threshold meters, the graph toggle and the names of the meters; the cut/boost
// knobs show their setting by their pointers alone.
#include "fxpanels/dynamics/dynamiceq4controlunit.h"
#include "fxpanels/dynamics/dynamicspaneltesthelpers.h"
#include "fxpanels/framework/fxlibraryscroller.h"
#include "fxpanels/framework/fxmeternames.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "net/records/fxunittype.h"
#include "support/printedink.h"
#include "support/testregistry.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/fxmousewidgets.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/valuewidget.h"
#include "ui/dyneqgraph/dyneqband.h"
#include "ui/meters/fxthresholdmeterwidget.h"
#include "ui/meters/meterwidget.h"
#include "ui/switches/radiobuttoncontainer.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/colouredwidget.h"
#include "ui/widgets/imagewidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace tst_dynamiceq4controlunit {

using tPanel = cDynamicEQ4ControlUnit;

// An external controller that is there (installed for its life, before the panel is made).
class cAvailableController : public cExternalControllerManagerBase
{
public:
    cAvailableController() { Install(this); }
    // Installs null again, so tests that run later do not find a controller that has gone out of
    // scope.
    ~cAvailableController() override { Install(nullptr); }
    bool IsExternalControlAvailable() const override { return true; }
    const char* GetControllerObjectName() const override { return "Control Surface TFT Rotary"; }
};

// Delivers one left-button event straight to the widget, at a position in its own coordinates, and
// returns once it has been handled. The held buttons are those after the event, as Qt reports
// them: left for a press or move, none for a release.
void Mouse(QWidget* widget, QEvent::Type type, QPointF at)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The starting state of the tests here: pairs of slot and raw word, four consecutive slots to a
// setting, one per band. Stepped settings use 0x8000 plus 16 per step, so 0x8010 is step 1 (band
// in), 33056 is step 18 (0 dBFS) and 33152 is step 24 (flat). Band b's frequency is slot 4 + b,
// which makes the fourth band slot 7.
struct sPanel : dynamicspaneltest::sPanelFixture<cDynamicEQ4ControlUnit>
{
    // Bands in, thresholds at 0 dBFS, cut/boost flat, 1 kHz.
    sPanel()
        : sPanelFixture(35, { { 24, 0x8010 }, { 25, 0x8010 }, { 26, 0x8010 }, { 27, 0x8010 },
                              { 12, 33056 }, { 13, 33056 }, { 14, 33056 }, { 15, 33056 },
                              { 8, 33152 },  { 9, 33152 },  { 10, 33152 }, { 11, 33152 },
                              { 4, 36707 },  { 5, 36707 },  { 6, 36707 },  { 7, 36707 } })
    {
    }
    tPanel* Unit() const { return mPanel.get(); }
    // Reads the graph's own band, so a check on it proves that a value travelled past the control
    // and into the graph. Bands count from 0 here, while the meter names count from 1.
    cDynEQBand* GraphBand(int band) const { return mPanel->GetGraph()->GetBand(band); }
};

class tst_DynamicEQ4ControlUnit : public QObject
{
    Q_OBJECT
private slots:
    void newPanelShowsTheThresholdPageAndTheSmallGraph()
    {
        sPanel panel;
        tPanel* unit = panel.Unit();
        QCOMPARE(unit->GetFirstHelpLink(), QStringLiteral("FXDynamicEQ4"));
        QCOMPARE(unit->GetFXType(), int(FX_UNIT_DYNAMIC_EQ4));
        QCOMPARE(unit->GetGraph()->geometry(), QRect(137, 5, 515, 140));
        QVERIFY(!panel.Shown(unit->GetLargeGraphBackdrop()));
        QCOMPARE(unit->GetPageSelector()->GetSelectedButtonIndex(), UBYTE(0));
        QCOMPARE(unit->GetPageButton(0)->GetLabelText(), QStringLiteral("Thresh"));
        QCOMPARE(unit->GetInputName()->geometry(), QRect(5, 61, 124, 20));
        QCOMPARE(unit->GetLibraryScroller()->geometry(), QRect(5, 86, 124, 30));
        QCOMPARE(unit->GetGraphToggle()->geometry(), QRect(0, 0, 130, 80));
        for (int b = 0; b < tPanel::kBands; ++b) {
            const tPanel::sBand& band = unit->GetBand(b);
            QVERIFY(panel.Shown(band.mThreshold));
            QVERIFY(panel.Shown(band.mCutBoost));
            QVERIFY(!panel.Shown(band.mFrequency));
            QVERIFY(!panel.Shown(band.mWidth));
            QVERIFY(!panel.Shown(band.mListen));
            // The bands stand 131 pixels apart, so the meters start at x = 192, 323, 454 and 585
            // on this page.
            QCOMPARE(band.mThresholdMeter->pos(), QPoint(192 + 131 * b, 190));
            QCOMPARE(band.mFrequency->size(), QSize(73, 28));
            QCOMPARE(band.mIn->size(), QSize(40, 29));
            QCOMPARE(band.mRelease->size(), QSize(45, 30));
            QCOMPARE(band.mAboveBelow->size(), QSize(46, 39));
            QCOMPARE(band.mThreshold->size(), QSize(51, 44));
            QCOMPARE(band.mCutMeter->objectName(), QStringLiteral("FXForm FX Unit 3 Cut Meter %1").arg(b + 1));
            QCOMPARE(band.mBoostMeter->objectName(), QStringLiteral("FXForm FX Unit 3 Boost Meter %1").arg(b + 1));
            // Each name is checked twice, as literal text and through sFXMeterNames, so a change
            // made to both the panel and the name functions still fails against the literal.
            QCOMPARE(band.mThresholdMeter->objectName(),
                     QStringLiteral("FXForm FX Unit 3 Threshold Meter %1").arg(b + 1));
            // The panel's meters are the declared ones.
            QCOMPARE(band.mThresholdMeter->objectName().toLatin1(), sFXMeterNames::ThresholdMeter("FXForm", 3, b + 1));
            QCOMPARE(band.mFocusedMeter->objectName().toLatin1(),
                     sFXMeterNames::ThresholdFocusedMeter("FXForm", 3, b + 1));
        }
        QCOMPARE(unit->GetTrim()->size(), QSize(60, 33));
        QCOMPARE(unit->GetOutputMeter(1)->objectName(), QStringLiteral("FXForm FXUnit 3 Right Tap Meter"));
        QCOMPARE(unit->GetOutputMeter(0)->objectName().toLatin1(),
                 sFXMeterNames::TapMeter("FXForm", 3, sFXMeterNames::kLeft));
        // The values already held by the unit reached the graph.
        QCOMPARE(panel.GraphBand(2)->GetFrequency(), UWORD(36707));
        // The fixture's 33056 is step 18, and a step is 1 dB with step 0 at -18 dBFS, which gives
        // 0.
        QCOMPARE(panel.GraphBand(0)->GetThreshdBFS(), 0.0);
        QVERIFY(panel.GraphBand(3)->IsActive());
    }

    // The release switches' pictures name the control small in their top band; the caption of
    // the switch's state, "Std9" (standard release) or "Fast9", lies clear of that name.
    void releaseCaptionLiesClearOfItsPictureName()
    {
        sPanel panel;
        cUserControlSwitch* release = panel.Unit()->GetBand(1).mRelease;
        cTextDisplay* caption = release->GetLabel();
        QVERIFY(caption);
        for (const auto& [position, text] : { std::pair { 0.0f, "Std9" }, { 1.0f, "Fast9" } }) {
            release->SetPosition(position);
            // Waits with the event loop running, since the caption may follow the position a
            // little later.
            QTRY_COMPARE(caption->GetText(), QString::fromLatin1(text));
            // The switch is grabbed without and then with its caption, so the pixels that differ
            // are the caption's ink and nothing else. Both grabs are converted to one format to
            // make pixel values comparable.
            caption->setVisible(false);
            const QImage picture = release->grab().toImage().convertToFormat(QImage::Format_RGB32);
            caption->setVisible(true);
            const QImage captioned = release->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // Light ink on the button's face (its rounded corners show what lies behind it).
            const QRect face = picture.rect().adjusted(2, 2, -2, -2);
            // Both start as null rectangles, and uniting a null rectangle with a pixel gives just
            // that pixel, so each grows into the bounding box of its ink.
            QRect captionInk;
            QRect pictureName;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    if (captioned.pixel(x, y) != picture.pixel(x, y))
                        captionInk |= QRect(x, y, 1, 1);
                    // The name is looked for in the picture without the caption, otherwise the
                    // caption's own light pixels would count as part of the name.
                    if (face.contains(x, y) && qGray(picture.pixel(x, y)) > 190)
                        pictureName |= QRect(x, y, 1, 1);
                }
            // Both boxes must hold something before they are compared: an empty rectangle
            // intersects nothing, so a caption that was not drawn would pass the last check.
            // Comparing boxes is stricter than comparing pixels, as the texts may not even
            // interlock.
            QVERIFY2(!captionInk.isEmpty(), qPrintable(caption->GetText()));
            QVERIFY2(!pictureName.isEmpty(), qPrintable(caption->GetText()));
            QVERIFY2(!captionInk.intersects(pictureName), qPrintable(caption->GetText()));
        }
    }

    // The widest setting, index 0, makes a shelf of the outer bands only, low for the first and
    // high for the fourth; the inner two stay bells with the same Q of 148. At the other widths
    // tested the outer bands are bells as well.
    void widthChoosesTheBandShape_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("widthIndex");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("q");
        QTest::newRow("band 1 widest is a low shelf") << 0 << 0 << int(cDynEQBand::LowShelf) << 148;
        QTest::newRow("band 4 widest is a high shelf") << 3 << 0 << int(cDynEQBand::HighShelf) << 148;
        QTest::newRow("band 2 widest is a bell") << 1 << 0 << int(cDynEQBand::Bell) << 148;
        QTest::newRow("band 3 widest is a bell") << 2 << 0 << int(cDynEQBand::Bell) << 148;
        QTest::newRow("band 1 one octave") << 0 << 11 << int(cDynEQBand::Bell) << 358;
        QTest::newRow("band 4 narrowest") << 3 << 32 << int(cDynEQBand::Bell) << 3077;
    }
    void widthChoosesTheBandShape()
    {
        QFETCH(int, band);
        QFETCH(int, widthIndex);
        QFETCH(int, type);
        QFETCH(int, q);
        sPanel panel;
        // Move away first, so the value below is a change.
        panel.Network(UWORD(tPanel::kWidthSlot + band), UWORD(0x8000 + 16 * (widthIndex == 5 ? 6 : 5)));
        panel.Network(UWORD(tPanel::kWidthSlot + band), UWORD(0x8000 + 16 * widthIndex));
        QCOMPARE(int(panel.GraphBand(band)->GetType()), type);
        QCOMPARE(panel.GraphBand(band)->GetQ(), q);
    }

    // The raw words are 0x8000 plus 16 per step, and the step may be negative. Threshold is step
    // minus 18 in dB: 31968 is step -50, hence -68. Cut/boost is 0.04 per step away from step 24:
    // 33536 is step 48, hence 24 x 0.04 = 0.96.
    void thresholdAndCutBoostReachTheGraph_data()
    {
        QTest::addColumn<int>("slotKind");
        QTest::addColumn<int>("raw");
        QTest::addColumn<double>("expected");
        QTest::newRow("threshold lowest") << int(tPanel::kThresholdSlot) << 31968 << -68.0;
        QTest::newRow("threshold highest") << int(tPanel::kThresholdSlot) << 33056 << 0.0;
        QTest::newRow("threshold -18 dBFS") << int(tPanel::kThresholdSlot) << 32768 << -18.0;
        QTest::newRow("full cut") << int(tPanel::kCutBoostSlot) << 32768 << -0.96;
        QTest::newRow("flat") << int(tPanel::kCutBoostSlot) << 33152 << 0.0;
        QTest::newRow("full boost") << int(tPanel::kCutBoostSlot) << 33536 << 0.96;
    }
    void thresholdAndCutBoostReachTheGraph()
    {
        QFETCH(int, slotKind);
        QFETCH(int, raw);
        QFETCH(double, expected);
        sPanel panel;
        // Step 1, a value no row uses, so the word that follows is a change in every row,
        // including those equal to the fixture's starting values.
        panel.Network(UWORD(slotKind + 1), 32784);
        panel.Network(UWORD(slotKind + 1), UWORD(raw));
        cDynEQBand* band = panel.GraphBand(1);
        // The slot kind picks the getter, so one test body serves both settings.
        const double actual = slotKind == tPanel::kThresholdSlot ? band->GetThreshdBFS() : band->GetRatioG();
        QVERIFY2(qAbs(actual - expected) < 1e-9, qPrintable(QString::number(actual)));
        if (slotKind == tPanel::kThresholdSlot) {
            // The meters' threshold is the index times 256.
            const GAIN word = GAIN(((raw - 0x8000) / 16) * 256);
            QCOMPARE(panel.Unit()->GetBand(1).mThresholdMeter->GetThreshold(),
                     GAIN(word - cFXThresholdMeterWidget::kThresholdOffset));
        }
    }

    // A cut/boost knob has no value text: from full cut to full boost only the knob itself and the
    // graph that follows it change on the panel.
    void cutBoostKnobPrintsNoValueText()
    {
        sPanel panel;
        const tPanel::sBand& band = panel.Unit()->GetBand(1);
        QVERIFY(band.mCutBoost->isVisibleTo(panel.Unit()));
        panel.Network(UWORD(tPanel::kCutBoostSlot + 1), 32768);
        // Confirms that the value has reached the graph before the picture is taken; a grab of the
        // old state would make the comparison meaningless.
        QCOMPARE(panel.GraphBand(1)->GetRatioG(), -0.96);
        const QImage cut = panel.Unit()->grab().toImage();
        panel.Network(UWORD(tPanel::kCutBoostSlot + 1), 33536);
        QCOMPARE(panel.GraphBand(1)->GetRatioG(), 0.96);
        const QImage boost = panel.Unit()->grab().toImage();
        const QRect knob = band.mCutBoost->geometry();
        // The knob must differ between the pictures, otherwise an unchanged panel would satisfy
        // the check below.
        QVERIFY(cut.copy(knob) != boost.copy(knob));
        const QList<QPoint> changed =
            vxtest::ChangedOutside(cut, boost, { knob, panel.Unit()->GetGraph()->geometry() });
        // value(0) yields a default point for an empty list, so the message can be built even when
        // nothing changed.
        QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("%1 pixels changed, the first at %2,%3")
                                                   .arg(changed.size())
                                                   .arg(changed.value(0).x())
                                                   .arg(changed.value(0).y())));
    }

    void bandInAndBypassGreyTheBands()
    {
        sPanel panel;
        tPanel* unit = panel.Unit();
        for (int b = 0; b < tPanel::kBands; ++b)
            QVERIFY(!panel.Shown(unit->GetBand(b).mFade));

        // Takes only the second band out; its neighbour must stay clear.
        panel.Network(tPanel::kBandInSlot + 1, 0x8000);
        QVERIFY(panel.Shown(unit->GetBand(1).mFade));
        QVERIFY(!panel.GraphBand(1)->IsActive());
        QVERIFY(!panel.Shown(unit->GetBand(0).mFade));

        // Bypass greys all four bands, whether they are in or out.
        panel.Network(tPanel::kBypassSlot, 0x8010);
        QVERIFY(unit->GetGraph()->IsBypassed());
        for (int b = 0; b < tPanel::kBands; ++b)
            QVERIFY(panel.Shown(unit->GetBand(b).mFade));

        // Lifting bypass must not clear everything: the second band is still out and stays grey,
        // while the bands that are in come back. A fade therefore shows when either condition
        // holds.
        panel.Network(tPanel::kBypassSlot, 0x8000);
        QVERIFY(!unit->GetGraph()->IsBypassed());
        QVERIFY(panel.Shown(unit->GetBand(1).mFade));
        QVERIFY(!panel.Shown(unit->GetBand(0).mFade));
        QVERIFY(!panel.Shown(unit->GetBand(3).mFade));
    }

    void draggingTheFourthBandPostsSlotSeven()
    {
        sPanel panel;
        tPanel* unit = panel.Unit();
        // The fourth band's handle dragged to the right on the graph.
        cDynEQWidget* graph = unit->GetGraph();
        graph->grab();
        const QPointF handle = QRectF(panel.GraphBand(3)->GetHandleRect()).center();
        Mouse(graph, QEvent::MouseButtonPress, handle);
        Mouse(graph, QEvent::MouseMove, handle + QPointF(30, 0));
        Mouse(graph, QEvent::MouseButtonRelease, handle + QPointF(30, 0));
        // Messages are read from the manager only after a tick. 0x1009 is the message for slot 7.
        panel.Tick();
        const std::vector<cVXNetMessage> dragged = panel.mManager.Received(0x1009);
        QVERIFY(!dragged.empty());
        // Only the direction is checked, since the exact value depends on the graph's scale:
        // dragging right must end above the starting 36707.
        QVERIFY(vxtest::PayloadOf(dragged.back()) > dynamicspaneltest::Word(36707));

        // Calls the handler directly with a known frequency, so the posted word can be compared
        // exactly. The last message is the one read, as the drag's messages were not cleared
        // beforehand.
        unit->FrequencyDraged(3, 40000);
        panel.Tick();
        const std::vector<cVXNetMessage> sent = panel.mManager.Received(0x1009);
        QVERIFY(!sent.empty());
        QCOMPARE(vxtest::PayloadOf(sent.back()), dynamicspaneltest::Word(40000));

        // The opposite direction: a value arriving from the network moves the band on the graph.
        panel.Network(7, 40000);
        QCOMPARE(panel.GraphBand(3)->GetFrequency(), UWORD(40000));

        vxtest::cReportCapture reports;
        // Emptied so that the count below covers only the call with the bad index.
        panel.mManager.Clear();
        // Index 4 is one past the last band. Adding it to the first frequency slot would give slot
        // 8, the first band's cut/boost, so the call must report an error and post nothing, which
        // the zero count for 0x100A confirms.
        unit->FrequencyDraged(4, 40000);
        panel.Tick();
        QVERIFY(reports.HasError(QStringLiteral("Unhandled Band Index: 4")));
        QCOMPARE(panel.mManager.Count(0x100A), 0);
    }

    void pagesSwapTheBandControlsAndMoveTheThresholdMeters()
    {
        sPanel panel;
        tPanel* unit = panel.Unit();
        unit->GetPageSelector()->SetState(1);
        // Runs pending events before anything is read, so that queued work from the page change is
        // included.
        QCoreApplication::processEvents();
        for (int b = 0; b < tPanel::kBands; ++b) {
            const tPanel::sBand& band = unit->GetBand(b);
            // On the second page each meter sits 38 pixels further right and 16 higher than on the
            // first, with the same spacing of 131.
            QCOMPARE(band.mThresholdMeter->pos(), QPoint(230 + 131 * b, 174));
            QVERIFY(panel.Shown(band.mFrequency));
            QVERIFY(panel.Shown(band.mWidth));
            QVERIFY(panel.Shown(band.mListen));
            QVERIFY(!panel.Shown(band.mThreshold));
            QVERIFY(!panel.Shown(band.mCutBoost));
            QVERIFY(!panel.Shown(band.mCutFrame));
            QVERIFY(!panel.Shown(band.mRelease));
        }
        // Going back must restore the original positions exactly; a shift applied relative to the
        // current place could drift.
        unit->GetPageSelector()->SetState(0);
        QCoreApplication::processEvents();
        for (int b = 0; b < tPanel::kBands; ++b) {
            QCOMPARE(unit->GetBand(b).mThresholdMeter->pos(), QPoint(192 + 131 * b, 190));
            QVERIFY(panel.Shown(unit->GetBand(b).mThreshold));
        }
    }

    void graphToggleEnlargesAndRestores()
    {
        sPanel panel;
        tPanel* unit = panel.Unit();
        QTest::mouseClick(unit->GetGraphToggle(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(unit->IsGraphLarge());
        // Only the height grows, from 140 to 262. The lower edge moves from y = 145 to 267 and so
        // covers the band controls, whose threshold meters start at y = 190.
        QCOMPARE(unit->GetGraph()->geometry(), QRect(137, 5, 515, 262));
        QVERIFY(panel.Shown(unit->GetLargeGraphBackdrop()));
        QTest::mouseClick(unit->GetGraphToggle(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!unit->IsGraphLarge());
        QCOMPARE(unit->GetGraph()->geometry(), QRect(137, 5, 515, 140));
        QVERIFY(!panel.Shown(unit->GetLargeGraphBackdrop()));
    }

    // Enlarging the graph releases the sixteen value controls under it from the external
    // controller; going back releases nothing.
    void enlargingReleasesTheBandControls()
    {
        // Declared before the panel, so it is also destroyed after it and stays installed for the
        // panel's whole life.
        cAvailableController controller;
        sPanel panel;
        tPanel* unit = panel.Unit();
        // A QSignalSpy cannot be copied, so the vector holds pointers to them.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (int b = 0; b < tPanel::kBands; ++b) {
            const tPanel::sBand& band = unit->GetBand(b);
            // The element type is spelled out because the four controls are of different classes
            // and share only the base that has the signal. Four controls in four bands give the
            // sixteen spies.
            for (cUserControl* control : std::initializer_list<cUserControl*> { band.mCutBoost, band.mThreshold,
                                                                                band.mFrequency, band.mWidth })
                spies.push_back(std::make_unique<QSignalSpy>(control, &cUserControl::DisconnectionRequested));
        }
        // The listen button is watched separately, as it must not be released in either direction.
        QSignalSpy listen(unit->GetBand(0).mListen, &cUserControl::DisconnectionRequested);
        unit->ToggleGraphMode();
        for (const auto& spy : spies)
            QCOMPARE(spy->count(), 1);
        unit->ToggleGraphMode();
        // The counts are cumulative, so still finding 1 shows that the way back released nothing;
        // a second release would give 2.
        for (const auto& spy : spies)
            QCOMPARE(spy->count(), 1);
        QCOMPARE(listen.count(), 0);
    }
};

VX_TEST_CLASS(tst_DynamicEQ4ControlUnit)
} // namespace tst_dynamiceq4controlunit
#include "tst_dynamiceq4controlunit.moc"
