// The editor's window for the console's touch screen: the touch-screen dialog at its native 800 x
// 600 in the editor's host mode, the large TFT key strip to its right and the channel-select
// toolbar below; fixed at 1008 x 709 with title, minimise and close buttons only, titled after the
// console model ("Dravo-140 Editor"). It opens where it was last closed
// (Interface/TouchscreenWindowPosition) when that point is on a screen's available area. Hiding
// it (close, hide, minimise) hides the dialog's current page and emits HideSignal(); showing it
// shows the page afresh.
//
// GUI thread. The dialog is a child of the window and goes with it.
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class cTouchScreenSimFormWindow;
}
class cUserInterfaceDialog;

class cTouchScreenSimFormWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 1008;
    static constexpr int kHeight = 709;

    explicit cTouchScreenSimFormWindow(QWidget* parent);
    ~cTouchScreenSimFormWindow() override;

    // The large strip follows the TFT switch and rotary manager (lit on its current state).
    void FollowTFTSwitchState();

    cUserInterfaceDialog* GetUserInterfaceDialog() const { return mUserInterfaceDialog; }
    Ui::cTouchScreenSimFormWindow* GetUi() const { return mUi.get(); }

signals:
    void HideSignal();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::unique_ptr<Ui::cTouchScreenSimFormWindow> mUi;
    cUserInterfaceDialog* mUserInterfaceDialog = nullptr;
};
