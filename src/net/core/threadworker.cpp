/*
 * Makes the worker without a parent, since Qt refuses to move an object that has one to another
 * thread.
 */
#include "net/core/threadworker.h"

cThreadWorker::cThreadWorker()
    : QObject(nullptr)
{
}

cThreadWorker::~cThreadWorker() = default;

void cThreadWorker::InitOnThread()
{
}
