// The soft-key page's option panel of a "Tap Tempo" key: "Global" (the key taps the global effects
// tempo) or "Local" (one effect unit), and for a local key the unit, shown as 1 to 8, and the side,
// "Left" or "Right". The unit is edited on a value field run by a local driver whose network object
// is named from the given prefix; the panel keeps the unit as 0 to 7.
//
// FormControlsChanged: on a change of either button pair (by the user or by a setter giving the
// other value) and every time the unit field takes another value: a change the user makes on it
// (dragging it, or turning the external controller attached to it) and a unit the panel posts
// itself (the setter, the reset), which comes back through the driver after the call and is stored
// again. The soft-key page compares what it then reads with the key's stored setting.
// GUI thread only.
#pragma once

#include "net/core/vxtypes.h"

#include <QString>
#include <QWidget>
#include <memory>

class Ui_cFXUnitSelectForm;
class cRadioButtonContainer;
class cUserControlDriverWrapper;

class cFXUnitSelectForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr UWORD kNumberOfUnits = 8;

    cFXUnitSelectForm(const QString& namePrefix, QWidget* parent);
    ~cFXUnitSelectForm() override;

    bool IsGlobal() const;
    // 1 selects Global, 0 Local.
    void SetGlobal(UBYTE global);
    // The unit, 0 to 7.
    UWORD GetSelectedFXUnit() const { return mSelectedFXUnit; }
    // A unit above 7 is reported and changes nothing.
    void SetSelectedFXUnit(UWORD unit);
    bool IsLeftSide() const;
    // 1 selects Left, 0 Right.
    void SetLeftSide(UBYTE left);
    // Local, unit 0 (shown as 1), Left.
    void ResetControls();

    const Ui_cFXUnitSelectForm* GetLayout() const { return mUi.get(); }
    cUserControlDriverWrapper* GetUnitDriver() const { return mUnitDriver; }

signals:
    void FormControlsChanged();

public slots:
    void ModeChanged(UBYTE index);
    void FXUnitChanged();
    void SideChanged(UBYTE index);

private:
    std::unique_ptr<Ui_cFXUnitSelectForm> mUi;
    UWORD mSelectedFXUnit = 0;
    cUserControlDriverWrapper* mUnitDriver = nullptr;
    cRadioButtonContainer* mSideGroup = nullptr;
    cRadioButtonContainer* mModeGroup = nullptr;
};
