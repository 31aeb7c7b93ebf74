// The "Name & Colour" setup page: the user picks a channel type and a range of its channels (start
// and end fields), sets the strip colour of the whole range with one tap, renames a single channel,
// and resets the names or colours of the range to their defaults after a Yes/No question. Names and
// colours live in the UI name and colour manager; the page keeps no copy. While the range holds one
// channel the page listens to that channel's name and colour, so that changes made elsewhere show.
// Both entries of a stereo-linked input pair stand for the pair's left channel; a change to the
// range's last (or, for a name, its only) channel also reaches the pair's right channel.
//
// Threads: the page runs on the GUI thread. The manager calls NameChanged and ColourChanged on the
// thread that made the change (the message pump for changes from the model); from the pump they
// hand key and value to the GUI thread, which shows the value if the page still follows that key.
#pragma once

#include "console/managers/colourchangelistener.h"
#include "console/routing/namechangelistener.h"
#include "net/records/channelstripkey.h"
#include "net/records/channelstriptype.h"
#include "net/records/lcdbacklightcolours.h"
#include "ui/framework/formbase.h"

#include "ui/utility/kivuiutility.h"

#include <QString>
#include <array>
#include <memory>

class Ui_cNameAndColourForm;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cNamePopup;
class cPopupMessage;
class cUINameColourManager;
class cUserControlDataRepresenter;
class cValueWidget;

class cNameAndColourForm : public cFormBase, public cNameChangeListener, public cColourChangeListener
{
    Q_OBJECT

public:
    static constexpr int kNumberOfTypeRows = 16;
    static constexpr int kNumberOfInputs = 48;

    // `names` null: the UI manager holder's manager (none before the holder exists: the page then
    // shows no names and changes nothing).
    explicit cNameAndColourForm(QWidget* parent = nullptr, cUINameColourManager* names = nullptr);
    ~cNameAndColourForm() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;
    // Any thread.
    void NameChanged(sChannelStripKey key, QString name) override;
    void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) override;

    // The type of a row of the type selector (STRIP_NONE outside the rows).
    static eChannelStripType GetRowType(int row);
    // The English colour names, by colour (empty outside 0 to 7).
    static QString GetColourName(eLCDBacklightColours colour);

    // For tests and the editor's probes.
    const Ui_cNameAndColourForm* GetLayout() const { return mUi.get(); }
    cListSelectionWidget* GetTypeSelector() const { return mTypeSelector; }
    cValueWidget* GetStartField() const { return mStartField; }
    cValueWidget* GetEndField() const { return mEndField; }
    cUserControlDataRepresenter* GetStartRepresenter() const { return mStartRepresenter; }
    cUserControlDataRepresenter* GetEndRepresenter() const { return mEndRepresenter; }
    cNamePopup* GetNamePopup() const { return mNamePopup; }
    cPopupMessage* GetColourResetPopup() const { return mColourResetPopup; }
    cPopupMessage* GetNameResetPopup() const { return mNameResetPopup; }
    eChannelStripType GetSelectedType() const { return mSelectedType; }
    UWORD GetStartChannel() const { return mStartChannel; }
    UWORD GetEndChannel() const { return mEndChannel; }
    sChannelStripKey GetListenedKey() const { return mListenedKey; }
    bool IsListening() const { return mListening; }
    QString GetRangeDescription() const;

public slots:
    void ChannelTypeChanged(int row);
    void StartChannelChanged();
    void EndChannelChanged();
    void SelectAllChannels();
    void ColourResetButtonPressed();
    void ApplyColour(eLCDBacklightColours colour);
    void NameResetButtonPressed();
    void NameEditButtonPressed();
    void ApplyName(QString name);

private:
    void UpdateDisplay();
    void StartListening(sChannelStripKey key);
    void StopListening();
    void DisconnectRangeFields();
    void ApplyColourToRange(eLCDBacklightColours colour);
    void ApplyNameToRange(const QString& name);
    void ResetNamesToDefault();
    // Whether channel + 1 is the right channel of a stereo-linked input pair to change with it.
    bool HasStereoPartner(UWORD channel) const;
    // The page's input list: the shared texts, and for both inputs of a stereo-linked pair the
    // pair's left channel as value, so that a pair is one channel of the range however it is picked.
    void RefreshInputList();
    // Stereo links changed: the input list again, and the selected inputs read from it anew.
    void InputConfigurationChanged();
    void ShowName(sChannelStripKey key, const QString& name);
    void ShowColour(sChannelStripKey key, eLCDBacklightColours colour);

    std::unique_ptr<Ui_cNameAndColourForm> mUi;
    cUINameColourManager* mNames = nullptr;
    std::array<UWORD, kNumberOfInputs> mInputValues {};
    std::array<QString, kNumberOfInputs> mInputTexts;
    sDataList mInputList;
    cListSelectionWidget* mTypeSelector = nullptr;
    cListboxControlDriverWrapper* mTypeSelectorDriver = nullptr;
    cValueWidget* mStartField = nullptr;
    cValueWidget* mEndField = nullptr;
    cUserControlDataRepresenter* mStartRepresenter = nullptr;
    cUserControlDataRepresenter* mEndRepresenter = nullptr;
    UWORD mStartChannel = 0;
    UWORD mEndChannel = 0;
    cNamePopup* mNamePopup = nullptr;
    sChannelStripKey mListenedKey { STRIP_NONE, 0 };
    bool mListening = false;
    eChannelStripType mSelectedType = STRIP_INPUT;
    cPopupMessage* mColourResetPopup = nullptr;
    cPopupMessage* mNameResetPopup = nullptr;
};
