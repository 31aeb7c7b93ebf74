// The soft-key page's option panel of the level keys: "Max Gain" above "Min Gain", each -40 dB to
// +10 dB, as gain values offset by 0x8000 (0x8000 is 0 dB, 256 steps a dB, 0 means -Inf; the range
// is 0x5800 to 0x8A00). The two fields run on local drivers whose network objects are named from
// the given prefix. While the user adjusts one field (dragging it, or turning the external
// controller attached to it) the other follows so that the minimum never exceeds the maximum: the
// panel then emits MinGainChanged or MaxGainChanged with the corrected bound, then
// FormControlsChanged. Setters and the reset emit nothing. GUI thread only.
#pragma once

#include "net/core/vxtypes.h"

#include <QString>
#include <QWidget>
#include <memory>

class Ui_cMinMaxGainForm;
class cUserControl;
class cUserControlDriverWrapper;

class cMinMaxGainForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr UWORD kLowestGain = 0x5800;  // -40 dB
    static constexpr UWORD kHighestGain = 0x8A00; // +10 dB

    cMinMaxGainForm(const QString& namePrefix, QWidget* parent);
    ~cMinMaxGainForm() override;

    // The stored bound when above -40 dB, else 0 (-Inf).
    UWORD GetMaxGain() const;
    UWORD GetMinGain() const;
    // A gain below -40 dB (-Inf included) is shown and stored as -40 dB.
    void SetMaxGain(UWORD gain);
    void SetMinGain(UWORD gain);
    // Maximum +10 dB, minimum -40 dB; the external controller lets go of either field first.
    void ResetControls();

    const Ui_cMinMaxGainForm* GetLayout() const { return mUi.get(); }
    cUserControlDriverWrapper* GetMaxGainDriver() const { return mMaxGainDriver; }
    cUserControlDriverWrapper* GetMinGainDriver() const { return mMinGainDriver; }

signals:
    void MinGainChanged(UWORD gain);
    void MaxGainChanged(UWORD gain);
    void FormControlsChanged();

public slots:
    void MaxGainChanged();
    void MinGainChanged();

private:
    // A value of the adjusted bound arrived: when the user made it, the other bound follows.
    void BoundAdjusted(bool maximumAdjusted);

    std::unique_ptr<Ui_cMinMaxGainForm> mUi;
    cUserControlDriverWrapper* mMaxGainDriver = nullptr;
    cUserControlDriverWrapper* mMinGainDriver = nullptr;
    UWORD mMaxGain = kHighestGain;
    UWORD mMinGain = kLowestGain;
};
