// One channel button of the channel-select toolbar: a small panel with the channel's short type
// and number ("Ip 5") and the first five letters of its name, framed in its colour. It is also a
// network object whose one parameter (0x1000, a two-byte strip key: type, number) is linked both
// ways with the selected channel of the surface model ("Bank Switcher Manager" 0x1005): a click
// selects its channel everywhere (or clears the selection when it is already selected), and a
// selection made anywhere else highlights the button that shows it (the channel colour at alpha
// 100 behind a border 3 wide).
//
// Threads: the selection arrives on the message pump and name and colour changes on the thread
// that made them; both only store (the keys under the key lock, name and colour under the look
// lock) and emit RequestUpdateUI, which Qt queues to UpdateUI on the GUI thread. Sending takes the
// registry lock. A selection payload shorter than two bytes is ignored.
#pragma once

#include "console/managers/colourchangelistener.h"
#include "console/routing/namechangelistener.h"
#include "model/surface/bankswitchermanagerparameters.h"
#include "net/core/netmethods.h"
#include "net/core/netobject.h"
#include "net/records/channelstripkey.h"

#include <QColor>
#include <QMutex>
#include <QReadWriteLock>
#include <QString>
#include <QWidget>
#include <memory>

namespace Ui {
class cChannelSelectButton;
}

class cChannelSelectButton : public QWidget,
                             public cNetObject,
                             public cNameChangeListener,
                             public cColourChangeListener
{
    Q_OBJECT
public:
    static constexpr cParameterMethod kSelectionMethod = MethodOf(cParameterIndex(0));
    static constexpr auto& kBankSwitcherManagerName = sBankSwitcherManagerParameters::kObjectName;
    static constexpr int kNameLength = 5;
    static constexpr int kHighlightAlpha = 100;

    // Registry lock held by the caller (the button makes its network object and queues its link).
    cChannelSelectButton(const char* objectName, QWidget* parent);
    ~cChannelSelectButton() override;

    void SetChannelStripKey(sChannelStripKey key);
    sChannelStripKey GetChannelStripKey() const;
    sChannelStripKey GetSelectedChannelStripKey() const;
    bool IsSelected() const;
    // Sends the button's own key as the selection.
    void SelectOwnChannel();

    Ui::cChannelSelectButton* GetUi() const { return mUi.get(); }

    void EntrypointMessage(cVXNetMessage& message) override;
    void NameChanged(sChannelStripKey key, QString name) override;
    void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) override;

signals:
    void RequestUpdateUI();

public slots:
    void UpdateUI();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void SendSelection(sChannelStripKey key);
    void StopListening();

    std::unique_ptr<Ui::cChannelSelectButton> mUi;
    bool mListening = false;
    QColor mColour { 225, 225, 225 };
    QString mName;
    sChannelStripKey mKey;
    sChannelStripKey mSelectedKey;
    mutable QReadWriteLock mKeyLock; // mKey, mSelectedKey
    mutable QMutex mLookLock;        // mColour, mName
};
