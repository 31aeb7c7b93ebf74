// The processing page's "Insert" page for input and mix channels. Two kinds of control:
//
// - IN and the two operating-level switches act at once; they are linked once to the selected
//   channel's insert on "Channel Selector" (0x200F bypass, 0x2010 operating level) and never relink.
// - The send and return selection is staged: a kind (unassigned, sockets, I/O port, rack FX) and a
//   socket or FX unit for each side, with lines that tell what the chosen points carry now. Nothing
//   reaches the model until Apply, which hands the whole selection to the channel's SetInserts;
//   Cancel, a channel change and every patch report of the shown channel read the patch back.
//   Unassign (after a Yes/No question) removes send and return at once.
//
// "Rack FX" is coupled: the send is an FX unit exactly when the return is, and turning the send's
// unit by hand moves the return's unit with it. Apply is offered only for a selection that differs
// from the patch and is valid (no return without a send, an FX unit used for both sides, a stereo
// send on two different sockets).
//
// The page only shows input and mix channels and keeps the last one for any other kind. Without the
// output and FX patchbay permission the page is blocked. GUI thread only.
#pragma once

#include "console/channels/channel.h"
#include "net/core/vxtypes.h"
#include "ui/framework/formbase.h"

#include <QPointer>
#include <QList>
#include <QMetaObject>

class Ui_cInsertForm;
class cAudioRecievePoint;
class cAudioSendPoint;
class cFXUnit;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cPopupMessage;
class cSocket;
class cSwitchControlDriverWrapper;
class cTextDisplay;
class cUserControlDataRepresenter;
class cValueWidget;
struct sDataList;

class cInsertForm : public cFormBase
{
    Q_OBJECT

public:
    // The rows of both selectors.
    enum eSelection : int
    {
        SELECTION_UNASSIGNED = 0,
        SELECTION_SOCKETS = 1,
        SELECTION_IO_PORT = 2,
        SELECTION_RACK_FX = 3,
    };
    static constexpr int kRackSize = 8;

    explicit cInsertForm(QWidget* parent = nullptr);
    ~cInsertForm() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    const Ui_cInsertForm* GetLayout() const { return mUi; }
    cChannel* GetChannel() const { return mChannel; }
    // The "Unassign?" question, made when first asked for.
    cPopupMessage* GetUnassignPopup();
    cPermissionBlockingWidget* GetPermissionBlocker() const { return mPermissionBlocker; }
    cUserControlDataRepresenter* GetSendLeftSocketDriver() const { return mSendLeftSocketDriver; }
    cUserControlDataRepresenter* GetSendRightSocketDriver() const { return mSendRightSocketDriver; }
    cUserControlDataRepresenter* GetReturnSocketDriver() const { return mReturnSocketDriver; }
    cSwitchControlDriverWrapper* GetInSwitchDriver() const { return mInSwitchDriver; }
    cSwitchControlDriverWrapper* GetHighLevelSwitchDriver() const { return mHighLevelSwitchDriver; }
    cSwitchControlDriverWrapper* GetLowLevelSwitchDriver() const { return mLowLevelSwitchDriver; }
    const QList<cSocket*>& GetSendSocketList() const { return mSendSocketList; }
    const QList<cSocket*>& GetReturnSocketList() const { return mReturnSocketList; }
    int GetSendRow() const;
    int GetReturnRow() const;
    UWORD GetSendLeftValue() const { return mSendLeftValue; }
    UWORD GetSendRightValue() const { return mSendRightValue; }
    UWORD GetReturnValue() const { return mReturnValue; }
    // The point a description line follows (0 send left, 1 send right, 2 the FX unit's second
    // input, 3 return, 4 return right), or null.
    QObject* GetFollowed(int line) const { return line >= 0 && line < 5 ? mFollowed[line] : nullptr; }

    // The selection as the four points SetInserts takes (never null).
    sChannelInsertTargetAndSourcePoints CreateChannelInsertTargetAndSourcePoints() const;

public slots:
    void ChangeChannel(cChannel* channel);
    void SendPointUpdated(cChannel* channel);
    void RecievePointUpdated(cChannel* channel);
    void SendTargetSelectChanged(int row);
    void ReturnSourceSelectChanged(int row);
    void SendLeftSocketViewChanged(QString text);
    void SendRightSocketViewChanged(QString text);
    void ReturnSocketViewChanged(QString text);
    void ApplyPressed();
    void CancelPressed();
    void UnassignPressed();
    void InsertInStateChanged(UBYTE state);

private:
    void SetupControls();
    void SetupSelectors();
    void LinkSwitches();
    void DisconnectChannel();
    void UpdateToSendPoint();
    void UpdateToRecievePoint();
    void UpdateApplyAndCancel();
    void UpdateAssignedControls();
    // Marks the form as updating; true when this call began the update (hand it to EndUpdate).
    bool BeginUpdate();
    void EndUpdate(bool run);
    // Reloads the staged values and controls from the channel's current patch.
    void ReloadAssigned();
    void DisconnectExternalControls();
    bool IsStereo() const;
    // True while the user turns the control, on the screen or through an external controller.
    bool IsUserTurning(const cValueWidget* control) const;
    cAudioRecievePoint* NoTarget() const;
    cAudioSendPoint* NoSource() const;
    cFXUnit* FXUnitAt(UWORD position) const;
    int RackPositionOf(const cFXUnit* unit) const;
    QList<cSocket*> SocketList(bool input, int row) const;
    // The description lines; each follows at most one point.
    enum eLine : int
    {
        LINE_SEND_LEFT = 0,
        LINE_SEND_RIGHT = 1,
        LINE_SEND_SECOND = 2,
        LINE_RETURN = 3,
        LINE_RETURN_SECOND = 4,
        NUMBER_OF_LINES = 5,
    };
    cTextDisplay* Line(eLine line) const;
    template <class tPoint>
    void FollowPoint(eLine line, tPoint* point);
    void Follow(eLine line, cAudioSendPoint* point);
    void Follow(eLine line, cAudioRecievePoint* point);
    void StopFollowing(eLine line);
    // The send socket at `position`: its name on `name`, what feeds it now on `line`.
    void ShowSendSocket(UWORD position, cTextDisplay* name, eLine line);
    // The staged values of the three controls (kept here: a representer's own value comes back
    // from its driver later).
    void SetStagedValue(cUserControlDataRepresenter* driver, UWORD* staged, UWORD value);
    void SetSendLeftValue(UWORD value);
    void SetSendRightValue(UWORD value);
    void SetReturnValue(UWORD value);
    void SetValueList(cUserControlDataRepresenter* driver, UWORD* staged, const sDataList* list);
    void SetValueListRange(cUserControlDataRepresenter* driver, UWORD* staged, const sDataList* list, UWORD first,
                           UWORD last);

    Ui_cInsertForm* mUi = nullptr;
    cChannel* mChannel = nullptr;
    cChannel* mPartnerChannel = nullptr;
    QList<QMetaObject::Connection> mChannelConnections;
    cAudioSendPoint* mInsertSendPoint = nullptr;
    cAudioSendPoint* mPartnerInsertSendPoint = nullptr;
    cAudioRecievePoint* mInsertReturnPoint = nullptr;
    QList<cSocket*> mSendSocketList;
    QList<cSocket*> mReturnSocketList;
    // Row 2 over an I/O port list too short for the channel: the control offers no socket.
    bool mSendHasNoSocket = false;
    bool mReturnHasNoSocket = false;
    cSwitchControlDriverWrapper* mInSwitchDriver = nullptr;
    cSwitchControlDriverWrapper* mHighLevelSwitchDriver = nullptr;
    cSwitchControlDriverWrapper* mLowLevelSwitchDriver = nullptr;
    cListboxControlDriverWrapper* mSendTargetSelectDriver = nullptr;
    cUserControlDataRepresenter* mSendLeftSocketDriver = nullptr;
    cUserControlDataRepresenter* mSendRightSocketDriver = nullptr;
    cListboxControlDriverWrapper* mReturnSourceSelectDriver = nullptr;
    cUserControlDataRepresenter* mReturnSocketDriver = nullptr;
    // The point each description line follows (null: none) and its connection.
    QObject* mFollowed[NUMBER_OF_LINES] {};
    QMetaObject::Connection mFollowConnections[NUMBER_OF_LINES];
    UWORD mSendLeftValue = 0;
    UWORD mSendRightValue = 0;
    UWORD mReturnValue = 0;
    // Set while the page itself sets a control's value or list.
    bool mStagingValue = false;
    bool mUpdating = true;
    QPointer<cPopupMessage> mUnassignPopup;
    cPermissionBlockingWidget* mPermissionBlocker = nullptr;
};
