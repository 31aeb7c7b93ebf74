// The pictures and fonts of the resources: every picture of the manifest at its size, every font
// of the font table, the window icon.
#include "resources/artworkresources.h"
#include "support/testregistry.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <QtMath>

namespace tst_artwork {

class tst_Artwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InitArtworkResources(); }
    void everyPictureAtItsSize_data();
    void everyPictureAtItsSize();
    void everyFontFileIsThere();
    void stripKeysCarryNoCaption_data();
    void stripKeysCarryNoCaption();
    void momentaryKeysLightWhileHeld_data();
    void momentaryKeysLightWhileHeld();
    void compressorVUFaceIsNumbered();
    void analyserLogoNamesItsRows();
    void windowIconIsAnSvg();
    void rackLogosStayInTheirNameArea_data();
    void rackLogosStayInTheirNameArea();
};

void tst_Artwork::everyPictureAtItsSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    const QList<sArtworkImage> images = ArtworkImages();
    QVERIFY(!images.isEmpty());
    for (const sArtworkImage& image : images)
        QTest::newRow(qPrintable(image.mPath)) << image.mPath << image.mSize;
}

void tst_Artwork::everyPictureAtItsSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QImageReader reader(path);
    QCOMPARE(reader.size(), size);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    // Something is drawn: not one flat colour.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    bool varied = false;
    for (int y = 0; y < pixels.height() && !varied; ++y)
        for (int x = 0; x < pixels.width() && !varied; ++x)
            varied = pixels.pixel(x, y) != pixels.pixel(0, 0);
    QVERIFY(varied);
}

// The strip keys' pictures are blank key faces: the strip draws each key's caption itself, so a
// caption in the picture would show twice. Below the lamp the face is plain from side to side.
void tst_Artwork::stripKeysCarryNoCaption_data()
{
    QTest::addColumn<QString>("path");
    for (const char* key : { "Channel_Sel_Button", "Mix_Button", "Mute_White_Red_LED_Button", "PAFL_Button",
                             "Pre_Post_Button" })
        for (const char* state : { "_Off_Up.png", "_On_Down.png" }) {
            const QString path = QStringLiteral(":/Resources/Surface/Buttons/") + QLatin1String(key) + QLatin1String(state);
            QTest::newRow(qPrintable(path)) << path;
        }
}

void tst_Artwork::stripKeysCarryNoCaption()
{
    QFETCH(QString, path);
    const QImage key = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!key.isNull(), qPrintable(path));
    const int y = key.height() * 7 / 10;
    for (int x = key.width() / 5; x < key.width() * 4 / 5; ++x)
        QVERIFY2(key.pixel(x, y) == key.pixel(key.width() / 5, y), qPrintable(QStringLiteral("%1 at %2,%3").arg(path).arg(x).arg(y)));
}

// An FX rack slot's button logo: the slot's two meters stand over the picture's right 12 pixels and
// its two name lines over the lower 25, so the logo's name is drawn whole above and left of them,
// 2 pixels clear of them and of the picture's edges (a name cut at its box leaves ink at the box's
// very edge).
void tst_Artwork::rackLogosStayInTheirNameArea_data()
{
    QTest::addColumn<QString>("path");
    QFile manifest(QStringLiteral(":/ArtworkManifest.csv"));
    QVERIFY(manifest.open(QIODevice::ReadOnly));
    int named = 0;
    for (const QByteArray& line : manifest.readAll().split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(',');
        if (fields.size() < 6 || line.startsWith('#') || fields[3] != "logo" || !fields[4].contains("rack")
            || fields[5].isEmpty())
            continue;
        QTest::newRow(fields[0].constData()) << QStringLiteral(":/") + QString::fromLatin1(fields[0]);
        ++named;
    }
    QVERIFY(named > 0);
}

void tst_Artwork::rackLogosStayInTheirNameArea()
{
    QFETCH(QString, path);
    const QImage logo = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!logo.isNull(), qPrintable(path));
    const QRect nameArea(2, 2, logo.width() - 12 - 4, logo.height() - 25 - 4);
    QRect ink;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            if (qAlpha(logo.pixel(x, y)) > 40)
                ink |= QRect(x, y, 1, 1);
    QVERIFY2(!ink.isEmpty(), qPrintable(path));
    QVERIFY2(nameArea.contains(ink),
             qPrintable(QStringLiteral("ink %1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
}

// The surface's momentary oval keys (Alt view, the processing section's Sel keys) show one picture
// for both states: their lamp lights only in the held picture, so a held key is seen held.
void tst_Artwork::momentaryKeysLightWhileHeld_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("Alt view") << QStringLiteral("Grey_Oval_Button");
    QTest::newRow("processing Sel") << QStringLiteral("Green_Oval_Button");
}

void tst_Artwork::momentaryKeysLightWhileHeld()
{
    QFETCH(QString, key);
    const auto lampLightness = [](const QString& path) {
        const QImage picture = QImage(path).convertToFormat(QImage::Format_ARGB32);
        int brightest = 0;
        for (int y = picture.height() / 4; y < picture.height() * 3 / 4; ++y)
            for (int x = picture.width() / 4; x < picture.width() * 3 / 4; ++x)
                brightest = std::max(brightest, QColor(picture.pixel(x, y)).lightness());
        return brightest;
    };
    const QString base = QStringLiteral(":/Resources/Surface/Buttons/") + key;
    const int up = lampLightness(base + QStringLiteral("_Up.png"));
    const int held = lampLightness(base + QStringLiteral("_Down.png"));
    QVERIFY2(held >= up + 60, qPrintable(QStringLiteral("%1: held %2, up %3").arg(key).arg(held).arg(up)));
}

// The compressor skin's VU face is numbered in dB: inside its tick ring, away from the needle,
// the face carries the ink of its numbers (a bare face has none there).
void tst_Artwork::compressorVUFaceIsNumbered()
{
    for (int frame : { 1, 35, 69 }) {
        const QString path = QStringLiteral(":/CompSkins/16VU/VUMeter/VUMeter_%1.png").arg(frame);
        const QImage face = QImage(path).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!face.isNull(), qPrintable(path));
        // The generator's geometry: the pivot 3 pixels above the bottom centre, the scale's
        // radius 0.85 of the height (at most 0.6 of the width), the needle at -45 to +45 degrees.
        const QPointF pivot(face.width() / 2.0, face.height() - 3);
        const qreal length = std::min(face.height() * 0.85, face.width() * 0.6);
        const qreal needle = -45.0 + 90.0 * (frame - 1) / 68;
        int ink = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x) {
                const QPointF d = QPointF(x, y) - pivot;
                const qreal r = std::hypot(d.x(), d.y()) / length;
                const qreal angle = qRadiansToDegrees(std::atan2(d.x(), -d.y()));
                if (r > 0.6 && r < 0.8 && std::abs(angle - needle) > 6 && QColor(face.pixel(x, y)).lightness() < 120)
                    ++ink;
            }
        QVERIFY2(ink > 80, qPrintable(QStringLiteral("%1: %2 pixels of ink").arg(path).arg(ink)));
    }
}

// The analyser's logo stands beside its two rows of meters, the left channel's 15 to 95 pixels
// down and the right channel's 128 to 208: it names each row beside the middle of its meters.
void tst_Artwork::analyserLogoNamesItsRows()
{
    const QImage logo = QImage(QStringLiteral(":/Logos/RTALogo_32x235.png")).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(logo.size(), QSize(32, 235));
    const auto inkBetween = [&logo](int top, int bottom) {
        int ink = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 4; x < logo.width() - 4; ++x)
                if (QColor(logo.pixel(x, y)).lightness() > 180)
                    ++ink;
        return ink;
    };
    QVERIFY2(inkBetween(42, 68) > 10, "no name beside the left channel's row");
    QVERIFY2(inkBetween(155, 181) > 10, "no name beside the right channel's row");
}

void tst_Artwork::everyFontFileIsThere()
{
    const QList<sArtworkFontFile> files = ArtworkFontFiles();
    QCOMPARE(files.size(), 27);
    QStringList missing;
    for (const sArtworkFontFile& file : files)
        if (!QFile::exists(QStringLiteral(":/") + file.mResourceName))
            missing << QStringLiteral("%1 (%2, package %3)").arg(file.mResourceName, file.mSourceFile, file.mPackage);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the resources: ") + missing.join(QStringLiteral(", "))));
}

void tst_Artwork::windowIconIsAnSvg()
{
    QFile file(QStringLiteral(":/Resources/Logos/Icon.svg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("<svg"));
    const QIcon icon(QStringLiteral(":/Resources/Logos/Icon.svg"));
    QVERIFY(!icon.pixmap(32, 32).isNull());
}

VX_TEST_CLASS(tst_Artwork)

} // namespace tst_artwork

#include "tst_artwork.moc"
