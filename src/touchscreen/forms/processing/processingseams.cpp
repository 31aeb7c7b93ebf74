#include "touchscreen/forms/processing/processingseams.h"

cStaticHelpForm::cStaticHelpForm(const QString& helpPath, const QString& helpLink, QWidget* parent)
    : cStandInPage("cStaticHelpForm", helpLink, parent)
    , mHelpPath(helpPath)
{
    Record(QStringLiteral("path ") + helpPath);
}

cOverviewFormStandIn::cOverviewFormStandIn(const char* className, cProcessingForm* processingForm, QWidget* parent)
    : cStandInPage(className, QStringLiteral("Overview"), parent)
    , mProcessingForm(processingForm)
{
}
