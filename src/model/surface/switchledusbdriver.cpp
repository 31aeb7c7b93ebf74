/*
 * Builds the named switch, LED and meter objects of the surface board from position tables and
 * maps their states to bits of an input and an output byte image. The constructor first settles
 * the strip and user key counts, then creates keys and meters, and only then joins the USB
 * manager. Key state is read through IsSwitchPressed, while the LED, ring, bar and colour setters
 * change masked bits, because many controls share a byte. The section enable functions find their
 * keys and LEDs again by object name.
 */
#include "model/surface/switchledusbdriver.h"

#include "model/surface/radioswitchmanager.h"
#include "model/surface/surfacecontrolnames.h"
#include "model/surface/surfacemeterdisplaydriver.h"
#include "model/surface/switchdriver.h"
#include "net/core/errorreport.h"
#include "net/core/ledobject.h"
#include "net/core/switchobject.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"

#include <cstdio>
#include <cstring>

namespace {

// Stands for a key position or key LED that the board does not have. It lies above both limits
// below, so IsSwitchPressed reports such a key as released and SetLEDState ignores the write.
constexpr UBYTE kNoByte = 0xFF;
constexpr UBYTE kLastInputByte = 32;
// Both limits are the image sizes less one (33 and 104) and must change together with them, since
// the bounds checks use these constants and not the arrays.
constexpr UBYTE kLastOutputByte = 103;

// Indexed by strip 0-27.
constexpr sChannelData kChannelData[cSwitchLEDUSBDriver::kMaxStrips] = {
    { 1, 13, 16, 0, 16, 16, 16, 32, 83, 0 },   { 1, 13, 15, 0, 16, 64, 16, 128, 83, 1 },
    { 2, 12, 15, 1, 14, 1, 14, 2, 82, 0 },     { 2, 12, 14, 1, 14, 4, 14, 8, 82, 1 },
    { 3, 8, 11, 0, 11, 16, 11, 32, 81, 0 },    { 3, 8, 10, 0, 11, 64, 11, 128, 81, 1 },
    { 4, 7, 10, 1, 9, 1, 9, 2, 80, 0 },        { 4, 7, 9, 1, 9, 4, 9, 8, 80, 1 },
    { 5, 3, 6, 0, 6, 16, 6, 32, 79, 0 },       { 5, 3, 5, 0, 6, 64, 6, 128, 79, 1 },
    { 6, 2, 5, 1, 4, 1, 4, 2, 78, 0 },         { 6, 2, 4, 1, 4, 4, 4, 8, 78, 1 },
    { 11, 27, 30, 0, 30, 16, 30, 32, 87, 0 },  { 11, 27, 29, 0, 30, 64, 30, 128, 87, 1 },
    { 12, 26, 29, 1, 28, 1, 28, 2, 86, 0 },    { 12, 26, 28, 1, 28, 4, 28, 8, 86, 1 },
    { 13, 22, 25, 0, 25, 16, 25, 32, 85, 0 },  { 13, 22, 24, 0, 25, 64, 25, 128, 85, 1 },
    { 14, 21, 24, 1, 23, 1, 23, 2, 84, 0 },    { 14, 21, 23, 1, 23, 4, 23, 8, 84, 1 },
    { 26, 96, 99, 0, 99, 16, 99, 32, 103, 0 }, { 26, 96, 98, 0, 99, 64, 99, 128, 103, 1 },
    { 27, 95, 98, 1, 97, 1, 97, 2, 102, 0 },   { 27, 95, 97, 1, 97, 4, 97, 8, 102, 1 },
    { 28, 91, 94, 0, 94, 16, 94, 32, 101, 0 }, { 28, 91, 93, 0, 94, 64, 94, 128, 101, 1 },
    { 29, 90, 93, 1, 92, 1, 92, 2, 100, 0 },   { 29, 90, 92, 1, 92, 4, 92, 8, 100, 1 },
};

struct sStripKey
{
    const char* mFormat;
    UBYTE mSwitchMask;
    UBYTE mLEDMask;
};
// Two neighbouring strips share a switch byte and an LED byte. The even strip has its keys in the
// high nibble and its LEDs in the low one, the odd strip the reverse. Both tables must keep equal
// lengths: CreateStripKeys picks one with a conditional expression, which yields an array only if
// the two array types match.
constexpr sStripKey kEvenStripKeys[] = {
    { sSurfaceControlNames::kChannelSelectSwitchFormat, 0x40, 0x02 },
    { sSurfaceControlNames::kChannelPAFLSwitchFormat, 0x10, 0x08 },
    { sSurfaceControlNames::kChannelMuteSwitchFormat, 0x80, 0x01 },
    { sSurfaceControlNames::kChannelMixSwitchFormat, 0x20, 0x04 },
};
constexpr sStripKey kOddStripKeys[] = {
    { sSurfaceControlNames::kChannelSelectSwitchFormat, 0x04, 0x20 },
    { sSurfaceControlNames::kChannelPAFLSwitchFormat, 0x01, 0x80 },
    { sSurfaceControlNames::kChannelMuteSwitchFormat, 0x08, 0x10 },
    { sSurfaceControlNames::kChannelMixSwitchFormat, 0x02, 0x40 },
};

struct sUserKey
{
    UBYTE mSwitchByte;
    UBYTE mSwitchMask;
    UBYTE mLEDByte;
    UBYTE mLEDMask;
};
// Rows are used from the front, as many as discovery reports. Rows 10 to 12 are byte 18 with masks
// 0x04, 0x02 and 0x01, the same bits CreateFixedSwitches gives to the safes, freeze and fader flip
// keys on console id 2, so that console relies on having at most 10 user keys.
constexpr sUserKey kUserKeys[14] = {
    { 16, 0x01, 20, 0x02 }, { 17, 0x80, 20, 0x04 }, { 17, 0x40, 20, 0x08 }, { 17, 0x20, 20, 0x10 },
    { 17, 0x10, 20, 0x20 }, { 17, 0x08, 20, 0x40 }, { 17, 0x04, 20, 0x80 }, { 17, 0x02, 19, 0x01 },
    { 17, 0x01, 19, 0x02 }, { 18, 0x80, 19, 0x04 }, { 18, 0x04, 17, 0x08 }, { 18, 0x02, 17, 0x04 },
    { 18, 0x01, 17, 0x02 }, { 19, 0x01, 17, 0x01 },
};

// A lit LED of a bar: output byte and bit number, in lighting order.
struct sBarLED
{
    UBYTE mByte;
    UBYTE mBit;
};
// Stops at bit 1 of byte 54, as bit 0 is the separate left peak LED. Byte 53 also holds the end of
// the right bar and the right peak LED, so bars are written bit by bit.
constexpr sBarLED kMainLeft[] = { { 53, 3 }, { 53, 2 }, { 53, 1 }, { 53, 0 }, { 54, 7 }, { 54, 6 },
                                  { 54, 5 }, { 54, 4 }, { 54, 3 }, { 54, 2 }, { 54, 1 } };
constexpr sBarLED kMainRight[] = { { 52, 7 }, { 52, 6 }, { 52, 5 }, { 52, 4 }, { 52, 3 }, { 52, 2 },
                                   { 52, 1 }, { 52, 0 }, { 53, 7 }, { 53, 6 }, { 53, 5 } };
constexpr sBarLED kMainMono[] = { { 50, 3 }, { 50, 2 }, { 50, 1 }, { 50, 0 }, { 51, 7 }, { 51, 6 },
                                  { 51, 5 }, { 51, 4 }, { 51, 3 }, { 51, 2 }, { 51, 1 } };
// Fills bits 6-0 of byte 34 and all of byte 33. Bit 7 of byte 34 is left out because SetMeterLEDs
// drives it as the gate gain-reduction LED.
constexpr sBarLED kGateThreshold[] = { { 34, 6 }, { 34, 5 }, { 34, 4 }, { 34, 3 }, { 34, 2 },
                                       { 34, 1 }, { 34, 0 }, { 33, 7 }, { 33, 6 }, { 33, 5 },
                                       { 33, 4 }, { 33, 3 }, { 33, 2 }, { 33, 1 }, { 33, 0 } };
constexpr sBarLED kCompThreshold[] = { { 47, 6 }, { 47, 5 }, { 47, 4 }, { 47, 3 }, { 47, 2 },
                                       { 47, 1 }, { 47, 0 }, { 46, 7 }, { 46, 6 }, { 46, 5 },
                                       { 46, 4 }, { 46, 3 }, { 46, 2 }, { 46, 1 }, { 46, 0 } };

// The bar length comes from the array type, and a higher level lights the whole bar. Unlit LEDs
// are written too, so that a falling level darkens the top: level 5 on kMainLeft lights byte 53
// bits 3-0 and byte 54 bit 7 and turns the other six off.
template <std::size_t N>
void LightBar(cSwitchLEDUSBDriver& driver, const sBarLED (&leds)[N], UBYTE level)
{
    const std::size_t lit = level > N ? N : level;
    for (std::size_t i = 0; i < N; ++i)
        driver.SetLEDState(leds[i].mByte, UBYTE(1u << leds[i].mBit), i < lit);
}

} // namespace

// A null discovery gives console id 0, no strips and no user keys; the fixed keys and the seven
// meters that belong to no strip are still created. The counts are clamped before the Create
// functions run, since these use them to index kChannelData and kUserKeys.
cSwitchLEDUSBDriver::cSwitchLEDUSBDriver(const cKivSurfaceHardwareDiscoveryBase* discovery, cUSBManager* manager)
    : cUSBDriverBase(manager)
    , mDiscovery(discovery)
{
    SetPollDue();
    // A 1 bit means inactive in both images, so 0xFF starts with all keys released and all LEDs
    // dark. The zero initialisers in the class would read as every key held down.
    mOutputImage.fill(0xFF);
    mInputImage.fill(0xFF);
    const ULONG consoleId = discovery ? discovery->GetConsoleID() : 0;
    mNumberOfStrips = discovery ? discovery->GetTotalNumberOfStrips() : 0;
    if (mNumberOfStrips > kMaxStrips) {
        VX_REPORT_ERROR("Invalid Strip Number: %d", mNumberOfStrips);
        mNumberOfStrips = kMaxStrips;
    }
    mNumberOfUserSwitches = discovery ? discovery->GetNumberOfUserSwitches() : 0;
    mNumberOfUserLEDs = discovery ? discovery->GetNumberOfUserLEDs() : 0;
    if (mNumberOfUserSwitches > 14)
        mNumberOfUserSwitches = 14;
    if (mNumberOfUserLEDs > 14)
        mNumberOfUserLEDs = 14;
    CreateStripKeys();
    CreateFixedSwitches(consoleId);
    CreateMeters();
    // Joined only after the keys, LEDs and meters exist, and left first in the destructor, so the
    // manager knows the driver only while its objects are complete.
    AddToManager(kDriverPriority, 1);
    ServiceUSBManager();
}

cSwitchLEDUSBDriver::~cSwitchLEDUSBDriver()
{
    RemoveFromManager();
    // Released here, while the driver is still whole, because the meters, switches and LEDs were
    // built with its pointer. mTalkSwitch, mEncoderFunctions and the two meter arrays only point
    // into these vectors and own nothing.
    mMeters.clear();
    mRadioManagers.clear();
    mSwitches.clear();
    mLEDs.clear();
}

// mSwitches owns the object. The returned pointer stays valid when the vector grows, since only
// the unique_ptr moves. Callers reuse one buffer for many names, so the text is good only during
// the call.
cSwitchDriver* cSwitchLEDUSBDriver::AddSwitch(const char* name, UBYTE switchByte, UBYTE switchMask, UBYTE ledByte,
                                              UBYTE ledMask, bool latching, bool setOnly, bool inverted)
{
    mSwitches.push_back(std::make_unique<cSwitchDriver>(name, this, switchByte, switchMask, ledByte, ledMask, latching,
                                                        setOnly, inverted, 0));
    return mSwitches.back().get();
}

cSurfaceLEDDriver* cSwitchLEDUSBDriver::AddLED(const char* name, UBYTE ledByte, UBYTE ledMask)
{
    mLEDs.push_back(std::make_unique<cSurfaceLEDDriver>(name, this, ledByte, ledMask));
    return mLEDs.back().get();
}

// Walks the strips in pairs, because the even row supplies the switch and LED bytes for both; the
// inner bound allows an odd strip count. Strip 3 comes from e = 2, side = 1: it is named with
// number 4, its select key is byte 2 mask 0x04 with LED byte 12 mask 0x20, and its DCA mute LED is
// byte 14 mask 0x08.
void cSwitchLEDUSBDriver::CreateStripKeys()
{
    char name[64];
    for (UBYTE e = 0; e < mNumberOfStrips; e += 2) {
        const sChannelData& pair = kChannelData[e];
        for (UBYTE side = 0; side < 2 && e + side < mNumberOfStrips; ++side) {
            const UBYTE strip = UBYTE(e + side);
            for (const sStripKey& key : side == 0 ? kEvenStripKeys : kOddStripKeys) {
                std::snprintf(name, sizeof name, key.mFormat, strip + 1);
                AddSwitch(name, pair.mSwitchByte, key.mSwitchMask, pair.mLEDByte, key.mLEDMask, true, false, false);
            }
            std::snprintf(name, sizeof name, sSurfaceControlNames::kChannelDCAMuteLEDFormat, strip + 1);
            AddLED(name, kChannelData[strip].mDCAMuteByte, kChannelData[strip].mDCAMuteMask);
        }
    }
}

// The console id decides on the middle encoder keys, fader bank 2, the alt view key and the safes
// byte. Many groups share a byte through disjoint masks, so check a new mask against this whole
// function and kUserKeys.
void cSwitchLEDUSBDriver::CreateFixedSwitches(ULONG consoleId)
{
    char name[80];
    const bool console2 = consoleId == 2;
    const bool console3 = consoleId == 3;

    AddLED(sSurfaceControlNames::k48VLED, 73, 0x04);
    AddLED(sSurfaceControlNames::kPolarityLED, 73, 0x08);
    AddLED(sSurfaceControlNames::kDeAttenPeakLED, 73, 0x01);
    AddLED(sSurfaceControlNames::kTrimLED, 73, 0x02);

    AddSwitch("Control Surface Gain Select Switch", 22, 0x02, kNoByte, 0, false, false, false);
    AddSwitch(sSurfaceControlNames::kPadSwitch, 22, 0x01, 75, 0x01, true, false, false);
    AddSwitch("Control Surface HPF In Switch", 22, 0x04, 75, 0x02, true, false, true);
    AddSwitch("Control Surface HPF Select Switch", 22, 0x08, kNoByte, 0, false, false, false);
    AddSwitch("Control Surface Gate In Switch", 22, 0x10, 75, 0x04, true, false, false);
    AddSwitch("Control Surface Gate Select Switch", 22, 0x20, kNoByte, 0, false, false, false);
    AddSwitch("Control Surface PEQ In Switch", 22, 0x40, 74, 0x01, true, false, true);
    AddSwitch("Control Surface PEQ Select Switch", 22, 0x80, kNoByte, 0, false, false, false);
    static constexpr struct
    {
        const char* mBand;
        UBYTE mMask;
    } kPEQShiftKeys[] = { { "LF", 0x10 }, { "LM", 0x20 }, { "HM", 0x40 }, { "HF", 0x80 } };
    for (const auto& key : kPEQShiftKeys)
        AddSwitch(sSurfaceControlNames::Worded(sSurfaceControlNames::kPEQShiftSwitchFormat, key.mBand).c_str(), 21,
                  key.mMask, kNoByte, 0, false, false, false);
    AddLED(sSurfaceControlNames::kPEQPeakLED, 66, 0x80);
    AddSwitch("Control Surface Compressor In Switch", 21, 0x01, 74, 0x02, true, false, false);
    AddSwitch("Control Surface Compressor Select Switch", 21, 0x02, kNoByte, 0, false, false, false);
    AddLED(sSurfaceControlNames::kCompressorPeakLED, 58, 0x80);
    AddSwitch(sSurfaceControlNames::kCompRatioGainShiftSwitch, 21, 0x08, kNoByte, 0, false, false, false);
    AddSwitch("Control Surface Routing Select Switch", 21, 0x04, kNoByte, 0, false, false, false);

    // Key and LED masks run in opposite directions: key 1 is switch bit 0x20 with LED bit 0x01,
    // key 4 is 0x04 with 0x08.
    static constexpr UBYTE kEncoderSwitchMasks[4] = { 0x20, 0x10, 0x08, 0x04 };
    static constexpr UBYTE kEncoderLEDMasks[4] = { 0x01, 0x02, 0x04, 0x08 };
    for (int i = 0; i < 4; ++i) {
        std::snprintf(name, sizeof name, sSurfaceControlNames::kLeftEncoderFunctionSwitchFormat, i + 1);
        AddSwitch(name, 8, kEncoderSwitchMasks[i], 1, kEncoderLEDMasks[i], true, true, false);
    }
    // The encoder-function group: its presses need the rotary function keys permission.
    auto encoderFunctions = std::make_unique<cRotaryFnRadioSwitchMgr>(
        sSurfaceControlNames::kEncoderFunctionSwitchManager, sSurfaceControlNames::kLeftEncoderFunctionSwitchFormat, 4);
    // Taken before the move, which empties the local pointer; mRadioManagers owns the group.
    mEncoderFunctions = encoderFunctions.get();
    mRadioManagers.push_back(std::move(encoderFunctions));
    if (console3) {
        for (int i = 0; i < 4; ++i) {
            std::snprintf(name, sizeof name, "Control Surface Middle Encoder Function %02d Switch", i + 1);
            cSwitchDriver* middle = AddSwitch(name, 31, kEncoderSwitchMasks[i], 89, kEncoderLEDMasks[i], true, true, false);
            char left[80];
            std::snprintf(left, sizeof left, sSurfaceControlNames::kLeftEncoderFunctionSwitchFormat, i + 1);
            // The link goes by object name, so the text in left has to match the name the left key
            // was created with.
            middle->LinkFrom(left, M_SWITCH_STATE, 0, 1);
        }
    }

    AddSwitch(sSurfaceControlNames::kLeftPrePostSwitch, 8, 0x02, kNoByte, 0, false, false, false);
    AddSwitch(sSurfaceControlNames::kLeftAssignSwitch, 8, 0x01, kNoByte, 0, false, false, false);
    if (console2)
        AddSwitch(sSurfaceControlNames::kAltViewSwitch, 9, 0x80, kNoByte, 0, false, false, false);
    if (console3) {
        AddSwitch(sSurfaceControlNames::kMiddlePrePostSwitch, 31, 0x02, kNoByte, 0, false, false, false);
        AddSwitch(sSurfaceControlNames::kMiddleAssignSwitch, 31, 0x01, kNoByte, 0, false, false, false);
        AddSwitch(sSurfaceControlNames::kAltViewSwitch, 32, 0x80, kNoByte, 0, false, false, false);
    }

    struct sBank
    {
        int mNumber;
        UBYTE mSwitchByte;
        UBYTE mLEDByte;
        UBYTE mLEDMasks[4];
        UBYTE mPeakByte;
    };
    // Layer LEDs of banks 1 and 2 use the high nibble, since the encoder function LEDs have the
    // low nibble of bytes 1 and 89. Bank 3 sits at 0x08 to 0x40, above the user LEDs in bits 0x01
    // to 0x04 of byte 19.
    static constexpr sBank kBanks[3] = {
        { 1, 9, 1, { 0x10, 0x20, 0x40, 0x80 }, 0 },
        { 2, 32, 89, { 0x10, 0x20, 0x40, 0x80 }, 88 },
        { 3, 18, 19, { 0x08, 0x10, 0x20, 0x40 }, 18 },
    };
    static constexpr UBYTE kLayerSwitchMasks[4] = { 0x40, 0x20, 0x10, 0x08 };
    static constexpr UBYTE kPeakMasks[4] = { 0x01, 0x02, 0x04, 0x08 };
    for (const sBank& bank : kBanks) {
        if (bank.mNumber == 2 && !console3)
            continue;
        for (int layer = 0; layer < 4; ++layer) {
            std::snprintf(name, sizeof name, "Control Surface Fader Bank %02d Layer %02d Switch", bank.mNumber, layer + 1);
            AddSwitch(name, bank.mSwitchByte, kLayerSwitchMasks[layer], bank.mLEDByte, bank.mLEDMasks[layer], true, true,
                      false);
        }
        char managerName[80];
        std::snprintf(managerName, sizeof managerName, sSurfaceControlNames::kRadioSwitchManagerFormat, bank.mNumber);
        // The doubled percent sign comes out as a single one. For bank 1 the result is "Control
        // Surface Fader Bank 01 Layer %02d Switch", a format with the layer number still open, as
        // the encoder group also receives.
        std::snprintf(name, sizeof name, "Control Surface Fader Bank %02d Layer %%02d Switch", bank.mNumber);
        mRadioManagers.push_back(std::make_unique<cRadioSwitchManager>(managerName, name, 4));
        for (int layer = 0; layer < 4; ++layer) {
            std::snprintf(name, sizeof name, sSurfaceControlNames::kLayerPeakLEDFormat, bank.mNumber, layer + 1);
            AddLED(name, bank.mPeakByte, kPeakMasks[layer]);
        }
    }

    AddSwitch(sSurfaceControlNames::kCopySwitch, 9, 0x04, kNoByte, 0, false, false, false);
    AddSwitch(sSurfaceControlNames::kPasteSwitch, 9, 0x02, kNoByte, 0, false, false, false);
    AddSwitch(sSurfaceControlNames::kResetSwitch, 9, 0x01, kNoByte, 0, false, false, false);
    static constexpr const char* kModes[7] = { "Processing", "Meters", "FX", "IO", "Scenes", "Ganging", "Setup" };
    // Key bits run down and LED bits run up: Processing is key 0x80 and LED 0x01, Setup key 0x02
    // and LED 0x40. Key bit 0x01 of byte 24 is left for the TFT key.
    for (int i = 0; i < 7; ++i) {
        std::snprintf(name, sizeof name, "Control Surface %s Switch", kModes[i]);
        AddSwitch(name, 24, UBYTE(0x80 >> i), kNoByte, 0, false, false, false);
    }
    for (int i = 0; i < 7; ++i) {
        std::snprintf(name, sizeof name, "Control Surface %s LED", kModes[i]);
        AddLED(name, 77, UBYTE(1u << i));
    }
    AddSwitch("Control Surface TFT Switch", 24, 0x01, kNoByte, 0, false, false, false);
    AddLED(sSurfaceControlNames::kTFTLED, 76, 0x01);
    mTalkSwitch = AddSwitch("Control Surface Talk Switch", 16, 0x02, 20, 0x01, true, false, false);

    for (UBYTE i = 0; i < mNumberOfUserSwitches; ++i) {
        std::snprintf(name, sizeof name, sSurfaceControlNames::kUserSwitchFormat, i + 1);
        cSwitchDriver* user = AddSwitch(name, kUserKeys[i].mSwitchByte, kUserKeys[i].mSwitchMask, kNoByte, 0, false,
                                        false, false);
        user->SetLatching(true);
        user->SetEnabled(false);
    }
    for (UBYTE i = 0; i < mNumberOfUserLEDs; ++i) {
        std::snprintf(name, sizeof name, sSurfaceControlNames::kUserLEDFormat, i + 1);
        AddLED(name, kUserKeys[i].mLEDByte, kUserKeys[i].mLEDMask);
    }

    // With other ids the three keys still exist under their names, but on kNoByte they always read
    // as released.
    const UBYTE safesByte = console2 ? 18 : console3 ? 32 : kNoByte;
    AddSwitch(sSurfaceControlNames::kSafesSwitch, safesByte, 0x04, kNoByte, 0, false, false, false);
    AddSwitch(sSurfaceControlNames::kFreezeInLayersSwitch, safesByte, 0x02, kNoByte, 0, false, false, false);
    AddSwitch(sSurfaceControlNames::kGEQFaderFlipSwitch, safesByte, 0x01, kNoByte, 0, false, false, false);
    AddLED(sSurfaceControlNames::kPAFLLeftPeakLED, 54, 0x01);
    AddLED(sSurfaceControlNames::kPAFLRightPeakLED, 53, 0x10);
    AddLED(sSurfaceControlNames::kPAFLMonoPeakLED, 51, 0x01);
    AddLED(sSurfaceControlNames::kPAFLLED, 50, 0x10);
}

// A cleared bit is a held key. With a mask of several bits, all of them must be cleared for the
// result to be true.
bool cSwitchLEDUSBDriver::IsSwitchPressed(UBYTE switchByte, UBYTE mask) const
{
    return switchByte <= kLastInputByte && (mInputImage[switchByte] & mask) == 0;
}

void cSwitchLEDUSBDriver::SetInputBits(UBYTE switchByte, UBYTE mask, bool pressed)
{
    if (switchByte > kLastInputByte)
        return;
    if (pressed)
        mInputImage[switchByte] &= UBYTE(~mask);
    else
        mInputImage[switchByte] |= mask;
}

// Lights by clearing bits and darkens by setting them, and keeps the rest of the byte for the
// controls that share it.
void cSwitchLEDUSBDriver::SetLEDState(UBYTE ledByte, UBYTE mask, bool lit)
{
    if (ledByte > kLastOutputByte)
        return;
    if (lit)
        mOutputImage[ledByte] &= UBYTE(~mask);
    else
        mOutputImage[ledByte] |= mask;
}

// Unlike SetLEDState this takes raw bits, so the caller passes 0 for a lit LED. A stored 0xFF with
// mask 0xF0 and value 0x20 becomes 0x2F.
void cSwitchLEDUSBDriver::WriteOutputBits(UBYTE ledByte, UBYTE mask, UBYTE value)
{
    if (ledByte > kLastOutputByte)
        return;
    mOutputImage[ledByte] = UBYTE((mOutputImage[ledByte] & ~mask) | (value & mask));
}

// The result is always a row of the static table, so the reference never expires, even if the
// board has no strips.
const sChannelData& cSwitchLEDUSBDriver::GetChannelData(UBYTE strip) const
{
    if (strip >= mNumberOfStrips) {
        VX_REPORT_ERROR("Invalid Strip Number: %d", strip);
        return kChannelData[0];
    }
    return kChannelData[strip];
}

void cSwitchLEDUSBDriver::SetStripPeakLED(UBYTE strip, UBYTE on)
{
    if (strip >= mNumberOfStrips)
        return;
    SetLEDState(kChannelData[strip].mPeakByte, kChannelData[strip].mPeakMask, on != 0);
}

void cSwitchLEDUSBDriver::SetStripColour(UBYTE strip, UBYTE colour)
{
    // A strip past the last is reported and strip 0's row is written: one LED colour, never a
    // byte outside the image.
    const sChannelData& row = GetChannelData(strip);
    // Inverted because a 0 bit lights: colour 5 (binary 101) becomes 010. For an odd strip this
    // moves up to 0x20, and the even neighbour's half of the byte stays unchanged.
    const UBYTE field = UBYTE(~colour & 0x07);
    if (row.mColourField == 0)
        WriteOutputBits(row.mColourByte, 0x0F, field);
    else
        WriteOutputBits(row.mColourByte, 0xF0, UBYTE(field << 4));
}

// Shows a position as one lit LED of fifteen: 0-6 are bits 6-0 of a, 7-14 are bits 7-0 of b.
// Position 9 gives bit 14 - 9 = 5, so b becomes 0xDF. Both bytes are written each time to darken
// the previous LED. Bit 7 of a is masked out because it can belong to another control, such as the
// compressor peak LED on byte 58.
void cSwitchLEDUSBDriver::SetRing15(UBYTE a, UBYTE b, UBYTE position)
{
    // Tested before the clamp, which would turn 255 into position 14.
    if (position == 255) {
        WriteOutputBits(a, 0x7F, 0x7F);
        WriteOutputBits(b, 0xFF, 0xFF);
        return;
    }
    if (position > 14)
        position = 14;
    if (position <= 6) {
        WriteOutputBits(a, 0x7F, UBYTE(0x7F & ~(1u << (6 - position))));
        WriteOutputBits(b, 0xFF, 0xFF);
    } else {
        WriteOutputBits(a, 0x7F, 0x7F);
        WriteOutputBits(b, 0xFF, UBYTE(~(1u << (14 - position))));
    }
}

// Works like SetRing15 with eleven LEDs: positions 0-4 are bits 4-0 of a, 5-10 are bits 7-2 of b.
// Position 5 gives bit 12 - 5 = 7. The bits in between are written as 1 and stay dark.
void cSwitchLEDUSBDriver::SetRing11(UBYTE a, UBYTE b, UBYTE position)
{
    if (position == 255) {
        WriteOutputBits(a, 0x7F, 0x7F);
        WriteOutputBits(b, 0xFF, 0xFF);
        return;
    }
    if (position > 10)
        position = 10;
    if (position <= 4) {
        WriteOutputBits(a, 0x7F, UBYTE(0x7F & ~(1u << (4 - position))));
        WriteOutputBits(b, 0xFF, 0xFF);
    } else {
        WriteOutputBits(a, 0x7F, 0x7F);
        WriteOutputBits(b, 0xFF, UBYTE(~(1u << (12 - position))));
    }
}

void cSwitchLEDUSBDriver::SetWidth(UBYTE w, UBYTE position)
{
    static constexpr UBYTE kWidth[5] = { 0x00, 0x83, 0xC7, 0xEF, 0xEF };
    if (position == 255) {
        WriteOutputBits(w, 0xFE, 0xFE);
        return;
    }
    WriteOutputBits(w, 0xFF, kWidth[position > 4 ? 4 : position]);
}

// Mode 0, or a rotary without a second display, uses the fifteen-LED ring. Mode 1 uses the second
// display where the row has one; a higher mode writes nothing there. Only the chosen display is
// written, so the other keeps its last state.
void cSwitchLEDUSBDriver::SetProcessingRotaryLEDs(UBYTE rotaryId, UBYTE position, UBYTE mode)
{
    struct sRing
    {
        UBYTE mId;
        UBYTE mA;
        UBYTE mB;
        UBYTE mAltKind; // 0 none, 1 11-ring, 2 width
        UBYTE mAltA;
        UBYTE mAltB;
    };
    static constexpr sRing kRings[] = {
        { 20, 72, 71, 0, 0, 0 },  { 21, 32, 31, 0, 0, 0 },  { 22, 36, 35, 0, 0, 0 },  { 24, 58, 57, 1, 56, 55 },
        { 25, 49, 48, 0, 0, 0 },  { 28, 38, 37, 0, 0, 0 },  { 29, 40, 39, 0, 0, 0 },  { 30, 42, 41, 0, 0, 0 },
        { 31, 44, 43, 0, 0, 0 },  { 32, 69, 68, 2, 70, 0 }, { 33, 66, 65, 2, 67, 0 }, { 34, 63, 62, 2, 64, 0 },
        { 35, 60, 59, 2, 61, 0 },
    };
    for (const sRing& ring : kRings) {
        if (ring.mId != rotaryId)
            continue;
        if (ring.mAltKind == 0 || mode == 0)
            SetRing15(ring.mA, ring.mB, position);
        else if (mode == 1 && ring.mAltKind == 1)
            SetRing11(ring.mAltA, ring.mAltB, position);
        else if (mode == 1)
            SetWidth(ring.mAltA, position);
        return;
    }
    VX_REPORT_ERROR("Unknown Rotary ID");
}

// Strip meters take the ids below the strip count and the seven others follow, so an id depends on
// the board: main left is 20 with 20 strips and 28 with 28. The cases must keep the order of the
// ids given out in CreateMeters.
void cSwitchLEDUSBDriver::SetMeterLEDs(UBYTE meterId, UBYTE level)
{
    const int n = mNumberOfStrips;
    if (meterId < n) {
        static constexpr UBYTE kNibble[5] = { 0x00, 0x08, 0x0C, 0x0E, 0x0F };
        const sChannelData& row = kChannelData[meterId];
        const UBYTE value = kNibble[level > 4 ? 4 : level];
        if (row.mMeterNibble == 0)
            WriteOutputBits(row.mMeterByte, 0x0F, value);
        else
            WriteOutputBits(row.mMeterByte, 0xF0, UBYTE(value << 4));
        return;
    }
    switch (meterId - n) {
    case 0:
        LightBar(*this, kMainLeft, level);
        break;
    case 1:
        LightBar(*this, kMainRight, level);
        break;
    case 2:
        LightBar(*this, kMainMono, level);
        break;
    case 3:
        LightBar(*this, kGateThreshold, level);
        break;
    case 4:
        LightBar(*this, kCompThreshold, level);
        break;
    case 5:
        SetLEDState(34, 0x80, level != 0);
        break;
    case 6: {
        const UBYTE lit = level > 4 ? 4 : level;
        // Clears as many low bits as LEDs are lit: level 2 gives (1 << 2) - 1 = 3, inverted 0xFC,
        // so bits 0 and 1 light. Level 0 gives 0xFF, all dark.
        WriteOutputBits(45, 0xFF, UBYTE(~((1u << lit) - 1)));
        break;
    }
    default:
        VX_REPORT_ERROR("Unknown meter id - %d", meterId);
        break;
    }
}

cSwitchDriver* cSwitchLEDUSBDriver::FindSwitch(const char* name) const
{
    for (const auto& driver : mSwitches) {
        const cNetObject* object = static_cast<const cNetObject*>(driver->GetSwitchObject());
        if (object && std::strcmp(object->GetObjectName(), name) == 0)
            return driver.get();
    }
    return nullptr;
}

cSurfaceLEDDriver* cSwitchLEDUSBDriver::FindLED(const char* name) const
{
    for (const auto& driver : mLEDs) {
        const cNetObject* object = static_cast<const cNetObject*>(driver->GetLEDObject());
        if (object && std::strcmp(object->GetObjectName(), name) == 0)
            return driver.get();
    }
    return nullptr;
}

// An unknown name is ignored without a report, so the names in the section functions below have to
// match those in CreateFixedSwitches exactly.
void cSwitchLEDUSBDriver::SetSwitchEnabled(const char* name, bool enabled)
{
    if (cSwitchDriver* driver = FindSwitch(name))
        driver->SetEnabled(enabled);
}

void cSwitchLEDUSBDriver::SetLEDEnabled(const char* name, bool enabled)
{
    if (cSurfaceLEDDriver* driver = FindLED(name))
        driver->SetEnabled(enabled ? 1 : 0);
}

// The channel and main meters, then the processing section's threshold and gain-reduction meters,
// which follow their section's enabled state (EnableGateSwitches, EnableCompressorSwitches).
void cSwitchLEDUSBDriver::CreateMeters()
{
    // A meter's place in mMeters is its id, because GetMeter uses the id as index. Each driver is
    // also given that number, so pushes and ids must stay in step.
    const UBYTE n = mNumberOfStrips;
    char name[64];
    for (UBYTE strip = 0; strip < n; ++strip) {
        std::snprintf(name, sizeof name, sSurfaceControlNames::kChannelMeterFormat, strip + 1);
        mMeters.push_back(std::make_unique<cSurfaceMeterDisplayDriver>(name, this, strip, true));
    }
    mMeters.push_back(std::make_unique<cSurfaceMeterDisplayDriver>(sSurfaceControlNames::kMainMeterLeft, this, n, false));
    mMeters.push_back(
        std::make_unique<cSurfaceMeterDisplayDriver>(sSurfaceControlNames::kMainMeterRight, this, UBYTE(n + 1), false));
    mMeters.push_back(
        std::make_unique<cSurfaceMeterDisplayDriver>(sSurfaceControlNames::kMainMeterMono, this, UBYTE(n + 2), false));
    auto gateThreshold =
        std::make_unique<cGateThresholdMeterDisplayDriver>(sSurfaceControlNames::kGateThresholdMeter, this, UBYTE(n + 3));
    auto compThreshold =
        std::make_unique<cCompThresholdMeterDisplayDriver>(sSurfaceControlNames::kCompThresholdMeter, this, UBYTE(n + 4));
    auto gateGR = std::make_unique<cGRMeterDisplayDriver>(sSurfaceControlNames::kGateGRMeter, this, UBYTE(n + 5), 0);
    auto compGR = std::make_unique<cGRMeterDisplayDriver>(sSurfaceControlNames::kCompressorGRMeter, this, UBYTE(n + 6), 1);
    // The raw pointers are taken before the moves empty the locals. They let a section's enable
    // function reach its meters, while mMeters keeps ownership.
    mGateMeters = { gateThreshold.get(), gateGR.get() };
    mCompressorMeters = { compThreshold.get(), compGR.get() };
    // Pushed in id order, n + 3 to n + 6, which differs from the creation of the pairs above.
    mMeters.push_back(std::move(gateThreshold));
    mMeters.push_back(std::move(compThreshold));
    mMeters.push_back(std::move(gateGR));
    mMeters.push_back(std::move(compGR));
}

cMeterDisplayDriverBase* cSwitchLEDUSBDriver::GetMeter(UBYTE meterId) const
{
    return meterId < mMeters.size() ? mMeters[meterId].get() : nullptr;
}

// Switches the section's meters together with its keys. CreateMeters must have filled
// mCompressorMeters, since the pointers are used directly.
void cSwitchLEDUSBDriver::SetCompressorControlsEnabled(bool enabled)
{
    for (cEnableableMeterDisplayDriver* meter : mCompressorMeters)
        meter->SetEnabled(enabled);
    SetSwitchEnabled("Control Surface Compressor In Switch", enabled);
    SetSwitchEnabled("Control Surface Compressor Select Switch", enabled);
}

void cSwitchLEDUSBDriver::SetPEQControlsEnabled(bool enabled)
{
    SetSwitchEnabled("Control Surface PEQ In Switch", enabled);
    SetSwitchEnabled("Control Surface PEQ Select Switch", enabled);
}

void cSwitchLEDUSBDriver::SetGateControlsEnabled(bool enabled)
{
    for (cEnableableMeterDisplayDriver* meter : mGateMeters)
        meter->SetEnabled(enabled);
    SetSwitchEnabled("Control Surface Gate In Switch", enabled);
    SetSwitchEnabled("Control Surface Gate Select Switch", enabled);
}

void cSwitchLEDUSBDriver::SetHPFControlsEnabled(bool enabled)
{
    SetSwitchEnabled("Control Surface HPF In Switch", enabled);
    SetSwitchEnabled("Control Surface HPF Select Switch", enabled);
}

// The 48 V LED and the pad key are left to Set48VPadControlsEnabled, so they can be switched
// independently of these controls.
void cSwitchLEDUSBDriver::SetPreampControlsEnabled(bool enabled)
{
    SetLEDEnabled(sSurfaceControlNames::kTrimLED, enabled);
    SetSwitchEnabled("Control Surface Gain Select Switch", enabled);
    SetLEDEnabled(sSurfaceControlNames::kPolarityLED, enabled);
    SetLEDEnabled(sSurfaceControlNames::kDeAttenPeakLED, enabled);
}

void cSwitchLEDUSBDriver::Set48VPadControlsEnabled(bool enabled)
{
    SetLEDEnabled(sSurfaceControlNames::k48VLED, enabled);
    SetSwitchEnabled(sSurfaceControlNames::kPadSwitch, enabled);
}
