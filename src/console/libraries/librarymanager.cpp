// The library manager as a network object: construction, the lists, the command queue with its
// state machine, the change notifications to peers and the received messages.
#include "console/libraries/librarymanager.h"

#include "console/libraries/librarymanagerlock.h"
#include "net/core/connectionrights.h"
#include "net/core/errorreport.h"
#include "net/core/monotonicclock.h"
#include "net/core/parametercheck.h"
#include "net/files/filemanager.h"
#include "net/identity/diskutilities.h"
#include "net/records/userprofile.h"
#include "net/services/datafolders.h"

#include <QByteArray>
#include <QFile>
#include <QMutexLocker>
#include <memory>
#include <utility>

namespace {

// The bytes for a %s in a report. Callers take constData() of the returned temporary inside the
// report call, where it is still alive; a pointer kept beyond that statement would dangle.
QByteArray KeyText(const QString& text)
{
    return text.toLocal8Bit();
}

// Copies `text` as Latin-1 into a field of `fieldLength` bytes: at most fieldLength - 1 characters,
// the rest zero.
void WriteTextField(cVXNetMessage& message, UWORD offset, const QString& text, int fieldLength)
{
    // Keeping one byte back leaves at least one zero at the end of the field, which is the NUL
    // that ReadTextField insists on.
    const QByteArray bytes = text.toLatin1().left(fieldLength - 1);
    for (int i = 0; i < fieldLength; ++i)
        message.SetUBYTE(i < bytes.size() ? static_cast<UBYTE>(bytes.at(i)) : 0, static_cast<UWORD>(offset + i));
}

// The text of a field up to its NUL; false when the field holds no NUL.
bool ReadTextField(const cVXNetMessage& message, UWORD offset, int fieldLength, QString& text)
{
    const UBYTE* field = message.GetPayloadPointer(offset);
    if (!field || !message.HasBytes(offset, static_cast<std::size_t>(fieldLength)))
        return false;
    // The search stays inside the field, so a text without its NUL cannot run on into the next
    // field. `text` is set only when a NUL is found.
    for (int i = 0; i < fieldLength; ++i) {
        if (field[i] == 0) {
            text = QString::fromLatin1(reinterpret_cast<const char*>(field), i);
            return true;
        }
    }
    return false;
}

constexpr char kFileTooLarge[] = "the library file would be larger than is read back";

// Reports and nothing more: the caller must still return false, which is what keeps
// EntrypointMessage from passing the message on.
void ReportRefused(const cVXNetMessage& message, const char* why)
{
    VX_REPORT_ERROR("Library Manager: message 0x%X of %u bytes refused: %s", static_cast<unsigned>(message.GetMethod()),
                    static_cast<unsigned>(message.GetLength()), why);
}

} // namespace

void ReportLibraryNotFound(const sLibraryKey& key)
{
    VX_REPORT_ERROR("Library not found. Name: \"%s\"  Loc: %d  Type: \"%s\"", KeyText(key.mName).constData(),
                    static_cast<int>(key.mLocation), KeyText(key.mType).constData());
}

void ReportLibraryNotWritten(const sLibraryKey& key)
{
    VX_REPORT_ERROR("Library not written, nothing changed. Name: \"%s\"  Loc: %d  Type: \"%s\"",
                    KeyText(key.mName).constData(), static_cast<int>(key.mLocation), KeyText(key.mType).constData());
}

void ReportLibraryNotUnique(const sLibraryKey& key)
{
    VX_REPORT_ERROR("Library not unique. Name: \"%s\"  Loc: %d  Type: \"%s\"", KeyText(key.mName).constData(),
                    static_cast<int>(key.mLocation), KeyText(key.mType).constData());
}

// A strict ordering fit for sorting. "Kick" and "kick" count as equivalent here, although
// FindLibrary treats them as two different names.
bool CaseInsensitiveLessThan(const QString& first, const QString& second)
{
    return first.toLower() < second.toLower();
}

// --- Commands --------------------------------------------------------------------------------

cLibraryManager::sLibraryStoreCommand::sLibraryStoreCommand(const sLibraryKey& key, const QString& objectName,
                                                            const cPatchFlags* flags)
    : sLibraryCommand(key, objectName)
{
    if (flags)
        mPatchFlags = *flags;
}

cLibraryManager::sLibraryRecallCommand::sLibraryRecallCommand(const sLibraryKey& key, const QString& objectName,
                                                              UBYTE index, const cPatchFlags* flags)
    : sLibraryCommand(key, objectName)
    , mDataIndex(index)
{
    // An empty set of flags is treated like none and leaves the default flags in place; the store
    // command above copies an empty set as it is.
    if (flags && !flags->IsEmpty())
        mPatchFlags = *flags;
}

// --- Construction ----------------------------------------------------------------------------

cLibraryManager::cLibraryManager(const cMonotonicClock* clock)
    : QObject(nullptr)
    , cSeekObject(kObjectName, kNumberOfParameters, true, 0)
    , mClock(clock ? clock : &cMonotonicClock::Shared())
{
    // Events: every parameter, the clear, removed, added and renamed notices and the subscribe-all
    // request (a library added twice is told twice).
    MarkParameterKinds({ { IndexOf(M_LIBRARY_CLEAR), kNumberOfParameters } });
    cFileManager* files = cFileManager::Instance();
    connect(files, &cFileManager::USBHotplugChanged, this, &cLibraryManager::USBHotplugChanged);

    cOperationLock lock(this);
    // The factory libraries come with the program: a program folder without them is left as it is
    // (no file is made there), and the factory location stays empty.
    if (QFile::exists(GetFactoryLibraryFile()))
        mLibraryFiles[LIBRARY_LOCATION_FACTORY] = AcquireLibraryFile(GetFactoryLibraryFile(), true);
    mLibraryFiles[LIBRARY_LOCATION_INTERNAL] = AcquireLibraryFile(GetLibraryFile());
    if (files->IsUSBPresent())
        mLibraryFiles[LIBRARY_LOCATION_USB] = AcquireLibraryFile(files->GetUSBFolder() + GetUSBLibraryFile());
    for (int location = 0; location < kNumberOfLibraryLocations; ++location) {
        ReadLibraryFile(mLibraryFiles[location], static_cast<eLibraryLocation>(location));
        // Reading a file is no change to its location, so the flag starts clear and the next time
        // the queue runs empty the file is not written for it.
        mLibraryFileDirty[location] = false;
    }
}

cLibraryManager::~cLibraryManager()
{
    // This comes before the lists are emptied, so that the object leaves the network while its
    // libraries still exist.
    Unregister();
    QMutexLocker locker(&mLibraryMutex);
    for (int location = 0; location < kNumberOfLibraryLocations; ++location) {
        // The lists hold plain pointers that own their libraries, so they have to be deleted
        // explicitly.
        ClearLibraries(static_cast<eLibraryLocation>(location));
        if (mLibraryFiles[location])
            cFileManager::Instance()->ReleaseFile(mLibraryFiles[location], this);
        mLibraryFiles[location] = nullptr;
    }
    mChanges.clear();
    mCommandQueue.clear();
}

// --- Lists -----------------------------------------------------------------------------------

QList<sLibrary*>* cLibraryManager::GetLibraryList(eLibraryLocation location)
{
    // Gives a pointer into mLibraries and takes no lock itself: the caller must hold mLibraryMutex
    // for as long as it uses the list. The invalid location gives null.
    return IsLibraryLocationValid(location) ? &mLibraries[location] : nullptr;
}

sLibrary* cLibraryManager::FindLibrary(const sLibraryKey& key)
{
    // The mutex has to be recursive: AddLibraryToList, for one, holds it while it comes here
    // through IsKeyUnique.
    QMutexLocker locker(&mLibraryMutex);
    const QList<sLibrary*>* list = GetLibraryList(key.mLocation);
    if (!list)
        return nullptr;
    for (sLibrary* library : *list) {
        // Name, location and type must all match, and case matters. The list keeps ownership of
        // the library returned, so the pointer is good only until that library is removed or its
        // location cleared.
        if (library->mKey == key)
            return library;
    }
    return nullptr;
}

bool cLibraryManager::IsKeyUnique(const sLibraryKey& key)
{
    return FindLibrary(key) == nullptr;
}

// On true the list owns the library; on false nothing was added and the caller still owns it. The
// check and the append happen under one lock, so no equal key can slip in between them.
bool cLibraryManager::AddLibraryToList(sLibrary* library)
{
    QMutexLocker locker(&mLibraryMutex);
    QList<sLibrary*>* list = GetLibraryList(library->mKey.mLocation);
    if (!list || !IsKeyUnique(library->mKey))
        return false;
    list->append(library);
    return true;
}

// Takes the library out without deleting it, which leaves ownership with the caller. The list is
// chosen by the library's current key, so call this before changing the location in that key. It
// takes no lock of its own.
void cLibraryManager::TakeLibraryFromList(sLibrary* library)
{
    if (QList<sLibrary*>* list = GetLibraryList(library->mKey.mLocation))
        list->removeOne(library);
}

void cLibraryManager::ClearLibraries(eLibraryLocation location)
{
    QMutexLocker locker(&mLibraryMutex);
    QList<sLibrary*>* list = GetLibraryList(location);
    if (!list)
        return;
    // Every pointer to a library of this location that was obtained earlier is dangling after
    // this.
    qDeleteAll(*list);
    list->clear();
}

// --- Command queue ---------------------------------------------------------------------------

cLibraryManager::eState cLibraryManager::GetState()
{
    QMutexLocker locker(&mLibraryMutex);
    return mState;
}

// The count includes the command being worked on, which stays at the head of the queue until
// ProcessNextCommand drops it.
int cLibraryManager::GetNumberOfQueuedCommands()
{
    QMutexLocker locker(&mLibraryMutex);
    return static_cast<int>(mCommandQueue.size());
}

void cLibraryManager::SetTimeLimit(int milliseconds)
{
    QMutexLocker locker(&mLibraryMutex);
    // The limit is compared at each check, so a new value also applies to the step that is already
    // waiting.
    mTimeLimitMs = milliseconds;
}

void cLibraryManager::AppendCommands(std::list<std::unique_ptr<sLibraryCommand>>& commands)
{
    // With nothing to append to an empty queue, SeekHeadCommand would read the front of an empty
    // list.
    if (commands.empty())
        return;
    const bool wasEmpty = mCommandQueue.empty();
    // The splice moves the commands over and leaves the caller's list empty. A seek starts only if
    // the queue was empty before; otherwise the head is already in progress and must not be
    // started again, and ProcessNextCommand reaches the new commands in their turn.
    mCommandQueue.splice(mCommandQueue.end(), commands);
    if (wasEmpty)
        SeekHeadCommand();
}

// Starts the first step of the command at the head of the queue, which must not be empty. State
// and start time are set before Seek, so that an answer arriving during the call already meets the
// right state.
void cLibraryManager::SeekHeadCommand()
{
    const sLibraryCommand& head = *mCommandQueue.front();
    mState = head.IsRecall() ? STATE_SEEKING_RECALL_OBJECT : STATE_SEEKING_STORE_OBJECT;
    mStepStartMs = mClock->NowMs();
    Seek(head.mObjectName.toLatin1().constData());
}

// Advances the head command by one event. The first column of the table is success, the second
// failure; each entry names the next state and the action to run. A store takes two steps, finding
// the object and then receiving its state, while a recall sends its row as soon as the object is
// found.
void cLibraryManager::ProcessEvent(eEvent event, const cVXNetMessage* message)
{
    QMutexLocker locker(&mLibraryMutex);
    struct sTransition
    {
        eState mNext;
        int mAction;
    };
    // [state][event]
    static constexpr sTransition kTable[5][2] = {
        { { STATE_WAITING_FOR_STATUS, 2 }, { STATE_IDLE, 1 } },
        { { STATE_IDLE, 3 }, { STATE_IDLE, 4 } },
        { { STATE_IDLE, 5 }, { STATE_IDLE, 6 } },
        { { STATE_IDLE, 0 }, { STATE_IDLE, 0 } },
        { { STATE_IDLE, 0 }, { STATE_IDLE, 0 } },
    };
    // The actions below read the front of the queue and the state indexes the table, so an event
    // that meets an empty queue or a state outside the table only resets the state to idle.
    if (mState < STATE_SEEKING_STORE_OBJECT || mState > STATE_IDLE || mCommandQueue.empty()) {
        mState = STATE_IDLE;
        return;
    }
    const sTransition transition = kTable[mState][event];
    // The new state is set before the action runs, because an action may start the next command
    // and set a state of its own. Set afterwards, idle would overwrite that command's seeking
    // state.
    mState = transition.mNext;
    switch (transition.mAction) {
    case 0:
        break;
    case 1:
        VX_REPORT_ERROR("Could Not Find Object Handle in Library Manager");
        StoreFailed();
        break;
    case 2:
        SendGetStatus();
        break;
    case 3:
        // StoreStatus takes the row from the payload, so a success without a message ends the step
        // with no row added.
        if (message)
            StoreStatus(*message);
        else
            ProcessNextCommand();
        break;
    case 4:
        GetStatusFailed();
        break;
    case 5:
        SendSetStatus();
        break;
    case 6:
        SetStatusFailed();
        break;
    default:
        VX_REPORT_ERROR("Unhandled Action in Library Manager");
        break;
    }
}

// Drops the finished head and starts the next command, or writes the changed files once none is
// left. A store of 20 objects therefore writes its file once, not 20 times. Callers must not touch
// a reference to the head after this call, as the command is destroyed here.
void cLibraryManager::ProcessNextCommand()
{
    QMutexLocker locker(&mLibraryMutex);
    // Cleared before the next command starts, so that a late answer to the old request is not
    // taken for the new one's.
    mWaitingForStatus = false;
    if (!mCommandQueue.empty())
        mCommandQueue.pop_front();
    if (!mCommandQueue.empty()) {
        SeekHeadCommand();
        return;
    }
    mState = STATE_IDLE;
    for (int location = 0; location < kNumberOfLibraryLocations; ++location) {
        if (mLibraryFileDirty[location]) {
            // If the file cannot be written, memory goes back to what the file holds. The flag is
            // cleared in either case, so a failed write is not tried again until something else
            // changes in that location.
            if (!UpdateLibraryFile(static_cast<eLibraryLocation>(location)))
                PutBackUnwrittenStores(static_cast<eLibraryLocation>(location));
            mLibraryFileDirty[location] = false;
        }
    }
    // The records cover one run of the queue; from here on memory and files are taken to agree
    // again.
    mUnwrittenStores.clear();
}

// Remembers what the file holds for a library before a store changes it; null rows mean that the
// file does not have the library. The first note for a key wins, because by a second store the
// rows in memory may already differ from those in the file.
void cLibraryManager::NoteUnwrittenStore(const sLibraryKey& key, std::shared_ptr<const tLibraryRows> rowsInFile)
{
    QMutexLocker locker(&mLibraryMutex);
    for (const sUnwrittenStore& store : std::as_const(mUnwrittenStores))
        if (store.mKey == key)
            return;
    mUnwrittenStores.append({ key, std::move(rowsInFile) });
}

// Brings the records up to date after a location has been written. If a library had 3 of its 8
// rows when the file was written, a later failed write returns it to those 3 rows and no longer to
// its earlier state.
void cLibraryManager::UnwrittenStoresWritten(eLibraryLocation location)
{
    QMutexLocker locker(&mLibraryMutex);
    for (auto it = mUnwrittenStores.begin(); it != mUnwrittenStores.end();) {
        if (it->mKey.mLocation != location) {
            ++it;
        } else if (const sLibrary* library = FindLibrary(it->mKey)) {
            // A copy is taken, since the library's own rows may still grow while the store goes
            // on.
            it->mRowsInFile = std::make_shared<const tLibraryRows>(library->mDataList);
            ++it;
        } else {
            // The library is gone from the list, so there is nothing left to put back.
            it = mUnwrittenStores.erase(it);
        }
    }
}

// Undoes the stores of one location after its file could not be written: a library the file knows
// gets its rows back, and one it does not know is removed.
void cLibraryManager::PutBackUnwrittenStores(eLibraryLocation location)
{
    QMutexLocker locker(&mLibraryMutex);
    bool changed = false;
    for (const sUnwrittenStore& store : std::as_const(mUnwrittenStores)) {
        sLibrary* library = store.mKey.mLocation == location ? FindLibrary(store.mKey) : nullptr;
        if (!library)
            continue;
        ReportLibraryNotWritten(store.mKey);
        changed = true;
        if (store.mRowsInFile) {
            library->mDataList = *store.mRowsInFile;
            // Peers may already have been sent the new rows. Another added notice makes them
            // replace those with the rows put back here.
            if (location == LIBRARY_LOCATION_INTERNAL)
                QueueLibraryAdded(store.mKey);
        } else {
            TakeLibraryFromList(library);
            delete library;
            // store.mKey is the record's own copy, so it is still valid after the library has been
            // deleted.
            if (location == LIBRARY_LOCATION_INTERNAL)
                QueueLibraryRemoved(store.mKey);
        }
    }
    // One signal covers the whole location, however many libraries were put back.
    if (changed)
        emit LibraryChangedSignal(location);
}

void cLibraryManager::SendGetStatus()
{
    const cPatchFlags* flags = mCommandQueue.front()->GetPatchFlags();
    // The request goes to the object that FoundObject noted last, and its payload is the command's
    // patch flags, one byte each.
    cVXNetMessage& request = PrepareReply(mFoundConnectionId, mFoundHandle, M_ALL_GET_CURRENT_STORE, flags->GetLength());
    for (UWORD i = 0; i < flags->GetLength(); ++i)
        request.SetUBYTE(flags->GetFlag(i), i);
    // Set before sending, so that an answer arriving during the send is recognised. The clock
    // restarts too: waiting for the state gets the full time limit, whatever the seek took.
    mWaitingForStatus = true;
    mStepStartMs = mClock->NowMs();
    SendNetMessage(request);
}

void cLibraryManager::StoreStatus(const cVXNetMessage& reply)
{
    mWaitingForStatus = false;
    const sLibraryCommand& head = *mCommandQueue.front();
    const UBYTE* payload = reply.GetPayloadPointer(0);
    // The row is a copy of the whole payload, so it does not depend on the message afterwards.
    const tLibraryRow row(payload, payload + reply.GetLength());
    if (sLibrary* library = FindLibrary(head.mKey)) {
        // A row that cannot be kept fails the store as a missing object does, so that the rows
        // after it do not move up to the wrong objects.
        if (row.isEmpty()) {
            // An empty row would end the library's section in the file.
            VX_REPORT_ERROR("Library Manager: %s gave an empty state: no row stored", KeyText(head.mObjectName).constData());
            StoreFailed();
            return;
        }
        // The 256th row fails the store as a whole, because row indexes and counts are single
        // bytes.
        if (library->mDataList.size() >= kMaxLibraryRows) {
            VX_REPORT_ERROR("Library Manager: library \"%s\" holds %d rows: no row stored",
                            KeyText(library->mKey.mName).constData(), kMaxLibraryRows);
            StoreFailed();
            return;
        }
        const bool first = library->mDataList.isEmpty();
        library->mDataList.append(row);
        if (library->mKey.mLocation == LIBRARY_LOCATION_INTERNAL)
            QueueLibraryAdded(library->mKey);
        // This only marks the location; ProcessNextCommand writes the file when the queue has run
        // empty.
        mLibraryFileDirty[head.mKey.mLocation] = true;
        // Listeners hear of the library once, when it gets its first row, and not again for each
        // row that follows.
        if (first)
            emit LibraryChangedSignal(head.mKey.mLocation);
    } else {
        // The library can disappear between two steps, for instance when a peer removes it. The
        // row is then dropped and the queue goes on.
        ReportLibraryNotFound(head.mKey);
    }
    ProcessNextCommand();
}

void cLibraryManager::GetStatusFailed()
{
    const sLibraryCommand& head = *mCommandQueue.front();
    VX_REPORT_ERROR("Object Could not be Found by Library Manager %s during GetStatus", KeyText(head.mObjectName).constData());
    StoreFailed();
}

// A store step without a row (the object not found or refusing its state) fails the whole store:
// a library whose rows no longer match its object list would hand later rows to the wrong objects
// when it is recalled.
void cLibraryManager::StoreFailed()
{
    const sLibraryCommand& head = *mCommandQueue.front();
    mWaitingForStatus = false;
    sLibrary* library = FindLibrary(head.mKey);
    // Rows kept from before mark this step as part of an update. Without them the library was
    // being newly stored, and the branch below removes it altogether.
    if (library && head.mRowsBeforeUpdate) {
        // A failed update puts the library back as it was and drops the update's other steps.
        VX_REPORT_ERROR("Library Manager: the update of \"%s\" failed: the library keeps its rows",
                        KeyText(library->mKey.mName).constData());
        library->mDataList = *head.mRowsBeforeUpdate;
        const auto rowsBefore = head.mRowsBeforeUpdate;
        // The steps of one update share the same kept rows, so comparing the pointers finds them
        // and leaves alone the steps of another command with equal content. The loop starts behind
        // the head, which is still in use and is dropped by ProcessNextCommand.
        for (auto it = std::next(mCommandQueue.begin()); it != mCommandQueue.end();)
            it = (*it)->mRowsBeforeUpdate == rowsBefore ? mCommandQueue.erase(it) : std::next(it);
        // Peers may hold some of the rows of the failed update; this sends them the restored
        // library.
        if (library->mKey.mLocation == LIBRARY_LOCATION_INTERNAL)
            QueueLibraryAdded(library->mKey);
        mLibraryFileDirty[library->mKey.mLocation] = true;
        emit LibraryChangedSignal(library->mKey.mLocation);
    } else if (library) {
        // Copied because the library's own key is destroyed with it, while the notices below still
        // need it.
        const sLibraryKey key = library->mKey;
        TakeLibraryFromList(library);
        delete library;
        if (key.mLocation == LIBRARY_LOCATION_INTERNAL)
            QueueLibraryRemoved(key);
        LocationChanged(key.mLocation);
    } else {
        VX_REPORT_ERROR("Error removing Library for unfound object from List %s ", KeyText(head.mObjectName).constData());
        ReportLibraryNotFound(head.mKey);
    }
    ProcessNextCommand();
}

void cLibraryManager::SendSetStatus()
{
    // The cast holds because SeekHeadCommand enters the recall state only for a command whose
    // IsRecall is true.
    const auto& head = static_cast<const sLibraryRecallCommand&>(*mCommandQueue.front());
    // Working on a copy keeps the row valid even if the library changes or disappears meanwhile. A
    // library that no longer exists should give no rows and so ends in the index check below.
    const tLibraryRows rows = GetCopyOfLibraryDataList(head.mKey);
    if (head.mDataIndex >= rows.size()) {
        VX_REPORT_ERROR("Library Data Index does not exist in library");
        ProcessNextCommand();
        return;
    }
    const tLibraryRow& row = rows.at(head.mDataIndex);
    const cPatchFlags* flags = head.GetPatchFlags();
    const qsizetype length = row.size() + flags->GetLength();
    // The message length is a 16-bit value, so row and flags together must not exceed 65535 bytes.
    // An empty row has no first byte to put in front of the flags.
    if (row.isEmpty() || length > 0xFFFF) {
        VX_REPORT_ERROR("Library Manager: row %d of \"%s\" (%d bytes) cannot be sent to %s", static_cast<int>(head.mDataIndex),
                        KeyText(head.mKey.mName).constData(), static_cast<int>(row.size()),
                        KeyText(head.mObjectName).constData());
        ProcessNextCommand();
        return;
    }
    cVXNetMessage& message = PrepareReply(mFoundConnectionId, mFoundHandle, M_ALL_SET_CURRENT_STORE, static_cast<UWORD>(length));
    UWORD offset = 0;
    // The flags go between the first byte of the row and the rest: row 5, 6, 7 with flags 1, 0 is
    // sent as 5, 1, 0, 6, 7.
    message.SetUBYTE(row.at(0), offset++);
    for (UWORD i = 0; i < flags->GetLength(); ++i)
        message.SetUBYTE(flags->GetFlag(i), offset++);
    for (qsizetype i = 1; i < row.size(); ++i)
        message.SetUBYTE(row.at(i), offset++);
    SendNetMessage(message);
    // A recall does not wait for an answer. mWaitingForStatus stays false, so a reply to this
    // message goes to cSeekObject. This call must come last, since it destroys the command that
    // head and flags refer to.
    ProcessNextCommand();
}

void cLibraryManager::SetStatusFailed()
{
    VX_REPORT_ERROR("Object Could not be Found by Library Manager %s during SetStatus",
                    KeyText(mCommandQueue.front()->mObjectName).constData());
    ProcessNextCommand();
}

void cLibraryManager::CheckTimeLimit()
{
    // This relies on the order of the states: those up to STATE_SEEKING_RECALL_OBJECT wait for an
    // answer, the ones behind it do not.
    if (mState > STATE_SEEKING_RECALL_OBJECT || mCommandQueue.empty())
        return;
    if (mClock->NowMs() - mStepStartMs < mTimeLimitMs)
        return;
    VX_REPORT_ERROR("Library Manager: no answer from %s within %d ms", KeyText(mCommandQueue.front()->mObjectName).constData(),
                    mTimeLimitMs);
    // Both the open seek and the awaited reply are given up before the failure is processed.
    // ProcessEvent may start the next command's seek at once, and a later CancelSeek would stop
    // that one instead.
    if (mState != STATE_WAITING_FOR_STATUS)
        CancelSeek();
    mWaitingForStatus = false;
    ProcessEvent(LIBRARY_EVENT_FAILURE, nullptr);
}

// --- Network object --------------------------------------------------------------------------

void cLibraryManager::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    QMutexLocker locker(&mLibraryMutex);
    // Stored before the event is processed, because SendGetStatus and SendSetStatus address their
    // message with these two values.
    mFoundConnectionId = connectionId;
    mFoundHandle = handle;
    ProcessEvent(connectionId == kNoConnection ? LIBRARY_EVENT_FAILURE : LIBRARY_EVENT_SUCCESS, nullptr);
}

void cLibraryManager::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    switch (method) {
    case M_REPLY_OK:
    case M_REPLY_FAIL: {
        QMutexLocker locker(&mLibraryMutex);
        // Only the found object's answer to the outstanding request is a status reply.
        if (mWaitingForStatus && message.GetSource() == mFoundHandle && message.GetConnectionId() == mFoundConnectionId) {
            ProcessEvent(method == M_REPLY_OK ? LIBRARY_EVENT_SUCCESS : LIBRARY_EVENT_FAILURE, &message);
            return;
        }
        // Replies that belong to no outstanding status request are left to the base class.
        cSeekObject::EntrypointMessage(message);
        return;
    }
    case M_LIBRARY_CLEAR:
    case M_LIBRARY_REMOVED:
    case M_LIBRARY_ADDED:
    case M_LIBRARY_RENAMED: {
        // The console's own libraries change only by the unit's link or a login with the right.
        if (!cConnectionRights::Instance().MayChange(message, kObjectName, PERMISSION_LIBRARY_MANAGER))
            return;
        cOperationLock lock(this);
        bool accepted = false;
        if (method == M_LIBRARY_CLEAR)
            accepted = ReceiveClear(message);
        else if (method == M_LIBRARY_REMOVED)
            accepted = ReceiveRemove(message);
        else if (method == M_LIBRARY_ADDED)
            accepted = ReceiveLibrary(message);
        else
            accepted = ReceiveRename(message);
        // An accepted change is passed on as the message itself, which is why the Receive methods
        // queue no notice of their own. A refused one stops here.
        if (accepted)
            InformEvent(message);
        return;
    }
    // The request needs no action here; UpdateNewObject answers it by sending the libraries to the
    // new subscriber.
    case M_LIBRARY_SUBSCRIBE_ALL:
        return;
    default:
        cSeekObject::EntrypointMessage(message);
        return;
    }
}

void cLibraryManager::ActionTick()
{
    cOperationLock lock(this);
    CheckTimeLimit();
    if (!mChangesPending)
        return;
    mChangesPending = false;
    // The list is emptied before anything is sent, so a change queued meanwhile waits for the next
    // tick and does not disturb this loop. Changes go out in the order they were made: a removal
    // followed by an addition of the same key must not be swapped.
    const QList<sLibraryChange> changes = std::exchange(mChanges, {});
    for (const sLibraryChange& change : changes) {
        switch (change.mAction) {
        case sLibraryChange::ACTION_REMOVED:
            SendLibraryRemoved(change.mKey);
            break;
        case sLibraryChange::ACTION_ADDED:
            SendLibraryAdded(change.mKey);
            break;
        case sLibraryChange::ACTION_RENAMED:
            SendLibraryRenamed(change.mKey, change.mNewKey);
            break;
        default:
            break;
        }
    }
}

void cLibraryManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    // A subscriber to everything is sent the present libraries, so that it starts with the same
    // contents.
    if (parameterMethod == M_LIBRARY_SUBSCRIBE_ALL) {
        SendAllLibraries(connectionId, handle);
        return;
    }
    // Parameters 0 to 3 carry changes, not a value: a new subscriber of them gets nothing.
    if (parameterMethod >= M_LIBRARY_CLEAR && parameterMethod <= M_LIBRARY_RENAMED)
        return;
    cSeekObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
}

// --- Keys in messages ------------------------------------------------------------------------

bool cLibraryManager::ReadKey(const cVXNetMessage& message, UWORD offset, sLibraryKey& key)
{
    // A key is the name field, one location byte and the type field. `key` is assigned only once
    // all three have been read, so a failure leaves it as it was.
    if (!message.HasBytes(offset, kKeyLength))
        return false;
    QString name;
    QString type;
    if (!ReadTextField(message, offset, kNameFieldLength, name))
        return false;
    const UBYTE location = message.GetUBYTE(static_cast<UWORD>(offset + kNameFieldLength));
    // Checked before the cast, as the byte comes from the message and later serves as an index
    // into the per-location lists.
    if (!IsLibraryLocationValid(location))
        return false;
    if (!ReadTextField(message, static_cast<UWORD>(offset + kNameFieldLength + 1), kTypeFieldLength, type))
        return false;
    key = sLibraryKey(name, static_cast<eLibraryLocation>(location), type);
    return true;
}

// The counterpart of ReadKey, with the same order of fields; a change to one needs the same change
// in the other.
void cLibraryManager::WriteKey(cVXNetMessage& message, UWORD offset, const sLibraryKey& key)
{
    WriteTextField(message, offset, key.mName, kNameFieldLength);
    message.SetUBYTE(static_cast<UBYTE>(key.mLocation), static_cast<UWORD>(offset + kNameFieldLength));
    WriteTextField(message, static_cast<UWORD>(offset + kNameFieldLength + 1), key.mType, kTypeFieldLength);
}

// --- Change notifications --------------------------------------------------------------------

void cLibraryManager::QueueLibraryRemoved(const sLibraryKey& key)
{
    // Queueing only records the change, and ActionTick sends it. The key is stored by value, so
    // the library may be deleted right after; the second key is used by renames alone.
    QMutexLocker locker(&mLibraryMutex);
    mChanges.append({ sLibraryChange::ACTION_REMOVED, key, sLibraryKey() });
    mChangesPending = true;
}

void cLibraryManager::QueueLibraryAdded(const sLibraryKey& key)
{
    QMutexLocker locker(&mLibraryMutex);
    mChanges.append({ sLibraryChange::ACTION_ADDED, key, sLibraryKey() });
    mChangesPending = true;
}

void cLibraryManager::QueueLibraryRenamed(const sLibraryKey& oldKey, const sLibraryKey& newKey)
{
    QMutexLocker locker(&mLibraryMutex);
    mChanges.append({ sLibraryChange::ACTION_RENAMED, oldKey, newKey });
    mChangesPending = true;
}

void cLibraryManager::SendLibraryRemoved(const sLibraryKey& key)
{
    cVXNetMessage message;
    PrepareInform(message, cParameterMethod(M_LIBRARY_REMOVED), kKeyLength);
    WriteKey(message, 0, key);
    InformEvent(message);
}

void cLibraryManager::SendLibraryRenamed(const sLibraryKey& oldKey, const sLibraryKey& newKey)
{
    cVXNetMessage message;
    PrepareInform(message, cParameterMethod(M_LIBRARY_RENAMED), 2 * kKeyLength);
    // The old key comes first and the new one directly behind it, which is the order ReceiveRename
    // reads.
    WriteKey(message, 0, oldKey);
    WriteKey(message, kKeyLength, newKey);
    InformEvent(message);
}

void cLibraryManager::SendLibraryAdded(const sLibraryKey& key)
{
    QMutexLocker locker(&mLibraryMutex);
    cVXNetMessage message;
    // The library is looked up when the notice is sent, not when it was queued, so peers get its
    // present rows. One removed in the meantime, or too large for a message, is left out.
    if (BuildLibraryMessage(key, message))
        InformEvent(message);
}

bool cLibraryManager::BuildLibraryMessage(const sLibraryKey& key, cVXNetMessage& message)
{
    const sLibrary* library = FindLibrary(key);
    if (!library)
        return false;
    // Lists are held to 255 rows, so the mask takes nothing away and the count fits its byte.
    const int count = static_cast<int>(library->mDataList.size() & 0xFF);
    qsizetype length = kLibraryHeaderLength;
    // Each row costs two bytes for its length plus its content: rows of 3 and 5 bytes add 5 + 7 =
    // 12 bytes to the header.
    for (int i = 0; i < count; ++i)
        length += 2 + library->mDataList.at(i).size();
    // Tested before the length is narrowed to 16 bits and before the message is prepared.
    if (length > kMaxLibraryMessageLength)
        return false;
    PrepareInform(message, cParameterMethod(M_LIBRARY_ADDED), static_cast<UWORD>(length));
    WriteKey(message, 0, library->mKey);
    message.SetUBYTE(static_cast<UBYTE>(count), kKeyLength);
    UWORD offset = kLibraryHeaderLength;
    for (int i = 0; i < count; ++i) {
        const tLibraryRow& row = library->mDataList.at(i);
        message.SetUWORD(static_cast<UWORD>(row.size()), offset);
        offset += 2;
        for (const UBYTE byte : row)
            message.SetUBYTE(byte, offset++);
    }
    return true;
}

void cLibraryManager::SendAllLibraries(UWORD connectionId, UWORD handle)
{
    cOperationLock lock(this);
    // The clear is addressed to the new subscriber and goes first, so that libraries only it has
    // do not survive next to the ones that follow.
    cVXNetMessage& clear = PrepareReply(connectionId, handle, M_LIBRARY_CLEAR, 1);
    clear.SetUBYTE(LIBRARY_LOCATION_INTERNAL, 0);
    SendNetMessage(clear);
    for (const sLibrary* library : mLibraries[LIBRARY_LOCATION_INTERNAL]) {
        cVXNetMessage message;
        // A peer that already has one of these libraries just replaces its rows (ReceiveLibrary),
        // so being told twice does no harm. Libraries that do not fit a message are skipped.
        if (BuildLibraryMessage(library->mKey, message))
            InformEvent(message);
    }
}

// --- Received messages -----------------------------------------------------------------------
// Each returns whether the message goes on along the chain. A malformed message is refused with a
// report: nothing applied, not passed on. A well-formed one that changes nothing here (an unknown
// key) still goes on.
//
// Peers keep only the console's own libraries (location 1) equal: the factory set is the
// program's, and the USB drive is this console's own drive, which no peer sees. A peer's message
// about another location is therefore not applied here: a clear, addition or removal is refused
// with a report; a rename of the peer's own USB library is noted and ignored; a rename that moves a
// library from location 1 onto the peer's drive leaves this console's location 1 as a removal
// does. Every change a peer makes is logged as an event with its connection.

namespace {

// The comparison is exact, including case: a type is accepted only as one of these constants.
bool IsLibraryType(const QString& type)
{
    for (const QString* known : { &LIBRARY_TYPE_GATE, &LIBRARY_TYPE_COMP, &LIBRARY_TYPE_PEQ, &LIBRARY_TYPE_GEQ,
                                  &LIBRARY_TYPE_FX, &LIBRARY_TYPE_INPUT, &LIBRARY_TYPE_MIX })
        if (type == *known)
            return true;
    return false;
}

void LogPeerChange(const cVXNetMessage& message, const char* what, const sLibraryKey& key)
{
    VX_REPORT_EVENT("Library Manager: connection %u %s \"%s\" (%s) at location %d",
                    static_cast<unsigned>(message.GetConnectionId()), what, KeyText(key.mName).constData(),
                    KeyText(key.mType).constData(), static_cast<int>(key.mLocation));
}

} // namespace

// ReadKey checks the layout and the location; this adds the content, so that an empty name or an
// unknown type cannot get into the lists and the library file. Each refusal is reported here, and
// callers simply return false.
bool cLibraryManager::ReadPeerKey(const cVXNetMessage& message, UWORD offset, sLibraryKey& key)
{
    if (!ReadKey(message, offset, key)) {
        ReportRefused(message, "bad key");
        return false;
    }
    if (!IsLibraryKeyText(key.mName) || !IsLibraryType(key.mType)) {
        ReportRefused(message, "bad name or type");
        return false;
    }
    return true;
}

bool cLibraryManager::ReceiveClear(const cVXNetMessage& message)
{
    if (message.GetLength() < 1) {
        ReportRefused(message, "no location");
        return false;
    }
    const UBYTE location = message.GetUBYTE(0);
    if (!IsLibraryLocationValid(location)) {
        ReportRefused(message, "no such location");
        return false;
    }
    if (location != LIBRARY_LOCATION_INTERNAL) {
        ReportRefused(message, "only the console's own libraries are kept equal");
        return false;
    }
    VX_REPORT_EVENT("Library Manager: connection %u cleared the %d libraries of location %d",
                    static_cast<unsigned>(message.GetConnectionId()),
                    static_cast<int>(mLibraries[LIBRARY_LOCATION_INTERNAL].size()), static_cast<int>(location));
    ClearLibraries(static_cast<eLibraryLocation>(location));
    return true;
}

bool cLibraryManager::ReceiveRemove(const cVXNetMessage& message)
{
    sLibraryKey key;
    if (!ReadPeerKey(message, 0, key))
        return false;
    if (key.mLocation != LIBRARY_LOCATION_INTERNAL) {
        ReportRefused(message, "only the console's own libraries are kept equal");
        return false;
    }
    if (sLibrary* library = FindLibrary(key)) {
        // Logged before the deletion; `key` was read from the message and stays valid after it.
        LogPeerChange(message, "removed", key);
        TakeLibraryFromList(library);
        delete library;
        LocationChanged(key.mLocation);
    }
    return true;
}

bool cLibraryManager::ReceiveLibrary(const cVXNetMessage& message)
{
    sLibraryKey key;
    if (!ReadPeerKey(message, 0, key))
        return false;
    if (!message.HasBytes(kKeyLength, 1)) {
        ReportRefused(message, "no row count");
        return false;
    }
    if (key.mLocation != LIBRARY_LOCATION_INTERNAL) {
        ReportRefused(message, "only the console's own libraries are kept equal");
        return false;
    }
    const int count = message.GetUBYTE(kKeyLength);
    // All rows are first gathered here and the list is touched only after the whole message has
    // been checked, so a malformed message leaves an existing library as it was.
    tLibraryRows rows;
    rows.reserve(count);
    // The wider type matters: a 16-bit sum of offset and row length could wrap around and pass the
    // checks against the payload end.
    std::size_t offset = kLibraryHeaderLength;
    for (int i = 0; i < count; ++i) {
        if (offset + 2 > message.GetLength()) {
            ReportRefused(message, "rows past the payload end");
            return false;
        }
        const UWORD length = message.GetUWORD(static_cast<UWORD>(offset));
        const std::size_t start = offset + 2;
        if (start + length > message.GetLength()) {
            ReportRefused(message, "rows past the payload end");
            return false;
        }
        // A row without bytes would be an empty line in the file, which ends a section.
        if (length == 0) {
            ReportRefused(message, "an empty row");
            return false;
        }
        const UBYTE* bytes = message.GetPayloadPointer(static_cast<UWORD>(start));
        rows.append(tLibraryRow(bytes, bytes + length));
        offset = start + length;
    }
    // The rows must use up the payload exactly; a remainder means that count and content do not
    // agree.
    if (offset != message.GetLength()) {
        ReportRefused(message, "bytes after the last row");
        return false;
    }

    if (sLibrary* library = FindLibrary(key)) {
        // FitsInFile is given only the location, so the new rows have to be in the list before it
        // can judge them. If they do not fit, the old rows are moved back and nothing has changed.
        tLibraryRows before = std::exchange(library->mDataList, rows);
        if (!FitsInFile(key.mLocation)) {
            library->mDataList = std::move(before);
            ReportRefused(message, kFileTooLarge);
            return false;
        }
        LogPeerChange(message, "replaced the rows of", key);
    } else {
        // The limit on the number of libraries applies to additions only; replacing the rows of a
        // known library works in a full list too.
        if (mLibraries[key.mLocation].size() >= kMaxLibrariesPerFile) {
            ReportRefused(message, "no space for another library");
            return false;
        }
        // Until release() the pointer owns the library, so every early return below deletes it.
        auto added = std::make_unique<sLibrary>(key);
        added->mDataList = rows;
        if (!AddLibraryToList(added.get())) {
            ReportLibraryNotUnique(key);
            return true;
        }
        if (!FitsInFile(key.mLocation)) {
            // It must leave the list before the pointer deletes it, or the list would keep a
            // dangling entry.
            TakeLibraryFromList(added.get());
            ReportRefused(message, kFileTooLarge);
            return false;
        }
        // From here on the list is the only owner.
        added.release();
        LogPeerChange(message, "added", key);
    }
    LocationChanged(key.mLocation);
    return true;
}

bool cLibraryManager::ReceiveRename(const cVXNetMessage& message)
{
    sLibraryKey oldKey;
    sLibraryKey newKey;
    // Both keys must be good before anything is decided, so a bad new key leaves the old library
    // alone.
    if (!ReadPeerKey(message, 0, oldKey) || !ReadPeerKey(message, kKeyLength, newKey))
        return false;
    if (oldKey.mLocation == LIBRARY_LOCATION_USB && newKey.mLocation == LIBRARY_LOCATION_USB) {
        // The peer renamed a library on its own drive.
        LogPeerChange(message, "renamed (its own drive, nothing changed here)", oldKey);
        return false;
    }
    // What passes is a rename within the console's own libraries or a move from there to USB. A
    // move from USB or the factory set into the own libraries is refused, as is one into the
    // factory set.
    if (oldKey.mLocation != LIBRARY_LOCATION_INTERNAL
        || (newKey.mLocation != LIBRARY_LOCATION_INTERNAL && newKey.mLocation != LIBRARY_LOCATION_USB)) {
        ReportRefused(message, "only the console's own libraries are kept equal");
        return false;
    }
    sLibrary* library = FindLibrary(oldKey);
    if (!library) {
        ReportLibraryNotFound(oldKey);
        // The message still goes on, since a peer further along the chain may know this library.
        return true;
    }
    if (newKey.mLocation == LIBRARY_LOCATION_USB) {
        // Moved onto the peer's drive: gone from the console's own libraries.
        LogPeerChange(message, "moved to its drive", oldKey);
        TakeLibraryFromList(library);
        delete library;
        LocationChanged(oldKey.mLocation);
        return true;
    }
    // A rename to the same key also ends here, because the library finds itself: it is reported as
    // not unique and nothing changes.
    if (!IsKeyUnique(newKey)) {
        ReportLibraryNotUnique(newKey);
        return true;
    }
    VX_REPORT_EVENT("Library Manager: connection %u renamed \"%s\" (%s) to \"%s\" at location %d",
                    static_cast<unsigned>(message.GetConnectionId()), KeyText(oldKey.mName).constData(),
                    KeyText(oldKey.mType).constData(), KeyText(newKey.mName).constData(),
                    static_cast<int>(newKey.mLocation));
    // The order matters: the library is taken out under its old key, then gets the new one and is
    // appended. It stays the same object, so its rows and pointers to it remain valid, but it
    // moves to the end of the list.
    TakeLibraryFromList(library);
    library->mKey = newKey;
    mLibraries[newKey.mLocation].append(library);
    LocationChanged(newKey.mLocation);
    return true;
}
