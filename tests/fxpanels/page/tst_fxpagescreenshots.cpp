// The FX page under Xvfb (the fxpanels.page.screenshots test), rendered offscreen otherwise: a
// unit's back panel with the outputs view open (fx-back-panel.png), the generic test panel on its
// second page (fx-test-panel.png), the fourth memory test (fx-memory-test.png), the system and
// insert layouts of the sections (fx-page-system.png, fx-page-insert.png), the PEQ popup
// (fx-page-peq.png) and the library area in both views (fx-library-factory.png,
// fx-library-user.png). With VX_SCREENSHOT_DIR set, the pictures are written there.
#include "fxpanels/panels/fxcontrolunitbackpanelbase.h"
#include "fxpanels/page/fxform.h"
#include "fxpanels/page/fxlibraryform.h"
#include "fxpanels/page/fxpagetesthelpers.h"
#include "fxpanels/panels/fxpanelstesthelpers.h"
#include "fxpanels/panels/fxtestpanels.h"
#include "model/fx/fxprogramdefine.h"
#include "support/artworkfonts.h"
#include "support/screenshotcapture.h"
#include "support/testregistry.h"
#include "net/records/meteringutility.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/formholder.h"
#include "ui/switches/switchablecolouredpanel.h"
#include "ui/widgets/styledpanel.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/polygonpanel.h"
#include "ui/widgets/colouredwidget.h"

#include <QTest>

namespace tst_fxpagescreenshots {

using fxpaneltest::sRackFixture;

// The share of an area's pixels near a colour.
double ShareNear(const QImage& image, const QRect& area, QColor colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (std::abs(qRed(pixel) - colour.red()) <= 3 && std::abs(qGreen(pixel) - colour.green()) <= 3
                && std::abs(qBlue(pixel) - colour.blue()) <= 3)
                ++count;
        }
    return double(count) / double(area.width() * area.height());
}

struct sScreenFixture : sRackFixture
{
    sScreenFixture()
    {
        cFXForm::SetBuilderWaitLimit(20);
        const sFXPageServices services = fxpagetest::PageServices(*this);
        mFrame = new cFXForm(nullptr, &services);
        QPalette palette = mFrame->palette();
        palette.setColor(QPalette::Window, Qt::black);
        mFrame->setPalette(palette);
        // In a holder, so that the popups on the page's layers show.
        mHolder = std::make_unique<cFormHolder>(nullptr, mFrame);
        mHolder->setPalette(palette);
        mHolder->resize(800, 600);
        mHolder->ActivateForm();
        mHolder->show();
        Deliver();
    }
    ~sScreenFixture() { mHolder.reset(); }
    QImage Capture(const QString& name)
    {
        Deliver();
        return vxtest::CaptureWindow(*mHolder, name).convertToFormat(QImage::Format_RGB32);
    }
    void Patch(UBYTE input, eAudioSourceType type, UBYTE number)
    {
        mPoints.Assign(TARGET_FX_UNIT_INPUTS, input, type, number);
        Deliver();
    }
    cFXForm* mFrame = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

class tst_FXPanelScreenshots : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void backPanelWithOutputsOpen()
    {
        sScreenFixture f;
        f.mPoints.Assign(TARGET_FX_UNIT_INPUTS, 0, SOURCE_MONO_GROUP_OUTPUTS, 0);
        f.mPoints.Assign(TARGET_FX_UNIT_INPUTS, 1, SOURCE_MONO_GROUP_OUTPUTS, 0);
        f.mFrame->BackPanelButton();
        f.Deliver();
        f.mFrame->GetBackPanel(0)->GetViewOutputsButton()->SetState(1);
        const QImage shot = f.Capture(QStringLiteral("fx-back-panel.png"));
        QVERIFY(!shot.isNull());
        // The outputs view's green frame at x 5 + 100 of the panel.
        QVERIFY(ShareNear(shot, QRect(5 + 101, 126 + 100, 3, 50), QColor(138, 251, 132)) > 0.9);
    }

    void testPanelSecondPage()
    {
        sScreenFixture f;
        f.LoadProgram(IFX_TREMOLO);
        QTRY_VERIFY(qobject_cast<cTestFXControlUnit*>(f.mFrame->GetFrontPanel(0)));
        f.Deliver();
        cTestFXControlUnit* panel = qobject_cast<cTestFXControlUnit*>(f.mFrame->GetFrontPanel(0));
        panel->SetParamPageVisible(1);
        const QImage shot = f.Capture(QStringLiteral("fx-test-panel.png"));
        QVERIFY(!shot.isNull());
        QVERIFY(!panel->GetParamPage(1)->isHidden());
    }

    void memoryTestV4()
    {
        sScreenFixture f;
        f.LoadProgram(IFX_SDRAM_TEST_V4);
        QTRY_VERIFY(qobject_cast<cSDRAMTestV4FXControlUnit*>(f.mFrame->GetFrontPanel(0)));
        f.Deliver();
        cSDRAMTestV4FXControlUnit* panel = qobject_cast<cSDRAMTestV4FXControlUnit*>(f.mFrame->GetFrontPanel(0));
        // Running and passed lit, failed not; data index 1234.
        f.mRepeater->Send(cMeteringUtility::GetParamPoint(eMeterType(45), 0), fxpaneltest::Word(0));
        f.mRepeater->Send(cMeteringUtility::GetParamPoint(eMeterType(41), 0), fxpaneltest::Word(0));
        f.mRepeater->Send(cMeteringUtility::GetParamPoint(eMeterType(47), 0), fxpaneltest::Word(1234));
        const QImage shot = f.Capture(QStringLiteral("fx-memory-test.png"));
        QVERIFY(!shot.isNull());
        QCOMPARE(panel->GetDataIndexLabel()->GetText(), QStringLiteral("1234"));
    }

    void systemLayoutWithPEQPopup()
    {
        sScreenFixture f;
        f.Patch(0, SOURCE_FX_SENDS, 0);
        const cFXForm::sSections& s = f.mFrame->GetSections(0);
        QVERIFY(s.mSendPanel->isVisible() && s.mReturnPanel->isVisible());
        // The PEQ-in panel's frame around the PEQ button: yellow while the PEQ is out.
        const QRect peqIn(403 + 13, 400 + 45 + 8, 2, 14);
        QImage shot = f.Capture(QStringLiteral("fx-page-system.png"));
        QVERIFY(ShareNear(shot, peqIn, QColor(255, 255, 0)) > 0.9);
        s.mReturnPEQInPanel->SetState(1);
        shot = f.Capture(QStringLiteral("fx-page-system-peq-in.png"));
        QVERIFY(ShareNear(shot, peqIn, QColor(180, 180, 180)) > 0.9);

        f.mFrame->GetPEQButton(0)->SetState(1);
        f.mFrame->PEQButtonPressedRequested(0);
        shot = f.Capture(QStringLiteral("fx-page-peq.png"));
        // The popup's 5-pixel green frame at (70, 136).
        QVERIFY(ShareNear(shot, QRect(70, 136 + 20, 5, 200), QColor(138, 251, 132)) > 0.9);
        QVERIFY(ShareNear(shot, QRect(70 + 20, 136, 600, 5), QColor(138, 251, 132)) > 0.9);
    }

    void insertLayout()
    {
        sScreenFixture f;
        f.Patch(0, SOURCE_INPUT_INSERT_SENDS, 6);
        QVERIFY(f.mFrame->GetSections(0).mInsertInPanel->isVisible());
        QVERIFY(!f.Capture(QStringLiteral("fx-page-insert.png")).isNull());
    }

    void libraryAreaInBothViews()
    {
        sScreenFixture f;
        cFXLibraryForm* library = f.mFrame->GetFXLibraryForm();
        library->SetLibraryOpen(true);
        QVERIFY(library->GetPopupArea()->isVisible());
        QVERIFY(!f.Capture(QStringLiteral("fx-library-factory.png")).isNull());
        library->UserUSBButtonClicked();
        QCOMPARE(library->GetPopupAreaRect().width(), 357);
        QVERIFY(!f.Capture(QStringLiteral("fx-library-user.png")).isNull());
    }
};

VX_TEST_CLASS(tst_FXPanelScreenshots)
} // namespace tst_fxpagescreenshots
#include "tst_fxpagescreenshots.moc"
