/*
 * Keeps the list of receive points that one owner has claimed and ties each point's parent pointer
 * to that list. ClaimRecievePoint fetches a point from the manager and adds it;
 * ReleaseRecievePoints clears the parents and empties the list. The manager of the latest claim is
 * remembered so that the destructor can sign off there.
 */
#include "console/routing/audiorecievepointparent.h"

#include "console/routing/audiorecievepoint.h"
#include "console/routing/audiosendpoint.h"
#include "net/core/errorreport.h"

cAudioRecievePointParent::cAudioRecievePointParent(eAudioPointParentType type)
    : mParentType(type)
{
}

cAudioRecievePointParent::~cAudioRecievePointParent()
{
    // Qualified, because a virtual call in a destructor no longer reaches an override. The points
    // must drop their parent before it is gone.
    cAudioRecievePointParent::ReleaseRecievePoints();
    if (mManager)
        mManager->ForgetParent(this);
}

void cAudioRecievePointParent::ClaimRecievePoint(eAudioTargetType type, UBYTE number,
                                                 cAudioSendRecievePointManager* manager, bool repatch)
{
    if (!manager) {
        VX_REPORT_ERROR("No point manager to claim receive point %u, %u from", static_cast<unsigned>(type), number);
        return;
    }
    mManager = manager;
    cAudioRecievePoint* point = manager->GetRecievePoint(type, number);
    point->SetParent(this, repatch);
    mRecievePoints.append(point);
}

void cAudioRecievePointParent::ReleaseRecievePoints()
{
    // Each point leaves the list before its parent is cleared, so code run by SetParent no longer
    // finds it here.
    while (!mRecievePoints.isEmpty())
        mRecievePoints.takeFirst()->SetParent(nullptr, false);
}

void cAudioRecievePointParent::RepatchPoints()
{
}

QString cAudioRecievePointParent::GetParentName() const
{
    return QString();
}

QList<cAudioSendRecievePointManager::sASRPMTask> cAudioRecievePointParent::CreateUnassignTasks() const
{
    QList<cAudioSendRecievePointManager::sASRPMTask> tasks;
    tasks.reserve(mRecievePoints.size());
    for (cAudioRecievePoint* point : mRecievePoints)
        tasks.append({ cAudioSendRecievePointManager::ASRPM_TASK_UNASSIGN_TARGET, point, nullptr });
    return tasks;
}

void cAudioRecievePointParent::PrintRecievePoints() const
{
    VX_REPORT_ERROR("Number of Recieve Points: %d", static_cast<int>(mRecievePoints.size()));
    int position = 1;
    for (cAudioRecievePoint* point : mRecievePoints) {
        VX_REPORT_ERROR("RecievePoint %d, Desc: %s", position++, point->GetDescription().toLocal8Bit().constData());
        point->PrintSendPoint();
    }
}
