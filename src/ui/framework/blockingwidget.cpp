/*
 * Keeps a widget from being operated by laying a transparent child over it and filtering the
 * covered widget's events. A click lands on the overlay, whose default handlers ignore it, so Qt
 * passes it to the parent, where eventFilter swallows it and calls Pressed. SetBlocking and the
 * parent's show and hide events both lead to UpdateVisibility, which shows the overlay only while
 * it blocks and the parent is visible.
 */
#include "ui/framework/blockingwidget.h"

#include "net/core/errorreport.h"
#include "ui/constants/popupbuttons.h"
#include "ui/framework/formbase.h"
#include "ui/framework/popupmessage.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QResizeEvent>

cBlockingWidget::cBlockingWidget(QWidget* coveredWidget, cFormBase* parentForm)
    : QWidget(coveredWidget)
    , mCoveredWidget(coveredWidget)
    , mParentForm(parentForm)
{
    // Explicitly hidden, so that showing the parent does not bring the overlay up by itself.
    hide();
    if (mCoveredWidget != nullptr) {
        setGeometry(0, 0, mCoveredWidget->width(), mCoveredWidget->height());
        mCoveredWidget->installEventFilter(this);
    }
}

cBlockingWidget::cBlockingWidget(QWidget* coveredWidget)
    : cBlockingWidget(coveredWidget, qobject_cast<cFormBase*>(coveredWidget))
{
}

cBlockingWidget::~cBlockingWidget()
{
    if (mCoveredWidget != nullptr)
        mCoveredWidget->removeEventFilter(this);
}

void cBlockingWidget::SetBlocking(bool blocking)
{
    if (blocking == mBlocking)
        return;
    mBlocking = blocking;
    UpdateVisibility();
}

void cBlockingWidget::UpdateVisibility()
{
    const bool show = mBlocking && mCoveredWidget != nullptr && mCoveredWidget->isVisible();
    if (show) {
        // The size is taken and the overlay raised before each showing, since siblings may have
        // been added while it was hidden.
        setGeometry(0, 0, mCoveredWidget->width(), mCoveredWidget->height());
        raise();
    }
    setVisible(show);
}

void cBlockingWidget::SetParentForm(cFormBase* form)
{
    mParentForm = form;
    if (mPopup != nullptr) {
        cPopupMessage* popup = mPopup;
        // Cleared before Close, so anything that runs during the closing finds no popup; the next
        // blocked press makes one on the new form.
        mPopup = nullptr;
        if (popup->IsDisplayed())
            popup->Close();
        delete popup;
    }
}

void cBlockingWidget::Pressed()
{
    // Checked again because this is a public slot that can be called without going through the
    // filter.
    if (!IsBlockingInput())
        return;
    if (mParentForm == nullptr) {
        VX_REPORT_ERROR("Parent form has not been set yet, cannot display popup");
        return;
    }
    if (mPopup == nullptr) {
        const sPopupButtonDef buttons[kPopupButtonsPerRow] = { BUTTON_DEF_OK, BUTTON_DEF_NONE, BUTTON_DEF_NONE,
                                                               BUTTON_DEF_NONE };
        mPopup = new cPopupMessage(mParentForm, QCoreApplication::translate("cBlockingWidget", "User Permissions"),
                                   QCoreApplication::translate("cBlockingWidget",
                                                               "Current user does not have permission to modify these settings"),
                                   buttons, -1, true, true);
    }
    mPopup->Display();
}

bool cBlockingWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != mCoveredWidget)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (IsBlockingInput()) {
            Pressed();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
    // Swallowed without a popup, so one click brings it up once.
    case QEvent::MouseMove:
        if (IsBlockingInput())
            return true;
        break;
    case QEvent::Resize:
        setFixedSize(static_cast<QResizeEvent*>(event)->size());
        break;
    case QEvent::Show:
    case QEvent::Hide:
        UpdateVisibility();
        break;
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
        // A child made or shown later must not end above the overlay.
        if (isVisible() && static_cast<QChildEvent*>(event)->child() != this)
            raise();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Draws nothing, so the covered controls stay visible underneath.
void cBlockingWidget::paintEvent(QPaintEvent*)
{
}

cPopupMessage* cBlockingWidget::GetPopup() const
{
    return mPopup;
}
