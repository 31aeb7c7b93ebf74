// The base of the show members that fetch their piece of state from a model object by message:
// at construction the member seeks the model object by name (once); Archive asks it for its store
// and the member writes the answer on the message pump, then emits ArchiveComplete(); Restore
// sends the store back.
//
// The frame is shared here; a member names its request method and writes its file in
// ArchiveReplyReceived. Archive while the model object was never found reports
// "<class>::Seek Failed / Incomplete." and ends at once without a signal (a unit without that
// object saves its shows without the member's file); a refusal of the request ("Archive Failure")
// or a file that could not be written ends with a signal and HasArchiveFailed, so the show is not
// saved short of a piece it should hold. Only the answer of the model object to an outstanding
// request is taken.
//
// Archive and Restore run on the GUI thread, the answers on the pump; the found address and the
// completion flag cross threads and are atomic. Made and deleted under the registry lock.
#pragma once

#include "console/show/archiverrestorerbase.h"
#include "net/core/seekobject.h"

#include <QByteArray>
#include <atomic>

class cArchiverRestorerSeekObjectBase : public cArchiverRestorerBase, public cSeekObject
{
    Q_OBJECT

public:
    // `objectName` is the member's own network-object name, `modelObjectName` the full name of the
    // model object it seeks (the local unit's name prefix and the object's name).
    cArchiverRestorerSeekObjectBase(QObject* parent, const char* objectName, const char* modelObjectName);
    ~cArchiverRestorerSeekObjectBase() override;

    bool WasArchiveSuccessful() override { return mArchiveEnded.load(); }
    // A failed seek (connection id 0xFFFF) changes nothing.
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;
    void EntrypointMessage(cVXNetMessage& message) override;

    bool IsFound() const { return mFound.load(); }
    UWORD GetFoundConnectionId() const { return mFoundConnectionId.load(); }
    UWORD GetFoundHandle() const { return mFoundHandle.load(); }
    // 0 before the first request, 1 from then on.
    int GetState() const { return mState.load(); }

protected:
    // The seek frame's Archive: clears the completion flag and asks the model object with
    // `method` (no payload). False when the model object was never found (reported, ended).
    bool RequestStore(const QDir& folder, UWORD method);
    // Writes the member's file from the model object's answer (message pump); false, reported,
    // when the file could not be written.
    virtual bool ArchiveReplyReceived(const cVXNetMessage& reply, const QDir& folder) = 0;
    // Sends `payload` to the model object with `method`; false, reported, when the model object
    // was never found (nothing is sent).
    bool SendToModelObject(UWORD method, const QByteArray& payload);

private:
    void EndArchive();

    std::atomic<bool> mFound { false };
    std::atomic<UWORD> mFoundConnectionId { kNoConnection };
    std::atomic<UWORD> mFoundHandle { kNoHandle };
    std::atomic<int> mState { 0 };
    std::atomic<bool> mArchiveEnded { false };
    std::atomic<bool> mRequestOutstanding { false };
    QDir mArchiveFolder;
    cVXNetMessage mRequest;
};
