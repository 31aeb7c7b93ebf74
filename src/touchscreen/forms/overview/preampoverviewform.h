// The first tile of both overview pages, "Preamp" on the input page and "Ext In" on the mix page:
// the selected channel's input source by name, the socket preamp's gain, pad, 48V and (with the
// trim) polarity, and for input channels the high-pass filter curve and frequency. Controls are
// bound once to "Channel Selector"; the tile follows the channel's source itself: a re-patch of
// the shown channel's input rebuilds the source text and shows the preamp panel only for a socket
// with a preamp. Every control lets presses through or is disabled, so a press falls through to
// the tile. Network names begin with the page type. GUI thread.
#pragma once

#include "net/records/valueformat.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

class cChannel;
class cSwitchControlDriverWrapper;
class cUserControlDriverWrapper;
class cValueWidget;
class cVXCCExponentSwitcher;
class Ui_cPreampOverviewForm;

class cPreampOverviewForm : public QWidget
{
    Q_OBJECT

public:
    explicit cPreampOverviewForm(QWidget* parent = nullptr);
    ~cPreampOverviewForm() override;

    // Once, by the page: ("Input", "Preamp") or ("Mix", "Ext In").
    void Setup(const QString& pageType, const QString& title);

    // The text of a channel's source: the source's name without commas, and for a stereo channel
    // fed by a real source "left/right" with the right number from the partner's source name.
    static QString SourceText(const cChannel* channel);
    // The same from the source's name, whether the channel is a pair, whether its source is none
    // and the partner's source name.
    static QString SourceText(const QString& own, bool stereo, bool none, const QString& partner);

    const Ui_cPreampOverviewForm* GetLayout() const { return mUi; }
    cChannel* GetChannel() const { return mChannel; }
    cValueWidget* GetTrimField() const { return mTrimField; }
    cValueWidget* GetGainField() const { return mGainField; }

public slots:
    void ChangeChannel(cChannel* channel);
    void RecievePointUpdated(cChannel* channel);

private:
    void CreateControls(const QString& pageType, const QString& title);
    void LinkControls();
    cValueWidget* MakeValue(eCCDisplayType displayType, int decimals, const QByteArray& name, UWORD lower, UWORD upper,
                            cUserControlDriverWrapper** driver);

    cChannel* mChannel = nullptr;
    cUserControlDriverWrapper* mFreqDriver = nullptr;
    cUserControlDriverWrapper* mTrimDriver = nullptr;
    cUserControlDriverWrapper* mGainDriver = nullptr;
    cVXCCExponentSwitcher* mPadSwitcher = nullptr;
    cSwitchControlDriverWrapper* mPolarityDriver = nullptr;
    cSwitchControlDriverWrapper* m48VDriver = nullptr;
    cValueWidget* mTrimField = nullptr;
    cValueWidget* mGainField = nullptr;
    Ui_cPreampOverviewForm* mUi = nullptr;
};
