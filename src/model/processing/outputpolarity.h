// "Output Socket Polarity": one polarity-invert flag per physical output (24 local, 64 on the
// remote-audio port, 64 on the I/O port), kept in battery-backed memory. Each change is handed
// to the owner (the channel mapper), which applies the flags when it patches an output.
//
// Parameters (one byte each, 1 = invert): 0x1000 + k local outputs, 0x1018 + k remote-port
// outputs, 0x1058 + k I/O-port outputs.
#pragma once

#include "model/processing/outputpolarityparameters.h"
#include "model/processing/processingblock.h"
#include "model/processing/sramrecord.h"

class cBatteryBackedSRAMManager;

// What the output polarity needs of its owner: the update of one output after its flag changed.
// The channel mapper implements it.
class cOutputPolarityOwner
{
public:
    virtual ~cOutputPolarityOwner() = default;
    virtual void UpdateLocalOutputPolarity(UBYTE output) = 0;
    virtual void UpdateRemoteOutputPolarity(UBYTE output) = 0;
    virtual void UpdateIOPortOutputPolarity(UBYTE output) = 0;
};

class cOutputPolarity : public cProcessingBlock, public sOutputPolarityParameters
{
public:
    static constexpr UWORD kFirstMarker = 0x6725;
    static constexpr UWORD kSecondMarker = 0xEFBC;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 1 + kNumberOfParameters;

    // `owner` may be null (nothing is told then).
    cOutputPolarity(cOutputPolarityOwner* owner, cBatteryBackedSRAMManager* sramManager);
    ~cOutputPolarity() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;
    // Clears every set flag, updates its output and informs it.
    void LoadDefaults() override;

    bool IsLocalInverted(UBYTE output) const;
    bool IsRemoteInverted(UBYTE output) const;
    bool IsIOPortInverted(UBYTE output) const;

protected:
    // Another version than 1 is ignored without a report.
    void SetStatus(const cVXNetMessage& message) override;
    void GetStatus(const cVXNetMessage& request) override;

private:
    bool Flag(UWORD parameter) const;
    void SetFlag(UWORD parameter, UBYTE value);
    void UpdateOwner(UWORD parameter);

    cOutputPolarityOwner* mOwner;
    cSRAMRecord mRecord;
    cSRAMMarkers mMarkers { kFirstMarker, kSecondMarker };
    cSRAMArray<UBYTE> mFlags; // local, remote port, I/O port
};
