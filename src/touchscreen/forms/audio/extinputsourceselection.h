// The choice of the audio source that feeds one fixed receive point (the external input to PAFL,
// the talkback input), shared by the PAFL page and the talkback source page. Each page owns one
// over its own widgets: a source type list ("Unassigned", "Input Sockets", "I/O Port In", "Rack
// FX", "USB"), a socket or FX output field with its label and description, Apply and Cancel, and
// the mic preamp controls of the patched socket (48V, gain with the pad's exponent, pad, scene
// safe) with the trim meter.
//
// The list and field are a tentative choice: Apply patches the receive point, and the controls
// follow only the patch (SendPointHasChanged). The preamp controls stay bound to the patched
// socket while the user browses: a new patch unbinds the old socket's preamp and scene safe first
// and binds the new one's afterwards.
//
// GUI thread. The receive point's SendPointHasChanged arrives on the point manager's transaction
// thread and is queued to the GUI thread; the current send point is read under the manager's lock.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/audiotarget.h"

#include <QList>
#include <QObject>

class QFrame;
class cAudioRecievePoint;
class cAudioSendPoint;
class cFormBase;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cMeterWidget;
class cSocket;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
class cValueWidget;
class cVXCCExponentSwitcher;

class cExtInputSourceSelection : public QObject
{
    Q_OBJECT

public:
    // The rows of the source type list.
    enum eSourceType : int
    {
        SOURCE_UNASSIGNED = 0,
        SOURCE_INPUT_SOCKETS = 1,
        SOURCE_IO_PORT = 2,
        SOURCE_RACK_FX = 3,
        SOURCE_USB = 4,
        SOURCE_TYPE_COUNT = 5,
        SOURCE_NONE = 255, // a patched source the list cannot show
    };
    static constexpr UWORD kFXOutputSourceType = 24;
    static constexpr int kStageBoxInputSockets = 56;
    static constexpr UWORD kNotInList = 0xFFFF;

    // The page's widgets the selection drives (all children of the page).
    struct sWidgets
    {
        cListSelectionWidget* mTypeList = nullptr;
        QFrame* mSocketFrame = nullptr;
        cTextDisplay* mSocketLabel = nullptr;
        cValueWidget* mSocketField = nullptr;
        cTextDisplay* mSocketDescription = nullptr;
        cSwitchWidget* mApply = nullptr;
        cSwitchWidget* mCancel = nullptr;
        cSwitchWidget* m48V = nullptr;
        cValueWidget* mGain = nullptr;
        cSwitchWidget* mPad = nullptr;
        cSwitchWidget* mSceneSafe = nullptr;
        cMeterWidget* mTrimMeter = nullptr;
    };

    // The page's private object names, receive point and meter.
    struct sSettings
    {
        eAudioTargetType mTarget = TARGET_PAFL;
        UBYTE mMeterType = 0;
        const char* mTypeListHelpLink = nullptr; // null: the popup keeps its own
        const char* mTypeListDriver = nullptr;
        const char* mSocketFieldDriver = nullptr;
        const char* m48VDriver = nullptr;
        const char* mGainDriver = nullptr;
        const char* mPadDriver = nullptr;
        const char* mPadExponentSwitcher = nullptr;
        const char* mSceneSafeDriver = nullptr;
        const char* mTrimMeter = nullptr;
    };

    // What the patched source is, for the page's own display.
    struct sShownSource
    {
        bool mAssigned = false; // a socket or an FX output
        bool mPreamp = false;   // a socket with a mic preamp
    };

    // Builds and binds the controls (the list's popup over `page`); nothing is patched or shown
    // until Start.
    cExtInputSourceSelection(cFormBase* page, const sWidgets& widgets, const sSettings& settings);
    ~cExtInputSourceSelection() override;

    // Fetches the receive point, follows its patch (queued) and shows it once.
    void Start();
    // Links the trim meter to its metering point.
    void LinkMeter();

    // The patched source as (type, number): type SOURCE_NONE for a socket of a location the list
    // does not offer or an unknown parent (reported), number -1 for a socket not in the list.
    std::pair<int, int> CalculatePatchedSource() const;

    const sWidgets& GetWidgets() const { return mWidgets; }
    cAudioRecievePoint* GetRecievePoint() const { return mRecievePoint; }
    cSocket* GetCurrentSocket() const { return mCurrentSocket; }
    const QList<cSocket*>& GetSocketList() const { return mSocketList; }
    cUserControlDataRepresenter* GetSocketDriver() const { return mSocketDriver; }
    cListboxControlDriverWrapper* GetTypeListDriver() const { return mTypeListDriver; }
    cUserControlDriverWrapper* GetGainDriver() const { return mGainDriver; }
    cSwitchControlDriverWrapper* GetSceneSafeDriver() const { return mSceneSafeDriver; }
    cVXCCExponentSwitcher* GetPadExponentSwitcher() const { return mPadExponentSwitcher; }

signals:
    // After every update: the page shows its panels for the patched source. `partial` is set when
    // the source could not be read (the page keeps what depends on mAssigned).
    void SourceShown(sShownSource source, bool partial);

public slots:
    void TypeChanged(int index);
    void FieldChanged();
    void Validate();
    void ApplyPressed();
    void CancelPressed();
    void SendPointHasChanged();
    void Update(cAudioSendPoint* source);

private:
    void CreateSelectionControls();
    void CreatePreampControls();
    void LinkPreamp(UBYTE unlink);
    void LinkSceneSafe(UBYTE unlink);
    void ShowPreamp(bool shown);
    void SetSocketList(const QList<cSocket*>& list);
    const QList<cSocket*>& LocationList(int type) const;
    cAudioSendPoint* CurrentSendPoint() const;

    cFormBase* mPage = nullptr;
    sWidgets mWidgets;
    sSettings mSettings;
    cAudioRecievePoint* mRecievePoint = nullptr;
    QList<cSocket*> mSocketList;
    cSocket* mCurrentSocket = nullptr;
    cListboxControlDriverWrapper* mTypeListDriver = nullptr;
    cUserControlDataRepresenter* mSocketDriver = nullptr;
    cSwitchControlDriverWrapper* m48VDriver = nullptr;
    cUserControlDriverWrapper* mGainDriver = nullptr;
    cSwitchControlDriverWrapper* mPadDriver = nullptr;
    cVXCCExponentSwitcher* mPadExponentSwitcher = nullptr;
    cSwitchControlDriverWrapper* mSceneSafeDriver = nullptr;
};

Q_DECLARE_METATYPE(cExtInputSourceSelection::sShownSource)
