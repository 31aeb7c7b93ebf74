/*
 * Wraps the two-button name editor in a popup that a page opens on its local layer. Construction
 * builds nothing; Setup creates the content, and until then SetName, Open and Close do nothing.
 * The editor's signals come back into ApplyButtonPressed and Close.
 */
#include "touchscreen/names/namepopup.h"

#include "touchscreen/names/nameeditwidget.h"
#include "ui/framework/formbase.h"
#include "ui/widgets/styledpanel.h"

#include <QVBoxLayout>

namespace {

constexpr int kNamePopupLayer = 0;

} // namespace

cNamePopup::cNamePopup(QWidget* parent)
    : QWidget(parent)
{
}

cNamePopup::~cNamePopup() = default;

void cNamePopup::Setup(cFormBase* form)
{
    // A null page leaves the popup not set up, so a later call with a real page still works.
    if (mHasForm || !form)
        return;
    mForm = form;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mPanel = new cStyledPanel(this);
    mPanel->SetStyle(3, true);
    layout->addWidget(mPanel);
    auto* panelLayout = new QVBoxLayout(mPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    mNameEdit = new cNameEditWidget(QUICK_NAME_CHANNEL, true, mPanel);
    mNameEdit->setContentsMargins(10, 10, 10, 10);
    panelLayout->addWidget(mNameEdit);
    connect(mNameEdit, &cNameEditWidget::NameApplied, this, &cNamePopup::ApplyButtonPressed);
    connect(mNameEdit, &cNameEditWidget::Close, this, &cNamePopup::Close);
    // The fixed size comes from the finished editor, and the rectangle from that size, so this
    // order matters. A hidden widget gets its resize event only when shown, which is too late for
    // Open.
    setFixedSize(mNameEdit->sizeHint());
    CentreGeometry();
    mHasForm = true;
}

void cNamePopup::CentreGeometry()
{
    mGeometry = QRect(400 - width() / 2, 300 - height() / 2, width(), height());
}

void cNamePopup::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    CentreGeometry();
}

void cNamePopup::SetName(const QString& name)
{
    if (mNameEdit)
        mNameEdit->SetName(name);
}

void cNamePopup::Open()
{
    if (!mHasForm)
        return;
    mForm->AddToLocalLayer(this, mGeometry, eUILayer(kNamePopupLayer), true);
}

void cNamePopup::Close()
{
    if (!mHasForm)
        return;
    mForm->RemoveFromLocalLayer(this);
}

void cNamePopup::ApplyButtonPressed(QString name)
{
    // Receivers of NameApplied run with the popup already off the layer, so they can open
    // something else.
    Close();
    emit NameApplied(name);
}

void cNamePopup::ExternalCloseRequest(QPoint point)
{
    if (!mGeometry.contains(point))
        Close();
}
