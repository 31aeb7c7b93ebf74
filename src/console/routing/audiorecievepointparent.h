// The role of an object that owns receive points (a channel, an FX unit, a socket, the channel
// manager): the counterpart of cAudioSendPointParent (see there).
#pragma once

#include "console/routing/audiopointparenttype.h"
#include "console/routing/audiosendrecievepointmanager.h"

#include <QList>
#include <QString>

class cAudioRecievePoint;

class cAudioRecievePointParent
{
public:
    explicit cAudioRecievePointParent(eAudioPointParentType type);
    virtual ~cAudioRecievePointParent();
    cAudioRecievePointParent(const cAudioRecievePointParent&) = delete;
    cAudioRecievePointParent& operator=(const cAudioRecievePointParent&) = delete;

    virtual void RecievePointsChanged() = 0;
    virtual void ClaimRecievePoint(eAudioTargetType type, UBYTE number, cAudioSendRecievePointManager* manager,
                                   bool repatch);
    virtual void ReleaseRecievePoints();
    virtual void RepatchPoints();
    virtual QString GetParentName() const;

    // One ASRPM_TASK_UNASSIGN_TARGET task per claimed point, in list order.
    QList<cAudioSendRecievePointManager::sASRPMTask> CreateUnassignTasks() const;
    void PrintRecievePoints() const;

    eAudioPointParentType GetParentType() const { return mParentType; }
    const QList<cAudioRecievePoint*>& GetRecievePoints() const { return mRecievePoints; }

private:
    const eAudioPointParentType mParentType;
    QList<cAudioRecievePoint*> mRecievePoints;
    cAudioSendRecievePointManager* mManager = nullptr;
};
