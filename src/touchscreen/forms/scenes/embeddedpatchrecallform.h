// The embedded recall page of one scene: a popup panel the Scene Manager makes once and opens for
// the selected scene, modal on its local layer (layer 2) centred on (400, 300). This is the page's
// first stage: its widget tree, the scene and title, opening and closing with DisplayingState.
// The recall list, the add panel and the loop search are built by the scene-safes work on this
// tree.
#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <memory>

class Ui_cEmbeddedPatchRecallForm;
class cFormBase;

class cEmbeddedPatchRecallForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kLayer = 2;

    // `parentForm`: the page on whose local layer the popup is shown.
    explicit cEmbeddedPatchRecallForm(cFormBase* parentForm);
    ~cEmbeddedPatchRecallForm() override;

    // Keeps the scene and titles the page "Scene %1 - Current Embedded Recalls".
    void SetScene(int scene);
    // Lets go of the external controller's widget and shows the popup.
    void Open();
    void Close();

    int GetScene() const { return mSceneNumber; }
    bool IsOpen() const { return mOpen; }
    const Ui_cEmbeddedPatchRecallForm* GetLayout() const { return mUi.get(); }

signals:
    void DisplayingState(bool shown);

public slots:
    void CloseButtonPressed();
    void ExternalCloseRequest(QPoint point);

private:
    cFormBase* mParentForm;
    QRect mRect;
    std::unique_ptr<Ui_cEmbeddedPatchRecallForm> mUi;
    int mSceneNumber = 0;
    bool mOpen = false;
};
