// What the panel tests share: the channel model with its real point manager, the FX rack on it,
// the value lists of the UI utility, the effect pictures, a stand-in of unit 0's FX manager, and
// a way to let posted values and queued signals arrive.
#pragma once

#include "console/channels/channeltesthelpers.h"
#include "console/fxunits/fxrack.h"
#include "console/fxunits/fxunit.h"
#include "fxpanels/panels/fxcontrolunitbackpanelbase.h"
#include "support/fakemodelobject.h"
#include "ui/fx/fximages.h"
#include "ui/utility/kivuiutility.h"

#include <QCoreApplication>
#include <memory>

namespace fxpaneltest {

inline std::vector<UBYTE> Word(UWORD value)
{
    return { static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value & 0xFF) };
}

struct sRackFixture : channeltest::sChannelFixture
{
    explicit sRackFixture(const sMixerConfigurationSettings& mixer = channeltest::StandardMixer(),
                          const sInputConfigurationSettings& inputs = {})
        : channeltest::sChannelFixture(mixer, inputs)
    {
        cKivUIUtility::BuildValueLists();
        mRepeater = std::make_unique<vxtest::cFakeModelObject>("Metering Repeater", 0x400);
        mRack = std::make_unique<cFXRack>(&mPoints);
        Deliver();
    }
    ~sRackFixture()
    {
        mRack.reset();
        mManager.reset();
        mRepeater.reset();
    }
    // Unit 0 follows "FX Manager 01", which holds the given program type.
    void LoadProgram(ULONG programType)
    {
        if (!mManager) {
            mManager = std::make_unique<vxtest::cFakeModelObject>("FX Manager 01", 0x62);
            mManager->SetValue(0x1000, Word(UWORD(programType)));
            Unit(0)->LinkToFXManager("");
        } else {
            mManager->Send(0x1000, Word(UWORD(programType)));
        }
        Deliver();
    }
    void Deliver()
    {
        for (int i = 0; i < 4; ++i) {
            mRuntime.Drain();
            QCoreApplication::processEvents();
        }
    }
    cFXUnit* Unit(UBYTE n) const { return mRack->GetFXUnit(n); }
    sFXBackPanelServices Services() { return { &mPoints, &mNames, mRack.get(), nullptr }; }

    cFXImages mImages;
    std::unique_ptr<vxtest::cFakeModelObject> mRepeater;
    std::unique_ptr<vxtest::cFakeModelObject> mManager;
    std::unique_ptr<cFXRack> mRack;
};

} // namespace fxpaneltest
