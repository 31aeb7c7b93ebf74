// The full-screen cover of a locked surface: a panel titled "Surface Locked" with one button,
// "Unlock Surface", whose release is reported as UnlockSurfaceButtonPressed(). The home screen
// decides what an unlock needs. Shown modally, it ignores presses on its backdrop. GUI thread only.
#pragma once

#include <QPoint>
#include <QWidget>

namespace Ui {
class cSurfaceLockPopup;
}

class cSurfaceLockPopup : public QWidget
{
    Q_OBJECT

public:
    explicit cSurfaceLockPopup(QWidget* parent);
    ~cSurfaceLockPopup() override;

    Ui::cSurfaceLockPopup* GetUi() const { return mUi; }

signals:
    // A relay of the Unlock Surface button's Released.
    void UnlockSurfaceButtonPressed();

public slots:
    void ExternalCloseRequest(QPoint point);

private:
    Ui::cSurfaceLockPopup* mUi = nullptr;
};
