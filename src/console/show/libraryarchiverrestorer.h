// The show member of the preset libraries: section "Libraries" holds a byte-for-byte copy of the
// internal library file "Library.dat" of the data folder; restoring has the library manager replace
// the internal libraries by those of the show's copy (a show without the file empties the internal
// location). Only the internal location travels with a show. Finishes inside both calls.
#pragma once

#include "console/show/archiverrestorerbase.h"
#include "net/services/datafilenames.h"

class cLibraryArchiverRestorer : public cArchiverRestorerBase
{
    Q_OBJECT

public:
    static constexpr auto& kFolderName = DataFileNames::kLibrariesFolder;

    explicit cLibraryArchiverRestorer(QObject* parent);
    ~cLibraryArchiverRestorer() override;

    // A copy that fails is reported; the show is saved without the libraries.
    void Archive(QDir folder) override;
    // Without a library manager (none made yet), or when the show's file is held elsewhere, nothing
    // is restored, with a report. Either, and every library of the show's file that is refused,
    // fails the recall, naming what was not recalled.
    void Restore(QDir folder, UBYTE showVersion) override;
};
