// Harness for tests of network objects: a router and builder for one test, posting, draining the
// ring on the test thread (or a running pump), tick passes, a probe object that records what it
// receives, and a capture of error reports and events.
#pragma once

#include "net/core/netobject.h"
#include "net/core/networktransport.h"
#include "net/core/registryrouter.h"
#include "net/core/syscallthread.h"

#include <QMutex>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace vxtest {

// Makes the router and system builder of a test run (mode 1 unless told otherwise) and destroys
// them, with every object still registered, at the end of the scope. Objects the test made must
// be destroyed before this fixture.
class cTestRuntime
{
public:
    explicit cTestRuntime(int builderMode = 1);
    ~cTestRuntime();

    cRegistryRouter& Router() const { return *GetRegistryRouter(); }

    // Posts a message into the ring (as SendNetMessage does for connection id 0).
    void Post(const cVXNetMessage& message);
    // Delivers on the calling thread until the ring is empty (no pump thread must be running).
    // Returns the number of delivery rounds; stops after `maxRounds` to catch endless loops.
    int Drain(int maxRounds = 1000);
    // Posts M_REG_TICK and drains: one tick pass followed by its tock pass.
    void TickPass();
    // Subscribes `subscriber` (local) to `parameterMethod` of `source` under `informMethod`, then
    // drains.
    void Subscribe(const cNetObject& source, UWORD parameterMethod, const cNetObject& subscriber,
                   UWORD informMethod, UBYTE sendCurrent = 0);

    // A pump thread for tests that need one.
    void StartPump();
    void StopPump();
    // Waits until the ring is empty with a running pump; false on time-out.
    bool WaitUntilIdle(int timeoutMs = 5000);

private:
    std::unique_ptr<cSyscallThread> mPump;
    // A runtime made while another one lives (two fixtures in one test) sets the other's router
    // aside and makes it current again as it ends; runtimes end in the reverse order.
    sRegistryRun mOuter;
    cRegistryRouter* mRouter = nullptr;
};

// Builds a local message to `destination` with `method` and a payload.
cVXNetMessage MakeMessage(UWORD destination, UWORD method, const std::vector<UBYTE>& payload = {},
                          UWORD source = 0, UWORD connectionId = 0);
// The 10-byte subscription payload of M_OBJECT_ADD_TO_INFORM_LIST / REMOVE.
cVXNetMessage MakeSubscription(UWORD destination, UWORD method, UWORD subscriberConnection,
                               UWORD subscriberHandle, UWORD informMethod, UWORD parameterMethod,
                               UBYTE udp = 0, UBYTE sendCurrent = 0);

// A network object that records every message delivered to it. Subscription methods still go to
// the base so that it can be linked; `passOnParameters` makes a received parameter change inform
// its own subscribers, as a model object would.
class cRecordingProbe : public cNetObject
{
public:
    cRecordingProbe(const char* name, UWORD numberOfParameters = 1, bool passOnParameters = false);
    ~cRecordingProbe() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    std::vector<cVXNetMessage> Received() const;
    std::vector<cVXNetMessage> ReceivedWithMethod(UWORD method) const;
    int Count(UWORD method) const;
    void Clear();
    // Stored parameter value (first payload word) that UpdateNewObject sends back.
    void SetValue(UWORD value) { mValue = value; }
    int UpdateRequests() const { return mUpdateRequests; }

private:
    mutable QMutex mReceivedLock;
    std::vector<cVXNetMessage> mReceived;
    bool mPassOn;
    UWORD mValue = 0;
    int mUpdateRequests = 0;
};

// A transport that keeps what is sent to a peer's connection (any thread) and knows no host. It
// is installed while it exists, in place of the one installed before (a connection pool a fixture
// made): make it after the fixture.
class cPeerRecordingTransport : public cNetworkTransport
{
public:
    cPeerRecordingTransport();
    ~cPeerRecordingTransport() override;
    void SendMessage(const cVXNetMessage& message) override;
    void SendMessageUDP(const cVXNetMessage& message) override { SendMessage(message); }
    UWORD GetConnectionForHost(const char*, bool& opening) override
    {
        opening = false;
        return kNoConnection;
    }
    bool GetHostNameOfConnection(UWORD, char*, int) override { return false; }

    // What was sent to (connection, handle), in order.
    std::vector<cVXNetMessage> SentTo(UWORD connectionId, UWORD handle) const;
    void Clear();

private:
    cNetworkTransport* mInstalled;
    mutable QMutex mLock;
    std::vector<cVXNetMessage> mSent;
};

// Captures the lines handed to the event log by ReportError and ReportEvent while it exists.
class cReportCapture
{
public:
    cReportCapture();
    ~cReportCapture();
    QStringList Errors() const;
    QStringList Events() const;
    // Number of captured error lines that contain the text.
    int CountErrors(const QString& text) const;
    bool HasError(const QString& text) const { return CountErrors(text) > 0; }
    void Clear();
};

// Runs `body` while standard output goes to a temporary file; returns what was written.
QByteArray CaptureStdout(const std::function<void()>& body);
// The error reporter's console lines ("ERROR: ...") in captured output, and the lines that hold
// `alsoText` when it is given.
QStringList ErrorLines(const QByteArray& output, const QByteArray& alsoText = {});

} // namespace vxtest
