// The show member of the MIDI setting, the one-byte parameter 0 of the local discovery object:
// section "MIDI" holds "MIDISettings.dat", the version line (version 1) and the byte as a decimal
// number. Restoring sets the byte (cut to 8 bits) through the discovery object, which informs its
// subscribers; a missing file or another version is ignored without a report. Finishes inside
// both calls.
#pragma once

#include "console/show/archiverrestorerbase.h"

class cMIDISettingsArchiverRestorer : public cArchiverRestorerBase
{
    Q_OBJECT

public:
    static constexpr char kFolderName[] = "MIDI";
    static constexpr char kFileName[] = "MIDISettings.dat";
    static constexpr UBYTE kFileVersion = 1;

    explicit cMIDISettingsArchiverRestorer(QObject* parent);
    ~cMIDISettingsArchiverRestorer() override;

    void Archive(QDir folder) override;
    void Restore(QDir folder, UBYTE showVersion) override;
};
