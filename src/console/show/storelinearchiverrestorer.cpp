/*
 * Saves a model object's store as a text line of decimal bytes and sends it back on a recall. The
 * base class does the round trip: Archive only asks for the store, ArchiveReplyReceived writes the
 * file when the answer comes, and Restore reads it and sends the bytes on. The derived classes
 * supply names, folder and file, and two of them override hooks for extra lines or a closing
 * command. The extra lines are read in sequence, so both line hooks must handle the same lines in
 * the same order.
 */
#include "console/show/storelinearchiverrestorer.h"

#include "console/show/heldfile.h"
#include "console/show/showdiscovery.h"
#include "net/core/errorreport.h"

#include <QStringList>
#include <QTextStream>

namespace {

// A null prefix counts as empty and gives the bare name.
QByteArray JoinedName(const char* prefix, const char* name)
{
    return QByteArray(prefix ? prefix : "") + name;
}

} // namespace

cStoreLineArchiverRestorer::cStoreLineArchiverRestorer(QObject* parent, const char* objectName,
                                                       const QByteArray& modelObjectName, const QString& folderName,
                                                       const QString& fileName)
    : cArchiverRestorerSeekObjectBase(parent, objectName, modelObjectName.constData())
    , mFolderName(folderName)
    , mFileName(fileName)
{
}

cStoreLineArchiverRestorer::~cStoreLineArchiverRestorer() = default;

QByteArray cStoreLineArchiverRestorer::StoreLine(const QByteArray& store)
{
    QByteArray line;
    // A byte takes at most four characters, three digits and a comma, so the line never outgrows
    // this reserve.
    line.reserve(store.size() * 4);
    for (const char byte : store) {
        // The unsigned cast keeps bytes from 0x80 up positive: 0xFF is written as "255,", not
        // "-1,".
        line += QByteArray::number(static_cast<UBYTE>(byte));
        line += ',';
    }
    return line;
}

QByteArray cStoreLineArchiverRestorer::StoreFromLine(const QString& line)
{
    // Empty parts are kept so that a damaged number does not shift the bytes behind it. "1,,300,"
    // splits into "1", "", "300" and ""; the last is dropped and the bytes are 1, 0 and 44 (300 &
    // 0xFF).
    QStringList parts = line.split(QLatin1Char(','), Qt::KeepEmptyParts);
    // The part after the final comma is never sent, whatever it holds.
    parts.removeLast();
    QByteArray store;
    store.reserve(parts.size());
    for (const QString& part : parts) {
        bool number = false;
        const qlonglong value = part.toLongLong(&number);
        store += static_cast<char>(number ? (value & 0xFF) : 0);
    }
    return store;
}

void cStoreLineArchiverRestorer::Archive(QDir folder)
{
    RequestStore(folder, M_ALL_GET_CURRENT_STORE);
}

bool cStoreLineArchiverRestorer::ArchiveReplyReceived(const cVXNetMessage& reply, const QDir& folder)
{
    cHeldFile file(SectionFilePath(folder, mFolderName, mFileName), this);
    if (!file || !file->IsOpen()) {
        VX_REPORT_ERROR("%s: could not get the file, not archived", GetMemberName());
        return false;
    }
    file->WriteVersion(kFileVersion);
    QTextStream& stream = file->GetTextStream();
    // The length comes from the reply, so zero bytes inside the store are kept.
    const QByteArray store(reinterpret_cast<const char*>(reply.GetPayloadPointer(0)), reply.GetLength());
    stream << StoreLine(store) << '\n';
    WriteFurtherLines(stream);
    if (!file->FinishRewrite()) {
        VX_REPORT_ERROR("%s: the file could not be written, not archived", GetMemberName());
        return false;
    }
    return true;
}

void cStoreLineArchiverRestorer::Restore(QDir folder, UBYTE)
{
    {
        // The enclosing braces destroy the held file before RestoreFinished runs.
        cHeldFile file(SectionFilePath(folder, mFolderName, mFileName), this);
        ULONG version = 0;
        // ReadVersion has to come before the readLine below, because the next line taken from the
        // stream is treated as the store.
        if (!file || !file->Exists() || !file->ReadVersion(version) || version != kFileVersion) {
            VX_REPORT_ERROR("Invalid Version");
        } else {
            QTextStream& stream = file->GetTextStream();
            const QString line = stream.readLine();
            // A null line means the file ended after the version line. The further lines are not
            // read then either.
            if (line.isNull()) {
                VX_REPORT_ERROR("%s: the file holds no store, nothing restored", GetMemberName());
            } else {
                SendToModelObject(M_ALL_SET_CURRENT_STORE, StoreFromLine(line));
                RestoreFurtherLines(stream);
            }
        }
    }
    RestoreFinished();
}

void cStoreLineArchiverRestorer::WriteFurtherLines(QTextStream&) {}

void cStoreLineArchiverRestorer::RestoreFurtherLines(QTextStream&) {}

void cStoreLineArchiverRestorer::RestoreFinished() {}

cAudioClockSourceArchiverRestorer::cAudioClockSourceArchiverRestorer(QObject* parent, const char* namePrefix)
    : cStoreLineArchiverRestorer(parent, kObjectName, JoinedName(namePrefix, kModelObjectName),
                                 QStringLiteral("AudioClockSource"), QStringLiteral("AudioClockSource.dat"))
{
}

cBankSwitcherManagerArchiverRestorer::cBankSwitcherManagerArchiverRestorer(QObject* parent)
    : cStoreLineArchiverRestorer(parent, kObjectName, QByteArray(kModelObjectName), QStringLiteral("BankSwitcher"),
                                 QStringLiteral("BankSwitcher.dat"))
{
}

void cBankSwitcherManagerArchiverRestorer::RestoreFinished()
{
    // The base calls this hook last, so with a good file the clear follows the store message; with
    // a bad one it is sent alone.
    SendToModelObject(kClearFixedAssignmentsMethod, QByteArray());
}

// The file name uses the model object name without the prefix, so it stays the same whatever
// prefix the object is sought under.
cPEQAttributesArchiverRestorer::cPEQAttributesArchiverRestorer(QObject* parent, const char* namePrefix,
                                                               const char* objectName, const char* modelObjectName)
    : cStoreLineArchiverRestorer(parent, objectName, JoinedName(namePrefix, modelObjectName),
                                 QStringLiteral("PEQAttributes"),
                                 QString::fromLatin1(modelObjectName) + QStringLiteral(".dat"))
{
}

cSceneSafesArchiverRestorer::cSceneSafesArchiverRestorer(QObject* parent, const char* namePrefix)
    : cStoreLineArchiverRestorer(parent, kObjectName, JoinedName(namePrefix, kModelObjectName),
                                 QStringLiteral("SceneSafes"), QStringLiteral("SceneSafes.dat"))
{
}

cSignalGeneratorArchiverRestorer::cSignalGeneratorArchiverRestorer(QObject* parent, const char* namePrefix)
    : cStoreLineArchiverRestorer(parent, kObjectName, JoinedName(namePrefix, kModelObjectName),
                                 QStringLiteral("SignalGenerator"), QStringLiteral("SignalGenerator.dat"))
{
}

void cSignalGeneratorArchiverRestorer::WriteFurtherLines(QTextStream& stream)
{
    // The flags are read when the reply is written to the file, not when the archive was
    // requested.
    for (int index = 0; index < kShowDiscoveryFlagCount; ++index)
        stream << (ShowDiscoverySignalGeneratorFlag(index) ? "true" : "false") << '\n';
}

void cSignalGeneratorArchiverRestorer::RestoreFurtherLines(QTextStream& stream)
{
    // Only the exact text "true" sets a flag. A file that ends after the store line therefore
    // clears them all, while one refused for its version leaves them as they were.
    for (int index = 0; index < kShowDiscoveryFlagCount; ++index)
        ShowDiscoverySetSignalGeneratorFlag(index, stream.readLine() == QLatin1String("true"));
}
