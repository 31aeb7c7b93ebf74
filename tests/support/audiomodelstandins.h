// Stand-ins for the model objects that the audio setup pages (PAFL, talkback, signal generator)
// link to by name, for tests that build those pages without the model: a link to an object that
// does not exist is sought again on every pass of the runtime. "Channel Selector", "Scene safe
// manager" and "Metering Repeater" are left to the test, which usually has its own.
#pragma once

#include "support/fakemodelobject.h"

namespace vxtest {

struct sAudioModelStandIns
{
    cFakeModelObject mDCA { "DCA Levels and Mutes", 0x40 };
    cFakeModelObject mMapper { "Channel Mapper", 0x70 };
    cFakeModelObject mBanks { "Bank Switcher Manager", 4 };
    cFakeModelObject mDelaySettings { "Delay Settings", 8 };
    cFakeModelObject mGains { "Main PAFL Gains", 6 };
    cFakeModelObject mMonitor { "Monitor Mixer", 8 };
    cFakeModelObject mDelay1 { "PFL 01 Delay", 1 };
    cFakeModelObject mDelay2 { "PFL 02 Delay", 1 };
    cFakeModelObject mExtTalk { "External Talk To PAFL Digital Attenuator", 3 };
    cFakeModelObject mTalkbackSettings { "Talkback Settings", 4 };
    cFakeModelObject mTalkbackHPF { "Talkback Highpass Filter - Intermediate", 8 };
    cFakeModelObject mTalkbackTrim { "Talkback Digital Attenuator", 1 };
    cFakeModelObject mSigGen { "Signal Generator Manager", 4 };
};

} // namespace vxtest
