// The signal generator page of the audio setup: the generator's panel (prefix "SetupScreen"), and
// the "Mains" and "Mixes" panels of assign switches that route the generator to each mix bus
// through the channel mapper. Both switch panels are rebuilt on every mixer configuration change.
//
// GUI thread only.
#pragma once

#include "ui/framework/formbase.h"

class Ui_cSigGenAssignmentForm;
class cStyledPanel;

class cSigGenAssignmentForm : public cFormBase
{
    Q_OBJECT

public:
    explicit cSigGenAssignmentForm(QWidget* parent = nullptr);
    ~cSigGenAssignmentForm() override;

    const Ui_cSigGenAssignmentForm* GetLayout() const { return mUi; }
    cStyledPanel* GetMixesPanel() const { return mMixesPanel; }
    cStyledPanel* GetMainsPanel() const { return mMainsPanel; }

public slots:
    void MixerConfigurationChanged();

private:
    void CreateMainsPanel();
    void CreateMixesPanel();
    void DeleteAssignPanels();

    Ui_cSigGenAssignmentForm* mUi = nullptr;
    cStyledPanel* mMixesPanel = nullptr;
    cStyledPanel* mMainsPanel = nullptr;
};
