// The soft-key page's option panel of a "Custom MIDI" key: the message sent when the key is pressed
// and the one sent when it is released, each in a custom MIDI editor under its caption. The
// editors' keyboards open on the owner form (the soft-key page). FormControlsChanged is emitted each
// time the user applies a message on either keyboard, never by the setters, the reset or the
// getters. The variable byte is not offered: 0xFF is an ordinary byte here. GUI thread only.
#pragma once

#include "net/core/vxtypes.h"

#include <QWidget>
#include <memory>
#include <vector>

class Ui_cCustomMIDISoftkeyForm;
class cFormBase;

class cCustomMIDISoftkeyForm : public QWidget
{
    Q_OBJECT

public:
    cCustomMIDISoftkeyForm(cFormBase* ownerForm, QWidget* parent);
    ~cCustomMIDISoftkeyForm() override;

    // Both messages empty.
    void ResetControls();
    void SetPressMessage(const std::vector<UBYTE>& bytes);
    void SetReleaseMessage(const std::vector<UBYTE>& bytes);
    // At most `maximumBytes` bytes of the message.
    void GetPressMessage(std::vector<UBYTE>& bytes, UBYTE maximumBytes) const;
    void GetReleaseMessage(std::vector<UBYTE>& bytes, UBYTE maximumBytes) const;

    const Ui_cCustomMIDISoftkeyForm* GetLayout() const { return mUi.get(); }

signals:
    // A relay of the press and release MIDI editors' FormControlsChanged.
    void FormControlsChanged();

private:
    std::unique_ptr<Ui_cCustomMIDISoftkeyForm> mUi;
};
