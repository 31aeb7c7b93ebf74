#include "touchscreen/forms/processing/processingseams.h"

cOverviewFormStandIn::cOverviewFormStandIn(const char* className, cProcessingForm* processingForm, QWidget* parent)
    : cStandInPage(className, QStringLiteral("Overview"), parent)
    , mProcessingForm(processingForm)
{
}
