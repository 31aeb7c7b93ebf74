// The soft-key page's option panel of a "Scene Recall" key: the scene the key recalls, picked from
// the 500 scene rows (number and current name of each scene). The panel keeps the selected scene,
// 1 to 500, as the selected row plus one.
//
// FormControlsChanged follows every selection of a row: by the user in the list's popup, by the
// external controller through the list's driver (named from the given prefix), and by
// SetSelectedPatch and ResetControls, also when the row was already selected. A refused scene
// emits nothing. GUI thread only.
#pragma once

#include "net/core/vxtypes.h"

#include <QString>
#include <QWidget>
#include <memory>

class Ui_cPatchSelectForm;
class cFormBase;
class cListboxControlDriverWrapper;

class cPatchSelectForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr UWORD kFirstScene = 1;
    static constexpr UWORD kLastScene = 500;

    cPatchSelectForm(const QString& namePrefix, cFormBase* ownerForm, QWidget* parent);
    ~cPatchSelectForm() override;

    // A scene outside 1 to 500 is reported and changes nothing.
    void SetSelectedPatch(UWORD scene);
    UWORD GetSelectedPatch() const { return mSelectedPatch; }
    // Scene 1.
    void ResetControls();

    const Ui_cPatchSelectForm* GetLayout() const { return mUi.get(); }
    cListboxControlDriverWrapper* GetSceneSelectDriver() const { return mSceneSelectDriver; }

signals:
    void FormControlsChanged();

public slots:
    void SelectedPatchChanged();

private:
    void CreateUI();
    void CreateDriver(const QString& namePrefix);
    void MakeConnections();

    std::unique_ptr<Ui_cPatchSelectForm> mUi;
    cFormBase* mOwnerForm = nullptr;
    UWORD mSelectedPatch = kFirstScene;
    cListboxControlDriverWrapper* mSceneSelectDriver = nullptr;
};
