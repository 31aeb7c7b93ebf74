// The base of every member of a show: an object that writes one piece of the console's state as
// a data file into the show's working folder (Archive) and reads it back from there when a show is
// recalled (Restore). The show manager owns the members (they are its Qt children), calls them on
// the GUI thread and looks at the completion queries whenever a member signals.
//
// Completion: a member that finishes inside Archive or Restore keeps the default queries (true)
// and emits nothing. A member that finishes later returns false from the start of the call until
// it has ended, whichever way, and then emits ArchiveComplete() or RestoreComplete(). No member
// ever blocks: it returns and finishes in a later message or signal, or on a thread of its own
// (WaitForThread, when the show manager goes, is the one wait). A member whose piece could
// not be archived says so through HasArchiveFailed once it has ended, and the save fails; one whose
// piece could not be restored says so through HasRestoreFailed, and the recall fails.
//
// Section files lie at the folder's absolute path, a separator, the member's own sub-folder, a
// separator and the file name; they are taken through the file manager with the member as
// requester and (but for the mixer configuration) begin with the version line.
#pragma once

#include "net/core/vxtypes.h"

#include <QDir>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>

class cArchiverRestorerBase : public QObject
{
    Q_OBJECT

public:
    explicit cArchiverRestorerBase(QObject* parent);
    ~cArchiverRestorerBase() override;

    // True once this member's archiving step has ended (file written, or given up with a report).
    virtual bool WasArchiveSuccessful();
    // True once this member's restoring step has ended.
    virtual bool WasRestoreSuccessful();
    // True when the archiving step ended without this member's piece: the show is not saved. The
    // one flag of every member: set by ArchiveFailed() since the last ClearArchiveFailure(), so no
    // member can keep a failure of its own that the show manager does not see.
    bool HasArchiveFailed() const { return mPieceNotWritten.load(); }
    // The show manager calls it before each Archive.
    void ClearArchiveFailure() { mPieceNotWritten = false; }
    // True when the restoring step ended without this member's piece in place (it could not be
    // written or was not taken): the recall fails. The show manager clears it before each Restore.
    bool HasRestoreFailed() const { return mPieceNotRestored.load(); }
    // What was not restored, for the user (a text per RestoreFailed call).
    QStringList GetNotRestored() const;
    void ClearRestoreFailure();
    // Writes this member's piece into the folder.
    virtual void Archive(QDir folder) = 0;
    // Before any member restores: whether the recalled show holds a valid mixer configuration that
    // differs from the current one. Nothing by default.
    virtual void RestoreStarting(bool mixerConfigurationChanged);
    // Reads this member's piece back; the show's format version (2 to 8) lets it read older files.
    virtual void Restore(QDir folder, UBYTE showVersion) = 0;

    // True while a step of this member runs on a thread of its own (the scene member's copy of a
    // show's scene files): the working folder it reads from stays until it has ended, also when the
    // show's time limit ends the recall, and no other save or recall starts meanwhile.
    virtual bool IsThreadRunning() const { return false; }
    // Waits until that thread has ended (the show manager going).
    virtual void WaitForThread() {}

    // The member's class name, for reports.
    const char* GetMemberName() const;

    // folder/section/file, with the folder's absolute path.
    static QString SectionFilePath(const QDir& folder, const QString& section, const QString& file);
    static QString SectionFolderPath(const QDir& folder, const QString& section);

signals:
    void ArchiveComplete();
    void RestoreComplete();
    // A member whose step takes long has it emitted whenever the step moves on (the scene member
    // relays the patch intermediate's RequestAnswered to it): the show manager's time limit counts
    // the time without progress.
    void Progress();

protected:
    // This member's piece could not be written (the member reports why): the save fails. Any thread.
    void ArchiveFailed() { mPieceNotWritten = true; }
    // This member's piece, or `what` of it, could not be put in place (the member reports why):
    // the recall fails, and the user is told `what`. Any thread.
    void RestoreFailed(const QString& what);

private:
    std::atomic<bool> mPieceNotWritten { false };
    std::atomic<bool> mPieceNotRestored { false };
    mutable QMutex mNotRestoredLock; // guards mNotRestored
    QStringList mNotRestored;
};
