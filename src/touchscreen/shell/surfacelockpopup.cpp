/*
 * Builds the cover of a locked surface from its generated form and turns the button's release into
 * the popup's own signal. It holds no lock state itself.
 */
#include "touchscreen/shell/surfacelockpopup.h"

#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/images/iconimages.h"
#include "ui/images/imagemanager.h"
#include "ui/images/sharedpixmaps.h"
#include "ui_surfacelockpopup.h"

#include <QImage>

cSurfaceLockPopup::cSurfaceLockPopup(QWidget* parent)
    : QWidget(parent)
    , mUi(new Ui::cSurfaceLockPopup)
{
    mUi->setupUi(this);
    mUi->mBackgroundImage->SetPixmap(sharedpixmaps::FromFile(QStringLiteral(":/Backgrounds/NoisyBackground.png")), 0);
    mUi->mMainPanel->SetStyle(8, true);
    mUi->mMainPanel->SetTitle(tr("Surface Locked"), 40, Qt::Horizontal, Qt::AlignHCenter);
    mUi->mUnlockButton->SetStyle(AMBER_KEY_STYLE);
    mUi->mUnlockButton->SetLabel(tr("Unlock Surface"), &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0,
                                 &FC_SWIS_BLKCN_12_128_128_128);
    mUi->mUnlockIcon->SetImage(cImageManager::Instance()->GetIconImages().GetPadlock12x12(), 0);
    // Signal to signal: the cover reports the release and takes no action of its own.
    connect(mUi->mUnlockButton, &cSwitchWidget::Released, this, &cSurfaceLockPopup::UnlockSurfaceButtonPressed);
}

cSurfaceLockPopup::~cSurfaceLockPopup()
{
    // The form object is no QObject; the widgets it points to are children of the popup and go
    // with it.
    delete mUi;
}

// The request is ignored, so it does not take the cover down.
void cSurfaceLockPopup::ExternalCloseRequest(QPoint)
{
}
