// The input and mix overview pages and the open library panel of the input page, captured under
// Xvfb (the touchscreen.forms.overview.screenshots test) from the X screen, otherwise rendered
// offscreen, with probes of the insert tile's colours and of the library panel's notch. With
// VX_SCREENSHOT_DIR set, the pictures are written there (overview-input.png, overview-mix.png,
// overview-library.png).
#include "resources/artworkresources.h"
#include "support/artworkfonts.h"
#include "support/screenshotcapture.h"
#include "support/testregistry.h"
#include "touchscreen/forms/overview/channellibraryform.h"
#include "touchscreen/forms/overview/insertoverviewform.h"
#include "touchscreen/forms/overview/overviewtestfixture.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/formholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/polygonpanel.h"
#include "ui_inputoverviewform.h"
#include "ui_mixoverviewform.h"

#include <QTest>
#include <memory>

namespace tst_overviewscreenshots {

// Whether a pixel of exactly `colour` lies in `rect` of `image`.
bool HasColour(const QImage& image, const QRect& rect, const QColor& colour)
{
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (QColor(image.pixel(x, y)) == colour)
                return true;
    return false;
}

QRect RectIn(const QWidget* widget, const QWidget* window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// A page in an 800 x 600 form holder on screen.
template <typename tPage>
struct sShown
{
    sShown()
    {
        mPage = new tPage(nullptr);
        vxtest::SetBlackBackground(*mPage);
        mHolder = std::make_unique<cFormHolder>(nullptr, mPage);
        mHolder->setFixedSize(800, 600);
        mHolder->ActivateForm();
        mHolder->show();
    }
    tPage* mPage = nullptr; // the holder's
    std::unique_ptr<cFormHolder> mHolder;
};

class tst_OverviewScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InitArtworkResources();
        vxtest::LoadArtworkFonts();
    }

    void InputPageAndLibrary()
    {
        overviewtest::sOverviewFixture model({}, false);
        sShown<cInputOverviewForm> shown;
        model.Select(SLOT_INPUT, 2);
        model.FromSelector(0x200E, { 1 });
        model.FromSelector(0x200F, { 1 });
        model.FromSelector(0x2031, { 1 });
        const Ui_cInputOverviewForm& ui = *shown.mPage->GetLayout();
        cFormHolder& window = *shown.mHolder;
        QImage image = vxtest::CaptureWindow(window, QStringLiteral("overview-input.png"));
        QVERIFY(!image.isNull());
        QVERIFY(HasColour(image, RectIn(ui.mInsertOverview->GetStatusText(), &window), QColor(225, 200, 0)));
        QVERIFY(HasColour(image, RectIn(ui.mInsertOverview->GetBypassedText(), &window), QColor(200, 50, 50)));
        QVERIFY(vxtest::HasInk(image, RectIn(ui.mCompressorOverview, &window)));

        // The open panel leaves a notch over the tile: a pixel there is as with the panel shut.
        cChannelLibraryForm* library = ui.mLibraryPanel;
        const QPoint notch = library->mapTo(&window, QPoint(library->width() - 8, library->height() - 8));
        const QColor shut = QColor(image.pixel(notch));
        library->GetLibraryButton()->SetState(1);
        model.Deliver();
        QVERIFY(library->IsPanelShown());
        QCOMPARE(library->GetLibraryPanel()->size(), QSize(341, 510));
        image = vxtest::CaptureWindow(window, QStringLiteral("overview-library.png"));
        QCOMPARE(QColor(image.pixel(notch)), shut);
        QVERIFY(vxtest::HasInk(image, RectIn(library->GetLibraryPanel(), &window)));
        library->GetLibraryButton()->SetState(0);
        model.Deliver();
    }

    void MixPage()
    {
        overviewtest::sOverviewFixture model({}, false);
        sShown<cMixOverviewForm> shown;
        model.Select(SLOT_MIX, model.MixSlot(true));
        model.FromSelector(0x200E, { 0 });
        model.FromSelector(0x200F, { 1 });
        const Ui_cMixOverviewForm& ui = *shown.mPage->GetLayout();
        cFormHolder& window = *shown.mHolder;
        const QImage image = vxtest::CaptureWindow(window, QStringLiteral("overview-mix.png"));
        QVERIFY(!image.isNull());
        QVERIFY(HasColour(image, RectIn(ui.mInsertOverview->GetStatusText(), &window), QColor(255, 255, 255)));
        QVERIFY(!ui.mInsertOverview->GetBypassedText()->isVisible());
        QVERIFY(vxtest::HasInk(image, RectIn(ui.mGEQOverview, &window)));
    }
};

VX_TEST_CLASS(tst_OverviewScreenshots)
} // namespace tst_overviewscreenshots
#include "tst_overviewscreenshots.moc"
