/*
 * Installs a factory that builds a new mix or input overview page on each call, passing on the
 * processing form and the parent widget.
 */
#include "touchscreen/forms/overview/overviewpages.h"

#include "touchscreen/forms/overview/inputoverviewform.h"
#include "touchscreen/forms/overview/mixoverviewform.h"
#include "touchscreen/forms/processing/processingform.h"

void RegisterOverviewPages()
{
    SetOverviewPageFactory([](cProcessingForm* processingForm, bool mix, QWidget* parent) -> cFormBase* {
        if (mix)
            return new cMixOverviewForm(processingForm, parent);
        return new cInputOverviewForm(processingForm, parent);
    });
}
