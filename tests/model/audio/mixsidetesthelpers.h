// Fixtures of the mix-side tests: the mix mixer with the input mixer, the DCA object, "Main PAFL
// Gains" and (on demand) channel ganging, on the real router with a DSP rack.
#pragma once

#include "model/audio/audiotesthelpers.h"
#include "model/audio/channelganging.h"
#include "model/audio/mainpaflgains.h"
#include "model/audio/mixmixer.h"

namespace vxaudiotest {

// Records: mono groups 0, 1; stereo group 2, 3; mono auxes 4, 5; stereo aux 6, 7; main LR 8, 9 (and
// in the modes with a mono main 10, 11 for the third main and the unused record); mono matrices
// 10, 11 and stereo matrix 12, 13 (two records later with a mono main). One mono and one stereo FX
// send put the mono auxes on bus rows 5, 6, the stereo aux on 9, 10 and the mains on 11, 12.
inline sMixerConfigurationSettings MixTestConfiguration(UBYTE mainMixMode = MAIN_MIX_LR)
{
    return vxtest::MakeMixerConfiguration(2, 1, 1, 1, 2, 1, mainMixMode, 1, 2);
}

// The DSP word of a mix gain (0 dB is written 24.08 dB down).
inline ULONG MixCoefficient(SWORD gain)
{
    return HeadroomCoefficient(gain, false);
}

// Method of a per-mix block of the mix mixer, and of a (record, destination) block.
inline UWORD MixMethod(UWORD base, UBYTE mix)
{
    return static_cast<UWORD>(base + mix);
}

inline UWORD SendMethod(UWORD base, UBYTE source, UBYTE destination)
{
    return static_cast<UWORD>(base + 20 * source + destination);
}

struct sMixSideRig : sRouterRig
{
    explicit sMixSideRig(const sMixerConfigurationSettings& config = MixTestConfiguration(), bool ganging = false,
                         const sInputConfigurationSettings& stereoLinks = {})
        : configuration(config)
        , links(stereoLinks)
    {
        mainPAFL = std::make_unique<cMainPAFLGains>(nullptr);
        dcas = std::make_unique<cDCALevelsAndMutes>(nullptr);
        if (ganging)
            gangs = std::make_unique<cChannelGangingMaster>(nullptr, &configuration, &links);
        inputDriver = std::make_unique<cInputMixerDriver>(nullptr, dcas.get(), gangs.get(), &configuration, &links);
        mixDriver = std::make_unique<cMixMixerDriver>(nullptr, dcas.get(), gangs.get(), &configuration);
        dcas->RefreshMixers();
        runtime.Drain();
        ClearLogs();
    }
    ~sMixSideRig()
    {
        mixDriver.reset();
        inputDriver.reset();
        gangs.reset();
        dcas.reset();
        mainPAFL.reset();
    }

    cMixMixer& Mix() { return *mixDriver->GetMixMixer(); }
    cInputMixer& Input() { return *inputDriver->GetInputMixer(); }
    void SendMix(UWORD method, const std::vector<UBYTE>& payload) { Send(Mix(), method, payload); }
    void SendDCA(UWORD index, const std::vector<UBYTE>& payload)
    {
        Send(*dcas, static_cast<UWORD>(MethodOf(cParameterIndex(index))), payload);
    }
    // The status the mix mixer answers to a store request, as the sender receives it.
    cVXNetMessage MixStatus()
    {
        sender.Clear();
        Send(Mix(), M_ALL_GET_CURRENT_STORE, {});
        const std::vector<cVXNetMessage> replies = sender.ReceivedWithMethod(M_REPLY_OK);
        return replies.empty() ? cVXNetMessage() : replies.back();
    }
    // The Y word of a crosspoint of the mix mixer (DSP 6 + mix / 4, 0x430 + row + 32 (mix mod 4)).
    ULONG CrosspointWord(UBYTE row, UBYTE mix)
    {
        return rack.Recorder().Y(static_cast<UBYTE>(6 + mix / 4), 0x430u + row + 32u * (mix % 4));
    }

    sMixerConfigurationSettings configuration;
    sInputConfigurationSettings links;
    std::unique_ptr<cMainPAFLGains> mainPAFL;
    std::unique_ptr<cDCALevelsAndMutes> dcas;
    std::unique_ptr<cChannelGangingMaster> gangs;
    std::unique_ptr<cInputMixerDriver> inputDriver;
    std::unique_ptr<cMixMixerDriver> mixDriver;
};

} // namespace vxaudiotest
