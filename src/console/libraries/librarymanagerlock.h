// The lock of every library manager operation: the registry lock first, then the manager's
// recursive mutex. The pump holds the registry lock while it delivers, so taking the two in this
// order on every thread means neither thread can hold the mutex while waiting for the registry.
#pragma once

#include "console/libraries/librarymanager.h"
#include "net/core/registryrouter.h"

#include <QMutexLocker>

class cLibraryManager::cOperationLock
{
public:
    explicit cOperationLock(cLibraryManager* manager)
        : mLibrary(&manager->mLibraryMutex)
    {
    }

private:
    cRegistryLocker mRegistry;
    QMutexLocker<QRecursiveMutex> mLibrary;
};

// The reports of a key that is missing, or taken, at its location, or whose change its file
// could not take.
void ReportLibraryNotFound(const sLibraryKey& key);
void ReportLibraryNotWritten(const sLibraryKey& key);
void ReportLibraryNotUnique(const sLibraryKey& key);
