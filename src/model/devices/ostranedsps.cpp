#include "model/devices/ostranedsps.h"

#include "model/devices/dspboardqjfpgaloader.h"
#include "model/devices/dspm5637x.h"
#include "model/devices/ostranedspdata.h"
#include "model/devices/usbdriverdsp.h"
#include "model/devices/usbmanager.h"
#include "net/core/errorreport.h"

#include <QDateTime>
#include <QDebug>

cOstraneDSPs* gOstraneDSPs = nullptr;

namespace {

constexpr ULONG kOstraneEquates[cOstraneDSPs::kNumberOfEquates] = {
    0x3065, 0xBF7, 0x100, 0x7FFFFF, 0x0, 0x0, 0x555555, 0x555555,  // 0-7
    0x200000, 0x39, 0x0, 0xB, 0x800, 0xC00, 0x2, 0x3,  // 8-15
    0x1A, 0x1B, 0x20, 0x38, 0x3B, 0x3C, 0x5B, 0x5C,  // 16-23
    0x5D, 0x60, 0x5E, 0x49, 0x57, 0x58, 0x12B, 0x12C,  // 24-31
    0x12D, 0x3C, 0x3D, 0x44, 0x45, 0x46, 0x47, 0x48,  // 32-39
    0x100, 0x100, 0x100, 0x100, 0x11E, 0x11F, 0x160, 0x140,  // 40-47
    0x140, 0x142, 0x140, 0x100, 0x200, 0x210, 0x60, 0x60,  // 48-55
    0x80, 0x88, 0x90, 0x98, 0xA0, 0xA8, 0xB0, 0xB8,  // 56-63
    0xC0, 0xC8, 0xD0, 0xD8, 0xE0, 0xE8, 0xF0, 0xF8,  // 64-71
    0x60, 0x80, 0x84, 0x88, 0x8C, 0x90, 0x94, 0x98,  // 72-79
    0x9C, 0xA0, 0xA4, 0xA8, 0xAC, 0xB0, 0xB4, 0xB8,  // 80-87
    0x60, 0x7E, 0x7F, 0x80, 0xC0, 0x1000, 0xE20, 0x60,  // 88-95
    0x80, 0x80, 0xA0, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4,  // 96-103
    0xA5, 0xA8, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0x200,  // 104-111
    0x201, 0x240, 0x270, 0x200, 0x290, 0x330, 0x330, 0x33F,  // 112-119
    0x400, 0x400, 0x410, 0x420, 0x430, 0x438, 0x440, 0x448,  // 120-127
    0x450, 0x550, 0x551, 0x550, 0x552, 0x55A, 0x418, 0x41C,  // 128-135
    0x420, 0x428, 0x430, 0x4B0, 0x4B4, 0x4BC, 0x4BD, 0x4BE,  // 136-143
    0x4C2, 0x4C6, 0x4CA, 0x4BC, 0x400, 0x400, 0x500, 0x580,  // 144-151
    0x600, 0x600, 0x620, 0x6A0, 0x6A4, 0x6A5, 0x6A6, 0x6A6,  // 152-159
    0x6A7, 0x6A8, 0x6A9, 0x6AA, 0x6AB, 0x6AC, 0x6AD, 0x6AE,  // 160-167
    0x6AF, 0x6B0, 0x6B1, 0x6B2, 0x6B3, 0x6B4, 0x6B5, 0x800,  // 168-175
    0x800, 0x850, 0x8A0, 0x8F0, 0x990, 0x800, 0x828, 0x850,  // 176-183
    0x8A0, 0x6A6, 0x6A7, 0x90, 0x800, 0x800, 0x890, 0x920,  // 184-191
    0x9B0, 0xA40, 0x800, 0x936, 0x93B, 0x945, 0x946, 0x947,  // 192-199
    0x949, 0x94A, 0x94B, 0x94C, 0x94D, 0x952, 0xB00, 0xB06,  // 200-207
    0xE00, 0xC80, 0xD00, 0xD80, 0xDC0, 0xC00, 0xDF0, 0xDF8,  // 208-215
    0xE00, 0xEF8, 0x1200, 0x1201, 0x1202, 0xE00, 0xE10, 0x200,  // 216-223
    0x700, 0x400, 0xA00, 0xC00, 0xD00, 0x1C0, 0xEC0, 0xEFF,  // 224-231
    0x1000, 0x1010, 0x1020, 0x1030, 0x1038, 0x1040, 0x1048, 0x1050,  // 232-239
    0x1058, 0x1078, 0x1079, 0x107A, 0x1082, 0x1086, 0x1100, 0x40,  // 240-247
    0x1100, 0x1180, 0x1200, 0x1300, 0x1400, 0x19, 0x1800, 0xC000,  // 248-255
    0xC000, 0xE000, 0x10000, 0x12000, 0x14000, 0xC000, 0xE000, 0x10000,  // 256-263
    0x2000, 0x4000, 0x6000, 0x8000, 0xA000, 0x2000, 0x4000, 0x6000,  // 264-271
    0x2000, 0x1FFF, 0x1000, 0xFFF, 0xC000, 0xE000, 0xC000, 0xC80,  // 272-279
    0xD80, 0x1000, 0x1000, 0x14000, 0x10000, 0x10000, 0xD00, 0xDC0,  // 280-287
    0x1800, 0x2000, 0x2000, 0x4000, 0x4000, 0xC80, 0xD80, 0x1000,  // 288-295
    0x1000, 0x2000, 0x6000, 0x8000, 0xD00, 0xDC0, 0x1800, 0x8000,  // 296-303
    0x40000, 0x20000, 0x40000, 0x60000, 0x80000, 0xA0000, 0xC0000, 0xE0000,  // 304-311
    0x100000, 0x120000, 0x7FFBB, 0xBFFBB, 0xFFFBB, 0x13FFBB, 0x2000, 0x3000,  // 312-319
    0x4000, 0x5000, 0x2000, 0x3000, 0x4000, 0x5000, 0x30000, 0x31000,  // 320-327
    0x32000, 0x33000, 0x34000, 0x35000, 0x36000, 0x37000, 0x0,  // 328-334
};

constexpr UBYTE kOstraneRegisterFPGAFound = 9;
constexpr UBYTE kOstraneRegisterDSPsRunning = 10;
constexpr UBYTE kOstraneRegisterLine11 = 11;
constexpr UBYTE kOstraneRegisterLine12 = 12;
constexpr UBYTE kOstraneRegisterLine13 = 13;
constexpr UBYTE kOstraneRegisterLine14 = 14;

constexpr ULONG kOstraneFullScale = 0x7FFFFF;
constexpr ULONG kOstraneRunFlagAddress = 0x12C;
constexpr ULONG kOstraneRunFlagValue = 0x555555;
constexpr double kOstraneFilterScale = 4194304.0;

// Start-up step 14: the words written twice on each effect DSP.
constexpr ULONG kOstraneEffectWords[15] = {
    0x7C28F5, 0, 0x40C37, 0x100000, 0x10000, 0x266666, 0xF00, 0, 0, 0x100000, 0x2DD95, 0x7FFFFF, 0, 0, 0x7FFFFF,
};

constexpr UBYTE kOstraneGroupAFirst = 0;
constexpr UBYTE kOstraneGroupALast = 5;
constexpr UBYTE kOstraneGroupBFirst = 6;
constexpr UBYTE kOstraneGroupBLast = 10;
constexpr UBYTE kOstraneGroupCDSP = 11;
constexpr UBYTE kOstraneGroupDFirst = 12;
constexpr UBYTE kOstraneGroupDLast = 15;

cOstraneDSPs::tDSPDriverHook& OstraneDriverHook()
{
    static cOstraneDSPs::tDSPDriverHook hook;
    return hook;
}

ULONG OstraneE(UWORD index)
{
    return cOstraneDSPs::GetEquateValue(index);
}

} // namespace

cOstraneDSPs::cOstraneDSPs(cUSBManager* manager)
    : mUSBManager(manager)
{
    ClearBoardLine12();
    ClearBoardLines13And14();
    WriteRegister(kOstraneRegisterDSPsRunning, 0);
    WriteRegister(kOstraneRegisterLine11, 0);
    mStatus = kStatusGood;

    qDebug() << QDateTime::currentDateTime();

    {
        cDSPBoardQJFPGALoader loader(mUSBManager);
        if (!loader.IsSuccessful()) {
            VX_REPORT_ERROR("QJ FPGA Programming failed");
            mStatus = kStatusFPGANotProgrammed;
            return;
        }
    }

    WriteRegister(kOstraneRegisterFPGAFound, 1);
    Pause(10);

    mDSPDriver = new cUSBDriverDSP(mUSBManager);
    if (OstraneDriverHook())
        OstraneDriverHook()(mDSPDriver);
    for (UBYTE dsp = 0; dsp < kNumberOfDSPs; ++dsp) {
        mDSPs[dsp] = new cDSPM5637x(mDSPDriver, dsp);
        gDSPTable[dsp] = mDSPs[dsp];
    }

    mFailedAttempts = 0;
    while (!StartAttempt()) {
        if (++mFailedAttempts >= kMaxStartAttempts) {
            mStatus = kStatusDSPsNotStarted;
            return;
        }
    }
    if (mFailedAttempts > 0)
        VX_REPORT_ERROR("DSP PLL %d", mFailedAttempts);

    qDebug() << QDateTime::currentDateTime();
    WriteRegister(kOstraneRegisterDSPsRunning, 1);
}

cOstraneDSPs::~cOstraneDSPs()
{
    ClearBoardLine12();
    for (int dsp = 0; dsp < kNumberOfDSPs; ++dsp) {
        if (gDSPTable[dsp] == mDSPs[dsp])
            gDSPTable[dsp] = nullptr;
        delete mDSPs[dsp];
        mDSPs[dsp] = nullptr;
    }
    delete mDSPDriver;
    mDSPDriver = nullptr;
}

void cOstraneDSPs::SetDSPDriverCreatedHook(tDSPDriverHook hook)
{
    OstraneDriverHook() = std::move(hook);
}

ULONG cOstraneDSPs::GetEquateValue(UWORD index)
{
    if (index >= kNumberOfEquates) {
        VX_REPORT_ERROR("ERROR - GetEquateValue( EquateIndex = %d)", index);
        return 0;
    }
    return kOstraneEquates[index];
}

void cOstraneDSPs::WriteRegister(UBYTE reg, UBYTE value)
{
    if (mUSBManager)
        mUSBManager->WriteRegister(reg, value);
}

void cOstraneDSPs::Pause(ULONG milliseconds)
{
    if (mUSBManager)
        mUSBManager->Pause(milliseconds);
}

void cOstraneDSPs::SetBoardLines13And14()
{
    WriteRegister(kOstraneRegisterLine14, 1);
    WriteRegister(kOstraneRegisterLine13, 1);
}

void cOstraneDSPs::ClearBoardLines13And14()
{
    WriteRegister(kOstraneRegisterLine14, 0);
    WriteRegister(kOstraneRegisterLine13, 0);
}

void cOstraneDSPs::SetBoardLine12()
{
    WriteRegister(kOstraneRegisterLine12, 1);
}

void cOstraneDSPs::ClearBoardLine12()
{
    WriteRegister(kOstraneRegisterLine12, 0);
}

void cOstraneDSPs::WriteX(UBYTE dsp, ULONG address, ULONG value)
{
    if (dsp < kNumberOfDSPs && mDSPs[dsp])
        mDSPs[dsp]->WriteULONGXMem(address, value);
}

void cOstraneDSPs::WriteY(UBYTE dsp, ULONG address, ULONG value)
{
    if (dsp < kNumberOfDSPs && mDSPs[dsp])
        mDSPs[dsp]->WriteULONGYMem(address, value);
}

void cOstraneDSPs::PulseDSPControlLine()
{
    if (!mDSPDriver)
        return;
    mDSPDriver->ClearDSPControlLine();
    Pause(1);
    mDSPDriver->SetDSPControlLine();
}

bool cOstraneDSPs::StartAttempt()
{
    PulseDSPControlLine();
    Pause(1);

    mDSPDriver->SetWaitMode(false);
    Pause(10);
    mDSPDriver->SetWaitMode(true);
    Pause(800);

    WriteInitialData();
    WriteStartupWords();
    for (UBYTE dsp = 0; dsp < kNumberOfDSPs; ++dsp)
        WriteY(dsp, kOstraneRunFlagAddress, kOstraneRunFlagValue);

    mDSPDriver->RequestService();
    Pause(200);

    int running = 0;
    for (UBYTE dsp = 0; dsp < kNumberOfDSPs; ++dsp) {
        if (mDSPs[dsp] && mDSPs[dsp]->ReadULONGXMem(kStartCheckAddress) == kStartCheckValue)
            ++running;
    }
    return running == kNumberOfDSPs;
}

void cOstraneDSPs::WriteInitialData()
{
    for (UBYTE dsp = 0; dsp < kNumberOfDSPs; ++dsp) {
        if (!mDSPs[dsp])
            continue;
        const eOstraneDSPGroup group = OstraneGroupOfDSP(dsp);
        mDSPs[dsp]->WriteULONGArrayXMem(OstraneInitialXBlock(group), kOstraneInitialXAddress,
                                        kOstraneInitialBlockWords);
        mDSPs[dsp]->WriteULONGArrayYMem(OstraneInitialYBlock(group), kOstraneInitialYAddress,
                                        kOstraneInitialBlockWords);
    }
}

void cOstraneDSPs::WriteStartupWords()
{
    const UBYTE aFirst = kOstraneGroupAFirst;
    const UBYTE aLast = kOstraneGroupALast;
    const UBYTE bFirst = kOstraneGroupBFirst;
    const UBYTE bLast = kOstraneGroupBLast;
    const UBYTE c = kOstraneGroupCDSP;

    // 1: input and mix tap sources, unity gains.
    for (UBYTE dsp = aFirst; dsp <= aLast; ++dsp) {
        for (ULONG j = 0; j < 8; ++j) {
            WriteX(dsp, OstraneE(236) + j, OstraneE(68) + j);
            WriteX(dsp, OstraneE(237) + j, OstraneE(68) + j);
            WriteY(dsp, OstraneE(126) + j, kOstraneFullScale);
            WriteY(dsp, OstraneE(133) + j, kOstraneFullScale);
        }
    }
    for (UBYTE dsp = bFirst; dsp <= bLast; ++dsp) {
        for (ULONG j = 0; j < 4; ++j) {
            WriteX(dsp, OstraneE(236) + j, OstraneE(78) + j);
            WriteX(dsp, OstraneE(237) + j, OstraneE(78) + j);
            WriteY(dsp, OstraneE(144) + j, kOstraneFullScale);
            WriteY(dsp, OstraneE(143) + j, kOstraneFullScale);
        }
    }

    // 2
    for (UBYTE dsp = bFirst; dsp <= bLast; ++dsp)
        WriteX(dsp, OstraneE(19), (dsp % 2 == 0) ? OstraneE(73) : OstraneE(74));

    // 3
    for (UBYTE dsp = aFirst; dsp <= aLast; ++dsp) {
        for (ULONG j = 0; j < 8; ++j) {
            WriteX(dsp, OstraneE(235) + j, OstraneE(66) + j);
            WriteY(dsp, OstraneE(125) + j, 0x200000);
        }
    }

    // 4
    for (UBYTE dsp = bFirst; dsp <= bLast; ++dsp)
        WriteX(dsp, OstraneE(17), OstraneE(84));
    for (UBYTE dsp = bFirst; dsp <= bLast; ++dsp)
        WriteX(dsp, OstraneE(18), OstraneE(80));

    // 5
    for (UBYTE dsp = bFirst; dsp <= bLast; ++dsp) {
        for (ULONG j = 0; j < 4; ++j)
            WriteX(dsp, OstraneE(244) + j, OstraneE(33));
        for (ULONG j = 0; j < 4; ++j)
            WriteX(dsp, OstraneE(245) + j, OstraneE(33));
        for (ULONG j = 0; j < 4; ++j)
            WriteY(dsp, OstraneE(135) + j, 0x80000);
        for (ULONG j = 0; j < 4; ++j)
            WriteX(dsp, OstraneE(135) + j, 0x80000);
    }

    // 6
    for (UBYTE dsp = aFirst; dsp <= aLast; ++dsp) {
        for (ULONG j = 0; j < 8; ++j) {
            WriteX(dsp, OstraneE(233) + 2 * j, OstraneE(66) + j);
            WriteX(dsp, OstraneE(233) + 2 * j + 1, OstraneE(66) + j);
            WriteX(dsp, OstraneE(234) + 2 * j, OstraneE(66) + j);
            WriteX(dsp, OstraneE(234) + 2 * j + 1, OstraneE(66) + j);
        }
    }
    for (UBYTE dsp = bFirst; dsp <= bLast; ++dsp) {
        for (ULONG j = 0; j < 4; ++j) {
            WriteX(dsp, OstraneE(234) + 2 * j, OstraneE(79) + j);
            WriteX(dsp, OstraneE(234) + 2 * j + 1, OstraneE(79) + j);
        }
    }

    // 7
    for (UBYTE dsp = aFirst; dsp <= bLast; ++dsp) {
        const UWORD gainEquate = dsp <= aLast ? 127 : 137;
        for (ULONG j = 0; j < 8; ++j) {
            WriteY(dsp, OstraneE(gainEquate) + j, kOstraneFullScale);
            WriteX(dsp, OstraneE(239) + j, 1);
        }
        const UWORD first = (dsp % 2 == 0) ? 318 : 326;
        for (UWORD k = 0; k < 8; ++k)
            WriteX(dsp, OstraneE(238) + k, OstraneE(static_cast<UWORD>(first + k)));
    }
    WriteY(c, OstraneE(199), kOstraneFullScale);
    WriteY(c, OstraneE(199) + 1, kOstraneFullScale);
    WriteX(c, OstraneE(239), 1);
    WriteX(c, OstraneE(239) + 1, 1);
    for (UWORD k = 0; k < 4; ++k)
        WriteX(c, OstraneE(238) + k, OstraneE(static_cast<UWORD>(330 + k)));

    // 8
    for (UBYTE dsp = aFirst; dsp <= aLast; ++dsp) {
        for (ULONG j = 0; j < 32; ++j)
            WriteX(dsp, OstraneE(240) + j, OstraneE(62));
        WriteX(dsp, OstraneE(241), OstraneE(62));
        WriteX(dsp, OstraneE(242), OstraneE(62));
        WriteY(dsp, OstraneE(131), 0);
    }

    // 9
    for (UBYTE dsp = bFirst; dsp <= bLast; ++dsp) {
        WriteX(dsp, OstraneE(241), OstraneE(83));
        WriteX(dsp, OstraneE(242), OstraneE(83));
        WriteY(dsp, OstraneE(147), 0);
    }

    // 10
    for (UBYTE dsp = aFirst; dsp <= aLast; ++dsp) {
        for (ULONG j = 0; j < 8; ++j) {
            WriteY(dsp, OstraneE(123) + 2 * j, 0);
            WriteY(dsp, OstraneE(123) + 2 * j + 1, kOstraneFullScale);
            WriteY(dsp, OstraneE(121) + 2 * j, 0);
            WriteY(dsp, OstraneE(121) + 2 * j + 1, kOstraneFullScale);
        }
    }
    for (UWORD equate : { UWORD(121), UWORD(136) }) {
        for (UBYTE dsp = bFirst; dsp <= bLast; ++dsp) {
            for (ULONG j = 0; j < 4; ++j) {
                WriteY(dsp, OstraneE(equate) + 2 * j, 0);
                WriteY(dsp, OstraneE(equate) + 2 * j + 1, kOstraneFullScale);
            }
        }
    }

    // 11
    WriteFilterBank();

    // 12
    for (UBYTE dsp = aFirst; dsp <= bLast; ++dsp) {
        for (ULONG j = 0; j < 8; ++j)
            WriteY(dsp, OstraneE(250) - 1 + (j + 1) * OstraneE(253), OstraneE(246) + j * OstraneE(247));
    }

    // 13
    for (UBYTE dsp = kOstraneGroupDFirst; dsp <= kOstraneGroupDLast; ++dsp)
        WriteX(dsp, OstraneE(111), 3);
    for (UBYTE dsp = kOstraneGroupDFirst; dsp <= kOstraneGroupDLast; ++dsp)
        WriteX(dsp, OstraneE(112), (dsp % 2 == 0) ? OstraneE(96) : OstraneE(96) + 8);
    for (UBYTE dsp = kOstraneGroupDFirst; dsp <= kOstraneGroupDLast; ++dsp) {
        for (UWORD k = 0; k < 14; ++k)
            WriteX(dsp, OstraneE(27) + k, OstraneE(static_cast<UWORD>(290 + k)));
    }

    // 14
    for (UBYTE dsp = kOstraneGroupDFirst; dsp <= kOstraneGroupDLast; ++dsp) {
        for (UWORD k = 0; k < 15; ++k)
            WriteY(dsp, OstraneE(118) + k, kOstraneEffectWords[k]);
        for (UWORD k = 0; k < 15; ++k)
            WriteY(dsp, OstraneE(119) + k, kOstraneEffectWords[k]);
    }
}

void cOstraneDSPs::WriteFilterBank()
{
    ULONG address = OstraneE(194);
    for (const auto& band : gOstraneThirdOctaveFilterBank) {
        const double b0 = band[0];
        const double minusA1 = band[1];
        const double minusA2 = band[2];
        // -a2, -a1, b2 (= -b0), b1 (= 0), b0: halved and scaled by 2^23, truncated toward zero.
        WriteY(kOstraneGroupCDSP, address, static_cast<ULONG>(static_cast<SLONG>(minusA2 * kOstraneFilterScale)));
        WriteY(kOstraneGroupCDSP, address + 1, static_cast<ULONG>(static_cast<SLONG>(minusA1 * kOstraneFilterScale)));
        WriteY(kOstraneGroupCDSP, address + 2, static_cast<ULONG>(static_cast<SLONG>(-b0 * kOstraneFilterScale)));
        WriteY(kOstraneGroupCDSP, address + 3, 0);
        WriteY(kOstraneGroupCDSP, address + 4, static_cast<ULONG>(static_cast<SLONG>(b0 * kOstraneFilterScale)));
        address += 5;
    }
}
