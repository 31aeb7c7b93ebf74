// A worker object of a long-running service (event logger, lost-communications sender and
// receiver). A cThreadController moves it to a thread of its own; its InitOnThread() runs there
// as soon as the thread starts, and it is deleted on that thread when the thread finishes.
// Other threads reach it only through queued signals.
#pragma once

#include <QObject>

class cThreadWorker : public QObject
{
    Q_OBJECT
public:
    cThreadWorker();
    ~cThreadWorker() override;

public slots:
    // The worker's own start-up on its thread (files, timers, sockets). Empty in the base.
    virtual void InitOnThread();
};
