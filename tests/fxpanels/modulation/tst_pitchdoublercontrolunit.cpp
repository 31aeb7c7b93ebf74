// The pitch doubler panel with the engine's FX manager: the shades follow the modulation
// switches, a readout touch hands its fader to the external controller and takes it back, the
// level rotaries run over the fader law to 0 dB without a range link, the faders are delta
// driven and the driver names count slots from 1.
#include "fxpanels/anatomy/fxpanelfixture.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "fxpanels/modulation/pitchdoublercontrolunit.h"
#include "model/surface/valuelookuptable.h"
#include "net/records/fxunittype.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/controls/nonlinearcontcntr.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/twintextwidget.h"
#include "ui/widgets/faderwidget.h"
#include "ui/widgets/imagewidget.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_pitchdoublercontrolunit {

using vxpaneltest::cExternalController;
using vxpaneltest::cPanelFixture;
using tPanel = cPitchDoublerControlUnit;

// The result owns a copy of the name, so callers compare it by content. The slot is counted from 0
// while the name counts from 1: slot 12 of unit index 0 gives "FXForm FXUnit 1 ParamControl 13".
QByteArray DriverName(const tPanel& panel, UWORD slot)
{
    return QByteArray(panel.GetDriver(slot)->GetNetObject()->GetObjectName());
}

// Each test builds its own fixture and panel, so no slot value carries over from one test to the
// next. The panel is declared after the fixture and is therefore destroyed first, while the unit
// it was given still exists.
class tst_PitchDoublerControlUnit : public QObject
{
    Q_OBJECT
private slots:
    void shadesFollowTheModulationSwitches()
    {
        cPanelFixture f(0, IFX_PITCH_DOUBLER);
        tPanel panel("FXForm", nullptr, f.Unit());
        QCOMPARE(panel.GetFXType(), int(FX_UNIT_PITCH_DOUBLER));
        QCOMPARE(panel.GetFirstHelpLink(), QStringLiteral("FXPitchDoubler"));
        const tPanel::sVoice& left = panel.GetVoice(tPanel::LEFT);
        const tPanel::sVoice& right = panel.GetVoice(tPanel::RIGHT);
        // Both shades lie over their voices until the switches report.
        QVERIFY(!left.mShade->isHidden() && !right.mShade->isHidden());
        // The shades are placed in panel coordinates, and their size has to match the shade image,
        // or part of a voice would stay uncovered.
        QCOMPARE(left.mShade->pos(), QPoint(198, 14));
        QCOMPARE(right.mShade->size(), f.mImages.GetPitchDoublerShade().size());
        // The shade lies on top of the voice's controls, so mouse events have to pass through it;
        // otherwise a voice with its modulation off could not be operated.
        QVERIFY(left.mShade->testAttribute(Qt::WA_TransparentForMouseEvents));

        // Slot 10 is the left switch and slot 11 the right one. A switch word is 0x8000 plus 16
        // per state, so 0x8010 is state 1 (on) and 0x8000 is state 0 (off).
        f.SetSlot(10, 0x8010);
        f.SetSlot(11, 0x8000);
        QCOMPARE(int(left.mModulation->GetState()), 1);
        QVERIFY(left.mShade->isHidden());
        // The right voice has reported "off" by now, so its shade must stay although the left one
        // has gone: each shade listens to its own switch.
        QVERIFY(!right.mShade->isHidden());
        f.SetSlot(11, 0x8010);
        QVERIFY(right.mShade->isHidden());
        // Switching off again has to bring the shade back, so hiding it is not a one-time step
        // after the first report.
        f.SetSlot(10, 0x8000);
        QVERIFY(!left.mShade->isHidden());
        QCOMPARE(left.mModulation->size(), QSize(47, 32));
        QCOMPARE(left.mActiveLabel->GetText(), QStringLiteral("Active"));
    }

    // The modulation keys are named by their "Active" labels; the plate prints no second caption
    // for them (a "Mod On" legend stood beside the right key, over the LFO depth knob).
    void modulationKeysCarryTheirActiveLabelsOnly()
    {
        cPanelFixture f(0, IFX_PITCH_DOUBLER);
        tPanel panel("FXForm", nullptr, f.Unit());
        panel.show();
        // The legends are not expected to be there as soon as show() returns, so this runs the
        // event loop until the panel reports them. Reading the plate labels earlier could give an
        // incomplete list.
        QTRY_VERIFY(panel.PrintsLegends());
        QStringList printed;
        for (const auto& label : panel.GetPlateLabels()) {
            printed << label.mText;
            QVERIFY2(label.mSlot != 10 && label.mSlot != 11, qPrintable(label.mText));
        }
        // This keeps the loop above from passing on an empty list: at least one known legend must
        // have been printed.
        QVERIFY(printed.contains(QStringLiteral("LFO Depth")));
        for (const tPanel::eSide side : { tPanel::LEFT, tPanel::RIGHT }) {
            const tPanel::sVoice& voice = panel.GetVoice(side);
            QCOMPARE(voice.mActiveLabel->GetText(), QStringLiteral("Active"));
            QVERIFY(voice.mActiveLabel->geometry().bottom() < voice.mModulation->geometry().bottom());
        }
    }

    void readoutTouchTogglesTheExternalController()
    {
        cPanelFixture f(1, IFX_PITCH_DOUBLER);
        // The controller is made before the panel, so it is there while the panel is built, and it
        // outlives the panel on the way out.
        cExternalController controller;
        tPanel panel("FXForm", nullptr, f.Unit());
        f.Settle();
        const tPanel::sVoice& right = panel.GetVoice(tPanel::RIGHT);
        QCOMPARE(right.mCentsReadout->geometry(), QRect(579, 224, 44, 24));
        QTest::mouseClick(right.mCentsReadout, Qt::LeftButton);
        f.Settle();
        // QCOMPARE needs both sides to have the same type, hence the cast from the fader to its
        // QWidget base.
        QCOMPARE(controller.GetConnectedWidget(), static_cast<QWidget*>(right.mCentsFader));
        // The second touch of the same readout releases the fader. The check after it only demands
        // that the fader is no longer connected, not what the controller holds instead.
        QTest::mouseClick(right.mCentsReadout, Qt::LeftButton);
        f.Settle();
        QVERIFY(controller.GetConnectedWidget() != right.mCentsFader);
        // The level readout hands over the level rotary.
        QTest::mouseClick(right.mLevelReadout, Qt::LeftButton);
        f.Settle();
        QCOMPARE(controller.GetConnectedWidget(), static_cast<QWidget*>(right.mLevel));
    }

    void levelRotariesFollowTheFaderLawWithoutARange()
    {
        cPanelFixture f(2, IFX_PITCH_DOUBLER);
        tPanel panel("FXForm", nullptr, f.Unit());
        for (const UWORD slot : { UWORD(2), UWORD(3) }) {
            const QByteArray name = DriverName(panel, slot);
            // The links are read before Settle() delivers them, because only queued commands can
            // be listed. One link per level slot means that the value is linked and no range is.
            const auto links = vxpaneltest::QueuedLinksOf(name);
            QCOMPARE(links.size(), std::size_t(1));
            // Unit index 2 belongs to "FX Manager 03", and the method is 0x1002 plus the slot:
            // 0x1004 for slot 2 and 0x1005 for slot 3.
            QCOMPARE(links[0], std::make_pair(QByteArray("FX Manager 03"), UWORD(0x1002 + slot)));
            cUserControlDriverWrapper* driver = panel.GetDriver(slot);
            QCOMPARE(driver->GetRepresentation(), eControlRepresentation::NON_LINEAR);
            QVERIFY(driver->GetNonLinearDriver());
        }
        // The table has 197 entries, 0 to 196, which makes 196 the top and 98 the exact middle
        // used below.
        QCOMPARE(int(VALUE_LOOKUP_196.mHighestIndex) + 1, 197);
        f.Settle();
        // 0 dB is the table's top: the rotary turns fully; the fader law's middle turns it part way.
        f.SetSlot(2, VALUE_LOOKUP_196.GetEntry(196));
        QCOMPARE(panel.GetVoice(tPanel::LEFT).mLevel->GetPosition(), 1.0f);
        f.SetSlot(2, VALUE_LOOKUP_196.GetEntry(98));
        const float middle = panel.GetVoice(tPanel::LEFT).mLevel->GetPosition();
        // The middle entry only has to land near half a turn, so a band of 0.45 to 0.55 is
        // accepted instead of one exact position.
        QVERIFY2(middle > 0.45f && middle < 0.55f, qPrintable(QString::number(middle)));
        QVERIFY(!panel.GetVoice(tPanel::LEFT).mLevelReadout->GetFirstDisplay()->GetText().isEmpty());
    }

    void faderDriversAndNames()
    {
        cPanelFixture f(0, IFX_PITCH_DOUBLER);
        tPanel panel("FXForm", nullptr, f.Unit());
        QCOMPARE(DriverName(panel, 12), QByteArray("FXForm FXUnit 1 ParamControl 13"));
        QCOMPARE(DriverName(panel, 0), QByteArray("FXForm FXUnit 1 ParamControl 1"));
        // These four slots queue two links each, where the level slots 2 and 3 queue a single one.
        for (const UWORD slot : { UWORD(0), UWORD(1), UWORD(12), UWORD(13) }) {
            QCOMPARE(panel.GetDriver(slot)->GetRepresentation(), eControlRepresentation::DELTA);
            const auto links = vxpaneltest::QueuedLinksOf(DriverName(panel, slot));
            QCOMPARE(links.size(), std::size_t(2));
        }
        const tPanel::sVoice& left = panel.GetVoice(tPanel::LEFT);
        QCOMPARE(left.mDelayFader->size(), QSize(58, 97));
        QCOMPARE(left.mCentsFader->size(), QSize(58, 173));
        QCOMPARE(left.mCentsFader->pos(), QPoint(123, 40));
        QCOMPARE(panel.GetWidthRotary()->pos(), QPoint(374, 119));
        // Slot 8 is the contrast to the delta driven faders: its driver is linear.
        QCOMPARE(panel.GetDriver(8)->GetRepresentation(), eControlRepresentation::LINEAR);
    }
};

VX_TEST_CLASS(tst_PitchDoublerControlUnit)
} // namespace tst_pitchdoublercontrolunit
#include "tst_pitchdoublercontrolunit.moc"
