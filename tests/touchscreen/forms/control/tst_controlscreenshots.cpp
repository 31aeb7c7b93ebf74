// The control setup pages and the soft-key option panels as the touch screen shows them, with the
// UI managers, captured under Xvfb (the touchscreen.forms.control.screenshots test) from the X
// screen, otherwise rendered offscreen. With VX_SCREENSHOT_DIR set, the pictures are written there
// as control-name-colour.png, control-midi.png, control-brightness.png and
// control-softkey-options.png. Probes: the selected Green tile of the colour row and the white
// digits of the MIDI channel field.
#include "console/managers/uinamecolourmanager.h"
#include "model/midi/midimmcmediatornetobj.h"
#include "support/artworkfonts.h"
#include "support/fakemodelobject.h"
#include "support/mixerconfigurations.h"
#include "support/nettesthelpers.h"
#include "support/screenshotcapture.h"
#include "support/testregistry.h"
#include "support/uimanagerholderrun.h"
#include "touchscreen/forms/control/brightnesssetupform.h"
#include "touchscreen/forms/control/controltesthelpers.h"
#include "touchscreen/forms/control/custommidisoftkeyform.h"
#include "touchscreen/forms/control/fxunitselectform.h"
#include "touchscreen/forms/control/invertledform.h"
#include "touchscreen/forms/control/midiform.h"
#include "touchscreen/forms/control/minmaxgainform.h"
#include "touchscreen/forms/control/nameandcolourform.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/valuewidget.h"
#include "ui/framework/formholder.h"
#include "ui/switches/channelcolourselectwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui_nameandcolourform.h"

#include <QTest>
#include <functional>
#include <memory>

namespace tst_controlscreenshots {

// How many pixels of the widget's area in the picture pass the test.
int CountPixels(const QImage& image, const QWidget& window, const QWidget& widget,
                const std::function<bool(QColor)>& test)
{
    const QRect area(widget.mapTo(&window, QPoint(0, 0)), widget.size());
    int count = 0;
    for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y)
        for (int x = area.left(); x <= area.right() && x < image.width(); ++x)
            if (test(QColor(image.pixel(x, y))))
                ++count;
    return count;
}

// The UI managers for the switches' faces and the names, and a holder of 800 x 600 for a page.
struct sScreen
{
    sScreen()
        : mRun(3, vxtest::MakeMixerConfiguration(4, 2, 4, 2, 20, 2, MAIN_MIX_LR, 2, 4))
    {
    }
    // Shows the page in a holder and captures it.
    QImage Capture(cFormBase* page, const QString& fileName)
    {
        vxtest::SetBlackBackground(*page);
        mHolder = std::make_unique<cFormHolder>(nullptr, page);
        mHolder->setFixedSize(800, 600);
        mHolder->ActivateForm();
        controltest::Deliver(mRun.mRuntime);
        return vxtest::CaptureWindow(*mHolder, fileName);
    }

    vxtest::sUIManagerHolderRun mRun;
    std::unique_ptr<cFormHolder> mHolder;
};

class tst_ControlScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void NamesAndColours()
    {
        sScreen screen;
        cUINameColourManager* names = screen.mRun.mHolder->GetUINameColourManager();
        names->SetName({ STRIP_INPUT, 0 }, QStringLiteral("Kick"));
        names->SetColour({ STRIP_INPUT, 0 }, LCD_BACKLIGHT_GREEN);
        auto* page = new cNameAndColourForm(nullptr);
        const QImage image = screen.Capture(page, QStringLiteral("control-name-colour.png"));
        QVERIFY(!image.isNull());
        const cChannelColourSelectWidget* colours = page->GetLayout()->mColourSelect;
        QCOMPARE(colours->GetSelectedColour(), LCD_BACKLIGHT_GREEN);
        // The selected Green tile is bright green; the Red tile beside it is no green at all.
        const auto brightGreen = [](QColor c) {
            return c.green() > 150 && c.green() > c.red() + 60 && c.green() > c.blue() + 60;
        };
        const int green = CountPixels(image, *screen.mHolder, *colours->GetButton(LCD_BACKLIGHT_GREEN), brightGreen);
        QVERIFY2(green > 50 * 50 / 2, qPrintable(QString::number(green)));
        QCOMPARE(CountPixels(image, *screen.mHolder, *colours->GetButton(LCD_BACKLIGHT_RED), brightGreen), 0);
        QVERIFY(vxtest::HasInk(image, QRect(page->GetLayout()->mNameEditButton->mapTo(screen.mHolder.get(), QPoint()),
                                            page->GetLayout()->mNameEditButton->size())));
    }

    void MIDI()
    {
        sScreen screen;
        vxtest::cFakeModelObject manager("MIDI Manager", 3);
        manager.SetValue(cMIDIForm::kManagerChannelMethod, { 9 });
        cMIDIMMCMediatorNetObj mediator;
        auto* page = new cMIDIForm(nullptr);
        const QImage image = screen.Capture(page, QStringLiteral("control-midi.png"));
        QVERIFY(!image.isNull());
        QCOMPARE(page->GetChannelField()->GetText().simplified(), QStringLiteral("10"));
        // The channel's digits are white on the field.
        const auto white = [](QColor c) { return c.red() > 220 && c.green() > 220 && c.blue() > 220; };
        QVERIFY(CountPixels(image, *screen.mHolder, *page->GetChannelField(), white) > 10);
        screen.mHolder.reset();
    }

    void Brightness()
    {
        sScreen screen;
        vxtest::cFakeModelObject brightness("LED Brightness", 4);
        for (UWORD method = 0x1000; method <= 0x1003; ++method)
            brightness.SetValue(method, { 0, 70 });
        auto* page = new cBrightnessSetupForm(nullptr);
        const QImage image = screen.Capture(page, QStringLiteral("control-brightness.png"));
        QVERIFY(!image.isNull());
        QVERIFY(vxtest::HasInk(image, QRect(page->GetTFTRotary()->mapTo(screen.mHolder.get(), QPoint()),
                                            page->GetTFTRotary()->size())));
        screen.mHolder.reset();
    }

    void SoftkeyOptions()
    {
        sScreen screen;
        auto* page = new cFormBase;
        auto* fxUnit = new cFXUnitSelectForm(QStringLiteral("SoftkeySetupForm FX Unit"), page);
        fxUnit->move(20, 20);
        fxUnit->ResetControls();
        fxUnit->SetSelectedFXUnit(3);
        auto* gains = new cMinMaxGainForm(QStringLiteral("SoftkeySetupForm Gain"), page);
        gains->move(420, 20);
        gains->SetMaxGain(0x8000);
        gains->SetMinGain(0x6C00);
        auto* invert = new cInvertLEDForm(page);
        invert->move(20, 220);
        invert->SetLEDInverted(1);
        auto* midi = new cCustomMIDISoftkeyForm(page, page);
        midi->move(20, 300);
        midi->SetPressMessage({ 0x90, 0x3C, 0x7F });
        midi->SetReleaseMessage({ 0x80, 0x3C, 0x00 });
        const QImage image = screen.Capture(page, QStringLiteral("control-softkey-options.png"));
        QVERIFY(!image.isNull());
        QVERIFY(vxtest::HasInk(image, QRect(midi->mapTo(screen.mHolder.get(), QPoint()), midi->size())));
        QVERIFY(vxtest::HasInk(image, QRect(gains->mapTo(screen.mHolder.get(), QPoint()), gains->size())));
    }
};

VX_TEST_CLASS(tst_ControlScreenshots)

} // namespace tst_controlscreenshots

#include "tst_controlscreenshots.moc"
