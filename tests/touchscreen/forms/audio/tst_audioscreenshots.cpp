// The audio setup pages as the touch screen shows them, over the UI manager holder and the model
// stand-ins, captured under Xvfb (the touchscreen.forms.audio.screenshots test) from the X screen,
// otherwise rendered offscreen. With VX_SCREENSHOT_DIR set, the pictures are written there as
// audio-pafl.png, audio-pafl-unassigned.png, audio-talkback.png, audio-talkback-source.png and
// audio-siggen.png. Probes: the PAFL page's preamp group drawn for a preamp socket and not for an
// unassigned input, its Apply button drawn differently on and off, and the assign switches and
// the generator panel drawn inside their panels.
#include "support/artworkfonts.h"
#include "support/screenshotcapture.h"
#include "support/testregistry.h"
#include "touchscreen/forms/audio/audiotestfixture.h"
#include "touchscreen/forms/audio/extinputsourceselection.h"
#include "touchscreen/forms/audio/paflform.h"
#include "touchscreen/forms/audio/siggenassignmentform.h"
#include "touchscreen/forms/audio/talkbackassignmentform.h"
#include "touchscreen/forms/audio/talkbacksourceselectform.h"
#include "ui/controls/usercontroldatarepresenter.h"
#include "ui/framework/formholder.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_paflform.h"
#include "ui_siggenassignmentform.h"
#include "ui_talkbackassignmentform.h"

#include <QTest>
#include <memory>

namespace tst_audioscreenshots {

// The area of a widget in a picture of `window`.
QRect Area(const QWidget& window, const QWidget& widget)
{
    return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

QImage Crop(const QImage& image, const QRect& area)
{
    return image.copy(area);
}

template <typename tPage>
struct sShot : audiotest::sPage<tPage>
{
    explicit sShot(UBYTE mainMode = MAIN_MIX_LR)
        : audiotest::sPage<tPage>(mainMode)
    {
        this->Make();
    }
    ~sShot()
    {
        // The holder took the page as its child and deletes it.
        if (mHolder)
            this->mPage.release();
        mHolder.reset();
    }
    // Shows the page in an 800 x 600 holder and captures it.
    QImage Capture(const QString& fileName)
    {
        if (!mHolder) {
            vxtest::SetBlackBackground(*this->mPage);
            mHolder = std::make_unique<cFormHolder>(nullptr, this->mPage.get());
            mHolder->setFixedSize(800, 600);
            mHolder->ActivateForm();
        }
        this->Deliver();
        return vxtest::CaptureWindow(*mHolder, fileName);
    }

    std::unique_ptr<cFormHolder> mHolder;
};

class tst_AudioScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void PAFLPreampGroupAndApply()
    {
        sShot<cPAFLForm> shot;
        const Ui_cPAFLForm& ui = *shot.mPage->GetLayout();
        const QImage unassigned = shot.Capture(QStringLiteral("audio-pafl-unassigned.png"));
        QVERIFY(!unassigned.isNull());
        const QRect gain = Area(*shot.mHolder, *ui.mExtIpGainValue->parentWidget());
        const QRect apply = Area(*shot.mHolder, *ui.mExtIpApplyButton);
        QVERIFY(vxtest::HasInk(unassigned, apply));

        shot.Patch(TARGET_PAFL, shot.Sockets()->mInputSockets.at(0)->GetSendPoint());
        const QImage patched = shot.Capture(QStringLiteral("audio-pafl-patched.png"));
        // The preamp group is drawn for the preamp socket only.
        QVERIFY(vxtest::HasInk(patched, gain));
        QVERIFY(Crop(patched, gain) != Crop(unassigned, gain));
        const QImage applyOff = Crop(patched, apply);
        // Browsing another socket turns Apply on: the button is drawn differently.
        ui.mExtIpSourceSelect->SetSelectedIndex(1);
        shot.mPage->GetSelection()->GetSocketDriver()->SetSelectedData(4);
        const QImage browsing = shot.Capture(QStringLiteral("audio-pafl.png"));
        QVERIFY(ui.mExtIpApplyButton->isEnabled());
        QVERIFY(Crop(browsing, apply) != applyOff);
    }

    void TalkbackPageAndSourcePage()
    {
        sShot<cTalkbackAssignmentForm> shot;
        const QImage page = shot.Capture(QStringLiteral("audio-talkback.png"));
        QVERIFY(!page.isNull());
        auto* button = shot.mPage->findChild<cSwitchWidget*>(QStringLiteral("Talkback Assign Switch Grp 0"));
        QVERIFY(button != nullptr);
        QVERIFY(shot.mPage->GetMixesPanel()->geometry().contains(button->mapTo(shot.mPage.get(), QPoint(0, 0))));
        QVERIFY(vxtest::HasInk(page, Area(*shot.mHolder, *button)));
        QVERIFY(vxtest::HasInk(page, Area(*shot.mHolder, *shot.mPage->GetLayout()->mTrimValue)));

        // The source page on its own, with a preamp socket patched.
        shot.Patch(TARGET_TALKBACK, shot.Sockets()->mInputSockets.at(1)->GetSendPoint());
        cTalkbackSourceSelectForm* source = shot.mPage->GetSourcePage();
        const QImage sourceImage = source->grab().toImage();
        const QString folder = qEnvironmentVariable("VX_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            sourceImage.save(QDir(folder).filePath(QStringLiteral("audio-talkback-source.png")));
        QVERIFY(!sourceImage.isNull());
    }

    void SigGenPage()
    {
        sShot<cSigGenAssignmentForm> shot;
        const QImage page = shot.Capture(QStringLiteral("audio-siggen.png"));
        QVERIFY(!page.isNull());
        QWidget* settings = shot.mPage->GetLayout()->mSettingsPanel;
        QVERIFY(vxtest::HasInk(page, Area(*shot.mHolder, *settings)));
        auto* main = shot.mPage->GetMainsPanel()->findChild<cSwitchWidget*>(QStringLiteral("SigGen Assign Switch Main 0"));
        QVERIFY(main != nullptr);
        QVERIFY(vxtest::HasInk(page, Area(*shot.mHolder, *main)));
    }
};

VX_TEST_CLASS(tst_AudioScreenshots)
} // namespace tst_audioscreenshots
#include "tst_audioscreenshots.moc"
