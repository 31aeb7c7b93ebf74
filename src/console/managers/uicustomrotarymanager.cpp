/*
 * Keeps the two settings behind one lock and a send flag for each behind another. A change made
 * through SetCustomRotarySetting is stored, flagged and announced at once, while its network
 * message waits for ActionTick, which reads the setting afresh as it sends. A message from the
 * network takes the other path through EntrypointMessage: it is stored and passed on straight away
 * and raises no send flag. On both paths the signal goes out after the setting lock is released,
 * and only when the setting differs.
 */
#include "console/managers/uicustomrotarymanager.h"

#include "net/core/errorreport.h"
#include "net/core/systembuilder.h"

#include <QMutexLocker>

namespace {

constexpr UWORD kChannelSettingLength = 3;

} // namespace

cUICustomRotaryManager::cUICustomRotaryManager(const char* name)
    : QObject(nullptr)
    , cNetObject(name, kNumberOfRotaries, true, false)
{
    // Every parameter is a value: the two rotaries' settings.
    MarkParameterKinds();
    for (UWORD id = 0; id < kNumberOfRotaries; ++id)
        AddOptionalParameterLinkingCommand(kBankSwitcherManagerName, kBankSwitcherManagerFirstMethod + id, mObjectName,
                                           kFirstMethod + id, true, 0, 0xFF);
}

cUICustomRotaryManager::~cUICustomRotaryManager()
{
    Unregister();
}

bool cUICustomRotaryManager::IsValidId(eCustomRotaryId id)
{
    if (id >= 0 && id < kNumberOfRotaries)
        return true;
    VX_REPORT_ERROR("Unknown Custom Rotary ID %d", static_cast<int>(id));
    return false;
}

sCustomRotarySetting cUICustomRotaryManager::GetCustomRotarySetting(eCustomRotaryId id) const
{
    if (!IsValidId(id))
        return {};
    QMutexLocker locker(&mSettingsLock);
    return mSettings[static_cast<std::size_t>(id)];
}

void cUICustomRotaryManager::SetCustomRotarySetting(eCustomRotaryId id, const sCustomRotarySetting& setting)
{
    if (!IsValidId(id))
        return;
    {
        QMutexLocker locker(&mSettingsLock);
        sCustomRotarySetting& stored = mSettings[static_cast<std::size_t>(id)];
        // With mode 1 stored, mode 1 with another key compares equal, so the new key is neither
        // stored, sent nor announced.
        if (stored == setting)
            return;
        stored = setting;
        SignalChangesToNetwork(id);
    }
    // The locker's scope has ended here, so a directly connected slot can call
    // GetCustomRotarySetting, which takes the same lock.
    emit CustomRotarySetingChanged(id, setting);
}

void cUICustomRotaryManager::SignalChangesToNetwork(eCustomRotaryId id)
{
    if (!IsValidId(id))
        return;
    QMutexLocker locker(&mSendLock);
    mSend[static_cast<std::size_t>(id)] = true;
    mSendPending = true;
}

void cUICustomRotaryManager::ActionTick()
{
    // If the lock is busy, mSendPending stays set and a later tick tries again.
    if (!mSendPending.load() || !mSendLock.tryLock())
        return;
    // The flags are copied and cleared under the send lock, and the messages are built after its
    // release. Building one takes the setting lock; holding the send lock meanwhile would reverse
    // the order used by SetCustomRotarySetting and could deadlock. Several changes to one rotary
    // between two ticks leave one flag, so one message with the newest setting goes out.
    const std::array<bool, kNumberOfRotaries> send = mSend;
    mSend = {};
    mSendPending = false;
    mSendLock.unlock();
    for (UWORD id = 0; id < kNumberOfRotaries; ++id)
        if (send[id])
            SendCustomRotarySettingMessage(static_cast<eCustomRotaryId>(id));
}

void cUICustomRotaryManager::SendCustomRotarySettingMessage(eCustomRotaryId id)
{
    const sCustomRotarySetting setting = GetCustomRotarySetting(id);
    if (setting.mMode < 0 || setting.mMode > kLastMode) {
        VX_REPORT_ERROR("Unknown Custom Rotary Mode %d", static_cast<int>(setting.mMode));
        return;
    }
    const bool channel = setting.mMode == CUSTOM_ROTARY_MODE_CHANNEL;
    PrepareInform(mOutgoing, cParameterMethod(static_cast<UWORD>(kFirstMethod + id)), channel ? kChannelSettingLength : 1);
    mOutgoing.SetUBYTE(static_cast<UBYTE>(setting.mMode), 0);
    if (channel) {
        mOutgoing.SetUBYTE(static_cast<UBYTE>(setting.mKey.mStripType & 0xFF), 1);
        mOutgoing.SetUBYTE(setting.mKey.mStripNumber, 2);
    }
    InformValue(mOutgoing, nullptr);
}

void cUICustomRotaryManager::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method >= kFirstMethod && method < kFirstMethod + kNumberOfRotaries) {
        // The method's distance from kFirstMethod is the rotary id: kFirstMethod + 1 gives id 1.
        NewCustomRotarySettingMessage(message, static_cast<eCustomRotaryId>(method - kFirstMethod));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cUICustomRotaryManager::NewCustomRotarySettingMessage(cVXNetMessage& message, eCustomRotaryId id)
{
    const UBYTE mode = message.GetLength() > 0 ? message.GetUBYTE(0) : 0;
    // The length is tested before bytes 1 and 2 are read: 2 bytes in mode 2 are dropped, 1 byte in
    // mode 1 is enough.
    if (message.GetLength() == 0
        || (mode == CUSTOM_ROTARY_MODE_CHANNEL && message.GetLength() < kChannelSettingLength)) {
        VX_REPORT_ERROR("Custom rotary %d setting of %u bytes dropped", static_cast<int>(id), message.GetLength());
        return;
    }
    sCustomRotarySetting setting;
    setting.mMode = static_cast<eCustomRotaryMode>(mode);
    if (mode == CUSTOM_ROTARY_MODE_CHANNEL)
        setting.mKey = { static_cast<eChannelStripType>(message.GetUBYTE(1)), message.GetUBYTE(2) };
    else if (mode > kLastMode)
        VX_REPORT_ERROR("Unknown Custom Rotary Mode %d", mode);

    bool changed = false;
    {
        QMutexLocker locker(&mSettingsLock);
        sCustomRotarySetting& stored = mSettings[static_cast<std::size_t>(id)];
        changed = !(stored == setting);
        // Stored even when equal, so that outside mode 2 the default key replaces any key left in
        // the entry.
        stored = setting;
    }
    if (changed)
        emit CustomRotarySetingChanged(id, setting);
    // The others are told the setting as kept: the mode, and for a channel its key.
    const UWORD kept = mode == CUSTOM_ROTARY_MODE_CHANNEL ? kChannelSettingLength : 1;
    if (message.GetLength() > kept)
        message.SetLength(kept);
    InformValue(message, &message);
}
