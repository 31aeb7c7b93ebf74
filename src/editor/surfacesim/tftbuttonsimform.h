// The simulated TFT menu keys (Processing, Meters, FX, I/O, Scenes, Ganging, Setup), key i for
// TFT state i. A click on a key hands the state to the TFT switch and rotary manager: an unlit
// key selects its state, the lit key of another state returns to Processing, the lit Processing
// key deselects the channel (strip key (0, 0)). The keys show only what TFTStateChanged lights,
// never their own clicks. cTFTButtonSimForm is the surface window's small strip;
// cLargeTFTButtonSimForm lays the same keys out larger beside the touch-screen dialog.
//
// GUI thread. Without a manager (no UI manager holder) the strip follows nothing and a click only
// relights the keys.
#pragma once

#include "ui/constants/screenstates.h"

#include <QList>
#include <QWidget>
#include <memory>

namespace Ui {
class cTFTButtonSimForm;
}
class QSignalMapper;
class cSwitchWidget;

class cTFTButtonSimForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kNumberOfStates = 7;

    explicit cTFTButtonSimForm(QWidget* parent);
    ~cTFTButtonSimForm() override;

    virtual void SetupLooks();
    void ArmAllEnquiriesComplete();
    void FollowTFTSwitchState();
    void SwitchAllButtonsOff();

    const QList<cSwitchWidget*>& GetButtons() const { return mButtons; }
    Ui::cTFTButtonSimForm* GetUi() const { return mUi.get(); }

signals:
    void StateChanged(eTFTSwitchStates state);

public slots:
    void TFTButtonPressed(int state);
    void TFTStateChanged(eTFTSwitchStates state);
    void ChannelChanged();
    void AllEnquiriesComplete();

protected:
    QList<QWidget*> GetLines() const;
    QList<class cTextDisplay*> GetLabels() const;

private:
    std::unique_ptr<Ui::cTFTButtonSimForm> mUi;
    QSignalMapper* mMapper = nullptr;
    QList<cSwitchWidget*> mButtons;
};

class cLargeTFTButtonSimForm : public cTFTButtonSimForm
{
    Q_OBJECT
public:
    using cTFTButtonSimForm::cTFTButtonSimForm;

    void SetupLooks() override;
};
