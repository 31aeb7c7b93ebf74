// The talkback source page, inside the talkback page's "SOURCE" menu: the latching talkback and
// dim-PAFL-on-talk options, the source of the talkback input with Apply and Cancel, the source's
// preamp, and the talkback high-pass filter (in, frequency, graph) with the trim meter. Every
// control is bound by name to its model parameter; the selection is the one the PAFL page uses,
// over the talkback input.
//
// GUI thread only.
#pragma once

#include "touchscreen/forms/audio/extinputsourceselection.h"
#include "ui/framework/formbase.h"

class Ui_cTalkbackSourceSelectForm;
class cSwitchControlDriverWrapper;
class cUserControlDriverWrapper;

class cTalkbackSourceSelectForm : public cFormBase
{
    Q_OBJECT

public:
    explicit cTalkbackSourceSelectForm(QWidget* parent = nullptr);
    ~cTalkbackSourceSelectForm() override;

    const Ui_cTalkbackSourceSelectForm* GetLayout() const { return mUi; }
    cExtInputSourceSelection* GetSelection() const { return mSelection; }
    cUserControlDriverWrapper* GetHPFFrequencyDriver() const { return mHPFFrequencyDriver; }

private slots:
    void ShowSource(cExtInputSourceSelection::sShownSource source, bool partial);

private:
    void CreateControls();
    void LinkControls();

    Ui_cTalkbackSourceSelectForm* mUi = nullptr;
    cExtInputSourceSelection* mSelection = nullptr;
    cSwitchControlDriverWrapper* mLatchingDriver = nullptr;
    cSwitchControlDriverWrapper* mDimDriver = nullptr;
    cSwitchControlDriverWrapper* mHPFInDriver = nullptr;
    cUserControlDriverWrapper* mHPFFrequencyDriver = nullptr;
};
