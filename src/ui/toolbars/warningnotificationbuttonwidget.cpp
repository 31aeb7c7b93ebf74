/*
 * Shows itself when an error is logged and hides on a press or after an event-log check that finds
 * no boot failure. A press resolves its host through mFindHost, which wraps the constructor's
 * pointer or is replaced by SetHostFinder, so the press code has a single path for both.
 */
#include "ui/toolbars/warningnotificationbuttonwidget.h"

#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "net/services/baseeventlogger.h"
#include "ui/images/switchimages.h"
#include "ui/toolbars/southtoolbarhostinterface.h"

cWarningNotificationButtonWidget::cWarningNotificationButtonWidget(QWidget* parent, cSouthToolbarHostInterface* host,
                                                                   cBaseEventLogger* logger)
    : cSwitchWidget(parent)
    , mWarningImages(cSwitchImageFiles::CreateFromFile(kPictureFile, QSize(40, 40)))
{
    // The lambda holds a plain pointer: a host given here must outlive the button's presses unless
    // a finder replaces it. With no host mFindHost stays empty.
    if (host != nullptr)
        mFindHost = [host] { return host; };
    SetSwitchImages(mWarningImages.get());
    hide();
    connect(this, &cSwitchWidget::Released, this, &cWarningNotificationButtonWidget::WarningButtonPressed);
    if (logger == nullptr)
        logger = cBaseEventLogger::Instance();
    if (logger != nullptr)
        connect(logger, &cBaseEventLogger::ErrorEventOccurred, this, &cWarningNotificationButtonWidget::ErrorEventSlot,
                Qt::QueuedConnection);
}

cWarningNotificationButtonWidget::~cWarningNotificationButtonWidget() = default;

void cWarningNotificationButtonWidget::SetHostFinder(tHostFinder finder)
{
    mFindHost = std::move(finder);
}

void cWarningNotificationButtonWidget::ErrorEventSlot()
{
    show();
}

void cWarningNotificationButtonWidget::WarningButtonPressed()
{
    if (cSouthToolbarHostInterface* host = mFindHost ? mFindHost() : nullptr) {
        host->TFTSwitchPressedFromUI(TFT_SETUP);
        host->SetScreenState(SCREEN_STATE_DIAGNOSTICS);
    }
    hide();
}

void cWarningNotificationButtonWidget::OnEventLogChecked()
{
    // No discovery object counts as a normal boot. A non-zero code leaves the button as it is and
    // does not show it.
    cStageBoxDiscoveryObjectBase* object = cDiscovery::Instance()->GetDiscoveryObject();
    if (object == nullptr || object->GetBootFailureCode() == 0)
        hide();
}
