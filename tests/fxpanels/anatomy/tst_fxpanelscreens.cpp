/*
 * Checks the modulation and reverb panels by their pictures. A table maps each screenshot's file
 * name to the program to load, a factory for the panel, a setup step and a probe; its keys become
 * the data rows, and the test looks its entry up again by that name. The panel is built on the
 * fixture's unit and settled, the setup then writes its parameter slots, and the capture comes
 * after that. The probe compares chosen points with the panel's background, so a part that was not
 * drawn fails the row even though a picture was produced.
 */
#include "fxpanels/anatomy/fxpanelfixture.h"
#include "fxpanels/anatomy/panelcapture.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "fxpanels/modulation/flangercontrolunit.h"
#include "fxpanels/modulation/modulatorpanels.h"
#include "fxpanels/modulation/pitchdoublercontrolunit.h"
#include "fxpanels/modulation/rotaryspeakercontrolunit.h"
#include "fxpanels/reverb/gatedverbcontrolunit.h"
#include "fxpanels/reverb/gatedverbgraphwidget.h"
#include "fxpanels/reverb/smr1fxcontrolunit.h"
#include "support/artworkfonts.h"
#include "support/testregistry.h"

#include <QTest>
#include <functional>

namespace tst_fxpanelscreens {

using namespace vxpaneltest;

// One screenshot: the panel with its program loaded, and a probe that the capture must pass.
struct sScreen
{
    UWORD mProgram;
    // Returns a panel made with new and without a parent, so the caller owns it; the test puts it
    // straight into a unique_ptr.
    std::function<cFXControlUnitBase*(cFXUnit*)> mMake;
    // Called unconditionally, so it must hold something callable, as an empty std::function would
    // throw. Entries without setup pass the do-nothing lambda.
    std::function<void(cPanelFixture&, cFXControlUnitBase*)> mPrepare;
    std::function<bool(const QImage& shown, const QImage& background, cFXControlUnitBase*)> mProbe;
};

QMap<QString, sScreen> Screens()
{
    QMap<QString, sScreen> screens;
    const auto none = [](cPanelFixture&, cFXControlUnitBase*) {};
    screens.insert("fx-gated-reverb.png",
                   { IFX_GATED_VERB, [](cFXUnit* u) { return new cGatedVerbControlUnit("FXForm", nullptr, u); },
                     [](cPanelFixture& f, cFXControlUnitBase*) {
                         f.SetSlot(2, Step(200));
                         f.SetSlot(3, Step(100));
                         f.SetSlot(4, Step(150));
                     },
                     // Inside the envelope's fill (graph at 259, 47).
                     [](const QImage& shown, const QImage& background, cFXControlUnitBase*) {
                         return Differs(shown, background, { 259 + 130, 47 + 40 });
                     } });
    screens.insert("fx-reverb.png", { IFX_HALL, [](cFXUnit* u) { return new cSMR1FXControlUnit("FXForm", nullptr, u); },
                                      none,
                                      // A main value tile.
                                      [](const QImage& shown, const QImage& background, cFXControlUnitBase*) {
                                          // Either point is enough: (76, 207), well inside the
                                          // tile, or (40, 187), nearer its corner.
                                          return Differs(shown, background, { 30 + 46, 177 + 30 }) ||
                                                 Differs(shown, background, { 30 + 10, 177 + 10 });
                                      } });
    screens.insert("fx-flanger.png",
                   { IFX_FLANGER, [](cFXUnit* u) { return new cModulatorFlangerControlUnit("FXForm", nullptr, u); },
                     [](cPanelFixture& f, cFXControlUnitBase*) { f.SetSlot(0, Step(4)); },
                     // The lit green LED of the manual LFO button.
                     [](const QImage& shown, const QImage& background, cFXControlUnitBase*) {
                         return Differs(shown, background, { 102 + 7, 40 + 7 });
                     } });
    // Makes a probe for a single point. The inner lambda copies the point, because it is stored in
    // the table and runs long after this call's argument is gone.
    const auto tile = [](QPoint at) {
        return [at](const QImage& shown, const QImage& background, cFXControlUnitBase*) {
            return Differs(shown, background, at);
        };
    };
    screens.insert("fx-chorus.png", { IFX_CHORUS, [](cFXUnit* u) { return new cModulatorChorusControlUnit("FXForm", nullptr, u); },
                                      none, tile({ 326 + 42, 104 + 42 }) });
    screens.insert("fx-symphonic.png",
                   { IFX_SYMPHONIC_CHORUS, [](cFXUnit* u) { return new cModulatorSymphonicControlUnit("FXForm", nullptr, u); },
                     none, tile({ 503 + 35, 102 + 35 }) });
    screens.insert("fx-doubler.png", { IFX_DOUBLER, [](cFXUnit* u) { return new cModulatorDoublerControlUnit("FXForm", nullptr, u); },
                                       none, tile({ 468 + 33, 41 + 33 }) });
    screens.insert("fx-phaser.png", { IFX_PHASER, [](cFXUnit* u) { return new cModulatorPhaserControlUnit("FXForm", nullptr, u); },
                                      none, tile({ 482 + 26, 46 + 26 }) });
    screens.insert("fx-rotary-speaker.png",
                   { IFX_ROTATOR, [](cFXUnit* u) { return new cRotarySpeakerControlUnit("FXForm", nullptr, u); },
                     [](cPanelFixture& f, cFXControlUnitBase*) { f.SetSlot(7, 0x8030); },
                     // The separation picture's frame, shown for the third microphones setting.
                     tile({ 506 + 4, 152 + 4 }) });
    screens.insert("fx-pitch-doubler.png",
                   { IFX_PITCH_DOUBLER, [](cFXUnit* u) { return new cPitchDoublerControlUnit("FXForm", nullptr, u); },
                     [](cPanelFixture& f, cFXControlUnitBase*) {
                         // 0x8000 leaves the left voice's modulation off and 0x8010 turns the
                         // right one's on, so one picture holds both the shaded and the clear
                         // case.
                         f.SetSlot(10, 0x8000);
                         f.SetSlot(11, 0x8010);
                     },
                     // A bare place under the left shade is shaded; the same place of the right
                     // voice, whose modulation is on, is not.
                     [](const QImage& shown, const QImage& background, cFXControlUnitBase*) {
                         // The points lie 450 pixels apart on the same row. The negated half
                         // catches a shade drawn over both voices, which the first half alone
                         // would let through.
                         return Differs(shown, background, { 298, 164 }) && !Differs(shown, background, { 748, 164 });
                     } });
    return screens;
}

class tst_FXPanelScreens : public QObject
{
    Q_OBJECT
private slots:
    // The pictures show the program's own fonts, as the editor draws them.
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void panelScreenshots_data() { AddFileRows(Screens().keys()); }
    void panelScreenshots()
    {
        QFETCH(QString, file);
        // A name that is not in the table would yield a default entry whose functions are empty,
        // so the rows have to come from this same table.
        const sScreen screen = Screens().value(file);
        cPanelFixture f(0, screen.mProgram);
        // Declared after the fixture and so destroyed before it, while the fixture that supplied
        // its unit is still there.
        std::unique_ptr<cFXControlUnitBase> panel(screen.mMake(f.Unit()));
        f.Settle();
        screen.mPrepare(f, panel.get());
        const QImage shown = CapturePanel(*panel, file);
        // The probes read fixed pixel positions, so the size is confirmed first; QCOMPARE leaves
        // the function on a mismatch.
        QCOMPARE(shown.size(), QSize(790, 272));
        const QImage background = PanelBackground(*panel);
        QVERIFY(!background.isNull());
        QVERIFY(screen.mProbe(shown, background, panel.get()));
    }
};

VX_TEST_CLASS(tst_FXPanelScreens)
} // namespace tst_fxpanelscreens
#include "tst_fxpanelscreens.moc"
