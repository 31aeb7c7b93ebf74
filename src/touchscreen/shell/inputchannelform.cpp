/*
 * Builds the page's widgets from its Ui object, created and deleted with the form.
 */
#include "touchscreen/shell/inputchannelform.h"

#include "ui_inputchannelform.h"

cInputChannelForm::cInputChannelForm(QWidget* parent)
    : cFormBase(parent)
    , mUi(new Ui::cInputChannelForm)
{
    mUi->setupUi(this);
}

cInputChannelForm::~cInputChannelForm()
{
    delete mUi;
}
