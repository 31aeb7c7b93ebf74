// What the ganging tests share: the UI manager holder with the standard mixer on a test runtime,
// a stand-in of "Channel Ganging" whose gang parameters (0x1000 + gang) hold 22-byte records, and
// the records themselves.
#pragma once

#include "console/channels/channeltesthelpers.h"
#include "support/fakemodelobject.h"
#include "support/temporarydatatree.h"
#include "support/uimanagerholderrun.h"

#include <QCoreApplication>
#include <vector>

namespace gangingtest {

// Type, up to eight members, the 13 flags (fader and mute on unless given).
inline std::vector<UBYTE> GangRecord(int type, std::vector<int> members, std::vector<UBYTE> flags = {})
{
    std::vector<UBYTE> record(22, 0);
    record[0] = UBYTE(type);
    for (int i = 0; i < 8; ++i)
        record[std::size_t(1 + i)] = i < int(members.size()) ? UBYTE(members[std::size_t(i)]) : 0xFF;
    if (flags.empty()) {
        flags.assign(13, 0);
        flags[9] = flags[10] = 1;
    }
    for (int i = 0; i < 13; ++i)
        record[std::size_t(9 + i)] = flags[std::size_t(i)];
    return record;
}

struct sGangingRig
{
    sGangingRig()
        : mRun(3, channeltest::StandardMixer())
    {
        for (UWORD gang = 0; gang < 8; ++gang)
            mGanging.SetValue(UWORD(0x1000 + gang), GangRecord(0, {}));
    }
    void Drain()
    {
        for (int i = 0; i < 3; ++i) {
            mRun.mRuntime.Drain();
            QCoreApplication::processEvents();
        }
    }
    // One action-tick pass, then delivery.
    void Tick()
    {
        mRun.mRuntime.TickPass();
        Drain();
    }

    vxtest::cTemporaryDataTree mData;
    vxtest::sUIManagerHolderRun mRun;
    vxtest::cFakeModelObject mGanging { "Channel Ganging", 9 };
};

} // namespace gangingtest
