// What a send point and a receive point share: the point manager, the channel strip key with the
// name-change registration that follows it, the three cached texts, the parent with its repatch
// flag, and the changed flag that the parent reads. Everything but the changed flag is guarded by
// the manager's task mutex.
#pragma once

#include "console/routing/audiopointparenttype.h"
#include "net/records/channelstripkey.h"

#include <QString>
#include <atomic>
#include <functional>

class cAudioSendRecievePointManager;
class cNameChangeListener;

template <typename tParent>
class cAudioPointBase
{
public:
    cAudioSendRecievePointManager* GetManager() const { return mManager; }
    QString GetDescription() const;
    QString GetShortDescription() const;
    QString GetParentBasedName() const;
    sChannelStripKey GetChannelStripKey() const;
    tParent* GetParent() const;
    eAudioPointParentType GetParentType() const;
    // Whether the links changed in the last transaction; cleared when the asker is the parent.
    bool HasChanged(const tParent* asker);

protected:
    explicit cAudioPointBase(cAudioSendRecievePointManager* manager)
        : mManager(manager)
    {
    }
    ~cAudioPointBase() = default;

    // The first key, with its registration (construction only).
    void InitialiseChannelStripKey(sChannelStripKey key, cNameChangeListener* listener);
    // Removes the registration of the present key (destruction).
    void UnregisterNameListener(cNameChangeListener* listener);
    // Stores a new key and moves the registration; false when the key is the same.
    bool MoveChannelStripKey(sChannelStripKey key, cNameChangeListener* listener);
    // Makes a text under the task mutex and stores it; false (and no text) when it is unchanged.
    bool RefreshText(QString& stored, const std::function<QString()>& create, QString& text);
    // Stores the parent (a second one is reported and replaces the first) and the repatch flag;
    // true when the new parent is a socket, whose name the point then takes.
    bool StoreParent(tParent* parent, bool repatch);

    bool mRepatchParent = false;
    std::atomic<bool> mChanged { false };
    tParent* mParent = nullptr;
    sChannelStripKey mChannelStripKey;
    QString mDescription;
    QString mShortDescription;
    QString mParentBasedName;
    cAudioSendRecievePointManager* const mManager;
};

class cAudioSendPointParent;
class cAudioRecievePointParent;
extern template class cAudioPointBase<cAudioSendPointParent>;
extern template class cAudioPointBase<cAudioRecievePointParent>;
