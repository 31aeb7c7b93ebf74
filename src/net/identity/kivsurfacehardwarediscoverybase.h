// Which control-surface model the console is and how its banks are built. Console id 2 is the
// 50-strip model "Dravo-50" (banks Left and Right), 3 the 140-strip model "Dravo-140" (Left,
// Middle, Right). Strips are numbered Left first, then Right, then Middle.
//
// | id | strips Left / Middle / Right | first strip Left / Middle / Right | total | user keys |
// |  2 | 12 / 0 / 8                   | 0 / 0 / 12                        | 20    | 10        |
// |  3 | 12 / 8 / 8                   | 0 / 20 / 12                       | 28    | 14        |
//
// Unknown ids and banks are reported and answered with a neutral value.
#pragma once

#include "net/core/vxtypes.h"

#include <QList>
#include <string>

enum eBank : int
{
    BANK_LEFT = 0,
    BANK_MIDDLE = 1,
    BANK_RIGHT = 2,
};

class cKivSurfaceHardwareDiscoveryBase
{
public:
    cKivSurfaceHardwareDiscoveryBase();
    virtual ~cKivSurfaceHardwareDiscoveryBase() = default;

    ULONG GetConsoleID() const { return mConsoleID; }
    void SetConsoleID(ULONG consoleID) { mConsoleID = consoleID; }

    // The banks of the model; an unknown id is reported and gives the 50-strip list.
    const QList<eBank>& GetBankList() const;
    UBYTE GetNumberOfBanks() const;
    // The banks of the 140-strip model, whatever the id.
    const QList<eBank>& GetAllBanks() const { return mBanks140; }
    UBYTE GetNumberOfStripsForBank(eBank bank) const;
    UBYTE GetStripOffsetForBank(eBank bank) const;
    UBYTE GetTotalNumberOfStrips() const;
    // "Channel Left Bank Switcher", "Channel Middle Bank Switcher" or "Channel Right Bank Switcher".
    // The bank switchers' network names.
    static constexpr char kLeftBankSwitcherName[] = "Channel Left Bank Switcher";
    static constexpr char kMiddleBankSwitcherName[] = "Channel Middle Bank Switcher";
    static constexpr char kRightBankSwitcherName[] = "Channel Right Bank Switcher";
    std::string GetBankSwitcherName(eBank bank) const;
    // "Dravo-50" or "Dravo-140".
    std::string GetConsoleString() const;
    UBYTE GetNumberOfUserSwitches() const;
    UBYTE GetNumberOfUserLEDs() const;

private:
    ULONG mConsoleID = 0;
    QList<eBank> mBanks50;
    QList<eBank> mBanks140;
};
