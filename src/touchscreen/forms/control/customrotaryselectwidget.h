// The editor of one custom rotary's setting on the surface preferences page: a list of the rotary's
// functions and, for "Send Level", a channel selector offering the auxes and FX sends. It stores
// nothing: the page loads a setting into it, reads the shown setting back on Apply and follows its
// two signals to enable its buttons.
//
// The mode is the selected row, the channel the selector's selection (read in every mode). Mode 5
// is a mode of the surface without a row of its own: loaded, the list shows its last row, but the
// setting keeps reading mode 5 until the user picks a row, so that neither the page's comparison
// nor Apply turn it into mode 4. GUI thread only.
#pragma once

#include "console/managers/uicustomrotarymanager.h"

#include <QWidget>

class cChannelSelectForm;
class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;

class cCustomRotarySelectWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kNumberOfRows = 5;

    cCustomRotarySelectWidget(eCustomRotaryId id, cFormBase* ownerForm, QWidget* parent);
    ~cCustomRotarySelectWidget() override;

    void SetCustomRotarySetting(sCustomRotarySetting setting);
    sCustomRotarySetting GetCustomRotarySetting() const;
    // False only in "Send Level" with a channel the mixer configuration lacks.
    bool IsSelectionValid() const;

    cListSelectionWidget* GetFunctionSelect() const { return mFunctionSelect; }
    cListboxControlDriverWrapper* GetFunctionSelectDriver() const { return mFunctionSelectDriver; }
    cChannelSelectForm* GetChannelSelect() const { return mChannelSelect; }
    cLabeledComponent* GetFunctionComponent() const { return mFunctionComponent; }
    QWidget* GetChannelPanel() const { return mChannelPanel; }

signals:
    // A relay of the function list's CurrentIndexChanged and the channel selector's
    // SelectedChannelStripKeyChanged.
    void SelectionChanged();
    void SelectionValidityChanged(bool valid);

public slots:
    void FunctionChanged(int mode);

private:
    void CreateUI();
    void MakeConnections();
    void RowPicked();

    eCustomRotaryId mCustomRotaryId;
    cFormBase* mOwnerForm;
    cLabeledComponent* mFunctionComponent = nullptr;
    cListSelectionWidget* mFunctionSelect = nullptr;
    cListboxControlDriverWrapper* mFunctionSelectDriver = nullptr;
    QWidget* mChannelPanel = nullptr;
    cChannelSelectForm* mChannelSelect = nullptr;
    // A loaded mode without a row (5) until the user picks a row; -1 for none.
    int mModeWithoutRow = -1;
    bool mLoading = false;
};
