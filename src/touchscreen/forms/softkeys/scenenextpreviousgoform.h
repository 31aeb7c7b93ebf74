// The soft-key page's option panel of a "Scene Next/Prev/Go" key: the mode, "Go" (row 0), "Next"
// (row 1) or "Previous" (row 2), and for Go the "Auto Increment" switch (increment mode 2 when on,
// 0 when off). The switch is shown only while Go is selected and keeps its state while hidden.
//
// FormControlsChanged follows every selection of a mode row (by the user or by SetMode and
// ResetControls, also of the row already selected) and every change of the switch's state (a tap,
// or SetIncrementMode with the other value). A new panel shows Go with the switch off and has
// emitted nothing. GUI thread only.
#pragma once

#include "model/surface/softsetting.h"

#include <QWidget>
#include <memory>

class Ui_cSceneNextPreviousGoForm;
class cFormBase;

class cSceneNextPreviousGoForm : public QWidget
{
    Q_OBJECT

public:
    enum eMode : int
    {
        MODE_GO = 0,
        MODE_NEXT = 1,
        MODE_PREVIOUS = 2,
    };

    cSceneNextPreviousGoForm(cFormBase* ownerForm, QWidget* parent);
    ~cSceneNextPreviousGoForm() override;

    // A mode outside 0 to 2 selects the nearest row; the switch follows the row selected.
    void SetMode(int mode);
    int GetMode() const;
    // 0 turns the switch off, 2 on; another mode is reported and changes nothing.
    void SetIncrementMode(eIncrementMode mode);
    eIncrementMode GetIncrementMode() const;
    // Go, switch off.
    void ResetControls();

    const Ui_cSceneNextPreviousGoForm* GetLayout() const { return mUi.get(); }

signals:
    void FormControlsChanged();

public slots:
    void ModeChanged(int row);

private:
    void CreateUI();

    std::unique_ptr<Ui_cSceneNextPreviousGoForm> mUi;
};
