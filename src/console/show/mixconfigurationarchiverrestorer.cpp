/*
 * Saves the local unit's mixer configuration as text in a show folder and reads it back on
 * request. Archive and ReadMixerConfiguration build the same path, and reading hands the result to
 * the caller without applying it to the unit.
 */
#include "console/show/mixconfigurationarchiverrestorer.h"

#include "console/show/heldfile.h"
#include "console/show/showdiscovery.h"
#include "net/core/errorreport.h"

#include <QTextStream>

cMixConfigurationArchiverRestorer::cMixConfigurationArchiverRestorer(QObject* parent)
    : cArchiverRestorerBase(parent)
{
}

cMixConfigurationArchiverRestorer::~cMixConfigurationArchiverRestorer() = default;

void cMixConfigurationArchiverRestorer::Archive(QDir folder)
{
    sMixerConfigurationSettings configuration;
    // Asked before the file is opened, so without a discovery object this method leaves a file
    // from an earlier save as it was.
    if (!ShowDiscoveryMixerConfiguration(configuration)) {
        VX_REPORT_ERROR("No local discovery object: the mixer configuration is not archived");
        return;
    }
    cHeldFile file(SectionFilePath(folder, QLatin1String(kFolderName), QLatin1String(kFileName)), this);
    if (!file || !file->IsOpen()) {
        VX_REPORT_ERROR("Could not get file");
        ArchiveFailed();
        return;
    }
    file->Rewind();
    QTextStream& stream = file->GetTextStream();
    configuration.WriteToText(stream);
    if (!file->FinishRewrite())
        ArchiveFailed();
}

void cMixConfigurationArchiverRestorer::Restore(QDir, UBYTE) {}

sMixerConfigurationSettings cMixConfigurationArchiverRestorer::ReadMixerConfiguration(const QDir& folder, bool* read)
{
    if (read)
        *read = false;
    sMixerConfigurationSettings configuration {};
    cHeldFile file(SectionFilePath(folder, QLatin1String(kFolderName), QLatin1String(kFileName)), this);
    if (!file) {
        VX_REPORT_ERROR("Could not get file");
        return configuration;
    }
    if (!file->Exists() || !file->CheckReadSize(DataFileLimits::kLineFile))
        return configuration;
    file->Rewind();
    // Parsed into a second object, so a text that fails halfway cannot leak some of its values
    // into the zeros returned on failure.
    sMixerConfigurationSettings fromFile {};
    if (fromFile.ReadFromText(file->GetTextStream())) {
        configuration = fromFile;
        if (read)
            *read = true;
    }
    return configuration;
}
