/*
 * Routes each link either to one process-wide recorder, when that holds a target, or to the
 * builder's optional linking command.
 */
#include "model/surface/surfacelinkqueue.h"

#include "net/core/systembuilder.h"

#include <utility>

namespace {

tSurfaceLinkRecorder& SurfaceLinkRecorder()
{
    // Constructed on the first call, so code running during static initialisation also finds it
    // ready.
    static tSurfaceLinkRecorder recorder;
    return recorder;
}

} // namespace

void QueueSurfaceLink(const sSurfaceLink& link)
{
    if (const tSurfaceLinkRecorder& recorder = SurfaceLinkRecorder()) {
        recorder(link);
        return;
    }
    AddOptionalParameterLinkingCommand(link.mSourcePath, cParameterMethod(link.mSourceMethod), link.mDestinationPath,
                                       cParameterMethod(link.mDestinationMethod), link.mBothDirections, link.mUnlink,
                                       link.mSendCurrentValue);
}

void SetSurfaceLinkRecorder(tSurfaceLinkRecorder recorder)
{
    SurfaceLinkRecorder() = std::move(recorder);
}
