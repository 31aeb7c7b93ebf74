// The badge of the channel selected on the console (the UI manager holder's selected channel): a
// small line with its short type and number text and a larger one with the first five characters
// of its name, in a rounded frame of its colour; empty and uncoloured without a channel. The
// channel is held by a guarded pointer.
#pragma once

#include "console/channels/channel.h"

#include <QPointer>
#include <QWidget>
#include <memory>

struct sFontAndColour;

namespace Ui {
class cSelectedChannelIndicationPanel;
}

class cSelectedChannelIndicationPanel : public QWidget
{
    Q_OBJECT

public:
    explicit cSelectedChannelIndicationPanel(QWidget* parent = nullptr);
    ~cSelectedChannelIndicationPanel() override;

    void SetChannel(cChannel* channel);
    cChannel* GetChannel() const { return mChannel; }
    void SetFontAndColours(const sFontAndColour* nameStyle, const sFontAndColour* typeStyle);
    Ui::cSelectedChannelIndicationPanel* GetUi() const { return mUi.get(); }

public slots:
    void SelectedChannelChanged();
    void SelectedChannelColourChanged();
    void SelectedChannelNameChanged();

private:
    void UpdateColour();
    void UpdateText();

    QPointer<cChannel> mChannel;
    std::unique_ptr<Ui::cSelectedChannelIndicationPanel> mUi;
};
