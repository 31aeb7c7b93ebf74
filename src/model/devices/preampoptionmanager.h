// "PreAmp Option Manager": per input channel, what the surface's gain control drives: 0 the
// channel's preamp ("Preamp on Surface"), 1 its digital trim ("Trim on Surface"). The 48 options
// are kept in battery-backed memory.
//   0x1000 + i  option of input channel i + 1 (one byte; stored and informed as received)
//   0x100       with a non-zero byte: every option at 0 becomes 1 and is informed
//   0x101       with a non-zero byte: every option at 1 becomes 0 and is informed
#pragma once

#include "net/core/netobject.h"
#include "net/records/preampoptionparameters.h"

#include <functional>
#include <memory>

class cBatteryBackedSRAMManager;

class cPreAmpOptionManager : public cNetObject, public sPreAmpOptionManagerParameters
{
public:
    static constexpr UWORD kNumberOfParameters = kNumberOfInputs;
    static constexpr UWORD kStartMarker = 0x54BA;
    static constexpr UWORD kEndMarker = 0x3C4D;

    explicit cPreAmpOptionManager(cBatteryBackedSRAMManager* sram);
    ~cPreAmpOptionManager() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    UBYTE GetOption(UBYTE channel) const;
    // Told before (true) and after (false) an input's option changes: what the channel's gain
    // control is linked to follows the option (the channel selector relinks the preamp).
    using tOptionChangeObserver = std::function<void(UBYTE channel, bool before)>;
    void SetOptionChangeObserver(tOptionChangeObserver observer) { mOptionChangeObserver = std::move(observer); }
    // Options `channel` and `channel` + 1 to 0, both informed (also when they were 0): the stereo
    // setting of that input pair changed.
    void ClearPair(UBYTE channel);

private:
    void SetOption(UBYTE channel, UBYTE value);
    // Every option at `from` to the other value, each informed.
    void SwitchAll(UBYTE from);
    // Stores a changed option between the observer's two calls; false when it is unchanged.
    bool StoreOption(UBYTE channel, UBYTE value);

    UBYTE* mOptions = nullptr;
    std::unique_ptr<UBYTE[]> mOwnRecords;
    cVXNetMessage mScratch;
    tOptionChangeObserver mOptionChangeObserver;
};
