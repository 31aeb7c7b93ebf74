// Carries the request for the legacy greeting onto the client connection thread: made on that
// thread's stack at the start of its run, so its slot runs there.
#pragma once

#include <QObject>

class cClientConnectionThread;

class cLegacyConnectionLauncher : public QObject
{
    Q_OBJECT
public:
    explicit cLegacyConnectionLauncher(cClientConnectionThread* thread);
    ~cLegacyConnectionLauncher() override;

public slots:
    void CreateLegacyConnection();

private:
    cClientConnectionThread* mThread;
};
