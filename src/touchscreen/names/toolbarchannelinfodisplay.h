// The selected channel in a page's north toolbar: its short type and number, its name in a
// rounded frame of its colour. It follows the UI manager holder's selection and the channel's own
// name, colour and number changes. Touching it (on release) opens the name-and-colour popup for the
// channel, unless the logged-in user lacks the name-and-colour permission of the channel's kind;
// then the permission blocker over it swallows the touch and shows its message on the page.
//
// | strip types            | permission                      |
// | 1, 2, 3                | 9  input and group names        |
// | 4, 5, 8, 9, 10, 11     | 16 mix names                    |
// | 6, 7, 12               | 25 FX names                     |
// | 13                     | 23 DCA names                    |
// | 16                     | 37 MIDI strip names             |
// | 0, 14, 15, no channel  | none: the check is off          |
//
// The channel is held by a guarded pointer. Without a page (SetParentForm) the popup cannot
// appear. GUI thread.
#pragma once

#include "console/channels/channel.h"

#include <QPointer>
#include <QWidget>

class cFormBase;
class cNameAndColourPopup;
class cPermissionBlockingWidget;
class cStyledPanel;
class cTextDisplay;
class cUIUserProfileManager;

class cToolbarChannelInfoDisplay : public QWidget
{
    Q_OBJECT

public:
    // `users`: the user-profile manager the blocker asks; the holder's when null.
    explicit cToolbarChannelInfoDisplay(QWidget* parent = nullptr, cUIUserProfileManager* users = nullptr);
    ~cToolbarChannelInfoDisplay() override;

    void SetParentForm(cFormBase* form);
    cChannel* GetChannel() const { return mChannel; }
    cStyledPanel* GetPanel() const { return mNameAndColourPanel; }
    cTextDisplay* GetNameLabel() const { return mNameLabel; }
    cTextDisplay* GetTypeLabel() const { return mTypeLabel; }
    cNameAndColourPopup* GetPopup() const { return mNameAndColourPopup; }
    cPermissionBlockingWidget* GetBlocker() const { return mPermissionBlocker; }

    // The permission guarding the channel's kind, or -1 when none is checked.
    static int GuardingPermission(const cChannel* channel);

public slots:
    void ShowNameAndColourPopup();
    void ChangeChannel(cChannel* channel);
    void ChannelNameChanged(QString name, cChannel* channel);
    void ChannelColourChanged(eLCDBacklightColours colour, QColor displayColour, cChannel* channel);
    void ChannelNumberStringChanged(QString number);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString TypeText(const QString& number) const;

    QPointer<cChannel> mChannel;
    cStyledPanel* mNameAndColourPanel = nullptr;
    cTextDisplay* mNameLabel = nullptr;
    cTextDisplay* mTypeLabel = nullptr;
    cNameAndColourPopup* mNameAndColourPopup = nullptr;
    cPermissionBlockingWidget* mPermissionBlocker = nullptr;
    // The form the popup opens on; the popup builds its own form (keyboard, colour keys) on it
    // when first opened, which most pages never do.
    QPointer<cFormBase> mParentForm;
};
