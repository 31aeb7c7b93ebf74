// The show member of the custom metering views: each of the four custom metering managers keeps
// one user-defined meter layout in a file of its own in the data folder "MeteringViews". Saving
// copies that folder's files (not its sub-folders) into the show's folder "MeteringViews"; a recall
// hands the show's copy to the managers, which read their files themselves, and ends once none of
// them is still recalling (a manager whose mixer configuration changes with the show reads only
// when the new configuration has arrived, so this can end long after Restore returns; the show
// manager's time limit bounds the wait).
//
// The managers belong to the UI manager holder (a higher layer): they are reached through
// cMeteringViewRecaller, which each registers with cShowMemberServices. With none registered a
// recall ends at once. GUI thread only.
#pragma once

#include "console/show/archiverrestorerbase.h"
#include "net/services/datafilenames.h"

#include <QList>

// What a show recall needs of a custom metering manager.
class cMeteringViewRecaller : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~cMeteringViewRecaller() override = default;

    // A recall begins: the manager waits for the new mixer configuration first when it changes.
    virtual void PrepareShowRecall(bool mixerConfigurationChanged) = 0;
    // The show's folder: read at once when ready, else when the new configuration arrives; then
    // ShowRecalled().
    virtual void RestoreFromShow(QDir folder) = 0;
    virtual bool IsRecallingShow() const = 0;

signals:
    void ShowRecalled();
};

class cMeteringViewsArchiverRestorer : public cArchiverRestorerBase
{
    Q_OBJECT

public:
    static constexpr auto& kFolderName = DataFileNames::kMeteringViewsFolder;

    explicit cMeteringViewsArchiverRestorer(QObject* parent);
    ~cMeteringViewsArchiverRestorer() override;

    // A file that cannot be copied is reported; the others are still saved.
    void Archive(QDir folder) override;
    void RestoreStarting(bool mixerConfigurationChanged) override;
    void Restore(QDir folder, UBYTE showVersion) override;
    bool WasRestoreSuccessful() override { return mRestoreDone; }

public slots:
    void CustomMeteringManagerRecalled();

private:
    QList<cMeteringViewRecaller*> mRecallers;
    bool mRestorePending = false;
    bool mRestoreDone = false;
};
