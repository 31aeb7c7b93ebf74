// Which groups of the surface's processing controls (preamp, 48V, HPF, gate, PEQ, compressor)
// the selected channel shows: the manager decides from the channel's strip type, its source, its
// preamp option, the PEQ band types and the logged-in user's permissions, and tells an actuator.
// The hardware actuator enables and disables the switches, LEDs and meters through the switch and
// LED driver and the rotaries through the rotary driver; the simulated surface has an actuator of
// its own.
//
// Runs on the message pump.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/channelstriptype.h"
#include "net/records/mixerconfigurationsettings.h"
#include "net/records/userprofile.h"

#include <functional>

class cChannelMapperDiscovery;
class cPreAmpOptionDiscovery;
class cSwitchLEDUSBDriver;

// The fifteen show operations, in the order the manager calls them for an input.
class cProcessingSurfaceVisibilityActuatorInterface
{
public:
    virtual ~cProcessingSurfaceVisibilityActuatorInterface() = default;
    virtual void ShowPEQSwitches(bool show) = 0;
    virtual void ShowPEQRotaries(bool show) = 0;
    virtual void ShowPEQLFWidth(bool show) = 0;
    virtual void ShowPEQLFGain(bool show) = 0;
    virtual void ShowPEQHFWidth(bool show) = 0;
    virtual void ShowPEQHFGain(bool show) = 0;
    virtual void Show48VControls(bool show) = 0;
    virtual void ShowPreAmpSwitches(bool show) = 0;
    virtual void ShowPreAmpRotary(bool show) = 0;
    virtual void ShowHPFSwitches(bool show) = 0;
    virtual void ShowHPFRotary(bool show) = 0;
    virtual void ShowGateSwitches(bool show) = 0;
    virtual void ShowGateRotary(bool show) = 0;
    virtual void ShowCompressorSwitches(bool show) = 0;
    virtual void ShowCompressorRotaries(bool show) = 0;
};

// What the processing rotaries' driver enables (the surface rotary driver implements it).
class cProcessingRotaryEnables
{
public:
    virtual ~cProcessingRotaryEnables() = default;
    virtual void EnablePEQRotaries(bool enable) = 0;
    virtual void EnablePEQLFWidth(bool enable) = 0;
    virtual void EnablePEQLFGain(bool enable) = 0;
    virtual void EnablePEQHFWidth(bool enable) = 0;
    virtual void EnablePEQHFGain(bool enable) = 0;
    virtual void EnablePreAmpRotary(bool enable) = 0;
    virtual void EnableHPFRotary(bool enable) = 0;
    virtual void EnableGateRotary(bool enable) = 0;
    virtual void EnableCompressorRotaries(bool enable) = 0;
};

// The hardware actuator: either driver may be null (its controls are then left alone). Hides
// every group when made.
class cProcessingSurfaceVisibilityActuator : public cProcessingSurfaceVisibilityActuatorInterface
{
public:
    cProcessingSurfaceVisibilityActuator(cSwitchLEDUSBDriver* switches, cProcessingRotaryEnables* rotaries);

    void ShowPEQSwitches(bool show) override;
    void ShowPEQRotaries(bool show) override;
    void ShowPEQLFWidth(bool show) override;
    void ShowPEQLFGain(bool show) override;
    void ShowPEQHFWidth(bool show) override;
    void ShowPEQHFGain(bool show) override;
    void Show48VControls(bool show) override;
    void ShowPreAmpSwitches(bool show) override;
    void ShowPreAmpRotary(bool show) override;
    void ShowHPFSwitches(bool show) override;
    void ShowHPFRotary(bool show) override;
    void ShowGateSwitches(bool show) override;
    void ShowGateRotary(bool show) override;
    void ShowCompressorSwitches(bool show) override;
    void ShowCompressorRotaries(bool show) override;

private:
    cSwitchLEDUSBDriver* mSwitches;
    cProcessingRotaryEnables* mRotaries;
};

class cProcessingSurfaceVisibilityManager
{
public:
    using tPermissionCheck = std::function<bool(eUserPermissions)>;
    // The channel's source class for the channel mapper: input, mix with an external input.
    static constexpr int kSourceClassInput = 0;
    static constexpr int kSourceClassMix = 2;
    // PEQ band types: LF 0 width and gain, 1 gain only, 4 neither; HF 0, 2 gain only, 3 neither.
    static constexpr UBYTE kLFFull = 0;
    static constexpr UBYTE kLFShelf = 1;
    static constexpr UBYTE kLFOff = 4;
    static constexpr UBYTE kHFFull = 0;
    static constexpr UBYTE kHFShelf = 2;
    static constexpr UBYTE kHFOff = 3;

    // A null actuator or mapper is reported; such a manager ignores every update. The preamp
    // option discovery may be null (no input has its preamp option set).
    cProcessingSurfaceVisibilityManager(cProcessingSurfaceVisibilityActuatorInterface* actuator,
                                        const cChannelMapperDiscovery* mapper, const cPreAmpOptionDiscovery* options);
    virtual ~cProcessingSurfaceVisibilityManager();

    // Every permission is granted without a check.
    void SetPermissionCheck(tPermissionCheck check) { mPermissionCheck = std::move(check); }

    // `channel` is the input number, or a mix's mix channel (SelectedSourceChannel).
    void UpdateSurfaceControls(int sourceClass, eChannelStripType type, UBYTE channel, UBYTE lfType, UBYTE hfType);

    // The channel a selection (strip type, strip number, channel index) names to the channel mapper
    // and the visibility: a mix (groups, auxes, mains, matrices) by its mix channel, worked out
    // from its strip type and number, since an aux's channel index is its send bus, which also
    // counts the FX sends; anything else by its channel index.
    static UBYTE SelectedSourceChannel(const sMixerConfigurationSettings& configuration, eChannelStripType type,
                                       UBYTE number, UBYTE channelIndex);

private:
    bool Permission(eUserPermissions permission) const { return !mPermissionCheck || mPermissionCheck(permission); }
    void UpdateEQ(eChannelStripType type, UBYTE lfType, UBYTE hfType);
    // The 48V, preamp switches and preamp rotary of a channel with a preamp section.
    void UpdatePreamp(bool allowed, bool phantom, bool source);
    void HideAllProcessing(bool peqRotariesToo);

    cProcessingSurfaceVisibilityActuatorInterface* mActuator;
    const cChannelMapperDiscovery* mMapper;
    const cPreAmpOptionDiscovery* mOptions;
    tPermissionCheck mPermissionCheck;
};
