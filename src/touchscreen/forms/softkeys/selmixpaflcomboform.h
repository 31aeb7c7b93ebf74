// The soft-key page's option panel of a "Sel Mix PAFL Scene" key: the combination type (row 0 "Sel
// Mix PAFL", 1 "Mix PAFL", 2 "Sel PAFL"; the row is the ePAFLComboType) and the scene the same
// press recalls: row 0 "No Scene" (0xFFFF), rows 1 to 500 the scene rows. Both lists run on
// drivers named from the given prefix.
//
// Every selection in the type list emits PAFLComboTypeChanged with the row, then
// FormControlsChanged; every selection in the scene list emits FormControlsChanged. Selections by
// the setters and the reset count, also of the row already selected; a new panel has emitted
// nothing. GUI thread only.
#pragma once

#include "model/surface/softsetting.h"
#include "net/core/vxtypes.h"

#include <QString>
#include <QWidget>
#include <memory>

class Ui_cSelMixPAFLComboForm;
class cFormBase;
class cListboxControlDriverWrapper;

class cSelMixPAFLComboForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr UWORD kNoScene = 0xFFFF;
    static constexpr UWORD kLastScene = 500;

    cSelMixPAFLComboForm(cFormBase* ownerForm, const QString& namePrefix, QWidget* parent);
    ~cSelMixPAFLComboForm() override;

    // A type outside 0 to 2 selects the nearest row.
    void SetPAFLComboType(ePAFLComboType type);
    ePAFLComboType GetPAFLComboType() const;
    // Scenes 1 to 500 select their rows, any other value "No Scene".
    void SetSceneNumber(UWORD scene);
    // 0xFFFF for "No Scene".
    UWORD GetSceneNumber() const;
    // "Sel Mix PAFL", then "No Scene".
    void ResetControls();

    const Ui_cSelMixPAFLComboForm* GetLayout() const { return mUi.get(); }
    cListboxControlDriverWrapper* GetTypeSelectDriver() const { return mTypeSelectDriver; }
    cListboxControlDriverWrapper* GetSceneSelectDriver() const { return mSceneSelectDriver; }

signals:
    void PAFLComboTypeChanged(ePAFLComboType type);
    void FormControlsChanged();

public slots:
    void SelectedTypeChanged(int index);

private:
    void CreateUI(cFormBase* ownerForm);
    void CreateDrivers(const QString& namePrefix);

    std::unique_ptr<Ui_cSelMixPAFLComboForm> mUi;
    cListboxControlDriverWrapper* mTypeSelectDriver = nullptr;
    cListboxControlDriverWrapper* mSceneSelectDriver = nullptr;
};
