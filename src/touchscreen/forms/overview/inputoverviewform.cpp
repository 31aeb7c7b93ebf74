#include "touchscreen/forms/overview/inputoverviewform.h"

#include "touchscreen/forms/overview/overviewpagehelpers.h"
#include "touchscreen/forms/processing/processingform.h"
#include "ui_inputoverviewform.h"

cInputOverviewForm::cInputOverviewForm(cProcessingForm* processingForm, QWidget* parent)
    : cFormBase(parent)
    , mProcessingForm(processingForm)
    , mUi(new Ui_cInputOverviewForm)
{
    SetHelpLinks(QStringLiteral("Overview"));
    mUi->setupUi(this);
    overviewpage::SetUpTiles(this,
                             { mUi->mPreampOverview, mUi->mGateOverview, mUi->mPEQOverview, mUi->mInsertOverview,
                               mUi->mCompressorOverview, mUi->mDelayOverview, mUi->mLibraryPanel },
                             false);
}

cInputOverviewForm::~cInputOverviewForm()
{
    delete mUi;
    mUi = nullptr;
}

bool cInputOverviewForm::eventFilter(QObject* watched, QEvent* event)
{
    if (overviewpage::JumpOnPress(mProcessingForm, watched, event,
                                  { { mUi->mPreampOverview, &cProcessingForm::ShowInputOnlyTabB },
                                    { mUi->mGateOverview, &cProcessingForm::ShowInputOnlyTabA },
                                    { mUi->mInsertOverview, &cProcessingForm::ShowInsertTab },
                                    { mUi->mPEQOverview, &cProcessingForm::ShowPEQTab },
                                    { mUi->mCompressorOverview, &cProcessingForm::ShowTabIfAllowed },
                                    { mUi->mDelayOverview, &cProcessingForm::ShowDelayTab } }))
        return true;
    return cFormBase::eventFilter(watched, event);
}
