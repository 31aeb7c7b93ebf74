/*
 * Keeps an owner's list of claimed send points in step with each point's parent pointer. Claiming
 * looks the point up in the manager, sets the owner as its parent and lists it; releasing clears
 * the parent and empties the list. The manager of the latest claim is remembered, so that
 * destruction can also take the owner out of that manager's change and repatch queues.
 */
#include "console/routing/audiosendpointparent.h"

#include "console/routing/audiorecievepoint.h"
#include "console/routing/audiosendpoint.h"
#include "net/core/errorreport.h"

cAudioSendPointParent::cAudioSendPointParent(eAudioPointParentType type)
    : mParentType(type)
{
}

cAudioSendPointParent::~cAudioSendPointParent()
{
    cAudioSendPointParent::ReleaseSendPoints();
    // Null when nothing was ever claimed. ForgetParent takes the manager's task mutex, so
    // destruction waits here for a transaction running on another thread.
    if (mManager)
        mManager->ForgetParent(this);
}

void cAudioSendPointParent::ClaimSendPoint(eAudioSourceType type, UBYTE number,
                                           cAudioSendRecievePointManager* manager, bool repatch)
{
    if (!manager) {
        VX_REPORT_ERROR("No point manager to claim send point %u, %u from", static_cast<unsigned>(type), number);
        return;
    }
    mManager = manager;
    // An unknown pair yields the no-source point rather than null, so the point is used unchecked
    // and the placeholder is listed like any other.
    cAudioSendPoint* point = manager->GetSendPoint(type, number);
    point->SetParent(this, repatch);
    mSendPoints.append(point);
}

void cAudioSendPointParent::ReleaseSendPoints()
{
    while (!mSendPoints.isEmpty())
        mSendPoints.takeFirst()->SetParent(nullptr, false);
}

void cAudioSendPointParent::RepatchPoints()
{
}

QString cAudioSendPointParent::GetParentName() const
{
    return QString();
}

QList<cAudioSendRecievePointManager::sASRPMTask> cAudioSendPointParent::CreateUnassignTasks() const
{
    QList<cAudioSendRecievePointManager::sASRPMTask> tasks;
    tasks.reserve(mSendPoints.size());
    for (cAudioSendPoint* point : mSendPoints)
        tasks.append({ cAudioSendRecievePointManager::ASRPM_TASK_UNASSIGN_SOURCE, nullptr, point });
    return tasks;
}

void cAudioSendPointParent::PrintSendPoints() const
{
    VX_REPORT_ERROR("Number of Send Points: %d", static_cast<int>(mSendPoints.size()));
    int position = 1;
    for (cAudioSendPoint* point : mSendPoints) {
        VX_REPORT_ERROR("SendPoint %d, Desc: %s", position++, point->GetDescription().toLocal8Bit().constData());
        point->PrintRecievePoints();
    }
}
