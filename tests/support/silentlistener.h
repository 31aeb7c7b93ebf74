// A loopback listener whose accept queue is full: further connects to its port get no answer at
// all (their SYNs are dropped), so a connect attempt to it hangs until its own time limit.
#pragma once

#include <QtGlobal>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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
        ::close(mFiller);
        ::close(mListener);
    }
    cSilentListener(const cSilentListener&) = delete;
    cSilentListener& operator=(const cSilentListener&) = delete;
    quint16 Port() const { return mPort; }

private:
    int mListener = -1;
    int mFiller = -1;
    quint16 mPort = 0;
};

} // namespace vxtest
