/*
 * Keeps one layout of strip keys the same in memory, in its save file and for its network
 * subscribers. A local save and an accepted network write both go through SetRows, then inform the
 * subscribers; a file read replaces the rows too. A show recall is a small state machine:
 * BeginShowRecall comes first, then the show folder and, if needed, the new mixer configuration
 * arrive in either order. Each arrival calls RestoreFromShow, which acts only when nothing is left
 * to wait for.
 */
#include "console/show/custommeteringmanager.h"

#include "net/core/connectionrights.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/files/filemanager.h"
#include "net/records/userprofile.h"
#include "net/services/datafilenames.h"
#include "net/services/datafolders.h"

#include <QMutexLocker>
#include <QStringList>

namespace {

// Highest type UnpackRows accepts from the network; a strip type numbered above it is dropped
// there until this constant moves.
constexpr int kLastStripType = STRIP_MIDI;

} // namespace

cCustomMeteringManager::cCustomMeteringManager(const char* name, UBYTE number, QObject* parent)
    : cMeteringViewRecaller(parent)
    , cNetObject(name, 1, false, false)
    , mNumber(number)
{
    // Its one parameter, the rows of the view, is a value.
    MarkParameterKinds();
    // The member must be set before the read: ReadFromFile compares its argument with mSaveFile to
    // tell the own file from a show's copy.
    mSaveFile = GetSaveFile();
    ReadFromFile(mSaveFile);
}

cCustomMeteringManager::~cCustomMeteringManager()
{
    if (mSaveFile)
        cFileManager::Instance()->ReleaseFile(mSaveFile, this);
    Unregister();
}

QString cCustomMeteringManager::FileName() const
{
    // Numbers count from 0 but file names from 1, so manager 0 uses file 1 and manager 3 file 4.
    return DataFileNames::CustomMeteringFile(int(mNumber) + 1);
}

cFile* cCustomMeteringManager::GetSaveFile()
{
    cFile* file = cFileManager::Instance()->GetFile({ GetMeteringViewsFolder() + FileName(), false }, this);
    if (!file)
        VX_REPORT_ERROR("Could not get file");
    return file;
}

tCustomMeteringRows cCustomMeteringManager::GetRows() const
{
    QMutexLocker locker(&mRowsLock);
    return mRows;
}

QList<sChannelStripKey> cCustomMeteringManager::ReadRowIn(QTextStream& stream)
{
    QList<sChannelStripKey> keys;
    const QString line = stream.readLine();
    // Skipping empty parts drops the piece behind the closing semicolon: "0,5;2,7;" gives two
    // keys, and an empty line gives an empty row.
    for (const QString& part : line.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList fields = part.split(QLatin1Char(','));
        if (fields.size() != 2) {
            VX_REPORT_ERROR("Invalid channel (%s) from file", part.toLatin1().constData());
            continue;
        }
        sChannelStripKey key;
        key.mStripType = static_cast<eChannelStripType>(fields[0].toInt());
        key.mStripNumber = static_cast<UBYTE>(fields[1].toInt());
        keys.append(key);
    }
    return keys;
}

void cCustomMeteringManager::ReadFromFile(cFile* file)
{
    tCustomMeteringRows rows;
    bool rewrite = false;
    if (!file) {
        VX_REPORT_ERROR("Couldn't get CustomMetering file");
    } else {
        UBYTE version = 0;
        if (file->ReadVersion(version) && version == kFileVersion) {
            QTextStream& stream = file->GetTextStream();
            while (!stream.atEnd())
                rows.append(ReadRowIn(stream));
        } else {
            // The rows stay empty here, and the own file is later rewritten in the current
            // version.
            rewrite = true;
        }
    }
    // A layout has at least one row after a read, even when the file is missing, empty or of
    // another version.
    if (rows.isEmpty())
        rows.append(QList<sChannelStripKey>());
    {
        // The lock ends with this block, because a directly connected slot that calls GetRows
        // would otherwise deadlock on the non-recursive mutex.
        QMutexLocker locker(&mRowsLock);
        mRows = rows;
    }
    emit SavedStateHasChanged(rows);
    // Rows from a show's copy are written to the own save file, so they outlast the recall; an own
    // file of the right version is not written back.
    if (file != mSaveFile || rewrite)
        WriteToFile(rows);
}

void cCustomMeteringManager::WriteToFile(const tCustomMeteringRows& rows)
{
    // Without a save file the layout lives in memory only.
    if (!mSaveFile)
        return;
    mSaveFile->WriteVersion(kFileVersion);
    QTextStream& out = mSaveFile->GetTextStream();
    for (const QList<sChannelStripKey>& row : rows) {
        for (const sChannelStripKey& key : row)
            out << int(key.mStripType) << ',' << int(key.mStripNumber) << ';';
        out << '\n';
    }
    // The stream's buffer has to reach the file before the file itself is flushed and truncated,
    // or the last rows could still be waiting in the stream.
    out.flush();
    mSaveFile->Flush();
    mSaveFile->Truncate();
}

void cCustomMeteringManager::SetRows(const tCustomMeteringRows& rows)
{
    {
        // The file is written under the same lock, so saves from the GUI thread and the pump
        // cannot mix their lines, and file and memory end with the same rows.
        QMutexLocker locker(&mRowsLock);
        mRows = rows;
        WriteToFile(rows);
    }
    emit SavedStateHasChanged(rows);
}

void cCustomMeteringManager::PackRows(const tCustomMeteringRows& rows, cVXNetMessage& message)
{
    // One row of two keys and one empty row take 2 + (2 + 6) + 2 = 12 bytes.
    int length = 2;
    for (const QList<sChannelStripKey>& row : rows)
        length += 2 + 3 * int(row.size());
    message.SetLength(UWORD(length));
    UWORD offset = 0;
    message.SetUWORD(UWORD(rows.size()), offset);
    offset += 2;
    for (const QList<sChannelStripKey>& row : rows) {
        message.SetUWORD(UWORD(row.size()), offset);
        offset += 2;
        for (const sChannelStripKey& key : row) {
            message.SetSWORD(SWORD(key.mStripType), offset);
            message.SetUBYTE(key.mStripNumber, UWORD(offset + 2));
            offset += 3;
        }
    }
}

bool cCustomMeteringManager::UnpackRows(const cVXNetMessage& message, tCustomMeteringRows& rows)
{
    // Rows are collected in a local list, so a failure halfway leaves the caller's list untouched.
    tCustomMeteringRows read;
    if (!message.HasBytes(0, 2))
        return false;
    const UWORD rowCount = message.GetUWORD(0);
    UWORD offset = 2;
    for (UWORD r = 0; r < rowCount; ++r) {
        if (!message.HasBytes(offset, 2))
            return false;
        const UWORD keyCount = message.GetUWORD(offset);
        offset += 2;
        // One check covers all keys of the row, so the loop below reads freely. The product is
        // computed in size_t because 65535 keys need 196605 bytes, more than a UWORD holds.
        if (!message.HasBytes(offset, std::size_t(keyCount) * 3))
            return false;
        QList<sChannelStripKey> row;
        for (UWORD k = 0; k < keyCount; ++k, offset += 3) {
            const int type = message.GetSWORD(offset);
            // The loop header still advances the offset by 3 on continue, so the keys after a
            // skipped one stay aligned.
            if (type < 0 || type > kLastStripType)
                continue;
            row.append({ static_cast<eChannelStripType>(type), message.GetUBYTE(UWORD(offset + 2)) });
        }
        read.append(row);
    }
    rows = read;
    return true;
}

void cCustomMeteringManager::SaveState(tCustomMeteringRows rows)
{
    SetRows(rows);
    cVXNetMessage message;
    PrepareInform(message, kRowsMethod, 0);
    PackRows(rows, message);
    // Taken only now, so this lock is not held here during the file write in SetRows.
    cRegistryLocker locker;
    InformValue(message, nullptr);
}

void cCustomMeteringManager::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() != kRowsMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The layout is saved in its file and shown on every page that follows it: taken from this
    // program's own objects, its link to its unit or a login that may set up the control surface
    // (the page's edit menu asks the same). A refused writer is told the rows kept.
    if (!cConnectionRights::Instance().MayChange(message, GetObjectName(), PERMISSION_CONTROL_SETUP)) {
        message.SetRefused();
        return;
    }
    tCustomMeteringRows rows;
    // A message that is too short changes neither rows nor file, and nobody is informed.
    if (!UnpackRows(message, rows)) {
        VX_REPORT_ERROR("%s: rows message overruns its %d bytes", GetObjectName(), message.GetLength());
        return;
    }
    SetRows(rows);
    // Keys of unknown strip types were left out: the subscribers get the rows as taken, not the
    // keys refused here, and the sender too when some were refused.
    cVXNetMessage taken(message);
    // Packing again also resets the length: a row of three keys with one refused came in as 13
    // bytes and goes out as 10.
    PackRows(rows, taken);
    InformValue(taken, &message);
}

void cCustomMeteringManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    if (parameterMethod != kRowsMethod) {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 0);
    PackRows(GetRows(), reply);
    SendNetMessage(reply);
}

void cCustomMeteringManager::MixerConfigurationChanged()
{
    // Outside a recall, a new mixer configuration just reads the own file again and announces its
    // rows.
    if (!mRecallInProgress) {
        ReadFromFile(mSaveFile);
        return;
    }
    mMixerConfigurationSettled = true;
    RestoreFromShow();
}

void cCustomMeteringManager::BeginShowRecall(bool mixerConfigurationChanges)
{
    mRecallInProgress = true;
    // With no configuration change ahead there is nothing to wait for but the folder. Clearing the
    // folder flag below keeps an earlier recall's folder from being used.
    mMixerConfigurationSettled = !mixerConfigurationChanges;
    mShowFolderReceived = false;
}

void cCustomMeteringManager::SetShowFolder(const QDir& folder)
{
    mShowFolder = folder;
    mShowFolderReceived = true;
    RestoreFromShow();
}

void cCustomMeteringManager::RestoreFromShow()
{
    if (!mRecallInProgress) {
        VX_REPORT_ERROR("RestoreFromShow called when no show recalling");
        return;
    }
    // Whichever arrives last gets past this test; the earlier call returns and leaves its flag
    // set.
    if (!mShowFolderReceived || !mMixerConfigurationSettled)
        return;
    const QString path = mShowFolder.absolutePath() + QDir::separator() + FileName();
    cFileManager* files = cFileManager::Instance();
    if (cFile* file = files->GetFile({ path, false }, this)) {
        ReadFromFile(file);
        files->ReleaseFile(file, this);
    } else {
        VX_REPORT_ERROR("Could not get file");
    }
    // Cleared before the signal, since listeners ask IsRecallingShow. This is reached without a
    // file too, so whoever waits for the recall is not left hanging.
    mRecallInProgress = false;
    emit ShowRecalled();
}
