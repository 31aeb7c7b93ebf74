// The text keyboard opened over a page at the pages' keyboard place, captured under Xvfb (the
// ui.keyboards.screenshots test) from the X screen, otherwise rendered offscreen. With
// VX_SCREENSHOT_DIR set, the picture is written there as text-keyboard.png.
#include "support/artworkfonts.h"
#include "support/nettesthelpers.h"
#include "support/screenshotcapture.h"
#include "support/testregistry.h"
#include "ui/keyboards/keyboardform.h"
#include "ui/keyboards/keyboardtesthelpers.h"
#include "ui/constants/pageconstants.h"
#include "ui/framework/formbase.h"
#include "ui/framework/formholder.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/widgets/imagewidget.h"
#include "ui_keyboardform.h"

#include <QScopeGuard>
#include <QTest>

namespace tst_keyboardscreenshots {

QImage Capture(QWidget& window, const QString& fileName)
{
    return vxtest::CaptureWindow(window, fileName).convertToFormat(QImage::Format_RGB32);
}

// Whether the rectangle of the picture holds a dark pixel (black ink on the light keys).
bool HasDarkInk(const QImage& image, const QRect& rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (qGray(image.pixel(x, y)) < 120)
                return true;
    return false;
}

using vxtest::HasInk;

class tst_KeyboardScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void TextKeyboardOverAPage()
    {
        // The UI managers give the keys their faces.
        vxtest::cTestRuntime runtime;
        cKivUIManagerHolder::Instance();
        const auto release = qScopeGuard([] {
            cKivUIManagerHolder::DestroyInstance();
            cImageManager::DestroyInstance();
        });
        auto* page = new cFormBase;
        vxtest::SetBlackBackground(*page);
        cFormHolder holder(nullptr, page);
        holder.setFixedSize(800, 600);
        holder.ActivateForm();

        cKeyboardForm keyboard(QStringLiteral("Show"), kKeyboardButtonsApplyCancel, CHARSET_FULL, 20);
        keyboard.SetPromptText(QStringLiteral("Enter show name"));
        keyboard.Open(kKeyboardRect, page, false);
        const QImage image = Capture(holder, QStringLiteral("text-keyboard.png"));
        QCOMPARE(image.size(), QSize(800, 600));
        const Ui_cKeyboardForm* ui = keyboard.GetLayout();
        const auto onScreen = [&holder](QWidget* widget) {
            return QRect(widget->mapTo(&holder, QPoint(0, 0)), widget->size());
        };

        // The backspace arrow stands on its key, the prompt and the typed text are drawn.
        QVERIFY(HasDarkInk(image, onScreen(ui->mBackspaceIcon)));
        QVERIFY(onScreen(ui->btnBackSpace).contains(onScreen(ui->mBackspaceIcon)));
        QVERIFY(HasInk(image, onScreen(ui->mTitleTextDisplay)));
        QVERIFY(HasDarkInk(image, onScreen(ui->mTextEdit)));
        // Every key lies inside the keyboard's place and is drawn.
        for (cKeyboardKey* key : keyboard.GetKeys()) {
            QVERIFY2(kKeyboardRect.contains(onScreen(key)), qPrintable(key->objectName()));
            QVERIFY2(HasInk(image, onScreen(key)), qPrintable(key->objectName()));
        }
        keyboard.Close();
    }
};

VX_TEST_CLASS(tst_KeyboardScreenshots)

} // namespace tst_keyboardscreenshots

#include "tst_keyboardscreenshots.moc"
