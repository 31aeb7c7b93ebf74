#include "touchscreen/forms/processing/processingseams.h"

#include "ui/tabs/tabwidget.h"

#include <QMutexLocker>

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

// No parent: the page joins the tab pane when its tab shows it.
cFXUnitForm::cFXUnitForm(cTabWidget* tabWidget)
    : cStandInPage("cFXUnitForm", QStringLiteral("FXUnit"), nullptr)
    , mTabWidget(tabWidget)
{
}
