// The four-band multiband compressor panel on the real router with a stand-in FX manager for unit
// 3: the 36 boundSlots bound in order with their driver names, the ratio names, band selection by
// press, the detector type and slope feedback, the fades, the crossover feed, the meter links,
// Link and Relative editing by mouse, and the graph mode.
#include "fxpanels/framework/usercontrolswitch.h"
#include "fxpanels/multibandcomp/multibcompressorfourcontrolunit.h"
#include "fxpanels/multibandcomp/multibcomppaneltesthelpers.h"
#include "net/core/convert.h"
#include "net/records/meteringutility.h"
#include "net/records/metertype.h"
#include "support/testregistry.h"
#include "ui/controls/fxmousewidgets.h"
#include "ui/controls/textdisplay.h"
#include "ui/fxgraphs/multibcompband.h"
#include "ui/fxgraphs/multibcompsplanepeqband.h"
#include "ui/fxgraphs/multibcomptesthelpers.h"
#include "ui/fxgraphs/multibcompwidget.h"
#include "ui/meters/fxthresholdmeterwidget.h"
#include "ui/meters/meterwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/imagewidget.h"

#include <QTest>

namespace tst_multibcompressorfourcontrolunit {

using namespace multibcomppaneltest;
using cPanel = cMultiBCompressorFourControlUnit;
using cBase = cMultiBCompressorControlUnitBase;

using sFour = sPanelFixture<cPanel>;


// Drags a band control by `dx` pixels (press, one move, release), with the ticks between.
void Drag(sFour& f, QWidget* control, int dx)
{
    // The ticks after each event let the control's change reach the manager before the next event.
    // The release is sent at the point of the move, so it adds no travel of its own.
    Mouse(control, QEvent::MouseButtonPress, QPoint(10, 10));
    f.Settle();
    Mouse(control, QEvent::MouseMove, QPoint(10 + dx, 10));
    f.Settle();
    Mouse(control, QEvent::MouseButtonRelease, QPoint(10 + dx, 10));
    f.Settle();
}

// Each test builds its own fixture, which settles the panel and then clears the manager's record.
// Posted() and PostCount() therefore tell only what the test itself caused.
class tst_MultiBCompressorFourControlUnit : public QObject
{
    Q_OBJECT
private slots:
    void bindsTheSlotsInOrderWithTheirNames()
    {
        // Both lists are declared ahead of the fixture because its constructor fills them through
        // the callback. That is the only moment to read the links: the fixture settles right
        // afterwards, which delivers the queue.
        std::vector<std::pair<int, QByteArray>> bindings;
        std::vector<std::pair<UWORD, UWORD>> meterLinks;
        sFour f({}, [&](cPanel&) {
            bindings = QueuedSlotBindings("FX Manager 03");
            meterLinks = QueuedLinks("Metering Repeater", "FXForm MultiBandComp4 3 Meter Netobject");
        });
        // The expected order is 16-19, 20-22, 4-7, 8-11, 12-15, 0-3 and then 23-35, 36 slots in
        // all. The group at 20 has three entries because four bands are parted by three
        // crossovers.
        std::vector<int> expected;
        for (int first : { 16, 20, 4, 8, 12, 0 }) {
            for (int slot = first; slot < first + (first == 20 ? 3 : 4); ++slot)
                expected.push_back(slot);
        }
        for (int slot = 23; slot <= 35; ++slot)
            expected.push_back(slot);
        std::vector<int> boundSlots;
        for (const auto& [slot, driver] : bindings) {
            boundSlots.push_back(slot);
            // The driver names count from 1, so slot 16 belongs to "ParamControl 17".
            QCOMPARE(driver, QByteArray("FXForm FXUnit 3 ParamControl ") + QByteArray::number(slot + 1));
        }
        // Comparing the whole lists also catches a slot that is bound twice, left out or bound out
        // of turn.
        QCOMPARE(boundSlots, expected);

        // The display's gain reduction comes from meter points 45 + N of unit index 2.
        QCOMPARE(int(meterLinks.size()), 4);
        // Band 0 takes meter type 45 to method 256, and band 3 takes type 48 to method 259.
        for (int band = 0; band < 4; ++band) {
            const sMeterPoint point { eMeterType(45 + band), 2 };
            QCOMPARE(meterLinks[std::size_t(band)],
                     std::make_pair(cMeteringUtility::GetParamPoint(point), UWORD(256 + band)));
        }

        cPanel& panel = f.Panel();
        QCOMPARE(panel.GetFirstHelpLink(), QStringLiteral("FXMBCFour"));
        QCOMPARE(panel.GetFXType(), int(FX_UNIT_MULTI_BAND_COMP_FOUR));
        // Object names count units, bands and meters from 1 while the getters count from 0, so
        // band 2 owns "Threshold Meter 3".
        QCOMPARE(panel.GetBand(2).mThresholdMeter->objectName(), QStringLiteral("FXForm FX Unit 3 Threshold Meter 3"));
        QCOMPARE(panel.GetBand(3).mColumn->geometry(), QRect(541, 175, 138, 94));
        QCOMPARE(panel.GetCrossoverControl(1)->geometry(), QRect(357, 5, 65, 27));
        QCOMPARE(panel.GetTapMeter(1)->objectName(), QStringLiteral("FXForm FXUnit 3 Right Tap Meter"));
    }

    void ratiosShowTheirNames_data()
    {
        QTest::addColumn<UWORD>("raw");
        QTest::addColumn<QString>("text");
        QTest::newRow("first") << UWORD(32768) << QStringLiteral("1 :1");
        // Ratio steps are 16 raw units apart, starting at 32768. Step 52 is the word 33600, which
        // makes 53 ratios with step 0.
        QTest::newRow("last") << UWORD(32768 + 16 * 52) << QStringLiteral("20 :1");
    }
    void ratiosShowTheirNames()
    {
        QFETCH(UWORD, raw);
        QFETCH(QString, text);
        sFour f;
        // The ratio slots are 12 to 15 for bands 0 to 3, so slot 13 shows on band 1. Blanks around
        // the shown name do not count.
        f.Network(13, raw);
        QCOMPARE(f.Panel().GetBand(1).mRatio->GetText().trimmed(), text);
    }

    // The unit's parameter slots are shared by every program: while another program is loaded
    // into the unit, a ratio slot carries that program's range and word (here the whole word
    // range and 0, far below the first ratio step). The graph keeps its ratio until a ratio word
    // comes again.
    void aWordOfAnotherProgramLeavesTheGraphsRatio()
    {
        // The capture starts before the panel is made, so the check at the end covers the panel's
        // construction as well.
        vxtest::cReportCapture reports;
        sFour f;
        constexpr UWORD kSlot = cBase::kRatioSlot + 1;
        // A range message carries the lower and the upper limit, high byte first, and one more
        // byte. The lambda only sends it; the Network() call that follows does the settling, so
        // the range goes out ahead of the value.
        const auto range = [&f](UWORD lower, UWORD upper) {
            f.mManager.Send(UWORD(cFXUnit::kManagerRangeBase + kSlot),
                            { UBYTE(lower >> 8), UBYTE(lower & 0xFF), UBYTE(upper >> 8), UBYTE(upper & 0xFF), 0 });
        };
        // Step 4 gives the graph a ratio that differs from the first step, so that a wrong reset
        // to step 0 would show.
        f.Network(kSlot, UWORD(32768 + 16 * 4));
        QCOMPARE(f.Panel().GetMultiBandWidget()->GetBand(1)->GetRatioFactor(), MBCompRatioFactor(4));
        range(0, 0xFFFF);
        // The word 0 lies 32768 below step 0 and stands for no ratio at all, so the graph must
        // stay at step 4.
        f.Network(kSlot, UWORD(0));
        QCOMPARE(f.Panel().GetMultiBandWidget()->GetBand(1)->GetRatioFactor(), MBCompRatioFactor(4));
        // The ratio range of 32768 to 33600 has to be back before a ratio word counts again. The
        // next word, 32880, is step 7 and shows that the graph follows once more.
        range(32768, 32768 + 16 * 52);
        f.Network(kSlot, UWORD(32768 + 16 * 7));
        QCOMPARE(f.Panel().GetMultiBandWidget()->GetBand(1)->GetRatioFactor(), MBCompRatioFactor(7));
        // Words of another program are normal traffic, so skipping them must not be reported as an
        // error.
        QCOMPARE(reports.CountErrors(QStringLiteral("Multiband ratio step")), 0);
    }

    void aPressOnABandSelectsIt_data()
    {
        QTest::addColumn<int>("element");
        const char* names[] = { "column", "top area", "in", "listen", "gain", "ratio", "threshold" };
        // The row's number is the index into the targets array of the test, so the names and the
        // targets must stay in the same order.
        for (int i = 0; i < 7; ++i)
            QTest::newRow(names[i]) << i;
    }
    void aPressOnABandSelectsIt()
    {
        QFETCH(int, element);
        sFour f;
        cPanel& panel = f.Panel();
        // The test starts from band 0, so ending on band 2 proves that the press made the change.
        QCOMPARE(int(panel.GetCurrentBand()), 0);
        QVERIFY(f.Shown(panel.GetBand(0).mPanel));
        const cBase::sBand& band = panel.GetBand(2);
        QWidget* targets[] = { band.mColumn, band.mSelectArea, band.mIn, band.mListen,
                               band.mGain, band.mRatio, band.mThreshold };
        // The press is sent straight to the target, 2 pixels in from its right edge, so a widget
        // lying over that point does not take it.
        Click(targets[element], QPoint(targets[element]->width() - 2, 2));
        f.Settle();
        QCOMPARE(int(panel.GetCurrentBand()), 2);
        // Exactly one band panel may be shown at a time, so the other three are checked to be
        // hidden.
        for (int b = 0; b < 4; ++b)
            QCOMPARE(f.Shown(panel.GetBand(b).mPanel), b == 2);
        // Attack and release lie in the shown band panel and select nothing.
        Click(panel.GetBand(2).mAttack);
        f.Settle();
        QCOMPARE(int(panel.GetCurrentBand()), 2);
    }

    void detectorTypeEnablesAttackAndRelease()
    {
        sFour f;
        cPanel& panel = f.Panel();
        QCOMPARE(panel.GetTypeButton()->GetLabelText(), QStringLiteral("Peak"));
        // The word is 0x8020, state 2, "Auto Punch". State 0 is "Peak" and state 1 is "RMS".
        f.Network(25, 0x8000 + 2 * 16);
        QCOMPARE(panel.GetTypeButton()->GetLabelText(), QStringLiteral("Auto Punch"));
        // One detector type serves all four bands, so the attack and release controls and their
        // labels have to go dead on every band, not only on the selected one.
        for (int b = 0; b < 4; ++b) {
            QVERIFY(!panel.GetBand(b).mAttack->isEnabled());
            QVERIFY(!panel.GetBand(b).mRelease->isEnabled());
            QVERIFY(!panel.GetBand(b).mAttackLabel->IsActive());
            QVERIFY(!panel.GetBand(b).mLinkLabel->IsActive());
        }
        // Back at state 0 the controls must come alive again, so the disabling follows the type
        // both ways.
        f.Network(25, 0x8000);
        for (int b = 0; b < 4; ++b) {
            QVERIFY(panel.GetBand(b).mAttack->isEnabled());
            QVERIFY(panel.GetBand(b).mReleaseLabel->IsActive());
        }
        // The type button steps the hidden switch, which posts the next state.
        Click(panel.GetTypeButton());
        f.Settle();
        // The switch stood at state 0, so one click posts state 1, which is 0x8010.
        QCOMPARE(f.Posted(25), UWORD(0x8010));
        QCOMPARE(panel.GetTypeButton()->GetLabelText(), QStringLiteral("RMS"));
    }

    void slopeLabelsFollowTheStates()
    {
        sFour f;
        cPanel& panel = f.Panel();
        const QString names[] = { QStringLiteral("Slope 6"), QStringLiteral("Slope 18"), QStringLiteral("Slope 24") };
        for (int state = 0; state < 3; ++state) {
            // The words 0x8000, 0x8010 and 0x8020 are the states 0 to 2. The graph takes the state
            // number itself as its slope mode.
            f.Network(23, UWORD(0x8000 + 16 * state));
            QCOMPARE(panel.GetSlopeButton()->GetLabelText(), names[state]);
            QCOMPARE(int(panel.GetMultiBandWidget()->GetSlopeMode()), state);
        }
    }

    void fadesFollowInAndBypass()
    {
        // Slots 4 to 7 are the In switches of bands 0 to 3. Only band 1 starts switched out.
        sFour f({ { 4, 0x8010 }, { 5, 0x8000 }, { 6, 0x8010 }, { 7, 0x8010 } });
        cPanel& panel = f.Panel();
        for (int b = 0; b < 4; ++b) {
            QCOMPARE(f.Shown(panel.GetBand(b).mColumnFade), b == 1);
            // Visibility is asked relative to the band's own panel, because only the selected
            // band's panel is shown. Asked relative to the whole panel, the fade of a hidden band
            // would always count as not shown.
            QCOMPARE(panel.GetBand(b).mPanelFade->isVisibleTo(panel.GetBand(b).mPanel), b == 1);
            QCOMPARE(panel.GetMultiBandWidget()->GetBand(b)->mActive, b != 1);
        }
        // Slot 27 is the bypass. It fades all bands whatever their In switches say.
        f.Network(27, 0x8010);
        for (int b = 0; b < 4; ++b) {
            QVERIFY(f.Shown(panel.GetBand(b).mColumnFade));
            QVERIFY(panel.GetBand(b).mPanelFade->isVisibleTo(panel.GetBand(b).mPanel));
        }
        f.Network(27, 0x8000);
        // With the bypass off the In switches decide again, and band 0 is switched in.
        QVERIFY(!f.Shown(panel.GetBand(0).mColumnFade));
    }

    void aCrossoverChangeSendsAllThreeCodes_data()
    {
        QTest::addColumn<double>("top");
        QTest::newRow("crossover 2 out of reach") << 15000.0;
        QTest::newRow("crossover 2 within reach") << 5000.0;
    }
    void aCrossoverChangeSendsAllThreeCodes()
    {
        QFETCH(double, top);
        const UWORD c0 = FrequencyToUWORD(100.0);
        const UWORD c2 = FrequencyToUWORD(top);
        const UWORD moved = FrequencyToUWORD(3000.0);
        // Slots 20 to 22 hold the three crossovers. Only the middle one is moved afterwards, from
        // 1000 to 3000 Hz.
        sFour f({ { 20, c0 }, { 21, FrequencyToUWORD(1000.0) }, { 22, c2 } });
        f.Network(21, moved);
        // What the display makes of crossover 1 with the codes of all three crossovers; only with
        // crossover 2 close by is crossover 1 held below it.
        auto reference = vxmultibcomptest::MakeDisplay(0, 573, 128, "Reference MultiBandComp4 1 Meter Netobject");
        // A separate display works out the expected code from all three frequencies, so the test
        // does not repeat the limiting rule as a number of its own.
        reference->SetCrossoverFrequencies(1, c0, moved, c2);
        const UWORD expected = reference->GetSection(4)->GetFrequency();
        // This checks the test data: with crossover 2 at 15000 Hz the moved code must survive as
        // it is, and with 5000 Hz it must be changed. Otherwise the second row would not reach the
        // limit.
        QCOMPARE(expected == moved, top > 10000.0);
        QCOMPARE(f.Panel().GetMultiBandWidget()->GetSection(4)->GetFrequency(), expected);
    }

    void linkSetsEveryGainFromOneDrag()
    {
        // The four gains start at different steps (+2, +5, 0 and -4), so equal words at the end
        // can only come from the linked drag.
        sFour f({ { 8, 0x8000 + 16 * 2 }, { 9, 0x8000 + 16 * 5 }, { 10, 0x8000 }, { 11, 0x8000 - 16 * 4 } });
        cPanel& panel = f.Panel();
        Click(panel.GetLinkButton());
        f.Settle();
        QCOMPARE(panel.GetEditMode(), int(cBase::EDIT_LINK));
        QCOMPARE(int(panel.GetLinkButton()->GetState()), 1);
        QVERIFY(f.Shown(panel.GetBand(0).mLinkLabel));

        // The press binds the hidden control to band 1's gain; its echo posts nothing.
        cFXMouseRedirectingValueWidget* gain = panel.GetBand(1).mGain;
        // The record is cleared here so that the counts below belong to the press alone.
        f.mManager.Clear();
        Mouse(gain, QEvent::MouseButtonPress, QPoint(10, 10));
        f.Settle();
        QCOMPARE(int(panel.GetCurrentBand()), 1);
        QCOMPARE(panel.GetSelectedParameter(), int(cBase::KIND_GAIN));
        for (int b = 0; b < 4; ++b) {
            QCOMPARE(f.PostCount(UWORD(8 + b)), 0);
            // All four gains are marked as connected, although only band 1 was pressed, because
            // the drag will move them all.
            QVERIFY(panel.GetBand(b).mGain->IsShownAsConnected());
        }
        // The linked control starts from the pressed band's gain, 32848, so the drag continues
        // from there without a jump.
        QCOMPARE(DriverValue(panel.GetLinkedWrapper()), UWORD(0x8000 + 16 * 5));

        Mouse(gain, QEvent::MouseMove, QPoint(37, 10));
        f.Settle();
        const UWORD dragged = DriverValue(panel.GetLinkedWrapper());
        // The pointer moved 27 pixels to the right. Only the direction is checked here; the loop
        // then demands that every band got the very same word, so Link copies the value and does
        // not keep the bands' distances.
        QVERIFY(dragged > 0x8000 + 16 * 5);
        for (int b = 0; b < 4; ++b)
            QCOMPARE(f.Posted(UWORD(8 + b)), dragged);
        // Far past the top: every gain at the gain's maximum.
        Mouse(gain, QEvent::MouseMove, QPoint(1000, 10));
        f.Settle();
        Mouse(gain, QEvent::MouseButtonRelease, QPoint(1000, 10));
        f.Settle();
        // The maximum is 33344, which is 36 steps of 16 above 32768. A drag that goes too far must
        // stop there and not wrap or run on.
        for (int b = 0; b < 4; ++b)
            QCOMPARE(f.Posted(UWORD(8 + b)), UWORD(33344));
        QCOMPARE(f.PostCount(12), 0); // nothing else is touched
    }

    void relativeMovesEveryThresholdAndHoldsEachAtItsLimit()
    {
        // The thresholds run up to 33056, and 32032 to 33056 is 1024 raw steps. Bands 0 to 2 start
        // well below the top, while band 3 starts at 33040, one step of 16 under it.
        const UWORD top = 33056;
        sFour f({ { 0, 32032 + 160 }, { 1, 32032 + 320 }, { 2, 32032 + 480 }, { 3, UWORD(top - 16) } });
        cPanel& panel = f.Panel();
        Click(panel.GetRelativeButton());
        f.Settle();
        QCOMPARE(panel.GetEditMode(), int(cBase::EDIT_RELATIVE));
        QVERIFY(!f.Shown(panel.GetBand(0).mLinkLabel));
        // One pixel a raw step, so that the drag is exact.
        panel.GetRelativeControl()->SetDragPixelsPerRange(1024);

        cFXMouseRedirectingValueWidget* threshold = panel.GetBand(0).mThreshold;
        Mouse(threshold, QEvent::MouseButtonPress, QPoint(10, 10));
        f.Settle();
        QCOMPARE(panel.GetSelectedParameter(), int(cBase::KIND_THRESHOLD));
        // The pointer moves 48 pixels, so each threshold should rise by 48. Band 3 would reach
        // 33088 and is held at 33056, while the others keep their distances.
        Mouse(threshold, QEvent::MouseMove, QPoint(58, 10));
        f.Settle();
        QCOMPARE(f.Posted(0), UWORD(32032 + 160 + 48));
        QCOMPARE(f.Posted(1), UWORD(32032 + 320 + 48));
        QCOMPARE(f.Posted(2), UWORD(32032 + 480 + 48));
        QCOMPARE(f.Posted(3), top);
        // Going back to the press point takes the 48 off again. Bands 0 and 2 return to their
        // first words, but band 3 counts down from the top where it was held and ends at 33008
        // instead of 33040.
        Mouse(threshold, QEvent::MouseMove, QPoint(10, 10));
        f.Settle();
        Mouse(threshold, QEvent::MouseButtonRelease, QPoint(10, 10));
        f.Settle();
        QCOMPARE(f.Posted(0), UWORD(32032 + 160));
        QCOMPARE(f.Posted(2), UWORD(32032 + 480));
        QCOMPARE(f.Posted(3), UWORD(top - 48)); // re-spaced: band 3 was held at the top
        // The meters follow the thresholds: k steps of 256 (the threshold meter keeps it less 4608).
        const GAIN level = GAIN(((top - 48 - 32768) / 16) * 256);
        // For band 3 the level is (33008 - 32768) / 16 = 15 steps of 256, which is 3840. The
        // threshold meter then holds 3840 - 4608 = -768.
        QCOMPARE(panel.GetBand(3).mFocusedMeter->GetThreshold(), level);
        QCOMPARE(panel.GetBand(3).mThresholdMeter->GetThreshold(), GAIN(level - 4608));
    }

    void attackAndReleaseStayOutOfRelative()
    {
        sFour f;
        cPanel& panel = f.Panel();
        Click(panel.GetRelativeButton());
        f.Settle();
        f.mManager.Clear();
        Drag(f, panel.GetBand(0).mAttack, 30);
        // In Relative mode attack is not taken up as the shared parameter, so the drag acts on the
        // pressed band's own control.
        QCOMPARE(panel.GetSelectedParameter(), int(cBase::KIND_NONE));
        QVERIFY(!panel.GetBand(0).mAttack->IsRedirecting());
        for (int b = 0; b < 4; ++b)
            QVERIFY(!panel.GetBand(b).mAttack->IsShownAsConnected());
        // Slot 28 is band 0's attack and has to receive posts from the drag. Slots 29 to 31, the
        // attacks of the other bands, must stay untouched.
        QVERIFY(f.PostCount(28) > 0);
        for (UWORD slot = 29; slot <= 31; ++slot)
            QCOMPARE(f.PostCount(slot), 0);
    }

    void relativeWhileLinkSwitchesOver()
    {
        sFour f;
        cPanel& panel = f.Panel();
        Click(panel.GetLinkButton());
        f.Settle();
        Mouse(panel.GetBand(2).mRatio, QEvent::MouseButtonPress, QPoint(5, 5));
        f.Settle();
        // A parameter is selected while Link is on, so the switch to Relative has something to
        // drop.
        QCOMPARE(panel.GetSelectedParameter(), int(cBase::KIND_RATIO));
        Mouse(panel.GetBand(2).mRatio, QEvent::MouseButtonRelease, QPoint(5, 5));
        Click(panel.GetRelativeButton());
        f.Settle();
        QCOMPARE(panel.GetEditMode(), int(cBase::EDIT_RELATIVE));
        // The two modes exclude each other, so turning Relative on must also turn the Link button
        // off.
        QCOMPARE(int(panel.GetLinkButton()->GetState()), 0);
        QCOMPARE(int(panel.GetRelativeButton()->GetState()), 1);
        // The ratio chosen under Link does not carry over into Relative; a new press has to pick a
        // parameter. The labels and the connected marks of Link have to go as well.
        QCOMPARE(panel.GetSelectedParameter(), int(cBase::KIND_NONE));
        for (int b = 0; b < 4; ++b) {
            QVERIFY(!f.Shown(panel.GetBand(b).mLinkLabel));
            QVERIFY(!panel.GetBand(b).mRatio->IsShownAsConnected());
        }
        // The active mode's button again: no mode, nothing redirects.
        Click(panel.GetRelativeButton());
        f.Settle();
        QCOMPARE(panel.GetEditMode(), int(cBase::EDIT_NONE));
        QVERIFY(!panel.GetBand(0).mGain->IsRedirecting());
    }

    void withAControllerTheModesCloseControlsToIt()
    {
        // The third argument makes the fixture create the external controller before the panel is
        // built.
        sFour f({}, {}, true);
        cPanel& panel = f.Panel();
        Click(panel.GetLinkButton());
        f.Settle();
        const cBase::sBand& band = panel.GetBand(2);
        // Under Link, attack is closed to the external controller along with gain. With a
        // controller present, the mouse redirecting of the other tests stays off.
        QVERIFY(band.mAttack->IsExternalControlDisabled());
        QVERIFY(band.mGain->IsExternalControlDisabled());
        QVERIFY(!band.mGain->IsRedirecting());
        Click(panel.GetRelativeButton());
        f.Settle();
        // Attack takes no part in Relative, so it has to be opened again on the change of mode,
        // while ratio stays closed.
        QVERIFY(!band.mAttack->IsExternalControlDisabled());
        QVERIFY(band.mRatio->IsExternalControlDisabled());
        // A press binds the hidden Relative control to the pressed band's value.
        panel.GetBand(1).mThreshold->PublicRequestDisconnection();
        // The slot is called by its name through the meta-object, which stands in for the press on
        // band 1.
        QMetaObject::invokeMethod(&panel, "Band1ThresholdPressed");
        // Bound once the builder has dropped the old links.
        QTRY_COMPARE(panel.GetSelectedParameter(), int(cBase::KIND_THRESHOLD));
        f.Settle();
        // Slot 1 was left at the fixture's default of 0x8000, so that is the value the Relative
        // control has to take over.
        QCOMPARE(DriverValue(panel.GetRelativeWrapper()), UWORD(0x8000));
        Click(panel.GetRelativeButton());
        f.Settle();
        // Leaving the mode must give the controls back to the external controller.
        QVERIFY(!band.mRatio->IsExternalControlDisabled());
    }

    void theToggleAreaSwitchesTheGraphSize()
    {
        sFour f;
        cPanel& panel = f.Panel();
        // The small graph ends above the band columns, which start at y 175: 40 + 128 = 168.
        QCOMPARE(panel.GetMultiBandWidget()->geometry(), QRect(103, 40, 573, 128));
        QVERIFY(!f.Shown(panel.GetLargeGraphBackground()));
        Click(panel.GetGraphToggleArea());
        QVERIFY(panel.IsLargeGraph());
        // Only the height changes. The large graph reaches down to 40 + 227 = 267 and so covers
        // most of the band columns. No settling is needed before this check, because the click
        // switches the size at once.
        QCOMPARE(panel.GetMultiBandWidget()->geometry(), QRect(103, 40, 573, 227));
        QVERIFY(f.Shown(panel.GetLargeGraphBackground()));
        // The display now lies over the band columns.
        QVERIFY(panel.GetMultiBandWidget()->isAncestorOf(panel.childAt(QPoint(200, 200))) ||
                panel.childAt(QPoint(200, 200)) == panel.GetMultiBandWidget());
        // The same area switches back, and both the size and the hidden background have to be
        // restored.
        Click(panel.GetGraphToggleArea());
        QCOMPARE(panel.GetMultiBandWidget()->geometry(), QRect(103, 40, 573, 128));
        QVERIFY(!f.Shown(panel.GetLargeGraphBackground()));
    }
};

VX_TEST_CLASS(tst_MultiBCompressorFourControlUnit)
} // namespace tst_multibcompressorfourcontrolunit
#include "tst_multibcompressorfourcontrolunit.moc"
