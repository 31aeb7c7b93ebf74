// "Send-on-rotaries Manager": for every aux, matrix and FX send, whether its sends are put on the
// channel rotaries rather than on the faders. One flag parameter per mix, kept in battery-backed
// memory (markers 0x0123 and 0x2212), told to the bank switcher manager on every change, and
// stored and recalled with scenes.
//
// | methods       | flags               | strip type |
// | 0x1000-0x101D | mono aux 0-29       | 4          |
// | 0x101E-0x102C | stereo aux 0-14     | 5          |
// | 0x102D-0x1040 | mono matrix 0-19    | 10         |
// | 0x1041-0x104A | stereo matrix 0-9   | 11         |
// | 0x104B-0x1052 | mono FX send 0-7    | 6          |
// | 0x1053-0x105A | stereo FX send 0-7  | 7          |
//
// Status (version 1, 98 bytes): the version, then each group in the order above as a count byte
// followed by that many flags. A group whose count is larger than the group is skipped ("Message
// too big"; the next group's count is the byte after it); a flag other than 0 or 1 is kept as it
// is; a status that ends early ends the recall there. One report per status.
#pragma once

#include "net/core/netobject.h"
#include "net/records/channelstriptype.h"

#include <memory>
#include <vector>

class cBankSwitcherManager;
class cBatteryBackedSRAMManager;

class cSendOnRotariesManager : public cNetObject
{
public:
    static constexpr char kObjectName[] = "Send-on-rotaries Manager";
    static constexpr UWORD kNumberOfParameters = 91;
    static constexpr UWORD kNumberOfFlags = 91;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 98;
    static constexpr UWORD kMarkerA = 0x0123;
    static constexpr UWORD kMarkerB = 0x2212;

    struct sGroup
    {
        eChannelStripType mType;
        UBYTE mSize;
        UWORD mFirst; // first flag (parameter index)
    };
    static constexpr sGroup kGroups[] = {
        { STRIP_MONO_AUX, 30, 0 },        { STRIP_STEREO_AUX, 15, 30 },     { STRIP_MONO_MATRIX, 20, 45 },
        { STRIP_STEREO_MATRIX, 10, 65 },  { STRIP_MONO_FX_SEND, 8, 75 },    { STRIP_STEREO_FX_SEND, 8, 83 },
    };

    cSendOnRotariesManager(cBankSwitcherManager& manager, cBatteryBackedSRAMManager* sram);
    ~cSendOnRotariesManager() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    bool IsSendOnRotariesActive(eChannelStripType type, UBYTE number) const;
    void GetStatus(cVXNetMessage& message) const;
    void SetStatus(const cVXNetMessage& message);

private:
    // The flag index of (type, number), or -1.
    static int FlagIndex(eChannelStripType type, UBYTE number);
    static const sGroup* GroupOfFlag(int flag);
    void SetFlag(int flag, bool on);

    cBankSwitcherManager& mManager;
    UBYTE* mMarkerA = nullptr;
    UBYTE* mFlags = nullptr;
    UBYTE* mMarkerB = nullptr;
    std::vector<std::unique_ptr<UBYTE[]>> mOwnState;
};
