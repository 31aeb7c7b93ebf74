// The pictures and fonts of the resources: every picture of the manifest at its size, every font
// of the font table, the window icon.
#include "resources/artworkresources.h"
#include "support/testregistry.h"

#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QTest>

namespace tst_artwork {

class tst_Artwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InitArtworkResources(); }
    void everyPictureAtItsSize_data();
    void everyPictureAtItsSize();
    void everyFontFileIsThere();
    void windowIconIsAnSvg();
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
