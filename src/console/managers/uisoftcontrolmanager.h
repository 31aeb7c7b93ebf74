// "UI Surface Soft Control Manager": the user interface's copy of the settings of the console's
// user keys (soft switches) and their LEDs (soft LEDs), which the surface's soft control object
// ("Surface Soft Controls") keeps. With S switches and L LEDs, parameter 0x1000 + i is switch i's
// setting, linked both ways with the surface's 0x1001 + S + L + i, and 0x1000 + S + j is LED j's,
// linked with 0x1001 + 2S + L + j; each carries the setting's message form.
//
// The soft-key setup page reads and changes settings here; a change goes to the surface on the
// next action tick, one from the surface is stored, told and passed on, never sent back. The
// settings are shared: a page keeps the one it got for as long as it uses it, also when a newer
// setting replaces it. Data lock before send lock; the tick only try-locks; listeners run with
// no lock held.
#pragma once

#include "model/surface/softsetting.h"
#include "net/core/netobject.h"
#include "net/records/surfacesoftcontrolsparameters.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <atomic>
#include <memory>
#include <vector>

class cUISoftControlSettingsChangeListener
{
public:
    virtual void SoftSwitchSettingChanged(UWORD index, const cSoftSetting* setting) = 0;
    virtual void SoftLEDSettingChanged(UWORD index, const cSoftSetting* setting) = 0;

protected:
    ~cUISoftControlSettingsChangeListener() = default;
};

class cUISoftControlManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr char kObjectName[] = "UI Surface Soft Control Manager";
    static constexpr auto& kSurfaceSoftControlsName = sSurfaceSoftControlsParameters::kObjectName;

    // Every switch and LED starts unassigned; the links bring the surface's settings.
    cUISoftControlManager(const char* name, const char* surfaceObjectName, UWORD numberOfSwitches,
                          UWORD numberOfLEDs);
    ~cUISoftControlManager() override;

    UWORD GetNumberOfSoftSwitches() const { return static_cast<UWORD>(mSwitches.size()); }
    UWORD GetNumberOfSoftLEDs() const { return static_cast<UWORD>(mLEDs.size()); }

    // An index beyond the count is reported and gives null.
    std::shared_ptr<const cSoftSetting> GetSoftSwitchSetting(UWORD index) const;
    std::shared_ptr<const cSoftSetting> GetSoftLEDSetting(UWORD index) const;
    // The caller keeps `setting`; a copy is stored. Every listener but `except` is told, then the
    // signal is emitted; an equal setting changes nothing.
    void SetSoftSwitchSetting(UWORD index, const cSoftSetting* setting, cUISoftControlSettingsChangeListener* except);
    void SetSoftLEDSetting(UWORD index, const cSoftSetting* setting, cUISoftControlSettingsChangeListener* except);

    void AddListener(cUISoftControlSettingsChangeListener* listener);
    void RemoveListener(cUISoftControlSettingsChangeListener* listener);

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;

signals:
    void SwitchSettingChanged(UWORD index);
    void LEDSettingChanged(UWORD index);

private:
    using tSettings = std::vector<std::shared_ptr<cSoftSetting>>;

    void SetSetting(bool led, UWORD index, const cSoftSetting* setting, cUISoftControlSettingsChangeListener* except);
    void SettingMessage(const cVXNetMessage& message, bool led, UWORD index);
    void Tell(bool led, UWORD index, const cSoftSetting* setting, cUISoftControlSettingsChangeListener* except);
    void SendSettings(const QList<UWORD>& indices, bool led);

    tSettings mSwitches;
    tSettings mLEDs;
    UWORD mFirstSwitchParameter = kFirstParameterMethod;
    UWORD mFirstLEDParameter;

    QList<UWORD> mSwitchChanges;
    QList<UWORD> mLEDChanges;
    std::atomic<bool> mSendPending { false };
    QList<cUISoftControlSettingsChangeListener*> mListeners;

    mutable QMutex mDataLock; // mSwitches, mLEDs
    QMutex mSendLock;         // mSwitchChanges, mLEDChanges, mSendPending
    QMutex mListenerLock;     // mListeners
    cVXNetMessage mOutgoing;
};
