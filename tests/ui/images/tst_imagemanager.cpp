// The touch-screen image caches: one manager for the process, every image decoded once and
// handed out as the same object, unknown names reported, every path the caches name present in
// the resources at its manifest size.
#include "resources/artworkresources.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/images/imagemanager.h"

#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <memory>

namespace tst_imagemanager {

class tst_ImageManager : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function, so a manager filled by one test doesn't reach the next.
    // References to its images must not be kept beyond the test that took them.
    void cleanup() { cImageManager::DestroyInstance(); }

    void everyImageIsLoadedAtItsManifestSize()
    {
        InitArtworkResources();
        // Path to size as listed by ArtworkImages(), the expected side of the comparison below.
        QHash<QString, QSize> sizes;
        for (const sArtworkImage& image : ArtworkImages())
            sizes.insert(image.mPath, image.mSize);
        const cImageManager* manager = cImageManager::Instance();
        QStringList paths;
        for (int i = 0; i < cIconImages::ICON_COUNT; ++i)
            paths << QString::fromLatin1(cIconImages::GetPath(static_cast<cIconImages::eIcon>(i)));
        for (int i = 0; i < kFaderStyleCount; ++i)
            paths << QString::fromLatin1(cFaderImages::GetPath(static_cast<eFaderStyle>(i)));
        for (int i = 0; i < cTextureImages::TEXTURE_COUNT; ++i)
            paths << QString::fromLatin1(cTextureImages::GetPath(static_cast<cTextureImages::eTexture>(i)));
        for (int i = 0; i < cImageManager::IMAGE_COUNT; ++i)
            paths << QString::fromLatin1(cImageManager::GetPath(static_cast<cImageManager::eImage>(i)));
        // Icons, fader styles, textures and the manager's own images, 77 in all. The counts are
        // written out, so adding or removing a picture fails here until the sum is adjusted.
        QCOMPARE(paths.size(), 35 + 15 + 10 + 17);
        for (const QString& path : paths) {
            const QImage& image = manager->GetImage(path);
            QVERIFY2(!image.isNull(), qPrintable(path));
            // Checked before the size, since value() gives an invalid QSize for a path that isn't
            // listed, and the message then names the path.
            QVERIFY2(sizes.contains(path), qPrintable(path));
            QCOMPARE(image.size(), sizes.value(path));
        }
    }

    void repeatedNamesGiveTheSameImageAndUnknownOnesAreReported()
    {
        const cImageManager* manager = cImageManager::Instance();
        QCOMPARE(cImageManager::Instance(), manager);
        const QImage& edit = manager->GetImage(QStringLiteral(":/Icons/Edit.png"));
        // Addresses are compared, not pixels: the lookup by path and the named getters must lead
        // to one stored object.
        QCOMPARE(&manager->GetImage(QStringLiteral(":/Icons/Edit.png")), &edit);
        QCOMPARE(&manager->GetIconImages().GetEdit(), &edit);
        QCOMPARE(&manager->GetImage(QStringLiteral(":/Textures/Black_Foam_30x260.png")),
                 &manager->GetTextureImages().GetImage(cTextureImages::TEXTURE_BLACK_FOAM));
        // A reader's copy shares the pixels.
        const QImage copy = manager->GetDravoLogo290x110();
        // constBits() doesn't detach the copy, so equal pointers mean the pixels were not
        // duplicated.
        QCOMPARE(copy.constBits(), manager->GetDravoLogo290x110().constBits());

        vxtest::cReportCapture reports;
        QVERIFY(manager->GetImage(QStringLiteral(":/Icons/Nothing.png")).isNull());
        QVERIFY(reports.HasError(QStringLiteral("holds no image \":/Icons/Nothing.png\"")));
        // The 15 styles are numbered 0 to 14, so 15 is the first value past the end.
        QVERIFY(manager->GetFaderImages().GetFaderImage(static_cast<eFaderStyle>(15)).isNull());
        QVERIFY(reports.HasError(QStringLiteral("No image for this fader style")));
        QCOMPARE(&manager->GetFaderImages().GetFaderImage(FADER_STYLE_BAD_SCIENCE_LARGE),
                 &manager->GetFaderImages().GetFaderGEQBadScience21x40());
        // Likewise 10 is one past the last of the 10 textures, 0 to 9.
        QVERIFY(manager->GetTextureImages().GetImage(10).isNull());
        // One error for each of the three bad requests: the path, the fader style and the texture.
        // The valid fader request in between adds none.
        QCOMPARE(reports.Errors().size(), 3);
    }

    void tickCrossPairHoldsTheCrossThenTheTick()
    {
        const cIconImages& icons = cImageManager::Instance()->GetIconImages();
        // Compared by pixels, so the pair may hold its own copies; what counts is the order, cross
        // first.
        QCOMPARE(icons.GetTickCrossImages().mFirst, icons.GetRedCross18x18());
        QCOMPARE(icons.GetTickCrossImages().mSecond, icons.GetGreenTick18x18());
    }

    // Concurrent first calls build one manager; after DestroyInstance the next one is new.
    // Pictures decoded ahead on a worker are the ones the manager holds when it is made later, on
    // any thread: the same pixels as its own decode, each in its place.
    void picturesReadAheadAreTheManagersOwn()
    {
        // The reading ahead has to come before the manager is made, so none may exist at this
        // point.
        cImageManager::DestroyInstance();
        QStringList paths;
        QList<QImage> direct;
        for (int i = 0; i < cIconImages::ICON_COUNT; ++i)
            paths << QString::fromLatin1(cIconImages::GetPath(static_cast<cIconImages::eIcon>(i)));
        for (int i = 0; i < kFaderStyleCount; ++i)
            paths << QString::fromLatin1(cFaderImages::GetPath(static_cast<eFaderStyle>(i)));
        for (int i = 0; i < cImageManager::IMAGE_COUNT; ++i)
            paths << QString::fromLatin1(cImageManager::GetPath(static_cast<cImageManager::eImage>(i)));
        InitArtworkResources();
        // A separate decode of every path, as the reference for the manager's pictures.
        for (const QString& path : paths)
            direct << QImage(path);

        cImageManager::ReadPicturesAhead();
        // Waits until the workers are idle, so the manager is made after the pictures have been
        // decoded.
        QThreadPool::globalInstance()->waitForDone();
        cImageManager* made = nullptr;
        std::unique_ptr<QThread> maker(QThread::create([&made] { made = cImageManager::Instance(); }));
        maker->start();
        // Once wait() has returned true the thread has finished, so the plain pointer it wrote can
        // be read here without an atomic.
        QVERIFY(maker->wait(30000));
        QCOMPARE(made, cImageManager::Instance());
        for (int i = 0; i < paths.size(); ++i) {
            // Two null images compare equal, so the comparison below proves something only after
            // this check.
            QVERIFY2(!made->GetImage(paths[i]).isNull(), qPrintable(paths[i]));
            QVERIFY2(made->GetImage(paths[i]) == direct[i], qPrintable(paths[i]));
        }
    }

    void oneManagerPerRun()
    {
        cImageManager::DestroyInstance();
        std::atomic<cImageManager*> seen[4] = {};
        std::vector<std::unique_ptr<QThread>> threads;
        // The lambda refers to the array element itself, not to the loop variable, so it stays
        // valid after the loop step. Each thread writes its own slot.
        for (auto& slot : seen)
            threads.emplace_back(QThread::create([&slot] { slot = cImageManager::Instance(); }));
        // Started in a loop of their own, after all are created, so that the first calls overlap
        // as much as possible.
        for (auto& thread : threads)
            thread->start();
        for (auto& thread : threads)
            QVERIFY(thread->wait(30000));
        for (auto& slot : seen)
            QCOMPARE(slot.load(), cImageManager::Instance());
        cImageManager::DestroyInstance();
        // Asks the new manager for a picture instead of comparing addresses, since a new object
        // may be given the old one's address.
        QVERIFY(!cImageManager::Instance()->GetIconImages().GetWarning44x44().isNull());
    }
};

VX_TEST_CLASS(tst_ImageManager)

} // namespace tst_imagemanager

#include "tst_imagemanager.moc"
