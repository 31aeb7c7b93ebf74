// What the automatic mic mixer page tests share: the audio pages' holder with its channels over a
// discovered mixer (input pairs of the test's choice), the audio pages' model stand-ins, a stand-in
// "AutoMicMixer" that stores and records what it receives, and the mixer's parameters by input.
#pragma once

#include "console/channels/channelmanager.h"
#include "console/managers/uiuserprofilemanager.h"
#include "net/records/userprofile.h"
#include "support/fakemodelobject.h"
#include "touchscreen/forms/audio/audiotestfixture.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/switches/switchwidget.h"

#include <vector>

namespace ammtest {

inline std::vector<UBYTE> Word(UWORD value)
{
    return { UBYTE(value >> 8), UBYTE(value & 0xFF) };
}

inline UWORD WordOf(const std::vector<UBYTE>& payload)
{
    return payload.size() >= 2 ? UWORD((payload[0] << 8) | payload[1]) : UWORD(0xFFFF);
}

// The console's rotary as far as the pages ask: it exists, and it holds one widget. Installed
// while it exists.
class cAMMTestRotary : public cExternalControllerManagerBase
{
public:
    cAMMTestRotary() { Install(this); }
    ~cAMMTestRotary() override { Install(nullptr); }
    bool IsExternalControlAvailable() const override { return true; }
    const char* GetControllerObjectName() const override { return "AMM Test TFT Rotary"; }
};

struct sRig : audiotest::sHolder
{
    explicit sRig(const sInputConfigurationSettings& inputs = {})
        : sHolder(MAIN_MIX_LR, inputs)
    {
    }
    cChannel* Input(int index) const { return mHolder->GetChannelManager()->GetInputChannels().at(index); }
    // The mixer changes a parameter (one byte or a word).
    void Mixer(int parameter, UBYTE value)
    {
        mMixer.Send(UWORD(0x1000 + parameter), { value });
        Deliver();
    }
    void MixerWord(int parameter, UWORD value)
    {
        mMixer.Send(UWORD(0x1000 + parameter), Word(value));
        Deliver();
    }
    // A press on a switch the way the user gives it (state toggled by the widget), sent on the tick.
    void Press(cSwitchWidget* button)
    {
        button->SetState(button->GetState() != 0 ? 0 : 1);
        Tick();
    }
    // Logs in a user with every permission but `missing` (none: every one).
    void LogInWithout(int missing = -1)
    {
        cUIUserProfileManager* users = mHolder->GetUIUserProfileManager();
        cUserProfile profile;
        profile.SetPasswordHash(0x1234);
        profile.SetActive(true);
        for (int permission = 0; permission < 40; ++permission)
            profile.SetPermission(permission != missing, eUserPermissions(permission));
        const UWORD id = UWORD(missing < 0 ? 8 : 9);
        users->SetUserProfile(id, profile);
        users->LoginUser(id, 0x1234, nullptr);
        Deliver();
    }

    cAMMTestRotary mRotary;
    audiotest::sModelObjects mObjects;
    vxtest::cFakeModelObject mMixer { "AutoMicMixer", 0x160 };
    vxtest::cFakeModelObject mRotaryObject { "AMM Test TFT Rotary", 8 };
};

} // namespace ammtest
