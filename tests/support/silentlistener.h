// A loopback listener whose accept queue is full: further connects to its port get no answer at
// all (their SYNs are dropped), so a connect attempt to it hangs until its own time limit, or
// until the queue is emptied (Accept): the attempt's next SYN is then answered.
#pragma once

#include <QtGlobal>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace vxtest {

class cSilentListener
{
public:
    cSilentListener()
    {
        mListener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(mListener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(mListener, 0);
        socklen_t length = sizeof address;
        ::getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &length);
        mPort = ntohs(address.sin_port);
        mFiller = ::socket(AF_INET, SOCK_STREAM, 0);
        ::connect(mFiller, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    ~cSilentListener()
    {
        for (int accepted : mAccepted)
            ::close(accepted);
        ::close(mFiller);
        ::close(mListener);
    }
    // Takes the oldest connection of the queue (the filler first); -1 when none comes within
    // `timeoutMs`. The socket is closed with the listener.
    int Accept(int timeoutMs)
    {
        pollfd wait { mListener, POLLIN, 0 };
        if (::poll(&wait, 1, timeoutMs) != 1)
            return -1;
        const int accepted = ::accept(mListener, nullptr, nullptr);
        if (accepted >= 0)
            mAccepted.push_back(accepted);
        return accepted;
    }
    cSilentListener(const cSilentListener&) = delete;
    cSilentListener& operator=(const cSilentListener&) = delete;
    quint16 Port() const { return mPort; }

private:
    int mListener = -1;
    int mFiller = -1;
    quint16 mPort = 0;
    std::vector<int> mAccepted;
};

} // namespace vxtest
