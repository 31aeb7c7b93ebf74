// The show member of the console preferences: section "Preferences" holds a byte-for-byte copy of
// the data-folder file "Preferences.dat"; restoring hands the show's copy to the preferences
// manager, which reads it (announcing every preference that changes, resetting on a missing or
// too old version line) and saves its own file. Finishes inside both calls.
#pragma once

#include "console/show/archiverrestorerbase.h"
#include "net/services/datafilenames.h"

class cPreferencesArchiverRestorer : public cArchiverRestorerBase
{
    Q_OBJECT

public:
    static constexpr auto& kFolderName = DataFileNames::kPreferencesFolder;

    explicit cPreferencesArchiverRestorer(QObject* parent);
    ~cPreferencesArchiverRestorer() override;

    void Archive(QDir folder) override;
    // Without a preferences manager (none made yet) nothing is restored, with a report.
    void Restore(QDir folder, UBYTE showVersion) override;
};
