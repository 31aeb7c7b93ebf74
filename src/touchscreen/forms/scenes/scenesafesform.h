// The scene safes page in its two modes: 0, the console's global scene safes (the Scenes page's
// "Scene Safes" tab), 1, the recall filter stored with one scene (the Scene Manager's "Recall
// Filter"). This is the page's first stage: its widget tree, its names, the recall-filter title
// and the close request. The safes table, its model and delegates and the Others panel are built
// by the scene-safes work on this tree.
#pragma once

#include "net/core/vxtypes.h"
#include "ui/framework/formbase.h"

#include <QString>
#include <memory>

class Ui_cSceneSafesForm;
class cPatchIntermediate;

class cSceneSafesForm : public cFormBase
{
    Q_OBJECT

public:
    enum eDisplayMode : int
    {
        SCENE_SAFES_DISPLAY_MODE = 0,
        RECALL_FILTER_DISPLAY_MODE = 1,
    };

    // `netObjectName`: the name of the page's own safes object; `sourceName`: the scene safe
    // manager it shows.
    cSceneSafesForm(const char* netObjectName, const char* sourceName, eDisplayMode displayMode,
                    QWidget* parent = nullptr);
    ~cSceneSafesForm() override;

    // Recall-filter mode: has the patch manager load the scene's filter, titles the page
    // "Recall Filter - <scene name>" and shows Close.
    void SetRecallFilterPatch(UWORD scene);
    // The intermediate that loads the filters (the UI manager holder's unless set).
    void SetPatchIntermediate(cPatchIntermediate* patches) { mPatches = patches; }

    eDisplayMode GetDisplayMode() const { return mDisplayMode; }
    const QString& GetSafesNetObjectName() const { return mSafesNetObjectName; }
    const QString& GetSourceName() const { return mSourceName; }
    const Ui_cSceneSafesForm* GetLayout() const { return mUi.get(); }

signals:
    void RequestToClose();

public slots:
    void CloseButtonPress();

private:
    std::unique_ptr<Ui_cSceneSafesForm> mUi;
    eDisplayMode mDisplayMode;
    QString mSafesNetObjectName;
    QString mSourceName;
    cPatchIntermediate* mPatches = nullptr;
};
