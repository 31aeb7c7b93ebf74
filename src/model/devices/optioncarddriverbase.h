// The base of the drivers of the I/O option card in the mix rack's slot. A driver talks to its card
// over the DSP board's USB device in command frames:
//
//   0-1  frame length, big-endian (these two bytes counted)   6  bytes from offset 10 to the end
//   2    02                                                   7  card address
//   3-5  00 00 00                                             8  operation (10, 11 or 15)
//   9    00                                                  10  sub-address, then the data
//
// The set-up network objects of a card call the driver's operations on the message pump; those
// only store values and mark work, under the driver's state mutex, which the service passes (on
// the action-tick thread, inside the USB manager's mutex) hold as well. Lock order: USB manager ->
// driver state.
#pragma once

#include "model/devices/usbdriverbase.h"

#include <QRecursiveMutex>
#include <memory>
#include <vector>

class cBatteryBackedSRAMManager;
class cNetObject;

class cOptionCardDriverBase : public cUSBDriverBase
{
public:
    static constexpr UBYTE kPriority = 21;
    static constexpr UBYTE kPollPeriod = 1;
    static constexpr int kHeaderLength = 11;

    cOptionCardDriverBase(cUSBManager* manager, UBYTE flag);
    ~cOptionCardDriverBase() override;

    bool USBSetup() override { return false; }
    virtual void InitialiseDriver() {}
    // Builds the card's set-up network object (when it has one).
    virtual void CreateNetObjects(cBatteryBackedSRAMManager& sram, const char* prefix);
    // The general scene-safe and recall-filter flags of the option card, for the set-up object.
    virtual void SetSceneSafe(bool safe) = 0;
    virtual void SetRecallFilter(bool filtered) = 0;
    virtual cNetObject* GetSetupObject() const = 0;

    UBYTE GetFlag() const { return mFlag; }
    UBYTE GetCardStatus(int index) const { return index == 0 ? mCardStatus[0] : mCardStatus[1]; }

    // A command frame: header with the card address, operation and sub-address, then the data.
    static std::vector<UBYTE> ComposeFrame(UBYTE cardAddress, UBYTE operation, UBYTE subAddress,
                                           const std::vector<UBYTE>& data);

protected:
    // Writes a frame; a short write is reported with `errorText`. True when all was taken.
    bool WriteFrame(const std::vector<UBYTE>& frame, const char* errorText);
    // Reads `count` bytes of the card's answer (zero-filled past what arrived).
    std::vector<UBYTE> ReadReply(ULONG count);
    // Programs the card's FPGA through a temporary loader (frame way); true when it is done.
    bool ProgramFPGA(const UBYTE* image, ULONG size, UBYTE answerLength);

    // guards the driver's settings, state and flags (pump setters against service passes)
    mutable QRecursiveMutex mStateLock;
    UBYTE mCardStatus[2] {};

private:
    UBYTE mFlag;
};

// A card driver with a set-up network object (`tSetupObject`, built with the SRAM manager and the
// driver `tDriver`), to which it passes the scene-safe and recall-filter flags. The derived
// destructor calls DestroySetupObject before it leaves the USB manager.
template <typename tDriver, typename tSetupObject>
class cOptionCardDriverWithSetup : public cOptionCardDriverBase
{
public:
    using cOptionCardDriverBase::cOptionCardDriverBase;

    void CreateNetObjects(cBatteryBackedSRAMManager& sram, const char*) override
    {
        if (!mSetupObject)
            mSetupObject = std::make_unique<tSetupObject>(sram, static_cast<tDriver*>(this));
    }
    void SetSceneSafe(bool safe) override
    {
        if (mSetupObject)
            mSetupObject->SetSceneSafe(safe);
    }
    void SetRecallFilter(bool filtered) override
    {
        if (mSetupObject)
            mSetupObject->SetRecallFilter(filtered);
    }
    cNetObject* GetSetupObject() const override { return mSetupObject.get(); }
    tSetupObject* GetSetup() const { return mSetupObject.get(); }

protected:
    void DestroySetupObject() { mSetupObject.reset(); }

    std::unique_ptr<tSetupObject> mSetupObject;
};

// Cards whose driver only programs the FPGA and keeps nothing else: no frames, no set-up object.
class cPassiveOptionCardDriver : public cOptionCardDriverBase
{
public:
    // `image` null: no FPGA to program.
    cPassiveOptionCardDriver(cUSBManager* manager, const UBYTE* image, ULONG imageSize);

    void SetSceneSafe(bool) override {}
    void SetRecallFilter(bool) override {}
    cNetObject* GetSetupObject() const override { return nullptr; }
};

class cDanteOptionCardDriver : public cPassiveOptionCardDriver
{
public:
    explicit cDanteOptionCardDriver(cUSBManager* manager);
};

class cWavesOptionCardDriver : public cPassiveOptionCardDriver
{
public:
    explicit cWavesOptionCardDriver(cUSBManager* manager);
};

class cEthersoundOptionCardDriver : public cPassiveOptionCardDriver
{
public:
    explicit cEthersoundOptionCardDriver(cUSBManager* manager);
};
