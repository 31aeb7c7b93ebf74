/*
 * Sets the help link, builds the layout and hands the viewer a path with the topic tag as its
 * single element.
 */
#include "touchscreen/forms/utility/statichelpform.h"

#include "ui/tabs/helpviewer.h"
#include "ui/widgets/styledpanel.h"
#include "ui_statichelpform.h"

cStaticHelpForm::cStaticHelpForm(const QString& helpTag, const QString& helpLink, QWidget* parent)
    : cFormBase(parent)
    , mUi(new Ui_cStaticHelpForm)
{
    SetHelpLinks(helpLink);
    // Creates the panel and the viewer, so it must precede their use.
    mUi->setupUi(this);
    mUi->mPanel->SetStyle(3, true);
    mUi->mHelpViewer->ShowHelpPath(QStringList { helpTag });
}

cStaticHelpForm::~cStaticHelpForm()
{
    delete mUi;
}
