/*
 * Builds a control unit through a small subclass that can paint itself into an image, then checks
 * its name, size and type and the way it draws a background image. The image is filled with blue
 * first, so a pixel that is still blue afterwards was not painted by the panel.
 */
#include "console/fxunits/fxunit.h"
#include "fxpanels/framework/fxcontrolunitbase.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QImage>
#include <QTest>

namespace tst_fxcontrolunitbase {

class cPanel : public cFXControlUnitBase
{
public:
    cPanel(const char* formName, cFXUnit* unit)
        : cFXControlUnitBase(formName, nullptr, unit, FX_UNIT_DE_ESSER)
    {
    }
    QImage Render()
    {
        QImage image(size(), QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so without this fill the later comparison with blue
        // would mean nothing.
        image.fill(Qt::blue);
        render(&image);
        return image;
    }
};

class tst_FXControlUnitBase : public QObject
{
    Q_OBJECT
private slots:
    void namesSizeAndUnscaledBackground()
    {
        vxtest::cTestRuntime runtime;
        cFXUnit unit(0, "FX Unit 01", nullptr);
        cPanel panel("FXUnitForm", &unit);
        QCOMPARE(panel.objectName(), QStringLiteral("FXControlUnitBase: FXUnitForm:  1"));
        QCOMPARE(panel.size(), QSize(790, 272));
        QVERIFY(panel.testAttribute(Qt::WA_OpaquePaintEvent));
        QCOMPARE(panel.GetFXType(), int(FX_UNIT_DE_ESSER));
        QCOMPARE(panel.GetFXUnit(), &unit);

        // A smaller background is drawn at its own size at the top left, not scaled.
        QImage background(100, 50, QImage::Format_ARGB32);
        background.fill(Qt::red);
        panel.SetBackgroundImage(background);
        QCOMPARE(panel.GetBackgroundPixmap().size(), QSize(100, 50));
        const QImage shown = panel.Render();
        // Pixels count from 0, so (99, 49) is the last one inside a 100 by 50 background and (100,
        // 50) the first one past its corner. Stretched to the panel's 790 by 272, the red would
        // cover both.
        QCOMPARE(QColor(shown.pixel(99, 49)), QColor(Qt::red));
        QCOMPARE(QColor(shown.pixel(100, 50)), QColor(Qt::blue));
    }
};

VX_TEST_CLASS(tst_FXControlUnitBase)
} // namespace tst_fxcontrolunitbase
#include "tst_fxcontrolunitbase.moc"
