// The "MIDI" setup page: the console's MIDI channel and six MIDI Machine Control transport buttons
// (rewind, play, pause, stop, fast forward, record). The page is also the network object "MIDI
// Form Driver", which stands between the channel field and the engine's "MIDI Manager": the edited
// channel is held back until Apply, Cancel returns to the channel last applied or reported by the
// manager, and Apply and Cancel are enabled only while the two differ. The transport buttons go
// straight to the engine's "MIDI MMC Mediator". Without the "Control Setup" permission the channel
// field, Apply and Cancel are blocked; the transport still works.
//
// "MIDI Form Driver" parameters: 0x1000 the channel shown in the field (big-endian UWORD, 1 to 16),
// 0x1001 the manager's channel (one byte, 0 to 15, both ways), 0x1002 not implemented.
//
// Threads: the network entries run on the message pump, the slots on the GUI thread; the two
// channels are atomics and IsDirty reaches the buttons queued. Only one page can exist at a time
// (the object name is unique); the destructor unregisters it before a new page registers.
#pragma once

#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
#include "ui/framework/formbase.h"

#include <array>
#include <atomic>
#include <memory>

class Ui_cMIDIForm;
class cPermissionBlockingWidget;
class cSwitchControlDriverWrapper;
class cUserControlDriverWrapper;
class cValueWidget;

class cMIDIForm : public cFormBase, public cNetObject
{
    Q_OBJECT

public:
    static constexpr char kObjectName[] = "MIDI Form Driver";
    static constexpr cParameterMethod kFieldChannelMethod = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod kManagerChannelMethod = MethodOf(cParameterIndex(1));
    static constexpr cParameterMethod kOffNodeMethod = MethodOf(cParameterIndex(2));
    static constexpr int kNumberOfTransportButtons = 6;

    explicit cMIDIForm(QWidget* parent = nullptr);
    ~cMIDIForm() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    // For tests and the editor's probes.
    UBYTE GetAppliedChannel() const { return mAppliedChannel.load(); }
    UBYTE GetEditedChannel() const { return mEditedChannel.load(); }
    const Ui_cMIDIForm* GetLayout() const { return mUi.get(); }
    cValueWidget* GetChannelField() const { return mChannelField; }
    cUserControlDriverWrapper* GetChannelDriver() const { return mChannelDriver; }
    cSwitchControlDriverWrapper* GetTransportDriver(int index) const;
    cPermissionBlockingWidget* GetChannelBlocker() const { return mBlockers[0]; }

signals:
    void IsDirty(bool dirty);

public slots:
    void ApplyPressed();
    void CancelPressed();

private:
    void NewCCMidiChannelNumber(const cVXNetMessage& message);
    void NewManagerChannel(const cVXNetMessage& message);
    // Informs the subscribers of 0x1000 of the channel (0-based) as 1 to 16.
    void InformFieldChannel(UBYTE channel);
    void EmitDirty();

    std::unique_ptr<Ui_cMIDIForm> mUi;
    cValueWidget* mChannelField = nullptr;
    cUserControlDriverWrapper* mChannelDriver = nullptr;
    std::array<cSwitchControlDriverWrapper*, kNumberOfTransportButtons> mTransportDrivers {};
    std::array<cPermissionBlockingWidget*, 3> mBlockers {};
    std::atomic<UBYTE> mAppliedChannel { 0 };
    std::atomic<UBYTE> mEditedChannel { 0 };
};
