// The surface controls on one window, captured (on the virtual X display of the screenshot test,
// offscreen otherwise): a 12-strip bank with its outline, separators and layer panel, a fader in
// the editor style beside the reverse corner, and the channel-select toolbar on the Inputs page
// with input 3 selected (surface-controls.png). Pixel probes check the separators, the selected
// button's highlight and the corner.
#include "console/managers/uinamecolourmanager.h"
#include "editor/surfacecontrols/channelbankwidget.h"
#include "editor/surfacecontrols/channelselectbutton.h"
#include "editor/surfacecontrols/channelselectionsouthtoolbar.h"
#include "editor/surfacecontrols/editorfaderstyles.h"
#include "editor/surfacecontrols/reversecorner.h"
#include "editor/surfacecontrols/surfacecontrolstesthelpers.h"
#include "support/artworkfonts.h"
#include "support/screenshotcapture.h"
#include "support/testregistry.h"
#include "ui/switches/radiobuttoncontainer.h"
#include "ui/widgets/faderwidget.h"

#include <QTest>

namespace tst_surfacecontrolsscreenshots {

class tst_SurfaceControlsScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void surfaceControls()
    {
        surfacecontrolstest::sSurfaceRun run(3, vxtest::MakeMixerConfiguration(2, 2, 2, 1, 2, 1, MAIN_MIX_LR, 1, 2));
        QWidget window;
        window.setFixedSize(1008, 700);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Qt::black);
        window.setPalette(palette);
        window.setAutoFillBackground(true);

        auto* bank = new cChannelBankWidget(&window);
        bank->setGeometry(0, 0, 600, cChannelBankWidget::kFixedHeight);
        bank->CreateStrips(BANK_LEFT, 12);
        auto* fader = new cFaderWidget(&window);
        fader->setGeometry(700, 40, 40, 300);
        cEditorFaderStyles::ApplyTo(fader, EDITOR_FADER_STYLE_SURFACE);
        auto* corner = new cReverseCorner(&window);
        corner->setGeometry(800, 100, 21, 20);
        auto* toolbar = new cChannelSelectionSouthToolbar(&window);
        toolbar->move(0, 480);
        toolbar->AllEnquiriesComplete();
        run.Drain();
        toolbar->GetGroupRadioGroup()->SetSelectedButtonIndex(cChannelSelectionSouthToolbar::GROUP_INPUTS);
        run.mHolder->GetUINameColourManager()->SetColour(sChannelStripKey { STRIP_INPUT, 2 }, LCD_BACKLIGHT_RED);
        run.Drain();
        run.mBankSwitcherManager.Send(0x1005, { STRIP_INPUT, 2 });
        run.Drain();
        QTRY_VERIFY(toolbar->GetChannelButtons()[2]->IsSelected());
        QCoreApplication::processEvents();

        const QImage image = vxtest::CaptureWindow(window, QStringLiteral("surface-controls.png"));
        QCOMPARE(image.size(), QSize(1008, 700));
        const QColor separator(139, 139, 139);
        QCOMPARE(image.pixelColor(163, 200), separator);
        QCOMPARE(image.pixelColor(323, 300), separator);
        QCOMPARE(image.pixelColor(483, 200) == separator, false);
        QCOMPARE(image.pixelColor(1, 300), QColor(225, 225, 225));
        QCOMPARE(image.pixelColor(802, 117), QColor(47, 27, 54));
        QCOMPARE(image.pixelColor(818, 102), QColor(0, 0, 0));
        // The selected button's panel: its channel colour at alpha 100 over black inside the border.
        const cChannelSelectButton* selected = toolbar->GetChannelButtons()[2];
        const QColor fill = image.pixelColor(selected->mapTo(&window, QPoint(6, 30)));
        QVERIFY2(fill.red() > 20 && fill.red() > 2 * fill.green(), qPrintable(fill.name()));
        // An unselected button is not filled.
        const cChannelSelectButton* other = toolbar->GetChannelButtons()[5];
        QCOMPARE(image.pixelColor(other->mapTo(&window, QPoint(6, 30))), QColor(0, 0, 0));
    }
};

VX_TEST_CLASS(tst_SurfaceControlsScreenshots)

} // namespace tst_surfacecontrolsscreenshots

#include "tst_surfacecontrolsscreenshots.moc"
