/*
 * Derives bank lists, strip numbers and user key counts from the console id, which is 0 until
 * SetConsoleID is called. No result is cached, so a new id counts from the next query on. The
 * total is summed from the bank list and the per-bank counts, so a change to the layout must keep
 * those two and the offsets in step.
 */
#include "net/identity/kivsurfacehardwarediscoverybase.h"

#include "net/core/errorreport.h"

namespace {

constexpr ULONG kSurfaceHardwareConsole50 = 2;
constexpr ULONG kSurfaceHardwareConsole140 = 3;
constexpr UBYTE kSurfaceHardwareLeftStrips = 12;
constexpr UBYTE kSurfaceHardwareMiddleStrips = 8;
constexpr UBYTE kSurfaceHardwareRightStrips = 8;
constexpr UBYTE kSurfaceHardwareUserKeys50 = 10;
constexpr UBYTE kSurfaceHardwareUserKeys140 = 14;

} // namespace

// List order is Left, Middle, Right, but strip numbers run Left, Right, Middle, so adding up
// counts along the list does not give a bank's offset.
cKivSurfaceHardwareDiscoveryBase::cKivSurfaceHardwareDiscoveryBase()
    : mBanks50 { BANK_LEFT, BANK_RIGHT }
    , mBanks140 { BANK_LEFT, BANK_MIDDLE, BANK_RIGHT }
{
}

// The reference is to a member list: one held across SetConsoleID still shows the former model's
// banks.
const QList<eBank>& cKivSurfaceHardwareDiscoveryBase::GetBankList() const
{
    switch (mConsoleID) {
    case kSurfaceHardwareConsole50:
        return mBanks50;
    case kSurfaceHardwareConsole140:
        return mBanks140;
    default:
        VX_REPORT_ERROR("Unknown Console ID");
        return mBanks50;
    }
}

UBYTE cKivSurfaceHardwareDiscoveryBase::GetNumberOfBanks() const
{
    return static_cast<UBYTE>(GetBankList().size());
}

UBYTE cKivSurfaceHardwareDiscoveryBase::GetNumberOfStripsForBank(eBank bank) const
{
    switch (bank) {
    case BANK_LEFT:
        return kSurfaceHardwareLeftStrips;
    case BANK_RIGHT:
        return kSurfaceHardwareRightStrips;
    case BANK_MIDDLE:
        return mConsoleID == kSurfaceHardwareConsole50 ? 0 : kSurfaceHardwareMiddleStrips;
    default:
        VX_REPORT_ERROR("Unknown Bank %d", static_cast<int>(bank));
        return 0;
    }
}

UBYTE cKivSurfaceHardwareDiscoveryBase::GetStripOffsetForBank(eBank bank) const
{
    switch (bank) {
    case BANK_LEFT:
        return 0;
    case BANK_RIGHT:
        // Right follows Left in both models, so its strips keep the numbers 12 to 19 with or
        // without a middle bank.
        return GetNumberOfStripsForBank(BANK_LEFT);
    case BANK_MIDDLE:
        if (mConsoleID == kSurfaceHardwareConsole50)
            return 0;
        // 12 + 8 = 20: the middle strips are 20 to 27.
        return static_cast<UBYTE>(GetNumberOfStripsForBank(BANK_LEFT) + GetNumberOfStripsForBank(BANK_RIGHT));
    default:
        VX_REPORT_ERROR("Unknown Bank %d", static_cast<int>(bank));
        return 0;
    }
}

UBYTE cKivSurfaceHardwareDiscoveryBase::GetTotalNumberOfStrips() const
{
    int total = 0;
    for (eBank bank : GetBankList())
        total += GetNumberOfStripsForBank(bank);
    // At most 12 + 8 + 8 = 28, so the cast loses nothing.
    return static_cast<UBYTE>(total);
}

std::string cKivSurfaceHardwareDiscoveryBase::GetBankSwitcherName(eBank bank) const
{
    switch (bank) {
    case BANK_LEFT:
        return kLeftBankSwitcherName;
    case BANK_MIDDLE:
        return kMiddleBankSwitcherName;
    case BANK_RIGHT:
        return kRightBankSwitcherName;
    default:
        VX_REPORT_ERROR("Unknown Bank %d", static_cast<int>(bank));
        return {};
    }
}

std::string cKivSurfaceHardwareDiscoveryBase::GetConsoleString() const
{
    switch (mConsoleID) {
    case kSurfaceHardwareConsole50:
        return "Dravo-50";
    case kSurfaceHardwareConsole140:
        return "Dravo-140";
    default:
        VX_REPORT_ERROR("Unknown console ID %d", static_cast<int>(mConsoleID));
        return {};
    }
}

UBYTE cKivSurfaceHardwareDiscoveryBase::GetNumberOfUserSwitches() const
{
    switch (mConsoleID) {
    case kSurfaceHardwareConsole50:
        return kSurfaceHardwareUserKeys50;
    case kSurfaceHardwareConsole140:
        return kSurfaceHardwareUserKeys140;
    default:
        return 0;
    }
}

UBYTE cKivSurfaceHardwareDiscoveryBase::GetNumberOfUserLEDs() const
{
    // One LED per user switch, so 10 or 14, and 0 for an unknown id.
    return GetNumberOfUserSwitches();
}
