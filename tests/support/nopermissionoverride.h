// Drops, for the calling thread, the capabilities that let root ignore file permissions, so that
// tests of failed writes behave the same for root and for any other user.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vxtest {

// While it exists, the calling thread loses the capabilities that let root ignore file
// permissions; for any other user it does nothing.
class cNoPermissionOverride
{
public:
    cNoPermissionOverride()
    {
        if (::geteuid() != 0)
            return;
        mHeader.version = _LINUX_CAPABILITY_VERSION_3;
        mHeader.pid = 0;
        if (::syscall(SYS_capget, &mHeader, mSaved) != 0)
            return;
        __user_cap_data_struct reduced[2] = { mSaved[0], mSaved[1] };
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        mActive = ::syscall(SYS_capset, &mHeader, reduced) == 0;
    }
    ~cNoPermissionOverride()
    {
        if (mActive)
            ::syscall(SYS_capset, &mHeader, mSaved);
    }
    cNoPermissionOverride(const cNoPermissionOverride&) = delete;
    cNoPermissionOverride& operator=(const cNoPermissionOverride&) = delete;

private:
    __user_cap_header_struct mHeader {};
    __user_cap_data_struct mSaved[2] {};
    bool mActive = false;
};

} // namespace vxtest
