#include "ui/images/sharedpixmaps.h"

#include "resources/artworkresources.h"
#include "ui/images/recentpictures.h"

#include <QCoreApplication>
#include <QFuture>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QtConcurrent/QtConcurrentRun>
#include <utility>

namespace {

// A kept pixmap with the image it was made from when that image is held elsewhere too (a store's
// picture): the image stays alive with it, so its cacheKey() is not given up while the pixmap is
// kept (a store that lets pictures go keeps this one). An image made for the call alone (and a
// file's pixmap) is not kept: nobody can ask for it again.
struct sSharedPixmap
{
    QPixmap mPixmap;
    QImage mImage;
};

qsizetype PictureBytes(const sSharedPixmap& shared)
{
    return ::PictureBytes(shared.mPixmap) + ::PictureBytes(shared.mImage);
}

// Held while a widget holds the pixmap; the image alone held elsewhere (by its store) does not
// hold the pixmap.
bool IsHeldElsewhere(const sSharedPixmap& shared)
{
    return ::IsHeldElsewhere(shared.mPixmap);
}

constexpr qsizetype kBudgetBytes = 4 * 1024 * 1024;

// Images are kept under "#" and their cacheKey(), files under their path.
QString ImageKey(const QImage& image)
{
    return QLatin1Char('#') + QString::number(image.cacheKey());
}

cRecentPictures<QString, sSharedPixmap>& Store()
{
    static cRecentPictures<QString, sSharedPixmap> store(kBudgetBytes);
    // The pixmaps go with the application, not after it.
    static const bool cleared = [] {
        qAddPostRoutine([] { Store().Clear(); });
        return true;
    }();
    Q_UNUSED(cleared);
    return store;
}

// The files being read ahead, by path, and the lock that guards them (a store's pictures are
// taken from any thread).
struct sReadsAhead
{
    QMutex mLock;
    QHash<QString, QFuture<QImage>> mReads;
};

sReadsAhead& ReadsAhead()
{
    static sReadsAhead reads;
    static const bool cleared = [] {
        qAddPostRoutine([] {
            QMutexLocker lock(&ReadsAhead().mLock);
            ReadsAhead().mReads.clear();
        });
        return true;
    }();
    Q_UNUSED(cleared);
    return reads;
}

// The image of a file read ahead, when that read is done and gave one (the read is dropped
// either way; a null image means: read it here).
QImage TakeReadImage(const QString& path)
{
    sReadsAhead& reads = ReadsAhead();
    QFuture<QImage> read;
    {
        QMutexLocker lock(&reads.mLock);
        read = reads.mReads.take(path);
    }
    return read.isValid() && read.isFinished() ? read.result() : QImage();
}

// The pixmap of a file: from the image read ahead when that read is done, else read here. The
// image read ahead is held by nobody else once taken, so the pixmap is made from it in place (a
// picture with alpha is premultiplied where it lies) instead of from a copy of the same size.
QPixmap ReadPixmap(const QString& path)
{
    QImage image = TakeReadImage(path);
    if (!image.isNull())
        return QPixmap::fromImage(std::move(image));
    // Read as the read-ahead does: QPixmap's own loading keys Qt's pixmap cache (which this store
    // already is) by the file's time, a file look-up and a local-time conversion (the system's
    // time zone file looked up again) for every picture.
    return QPixmap::fromImage(QImage(path));
}

// The pixmap kept under the key, asked now, or the one `make` gives (with its image), kept unless null.
template <typename tMake>
QPixmap Shared(const QString& key, tMake&& make)
{
    cRecentPictures<QString, sSharedPixmap>& store = Store();
    if (const sSharedPixmap* kept = store.Find(key)) {
        const QPixmap pixmap = kept->mPixmap;
        store.Trim(key);
        return pixmap;
    }
    const sSharedPixmap made = std::forward<tMake>(make)();
    if (!made.mPixmap.isNull())
        store.Insert(key, made);
    return made.mPixmap;
}

} // namespace

namespace sharedpixmaps {

QPixmap FromImage(const QImage& image)
{
    if (image.isNull())
        return QPixmap();
    return Shared(ImageKey(image), [&image] {
        return sSharedPixmap { QPixmap::fromImage(image), image.isDetached() ? QImage() : image };
    });
}

QPixmap FromFile(const QString& path)
{
    return Shared(path, [&path] { return sSharedPixmap { ReadPixmap(path), QImage() }; });
}

void ReadAhead(const QStringList& paths)
{
    InitArtworkResources();
    sReadsAhead& reads = ReadsAhead();
    QMutexLocker lock(&reads.mLock);
    for (const QString& path : paths)
        if (!reads.mReads.contains(path) && !Store().Contains(path))
            reads.mReads.insert(path, QtConcurrent::run([path] { return QImage(path); }));
}

QImage ImageFromFile(const QString& path)
{
    const QImage image = TakeReadImage(path);
    return image.isNull() ? QImage(path) : image;
}

bool IsReadAhead(const QString& path)
{
    sReadsAhead& reads = ReadsAhead();
    QMutexLocker lock(&reads.mLock);
    return reads.mReads.contains(path);
}

qsizetype GetUnheldBytes()
{
    return Store().GetUnheldBytes();
}

qsizetype GetBudget()
{
    return Store().GetBudget();
}

int GetCount()
{
    return Store().GetCount();
}

} // namespace sharedpixmaps
