/*
 * Builds the popup's panel around one help viewer and, when told to, enters the popup on the
 * host's layers or takes it off again.
 */
#include "ui/tabs/helppopup.h"

#include "ui/framework/formhostinterface.h"
#include "ui/tabs/helpviewer.h"
#include "ui/widgets/layeredwidgetlayout.h"
#include "ui/widgets/styledpanel.h"

#include <QHBoxLayout>

cHelpPopup::cHelpPopup(cFormHostInterface* host, QWidget* parent, const QString& helpFolder)
    : cPopupMenuBase(parent)
    , mHost(host)
{
    setGeometry(kGeometry);
    // The viewer starts as the popup's child; adding it to the panel's layout below makes the
    // panel its parent.
    mHelpViewer = new cHelpViewer(this, helpFolder);
    mPanel = new cStyledPanel(this);
    // Seven pixels taller than the popup; the bottom margin of 27 (20 + 7) keeps the viewer clear
    // of that strip.
    mPanel->setFixedSize(kGeometry.width(), kGeometry.height() + 7);
    mPanel->SetStyle(kPanelStyle, true);
    mPanel->SetBackground(0.0, QColor(80, 80, 80), 1.0, QColor(40, 40, 40));
    // Starts just below the popup's own rectangle, so the panel is clipped from view at first.
    mPanel->move(0, kGeometry.height());
    auto* layout = new QHBoxLayout(mPanel);
    layout->setContentsMargins(20, 20, 20, 27);
    layout->addWidget(mHelpViewer);
    SetMenuWidget(mPanel);
}

cHelpPopup::~cHelpPopup() = default;

void cHelpPopup::AddPopupToLayer()
{
    if (!mHost)
        return;
    sLayeredWidgetDetail detail;
    detail.mWidget = this;
    detail.mGeometry = geometry();
    detail.mLayer = kLayer;
    detail.mModal = true;
    mHost->AddWidgetToLayer(detail);
}

void cHelpPopup::RemovePopupFromLayer()
{
    if (mHost)
        mHost->RemoveWidgetFromLayer(this);
}
