// One fixed topic of the help set in a help viewer that fills a styled panel: the processing
// page's "Quick Start" (topic "QuickStart", help link "MetaQuickStart") and "Help" (topic
// "MetaHelp", help link "MetaMetaHelp") tabs. The topic is chosen when the page is made and shown
// once; the page has no controls of its own. A topic the help set lacks leaves the viewer empty
// (the viewer reports it).
#pragma once

#include "ui/framework/formbase.h"

#include <QString>

class Ui_cStaticHelpForm;

class cStaticHelpForm : public cFormBase
{
    Q_OBJECT

public:
    cStaticHelpForm(const QString& helpTag, const QString& helpLink, QWidget* parent = nullptr);
    ~cStaticHelpForm() override;

    const Ui_cStaticHelpForm* GetLayout() const { return mUi; }

private:
    Ui_cStaticHelpForm* mUi = nullptr;
};
