// Renames one channel and chooses its LCD backlight colour from the touch screen: a header with the
// channel's name, type and number on a panel edged in the channel's colour, eight colour buttons
// and "Close", and under it the name edit. A chosen colour and an applied name (cut to 8
// characters) go to the channel at once and the popup stays open; the channel's name and colour
// notices, forwarded by the owner, bring the display up to date. The monitor strips' names cannot
// be edited here: their name edit is hidden. The owner sets the popup up with its page, tells it
// the selected channel, and opens and closes it (layer 5 of the page, modal). GUI thread only.
#pragma once

#include "net/records/lcdbacklightcolours.h"
#include "ui/framework/helplinkedobject.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>

class cChannel;
class cFormBase;
namespace Ui {
class cNameAndColourPopup;
}

class cNameAndColourPopup : public QWidget, public cHelpLinkedObject
{
    Q_OBJECT

public:
    static constexpr int kLayer = 5;

    explicit cNameAndColourPopup(QWidget* parent = nullptr);
    ~cNameAndColourPopup() override;

    // Builds the content; without it the popup shows no channel.
    void Setup(cFormBase* form);
    void Open();

    bool IsSetUp() const { return mSetUp; }
    cChannel* GetChannel() const { return mChannel; }
    QRect GetGeometry() const { return mGeometry; }
    eLCDBacklightColours GetLastColour() const { return mLastColour; }
    QString GetTitleText() const;
    Ui::cNameAndColourPopup* GetUi() const { return mUi.get(); }

public slots:
    void Close();
    void ChangeChannel(cChannel* channel);
    void ChannelNameChanged(QString name, cChannel* channel);
    void ChannelColourChanged(eLCDBacklightColours colour, QColor qcolour, cChannel* channel);
    void BackSwitchPressed();
    void Apply(QString name);
    void ResetName();
    void ColourSelectionChange(eLCDBacklightColours colour);
    void ExternalCloseRequest(QPoint point);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CentreGeometry();
    void UpdateTitle();

    std::unique_ptr<Ui::cNameAndColourPopup> mUi;
    cFormBase* mForm = nullptr;
    cChannel* mChannel = nullptr;
    eLCDBacklightColours mLastColour = LCD_BACKLIGHT_OFF;
    QRect mGeometry;
    bool mSetUp = false;
};
