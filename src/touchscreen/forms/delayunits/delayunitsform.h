// The delay units popup: how delays are shown (milliseconds, metres, feet or samples) for input,
// mix and PAFL delays, and the air temperature that turns times into distances. Both live in the
// model's "Delay Settings" (0x1000 input units, 0x1002 mix units, 0x1004 PAFL units, 0x1006
// temperature as 0x8000 + 256 x degrees Celsius), so every popup bound to them follows every other
// and the unit. A page puts the popup in its "SETUP" context menu and hands what it reports to the
// value interpreters of its delay fields.
//
// Modes: 0 input and 1 mix show both units combos, only the owner's enabled and reporting; 2 PAFL
// shows one combo (the PAFL units). The temperature is editable only for metres and feet.
//
// GUI thread only; values from the model reach the controls through their drivers.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/valueformat.h"
#include "ui/framework/formbase.h"

class Ui_cDelayUnitsForm;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cUserControlDriverWrapper;
class cValueWidget;

enum eDelayUnitsMode : int
{
    DELAY_UNITS_INPUT = 0,
    DELAY_UNITS_MIX = 1,
    DELAY_UNITS_PAFL = 2,
};

// One row of the delay units table: the name (translated in the context "Delay Units") and the
// format the delay fields' interpreters take.
struct sDelayUnitsDefinition
{
    const char* mName;
    sVXCCFormat mFormat;
};

inline constexpr int kNumberOfDelayUnits = 4;
// Index = the value stored in "Delay Settings" = the combo row.
extern const sDelayUnitsDefinition kDelayUnitsTable[kNumberOfDelayUnits];

// Whether `units` is a row of the table.
constexpr bool IsDelayUnitsIndex(int units)
{
    return units >= 0 && units < kNumberOfDelayUnits;
}

// The speed of sound in metres per second at `celsius` degrees.
constexpr float SpeedOfSound(float celsius)
{
    return celsius * 0.606f + 331.3f;
}

// The temperature in "Delay Settings": -20 to +40 degrees Celsius, 20 by default.
inline constexpr UWORD kDelayTemperatureLowest = 0x6C00;
inline constexpr UWORD kDelayTemperatureHighest = 0xA800;

class cDelayUnitsForm : public cFormBase
{
    Q_OBJECT

public:
    cDelayUnitsForm(int mode, QWidget* parent);
    ~cDelayUnitsForm() override;

    const Ui_cDelayUnitsForm* GetLayout() const { return mUi; }
    cValueWidget* GetTemperatureField() const { return mTemperatureField; }
    cUserControlDriverWrapper* GetTemperatureWrapper() const { return mTemperatureWrapper; }
    // Null in mode 2.
    cListSelectionWidget* GetInputUnitsCombo() const { return mInputUnitsCombo; }
    // The mix units combo, or the PAFL units combo in mode 2.
    cListSelectionWidget* GetMixUnitsCombo() const { return mMixUnitsCombo; }

signals:
    void DelayUnitsChanged(UBYTE units);
    void TemperatureChanged(float degrees);

public slots:
    void DelayUnitsComboChanged(int index);
    void TemperatureFieldChanged();

private:
    void CreateControls(int mode);
    void LinkControls(int mode);
    cListSelectionWidget* CreateUnitsCombo(const char* driverName, cListboxControlDriverWrapper** wrapper);

    Ui_cDelayUnitsForm* mUi = nullptr;
    cValueWidget* mTemperatureField = nullptr;
    cUserControlDriverWrapper* mTemperatureWrapper = nullptr;
    cListSelectionWidget* mInputUnitsCombo = nullptr;
    cListboxControlDriverWrapper* mInputUnitsWrapper = nullptr;
    cListSelectionWidget* mMixUnitsCombo = nullptr;
    cListboxControlDriverWrapper* mMixUnitsWrapper = nullptr;
};
