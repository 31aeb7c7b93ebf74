// The graphic EQ tile of the mix overview page: the selected mix channel's 28 band faders, read
// only, and the output meter after the graphic EQ, under the title "GEQ". Its faders, in/out state
// and type are bound once, at construction, to "Channel Selector", and its meter to the fixed
// points of the metering repeater; a channel change only resets the meter and switches it between
// mono and stereo. The fader bank is disabled, so a press falls through to the tile.
//
// The tile is also the network object "GEQ Overview Type Driver" (0x1000: the GEQ type). A type
// arriving on the message pump is handed to the GUI thread, where the faders take the overview
// style of that type. The names are fixed, so one tile exists at a time.
#pragma once

#include "ui/eqgraphs/graphiceqtypedriver.h"

#include <QWidget>

class cChannel;
class Ui_cGEQOverviewForm;

class cGEQOverviewForm : public QWidget, public cGraphicEQTypeDriver
{
    Q_OBJECT

public:
    static constexpr UBYTE kNumberOfBands = 28;

    explicit cGEQOverviewForm(QWidget* parent = nullptr);
    ~cGEQOverviewForm() override;

    // cGraphicEQTypeDriver (message pump).
    void GEQTypeChanged(eGEQType type) override;

    const Ui_cGEQOverviewForm* GetLayout() const { return mUi; }
    cChannel* GetChannel() const { return mChannel; }

public slots:
    void ChangeChannel(cChannel* channel);

private slots:
    void ApplyGEQType(int type);

private:
    cChannel* mChannel = nullptr;
    Ui_cGEQOverviewForm* mUi = nullptr;
};
