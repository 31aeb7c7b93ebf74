// What a channel needs of an FX unit of the effects rack when it inserts the unit: the tasks that
// take the unit out of the inserts its outputs feed, so that a unit is inserted in one place only.
// The FX unit (the parent of its input receive points and output send points, of parent type
// PARENT_FX_UNIT) implements this interface; the channel finds it as the parent of the point its
// insert send is to feed.
#pragma once

#include "console/routing/audiosendrecievepointmanager.h"

#include <QList>

class cAudioSendPointParent;

class cFXUnitInsertTasks
{
public:
    virtual QList<cAudioSendRecievePointManager::sASRPMTask> CreateUnassignInsertReturnTasks() const = 0;

protected:
    ~cFXUnitInsertTasks() = default;
};

// The tasks of a unit whose outputs are the send points of `outputs`: one unassign-target task for
// every insert-return receive point (target types 2 and 4 to 13) that one of them feeds, in the
// order of the send points and of their receive points.
QList<cAudioSendRecievePointManager::sASRPMTask> CreateUnassignInsertReturnTasks(const cAudioSendPointParent& outputs);
