// The gate tile of the input overview page: the selected input channel's side-chain filter
// curve, gate transfer curve and gain-reduction meter under "Gate". It binds itself once, in its
// constructor, to "Channel Selector" and the metering repeater under the fixed names "Input
// Overview ..."; another input channel only resets the meter. Graphs are disabled and the meter
// ignores presses, so a press falls through to the tile. GUI thread.
#pragma once

#include <QWidget>

class cChannel;
class Ui_cGateOverviewForm;

class cGateOverviewForm : public QWidget
{
    Q_OBJECT

public:
    explicit cGateOverviewForm(QWidget* parent = nullptr);
    ~cGateOverviewForm() override;

    const Ui_cGateOverviewForm* GetLayout() const { return mUi; }
    cChannel* GetChannel() const { return mChannel; }

public slots:
    void ChangeChannel(cChannel* channel);

private:
    cChannel* mChannel = nullptr;
    Ui_cGateOverviewForm* mUi = nullptr;
};
