// The whole-channel library tile of the overview pages: a "Library" button that opens, over the
// page, a panel listing the stored libraries of the tile's type ("Input" or "Mix") from the
// factory, USB and console locations (sorted by name without regard to case), with Recall, Store
// New, Overwrite and the "Recall PreAmp" option. A library holds, one row per object, the selected
// channel's digital attenuator, filters, gate, PEQ, compressor, graphic EQ, delay and, when the
// channel is fed by a socket with a preamp, that preamp. New libraries go to the console's own
// location; a name that exists there is never stored over without "Overwrite Library?".
//
// The tile follows the selected input or mix channel; users without the "Libraries" permission
// cannot press it, and a change of user closes the panel. GUI thread; the library manager's change
// signal arrives queued when it comes from the message pump.
#pragma once

#include "console/libraries/librarykey.h"
#include "model/scenes/patchflags.h"
#include "ui/constants/popupbuttons.h"
#include "ui/keyboards/keyboardform.h"
#include "ui/framework/formbase.h"
#include "ui/framework/popupmessage.h"
#include "ui/framework/popupset.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>

class cChannel;
class cKeyboardForm;
class cLibraryListWidgetPainter;
class cLibraryManager;
class cListboxControlDriverWrapper;
class cListboxWidget;
class cPermissionBlockingWidget;
class cPolygonPanel;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cUIUserProfileManager;

// The rows of an input channel's library, in stored order.
enum eInputChannelLibraryObjects : int
{
    INPUT_LIBRARY_DIGITAL_ATTENUATOR = 0,
    INPUT_LIBRARY_HPF = 1,
    INPUT_LIBRARY_GATE = 2,
    INPUT_LIBRARY_GATE_SCF = 3,
    INPUT_LIBRARY_PEQ = 4,
    INPUT_LIBRARY_COMP = 5,
    INPUT_LIBRARY_COMP_SCF = 6,
    INPUT_LIBRARY_DELAY = 7,
    INPUT_LIBRARY_PREAMP = 8,
    NUMBER_OF_INPUT_LIBRARY_OBJECTS = 9,
};

// The rows of a mix channel's library, in stored order.
enum eMixChannelLibraryObjects : int
{
    MIX_LIBRARY_DIGITAL_ATTENUATOR = 0,
    MIX_LIBRARY_PEQ = 1,
    MIX_LIBRARY_COMP = 2,
    MIX_LIBRARY_COMP_SCF = 3,
    MIX_LIBRARY_GEQ = 4,
    MIX_LIBRARY_DELAY = 5,
    MIX_LIBRARY_PREAMP = 6,
    NUMBER_OF_MIX_LIBRARY_OBJECTS = 7,
};

class cChannelLibraryForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kPanelWidth = 341;
    static constexpr int kPanelHeight = 510;
    static constexpr int kNameLength = 8;

    explicit cChannelLibraryForm(QWidget* parent = nullptr);
    ~cChannelLibraryForm() override;

    // Once, right after construction: "Input" or "Mix".
    void SetLibraryType(const QString& type);
    // By default the UI manager holder's managers (tests give their own).
    void SetLibraryManager(cLibraryManager* manager);

    // The objects of a row for the current channel; with `withStereoAndOptions` (recall) the
    // partner's objects too and the preamp rows only with "Recall PreAmp" on.
    QList<QString> GetInputLibraryObjectNames(eInputChannelLibraryObjects kind, bool withStereoAndOptions) const;
    QList<QString> GetMixLibraryObjectNames(eMixChannelLibraryObjects kind, bool withStereoAndOptions) const;
    // The patch flags of the current channel (or its right-hand partner) for the library type.
    cPatchFlags GetChannelPatchFlags(bool partner) const;

    // cFormBase.
    void ActivateForm() override;
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    cChannel* GetChannel() const { return mChannel; }
    const QString& GetLibraryType() const { return mLibraryType; }
    bool IsPanelShown() const { return mPanelShown; }
    const QRect& GetPanelRect() const { return mPanelRect; }
    cStyledPanel* GetBackgroundPanel() const { return mBackgroundPanel; }
    cSwitchWidget* GetLibraryButton() const { return mLibraryButton; }
    cPolygonPanel* GetLibraryPanel() const { return mLibraryPanel; }
    cListboxWidget* GetLibraryList() const { return mLibraryList; }
    cSwitchWidget* GetRecallButton() const { return mRecallButton; }
    cSwitchWidget* GetStoreNewButton() const { return mStoreNewButton; }
    cSwitchWidget* GetOverwriteButton() const { return mOverwriteButton; }
    cSwitchWidget* GetRecallPreAmpSwitch() const { return mRecallPreAmpSwitch; }
    cKeyboardForm* GetKeyboard() const { return mKeyboard; }
    cPermissionBlockingWidget* GetPermissionBlocker() const { return mBlocker; }
    const QList<cLibraryListWidgetPainter*>& GetRows() const { return mRows; }
    // The failure popups, made when first shown or asked for; null before SetLibraryType.
    cPopupMessage* GetRecallErrorPopup() { return MessagePopup(POPUP_RECALL_ERROR); }
    cPopupMessage* GetOverwriteErrorPopup() { return MessagePopup(POPUP_OVERWRITE_ERROR); }
    cPopupMessage* GetEmptyNamePopup() { return MessagePopup(POPUP_EMPTY_NAME); }
    cPopupMessage* GetMemoryPopup() { return MessagePopup(POPUP_MEMORY_ERROR); }
    cPopupMessage* GetNotWrittenPopup() { return MessagePopup(POPUP_NOT_WRITTEN); }
    cPopupMessage* GetOverwriteConfirmation() const { return mOverwriteConfirmation; }

public slots:
    void LibraryButtonClicked(UBYTE state);
    void RecallButtonClicked();
    void StoreNewButtonClicked();
    void OverwriteButtonClicked();
    void LibrariesChanged();
    // The manager could not write a library file: said while this panel is shown.
    void LibraryFileNotWritten(const QString& reason);
    void SelectedLibraryChanged();
    void KeyboardResult(cKeyboardForm* keyboard, eMessageResult result);
    void ChangeChannel(cChannel* channel);
    void UserChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    cSwitchWidget* MakeButton(QWidget* parent, eSwitchStyle style, const QString& label);
    void RefreshList();
    void UpdateButtons();
    bool GetSelectedLibrary(sLibraryKey& key) const;
    void StoreLibrary(const QString& name);
    void CreateChannelLibrary(const QString& name);
    QList<QString> ChannelLibraryObjectNames() const;
    void SelectLibrary(const sLibraryKey& key);
    void AskOverwrite(const sLibraryKey& key);
    void OverwriteSelectedLibrary();
    enum eMessagePopup : int
    {
        POPUP_RECALL_ERROR,
        POPUP_OVERWRITE_ERROR,
        POPUP_EMPTY_NAME,
        POPUP_MEMORY_ERROR,
        POPUP_NOT_WRITTEN,
        NUMBER_OF_MESSAGE_POPUPS
    };
    // The failure popup, made on the first call after SetLibraryType; null before it.
    cPopupMessage* MessagePopup(eMessagePopup which) { return mMessagePopups.Get(which); }
    cPopupMessage* MakeMessagePopup(int which);
    // The preamp of the socket feeding `channel`, or null.
    static const char* PreampName(const cChannel* channel);
    // The channel's (and the partner's, when given) digital attenuator or socket preamp.
    static QList<QString> AttenuatorNames(const cChannel* channel, const cChannel* partner);
    static QList<QString> PreampNames(const cChannel* channel, const cChannel* partner);
    void DeleteRows();

    cChannel* mChannel = nullptr;
    QString mLibraryType;
    // Why the last library file could not be written (the not-written popup says it).
    QString mNotWrittenReason;
    QPointer<cLibraryManager> mLibraryManager;
    cStyledPanel* mBackgroundPanel = nullptr;
    cSwitchWidget* mLibraryButton = nullptr;
    cPolygonPanel* mLibraryPanel = nullptr;
    cListboxWidget* mLibraryList = nullptr;
    cListboxControlDriverWrapper* mListDriver = nullptr;
    QList<cLibraryListWidgetPainter*> mRows;
    cSwitchWidget* mRecallButton = nullptr;
    cSwitchWidget* mStoreNewButton = nullptr;
    cSwitchWidget* mOverwriteButton = nullptr;
    cSwitchWidget* mRecallPreAmpSwitch = nullptr;
    cPermissionBlockingWidget* mBlocker = nullptr;
    QPointer<cKeyboardForm> mKeyboard;
    QRect mPanelRect;
    bool mPanelShown = false;
    bool mRefreshing = false;
    cPopupSet mMessagePopups { NUMBER_OF_MESSAGE_POPUPS };
    QPointer<cPopupMessage> mOverwriteConfirmation;
};
