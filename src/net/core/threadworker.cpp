#include "threadworker.h"

cThreadWorker::cThreadWorker()
    : QObject(nullptr)
{
}

cThreadWorker::~cThreadWorker() = default;

void cThreadWorker::InitOnThread()
{
}
