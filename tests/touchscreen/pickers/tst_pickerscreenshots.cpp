// The channel selector and the library panel side by side on a page, with the UI managers, captured
// under Xvfb (the touchscreen.pickers.screenshots test) from the X screen, otherwise rendered
// offscreen. With VX_SCREENSHOT_DIR set, the picture is written there as pickers.png.
#include "console/libraries/librarymanager.h"
#include "console/managers/uinamecolourmanager.h"
#include "net/core/registryrouter.h"
#include "net/services/datafolders.h"
#include "support/artworkfonts.h"
#include "support/discoveredconfiguration.h"
#include "support/nettesthelpers.h"
#include "support/screenshotcapture.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"
#include "touchscreen/pickers/channelselectform.h"
#include "touchscreen/pickers/libraryform.h"
#include "ui/framework/formbase.h"
#include "ui/framework/formholder.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/utility/kivuiutility.h"
#include "ui_channelselectform.h"
#include "ui_libraryform.h"

#include <QDir>
#include <QScopeGuard>
#include <QTest>
#include <functional>
#include <memory>

namespace tst_pickerscreenshots {

// Whether a pixel of the rectangle satisfies the test.
bool AnyPixel(const QImage& image, const QRect& rect, const std::function<bool(QColor)>& test)
{
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=. An
    // empty rectangle runs no loop and gives false. The rectangle must lie within the image, as
    // pixel() is only valid there.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (test(QColor(image.pixel(x, y))))
                return true;
    return false;
}

// Whether the rectangle holds more than one colour.
bool HasInk(const QImage& image, const QRect& rect)
{
    // The top left pixel is the reference, so one differing pixel anywhere is enough. The image
    // must be opaque: QColor drops the alpha of a QRgb and rgb() gives back full alpha, so an
    // evenly transparent area would otherwise count as ink.
    const QRgb first = image.pixel(rect.topLeft());
    return AnyPixel(image, rect, [first](QColor colour) { return colour.rgb() != first; });
}

class tst_PickerScreenshots : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the test, so the fonts are there before any text is laid out or drawn.
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void PickersOnAPage()
    {
        vxtest::cTemporaryDataTree tree;
        QVERIFY(QDir().mkpath(tree.Path() + QStringLiteral("/app")));
        SetApplicationFolder(tree.Path() + QStringLiteral("/app"));
        QVERIFY(vxtest::WriteAll(GetFactoryLibraryFile(),
                                 "{START_VX_VERSION}1{END_VX_VERSION}\n[Library]\nBass\nGATE\n1,\n\n"));
        // Both library files are written before the library manager is made. Their entries have
        // the type GATE, the one the panel is set to below.
        QVERIFY(vxtest::WriteAll(GetLibraryFile(), "{START_VX_VERSION}1{END_VX_VERSION}\n[Library]\ncrunch\nGATE\n1,\n\n"
                                                   "[Library]\nKick\nGATE\n1,\n\n"));
        vxtest::cTestRuntime runtime;
        sMixerConfigurationSettings mixer;
        // Strip numbers count from zero here: of four auxes, number 1 exists, while a single
        // matrix has only number 0. Number 1 of each type thus gives one present and one missing
        // channel.
        mixer.mNumberOfMonoAuxes = 4;
        mixer.mNumberOfMonoMatrices = 1;
        vxtest::SetDiscoveredConfiguration(runtime, mixer, {});
        cKivUIUtility::BuildValueLists();
        // The UI managers' first phase gives the switches their faces.
        cKivUIManagerHolder::Instance();
        std::unique_ptr<cLibraryManager> libraries;
        {
            // The registry is locked just for making the manager, and again for destroying it
            // below.
            cRegistryLocker locker;
            libraries = std::make_unique<cLibraryManager>();
        }
        cUINameColourManager names;
        // A failing QVERIFY or QCOMPARE returns at once, so the clean-up is a scope guard. Locals
        // go in reverse order: the form holder, declared later, is destroyed before the guard ends
        // the managers, and the runtime and data tree, declared earlier, outlast it.
        const auto release = qScopeGuard([&libraries] {
            {
                cRegistryLocker locker;
                libraries.reset();
            }
            cKivUIManagerHolder::DestroyInstance();
            cImageManager::DestroyInstance();
            cDiscovery::DestroyInstance();
            SetApplicationFolder(QString());
        });
        names.SetName({ STRIP_MONO_AUX, 1 }, QStringLiteral("Wedge"));
        names.SetColour({ STRIP_MONO_AUX, 1 }, LCD_BACKLIGHT_GREEN);

        auto* page = new cFormBase;
        QPalette palette = page->palette();
        palette.setColor(QPalette::Window, Qt::black);
        page->setPalette(palette);
        // A child widget paints its palette's window colour only with this set. Black fails the
        // red test below, so bare page can't pass for a cross.
        page->setAutoFillBackground(true);
        cFormHolder formHolder(nullptr, page);
        formHolder.setFixedSize(800, 600);
        formHolder.ActivateForm();

        const eChannelStripType types[] = { STRIP_MONO_AUX, STRIP_MONO_MATRIX };
        auto* aux = new cChannelSelectForm(page, QStringLiteral("Aux"), page, &names);
        aux->move(40, 60);
        aux->SetAvailableChannelTypes({ types, 2 }, QStringLiteral("Send To"));
        aux->SetSelectedChannelStripKey({ STRIP_MONO_AUX, 1 });
        auto* matrix = new cChannelSelectForm(page, QStringLiteral("Matrix"), page, &names);
        matrix->move(40, 220);
        matrix->SetAvailableChannelTypes({ types, 2 }, QStringLiteral("Matrix"));
        matrix->SetSelectedChannelStripKey({ STRIP_MONO_MATRIX, 1 });
        // Router messages and Qt events can each give rise to the other, so the two are worked off
        // in turn several times.
        for (int i = 0; i < 3; ++i) {
            runtime.Drain();
            QCoreApplication::processEvents();
        }
        QCOMPARE(aux->GetSelectedChannelStripKey(), (sChannelStripKey { STRIP_MONO_AUX, 1 }));
        // The selector keeps a key whose channel is missing; only the cross tells the user.
        QCOMPARE(matrix->GetSelectedChannelStripKey(), (sChannelStripKey { STRIP_MONO_MATRIX, 1 }));

        auto* library = new cLibraryForm(page);
        library->move(420, 60);
        library->Setup(page, libraries.get());
        library->SetLibraryType(QStringLiteral("GATE"), QStringLiteral("Gate"));
        library->SetTargetObjectNames({ QStringLiteral("Input Channel 01 Gate") });
        library->GetLayout()->mLibraryList->SelectIndex(1);

        // RGB32 makes every pixel opaque, which HasInk relies on.
        const QImage image = vxtest::CaptureWindow(formHolder, QStringLiteral("pickers.png")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), QSize(800, 600));
        // Widget positions are mapped to the form holder, whose top left corner is the picture's
        // origin.
        const auto onScreen = [&formHolder](QWidget* widget) {
            return QRect(widget->mapTo(&formHolder, QPoint(0, 0)), widget->size());
        };
        const auto red = [](QColor c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; };
        const QColor green = cKivUIUtility::GetLCDBacklightQColor(LCD_BACKLIGHT_GREEN);
        // An exact match: a pixel blended with its neighbours at an edge doesn't count as frame.
        const auto framed = [green](QColor c) { return c == green; };

        // The existing aux: its name on a green frame, no cross; the missing matrix: the cross.
        QVERIFY(HasInk(image, onScreen(aux->GetLayout()->mChannelNameLabel)));
        QVERIFY(AnyPixel(image, onScreen(aux->GetLayout()->mLCDColourPanel), framed));
        // This is the square of mValidImage in the selector's layout, given by its numbers: with
        // the aux at 40,60 it starts at 210,156.
        QVERIFY(!AnyPixel(image, QRect(onScreen(aux).topLeft() + QPoint(170, 96), QSize(18, 18)), red));
        QVERIFY(AnyPixel(image, onScreen(matrix->GetLayout()->mValidImage), red));
        QVERIFY(HasInk(image, onScreen(aux->GetLayout()->mChannelTypeSelect)));
        QVERIFY(HasInk(image, onScreen(aux->GetLayout()->mChannelNumberEdit)));

        // The panel: its rows and its three buttons are drawn, the buttons right of the list.
        const Ui_cLibraryForm* ui = library->GetLayout();
        QVERIFY(HasInk(image, onScreen(ui->mLibraryList)));
        for (QWidget* button : { static_cast<QWidget*>(ui->mRecallButton), static_cast<QWidget*>(ui->mStoreNewButton),
                                 static_cast<QWidget*>(ui->mOverwriteButton) }) {
            QVERIFY2(HasInk(image, onScreen(button)), qPrintable(button->objectName()));
            // With the panel at 420, the list's last column is 420 + 5 + 141 - 1 = 565 and the
            // buttons start at 420 + 150 + 2 = 572.
            QVERIFY(onScreen(button).left() > onScreen(ui->mLibraryList).right());
        }
    }
};

VX_TEST_CLASS(tst_PickerScreenshots)
} // namespace tst_pickerscreenshots
#include "tst_pickerscreenshots.moc"
