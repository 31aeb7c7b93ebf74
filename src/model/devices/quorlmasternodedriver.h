// The driver of the console's remote-audio port (the Quorl port and the expander port). It programs
// the port FPGA, reads and writes the two ports' MAC addresses, reads the link states and carries the
// device protocol (cQuorlDeviceManager) to the port; it owns "Quorl Master Node" and keeps one preamp
// control word per remote preamp (48 ports): bit 1 phantom power, bit 2 pad, bits 3-15 the gain code
// of whole decibels 0 to 60; a change sends the Mic Pre Settings of the port's bank of eight. It owns
// the 48 analogue inputs "Remote Quorl Analogue Input, Number %02d" (ports 0-47), which keep each
// preamp's settings in battery-backed memory and hand them to SetGain, SetPad and SetPhantomPower.
//
// States of its service steps:
//   0 read the MAC block -> 1 -> 2 protocol (a frame out, its reply in) -> 6 read the link states
//   -> 2 ...;  3 MAC write (four serial-flash frames, 5 ms apart) -> 0.
//
// Threads: the service steps run on the action-tick thread inside the USB manager's mutex; the
// master node's settings, the preamp setters and the status reads come from the message pump. Both
// sides hold the driver's state mutex (lock order: USB manager -> driver state); the pump side never
// touches the port, so it never needs the USB manager's mutex.
#pragma once

#include "model/devices/analogueinput.h"
#include "model/devices/analogueinputparameters.h"
#include "model/devices/quorldevicemanager.h"

#include <QRecursiveMutex>
#include <array>
#include <atomic>
#include <memory>

class cBatteryBackedSRAMManager;
class cQuorlMasterNode;

class cQuorlMasterNodeDriver : public cAnalogueInputDriverBase, public cQuorlLinkPort
{
public:
    static constexpr UBYTE kPriority = 16;
    static constexpr UBYTE kPollPeriod = 1;
    static constexpr int kNumberOfPorts = 48;
    static constexpr int kNumberOfLinks = 4;
    static constexpr UWORD kInitialControlWord = 4;
    static constexpr int kReadBufferSize = 26;
    static constexpr auto& kInputNameFormat = sAnalogueInputParameters::kRemoteNameFormat;

    enum eState : UBYTE {
        STATE_READ_MACS = 0,
        STATE_START = 1,
        STATE_PROTOCOL = 2,
        STATE_WRITE_MACS = 3,
        STATE_READ_LINKS = 6,
    };

    // `sram` may be null (the master node's settings then live in memory only).
    cQuorlMasterNodeDriver(cUSBManager* manager, cBatteryBackedSRAMManager* sram);
    ~cQuorlMasterNodeDriver() override;

    bool USBSetup() override;
    void Service() override;

    // Link settings (from the master node).
    void SetLinkMaskByte(int index, UBYTE value);
    void SetLinkConfigurationByte(UBYTE value);
    // Port 0 the Quorl port, 1 the expander port; `mac` in stored order. Starts the MAC write.
    void SetPortMACAddress(int port, const UBYTE* mac);
    std::array<UBYTE, 6> GetPortMACAddress(int port) const;
    std::array<UBYTE, 6> GetLastConfiguredMAC() const;
    bool GetLinkState(int link) const;
    sQuorlDeviceStatus GetDeviceStatus(int slot) const;

    // cQuorlLinkPort
    void SendQuorlMessage(const sQuorlMessage& message) override;
    bool IsPortOpen() const override { return mPortOpen.load(); }
    bool IsLinkUp(int link) const override;
    UBYTE GetLinkMaskByte(int index) const override;
    UBYTE GetLinkConfiguration() const override;
    UWORD GetPreampControlWord(UBYTE port) const override;
    void RequestLinkRead() override;
    void SetLastConfiguredMAC(const UBYTE* mac) override;
    void DeviceStatusChanged(int slot) override;

    cQuorlMasterNode* GetMasterNode() const { return mMasterNode.get(); }
    // The device manager; callers outside the service steps hold the state lock (WithDeviceManager).
    template <typename tFunction>
    auto WithDeviceManager(tFunction function)
    {
        QMutexLocker locker(&mStateLock);
        return function(mDeviceManager);
    }
    bool IsFPGAReady() const { return mFPGAReady; }
    UBYTE GetState() const;
    ULONG GetReadLength() const;

    // The preamp setters of a port (ports above 47 are ignored): the control word changes and, when
    // the FPGA is ready, the Mic Pre Settings of its bank are sent. The port's analogue input calls
    // them; others set a preamp through the input (SetInputGain and its siblings).
    void SetGain(UBYTE port, SWORD gain) override;
    void SetPad(UBYTE port, bool on) override;
    void SetPhantomPower(UBYTE port, bool on) override;
    // "Invalid Port Number %d" and null above 47.
    cAnalogueInput* GetAnalogueInput(UBYTE port) const override;
    // The bits of the port's control word.
    bool GetPad(UBYTE port) const;
    bool GetPhantomPower(UBYTE port) const;
    UWORD ControlWord(UBYTE port) const;

    // The control word `word` with the gain bits of `gain` (1/256 dB, clamped to 0 .. +60 dB, the
    // fraction dropped); bits 0-2 are kept.
    static UWORD ControlWordWithGain(UWORD word, SWORD gain);

private:
    void StoreControlWord(UBYTE port, UWORD word);

    std::vector<UBYTE> MACWriteFrame(UBYTE step) const;

    // guards the link settings, MACs, link states, control words, state and the device manager
    mutable QRecursiveMutex mStateLock;
    cQuorlDeviceManager mDeviceManager;
    std::unique_ptr<cQuorlMasterNode> mMasterNode;
    std::array<std::unique_ptr<cAnalogueInput>, kNumberOfPorts> mInputs;
    std::array<UWORD, kNumberOfPorts> mControlWords {};
    bool mFPGAReady = false;
    std::atomic<bool> mPortOpen { false };
    std::array<UBYTE, 3> mMask {};
    UBYTE mConfiguration = 1;
    std::array<std::array<UBYTE, 6>, 2> mPortMACs {};
    std::array<UBYTE, 6> mLastConfiguredMAC {};
    std::array<bool, kNumberOfLinks> mLinkUp {};
    bool mLinkReadRequest = false;
    bool mReReadRequest = false;
    ULONG mReadLength = kReadBufferSize;
    UBYTE mState = STATE_READ_MACS;
    UBYTE mMACWriteStep = 0;
};
