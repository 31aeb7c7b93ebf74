/*
 * Relays the thread object's CreateLegacyConnectionSignal back to its CreateLegacyConnection
 * through a separate receiver. Qt picks the slot's thread by the receiver's affinity, and a
 * QThread object itself belongs to the thread that made it.
 */
#include "net/transport/legacyconnectionlauncher.h"

#include "net/transport/clientconnectionthread.h"

cLegacyConnectionLauncher::cLegacyConnectionLauncher(cClientConnectionThread* thread)
    : QObject(nullptr)
    , mThread(thread)
{
    connect(mThread, &cClientConnectionThread::CreateLegacyConnectionSignal, this,
            &cLegacyConnectionLauncher::CreateLegacyConnection);
}

cLegacyConnectionLauncher::~cLegacyConnectionLauncher() = default;

void cLegacyConnectionLauncher::CreateLegacyConnection()
{
    mThread->CreateLegacyConnection();
}
