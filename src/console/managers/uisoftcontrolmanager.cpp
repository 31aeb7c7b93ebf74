/*
 * Holds one setting per soft switch and soft LED and keeps it equal to the surface's through
 * linked parameters. A local change passes through SetSetting, which stores a copy, notes the
 * index and tells the listeners; ActionTick later sends the noted indices. A change from the
 * network enters at EntrypointMessage and goes through SettingMessage, which stores and tells it
 * without noting it for the tick. Both vectors keep the size the constructor gave them, and their
 * pointers are replaced under the data lock.
 */
#include "console/managers/uisoftcontrolmanager.h"

#include "net/core/errorreport.h"
#include "net/core/systembuilder.h"

#include <QMutexLocker>

cUISoftControlManager::cUISoftControlManager(const char* name, const char* surfaceObjectName, UWORD numberOfSwitches,
                                             UWORD numberOfLEDs)
    : QObject(nullptr)
    , cNetObject(name, static_cast<UWORD>(numberOfSwitches + numberOfLEDs), true, false)
    , mFirstLEDParameter(MethodOf(cParameterIndex(numberOfSwitches)))
{
    // Every parameter is a value: the soft switches' and soft LEDs' settings.
    MarkParameterKinds();
    // Each slot gets an object at once, because SetSetting and SettingMessage compare with the
    // stored setting without testing the pointer for null.
    for (UWORD i = 0; i < numberOfSwitches; ++i)
        mSwitches.push_back(std::make_shared<cUnusedSoftSetting>());
    for (UWORD j = 0; j < numberOfLEDs; ++j)
        mLEDs.push_back(std::make_shared<cUnusedSoftSetting>());

    // With 4 switches and 2 LEDs, switch 1 is 0x1001 here and 0x1001 + 4 + 2 + 1 = 0x1008 on the
    // surface; LED 1 is 0x1005 here and 0x1001 + 8 + 2 + 1 = 0x100C there.
    const UWORD s = numberOfSwitches;
    const UWORD l = numberOfLEDs;
    for (UWORD i = 0; i < s; ++i)
        AddOptionalParameterLinkingCommand(surfaceObjectName,
                                           cParameterMethod(sSoftControlsLayout::SwitchSettingMethod(s, l, i)),
                                           mObjectName, cParameterMethod(mFirstSwitchParameter + i), true, 0, 0xFF);
    for (UWORD j = 0; j < l; ++j)
        AddOptionalParameterLinkingCommand(surfaceObjectName,
                                           cParameterMethod(sSoftControlsLayout::LEDSettingMethod(s, l, j)),
                                           mObjectName, cParameterMethod(mFirstLEDParameter + j), true, 0, 0xFF);
}

cUISoftControlManager::~cUISoftControlManager()
{
    Unregister();
}

std::shared_ptr<const cSoftSetting> cUISoftControlManager::GetSoftSwitchSetting(UWORD index) const
{
    QMutexLocker locker(&mDataLock);
    if (index >= mSwitches.size()) {
        VX_REPORT_ERROR("Soft switch index %d greater than total number of soft switches %d", index,
                        static_cast<int>(mSwitches.size()));
        return nullptr;
    }
    // The shared pointer is copied while the lock is held, so the caller's setting lives on even
    // if the slot is given another one right afterwards.
    return mSwitches[index];
}

std::shared_ptr<const cSoftSetting> cUISoftControlManager::GetSoftLEDSetting(UWORD index) const
{
    QMutexLocker locker(&mDataLock);
    if (index >= mLEDs.size()) {
        VX_REPORT_ERROR("Soft switch index %d greater than total number of soft switches %d", index,
                        static_cast<int>(mLEDs.size()));
        return nullptr;
    }
    return mLEDs[index];
}

void cUISoftControlManager::SetSoftSwitchSetting(UWORD index, const cSoftSetting* setting,
                                                 cUISoftControlSettingsChangeListener* except)
{
    SetSetting(false, index, setting, except);
}

void cUISoftControlManager::SetSoftLEDSetting(UWORD index, const cSoftSetting* setting,
                                              cUISoftControlSettingsChangeListener* except)
{
    SetSetting(true, index, setting, except);
}

void cUISoftControlManager::SetSetting(bool led, UWORD index, const cSoftSetting* setting,
                                       cUISoftControlSettingsChangeListener* except)
{
    {
        QMutexLocker locker(&mDataLock);
        tSettings& settings = led ? mLEDs : mSwitches;
        if (index >= settings.size()) {
            VX_REPORT_ERROR(led ? "Soft LED index %d greater than total number of soft switches %d"
                                : "Soft switch index %d greater than total number of soft switches %d",
                            index, static_cast<int>(settings.size()));
            return;
        }
        if (!setting) {
            VX_REPORT_ERROR("No setting given for soft %s %d", led ? "LED" : "switch", index);
            return;
        }
        // An equal setting ends here: nobody is told and nothing is queued, so a listener that
        // writes back the value it was just told does not start a loop.
        if (*settings[index] == *setting)
            return;
        // The slot gets a new object instead of having the old one altered, since a page may still
        // hold the old one through its shared pointer.
        settings[index].reset(setting->Clone());
        // Taken inside the data lock, which fixes the order of the two. Code that holds the send
        // lock must therefore not ask for the data lock, or two threads could wait for each other.
        QMutexLocker sendLocker(&mSendLock);
        QList<UWORD>& changes = led ? mLEDChanges : mSwitchChanges;
        // An index is listed once however often it changes before the tick. Three changes of
        // switch 5 give one message with the last setting, because SendSettings reads the setting
        // only when it sends.
        if (!changes.contains(index))
            changes.append(index);
        mSendPending = true;
    }
    // Called after the data lock is released: the mutex is not recursive, so a listener that asked
    // for a setting would otherwise block itself.
    Tell(led, index, setting, except);
}

void cUISoftControlManager::Tell(bool led, UWORD index, const cSoftSetting* setting,
                                 cUISoftControlSettingsChangeListener* except)
{
    QList<cUISoftControlSettingsChangeListener*> listeners;
    {
        QMutexLocker locker(&mListenerLock);
        // The loop runs over a copy, so a listener can add or remove listeners from within its
        // callback without blocking on this lock.
        listeners = mListeners;
    }
    for (cUISoftControlSettingsChangeListener* listener : listeners) {
        if (listener == except)
            continue;
        if (led)
            listener->SoftLEDSettingChanged(index, setting);
        else
            listener->SoftSwitchSettingChanged(index, setting);
    }
    // The signal knows no exception: a page passed as `except` still gets it if it is connected.
    if (led)
        emit LEDSettingChanged(index);
    else
        emit SwitchSettingChanged(index);
}

void cUISoftControlManager::AddListener(cUISoftControlSettingsChangeListener* listener)
{
    QMutexLocker locker(&mListenerLock);
    if (listener && !mListeners.contains(listener))
        mListeners.append(listener);
}

void cUISoftControlManager::RemoveListener(cUISoftControlSettingsChangeListener* listener)
{
    QMutexLocker locker(&mListenerLock);
    // Removing one occurrence is enough, as AddListener never stores a listener twice.
    mListeners.removeOne(listener);
}

void cUISoftControlManager::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    // With 4 switches and 2 LEDs, 0x1000 to 0x1003 are switches and 0x1004 to 0x1005 are LEDs;
    // other methods go to the base class. The sizes are read without the lock because they do not
    // change after construction.
    if (method >= mFirstSwitchParameter && method < mFirstSwitchParameter + mSwitches.size()) {
        SettingMessage(message, false, static_cast<UWORD>(method - mFirstSwitchParameter));
        return;
    }
    if (method >= mFirstLEDParameter && method < mFirstLEDParameter + mLEDs.size()) {
        SettingMessage(message, true, static_cast<UWORD>(method - mFirstLEDParameter));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cUISoftControlManager::SettingMessage(const cVXNetMessage& message, bool led, UWORD index)
{
    std::shared_ptr<cSoftSetting> received(CreateSoftSettingFromMessage(message));
    // A message that yields no setting is dropped whole: the stored setting stays and nothing is
    // passed on.
    if (!received)
        return;
    bool changed = false;
    {
        QMutexLocker locker(&mDataLock);
        std::shared_ptr<cSoftSetting>& stored = (led ? mLEDs : mSwitches)[index];
        changed = *stored != *received;
        // The object was made here from the message, so it is stored without a clone. The index is
        // not added to the change lists, which keeps the tick from sending it back.
        if (changed)
            stored = received;
    }
    if (changed)
        Tell(led, index, received.get(), nullptr);
    // The others are told the setting as read (its own bytes), with the writer's address kept
    // so that the writer is skipped.
    cVXNetMessage kept(message);
    received->Pack(kept);
    InformValue(kept, &kept);
}

void cUISoftControlManager::SendSettings(const QList<UWORD>& indices, bool led)
{
    for (const UWORD index : indices) {
        std::shared_ptr<const cSoftSetting> setting = led ? GetSoftLEDSetting(index) : GetSoftSwitchSetting(index);
        if (!setting)
            continue;
        // Packed first, because PrepareInform is given the length that packing leaves in the
        // message.
        setting->Pack(mOutgoing);
        PrepareInform(mOutgoing, cParameterMethod(static_cast<UWORD>((led ? mFirstLEDParameter : mFirstSwitchParameter) + index)),
                      mOutgoing.GetLength());
        InformValue(mOutgoing, nullptr);
    }
}

void cUISoftControlManager::ActionTick()
{
    // The flag is tested first, so an idle tick does not touch the lock. If the lock is busy the
    // flag stays set and a later tick sends the changes.
    if (!mSendPending.load() || !mSendLock.tryLock())
        return;
    QList<UWORD> switches;
    QList<UWORD> leds;
    switches.swap(mSwitchChanges);
    leds.swap(mLEDChanges);
    // Cleared under the same lock that guards the lists, so a change made after the swap sets it
    // again and is not lost.
    mSendPending = false;
    // Released before sending, since SendSettings takes the data lock through the getters.
    mSendLock.unlock();
    SendSettings(switches, false);
    SendSettings(leds, true);
}
