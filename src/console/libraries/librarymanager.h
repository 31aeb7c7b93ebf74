// The preset library manager, network object "Library Manager": holds the libraries of the three
// locations (factory, internal, USB) in memory and in one library file per location, stores the
// state of network objects as library rows and recalls rows into objects, copies, renames, moves
// and deletes libraries, follows the USB drive, and keeps the internal libraries equal with the
// same-named manager of a connected unit.
//
// Storing and recalling go through a command queue, one object at a time: the head command's
// object is sought by name, then asked for its state (M_ALL_GET_CURRENT_STORE, the reply payload
// is the row) or sent a row (M_ALL_SET_CURRENT_STORE: row byte 0, the recall's patch flags, the
// rest of the row). A seek or status request that stays unanswered for the time limit ends its
// command through the same failure path as a refusal, so later commands never wait for ever. A
// store step that gets no row (object not found, refused, or no answer in time) fails the whole
// store: an update leaves the library with the rows it had, a new library is removed, so a
// library's rows always match its object list one to one. Files changed by a store are written
// once, when the queue runs empty.
//
// Parameters (method 0x1000 + index), all in the internal-library exchange with peers:
//   0 clear (1 byte: location)            1 remove (33-byte key)
//   2 library (key, row count, rows with a UWORD length each; at most 15000 bytes)
//   3 rename (old key, new key)           4 a new subscriber gets clear(1) and every internal library
// Key: 19 bytes of name (at most 18 characters and a NUL), the location byte, 13 bytes of type (at
// most 12 characters and a NUL); texts are Latin-1. Received messages are checked whole before
// anything is applied: a short payload, a count or length past the payload end, a location above
// 2 or a text field without its NUL is refused with a report and not passed on; so are a name or
// type the library file cannot hold, an empty row and bytes after the last row. Peers change only
// location 1 (the console's own libraries, the set the unit link keeps equal); every change a peer
// makes is logged.
//
// Library files are user data: every rewrite writes a temporary file and renames it over the old
// one, so a failed write leaves the old file; a file that cannot be read whole (no version line, a
// newer version, a damaged section) is reported and a copy of it is kept beside it before it is
// ever rewritten.
//
// Threads: pages call on the GUI thread; the message handlers, seek and status answers and the tick
// run on the pump. Every operation takes the registry lock and then the recursive mLibraryMutex,
// in that order (the pump already holds the registry lock), so the two threads never wait on each
// other the other way round. LibraryChangedSignal is emitted on the thread that made the change.
// Made and deleted under the registry lock.
#pragma once

#include "console/libraries/library.h"
#include "console/libraries/librarykey.h"
#include "model/scenes/patchflags.h"
#include "net/core/parameteraddress.h"
#include "net/core/seekobject.h"

#include <QList>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <cstdint>
#include <list>
#include <memory>

class QTextStream;
class cFile;
class cMonotonicClock;

bool CaseInsensitiveLessThan(const QString& first, const QString& second);

class cLibraryManager : public QObject, public cSeekObject
{
    Q_OBJECT

public:
    using sLibraryKey = ::sLibraryKey;

    static constexpr char kObjectName[] = "Library Manager";
    static constexpr UWORD kNumberOfParameters = 5;
    static constexpr cParameterMethod M_LIBRARY_CLEAR = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod M_LIBRARY_REMOVED = MethodOf(cParameterIndex(1));
    static constexpr cParameterMethod M_LIBRARY_ADDED = MethodOf(cParameterIndex(2));
    static constexpr cParameterMethod M_LIBRARY_RENAMED = MethodOf(cParameterIndex(3));
    static constexpr cParameterMethod M_LIBRARY_SUBSCRIBE_ALL = MethodOf(cParameterIndex(4));
    static constexpr int kNameFieldLength = kMaxLibraryNameLength + 1;
    static constexpr int kTypeFieldLength = kMaxLibraryTypeLength + 1;
    static constexpr int kKeyLength = kNameFieldLength + 1 + kTypeFieldLength;
    static constexpr int kLibraryHeaderLength = kKeyLength + 1;
    static constexpr int kMaxLibraryMessageLength = 15000;
    static constexpr int kMaxInternalLibraries = 250;
    // The most libraries a location holds in its file. The pages offer to store a new library
    // while the internal location holds fewer than kMaxInternalLibraries, but copies and moves
    // add to a location without a count: every library a location may hold is read back, and a
    // file is never written with more (the change is refused instead). Only a file made by hand
    // can go beyond it: the rest of such a file is left unread, with a report.
    static constexpr int kMaxLibrariesPerFile = 20000;
    // Sections of a file looked at, kept or dropped, before the rest is left unread.
    static constexpr int kMaxSectionsPerFile = 4 * kMaxLibrariesPerFile;
    // The largest library file that is read.
    static constexpr qint64 kMaxLibraryFileSize = qint64(48) * 1024 * 1024;
    static constexpr UBYTE kLibraryFileVersion = 1;
    static constexpr int kDefaultTimeLimitMs = 10000;

    enum eState {
        STATE_SEEKING_STORE_OBJECT = 0,
        STATE_WAITING_FOR_STATUS = 1,
        STATE_SEEKING_RECALL_OBJECT = 2,
        STATE_UNUSED = 3,
        STATE_IDLE = 4,
    };
    enum eEvent { LIBRARY_EVENT_SUCCESS = 0, LIBRARY_EVENT_FAILURE = 1 };
    // NOT_WRITTEN: the location's file could not take the change (no USB drive, a failed write);
    // the libraries stay as they were, so that nothing is shown that a restart would lose.
    enum eLibraryCopyResult {
        LIBRARY_COPY_DONE = 0,
        LIBRARY_COPY_NOT_UNIQUE = 1,
        LIBRARY_COPY_NOT_FOUND = 2,
        LIBRARY_COPY_NOT_WRITTEN = 3
    };

    // One step of a store or recall: the library, the object and the flags that select parts of
    // the object's state.
    struct sLibraryCommand
    {
        sLibraryCommand(const sLibraryKey& key, const QString& objectName)
            : mKey(key)
            , mObjectName(objectName)
        {
        }
        virtual ~sLibraryCommand() = default;
        const cPatchFlags* GetPatchFlags() const { return &mPatchFlags; }
        virtual bool IsRecall() const = 0;

        sLibraryKey mKey;
        QString mObjectName;
        cPatchFlags mPatchFlags;
        // Set on the store steps of an update: the rows the library held before it, put back
        // when a step fails (an update never loses the library it replaces).
        std::shared_ptr<const tLibraryRows> mRowsBeforeUpdate;
    };
    // Fetches the object's state and appends it as the library's next row.
    struct sLibraryStoreCommand : sLibraryCommand
    {
        sLibraryStoreCommand(const sLibraryKey& key, const QString& objectName, const cPatchFlags* flags);
        bool IsRecall() const override { return false; }
    };
    // Sends row mDataIndex of the library to the object.
    struct sLibraryRecallCommand : sLibraryCommand
    {
        sLibraryRecallCommand(const sLibraryKey& key, const QString& objectName, UBYTE index, const cPatchFlags* flags);
        bool IsRecall() const override { return true; }
        UBYTE mDataIndex = 0;
    };

    // Reads the three library files; `clock` (not owned) measures the command time limit, the
    // process's steady clock when null.
    explicit cLibraryManager(const cMonotonicClock* clock = nullptr);
    ~cLibraryManager() override;

    // --- Lists and data (a location outside 0 to 2 has no libraries).
    void GetLibraryKeys(QList<sLibraryKey>* keys, eLibraryLocation location);
    void GetLibraryKeysOfType(QList<sLibraryKey>* keys, eLibraryLocation location, const QString& type);
    // A copy of the library's rows; a missing library is reported and gives no rows.
    tLibraryRows GetCopyOfLibraryDataList(sLibraryKey key);
    // True while the internal location holds fewer than 250 libraries; the pages ask before
    // offering to store a new one.
    bool IsLibrarySpaceAvailable();
    float GetLibrarySpaceUsed();
    int GetNumberOfLibraries(eLibraryLocation location);

    // --- Storing and recalling: queue commands, carried out one object at a time on the pump.
    // A new library of the objects' states, row i from the i-th object that answers. The flags
    // are not used: a store always takes the whole state.
    void CreateLibrary(sLibraryKey key, QList<QString> objectNames, const QList<cPatchFlags>* flags);
    // Stores the objects' states over an existing library.
    void UpdateLibrary(sLibraryKey key, QList<QString> objectNames, const QList<cPatchFlags>* flags);
    // Row i to the i-th object, with flags entry i when given.
    void RecallObjectsFromLibrary(sLibraryKey key, QList<QString> objectNames, const QList<cPatchFlags>* flags);
    void RecallObjectFromLibrary(sLibraryKey key, const QString& objectName, UBYTE index, const cPatchFlags* flags);

    // --- Changes, carried out at once; each returns after the file is rewritten.
    eLibraryCopyResult CopyLibrary(sLibraryKey key, eLibraryLocation destination);
    eLibraryCopyResult RenameLibrary(const sLibraryKey& key, const QString& newName);
    eLibraryCopyResult MoveLibrary(const sLibraryKey& key, eLibraryLocation newLocation);
    void DeleteLibrary(sLibraryKey key);

    // Replaces the internal libraries by those of `file` (a show's copy of the internal file, read
    // from its current position), rewrites the internal file and emits the signal. What of the
    // file was not taken (each library refused, named; a file not read or not written), for the
    // user: empty when every library of the file is in place.
    QStringList RestoreLibrariesFromFile(cFile* file);

    // --- Command queue state, for the pages and tests.
    eState GetState();
    int GetNumberOfQueuedCommands();
    // The time a seek or status request may stay unanswered.
    void SetTimeLimit(int milliseconds);

    // --- Network object.
    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;

    // The key at `offset` of a message (33 bytes); false when the payload is short, a text field
    // has no NUL inside it, or the location is not 0 to 2.
    static bool ReadKey(const cVXNetMessage& message, UWORD offset, sLibraryKey& key);
    static void WriteKey(cVXNetMessage& message, UWORD offset, const sLibraryKey& key);

signals:
    void LibraryChangedSignal(eLibraryLocation location);
    // A location's library file could not be written: the change that asked for it is undone
    // (a peer's change stays in memory only). `reason` is the one the log gives: a full or
    // read-only disk, a link that is not followed, more libraries than are read back. Emitted from
    // any thread.
    void LibraryFileNotWritten(const QString& reason);

public slots:
    void USBHotplugChanged(bool present);

private:
    // The registry lock, then mLibraryMutex.
    class cOperationLock;
    struct sLibraryChange
    {
        enum eAction { ACTION_REMOVED = 0, ACTION_ADDED = 1, ACTION_RENAMED = 2, ACTION_NONE = 3 };
        int mAction = ACTION_NONE;
        sLibraryKey mKey;
        sLibraryKey mNewKey;
    };

    // --- Lists (under mLibraryMutex).
    QList<sLibrary*>* GetLibraryList(eLibraryLocation location);
    sLibrary* FindLibrary(const sLibraryKey& key);
    bool IsKeyUnique(const sLibraryKey& key);
    bool AddLibraryToList(sLibrary* library);
    // Takes the library out of its list (not deleted).
    void TakeLibraryFromList(sLibrary* library);
    void ClearLibraries(eLibraryLocation location);

    // --- Files.
    // `readOnly`: the factory file, which comes with the program and is never written.
    cFile* AcquireLibraryFile(const QString& path, bool readOnly = false);
    // False when the location has no file (no USB drive) or its file could not be rewritten: then
    // reported with the reason and LibraryFileNotWritten emitted.
    bool UpdateLibraryFile(eLibraryLocation location);
    // The whole text of a location's file; empty, with the reason, when it would not be read back
    // whole (more than kMaxLibrariesPerFile libraries, or more than kMaxLibraryFileSize bytes).
    QByteArray LibraryFileContent(eLibraryLocation location, QString* reason = nullptr);
    // Whether the location's file, as it would be written now, is read back whole (a change a peer
    // sends is refused otherwise: the file could no longer be written, whoever changes it next).
    bool FitsInFile(eLibraryLocation location);
    // Reads every section from the stream into the location, at most kMaxLibrariesPerFile; false
    // when a section was dropped or not read. Each kind of problem is reported once, with its
    // count, naming `fileName`; `firstLine` is the number of the stream's next line in the file.
    // A section whose name or type fails IsLibraryKeyText is refused, its line named. `leftOut`
    // gets what was not taken, one text each (the first few; then how many more).
    bool AddLibrariesFromFile(QTextStream& stream, eLibraryLocation location, const QString& fileName,
                              int firstLine = 1, QStringList* leftOut = nullptr);
    void ReadLibraryFile(cFile* file, eLibraryLocation location);
    // Rewrites a location's file after a change, syncs a USB drive and emits the signal.
    void LocationChanged(eLibraryLocation location);
    // After the location's file was written: the USB drive synced, the change signalled.
    void LocationWritten(eLibraryLocation location);

    // --- Command queue (under mLibraryMutex).
    void AppendCommands(std::list<std::unique_ptr<sLibraryCommand>>& commands);
    void SeekHeadCommand();
    void ProcessEvent(eEvent event, const cVXNetMessage* message);
    void ProcessNextCommand();
    // Notes the library a store is about to change (before it changes), once per idle queue.
    void NoteUnwrittenStore(const sLibraryKey& key, std::shared_ptr<const tLibraryRows> rowsInFile);
    // After a write of the location's file: what the file now holds of the noted libraries.
    void UnwrittenStoresWritten(eLibraryLocation location);
    // The location's file did not take the stores: the noted libraries are put back as it holds them.
    void PutBackUnwrittenStores(eLibraryLocation location);
    void SendGetStatus();
    void StoreStatus(const cVXNetMessage& reply);
    void GetStatusFailed();
    // Ends the head store command without a row: an update puts the library back, a new library goes.
    void StoreFailed();
    void SendSetStatus();
    void SetStatusFailed();
    void CheckTimeLimit();

    // --- Change notifications to peers.
    void QueueLibraryRemoved(const sLibraryKey& key);
    void QueueLibraryAdded(const sLibraryKey& key);
    void QueueLibraryRenamed(const sLibraryKey& oldKey, const sLibraryKey& newKey);
    void SendLibraryRemoved(const sLibraryKey& key);
    void SendLibraryAdded(const sLibraryKey& key);
    void SendLibraryRenamed(const sLibraryKey& oldKey, const sLibraryKey& newKey);
    bool BuildLibraryMessage(const sLibraryKey& key, cVXNetMessage& message);
    void SendAllLibraries(UWORD connectionId, UWORD handle);

    // --- Received messages; false when not passed on (refused and reported, or ignored).
    // A key of a received message, refused (reported) unless well formed with a name and a type
    // the library file can hold.
    bool ReadPeerKey(const cVXNetMessage& message, UWORD offset, sLibraryKey& key);
    bool ReceiveClear(const cVXNetMessage& message);
    bool ReceiveRemove(const cVXNetMessage& message);
    bool ReceiveLibrary(const cVXNetMessage& message);
    bool ReceiveRename(const cVXNetMessage& message);

    std::array<cFile*, kNumberOfLibraryLocations> mLibraryFiles {};
    std::array<bool, kNumberOfLibraryLocations> mLibraryFileDirty {};
    // The libraries stores changed since the queue was last idle, with what their location's file
    // holds of them (no rows: the file does not hold the library): put back when the file does
    // not take the stores, so that the lists never offer what a restart would not read.
    struct sUnwrittenStore
    {
        sLibraryKey mKey;
        std::shared_ptr<const tLibraryRows> mRowsInFile;
    };
    QList<sUnwrittenStore> mUnwrittenStores;
    std::array<QList<sLibrary*>, kNumberOfLibraryLocations> mLibraries;
    std::list<std::unique_ptr<sLibraryCommand>> mCommandQueue;
    UWORD mFoundHandle = kNoHandle;
    UWORD mFoundConnectionId = kNoConnection;
    eState mState = STATE_IDLE;
    // Read on the pump without the mutex, to tell a status reply from a seek answer.
    std::atomic<bool> mWaitingForStatus { false };
    QRecursiveMutex mLibraryMutex; // guards every member of the manager
    bool mChangesPending = false;
    QList<sLibraryChange> mChanges;
    const cMonotonicClock* mClock = nullptr;
    int mTimeLimitMs = kDefaultTimeLimitMs;
    std::int64_t mStepStartMs = 0;
};
