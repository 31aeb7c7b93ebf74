/*
 * Checks the delay, echo, dimension, sub-harmonic and vocal shifter panels by taking two pictures
 * of the same panel, one before and one after a setup step, and requiring a chosen pixel to change
 * between them. A table keyed by screenshot file name supplies the program, the panel factory, the
 * setup and the pixel, and its keys become the data rows. The setup writes parameter slots through
 * the fixture or feeds readings straight into a meter. What a single pixel cannot prove is left to
 * an optional second check on the live panel.
 */
#include "fxpanels/anatomy/fxpanelfixture.h"
#include "fxpanels/anatomy/panelcapture.h"
#include "fxpanels/delay/beatdelaycontrolunit.h"
#include "fxpanels/delay/bucketbrigadecontrolunit.h"
#include "fxpanels/delay/digitaldelaycontrolunit.h"
#include "fxpanels/delay/dimensioncontrolunit.h"
#include "fxpanels/delay/echocontrolunit.h"
#include "fxpanels/delay/subharmoniccontrolunit.h"
#include "fxpanels/delay/vocalshiftercontrolunit.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "ui/fx/fxtapnotewidget.h"
#include "ui/meters/vumeterwidget.h"

#include <QTest>
#include <functional>

namespace tst_delaypanelscreens {

using namespace vxpaneltest;

// One screenshot: the panel with its program loaded, what is set before the capture, and the
// point (inside the part that was set) where the capture must differ from the panel as built.
struct sScreen
{
    UWORD mProgram;
    std::function<cFXControlUnitBase*(cFXUnit*)> mMake;
    // Runs between the two pictures, so it has to alter the pixel at mProbe or the row fails.
    std::function<void(cPanelFixture&, cFXControlUnitBase*)> mPrepare;
    QPoint mProbe;
    // A further check of the panel as shown (none: passes).
    std::function<bool(cFXControlUnitBase*)> mShown;
};

// The cast is not checked at run time, so T must be the class that the same entry's factory makes,
// or a base of it.
template <typename T>
T* As(cFXControlUnitBase* panel)
{
    return static_cast<T*>(panel);
}

QMap<QString, sScreen> Screens()
{
    QMap<QString, sScreen> screens;
    // A reading of 0 lights the left tap LED, probed at (367, 133). The stereo entry below does
    // the same with the right LED, 57 pixels further right, so the two entries cover one tap each.
    screens.insert("fx-two-tap-delay.png",
                   { IFX_TWO_TAP_DELAY_SUB_TS, [](cFXUnit* u) { return new cDigitalDelaySubTsControlUnit("FXForm", nullptr, u); },
                     [](cPanelFixture&, cFXControlUnitBase* p) { As<cDigitalDelayPanelBase>(p)->GetLeftTapLED()->NewMeterValue(0); },
                     { 359 + 8, 125 + 8 } });
    screens.insert("fx-stereo-delay.png",
                   { IFX_STEREO_DELAY, [](cFXUnit* u) { return new cStereoDelayControlUnit("FXForm", nullptr, u); },
                     [](cPanelFixture&, cFXControlUnitBase* p) { As<cDigitalDelayPanelBase>(p)->GetRightTapLED()->NewMeterValue(0); },
                     { 416 + 8, 125 + 8 } });
    screens.insert("fx-stereo-tap-delay.png",
                   { IFX_DELAY, [](cFXUnit* u) { return new cStereoBeatDelayControlUnit("FXForm", nullptr, u); },
                     [](cPanelFixture& f, cFXControlUnitBase*) {
                         // All four slots are written before the test settles and captures, so the
                         // note picture at (308, 118) shows their combined result.
                         f.SetSlot(13, Step(1));
                         f.SetSlot(14, Step(1));
                         f.SetSlot(0, 2000);
                         f.SetSlot(11, Step(13));
                     },
                     // The left note picture.
                     { 284 + 24, 80 + 38 } });
    screens.insert("fx-bucket-brigade.png",
                   { IFX_BUCKET_BRIGADE, [](cFXUnit* u) { return new cBucketBrigadeControlUnit("FXForm", nullptr, u); },
                     [](cPanelFixture& f, cFXControlUnitBase* p) {
                         f.SetSlot(0, 500);
                         As<cTapTempoDelayPanel>(p)->GetLeftTapLED()->NewMeterValue(0);
                     },
                     { 300 + 9, 70 + 9 } });
    screens.insert("fx-echo.png", { IFX_ECHO, [](cFXUnit* u) { return new cEchoControlUnit("FXForm", nullptr, u); },
                                    [](cPanelFixture&, cFXControlUnitBase* p) {
                                        As<cEchoControlUnit>(p)->GetTapLED()->NewMeterValue(-2000);
                                        // The pixel probe at (243, 88) sits on the tap LED, to the
                                        // right of the VU meter, so this reading can only be
                                        // confirmed by the frame check below.
                                        As<cEchoControlUnit>(p)->GetVUMeter()->NewMeterValue(-6000);
                                    },
                                    { 236 + 7, 80 + 8 },
                                    // The needle left its rest frame.
                                    [](cFXControlUnitBase* p) { return As<cEchoControlUnit>(p)->GetVUMeter()->GetFrame() > 0; } });
    screens.insert("fx-dimension.png",
                   { IFX_DIMENSION_CHORUS, [](cFXUnit* u) { return new cDimensionControlUnit("FXForm", nullptr, u); },
                     [](cPanelFixture& f, cFXControlUnitBase* p) {
                         f.SetSlot(0, 0x8020);
                         // -3328 is the lowest reading that lights all ten steps of this meter, so
                         // the bar is full when (466, 135) is probed.
                         As<cDimensionControlUnit>(p)->GetLevelMeter()->NewMeterValue(-3328);
                     },
                     { 463 + 3, 40 + 95 } });
    screens.insert("fx-sub-harmonic.png",
                   { IFX_SUB_HARMONIC_SYNTH, [](cFXUnit* u) { return new cSubHarmonicFXControlUnit("FXForm", nullptr, u); },
                     [](cPanelFixture&, cFXControlUnitBase* p) {
                         As<cSubHarmonicFXControlUnit>(p)->GetLeftTapMeter()->NewMeterValue(0);
                     },
                     { 415 + 6, 73 + 35 } });
    screens.insert("fx-vocal-shifter.png",
                   { IFX_VOCAL_SHIFT, [](cFXUnit* u) { return new cVocalShifterControlUnit("FXForm", nullptr, u); },
                     [](cPanelFixture& f, cFXControlUnitBase*) {
                         // 0x8010 switches the link on. 0x7FF0 lies 0x10 below 0x8000, just as
                         // 0x8010 lies 0x10 above it.
                         f.SetSlot(cVocalShifterControlUnit::kLinkSlot, 0x8010);
                         f.SetSlot(cVocalShifterControlUnit::kLeftOctaveSlot, 0x7FF0);
                     },
                     // The link button's lamp; the twin octave button in the right-hand place, lit.
                     { 369 + 25, 38 + 6 },
                     [](cFXControlUnitBase* p) {
                         // The lamp's pixel tells nothing about the twin button, so the button
                         // itself is asked: it must not be hidden, and its last painted state must
                         // be 1.
                         const cUserControlSwitch* twin = As<cVocalShifterControlUnit>(p)->GetLinkedOctaveSwitch();
                         return !twin->isHidden() && twin->GetPaintedState() == 1;
                     } });
    return screens;
}

class tst_DelayPanelScreens : public QObject
{
    Q_OBJECT
private slots:
    // The pictures show the program's own fonts, as the editor draws them.
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void panelScreenshots_data() { AddFileRows(Screens().keys()); }
    void panelScreenshots()
    {
        QFETCH(QString, file);
        const sScreen screen = Screens().value(file);
        cPanelFixture f(0, screen.mProgram);
        std::unique_ptr<cFXControlUnitBase> panel(screen.mMake(f.Unit()));
        f.Settle();
        // The panel as built, before what the probe looks at is set.
        const QImage bare = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
        screen.mPrepare(f, panel.get());
        // Lets the effects of the setup arrive before the capture; without it the second picture
        // could still look like the first.
        f.Settle();
        const QImage shown = CapturePanel(*panel, file);
        QCOMPARE(shown.size(), QSize(790, 272));
        // The background only has to exist here, as the comparison below is with the bare picture.
        const QImage background = PanelBackground(*panel);
        QVERIFY(!background.isNull());
        // Any change of colour passes, with no tolerance, so the point must lie on a part that
        // looks the same in both pictures unless the setup touched it.
        QVERIFY(shown.pixelColor(screen.mProbe) != bare.pixelColor(screen.mProbe));
        QVERIFY(!screen.mShown || screen.mShown(panel.get()));
    }
};

VX_TEST_CLASS(tst_DelayPanelScreens)
} // namespace tst_delaypanelscreens
#include "tst_delaypanelscreens.moc"
