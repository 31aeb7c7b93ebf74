// The send source of one send bus: the point in the input channels' processing from which every
// input feeds that bus (`eInputChannelSourcePoint`). cSendSourceSelectDriver writes the point's tap
// value into X memory at the bus's select address (equate 240 + bus) on each of the six input DSPs;
// cSendSourceSelect ("Send Source Select, <type> NN <side>") holds the choice in battery-backed
// memory and writes it again at every start.
//
// Parameter 0x1000 (sSendSourceSelectParameters): the point, one byte 0-7 (stored, written, informed as received). Store methods
// 10, 11, 14 (status: version 1, point) and 12 (back to "Post Delay", informed to everyone).
#pragma once

#include "model/channels/sendsourceselectparameters.h"
#include "model/processing/processingblock.h"
#include "model/processing/processingdriver.h"
#include "model/processing/sramrecord.h"
#include "net/core/parametercheck.h"

class cBatteryBackedSRAMManager;
class cSendSourceSelectDriver;

enum eInputChannelSourcePoint : UBYTE
{
    SOURCE_POINT_POST_PREAMP = 0, // "Post PreAmp"
    SOURCE_POINT_POST_HPF,        // "Post HPF"
    SOURCE_POINT_POST_GATE,       // "Post Gate"
    SOURCE_POINT_POST_INSERT,     // "Post Ins Ret"
    SOURCE_POINT_POST_PEQ,        // "Post PEQ"
    SOURCE_POINT_POST_COMP,       // "Post Comp"
    SOURCE_POINT_POST_LIMITER,    // "Post Limiter"
    SOURCE_POINT_POST_DELAY,      // "Post Delay"
    kNumberOfSourcePoints
};

// The label the pages show for a point, and the DSP value that selects it (an unknown point is
// reported as "Unknown Aux Send Source" and gives "Post Delay").
const char* SourcePointLabel(UBYTE point);
ULONG SourcePointTap(UBYTE point);

class cSendSourceSelect : public cProcessingBlock, public sSendSourceSelectParameters
{
public:
    static constexpr UWORD kFirstMarker = 0x0123;
    static constexpr UWORD kSecondMarker = 0x3210;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 2;
    // What its parameter accepts: any byte; a point past the last is reported ("Unknown Aux Send
    // Source") and taken as "Post Delay", as a recalled one is.
    static constexpr sParameterRange kSourceRange = sParameterRange::Raw(1);

    // `suppressWrites`: nothing reaches the DSPs (the audio core never sets it).
    cSendSourceSelect(const char* name, cSendSourceSelectDriver* driver, cBatteryBackedSRAMManager* sramManager,
                      bool suppressWrites);
    ~cSendSourceSelect() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    void SetSceneSafe(bool safe) override;
    bool IsSceneSafe() const override;
    // Method 12: "Post Delay", written and informed to every subscriber.
    void LoadDefaults() override;
    // Both flags clear and "Post Delay" written; nothing informed.
    void ResetProcessing();

    UBYTE GetSource() const { return static_cast<UBYTE>(mSource.Get()); }

protected:
    void SetStatus(const cVXNetMessage& message) override;
    void GetStatus(const cVXNetMessage& request) override;

private:
    void Store(UBYTE point);

    cSendSourceSelectDriver* mDriver;
    bool mSuppressWrites;
    cSRAMRecord mRecord;
    cSRAMMarkers mMarkers { kFirstMarker, kSecondMarker };
    cSRAMValue<ULONG> mSource;
    cSRAMValue<UBYTE> mSceneSafe;
};

class cSendSourceSelectDriver : public cProcessingDriver
{
public:
    static constexpr UBYTE kNumberOfBuses = 30;
    static constexpr UBYTE kNumberOfInputDSPs = 6;
    static constexpr UWORD kSelectEquate = 240;

    // A bus number of 30 or more is reported ("BusNumber out of range") and writes nothing.
    cSendSourceSelectDriver(const char* name, UBYTE bus, cBatteryBackedSRAMManager* sramManager,
                            bool suppressWrites = false);
    ~cSendSourceSelectDriver() override;

    cSendSourceSelect* GetSelect() const;
    UBYTE GetBus() const { return mBus; }

    // The point's tap value to the bus's select address on DSPs 0 to 5.
    void SetSource(UBYTE point);
    void SetSceneSafe(UBYTE safe);
    void SetRecallFilter(UBYTE filtered);
    void ResetProcessing();

private:
    UBYTE mBus;
    ULONG mSelectAddress;
    bool mValid;
};
