// The show member of the mixer configuration: section "MixConfig" holds "MixConfig.dat", the text
// form of the local unit's configuration (the number 1, then the nine bytes, one a line; no
// version line). The show manager keeps this member apart: it is archived first, and on a recall
// the manager reads the show's configuration through ReadMixerConfiguration and sends it to the
// unit itself; Restore does nothing.
#pragma once

#include "console/show/archiverrestorerbase.h"
#include "net/records/mixerconfigurationsettings.h"

class cMixConfigurationArchiverRestorer : public cArchiverRestorerBase
{
    Q_OBJECT

public:
    static constexpr char kFolderName[] = "MixConfig";
    static constexpr char kFileName[] = "MixConfig.dat";

    explicit cMixConfigurationArchiverRestorer(QObject* parent);
    ~cMixConfigurationArchiverRestorer() override;

    // Writes the local discovery object's configuration; nothing (reported) without one.
    void Archive(QDir folder) override;
    void Restore(QDir folder, UBYTE showVersion) override;

    // The configuration stored below the folder; all nine bytes 0 when the file is missing or not
    // of version 1 ("Invalid Version Number"), which `read` (when given, false then) tells apart
    // from a show saved with every count at 0.
    sMixerConfigurationSettings ReadMixerConfiguration(const QDir& folder, bool* read = nullptr);
};
