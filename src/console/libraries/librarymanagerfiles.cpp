// The library files of the library manager: writing a location's file whole (through a temporary
// file), reading a file's sections, and keeping a copy of a file that cannot be read whole.
#include "console/libraries/librarymanager.h"

#include "console/libraries/librarymanagerlock.h"
#include "net/core/errorreport.h"
#include "net/files/filemanager.h"
#include "net/identity/diskutilities.h"

#include <QFile>
#include <QTextStream>

namespace {

constexpr int kMaxKeptCopies = 100;

// Copies an unreadable library file beside itself ("Library.dat.unreadable", then ".1" ...), so
// that the next rewrite of its location does not lose what could not be read.
void KeepUnreadableFile(const QString& path)
{
    const QString base = path + QStringLiteral(".unreadable");
    QString copy = base;
    for (int i = 1; QFile::exists(copy) && i < kMaxKeptCopies; ++i)
        copy = base + QLatin1Char('.') + QString::number(i);
    if (QFile::exists(copy) || !QFile::copy(path, copy)) {
        VX_REPORT_ERROR("Library file %s could not be read whole and no copy of it could be kept",
                        path.toLocal8Bit().constData());
        return;
    }
    VX_REPORT_ERROR("Library file %s could not be read whole: a copy is kept as %s", path.toLocal8Bit().constData(),
                    copy.toLocal8Bit().constData());
}

} // namespace

cFile* cLibraryManager::AcquireLibraryFile(const QString& path)
{
    sFileDef definition;
    definition.mPath = path;
    definition.mBinary = false;
    return cFileManager::Instance()->GetFile(definition, this);
}

QByteArray cLibraryManager::LibraryFileContent(eLibraryLocation location)
{
    QByteArray content;
    QTextStream stream(&content, QIODevice::WriteOnly);
    stream.setEncoding(QStringConverter::Latin1);
    stream << cFile::VersionLine(kLibraryFileVersion) << '\n';
    for (const sLibrary* library : mLibraries[location]) {
        stream << LIBRARY_SECTION_MARKER << '\n';
        if (!library->Serialise(stream)) {
            VX_REPORT_ERROR("Error serialising Libraries");
            return QByteArray();
        }
        stream << '\n';
    }
    stream.flush();
    return content;
}

void cLibraryManager::UpdateLibraryFile(eLibraryLocation location)
{
    QMutexLocker locker(&mLibraryMutex);
    if (!IsLibraryLocationValid(location))
        return;
    cFile* file = mLibraryFiles[location];
    if (!file)
        return;
    const QByteArray content = LibraryFileContent(location);
    if (content.isEmpty())
        return;
    // The old file stays when the new one cannot be written whole (reported by the file).
    if (!file->ReplaceContent(content))
        VX_REPORT_ERROR("Library file of location %d not written: the file keeps its previous libraries",
                        static_cast<int>(location));
}

bool cLibraryManager::AddLibrariesFromFile(QTextStream& stream, eLibraryLocation location)
{
    QMutexLocker locker(&mLibraryMutex);
    bool whole = true;
    for (QString line = stream.readLine(); !line.isNull(); line = stream.readLine()) {
        if (line != LIBRARY_SECTION_MARKER)
            continue;
        auto library = std::make_unique<sLibrary>(QStringLiteral("NoNameSetYet"), location, LIBRARY_TYPE_INVALID);
        if (!library->Deserialise(stream)) {
            VX_REPORT_ERROR("Error DeSerializing Library");
            whole = false;
            continue;
        }
        if (!AddLibraryToList(library.get())) {
            VX_REPORT_ERROR("Library not unique. Name: \"%s\"  Loc: %d  Type: \"%s\"",
                            library->mKey.mName.toLocal8Bit().constData(), static_cast<int>(location),
                            library->mKey.mType.toLocal8Bit().constData());
            whole = false;
            continue;
        }
        library.release();
    }
    return whole;
}

void cLibraryManager::ReadLibraryFile(cFile* file, eLibraryLocation location)
{
    QMutexLocker locker(&mLibraryMutex);
    if (!file || !file->Exists())
        return;
    if (file->Size() == 0) {
        UpdateLibraryFile(location);
        return;
    }
    ULONG version = 0;
    bool whole = false;
    if (!file->ReadVersion(version))
        VX_REPORT_ERROR("Library file %s has no version line: no library read", file->GetFileName().toLocal8Bit().constData());
    else if (version > kLibraryFileVersion)
        VX_REPORT_ERROR("Library file %s has version %u, newer than %u: no library read",
                        file->GetFileName().toLocal8Bit().constData(), static_cast<unsigned>(version),
                        static_cast<unsigned>(kLibraryFileVersion));
    else
        whole = AddLibrariesFromFile(file->GetTextStream(), location);
    if (!whole)
        KeepUnreadableFile(file->GetFileName());
}

void cLibraryManager::RestoreLibrariesFromFile(cFile* file)
{
    cOperationLock lock(this);
    if (!file)
        return;
    ClearLibraries(LIBRARY_LOCATION_INTERNAL);
    if (!AddLibrariesFromFile(file->GetTextStream(), LIBRARY_LOCATION_INTERNAL))
        VX_REPORT_ERROR("Library file %s of the show could not be read whole", file->GetFileName().toLocal8Bit().constData());
    UpdateLibraryFile(LIBRARY_LOCATION_INTERNAL);
    emit LibraryChangedSignal(LIBRARY_LOCATION_INTERNAL);
}

void cLibraryManager::LocationChanged(eLibraryLocation location)
{
    UpdateLibraryFile(location);
    if (location == LIBRARY_LOCATION_USB)
        SyncFileSystem();
    emit LibraryChangedSignal(location);
}
