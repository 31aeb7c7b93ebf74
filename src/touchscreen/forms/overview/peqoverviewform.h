// The parametric EQ tile of both overview pages: the selected channel's EQ response curve and the
// level after the EQ under the title "PEQ". The graph is bound once to "Channel Selector" (the
// high-pass band stays inactive, so the tile never draws a high-pass slope) and the meter to the
// fixed points of the metering repeater; a channel change (input or mix only) resets the meter
// and switches it between mono and stereo. The graph is disabled, so a press falls through to
// the tile. Network names begin with the page type ("Input" or "Mix"). GUI thread.
#pragma once

#include <QString>
#include <QWidget>

class cChannel;
class Ui_cPEQOverviewForm;

class cPEQOverviewForm : public QWidget
{
    Q_OBJECT

public:
    explicit cPEQOverviewForm(QWidget* parent = nullptr);
    ~cPEQOverviewForm() override;

    // Once, by the page, with "Input" or "Mix".
    void Setup(const QString& pageType);

    const Ui_cPEQOverviewForm* GetLayout() const { return mUi; }
    cChannel* GetChannel() const { return mChannel; }

public slots:
    void ChangeChannel(cChannel* channel);

private:
    void SetupControls(const QString& pageType);
    void LinkToChannelSelector();

    cChannel* mChannel = nullptr;
    Ui_cPEQOverviewForm* mUi = nullptr;
};
