// How the surface root and its identification objects queue their links by name: on the system
// builder as optional links (an object a build lacks is given up with one report instead of holding
// the builder's queue), or, while a test has installed a recorder, into that recorder in call order.
#pragma once

#include "net/core/vxtypes.h"

#include <functional>

struct sSurfaceLink
{
    const char* mSourcePath = nullptr;
    UWORD mSourceMethod = 0;
    const char* mDestinationPath = nullptr;
    UWORD mDestinationMethod = 0;
    bool mBothDirections = false;
    UBYTE mUnlink = 0;
    UBYTE mSendCurrentValue = 0;
};

using tSurfaceLinkRecorder = std::function<void(const sSurfaceLink& link)>;

// Queues one link (or unlink).
void QueueSurfaceLink(const sSurfaceLink& link);
// Installs a recorder that takes every later link in place of the builder; an empty one removes it.
// Only while no surface object is being built or changed.
void SetSurfaceLinkRecorder(tSurfaceLinkRecorder recorder);
