// What the toolbar tests share: a touch-screen dialog stand-in that records what the south toolbar
// asks of it, and the UI manager holder on a test runtime.
#pragma once

#include "support/nettesthelpers.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/toolbars/southtoolbarhostinterface.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

namespace toolbartest {

class cRecordingDialog : public QWidget, public cSouthToolbarHostInterface
{
    Q_OBJECT

public:
    cRecordingDialog() { resize(800, 600); }
    int GetHostMode() const override { return mHostMode; }
    bool IsHomeScreenVisible() const override { return mHomeScreenVisible; }
    void HelpButtonPressed() override { mCalls << QStringLiteral("help"); }
    void TFTSwitchPressedFromUI(eTFTSwitchStates key) override { mCalls << QStringLiteral("TFT %1").arg(int(key)); }
    void SetScreenState(eScreenState state) override { mCalls << QStringLiteral("screen %1").arg(int(state)); }

    int mHostMode = 0;
    bool mHomeScreenVisible = false;
    QStringList mCalls;

signals:
    void NotificationReported();
};

struct sHolderRun
{
    sHolderRun() { cKivUIManagerHolder::Instance(); }
    ~sHolderRun()
    {
        cKivUIManagerHolder::DestroyInstance();
        cImageManager::DestroyInstance();
    }
    vxtest::cTestRuntime mRuntime;
};

// The widget painted alone on a transparent picture.
inline QImage RenderAlone(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace toolbartest
