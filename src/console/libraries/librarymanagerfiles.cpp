// The library files of the library manager: writing a location's file whole (through a temporary
// file), reading a file's sections, and keeping a copy of a file that cannot be read whole.
#include "console/libraries/librarymanager.h"

#include "console/libraries/librarymanagerlock.h"
#include "net/core/errorreport.h"
#include "net/core/localchanges.h"
#include "net/files/filemanager.h"
#include "net/identity/diskutilities.h"
#include "net/services/ownfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <QSet>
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
    // Copied beside it relative to its folder as opened: never through a link, never over a file.
    QString refusal = QStringLiteral("(every name for it is taken)");
    const bool free = !QFileInfo::exists(copy) && !QFileInfo(copy).isSymLink();
    if (!free || !CopyOwnFile(path, copy, eOwnFileCopy::Durable, &refusal)) {
        // A part copy is not left behind.
        if (free && IsPlainFile(copy))
            RemoveOwnFile(copy);
        VX_REPORT_ERROR("Library file %s could not be read whole and no copy of it could be kept: %s",
                        path.toLocal8Bit().constData(), refusal.toLocal8Bit().constData());
        return;
    }
    VX_REPORT_ERROR("Library file %s could not be read whole: a copy is kept as %s", path.toLocal8Bit().constData(),
                    copy.toLocal8Bit().constData());
}

} // namespace

cFile* cLibraryManager::AcquireLibraryFile(const QString& path, bool readOnly)
{
    sFileDef definition;
    definition.mPath = path;
    definition.mBinary = false;
    definition.mMaxReadSize = kMaxLibraryFileSize;
    definition.mReadOnly = readOnly;
    return cFileManager::Instance()->GetFile(definition, this);
}

QByteArray cLibraryManager::LibraryFileContent(eLibraryLocation location, QString* reason)
{
    // What is written is read back whole: a file beyond the reader's bounds is not written.
    if (mLibraries[location].size() > kMaxLibrariesPerFile) {
        if (reason)
            *reason = QStringLiteral("the file would hold %1 libraries, more than the %2 that are read back")
                          .arg(mLibraries[location].size())
                          .arg(kMaxLibrariesPerFile);
        return QByteArray();
    }
    QByteArray content;
    QTextStream stream(&content, QIODevice::WriteOnly);
    stream.setEncoding(QStringConverter::Latin1);
    stream << cFile::VersionLine(kLibraryFileVersion) << '\n';
    for (const sLibrary* library : mLibraries[location]) {
        stream << LIBRARY_SECTION_MARKER << '\n';
        if (!library->Serialise(stream)) {
            if (reason)
                *reason = QStringLiteral("the library \"%1\" could not be written out").arg(library->mKey.mName);
            return QByteArray();
        }
        stream << '\n';
    }
    stream.flush();
    if (content.size() > kMaxLibraryFileSize) {
        if (reason)
            *reason = QStringLiteral("the file would be %1 bytes, more than the %2 that are read back")
                          .arg(content.size())
                          .arg(kMaxLibraryFileSize);
        return QByteArray();
    }
    return content;
}

bool cLibraryManager::FitsInFile(eLibraryLocation location)
{
    QMutexLocker locker(&mLibraryMutex);
    return IsLibraryLocationValid(location) && !LibraryFileContent(location).isEmpty();
}

bool cLibraryManager::UpdateLibraryFile(eLibraryLocation location)
{
    QMutexLocker locker(&mLibraryMutex);
    if (!IsLibraryLocationValid(location))
        return false;
    cFile* file = mLibraryFiles[location];
    QString reason;
    bool written = false;
    if (!file) {
        reason = location == LIBRARY_LOCATION_USB ? QStringLiteral("the USB drive's library file is not open")
                                                  : QStringLiteral("the library file is not open");
    } else {
        const QByteArray content = LibraryFileContent(location, &reason);
        // The old file stays when the new one cannot be written whole (reported by the file).
        written = !content.isEmpty() && file->ReplaceContent(content, &reason);
    }
    if (!written) {
        VX_REPORT_ERROR("Library file of location %d not written, it keeps its previous libraries: %s",
                        static_cast<int>(location), reason.toLocal8Bit().constData());
        emit LibraryFileNotWritten(reason);
        return false;
    }
    UnwrittenStoresWritten(location);
    // The console's own libraries changed: the set a connection keeps equal with the unit's, which
    // a slave connect replaces (while online the unit's changes are not counted). The USB drive's
    // stay whatever the connect.
    if (location == LIBRARY_LOCATION_INTERNAL)
        vx::NoteLocalChange();
    return true;
}

namespace {

// The problems met while loading one file: each kind is reported once, with how often it came up,
// so that one file cannot flood the event log.
class cLibraryLoadReports
{
public:
    explicit cLibraryLoadReports(const QString& fileName)
        : mFileName(fileName.toLocal8Bit())
    {
    }
    ~cLibraryLoadReports()
    {
        for (const sKind& kind : mKinds) {
            if (kind.mCount == 1)
                VX_REPORT_ERROR("%s (in %s)", kind.mFirst.constData(), mFileName.constData());
            else if (kind.mCount > 1)
                VX_REPORT_ERROR("%s (in %s; %d times, the first given)", kind.mFirst.constData(), mFileName.constData(),
                                kind.mCount);
        }
    }
    cLibraryLoadReports(const cLibraryLoadReports&) = delete;
    cLibraryLoadReports& operator=(const cLibraryLoadReports&) = delete;

    enum eKind { NOT_UNIQUE, UNREADABLE, BAD_KEY, ROWS_DROPPED, TOO_MANY, NUMBER_OF_KINDS };

    void Add(eKind kind, const QByteArray& text, int count = 1)
    {
        if (mKinds[kind].mCount == 0)
            mKinds[kind].mFirst = text;
        mKinds[kind].mCount += count;
    }

private:
    struct sKind
    {
        QByteArray mFirst;
        int mCount = 0;
    };
    QByteArray mFileName;
    sKind mKinds[NUMBER_OF_KINDS];
};

QByteArray LibraryKeyReportText(const sLibraryKey& key)
{
    return "Name: \"" + key.mName.toLocal8Bit() + "\"  Loc: " + QByteArray::number(int(key.mLocation)) + "  Type: \""
        + key.mType.toLocal8Bit() + "\"";
}

} // namespace

namespace {

// The sections refused for their name or type: the lines of the first few, for one report.
class cRefusedKeys
{
public:
    void Add(int line, const sLibraryKey& key)
    {
        if (mCount++ == 0)
            mFirst = "\"" + PrintableKeyText(key.mName) + "\" (" + PrintableKeyText(key.mType) + ")";
        if (mLines.size() < kLinesNamed)
            mLines += (mLines.isEmpty() ? "" : ", ") + QByteArray::number(line);
    }
    void Report(cLibraryLoadReports& reports) const
    {
        if (mCount == 0)
            return;
        QByteArray text = "Library name or type with a control character refused: the library at line ";
        if (mCount > 1)
            text = "Library names or types with a control character refused: the libraries at lines ";
        text += mLines + (mCount > kLinesNamed ? ", ..." : "") + " (the first " + mFirst + ")";
        reports.Add(cLibraryLoadReports::BAD_KEY, text, mCount);
    }

private:
    static constexpr int kLinesNamed = 10;
    int mCount = 0;
    QByteArray mFirst;
    QByteArray mLines;
};

// What a file's reading did not take, for the user: the first few, then how many more.
class cLeftOut
{
public:
    explicit cLeftOut(QStringList* list)
        : mList(list)
    {
    }
    ~cLeftOut()
    {
        if (mList && mMore > 0)
            mList->append(QStringLiteral("%1 more libraries").arg(mMore));
    }
    cLeftOut(const cLeftOut&) = delete;
    cLeftOut& operator=(const cLeftOut&) = delete;

    void Add(const QString& text)
    {
        if (!mList)
            return;
        if (mNamed < kNamed) {
            mList->append(text);
            ++mNamed;
        } else {
            ++mMore;
        }
    }
    static QString KeyText(const sLibraryKey& key)
    {
        return QStringLiteral("library \"%1\" (%2)")
            .arg(QString::fromLatin1(PrintableKeyText(key.mName)), QString::fromLatin1(PrintableKeyText(key.mType)));
    }

private:
    static constexpr int kNamed = 5;
    QStringList* mList;
    int mNamed = 0;
    int mMore = 0;
};

} // namespace

bool cLibraryManager::AddLibrariesFromFile(QTextStream& stream, eLibraryLocation location, const QString& fileName,
                                           int firstLine, QStringList* leftOut)
{
    QMutexLocker locker(&mLibraryMutex);
    QList<sLibrary*>* list = GetLibraryList(location);
    if (!list)
        return false;
    cLibraryLoadReports reports(fileName);
    cRefusedKeys refused;
    cLeftOut left(leftOut);
    // The keys of the location, so that each section is checked at once, not against the list.
    QSet<QPair<QString, QString>> keys;
    for (const sLibrary* library : *list)
        keys.insert({ library->mKey.mName, library->mKey.mType });
    bool whole = true;
    int read = 0;
    int kept = 0;
    // The number of the line read last.
    int lineNumber = firstLine - 1;
    for (QString line = ReadBoundedLine(stream, DataFileLimits::kMaxLineLength); !line.isNull();
         line = ReadBoundedLine(stream, DataFileLimits::kMaxLineLength)) {
        ++lineNumber;
        if (line != LIBRARY_SECTION_MARKER)
            continue;
        // At most what a location holds is kept; sections that are dropped count too, up to a
        // bound, so that a file of endless bad sections is not read to its end.
        if (kept == kMaxLibrariesPerFile || read == kMaxSectionsPerFile) {
            reports.Add(cLibraryLoadReports::TOO_MANY,
                        "More than " + QByteArray::number(kMaxLibrariesPerFile) + " libraries: the rest is not read");
            left.Add(QStringLiteral("every library from line %1 on: more than %2")
                         .arg(lineNumber)
                         .arg(kMaxLibrariesPerFile));
            whole = false;
            break;
        }
        ++read;
        const int markerLine = lineNumber;
        auto library = std::make_unique<sLibrary>(QStringLiteral("NoNameSetYet"), location, LIBRARY_TYPE_INVALID);
        int dropped = 0;
        int sectionLines = 0;
        const bool readWhole = library->Deserialise(stream, &dropped, &sectionLines);
        lineNumber += sectionLines;
        if (!readWhole) {
            reports.Add(cLibraryLoadReports::UNREADABLE, "Error DeSerializing Library");
            left.Add(QStringLiteral("the library at line %1: unreadable").arg(markerLine));
            whole = false;
            continue;
        }
        // A name a peer could not be sent (the unit refuses it) is not listed either: the editor
        // and its unit would hold different libraries without a word.
        if (!IsLibraryKeyText(library->mKey.mName) || !IsLibraryKeyText(library->mKey.mType)) {
            refused.Add(markerLine + (IsLibraryKeyText(library->mKey.mName) ? 2 : 1), library->mKey);
            left.Add(
                QStringLiteral("%1: a control character in its name or type").arg(cLeftOut::KeyText(library->mKey)));
            whole = false;
            continue;
        }
        if (dropped > 0) {
            reports.Add(cLibraryLoadReports::ROWS_DROPPED,
                        "Library \"" + library->mKey.mName.toLocal8Bit() + "\" has more than "
                            + QByteArray::number(kMaxLibraryRows) + " rows: row dropped",
                        dropped);
            left.Add(QStringLiteral("the rows of %1 after the first %2")
                         .arg(cLeftOut::KeyText(library->mKey))
                         .arg(kMaxLibraryRows));
            whole = false;
        }
        if (keys.contains({ library->mKey.mName, library->mKey.mType })) {
            reports.Add(cLibraryLoadReports::NOT_UNIQUE, "Library not unique. " + LibraryKeyReportText(library->mKey));
            left.Add(QStringLiteral("%1: a second one of that name and type").arg(cLeftOut::KeyText(library->mKey)));
            whole = false;
            continue;
        }
        keys.insert({ library->mKey.mName, library->mKey.mType });
        list->append(library.release());
        ++kept;
    }
    refused.Report(reports);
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
    // Too large to be a library file: not read, and not copied either.
    if (!file->CheckReadSize(kMaxLibraryFileSize))
        return;
    ULONG version = 0;
    bool whole = false;
    if (!file->ReadVersion(version))
        VX_REPORT_ERROR("Library file %s has no version line: no library read", file->GetFileName().toLocal8Bit().constData());
    else if (version > kLibraryFileVersion)
        VX_REPORT_ERROR("Library file %s has version %u, newer than %u: no library read",
                        file->GetFileName().toLocal8Bit().constData(), static_cast<unsigned>(version),
                        static_cast<unsigned>(kLibraryFileVersion));
    else
        whole = AddLibrariesFromFile(file->GetTextStream(), location, file->GetFileName(), 2);
    if (!whole)
        KeepUnreadableFile(file->GetFileName());
}

QStringList cLibraryManager::RestoreLibrariesFromFile(cFile* file)
{
    cOperationLock lock(this);
    if (!file || !file->CheckReadSize(kMaxLibraryFileSize))
        return { QStringLiteral("the libraries: their file could not be read") };
    ClearLibraries(LIBRARY_LOCATION_INTERNAL);
    // Read from where the file stands: its start, or after its version line.
    QTextStream& stream = file->GetTextStream();
    const int firstLine = stream.pos() == 0 ? 1 : 2;
    QStringList leftOut;
    if (!AddLibrariesFromFile(stream, LIBRARY_LOCATION_INTERNAL, file->GetFileName(), firstLine, &leftOut))
        VX_REPORT_ERROR("Library file %s of the show could not be read whole", file->GetFileName().toLocal8Bit().constData());
    if (!UpdateLibraryFile(LIBRARY_LOCATION_INTERNAL))
        leftOut.append(QStringLiteral("the libraries: the data folder's file could not be written"));
    emit LibraryChangedSignal(LIBRARY_LOCATION_INTERNAL);
    return leftOut;
}

void cLibraryManager::LocationChanged(eLibraryLocation location)
{
    UpdateLibraryFile(location);
    LocationWritten(location);
}

void cLibraryManager::LocationWritten(eLibraryLocation location)
{
    if (location == LIBRARY_LOCATION_USB)
        SyncFileSystem();
    emit LibraryChangedSignal(location);
}
