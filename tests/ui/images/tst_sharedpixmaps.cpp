// Pictures kept for the next ask within a budget, and one pixmap per picture for every widget that
// draws it.
#include "support/busythreadpool.h"
#include "support/testregistry.h"
#include "ui/images/recentpictures.h"
#include "ui/images/sharedpixmaps.h"
#include "ui/images/switchimages.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <memory>

namespace tst_sharedpixmaps {

// A picture file of 37 x 23 pixels, every pixel different, written into the folder.
QString WritePictureFile(const QTemporaryDir& folder, const QString& name, QImage* written = nullptr)
{
    QImage picture(37, 23, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(x * 7, y * 11, (x * y) % 256, 128 + x));
    const QString path = folder.filePath(name);
    if (!picture.save(path))
        return QString();
    if (written)
        *written = picture;
    return path;
}

// A picture of `kib` KiB (32 bits a pixel, 256 pixels a row), of one colour.
QImage Picture(int kib, QRgb colour = 0xff204060)
{
    QImage picture(256, kib, QImage::Format_ARGB32_Premultiplied);
    picture.fill(colour);
    return picture;
}

class tst_SharedPixmaps : public QObject
{
    Q_OBJECT
private slots:
    void keptPicturesStayWithinTheirBudget()
    {
        cRecentPictures<int, QImage> kept(100 * 1024);
        // Asked and let go: what only the store holds never passes the budget.
        for (int key = 0; key < 10; ++key) {
            kept.Insert(key, Picture(40));
            QVERIFY(kept.GetUnheldBytes() <= kept.GetBudget());
        }
        // The two most recently asked are left; the least recently asked went first.
        QCOMPARE(kept.GetCount(), 2);
        QVERIFY(kept.Find(9) && kept.Find(8));
        QVERIFY(!kept.Find(7));
        // Asking again counts: 8 is now more recent than 9, so 9 goes for the next one.
        QVERIFY(kept.Find(8));
        kept.Insert(10, Picture(40));
        QVERIFY(kept.Find(8) && kept.Find(10));
        QVERIFY(!kept.Find(9));
    }

    void heldPicturesStayAndComeBackTheSame()
    {
        cRecentPictures<int, QImage> kept(100 * 1024);
        const QImage held = Picture(80);
        kept.Insert(0, held);
        for (int key = 1; key < 10; ++key) {
            kept.Insert(key, Picture(40));
            QVERIFY(kept.GetUnheldBytes() <= kept.GetBudget());
        }
        // Someone still shows it: it costs the store nothing, stays, and the repeated ask gives the
        // same picture.
        QVERIFY(kept.Find(0));
        QCOMPARE(kept.Find(0)->cacheKey(), held.cacheKey());
    }

    void anImageMadeForTheAskIsNotKept()
    {
        // Nobody can ask for it again: only its pixmap is kept (within the budget), not the image.
        const qsizetype before = sharedpixmaps::GetUnheldBytes();
        sharedpixmaps::FromImage(Picture(64));
        QCOMPARE(sharedpixmaps::GetUnheldBytes() - before, qsizetype(64 * 1024));
    }

    void usersOfOneImageShareOnePixmap()
    {
        const QImage image = Picture(4, 0xff806040);
        const QPixmap first = sharedpixmaps::FromImage(image);
        const QPixmap second = sharedpixmaps::FromImage(QImage(image));
        QCOMPARE(second.cacheKey(), first.cacheKey());
        QCOMPARE(first.toImage(), QPixmap::fromImage(image).toImage());
        // Another image of the same look is another picture.
        QVERIFY(sharedpixmaps::FromImage(Picture(4, 0xff806040)).cacheKey() != first.cacheKey());
        QVERIFY(sharedpixmaps::FromImage(QImage()).isNull());
    }

    void sharedPixmapsStayWithinTheirBudget()
    {
        const QImage heldImage = Picture(64);
        const QPixmap held = sharedpixmaps::FromImage(heldImage);
        // Many images shown once and let go.
        for (int i = 0; i < 40; ++i) {
            sharedpixmaps::FromImage(Picture(256));
            QVERIFY(sharedpixmaps::GetUnheldBytes() <= sharedpixmaps::GetBudget());
        }
        QCOMPARE(sharedpixmaps::FromImage(heldImage).cacheKey(), held.cacheKey());
    }

    void filesAreReadOnceForEveryUser()
    {
        const QString path = QStringLiteral(":/Backgrounds/NoisyBackground.png");
        const QPixmap first = sharedpixmaps::FromFile(path);
        QVERIFY(!first.isNull());
        QCOMPARE(sharedpixmaps::FromFile(path).cacheKey(), first.cacheKey());
        QCOMPARE(first.toImage(), QPixmap(path).toImage());
        QVERIFY(sharedpixmaps::FromFile(QStringLiteral(":/Backgrounds/NoSuchPicture.png")).isNull());
    }

    // A file read ahead gives the pixmap a direct read gives, made from the image read on the
    // worker (the file is gone by the ask); an unreadable one gives none and is read again later.
    void filesReadAheadGiveTheirPixmapOnce()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QImage picture;
        const QString path = WritePictureFile(folder, QStringLiteral("picture.png"), &picture);
        QVERIFY(!path.isEmpty());
        const QImage direct = QPixmap(path).toImage();
        const QString missing = folder.filePath(QStringLiteral("missing.png"));

        sharedpixmaps::ReadAhead({ path, missing });
        QThreadPool::globalInstance()->waitForDone();
        QVERIFY(QFile::remove(path));
        const QPixmap first = sharedpixmaps::FromFile(path);
        QVERIFY(!first.isNull());
        QCOMPARE(first.toImage(), direct);
        QCOMPARE(sharedpixmaps::FromFile(path).cacheKey(), first.cacheKey());

        QVERIFY(sharedpixmaps::FromFile(missing).isNull());
        QVERIFY(picture.save(missing));
        QCOMPARE(sharedpixmaps::FromFile(missing).toImage(), direct);
    }

    // An image store takes the image read ahead on whatever thread it is made (the file is gone
    // by then), once: a second ask reads the file again. An unreadable file read ahead is read
    // again at the ask.
    void imagesReadAheadAreTakenOnAnyThreadOnce()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QImage picture;
        const QString path = WritePictureFile(folder, QStringLiteral("store.png"), &picture);
        QVERIFY(!path.isEmpty());
        const QImage direct(path);
        const QString missing = folder.filePath(QStringLiteral("later.png"));

        sharedpixmaps::ReadAhead({ path, missing });
        QThreadPool::globalInstance()->waitForDone();
        QVERIFY(QFile::remove(path));
        QVERIFY(picture.save(missing));
        QImage taken;
        QImage later;
        std::unique_ptr<QThread> store(QThread::create([&] {
            taken = sharedpixmaps::ImageFromFile(path);
            later = sharedpixmaps::ImageFromFile(missing);
        }));
        store->start();
        QVERIFY(store->wait(30000));
        QVERIFY(!taken.isNull());
        QCOMPARE(taken, direct);
        QCOMPARE(later, direct);
        QVERIFY(sharedpixmaps::ImageFromFile(path).isNull());
    }

    // A read ahead not done when the picture is asked for (every worker busy) leaves the ask its
    // own read, the same picture; the late read is dropped, not kept for a later ask.
    void aReadNotDoneIsDroppedAndReadAtTheAsk()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = WritePictureFile(folder, QStringLiteral("late.png"));
        QVERIFY(!path.isEmpty());
        const QImage direct(path);

        vxtest::cBusyThreadPool busy;
        QVERIFY(busy.IsHeld());
        sharedpixmaps::ReadAhead({ path });
        QVERIFY(sharedpixmaps::IsReadAhead(path));
        const QImage asked = sharedpixmaps::ImageFromFile(path);
        QVERIFY(!sharedpixmaps::IsReadAhead(path));
        busy.Release();
        QCOMPARE(asked, direct);

        QVERIFY(QFile::remove(path));
        QVERIFY(sharedpixmaps::ImageFromFile(path).isNull());
    }

    // Keys showing the same file draw one pixmap of it, in every display state given that file
    // and in every key, read or read when first drawn.
    void switchPicturesOfOneFileShareOnePixmap()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = WritePictureFile(folder, QStringLiteral("key.png"));
        QVERIFY(!path.isEmpty());
        const QByteArray file = path.toLatin1();
        const std::unique_ptr<cSwitchImageFiles> first(cSwitchImageFiles::CreateFromFile(file.constData(), { 37, 23 }));
        const std::unique_ptr<cSwitchImageFiles> second(cSwitchImageFiles::CreateFromFile(file.constData(), { 37, 23 }));
        cSwitchImageFiles later(2);
        later.SetSize(37, 23);
        later.LoadPixmapWhenRead(1, cSwitchImages::DISPLAY_UP, file.constData());
        QVERIFY(!later.IsStateRead(1));

        const QPixmap up = first->GetPixmap(0);
        QVERIFY(!up.isNull());
        QCOMPARE(up.toImage(), QPixmap(path).toImage());
        QCOMPARE(first->GetDownPixmap(0).cacheKey(), up.cacheKey());
        QCOMPARE(first->GetDisabledPixmap(0).cacheKey(), up.cacheKey());
        QCOMPARE(second->GetPixmap(0).cacheKey(), up.cacheKey());
        QCOMPARE(later.GetPixmap(1).cacheKey(), up.cacheKey());
        QVERIFY(later.IsStateRead(1));
    }
};

VX_TEST_CLASS(tst_SharedPixmaps)
} // namespace tst_sharedpixmaps
#include "tst_sharedpixmaps.moc"
