// One cell of the routing page's grid: how one source channel is routed to one mix. Depending on
// the routing record of the pair it shows the full cell (assign and pre/post switches, send level
// rotary, pan slider, number and name) or an assign-only cell with a larger switch. The controls
// are bound to the pair's routing parameters through five drivers; a left-button release reports
// Touched so that the page can select the cell. While the assign-only cell is shown, a blocking
// overlay swallows presses when the logged-in user lacks "Channel Routing" (or "Assignments"
// when either side is a DCA).
//
// Set the channel first, then the mix; a new mix (or a new channel) moves the links to the new
// pair, unlinking the old one first. The channel and mix are held as guarded pointers, and a cell
// without a channel never reads one. GUI thread only.
#pragma once

#include "console/channels/channel.h"
#include "net/core/vxtypes.h"
#include "net/records/lcdbacklightcolours.h"
#include "net/records/userprofile.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class cBlockingWidget;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cStyledPanel;
class cTextDisplay;
class cUIUserProfileManager;
class cUserControlDriverWrapper;
namespace Ui {
class cRoutingWidget;
class cRoutingWidgetAlt;
}

class cRoutingWidget : public QWidget
{
    Q_OBJECT

public:
    // The host form shows the overlay's permission popup. Without a user-profile manager the UI
    // manager holder's is used; with none at all nothing is blocked.
    cRoutingWidget(QWidget* hostForm, QWidget* parent, cUIUserProfileManager* users = nullptr);
    ~cRoutingWidget() override;

    void SetChannel(cChannel* channel);
    void SetMixChannel(cChannel* mix);
    void SetSelected(bool selected);
    bool IsSelected() const { return mSelected; }

    cChannel* GetChannel() const { return mChannel; }
    cChannel* GetMixChannel() const { return mMix; }
    bool IsAlternativeLayoutShown() const { return mAlternativeLayoutShown; }
    bool IsPanAllowed() const { return mPanAllowed; }
    bool IsBlocked() const { return mBlocked; }
    cBlockingWidget* GetBlockingWidget() const { return mBlockingWidget; }
    const Ui::cRoutingWidget& GetMainLayout() const { return *mUi; }
    const Ui::cRoutingWidgetAlt& GetAlternativeLayout() const { return *mAltUi; }
    cSwitchControlDriverWrapper* GetAssignDriver() const { return mAssignDriver; }
    cUserControlDriverWrapper* GetSendDriver() const { return mSendDriver; }

    // The highlight of a selected full cell.
    static QColor SelectedColour() { return QColor(255, 165, 0, 190); }

    // A hook for subclasses; nothing calls it.
    virtual void RoutingWidgetHook() {}

signals:
    void Touched(cRoutingWidget* cell, bool selected);

public slots:
    void ChannelNameChanged(QString name, cChannel* channel);
    void ChannelColourChanged(eLCDBacklightColours colour, QColor qcolour, cChannel* channel);
    void PermissionChanged(bool allowed, eUserPermissions permission);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Setup();
    // Shows the layout of the stored pair and links its drivers.
    void ShowPair();
    void LinkDrivers(UBYTE unlink);
    void UpdatePermissionBlocking();

    QPointer<cChannel> mChannel;
    QPointer<cChannel> mMix;
    std::unique_ptr<Ui::cRoutingWidget> mUi;
    std::unique_ptr<Ui::cRoutingWidgetAlt> mAltUi;
    cSwitchControlDriverWrapper* mAltAssignDriver = nullptr;
    cSwitchControlDriverWrapper* mAssignDriver = nullptr;
    cSwitchControlDriverWrapper* mPrePostDriver = nullptr;
    bool mAlternativeLayoutShown = false;
    bool mPanAllowed = false;
    bool mLinked = false;
    cUserControlDriverWrapper* mSendDriver = nullptr;
    cUserControlDriverWrapper* mPanDriver = nullptr;
    cBlockingWidget* mBlockingWidget = nullptr;
    QPointer<cUIUserProfileManager> mUsers;
    bool mBlocked = false;
    bool mSelected = false;
};
