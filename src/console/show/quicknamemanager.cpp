/*
 * Holds the quick names in memory and keeps a text file in step with them through the shared file
 * manager. GetFile() takes a file, and ReadFile() or WriteFile() uses it and gives it back. A
 * changed name goes first into memory, then to disk, then out as a signal. A file is accepted
 * whole or not at all, and a rejected one leads to the held names being written to the data
 * folder.
 */
#include "console/show/quicknamemanager.h"

#include "model/audio/namecolourmanager.h"
#include "net/core/errorreport.h"
#include "net/core/processinstance.h"
#include "net/files/filemanager.h"
#include "net/services/datafilenames.h"
#include "net/services/datafolders.h"

#include <QTextStream>

namespace {

vx::cProcessInstance<cQuickNameManager> gQuickNameManager;

} // namespace

cQuickNameManager* cQuickNameManager::Instance()
{
    return gQuickNameManager.Instance([] { return new cQuickNameManager; });
}

cQuickNameManager* cQuickNameManager::ExistingInstance()
{
    return gQuickNameManager.ExistingInstance();
}

void cQuickNameManager::DestroyInstance()
{
    // Deleting runs the destructor, which writes the names once more, so the file manager still
    // has to be usable here.
    delete gQuickNameManager.Take();
}

cQuickNameManager::cQuickNameManager()
{
    // The names are still empty at this point, so a rejected file is replaced by 15 empty lines. A
    // change signal from this read reaches nobody, as nothing can be connected yet.
    if (cFile* file = GetFile(QUICK_NAME_CHANNEL, GetQuickNameFolder()))
        ReadFile(QUICK_NAME_CHANNEL, file);
}

cQuickNameManager::~cQuickNameManager()
{
    WriteFile(QUICK_NAME_CHANNEL);
}

bool cQuickNameManager::IsKnownType(eQuickNameType type)
{
    return type == QUICK_NAME_CHANNEL;
}

QString cQuickNameManager::GetQuickNameAtIndex(eQuickNameType type, UWORD index) const
{
    if (index >= kNumberOfQuickNames) {
        VX_REPORT_ERROR("Invalid quick name index");
        return QString();
    }
    if (!IsKnownType(type)) {
        VX_REPORT_ERROR("Unknown Quick Name type");
        return QString();
    }
    return mNames[index];
}

QStringList cQuickNameManager::GetQuickNames(eQuickNameType type) const
{
    QStringList names;
    // An unknown type gives 15 empty texts, so callers can index the list without testing its
    // size.
    for (const QString& name : mNames)
        names.append(IsKnownType(type) ? name : QString());
    return names;
}

void cQuickNameManager::SetQuickNameAtIndex(eQuickNameType type, const QString& name, UWORD index)
{
    if (index >= kNumberOfQuickNames) {
        VX_REPORT_ERROR("Invalid quick name index");
        return;
    }
    if (!IsKnownType(type)) {
        VX_REPORT_ERROR("Unknown Quick Name type");
        return;
    }
    if (mNames[index] == name)
        return;
    mNames[index] = name;
    // Written before the signal, so a slot that looks at the file finds the new name there.
    WriteFile(type);
    emit QuickNamesChanged(type);
}

cFile* cQuickNameManager::GetFile(eQuickNameType type, const QString& folderPath)
{
    if (!IsKnownType(type)) {
        VX_REPORT_ERROR("Unknown Quick Name type");
        return nullptr;
    }
    QString path = folderPath;
    // Both forms of path arrive here: QDir::absolutePath() of a show's section normally ends
    // without a separator.
    if (!path.endsWith(QDir::separator()))
        path += QDir::separator();
    sFileDef definition;
    definition.mPath = path + QLatin1String(DataFileNames::kChannelQuickName);
    // The file is taken in the name of this object and has to be released with the same requester,
    // as ReadFile() and WriteFile() do.
    cFile* file = cFileManager::Instance()->GetFile(definition, this);
    if (!file)
        VX_REPORT_ERROR("Could not get file");
    return file;
}

void cQuickNameManager::ReadFile(eQuickNameType type, cFile* file)
{
    QStringList lines;
    bool rewrite = false;
    if (!file) {
        VX_REPORT_ERROR("Couldn't get QuickNames file");
    } else {
        ULONG version = 0;
        if (file->ReadVersion(version) && version == kFileVersion) {
            // A quick name names a channel: no more than a channel name's characters are read (a
            // longer name is cut to them, one report for the file), and no more lines than there
            // are quick names (and one to tell a longer file).
            QTextStream& stream = file->GetTextStream();
            int cut = 0;
            // The limit lets a 16th line in: a file of 20 names stops at 16 lines, which is not
            // 15, and is therefore rejected rather than cut to its first 15.
            while (!stream.atEnd() && lines.size() <= kNumberOfQuickNames) {
                bool tooLong = false;
                lines.append(ReadBoundedLine(stream, cNameColourManager::kNameLength, &tooLong));
                cut += tooLong ? 1 : 0;
            }
            if (cut > 0)
                VX_REPORT_ERROR("Quick names: %d name(s) longer than %d characters cut to them in %s", cut,
                                int(cNameColourManager::kNameLength), file->GetFileName().toLocal8Bit().constData());
        } else {
            rewrite = true;
        }
        // Released before the WriteFile() below, which takes the data-folder file; at construction
        // that is this same file.
        cFileManager::Instance()->ReleaseFile(file, this);
    }
    // A null file also ends here, with 0 lines. When a show's file is rejected it is the
    // data-folder file that is written, not the show's.
    if (rewrite || lines.size() != kNumberOfQuickNames) {
        WriteFile(type);
        return;
    }
    bool changed = false;
    for (int index = 0; index < kNumberOfQuickNames; ++index) {
        if (mNames[index] != lines.at(index)) {
            mNames[index] = lines.at(index);
            changed = true;
        }
    }
    // One signal covers all the names that differ, sent after the whole list is in place.
    if (changed)
        emit QuickNamesChanged(type);
}

void cQuickNameManager::WriteFile(eQuickNameType type)
{
    cFile* file = GetFile(type, GetQuickNameFolder());
    if (!file)
        return;
    file->WriteVersion(kFileVersion);
    QTextStream& stream = file->GetTextStream();
    for (const QString& name : mNames)
        stream << name << '\n';
    // QTextStream buffers its text: it has to reach the file before the file itself is flushed and
    // truncated.
    stream.flush();
    file->Flush();
    file->Truncate();
    cFileManager::Instance()->ReleaseFile(file, this);
}

void cQuickNameManager::RestoreFromFolder(const QDir& folder)
{
    cFile* file = GetFile(QUICK_NAME_CHANNEL, folder.absolutePath());
    if (!file)
        return;
    ReadFile(QUICK_NAME_CHANNEL, file);
    // An accepted file changes memory without writing, so this call carries the recalled names to
    // the data folder.
    WriteFile(QUICK_NAME_CHANNEL);
}
