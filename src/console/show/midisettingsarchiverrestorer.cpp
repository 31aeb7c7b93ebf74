/*
 * Saves the discovery object's MIDI setting as a small versioned text file and sets it again on
 * recall; both directions hold the file through cHeldFile, so early returns release it.
 */
#include "console/show/midisettingsarchiverrestorer.h"

#include "console/show/heldfile.h"
#include "console/show/showdiscovery.h"
#include "net/core/errorreport.h"

#include <QTextStream>

cMIDISettingsArchiverRestorer::cMIDISettingsArchiverRestorer(QObject* parent)
    : cArchiverRestorerBase(parent)
{
}

cMIDISettingsArchiverRestorer::~cMIDISettingsArchiverRestorer() = default;

void cMIDISettingsArchiverRestorer::Archive(QDir folder)
{
    UBYTE setting = 0;
    // Without the object there is no value to save; this is reported but does not mark the archive
    // as failed.
    if (!ShowDiscoveryMIDISetting(setting)) {
        VX_REPORT_ERROR("No local discovery object: the MIDI setting is not archived");
        return;
    }
    cHeldFile file(SectionFilePath(folder, QLatin1String(kFolderName), QLatin1String(kFileName)), this);
    if (!file || !file->IsOpen()) {
        VX_REPORT_ERROR("Could not get file");
        ArchiveFailed();
        return;
    }
    file->WriteVersion(kFileVersion);
    QTextStream& stream = file->GetTextStream();
    stream << static_cast<unsigned>(setting) << '\n';
    if (!file->FinishRewrite())
        ArchiveFailed();
}

void cMIDISettingsArchiverRestorer::Restore(QDir folder, UBYTE)
{
    cHeldFile file(SectionFilePath(folder, QLatin1String(kFolderName), QLatin1String(kFileName)), this);
    if (!file)
        return;
    ULONG version = 0;
    if (!file->ReadVersion(version) || version != kFileVersion)
        return;
    // Text that is not a number reads as 0, and the mask keeps the low 8 bits: 300 becomes 44.
    const UBYTE setting = static_cast<UBYTE>(file->GetTextStream().readLine().trimmed().toUInt() & 0xFF);
    // Given back early, so the file is not held while the setting is applied.
    file.Release();
    if (!ShowDiscoverySetMIDISetting(setting))
        VX_REPORT_ERROR("No local discovery object: the MIDI setting is not restored");
}
