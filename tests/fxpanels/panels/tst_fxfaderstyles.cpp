// The effect fader skins: sizes, tick rows and colours, the cap picture and its select form, the
// same skin kept, another image data replaced, an unknown skin reported.
#include "fxpanels/panels/fxfaderstyles.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/fx/fximages.h"
#include "ui/widgets/faderwidget.h"

#include <QTest>

namespace tst_fxfaderstyles {

// Applies each skin to a fresh cFaderWidget and checks three things: the table GetBackground()
// returns, the size of the widget, and the pixels of its rendered background and cap. skins() runs
// once for each row of skins_data(), and the pictures are read from the fader's image data only
// after UpdatePixmaps().
class tst_FXFaderStyles : public QObject
{
    Q_OBJECT
private slots:
    void skins_data()
    {
        QTest::addColumn<int>("skin");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("lastRow");
        // Both skins end their ticks 15 rows above the bottom edge: 97 - 82 and 173 - 158.
        QTest::newRow("short") << 0 << 97 << 20 << 82;
        QTest::newRow("long") << 1 << 173 << 34 << 158;
    }
    void skins()
    {
        QFETCH(int, skin);
        QFETCH(int, height);
        QFETCH(int, ticks);
        QFETCH(int, lastRow);
        // Declared before the fader, so it outlives the widget that is skinned from it.
        cFXImages images;
        cFaderWidget fader;
        cFXFaderStyles::ApplyFXFaderSkin(&fader, skin, &images);
        QCOMPARE(fader.size(), QSize(58, height));
        const sFXFaderBackground* background = cFXFaderStyles::GetBackground(skin);
        QCOMPARE(int(background->mTickCount), ticks);
        QCOMPARE(int(background->mTicks[0].mY), 12);
        QCOMPARE(int(background->mTicks[ticks - 1].mY), lastRow);

        cFaderImageData* data = fader.GetImageData();
        fader.UpdatePixmaps();
        const QImage shown = data->mBackground.toImage();
        QCOMPARE(shown.size(), QSize(58, height));
        // The first tick has mY 12. At the left edge, row 12 is still clear and row 13 is white,
        // while one column in, row 12 is already grey. Column 28 stays clear between the left and
        // right halves of the tick.
        QCOMPARE(QColor::fromRgba(shown.pixel(0, 13)), QColor(255, 255, 255));
        QCOMPARE(QColor::fromRgba(shown.pixel(1, 12)), QColor(230, 230, 230));
        QCOMPARE(qAlpha(shown.pixel(0, 12)), 0);
        QCOMPARE(qAlpha(shown.pixel(28, 13)), 0);
        QCOMPARE(QColor::fromRgba(shown.pixel(57, 13)), QColor(255, 255, 255));
        // The cap: as wide as the fader, the picture 4 pixels in, the travel without insets.
        const QImage cap = data->mFaderCap.toImage();
        const QImage picture = images.GetPicture(QStringLiteral(":/FXImages/PitchDoubler/PitchDoubler_Fader.png"));
        QCOMPARE(cap.size(), QSize(58, picture.height()));
        QCOMPARE(qAlpha(cap.pixel(3, picture.height() / 2)), 0);
        QCOMPARE(cap.pixel(4 + picture.width() / 2, picture.height() / 2), picture.pixel(picture.width() / 2, picture.height() / 2));
        QCOMPARE(int(fader.GetCapSize()), picture.height());
        QVERIFY(fader.GetShowCapWhenDisabled());

        // The same skin again keeps the style; another skin re-skins the same object.
        cFXFaderStyles::ApplyFXFaderSkin(&fader, skin, &images);
        QCOMPARE(fader.GetImageData(), data);
        // 1 - skin picks the other row: short turns into 173 pixels high, long into 97.
        cFXFaderStyles::ApplyFXFaderSkin(&fader, 1 - skin, &images);
        QCOMPARE(fader.GetImageData(), data);
        QCOMPARE(fader.height(), skin == 0 ? 173 : 97);
    }

    void unknownSkinIsReported()
    {
        cFXImages images;
        cFaderWidget fader;
        // Must exist before the skin is applied, or the report would be missed.
        vxtest::cReportCapture reports;
        cFXFaderStyles::ApplyFXFaderSkin(&fader, 2, &images);
        fader.UpdatePixmaps();
        // Skin 2 still gets the short fader's size, but no background picture, and UpdatePixmaps()
        // has to cope with that.
        QCOMPARE(fader.size(), QSize(58, 97));
        QVERIFY(reports.HasError("Unhandled skin"));
        QVERIFY(fader.GetImageData()->mBackground.isNull());
    }
};

VX_TEST_CLASS(tst_FXFaderStyles)
} // namespace tst_fxfaderstyles
#include "tst_fxfaderstyles.moc"
