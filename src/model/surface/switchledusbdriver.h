// The driver of every key and LED of the surface board except the rotaries, motor faders and strip
// displays. It keeps the board's images (input: 33 bytes of key bits, active low; output: 104
// bytes of LED bits, 0 = lit), all starting at 0xFF, and creates one named switch object per key,
// one LED object per stand-alone LED and the radio groups of the fader-bank layer and encoder
// function keys. No board is opened here: its service step transfers nothing and the keys are
// worked through their network objects (tests set input bits through SetInputBits).
//
// Console id 2 has 20 strips and 10 user keys, id 3 28 strips, 14 user keys, the middle encoder
// and fader bank 2 keys; other ids have no user keys, no alt view and their safes keys on byte 255.
#pragma once

#include <atomic>

#include "model/devices/usbdriverbase.h"
#include "model/surface/stripdisplayinterface.h"
#include "net/core/vxtypes.h"

#include <array>
#include <memory>
#include <vector>

class cKivSurfaceHardwareDiscoveryBase;
class cEnableableMeterDisplayDriver;
class cMeterDisplayDriverBase;
class cRadioSwitchManager;
class cRotaryFnRadioSwitchMgr;
class cSurfaceLEDDriver;
class cSwitchDriver;

// Positions of one fader strip on the board.
struct sChannelData
{
    UBYTE mSwitchByte;     // the strip pair's keys
    UBYTE mLEDByte;        // the strip pair's key LEDs
    UBYTE mMeterByte;
    UBYTE mMeterNibble;    // 0 low, 1 high
    UBYTE mPeakByte;
    UBYTE mPeakMask;
    UBYTE mDCAMuteByte;
    UBYTE mDCAMuteMask;
    UBYTE mColourByte;
    UBYTE mColourField;    // 0 bits 0-2, 1 bits 4-6
};

class cSwitchLEDUSBDriver : public cUSBDriverBase, public cStripLEDInterface
{
public:
    static constexpr int kOutputImageSize = 104;
    static constexpr int kInputImageSize = 33;
    static constexpr int kMaxStrips = 28;
    static constexpr UBYTE kDriverPriority = 32;

    cSwitchLEDUSBDriver(const cKivSurfaceHardwareDiscoveryBase* discovery, cUSBManager* manager);
    ~cSwitchLEDUSBDriver() override;

    // Device polling: true once per poll period; the service step is empty.
    bool USBSetup() override { return TakePollDue(); }
    bool HasWork() { return USBSetup(); }

    bool IsSwitchPressed(UBYTE switchByte, UBYTE mask) const;
    void SetLEDState(UBYTE ledByte, UBYTE mask, bool lit);
    void SetSurfaceLocked(UBYTE locked) { mSurfaceLocked.store(locked); }
    UBYTE GetSurfaceLocked() const { return mSurfaceLocked.load(); }

    cSwitchDriver* GetTalkSwitchDriver() const { return mTalkSwitch; }
    // The encoder function keys' group (the application installs its permission check).
    cRotaryFnRadioSwitchMgr* GetEncoderFunctionManager() const { return mEncoderFunctions; }
    UBYTE GetNumberOfStrips() const { return mNumberOfStrips; }
    const sChannelData& GetChannelData(UBYTE strip) const;

    void SetStripPeakLED(UBYTE strip, UBYTE on) override;
    void SetStripColour(UBYTE strip, UBYTE colour) override;
    // Position 255 darkens the ring.
    void SetProcessingRotaryLEDs(UBYTE rotaryId, UBYTE position, UBYTE mode);
    void SetMeterLEDs(UBYTE meterId, UBYTE level);

    void SetCompressorControlsEnabled(bool enabled);
    void SetPEQControlsEnabled(bool enabled);
    void SetGateControlsEnabled(bool enabled);
    void SetHPFControlsEnabled(bool enabled);
    void SetPreampControlsEnabled(bool enabled);
    void Set48VPadControlsEnabled(bool enabled);

    // The meters by meter id: the strips' meters, main left, right, mono, gate threshold,
    // compressor threshold, gate and compressor gain reduction (null past the last).
    cMeterDisplayDriverBase* GetMeter(UBYTE meterId) const;

    // The drivers by object name (null when there is none).
    cSwitchDriver* FindSwitch(const char* name) const;
    cSurfaceLEDDriver* FindLED(const char* name) const;

    // Test seams: the images, and pressing or releasing keys in the input image.
    const std::array<UBYTE, kOutputImageSize>& GetOutputImage() const { return mOutputImage; }
    const std::array<UBYTE, kInputImageSize>& GetInputImage() const { return mInputImage; }
    void SetInputBits(UBYTE switchByte, UBYTE mask, bool pressed);

private:
    cSwitchDriver* AddSwitch(const char* name, UBYTE switchByte, UBYTE switchMask, UBYTE ledByte, UBYTE ledMask,
                             bool latching, bool setOnly, bool inverted);
    cSurfaceLEDDriver* AddLED(const char* name, UBYTE ledByte, UBYTE ledMask);
    void CreateStripKeys();
    void CreateFixedSwitches(ULONG consoleId);
    void CreateMeters();
    void SetSwitchEnabled(const char* name, bool enabled);
    void SetLEDEnabled(const char* name, bool enabled);
    // Writes `value` into the bits of `mask` of an output byte.
    void WriteOutputBits(UBYTE ledByte, UBYTE mask, UBYTE value);
    void SetRing15(UBYTE a, UBYTE b, UBYTE position);
    void SetRing11(UBYTE a, UBYTE b, UBYTE position);
    void SetWidth(UBYTE w, UBYTE position);
    void SetBar(const std::vector<std::pair<UBYTE, UBYTE>>& leds, UBYTE level);

    const cKivSurfaceHardwareDiscoveryBase* mDiscovery;
    std::array<UBYTE, kOutputImageSize> mOutputImage {};
    std::array<UBYTE, kInputImageSize> mInputImage {};
    UBYTE mNumberOfStrips = 0;
    std::vector<std::unique_ptr<cSwitchDriver>> mSwitches;
    std::vector<std::unique_ptr<cSurfaceLEDDriver>> mLEDs;
    std::vector<std::unique_ptr<cRadioSwitchManager>> mRadioManagers;
    cRotaryFnRadioSwitchMgr* mEncoderFunctions = nullptr;
    std::vector<std::unique_ptr<cMeterDisplayDriverBase>> mMeters;
    std::array<cEnableableMeterDisplayDriver*, 2> mGateMeters {};
    std::array<cEnableableMeterDisplayDriver*, 2> mCompressorMeters {};
    cSwitchDriver* mTalkSwitch = nullptr;
    UBYTE mNumberOfUserSwitches = 0;
    UBYTE mNumberOfUserLEDs = 0;
    // set by the surface root on its caller's thread, read by the service pass
    std::atomic<UBYTE> mSurfaceLocked { 0 };
};
