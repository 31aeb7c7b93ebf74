/*
 * Implements the state that send and receive points share, as one template built for the two
 * parent types at the end. The readers go through the manager's task mutex and return copies,
 * while the helpers pair each change with its follow-up: a new key moves the name registration, a
 * new text is compared before it is stored. The helpers emit nothing; their bool results tell the
 * derived point whether to go on.
 */
#include "console/routing/audiopointbase.h"

#include "console/routing/audiorecievepointparent.h"
#include "console/routing/audiosendpointparent.h"
#include "console/routing/audiosendrecievepointmanager.h"
#include "console/routing/channelnamesource.h"
#include "net/core/errorreport.h"

#include <QMutexLocker>

template <typename tParent>
QString cAudioPointBase<tParent>::GetDescription() const
{
    QMutexLocker lock(&mManager->GetTaskMutex());
    return mDescription;
}

template <typename tParent>
QString cAudioPointBase<tParent>::GetShortDescription() const
{
    QMutexLocker lock(&mManager->GetTaskMutex());
    return mShortDescription;
}

template <typename tParent>
QString cAudioPointBase<tParent>::GetParentBasedName() const
{
    QMutexLocker lock(&mManager->GetTaskMutex());
    return mParentBasedName;
}

template <typename tParent>
sChannelStripKey cAudioPointBase<tParent>::GetChannelStripKey() const
{
    QMutexLocker lock(&mManager->GetTaskMutex());
    return mChannelStripKey;
}

template <typename tParent>
tParent* cAudioPointBase<tParent>::GetParent() const
{
    QMutexLocker lock(&mManager->GetTaskMutex());
    return mParent;
}

template <typename tParent>
eAudioPointParentType cAudioPointBase<tParent>::GetParentType() const
{
    QMutexLocker lock(&mManager->GetTaskMutex());
    return mParent ? mParent->GetParentType() : PARENT_NONE;
}

template <typename tParent>
bool cAudioPointBase<tParent>::HasChanged(const tParent* asker)
{
    // The old value is read before the clear, so the parent gets true once and then false until
    // the next change; a null or other asker leaves the flag standing.
    const bool changed = mChanged.load();
    if (asker && asker == GetParent())
        mChanged = false;
    return changed;
}

template <typename tParent>
void cAudioPointBase<tParent>::InitialiseChannelStripKey(sChannelStripKey key, cNameChangeListener* listener)
{
    mChannelStripKey = key;
    if (cChannelNameSource* names = mManager->GetChannelNameSource(); names && !key.IsEmpty())
        names->AddNameChangeListener(listener, key);
}

template <typename tParent>
void cAudioPointBase<tParent>::UnregisterNameListener(cNameChangeListener* listener)
{
    // The registration was made under this key, so it has to be removed under the same one; an
    // empty key never had one.
    if (cChannelNameSource* names = mManager->GetChannelNameSource(); names && !mChannelStripKey.IsEmpty())
        names->RemoveNameChangeListener(listener, mChannelStripKey);
}

template <typename tParent>
bool cAudioPointBase<tParent>::MoveChannelStripKey(sChannelStripKey key, cNameChangeListener* listener)
{
    sChannelStripKey old;
    {
        QMutexLocker lock(&mManager->GetTaskMutex());
        if (key == mChannelStripKey)
            return false;
        old = mChannelStripKey;
        mChannelStripKey = key;
    }
    // Outside the task mutex: the name source takes its own locks.
    if (cChannelNameSource* names = mManager->GetChannelNameSource()) {
        // Going from an empty key to a real one only adds a registration, and the reverse only
        // removes one.
        if (!old.IsEmpty())
            names->RemoveNameChangeListener(listener, old);
        if (!key.IsEmpty())
            names->AddNameChangeListener(listener, key);
    }
    return true;
}

template <typename tParent>
bool cAudioPointBase<tParent>::RefreshText(QString& stored, const std::function<QString()>& create, QString& text)
{
    QMutexLocker lock(&mManager->GetTaskMutex());
    // create() runs with the mutex held and the receive point's text makers lock it again, so the
    // mutex must be recursive. text is filled in even when false is returned.
    text = create();
    if (text == stored)
        return false;
    stored = text;
    return true;
}

template <typename tParent>
bool cAudioPointBase<tParent>::StoreParent(tParent* parent, bool repatch)
{
    QMutexLocker lock(&mManager->GetTaskMutex());
    if (parent && mParent)
        VX_REPORT_ERROR("Parent already set");
    mParent = parent;
    mRepatchParent = repatch;
    return parent && parent->GetParentType() == PARENT_SOCKET;
}

// The bodies above are visible only here and the header declares these two extern, so another
// parent type needs a line in both places.
template class cAudioPointBase<cAudioSendPointParent>;
template class cAudioPointBase<cAudioRecievePointParent>;
