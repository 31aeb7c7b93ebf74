// The role of an object that owns send points (a channel, an FX unit, a socket): it claims them
// from the point manager, becomes their parent, is told when their links changed and can be asked
// to re-establish its own internal patching. Mixed into the owners as a further base; a class
// that is also a cAudioRecievePointParent overrides RepatchPoints and GetParentName once for both.
//
// The points stay the manager's; the parent only lists them, in claim order.
#pragma once

#include "console/routing/audiopointparenttype.h"
#include "console/routing/audiosendrecievepointmanager.h"

#include <QList>
#include <QString>

class cAudioSendPoint;

class cAudioSendPointParent
{
public:
    explicit cAudioSendPointParent(eAudioPointParentType type);
    // Releases every claimed point and takes the parent off the manager's records.
    virtual ~cAudioSendPointParent();
    cAudioSendPointParent(const cAudioSendPointParent&) = delete;
    cAudioSendPointParent& operator=(const cAudioSendPointParent&) = delete;

    // Called at the end of a transaction that changed one of its points; the parent asks each
    // point HasChanged(this) to find which.
    virtual void SendPointsChanged() = 0;
    // Claims the point of (type, number) (the no-source point for an unknown pair). With repatch
    // set, a change of the point queues RepatchPoints before the transaction ends.
    virtual void ClaimSendPoint(eAudioSourceType type, UBYTE number, cAudioSendRecievePointManager* manager,
                                bool repatch);
    virtual void ReleaseSendPoints();
    // Restores the patching that depends on its points; nothing here.
    virtual void RepatchPoints();
    // The name its points are named after when it is a socket (location, direction and number);
    // empty here.
    virtual QString GetParentName() const;

    // One ASRPM_TASK_UNASSIGN_SOURCE task per claimed point, in list order.
    QList<cAudioSendRecievePointManager::sASRPMTask> CreateUnassignTasks() const;
    void PrintSendPoints() const;

    eAudioPointParentType GetParentType() const { return mParentType; }
    const QList<cAudioSendPoint*>& GetSendPoints() const { return mSendPoints; }

private:
    const eAudioPointParentType mParentType;
    QList<cAudioSendPoint*> mSendPoints;
    cAudioSendRecievePointManager* mManager = nullptr;
};
