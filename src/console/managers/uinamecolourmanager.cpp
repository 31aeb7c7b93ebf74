/*
 * Holds a name and a backlight colour for each channel strip in one flat entry list, and maps
 * strip keys, network parameters and model objects onto it through kTables. A local change through
 * SetNames or SetColours updates the entry, queues the key for sending and calls the listeners;
 * ActionTick later sends the value the entry holds by then. A change from the network updates the
 * entry, calls the listeners and is passed on at once, without being queued. Names and colours run
 * the same course with separate locks. The data lock is taken before the listener or outgoing
 * lock, and listeners are called with none of them held.
 */
#include "console/managers/uinamecolourmanager.h"

#include "console/routing/discoveredunit.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"
#include "net/core/systembuilder.h"
#include "net/records/namecolourparameters.h"

#include <QByteArray>
#include <QMutexLocker>
#include <algorithm>
#include <array>
#include <string>

namespace {

using sNameColours = sNameColourManagerParameters;

// One table of the manager: its strip type, entries, first entry, the model object it mirrors (the
// monitors share one object). The manager's parameters are the model objects' parameters one
// block after another, in entry order: the block of the model object whose channel 0 is entry e
// starts at index 2e and carries that object's names and colours at their own indexes.
struct sNameColourTable
{
    eChannelStripType mType;
    UBYTE mEntries;
    UWORD mFirstEntry;
    const sNameColourManagerName& mModel;
    bool mPrefixed;
    UBYTE mModelChannel; // the model object's channel of entry 0

    constexpr cParameterMethod BlockMethod() const
    {
        // Two parameters, a name and a colour, precede this block for each earlier entry. The two
        // monitor tables must land on the same block, which subtracting the model channel
        // achieves: 2 * (211 - 0) for the wedge and 2 * (212 - 1) for the IEM are both 422.
        return MethodOf(cParameterIndex(2 * (mFirstEntry - mModelChannel)));
    }
    constexpr cParameterMethod FirstName() const { return BlockMethod() + mModel.NameParameter(mModelChannel); }
    constexpr cParameterMethod FirstColour() const { return BlockMethod() + mModel.ColourParameter(mModelChannel); }
};

// Each first entry is the sum of the entry counts before it, for example 48 + 30 = 78 for the
// stereo groups. Inserting a strip type or changing a count therefore shifts all later first
// entries, and with them their parameters.
constexpr std::array<sNameColourTable, 15> kTables = { {
    { STRIP_INPUT, 48, 0, sNameColours::kInput, true, 0 },
    { STRIP_MONO_GROUP, 30, 48, sNameColours::kMonoGroup, true, 0 },
    { STRIP_STEREO_GROUP, 15, 78, sNameColours::kStereoGroup, true, 0 },
    { STRIP_MONO_AUX, 30, 93, sNameColours::kMonoAux, true, 0 },
    { STRIP_STEREO_AUX, 15, 123, sNameColours::kStereoAux, true, 0 },
    { STRIP_MONO_FX_SEND, 8, 138, sNameColours::kMonoFXSend, true, 0 },
    { STRIP_STEREO_FX_SEND, 8, 146, sNameColours::kStereoFXSend, true, 0 },
    { STRIP_MAIN_MC, 3, 154, sNameColours::kMain, true, 0 },
    { STRIP_MONO_MATRIX, 20, 157, sNameColours::kMonoMatrix, true, 0 },
    { STRIP_STEREO_MATRIX, 10, 177, sNameColours::kStereoMatrix, true, 0 },
    { STRIP_FX_RETURN, 8, 187, sNameColours::kFXReturn, true, 0 },
    { STRIP_DCA, 16, 195, sNameColours::kDCA, true, 0 },
    { STRIP_MONO_WEDGE, 1, 211, sNameColours::kMonitor, true, 0 },
    { STRIP_STEREO_IEM, 1, 212, sNameColours::kMonitor, true, 1 },
    { STRIP_MIDI, 32, 213, sNameColours::kMIDIStrip, false, 0 },
} };
// The parameter count sizes ParameterTable and bounds the methods accepted by EntrypointMessage.
// If the last table's colours end anywhere else, the build stops here. The check relies on the
// table with the highest parameters standing last.
static_assert(kTables.back().FirstColour() + kTables.back().mEntries
              == MethodOf(cParameterIndex(cUINameColourManager::kNumberOfParameters)));

// One byte more than the longest name, for the terminating zero.
constexpr UWORD kNameLength = cUINameColourManager::kMaxNameLength + 1;

// The table of a strip type; null for type 0 and types without one. Types 8 and 9 share the main
// table.
const sNameColourTable* TableOfType(int type)
{
    // The table is listed under STRIP_MAIN_MC only, so the other main type has to be turned into
    // it before the search.
    if (type == STRIP_MAIN_LR)
        type = STRIP_MAIN_MC;
    for (const sNameColourTable& table : kTables)
        if (table.mType == type)
            return &table;
    return nullptr;
}

// What one parameter of the manager carries.
struct sParameterInfo
{
    int mEntry = -1;
    bool mColour = false;
    sChannelStripKey mKey;
};

// The reverse of GetNameParameter and GetColourParameter: from a parameter index to the entry, the
// kind of value and the strip key. It is built once, on the first call, and then shared, so an
// incoming message needs no search through kTables.
const std::array<sParameterInfo, cUINameColourManager::kNumberOfParameters>& ParameterTable()
{
    static const auto table = [] {
        std::array<sParameterInfo, cUINameColourManager::kNumberOfParameters> parameters {};
        for (const sNameColourTable& t : kTables) {
            for (UBYTE n = 0; n < t.mEntries; ++n) {
                sChannelStripKey key { t.mType, n };
                // The shared main table has to be split again here: numbers 0 and 1 are reported
                // to listeners as STRIP_MAIN_LR, number 2 as STRIP_MAIN_MC with its number still
                // 2.
                if (t.mType == STRIP_MAIN_MC)
                    key = n < 2 ? sChannelStripKey { STRIP_MAIN_LR, n } : sChannelStripKey { STRIP_MAIN_MC, n };
                else if (t.mType == STRIP_MONO_WEDGE || t.mType == STRIP_STEREO_IEM)
                    key.mStripNumber = 0;
                const int entry = t.mFirstEntry + n;
                parameters[IndexOf(t.FirstName(), n)] = { entry, false, key };
                parameters[IndexOf(t.FirstColour(), n)] = { entry, true, key };
            }
        }
        return parameters;
    }();
    return table;
}

QString NameFromMessage(const cVXNetMessage& message)
{
    char text[kNameLength] {};
    message.GetString(0, text, sizeof text);
    return QString::fromLatin1(text);
}

} // namespace

cUINameColourManager::cUINameColourManager(const char* name)
    : QObject(nullptr)
    , cNetObject(name, kNumberOfParameters, true, false)
    , mEntries(kNumberOfEntries)
{
    // Every parameter is a value: the strips' names and colours.
    MarkParameterKinds();
    // Listeners hear of differences only, so a first message that carries this same text changes
    // nothing and is not announced.
    for (sEntry& entry : mEntries)
        entry.mName = QStringLiteral("NoName");
    LinkToModel();
}

cUINameColourManager::~cUINameColourManager()
{
    Unregister();
}

void cUINameColourManager::LinkToModel()
{
    // The prefix is read once per call, and the constructor makes the call, so the links point to
    // the model objects that carry the prefix known at that moment. Tables with mPrefixed false,
    // here the MIDI strips, link to the bare object name.
    const std::string prefix = DiscoveredNamePrefix();
    for (const sNameColourTable& t : kTables) {
        const std::string model = (t.mPrefixed ? prefix : std::string()) + t.mModel.mObjectName;
        const bool monitor = t.mType == STRIP_MONO_WEDGE || t.mType == STRIP_STEREO_IEM;
        for (UBYTE n = 0; n < t.mEntries; ++n) {
            // The strip number and the model's channel differ for the IEM: its only strip, number
            // 0, is channel 1 of the shared monitor object.
            const auto channel = static_cast<UBYTE>(t.mModelChannel + n);
            // Monitor names pass false where all the other links pass true, in keeping with
            // SetNames, which refuses to change them. Monitor colours are linked like the rest.
            AddOptionalParameterLinkingCommand(model.c_str(),
                                               MethodOf(cParameterIndex(t.mModel.NameParameter(channel))), mObjectName,
                                               cParameterMethod(t.FirstName() + n), !monitor, 0, 0xFF);
            AddOptionalParameterLinkingCommand(model.c_str(),
                                               MethodOf(cParameterIndex(t.mModel.ColourParameter(channel))),
                                               mObjectName, cParameterMethod(t.FirstColour() + n), true, 0, 0xFF);
        }
    }
}

// Gives the index into mEntries, or -1 for a type without a table or a number past its table;
// callers must test for -1 before indexing. Only the number case is reported, unless quiet is set.
// For example, mono aux 4 is entry 93 + 4 = 97.
int cUINameColourManager::EntryOfKey(sChannelStripKey key, bool asRead, bool quiet)
{
    const sNameColourTable* table = TableOfType(key.mStripType);
    if (!table)
        return -1;
    UBYTE number = key.mStripNumber;
    if (number >= table->mEntries) {
        if (!quiet)
            VX_REPORT_ERROR("Channel strip number out of range, %d, %d", static_cast<int>(key.mStripType), number);
        return -1;
    }
    // With asRead, the odd input of a linked pair resolves to its even partner, so linked input 5
    // reads entry 4. Writing and listener registration pass false and keep to the strip's own
    // entry, which leaves its own value and listeners in place while the link lasts.
    if (asRead && key.mStripType == STRIP_INPUT && number % 2 == 1 && IsDiscoveredInputLinked(number))
        --number;
    return table->mFirstEntry + number;
}

// Gives 0 for a key without a parameter. SendNames can use the result unchecked because SetNames
// queues a key only after EntryOfKey has accepted it.
UWORD cUINameColourManager::GetNameParameter(sChannelStripKey key)
{
    const sNameColourTable* table = TableOfType(key.mStripType);
    return table && key.mStripNumber < table->mEntries ? static_cast<UWORD>(table->FirstName() + key.mStripNumber) : 0;
}

UWORD cUINameColourManager::GetColourParameter(sChannelStripKey key)
{
    const sNameColourTable* table = TableOfType(key.mStripType);
    return table && key.mStripNumber < table->mEntries ? static_cast<UWORD>(table->FirstColour() + key.mStripNumber) : 0;
}

// Takes no lock: the caller must hold mNameDataLock, as GetName, SendNames and the callers of
// CreateNameChangeEvents do. ColourOf has the same rule with mColourDataLock.
QString cUINameColourManager::NameOf(sChannelStripKey key) const
{
    if (key.mStripType == STRIP_NONE)
        return QStringLiteral("Unused");
    if (!TableOfType(key.mStripType)) {
        VX_REPORT_ERROR("Unhandled channel strip type, %d, %d", static_cast<int>(key.mStripType), key.mStripNumber);
        return QStringLiteral("NoName");
    }
    const int entry = EntryOfKey(key, true);
    return entry < 0 ? QStringLiteral("NoName") : mEntries[static_cast<std::size_t>(entry)].mName;
}

eLCDBacklightColours cUINameColourManager::ColourOf(sChannelStripKey key) const
{
    if (key.mStripType == STRIP_NONE)
        return LCD_BACKLIGHT_OFF;
    if (!TableOfType(key.mStripType)) {
        VX_REPORT_ERROR("Unhandeled channel strip type, %d, %d", static_cast<int>(key.mStripType), key.mStripNumber);
        return LCD_BACKLIGHT_OFF;
    }
    const int entry = EntryOfKey(key, true);
    return entry < 0 ? LCD_BACKLIGHT_OFF : mEntries[static_cast<std::size_t>(entry)].mColour;
}

QString cUINameColourManager::GetName(eChannelStripType type, UBYTE number) const
{
    QMutexLocker locker(&mNameDataLock);
    return NameOf({ type, number });
}

eLCDBacklightColours cUINameColourManager::GetLCDBacklightColour(eChannelStripType type, UBYTE number) const
{
    QMutexLocker locker(&mColourDataLock);
    return ColourOf({ type, number });
}

// Keeps one key per strip in the order of first change, so a strip set twice in one batch is
// listed once.
void cUINameColourManager::AddKey(QList<sChannelStripKey>& keys, sChannelStripKey key)
{
    if (!keys.contains(key))
        keys.append(key);
}

// Moves the batch's keys to the queue the tick empties; the caller holds the data lock. Only keys
// are queued, not values, so a strip changed again before the tick is sent with its newest value.
// The flag is raised even for a batch without changes, in which case the tick finds an empty list.
void cUINameColourManager::HandOver(sTracking& tracking, sOutgoing& outgoing)
{
    QMutexLocker locker(&outgoing.mLock);
    outgoing.mKeys.append(tracking.mSendKeys);
    tracking.mSendKeys.clear();
    tracking.mSendPending = false;
    outgoing.mPending = true;
}

QList<sChannelStripKey> cUINameColourManager::TakeNotifyKeys(sTracking& tracking)
{
    // The odd input of a stereo-linked pair hears of its even partner's change.
    QList<sChannelStripKey> keys;
    // The list may grow while it is being emptied. With inputs 4 and 5 linked, a list holding just
    // 4 gives 4 and appends 5; then 5 is taken, is odd and adds nothing, so the result is 4, 5.
    while (!tracking.mNotifyKeys.isEmpty()) {
        const sChannelStripKey key = tracking.mNotifyKeys.takeFirst();
        if (key.mStripType == STRIP_INPUT && key.mStripNumber % 2 == 0 && IsDiscoveredInputLinked(key.mStripNumber)) {
            const sChannelStripKey odd { STRIP_INPUT, static_cast<UBYTE>(key.mStripNumber + 1) };
            if (!tracking.mNotifyKeys.contains(odd))
                tracking.mNotifyKeys.append(odd);
        }
        keys.append(key);
    }
    tracking.mNotifyPending = false;
    return keys;
}

// The caller must hold mNameDataLock and must have set mNotifyPending, or an error is reported.
// The result is a list of calls still to be made, so that the caller can make them after releasing
// its lock.
QList<sNameChangeEvent> cUINameColourManager::CreateNameChangeEvents()
{
    QMutexLocker locker(&mNameListenerLock);
    if (!mNameTracking.mNotifyPending)
        VX_REPORT_ERROR("Not tracking name changes");
    QList<sNameChangeEvent> events;
    for (const sChannelStripKey key : TakeNotifyKeys(mNameTracking)) {
        // Listeners are looked up under the strip's own entry, while NameOf below follows the
        // link. Listeners of linked input 5 are thus found at entry 5 and told the name of input
        // 4.
        const int entry = EntryOfKey(key, false, true);
        if (entry < 0)
            continue;
        const QString name = NameOf(key);
        // The event carries the key that changed, not the one the listener registered with. The
        // two can differ for the mains, where both types lead to the same entry.
        for (cNameChangeListener* listener : mEntries[static_cast<std::size_t>(entry)].mNameListeners)
            events.append({ listener, key, name });
    }
    return events;
}

QList<sColourChangeEvent> cUINameColourManager::CreateColourChangeEvents()
{
    QMutexLocker locker(&mColourListenerLock);
    if (!mColourTracking.mNotifyPending)
        VX_REPORT_ERROR("Not tracking colour changes");
    QList<sColourChangeEvent> events;
    for (const sChannelStripKey key : TakeNotifyKeys(mColourTracking)) {
        const int entry = EntryOfKey(key, false, true);
        if (entry < 0)
            continue;
        const eLCDBacklightColours colour = ColourOf(key);
        for (cColourChangeListener* listener : mEntries[static_cast<std::size_t>(entry)].mColourListeners)
            events.append({ listener, key, colour });
    }
    return events;
}

// Applies a whole batch under one lock, so a reader sees either all of its names or none.
// Unchanged names and unusable keys are skipped one by one without stopping the rest.
void cUINameColourManager::SetNames(const QList<sChannelNameSetting>& settings)
{
    QList<sNameChangeEvent> events;
    {
        QMutexLocker locker(&mNameDataLock);
        // Both flags are raised before any name is compared. CreateNameChangeEvents expects the
        // first even if no name turns out to differ.
        mNameTracking.mNotifyPending = true;
        mNameTracking.mSendPending = true;
        for (const sChannelNameSetting& setting : settings) {
            const eChannelStripType type = setting.mKey.mStripType;
            // Monitor names belong to the model; strips without a table have no name.
            if (type == STRIP_MONO_WEDGE || type == STRIP_STEREO_IEM || !TableOfType(type))
                continue;
            const int entry = EntryOfKey(setting.mKey, false);
            if (entry < 0)
                continue;
            QString& name = mEntries[static_cast<std::size_t>(entry)].mName;
            if (name == setting.mName)
                continue;
            name = setting.mName;
            AddKey(mNameTracking.mNotifyKeys, setting.mKey);
            AddKey(mNameTracking.mSendKeys, setting.mKey);
        }
        HandOver(mNameTracking, mOutgoingNames);
        events = CreateNameChangeEvents();
    }
    // The data and listener locks are free by now, so a listener may call GetName or add and
    // remove listeners from within NameChanged.
    for (const sNameChangeEvent& event : events)
        event.mListener->NameChanged(event.mKey, event.mName);
}

// Strip numbers count from 0 and the default names from 1, so input 0 becomes "1". Types outside
// the numbered range get the constructor's text instead.
void cUINameColourManager::ResetName(sChannelStripKey key)
{
    const int type = key.mStripType;
    const bool numbered = (type >= STRIP_INPUT && type <= STRIP_DCA) || type == STRIP_MIDI;
    SetName(key, numbered ? QString::number(key.mStripNumber + 1) : QStringLiteral("NoName"));
}

// Works like SetNames, with one difference: monitor strips are accepted, since their colours may
// be set from here.
void cUINameColourManager::SetColours(const QList<sChannelColourSetting>& settings)
{
    QList<sColourChangeEvent> events;
    {
        QMutexLocker locker(&mColourDataLock);
        mColourTracking.mNotifyPending = true;
        mColourTracking.mSendPending = true;
        for (const sChannelColourSetting& setting : settings) {
            if (!TableOfType(setting.mKey.mStripType))
                continue;
            const int entry = EntryOfKey(setting.mKey, false);
            if (entry < 0)
                continue;
            eLCDBacklightColours& colour = mEntries[static_cast<std::size_t>(entry)].mColour;
            if (colour == setting.mColour)
                continue;
            colour = setting.mColour;
            AddKey(mColourTracking.mNotifyKeys, setting.mKey);
            AddKey(mColourTracking.mSendKeys, setting.mKey);
        }
        HandOver(mColourTracking, mOutgoingColours);
        events = CreateColourChangeEvents();
    }
    for (const sColourChangeEvent& event : events)
        event.mListener->ColourChanged(event.mKey, event.mColour);
}

// Registers the listener once per entry, however often it is added. The current name is not
// reported on registration, so a caller that needs it must ask GetName.
void cUINameColourManager::AddNameChangeListener(cNameChangeListener* listener, sChannelStripKey key)
{
    const int entry = EntryOfKey(key, false, key.mStripType == STRIP_NONE);
    if (entry < 0 || !listener)
        return;
    QMutexLocker locker(&mNameListenerLock);
    QList<cNameChangeListener*>& listeners = mEntries[static_cast<std::size_t>(entry)].mNameListeners;
    if (!listeners.contains(listener))
        listeners.append(listener);
}

// Quiet lookup: removing with a key that has no entry, or a listener that was not registered, does
// nothing and reports nothing.
void cUINameColourManager::RemoveNameChangeListener(cNameChangeListener* listener, sChannelStripKey key)
{
    const int entry = EntryOfKey(key, false, true);
    if (entry < 0)
        return;
    QMutexLocker locker(&mNameListenerLock);
    mEntries[static_cast<std::size_t>(entry)].mNameListeners.removeAll(listener);
}

void cUINameColourManager::AddColourChangeListener(cColourChangeListener* listener, sChannelStripKey key)
{
    const int entry = EntryOfKey(key, false, key.mStripType == STRIP_NONE);
    if (entry < 0 || !listener)
        return;
    QMutexLocker locker(&mColourListenerLock);
    QList<cColourChangeListener*>& listeners = mEntries[static_cast<std::size_t>(entry)].mColourListeners;
    if (!listeners.contains(listener))
        listeners.append(listener);
}

void cUINameColourManager::RemoveColourChangeListener(cColourChangeListener* listener, sChannelStripKey key)
{
    const int entry = EntryOfKey(key, false, true);
    if (entry < 0)
        return;
    QMutexLocker locker(&mColourListenerLock);
    mEntries[static_cast<std::size_t>(entry)].mColourListeners.removeAll(listener);
}

void cUINameColourManager::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method >= kFirstParameterMethod && method < MethodOf(cParameterIndex(kNumberOfParameters))) {
        const sParameterInfo& info = ParameterTable()[IndexOf(cParameterMethod(method))];
        // Tested ahead of the payload checks so that the report can name the strip.
        if (message.GetLength() == 0) {
            VX_REPORT_ERROR("Empty %s message 0x%X for strip (%d, %d) dropped", info.mColour ? "colour" : "name", method,
                            static_cast<int>(info.mKey.mStripType), info.mKey.mStripNumber);
            return;
        }
        // What is passed on is what is kept: one colour byte, or a printable name in its field.
        if (info.mColour ? !CheckParameterPayload(mObjectName, message, sParameterRange::Raw(1))
                         : !CheckNamePayload(mObjectName, message, kNameLength, kMaxNameLength))
            return;
        if (info.mColour)
            ColourMessage(message, info.mEntry, info.mKey);
        else
            NameMessage(message, info.mEntry, info.mKey);
        // Reached only after the payload check has passed, and also when the value equals the
        // stored one: passing on does not depend on a change, unlike calling the listeners.
        InformValue(message, &message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

// No send key is added here, because EntrypointMessage passes the message on itself; queuing it
// too would send the name a second time on the next tick. For monitor names this is the only way
// in, as SetNames skips them.
void cUINameColourManager::NameMessage(const cVXNetMessage& message, int entry, sChannelStripKey key)
{
    QList<sNameChangeEvent> events;
    {
        QMutexLocker locker(&mNameDataLock);
        const QString received = NameFromMessage(message);
        QString& name = mEntries[static_cast<std::size_t>(entry)].mName;
        // An equal name stops here, so a value that comes back unchanged from the network does not
        // reach the listeners again.
        if (name != received) {
            mNameTracking.mNotifyPending = true;
            name = received;
            AddKey(mNameTracking.mNotifyKeys, key);
            events = CreateNameChangeEvents();
        }
    }
    for (const sNameChangeEvent& event : events)
        event.mListener->NameChanged(event.mKey, event.mName);
}

void cUINameColourManager::ColourMessage(const cVXNetMessage& message, int entry, sChannelStripKey key)
{
    QList<sColourChangeEvent> events;
    {
        QMutexLocker locker(&mColourDataLock);
        const auto received = static_cast<eLCDBacklightColours>(message.GetUBYTE(0));
        eLCDBacklightColours& colour = mEntries[static_cast<std::size_t>(entry)].mColour;
        // As with names, only a differing colour raises the flag, adds the key and builds events.
        if (colour != received) {
            mColourTracking.mNotifyPending = true;
            colour = received;
            AddKey(mColourTracking.mNotifyKeys, key);
            events = CreateColourChangeEvents();
        }
    }
    for (const sColourChangeEvent& event : events)
        event.mListener->ColourChanged(event.mKey, event.mColour);
}

namespace {

// Takes the queued keys when the queue's lock is free; nothing (and the flag kept) when it is not.
QList<sChannelStripKey> TakeOutgoingKeys(std::atomic<bool>& pending, QMutex& lock, QList<sChannelStripKey>& keys)
{
    if (!pending.load() || !lock.tryLock())
        return {};
    // The flag is cleared under the same lock under which HandOver raises it, so it cannot hide
    // keys appended later. The swap empties the queue in one step and keeps the lock time short
    // for HandOver, which waits for it.
    pending = false;
    QList<sChannelStripKey> taken;
    taken.swap(keys);
    lock.unlock();
    return taken;
}

} // namespace

void cUINameColourManager::SendNames()
{
    const QList<sChannelStripKey> keys = TakeOutgoingKeys(mOutgoingNames.mPending, mOutgoingNames.mLock, mOutgoingNames.mKeys);
    for (const sChannelStripKey key : keys) {
        QByteArray text;
        {
            // Held just long enough to copy the text, and taken after the outgoing lock has been
            // released. Taking it while still holding that lock would reverse the order used by
            // SetNames.
            QMutexLocker locker(&mNameDataLock);
            text = NameOf(key).toLatin1().left(kMaxNameLength);
        }
        cVXNetMessage& message = PrepareInform(mOutgoing, cParameterMethod(GetNameParameter(key)), kNameLength);
        // The whole field is written, with zeros after the text. As the text is cut to
        // kMaxNameLength, the last byte is always zero and ends the string.
        for (UWORD i = 0; i < kNameLength; ++i)
            message.SetUBYTE(i < text.size() ? static_cast<UBYTE>(text.at(i)) : 0, i);
        InformValue(message, nullptr);
    }
}

void cUINameColourManager::SendColours()
{
    const QList<sChannelStripKey> keys = TakeOutgoingKeys(mOutgoingColours.mPending, mOutgoingColours.mLock,
                                                          mOutgoingColours.mKeys);
    for (const sChannelStripKey key : keys) {
        eLCDBacklightColours colour = LCD_BACKLIGHT_OFF;
        {
            QMutexLocker locker(&mColourDataLock);
            colour = ColourOf(key);
        }
        // mOutgoing is refilled for every name and colour sent, so each message has to be handed
        // to InformValue before the next one is prepared.
        PrepareInform(mOutgoing, cParameterMethod(GetColourParameter(key)), 1).SetUBYTE(static_cast<UBYTE>(colour), 0);
        InformValue(mOutgoing, nullptr);
    }
}

void cUINameColourManager::ActionTick()
{
    // The two queues have separate locks and flags, so a name queue that is busy during this tick
    // does not hold back the colours.
    SendNames();
    SendColours();
}
