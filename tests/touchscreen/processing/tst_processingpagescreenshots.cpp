// The processing page and its pages captured under Xvfb (the touchscreen.processing.screenshots
// test), otherwise rendered offscreen: home, preamp, parametric EQ, graphic EQ and MIDI strip
// (processing-home.png, processing-preamp.png, processing-peq.png, processing-geq.png,
// processing-midi-strip.png) and the two OPTIONS pages (preamp-options.png, peq-options.png).
// Probes: the band panels of the parametric EQ are framed in their band colours, and the preamp
// panel carries its title band only while a preamp socket feeds the channel.
#include "console/managers/uiuserprofilemanager.h"
#include "console/sockets/socket.h"
#include "console/sockets/socketmanager.h"
#include "support/artworkfonts.h"
#include "support/screenshotcapture.h"
#include "support/testregistry.h"
#include "touchscreen/forms/processing/parametricform.h"
#include "touchscreen/forms/processing/preampform.h"
#include "touchscreen/forms/processing/processingform.h"
#include "touchscreen/processing/processingtestfixture.h"
#include "touchscreen/processing/processingtesthelpers.h"
#include "ui/toolbars/southtoolbarcontextmenu.h"
#include "ui/widgets/styledpanel.h"
#include "ui_parametricform.h"
#include "ui_preampform.h"

#include <QDir>
#include <QTest>
#include <memory>

namespace tst_processingpagescreenshots {

struct sScreen : processingtest::sHolderFixture, processingtest::sProcessingProbes
{
    sScreen()
    {
        cUIUserProfileManager* users = mHolder->GetUIUserProfileManager();
        processingtest::LogInEngineer(*users);
        mWindow.setFixedSize(800, 560);
        vxtest::SetBlackBackground(mWindow);
        mForm = new cProcessingForm(&mWindow, 1, users);
        mForm->setGeometry(0, 0, 800, 560);
        Deliver();
    }
    ~sScreen()
    {
        mHolder->SetSelectedChannel(nullptr);
        delete mForm;
    }
    QImage Capture(const QString& fileName)
    {
        Deliver();
        return vxtest::CaptureWindow(mWindow, fileName).convertToFormat(QImage::Format_RGB32);
    }
    // The rectangle of `widget` in the captured window.
    QRect Place(QWidget* widget) const { return QRect(widget->mapTo(&mWindow, QPoint(0, 0)), widget->size()); }

    // The further model objects the pages link to.
    vxtest::cRecordingProbe mBankSwitcher { "Bank Switcher Manager", 10 };
    vxtest::cRecordingProbe mFaderFlip { "Control Surface GEQ Fader Flip Switch", 1 };
    vxtest::cRecordingProbe mStrip { "Surface Strip, MIDI 01", 0x2E };
    QWidget mWindow;
    cProcessingForm* mForm = nullptr;
};

// Renders a hidden menu page by itself and writes it like a capture.
QImage Render(QWidget* page, const QString& fileName)
{
    QImage image(page->size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    page->render(&image);
    const QString folder = qEnvironmentVariable("VX_SCREENSHOT_DIR");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        image.save(QDir(folder).filePath(fileName));
    return image;
}

// Whether a pixel of the rectangle has the colour's strong channels high and its others low.
bool HasTint(const QImage& image, const QRect& rect, bool red, bool green, bool blue)
{
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const auto matches = [](int value, bool strong) { return strong ? value > 180 : value < 90; };
            if (matches(qRed(pixel), red) && matches(qGreen(pixel), green) && matches(qBlue(pixel), blue))
                return true;
        }
    }
    return false;
}

class tst_ProcessingPageScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void Pages()
    {
        sScreen screen;
        const QImage home = screen.Capture(QStringLiteral("processing-home.png"));
        QCOMPARE(home.size(), QSize(800, 560));
        QVERIFY(vxtest::HasInk(home, QRect(5, 45, 790, 510)));

        // Input 1 fed by a stage-box socket: the preamp page with its titled preamp panel.
        cChannel* input = screen.Slot(SLOT_INPUT, 0);
        input->SetInputSources(screen.mHolder->GetSocketManager()->mInputSockets.at(0)->GetSendPoint(), nullptr);
        screen.Select(SLOT_INPUT, 0);
        screen.mForm->ShowPreampTab();
        auto* preamp = qobject_cast<cPreampForm*>(screen.mForm->GetSubPage(cProcessingForm::PAGE_PREAMP));
        QVERIFY(preamp != nullptr);
        const QImage preampImage = screen.Capture(QStringLiteral("processing-preamp.png"));
        const QRect title = screen.Place(preamp->GetLayout()->mPreampPanel).adjusted(40, 4, -40, 0);
        const QRect titleBand(title.topLeft(), QSize(title.width(), 26));
        QVERIFY(HasTint(preampImage, titleBand, true, true, true)); // the white title text
        // Fed by the signal generator: no preamp, no title band.
        input->SetInputSources(screen.mHolder->GetAudioSendRecievePointManager()->GetSendPoint(eAudioSourceType(15), 9),
                               nullptr);
        const QImage noPreamp = screen.Capture(QStringLiteral("processing-preamp-siggen.png"));
        QVERIFY(!HasTint(noPreamp, titleBand, true, true, true));
        Render(preamp->GetOptionsMenu()->GetContentPanel(), QStringLiteral("preamp-options.png"));

        // The parametric EQ: band panels in green, cyan, blue and red, the high-pass panel magenta.
        screen.mForm->ShowPEQTab();
        auto* peq = qobject_cast<cParametricForm*>(screen.mForm->GetSubPage(cProcessingForm::PAGE_PEQ));
        QVERIFY(peq != nullptr);
        const QImage peqImage = screen.Capture(QStringLiteral("processing-peq.png"));
        const Ui_cParametricForm& ui = *peq->GetLayout();
        QVERIFY(HasTint(peqImage, screen.Place(ui.mLFBandControlPanel), false, true, false));
        QVERIFY(HasTint(peqImage, screen.Place(ui.mLMBandControlPanel), false, true, true));
        QVERIFY(HasTint(peqImage, screen.Place(ui.mHMBandControlPanel), false, false, true));
        QVERIFY(HasTint(peqImage, screen.Place(ui.mHFBandControlPanel), true, false, false));
        QVERIFY(HasTint(peqImage, screen.Place(ui.mHPFPanel), true, false, true));
        Render(peq->GetOptionsMenu()->GetContentPanel(), QStringLiteral("peq-options.png"));

        // The graphic EQ of an aux and the MIDI strip.
        screen.Select(SLOT_MIX, 6);
        screen.mForm->ShowGEQTab();
        QVERIFY(screen.mForm->GetSubPage(cProcessingForm::PAGE_GEQ) != nullptr);
        const QImage geq = screen.Capture(QStringLiteral("processing-geq.png"));
        QVERIFY(vxtest::HasInk(geq, QRect(20, 60, 700, 300)));
        screen.Select(SLOT_MIDI, 0);
        QVERIFY(screen.mForm->GetSubPage(cProcessingForm::PAGE_MIDI_STRIP) != nullptr);
        const QImage midi = screen.Capture(QStringLiteral("processing-midi-strip.png"));
        QVERIFY(vxtest::HasInk(midi, QRect(5, 45, 790, 510)));
    }
};

VX_TEST_CLASS(tst_ProcessingPageScreenshots)

} // namespace tst_processingpagescreenshots

#include "tst_processingpagescreenshots.moc"
