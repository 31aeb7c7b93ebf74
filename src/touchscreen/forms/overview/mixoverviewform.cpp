#include "touchscreen/forms/overview/mixoverviewform.h"

#include "touchscreen/forms/overview/overviewpagehelpers.h"
#include "touchscreen/forms/processing/processingform.h"
#include "ui_mixoverviewform.h"

cMixOverviewForm::cMixOverviewForm(cProcessingForm* processingForm, QWidget* parent)
    : cFormBase(parent)
    , mProcessingForm(processingForm)
    , mUi(new Ui_cMixOverviewForm)
{
    SetHelpLinks(QStringLiteral("Overview"));
    mUi->setupUi(this);
    overviewpage::SetUpTiles(this,
                             { mUi->mExtInOverview, mUi->mGEQOverview, mUi->mPEQOverview, mUi->mInsertOverview,
                               mUi->mCompressorOverview, mUi->mDelayOverview, mUi->mLibraryPanel },
                             true);
}

cMixOverviewForm::~cMixOverviewForm()
{
    delete mUi;
    mUi = nullptr;
}

bool cMixOverviewForm::eventFilter(QObject* watched, QEvent* event)
{
    if (overviewpage::JumpOnPress(mProcessingForm, watched, event,
                                  { { mUi->mExtInOverview, &cProcessingForm::ShowMixOnlyTab },
                                    { mUi->mGEQOverview, &cProcessingForm::ShowGEQTab },
                                    { mUi->mInsertOverview, &cProcessingForm::ShowInsertTab },
                                    { mUi->mPEQOverview, &cProcessingForm::ShowPEQTab },
                                    { mUi->mCompressorOverview, &cProcessingForm::ShowTabIfAllowed },
                                    { mUi->mDelayOverview, &cProcessingForm::ShowDelayTab } }))
        return true;
    return cFormBase::eventFilter(watched, event);
}
