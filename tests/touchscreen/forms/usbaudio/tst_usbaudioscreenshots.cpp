// The USB audio page while a file plays and the I/O Port page with the MADI card's panel, captured
// under Xvfb (the touchscreen.forms.usbaudio.screenshots test) from the X screen, otherwise
// rendered offscreen. With VX_SCREENSHOT_DIR set, the pictures are written there as
// usbaudio-playing.png and ioport-madi.png. Probes: the Play button and the playing row's mark are
// drawn differently once the file plays; the MADI panel's routing buttons are drawn.
#include "support/artworkfonts.h"
#include "support/fakemodelobject.h"
#include "support/screenshotcapture.h"
#include "support/testregistry.h"
#include "touchscreen/forms/usbaudio/usbaudiotesthelpers.h"

#include "console/managers/uioptioncardmanager.h"
#include "touchscreen/forms/optioncards/madioptioncardform.h"
#include "touchscreen/forms/optioncards/optioncardform.h"
#include "ui/lists/listboxwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui_usbaudiomanagerform.h"

#include <QTest>
#include <memory>

namespace tst_usbaudioscreenshots {

// The area of a widget in a picture of `window`.
QRect Area(const QWidget& window, const QWidget& widget)
{
    return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

class tst_USBAudioScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void USBAudioPagePlaying()
    {
        usbaudiotest::sRig rig;
        for (const char* name : { "Intro.wav", "Walk-in.flac", "Interval.wav" })
            QVERIFY(rig.Write(QString::fromLatin1(name), 200000));
        cUSBAudioManagerForm* page = rig.Make();
        vxtest::SetBlackBackground(*page);
        const Ui::cUSBAudioManagerForm& ui = *page->GetUi();
        ui.mUSBAudioFilesList->SelectIndex(1);
        rig.Deliver();
        const QImage stopped = vxtest::CaptureWindow(*rig.mFormHolder, QString());
        page->PlayButtonPressed();
        page->Tick(65000);
        rig.Deliver();
        const QImage playing = vxtest::CaptureWindow(*rig.mFormHolder, QStringLiteral("usbaudio-playing.png"));
        QVERIFY(!playing.isNull());
        const QRect play = Area(*rig.mFormHolder, *ui.mPlayTrackButton);
        QVERIFY(vxtest::HasInk(playing, play));
        QVERIFY(playing.copy(play) != stopped.copy(play));
        const QRect list = Area(*rig.mFormHolder, *ui.mUSBAudioFilesList);
        QVERIFY(playing.copy(list) != stopped.copy(list));
    }

    void MADIPanel()
    {
        audiotest::sHolder holder;
        audiotest::sModelObjects objects;
        holder.mHolder->GetUIOptionCardManager()->SetOptionCardID(4);
        // The page's set-up object; the unit's name prefix is empty here.
        vxtest::cFakeModelObject setup(cMADIOptionCardForm::kSetupObjectName, 6);
        for (UWORD method : { 0x1002, 0x1003, 0x1005 })
            setup.SetValue(method, { 0 });
        setup.SetValue(0x1005, { 0x0F });
        auto* page = new cOptionCardForm(nullptr);
        vxtest::SetBlackBackground(*page);
        cFormHolder formHolder(nullptr, page);
        formHolder.setFixedSize(800, 600);
        formHolder.ActivateForm();
        holder.Tick();
        const QImage image = vxtest::CaptureWindow(formHolder, QStringLiteral("ioport-madi.png"));
        QVERIFY(!image.isNull());
        auto* panel = qobject_cast<cMADIOptionCardForm*>(page->GetCardPanel());
        QVERIFY(panel != nullptr);
        for (cSwitchWidget* button : panel->GetRoutingButtons())
            QVERIFY(vxtest::HasInk(image, Area(formHolder, *button)));
        // Blocks 1-32 from link 2, the rest from link 1: the two halves are drawn differently.
        QCOMPARE(int(panel->GetRoutingButtons()[0]->GetState()), 1);
        const QList<cSwitchWidget*>& buttons = panel->GetRoutingButtons();
        const QImage link2 = image.copy(Area(formHolder, *buttons[0]));
        const QImage link1 = image.copy(Area(formHolder, *buttons[7]));
        QVERIFY(link2 != link1);
    }
};

VX_TEST_CLASS(tst_USBAudioScreenshots)

} // namespace tst_usbaudioscreenshots

#include "tst_usbaudioscreenshots.moc"
