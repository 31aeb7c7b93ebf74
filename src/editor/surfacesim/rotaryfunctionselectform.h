// The rotary function select of the simulated surface: four radio keys, "Gain", "Pan",
// "Custom 1" and "Custom 2", each tied both ways to one of the surface model's left encoder
// function switches ("Control Surface Left Encoder Function 01 Switch" to 04). Whenever a key's
// state changes the form announces the selected function: the first lit key in that order (the
// lower index while two are lit), nothing while none is. The model's radio manager switches the
// old key off, or the pressed one back when it refuses the selection.
#pragma once

#include "net/core/vxtypes.h"

#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>

namespace Ui {
class cRotaryFunctionSelectForm;
}
class cSwitchControlDriverWrapper;
class cSwitchWidget;

class cRotaryFunctionSelectForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kNumberOfFunctions = 4;
    static constexpr char kLeftArrowPath[] = ":/Resources/Surface/Backgrounds/Rotary_Arrow_Left.png";
    static constexpr char kRightArrowPath[] = ":/Resources/Surface/Backgrounds/Rotary_Arrow_Right.png";

    // The arrows' picture files (to be read ahead: sharedpixmaps::ReadAhead).
    static QStringList PictureFiles();

    explicit cRotaryFunctionSelectForm(QWidget* parent);
    ~cRotaryFunctionSelectForm() override;

    Ui::cRotaryFunctionSelectForm* GetUi() const { return mUi.get(); }
    // Gain, Pan, Custom 1, Custom 2.
    std::array<cSwitchWidget*, kNumberOfFunctions> GetButtons() const;

signals:
    void SelectedFunctionIndexChanged(UBYTE index);

public slots:
    void SelectedFunctionChaged();

private:
    std::unique_ptr<Ui::cRotaryFunctionSelectForm> mUi;
    std::array<cSwitchControlDriverWrapper*, kNumberOfFunctions> mWrappers {};
};
