// What the processing page shows on its Overview tabs while no overview pages are registered (a
// test's page without the overview library; the program registers them, RegisterOverviewPages).
// Each page names itself after its class and records its life and activations in the shell's
// stand-in log (shellseams.h), so that the processing page's behaviour can be observed on its own.
#pragma once

#include "fxpanels/page/fxunitform.h"
#include "touchscreen/shell/shellseams.h"

#include "net/core/vxtypes.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QWidget>

class cProcessingForm;
class cTabWidget;

// What the Overview tabs show while no overview pages are registered (SetOverviewPageFactory).
class cOverviewFormStandIn : public cStandInPage
{
    Q_OBJECT

public:
    cOverviewFormStandIn(const char* className, cProcessingForm* processingForm, QWidget* parent);

    cProcessingForm* GetProcessingForm() const { return mProcessingForm; }

private:
    cProcessingForm* mProcessingForm = nullptr;
};
