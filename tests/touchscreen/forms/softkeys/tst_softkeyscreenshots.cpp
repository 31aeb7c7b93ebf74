// The soft-key page as the touch screen shows it, with the UI managers, captured under Xvfb (the
// touchscreen.forms.softkeys.screenshots test) from the X screen, otherwise rendered offscreen.
// With VX_SCREENSHOT_DIR set, the pictures are written there as softkeys-send-level.png and
// softkeys-custom-midi.png. Probes: ink inside each shown panel, none where a hidden one lies, and
// the disabled Apply button drawn dimmed.
#include "console/managers/uisoftcontrolmanager.h"
#include "support/artworkfonts.h"
#include "support/screenshotcapture.h"
#include "support/testregistry.h"
#include "support/uimanagerholderrun.h"
#include "touchscreen/forms/control/custommidisoftkeyform.h"
#include "touchscreen/forms/softkeys/softkeysetupform.h"
#include "touchscreen/forms/softkeys/softkeytesthelpers.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui_softkeysetupform.h"

#include <QTest>
#include <functional>
#include <memory>

namespace tst_softkeyscreenshots {

// The area of a widget in the holder's picture.
QRect AreaOf(const QWidget& window, const QWidget& widget)
{
    return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

int CountPixels(const QImage& image, const QRect& area, const std::function<bool(QColor)>& test)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y)
        for (int x = area.left(); x <= area.right() && x < image.width(); ++x)
            if (test(QColor(image.pixel(x, y))))
                ++count;
    return count;
}

// The UI managers of the 14-key console (switch faces, names, scenes) and the page in a holder.
struct sScreen
{
    sScreen()
        : mRun(3, softkeytest::Mixer())
    {
        mPage = new cSoftkeySetupForm(nullptr);
        vxtest::SetBlackBackground(*mPage);
        mHolder = std::make_unique<cFormHolder>(nullptr, mPage);
        mHolder->setFixedSize(800, 600);
        mHolder->ActivateForm();
        controltest::Deliver(mRun.mRuntime);
    }
    ~sScreen() { mHolder.reset(); }
    void Store(const cSoftSetting& setting)
    {
        mRun.mHolder->GetUISoftControlManager()->SetSoftSwitchSetting(0, &setting, nullptr);
        controltest::Deliver(mRun.mRuntime);
    }
    QImage Capture(const QString& fileName)
    {
        mHolder->show();
        controltest::Deliver(mRun.mRuntime);
        return vxtest::CaptureWindow(*mHolder, fileName);
    }
    const Ui_cSoftkeySetupForm& Ui() const { return *mPage->GetLayout(); }
    // A shown panel has ink inside; the Apply button of a clean page shows its grey label.
    void CheckShownPanelsAndApply(const QImage& image, const QStringList& shown)
    {
        for (const QWidget* frame : mPage->GetOptionFrames()) {
            if (!shown.contains(frame->objectName()))
                continue;
            QVERIFY2(!frame->isHidden(), qPrintable(frame->objectName()));
            QVERIFY2(vxtest::HasInk(image, AreaOf(*mHolder, *frame)), qPrintable(frame->objectName()));
        }
        // The disabled Apply button is drawn, dimmed: no white of an enabled label.
        QVERIFY(!Ui().mApplyButton->isEnabled());
        const QRect apply = AreaOf(*mHolder, *Ui().mApplyButton);
        QVERIFY(vxtest::HasInk(image, apply));
        const auto white = [](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; };
        QCOMPARE(CountPixels(image, apply, white), 0);
    }

    vxtest::sUIManagerHolderRun mRun;
    cSoftkeySetupForm* mPage = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

class tst_SoftkeyScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void sendLevel()
    {
        sScreen screen;
        screen.Store(cSendLevelSoftSetting(SOFT_SEND_LEVEL_UP, { STRIP_MONO_GROUP, 1 }, { STRIP_MONO_AUX, 2 }, 0, 0x8000));
        const QImage image = screen.Capture(QStringLiteral("softkeys-send-level.png"));
        QVERIFY(!image.isNull());
        QCOMPARE(screen.mPage->GetFunctionList()->GetSelectedItemText(), QStringLiteral("Send Level Up"));
        screen.CheckShownPanelsAndApply(
            image, { "mSendChannelSelectFrame", "mReceiveChannelSelectFrame", "mMinMaxGainFrame" });
        // Nothing of the invert-LED panel, which this function hides, beside the gain panel.
        QVERIFY(screen.Ui().mInvertLEDFrame->isHidden());
    }

    void customMIDI()
    {
        sScreen screen;
        screen.Store(cCustomMIDISoftSetting({ 0x90, 0x3C, 0x7F }, { 0x80, 0x3C, 0x00 }));
        const QImage image = screen.Capture(QStringLiteral("softkeys-custom-midi.png"));
        QVERIFY(!image.isNull());
        QCOMPARE(screen.mPage->GetFunctionList()->GetSelectedItemText(), QStringLiteral("Custom MIDI"));
        screen.CheckShownPanelsAndApply(image, { "mCustomMIDIFrame" });
        // The receive panel's place is empty on this function.
        QVERIFY(screen.Ui().mReceiveChannelSelectFrame->isHidden());
        QVERIFY(!vxtest::HasInk(image, AreaOf(*screen.mHolder, *screen.Ui().mReceiveChannelSelectFrame)));
    }
};

VX_TEST_CLASS(tst_SoftkeyScreenshots)
} // namespace tst_softkeyscreenshots
#include "tst_softkeyscreenshots.moc"
