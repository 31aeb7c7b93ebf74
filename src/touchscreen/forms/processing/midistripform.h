// The page of a MIDI channel strip: for each of the eight controls of the surface's MIDI strip
// (fader, gain, pan, custom 1 and custom 2 rotaries, mute, mix and PAFL switches) the MIDI message
// it sends, and for the three switches a "Local" flag. The settings live in the surface model's
// strip object "Surface Strip, MIDI %02d"; one small network object per control
// (cMIDIStripNetObject) carries them between that object and the page's editor and switch. The
// page relinks its objects to the selected MIDI strip on every change of MIDI channel; any other
// channel leaves it on the last strip.
//
// GUI thread, except the network objects' messages, which arrive on the message pump and reach
// the widgets only through signals.
#pragma once

#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"
#include "ui/framework/formbase.h"

#include <QObject>
#include <array>

class cChannel;
class cCustomMIDIForm;
class cPermissionBlockingWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cVXNetMessage;

class cMIDIStripNetObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    // The longest message a control sends.
    static constexpr int kMaxMessageLength = 15;
    // Its parameters: the message (count N, then N bytes) and the "Local" flag.
    static constexpr cParameterMethod kMessageMethod = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod kLocalMethod = MethodOf(cParameterIndex(1));
    static constexpr UWORD kNumberOfParameters = 2;

    // `editor` is also the Qt parent; `localSwitch` may be null.
    cMIDIStripNetObject(const char* name, cCustomMIDIForm* editor, cSwitchWidget* localSwitch);
    ~cMIDIStripNetObject() override;

    // Message pump: 0x1000 the message (count N, then N bytes), 0x1001 the "Local" flag.
    void EntrypointMessage(cVXNetMessage& message) override;

signals:
    void MIDIIsLocalSignal(bool local);

public slots:
    // The editor's message changed: sends its first 15 bytes on 0x1000.
    void MIDISettingsChanged();
    // The user turned the "Local" switch: sends 1 or 0 on 0x1001.
    void MIDIIsLocalChanged(UBYTE state);
    void MIDIIsLocalSlot(bool local);

private:
    cCustomMIDIForm* mEditor = nullptr;
    cSwitchWidget* mLocalSwitch = nullptr;
    cVXNetMessage mOutgoing;
    // Set while the switch follows the strip, so that the strip's own value is not sent back.
    bool mFollowingStrip = false;
};

class cMIDIStripForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kNumberOfRows = 8;

    explicit cMIDIStripForm(QWidget* parent = nullptr);
    ~cMIDIStripForm() override;

    cChannel* GetChannel() const { return mChannel; }
    cStyledPanel* GetMainPanel() const { return mMainPanel; }
    cPermissionBlockingWidget* GetPermissionBlocker() const { return mPermissionBlocker; }
    cCustomMIDIForm* GetEditor(int row) const { return mRows[std::size_t(row)].mEditor; }
    cSwitchWidget* GetLocalSwitch(int row) const { return mRows[std::size_t(row)].mLocalSwitch; }
    cMIDIStripNetObject* GetNetObject(int row) const { return mRows[std::size_t(row)].mNetObject; }

public slots:
    void ChangeChannel(cChannel* channel);

private:
    struct sRow
    {
        cTextDisplay* mLabel = nullptr;
        cCustomMIDIForm* mEditor = nullptr;
        cTextDisplay* mLocalLabel = nullptr;
        cSwitchWidget* mLocalSwitch = nullptr;
        cMIDIStripNetObject* mNetObject = nullptr;
    };

    void SetupControls();
    void LinkStrip(bool unlink);
    void UpdatePermissions();

    cStyledPanel* mMainPanel = nullptr;
    cChannel* mChannel = nullptr;
    cPermissionBlockingWidget* mPermissionBlocker = nullptr;
    std::array<sRow, kNumberOfRows> mRows {};
};
