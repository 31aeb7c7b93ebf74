/*
 * Brings SIGTERM and SIGINT out of the signal handler into the Qt event loop over a socket pair.
 * The pair and the previous handlers are file-level variables, because a signal handler is given
 * no object pointer; a valid descriptor also marks that a manager is installed. The constructor
 * makes the pair and the notifier before it installs the handler, and the destructor restores the
 * old handlers before it closes the pair.
 */
#include "editor/app/unixsignalmanager.h"

#include "net/core/errorreport.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int gUnixSignalPipe[2] = { -1, -1 };
struct sigaction gUnixSignalOldTerm;
struct sigaction gUnixSignalOldInt;

// Async-signal-safe: one byte, the signal number, to the pipe.
void UnixSignalManagerHandler(int signalNumber)
{
    // The interrupted code may be about to read errno, which the write can change.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    if (gUnixSignalPipe[0] >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(gUnixSignalPipe[0], &byte, 1);
    }
    errno = savedErrno;
}

} // namespace

cUnixSignalManager::cUnixSignalManager(QObject* parent)
    : QObject(parent)
{
    if (gUnixSignalPipe[0] >= 0) {
        VX_REPORT_ERROR("Termination signal handlers are installed already");
        return;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gUnixSignalPipe) != 0) {
        VX_REPORT_ERROR("Cannot create the termination signal pipe (errno %d)", errno);
        gUnixSignalPipe[0] = gUnixSignalPipe[1] = -1;
        return;
    }
    ::fcntl(gUnixSignalPipe[0], F_SETFL, O_NONBLOCK);
    ::fcntl(gUnixSignalPipe[1], F_SETFL, O_NONBLOCK);
    mNotifier = new QSocketNotifier(gUnixSignalPipe[1], QSocketNotifier::Read, this);
    connect(mNotifier, &QSocketNotifier::activated, this, &cUnixSignalManager::SignalPipeReadable);

    struct sigaction action {};
    action.sa_handler = UnixSignalManagerHandler;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls are resumed where the system can do so, instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &gUnixSignalOldTerm);
    ::sigaction(SIGINT, &action, &gUnixSignalOldInt);
}

cUnixSignalManager::~cUnixSignalManager()
{
    // Without a notifier this object installed nothing, and the pair may belong to another
    // manager.
    if (!mNotifier)
        return;
    ::sigaction(SIGTERM, &gUnixSignalOldTerm, nullptr);
    ::sigaction(SIGINT, &gUnixSignalOldInt, nullptr);
    delete mNotifier;
    mNotifier = nullptr;
    ::close(gUnixSignalPipe[0]);
    ::close(gUnixSignalPipe[1]);
    gUnixSignalPipe[0] = gUnixSignalPipe[1] = -1;
}

void cUnixSignalManager::SignalPipeReadable()
{
    unsigned char byte = 0;
    int signalNumber = 0;
    // Empties the pair; its end is non-blocking, so the read after the last byte returns at once.
    // Of several waiting signals the last number stays: 2 and then 15 gives 15.
    while (::read(gUnixSignalPipe[1], &byte, 1) == 1)
        signalNumber = byte;
    if (signalNumber == 0)
        return;
    mTerminationRequested = true;
    VX_REPORT_EVENT("Termination requested by signal %d", signalNumber);
    emit TerminationRequested(signalNumber);
    // Ends the main event loop and any modal loop running inside it.
    QCoreApplication::exit(0);
}
