// The show member of the quick names: section "QuickName" holds a byte-for-byte copy of the
// data-folder file "ChannelQuickName.dat"; restoring hands the show's copy to the quick-name
// manager, which takes the names that differ and writes its data-folder file. Finishes inside both
// calls.
#pragma once

#include "console/show/archiverrestorerbase.h"
#include "net/services/datafilenames.h"

class cQuickNameArchiverRestorer : public cArchiverRestorerBase
{
    Q_OBJECT

public:
    static constexpr auto& kFolderName = DataFileNames::kQuickNameFolder;

    explicit cQuickNameArchiverRestorer(QObject* parent);
    ~cQuickNameArchiverRestorer() override;

    void Archive(QDir folder) override;
    void Restore(QDir folder, UBYTE showVersion) override;
};
