// The channel picker that setup pages embed: a chooser of the channel types the page offers, a
// number control that steps through the channel numbers of the chosen type, the picked channel's
// user name on a panel framed in its colour, and a red cross while the picked channel does not exist
// in the current mix configuration. Pages offer the types (SetAvailableChannelTypes), may preset a
// key, and read the selection back through the signals and getters.
//
// The widget listens to the name and colour manager for the picked key only: every change of the
// key stops listening first and listens again for the new key. The number control's driver reports
// its selection at once when it is given a list or a selection, and again when the posted value
// has come back through its network object; each report renews the key, name, colour and
// validity.
//
// Threads: everything runs on the GUI thread except NameChanged and ColourChanged, which the
// manager calls on the message pump; they hand key and text or colour to the GUI thread, where the
// key is compared and the label or the panel set.
#pragma once

#include "console/managers/colourchangelistener.h"
#include "console/routing/namechangelistener.h"
#include "net/records/channelstripkey.h"
#include "net/records/channelstriptype.h"
#include "net/records/lcdbacklightcolours.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <memory>

class Ui_cChannelSelectForm;
class cFormBase;
class cListboxControlDriverWrapper;
class cUINameColourManager;
class cUserControlDataRepresenter;

// The types a page offers: callers keep such lists as static tables.
struct sChannelStripTypeList
{
    const eChannelStripType* mTypes = nullptr;
    UWORD mCount = 0;
};

class cChannelSelectForm : public QWidget, public cNameChangeListener, public cColourChangeListener
{
    Q_OBJECT

public:
    // `names`: the name and colour manager to listen to; null takes the UI manager holder's.
    cChannelSelectForm(cFormBase* ownerForm, const QString& namePrefix, QWidget* parent,
                       cUINameColourManager* names = nullptr);
    ~cChannelSelectForm() override;

    // Offering the same types again changes nothing, the caption included.
    void SetAvailableChannelTypes(const sChannelStripTypeList& types, const QString& caption);
    void SetSelectedChannelStripKey(sChannelStripKey key);
    sChannelStripKey GetSelectedChannelStripKey() const { return mSelectedChannelStripKey; }
    bool SelectedChannelExists() const;
    bool IsChannelTypeAvailable(eChannelStripType type) const;
    void ResetSelection();

    const QList<eChannelStripType>& GetAvailableChannelTypes() const { return mAvailableChannelTypes; }
    bool IsListening() const { return mListening; }
    const Ui_cChannelSelectForm* GetLayout() const { return ui.get(); }
    cListboxControlDriverWrapper* GetChannelSelectDriver() const { return mChannelSelectDriver; }
    cUserControlDataRepresenter* GetChannelNumberDriver() const { return mChannelNumberDriver; }

    // Called by the name and colour manager (on the message pump).
    void NameChanged(sChannelStripKey key, QString name) override;
    void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) override;

signals:
    void SelectedChannelStripKeyChanged(sChannelStripKey key);
    void SelectedTypeChanged(eChannelStripType type);
    void SelectionValidityChanged(bool valid);
    void FormControlsChanged();

public slots:
    void ChannelTypeChanged(int row);
    void ChannelNumberChanged();
    void MixerConfigurationChanged();

private:
    // The GUI-thread halves of NameChanged and ColourChanged.
    void ApplyName(sChannelStripKey key, const QString& name);
    void ApplyColour(sChannelStripKey key, eLCDBacklightColours colour);
    void SetupControls();
    void StartListening();
    void StopListening();
    // The row of the type in the chooser, -1 when it has none.
    int RowOfType(eChannelStripType type) const;

    std::unique_ptr<Ui_cChannelSelectForm> ui;
    cUINameColourManager* mNames = nullptr;
    bool mListening = false;
    sChannelStripKey mSelectedChannelStripKey;
    cListboxControlDriverWrapper* mChannelSelectDriver = nullptr;
    cUserControlDataRepresenter* mChannelNumberDriver = nullptr;
    QList<eChannelStripType> mAvailableChannelTypes;
    // The type of each row of the chooser (a type whose text is already there gets no row).
    QList<eChannelStripType> mRowTypes;
};
