/*
 * Registers the built-in fonts with Qt and takes the system down in a fixed order. Font loading
 * runs in two stages: AddFontFaces registers the faces and collects the failed paths, then
 * FinishFonts reports those and adds the family substitutions. LoadFonts simply chains the two,
 * while LoadFont handles a single path and reports at once. The artwork resources must be
 * initialised before a font path can be resolved, so both entry points do that first.
 * ShutDownSystem is independent of the fonts and ends by releasing the log files.
 */
#include "editor/app/applicationutility.h"

#include "editor/app/kivapplication.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/services/baseeventlogger.h"
#include "net/services/datafolders.h"
#include "net/services/eventlogger.h"
#include "net/services/fileeventlogger.h"
#include "net/services/ownfiles.h"
#include "net/transport/networkconnection.h"
#include "resources/artworkresources.h"

#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QResource>

QStringList cApplicationUtility::GetFontResourcePaths()
{
    return {
        QStringLiteral(":/arial.ttf"),         QStringLiteral(":/arialbd.ttf"),
        QStringLiteral(":/arialn.ttf"),        QStringLiteral(":/arialnb.ttf"),
        QStringLiteral(":/arlrdbd.ttf"),       QStringLiteral(":/ariblk.ttf"),
        QStringLiteral(":/swiss.ttf"),         QStringLiteral(":/swissb.ttf"),
        QStringLiteral(":/swissi.ttf"),        QStringLiteral(":/swissbi.ttf"),
        QStringLiteral(":/swissc.ttf"),        QStringLiteral(":/swisscb.ttf"),
        QStringLiteral(":/swisscbi.ttf"),      QStringLiteral(":/swissci.ttf"),
        QStringLiteral(":/swissck.ttf"),       QStringLiteral(":/swisscl.ttf"),
        QStringLiteral(":/EE03014T.ttf"),      QStringLiteral(":/ERASMD.ttf"),
        QStringLiteral(":/hndwr.ttf"),         QStringLiteral(":/GOODTIME.ttf"),
        QStringLiteral(":/DymoFontInvers.ttf"), QStringLiteral(":/ME25096D.ttf"),
        QStringLiteral(":/raavi.ttf"),         QStringLiteral(":/digital-7.ttf"),
        QStringLiteral(":/digital7mono.ttf"),  QStringLiteral(":/Bradley_Hand_ITC_TT_Bold.ttf"),
        QStringLiteral(":/wqy-microhei-lite.ttc"),
    };
}

bool cApplicationUtility::AddFontFace(const QString& resourcePath)
{
    // A font stored whole in the resources is read where it lies (the resources stay loaded for
    // the whole run), not copied onto the heap.
    const QResource resource(resourcePath);
    // Only uncompressed data can be used in place. A compressed or missing resource falls through
    // to the path overload, which does its own reading and returns -1 if it fails.
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.data()) {
        // fromRawData makes no copy, so these bytes must stay mapped for as long as the font is
        // registered.
        const QByteArray data =
            QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size()));
        // Font ids start at 0 and -1 means failure, hence the test for >= 0.
        return QFontDatabase::addApplicationFontFromData(data) >= 0;
    }
    return QFontDatabase::addApplicationFont(resourcePath) >= 0;
}

void cApplicationUtility::ReportFontNotLoaded(const QString& resourcePath)
{
    VX_REPORT_ERROR("Font could not be loaded. Path: \"%s\"", resourcePath.toLocal8Bit().constData());
}

bool cApplicationUtility::LoadFont(const QString& resourcePath)
{
    InitArtworkResources();
    if (AddFontFace(resourcePath))
        return true;
    ReportFontNotLoaded(resourcePath);
    return false;
}

QStringList cApplicationUtility::AddFontFaces()
{
    InitArtworkResources();
    // Failures are collected rather than reported, so that this half can run on a worker thread.
    QStringList failed;
    for (const QString& path : GetFontResourcePaths()) {
        if (!AddFontFace(path))
            failed << path;
    }
    return failed;
}

// The argument must be the list AddFontFaces returned, because the result is the path count minus
// its size: with 27 paths and 2 failures it returns 25. Substitutions are registered even if some
// fonts failed.
int cApplicationUtility::FinishFonts(const QStringList& failed)
{
    for (const QString& path : failed)
        ReportFontNotLoaded(path);
    for (const sArtworkFontSubstitute& substitute : ArtworkFontSubstitutes())
        QFont::insertSubstitution(substitute.mFamily, substitute.mSubstitute);
    return int(GetFontResourcePaths().size() - failed.size());
}

int cApplicationUtility::LoadFonts()
{
    return FinishFonts(AddFontFaces());
}

void cApplicationUtility::RemoveApplicationFonts()
{
    QFontDatabase::removeAllApplicationFonts();
}

void cApplicationUtility::ShutDownSystem()
{
    VX_REPORT_EVENT("System Shutdown");
    // Ticks are turned off before the application stops and its objects are destroyed.
    SetActionTicksEnabled(false);
    if (cKivApplication* application = cKivApplication::ExistingInstance()) {
        application->Stop();
        // The surface window outlives the application (a page of its own touch screen may be running
        // this), but its controls draw from the managers that go with the application: it is closed
        // first so that it is never painted or clicked again.
        application->CloseEditorGUIDialog();
    }
    // The connection goes while the application singleton still exists; the application follows.
    cNetworkConnection::DestroyInstance();
    cKivApplication::DestroyInstance(false);
    // Opening with Replace is enough to create the marker; nothing is written to it. If it cannot
    // be opened, the shutdown carries on without it.
    QFile marker;
    if (OpenOwnFile(marker, GetShutdownSuccessfulFile(), eOwnFileAccess::Replace))
        marker.close();
    // Comes last so that messages logged during the teardown can still reach the files. The cast
    // gives null when there is no logger or it is of another kind, and then nothing is released.
    if (auto* logger = dynamic_cast<cFileEventLogger*>(cBaseEventLogger::Instance()))
        logger->ReleaseFiles();
}
