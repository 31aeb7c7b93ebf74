// The current and the next scene of the scene sequence, side by side in a styled panel with a thin
// line between them: "Current" or "Current: n" over the current scene's name, "Next" or "Next: n"
// over the next scene's. A recall lights the current name green for 500 ms (a further recall
// restarts the time). Compact mode (the mini home screen) takes smaller fonts and halves the width
// between the two columns.
//
// Scene numbers: 1 to 500; 0xFFFF means none, and for the current scene 0 as well. The panel
// follows the patch intermediate of the UI manager holder through queued connections, made by
// AllEnquiriesComplete: at once when the holder's UI managers exist at construction, otherwise when
// the application's enquiries are complete (the touch-screen dialog connects the application's
// signal to the slot). Hidden after construction; the host shows it. GUI thread.
#pragma once

#include "net/core/vxtypes.h"
#include "ui/widgets/styledpanel.h"

#include <QString>
#include <memory>

class QTimer;

namespace Ui {
class cSceneIndicationPanel;
}

class cSceneIndicationPanel : public cStyledPanel
{
    Q_OBJECT

public:
    static constexpr UWORD kNoScene = 0xFFFF;
    static constexpr int kRecallHighlightMs = 500;

    explicit cSceneIndicationPanel(QWidget* parent = nullptr);
    ~cSceneIndicationPanel() override;

    void SetCurrentScene(UWORD number, const QString& name);
    void SetNextScene(UWORD number, const QString& name);
    void SetCompactMode(bool compact);
    bool IsCompact() const { return mCompact; }
    bool IsHighlighted() const;
    Ui::cSceneIndicationPanel* GetUi() const { return mUi.get(); }

public slots:
    void PatchRecalled(QString name, UWORD number);
    void NextPatchChanged(QString name, UWORD number);
    void PatchNameChanged(UWORD number);
    // A recall that recalled nothing: the scene current before is shown again, not highlighted.
    void RecallNotCarriedOut(UWORD current, const QString& name);
    void PatchRecallTimeOut();
    void AllEnquiriesComplete();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ApplyStyles();
    int HalfWidth() const;

    std::unique_ptr<Ui::cSceneIndicationPanel> mUi;
    QTimer* mRecallTimer = nullptr;
    bool mCompact = false;
    bool mConnected = false;
};
