// The badge of the current mix (the UI manager holder's mix channel) at the left end of the south
// toolbar: a small line with the mix's short type and number and a larger one with the first five
// characters of its name, in a rounded frame of the mix's colour. The main mix shows only the
// word for its type, in an uncoloured frame; without a mix the frame is empty.
//
// The mix is held by a guarded pointer: a deleted channel is never read or disconnected.
#pragma once

#include "console/channels/channel.h"

#include <QPointer>
#include <QWidget>
#include <memory>

struct sFontAndColour;

namespace Ui {
class cMixChannelIndicationPanel;
}

class cMixChannelIndicationPanel : public QWidget
{
    Q_OBJECT

public:
    explicit cMixChannelIndicationPanel(QWidget* parent = nullptr);
    ~cMixChannelIndicationPanel() override;

    void SetChannel(cChannel* channel);
    cChannel* GetChannel() const { return mChannel; }
    // The name line and the main line take nameStyle, the type line typeStyle.
    void SetFontAndColours(const sFontAndColour* nameStyle, const sFontAndColour* typeStyle);
    Ui::cMixChannelIndicationPanel* GetUi() const { return mUi.get(); }

public slots:
    void MixChannelChanged();
    void MixChannelColourChanged();
    void MixChannelNameChanged();

private:
    void UpdateColour();
    void UpdateText();

    std::unique_ptr<Ui::cMixChannelIndicationPanel> mUi;
    QPointer<cChannel> mChannel;
};
