// The page behind the Overview tab of mix channels: Ext In, PEQ and Insert over GEQ, Comp, Delay and the library. Each tile follows the selected channel by itself
// and shows its stage read only; a press or double click on a tile opens that stage's tab on the
// processing page. The library tile's presses are its own. The tiles' network names begin with
// "Mix", so the input and mix pages can live side by side. GUI thread.
#pragma once

#include "ui/framework/formbase.h"

class cProcessingForm;
class Ui_cMixOverviewForm;

class cMixOverviewForm : public cFormBase
{
    Q_OBJECT

public:
    explicit cMixOverviewForm(cProcessingForm* processingForm, QWidget* parent = nullptr);
    ~cMixOverviewForm() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    const Ui_cMixOverviewForm* GetLayout() const { return mUi; }

private:
    cProcessingForm* mProcessingForm = nullptr;
    Ui_cMixOverviewForm* mUi = nullptr;
};
