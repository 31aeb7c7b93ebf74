// The editor of one custom MIDI message of at most 15 bytes: a button showing the message as
// upper-case hexadecimal bytes separated by commas ("90,3C,7F"; with the variable byte enabled the
// byte 0xFF reads "<VAR>"). Pressing the button opens the hex keyboard, centred on the 800 x 600
// screen, as a modal popup on the owner form's local layer; the keyboard's Apply takes the typed
// message and emits FormControlsChanged once, any other answer throws the typing away. Without an
// owner form the keyboard never opens.
//
// Threads: SetMIDIString may be called from any thread (the MIDI strip page calls it on the message
// pump): it only emits EmitSetMIDIString, whose automatic connection runs ThreadSafeSetMIDIString on
// the GUI thread. Everything else runs on the GUI thread. Setting, clearing or reading the message
// never emits FormControlsChanged.
#pragma once

#include "net/core/vxtypes.h"
#include "ui/constants/popupbuttons.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <memory>
#include <vector>

class Ui_cCustomMIDIForm;
class cFormBase;
class cHexKeyboardForm;
class cSwitchWidget;

class cCustomMIDIForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr UBYTE kMaximumBytes = 15;

    explicit cCustomMIDIForm(QWidget* parent = nullptr);
    cCustomMIDIForm(cFormBase* ownerForm, QWidget* parent);
    ~cCustomMIDIForm() override;

    void SetOwnerForm(cFormBase* ownerForm) { mOwnerForm = ownerForm; }
    cFormBase* GetOwnerForm() const { return mOwnerForm; }
    // Shows the keyboard's VAR key and lets the message hold "<VAR>"; there is no way back.
    void EnableVariableByte();
    bool IsVariableByteEnabled() const { return mVariableByteEnabled; }
    // The first min(n, maximumBytes) bytes of the keyboard's text; the vector's old content goes.
    void GetMIDIString(std::vector<UBYTE>& bytes, UBYTE maximumBytes) const;
    // Any thread; bytes after the fifteenth are dropped.
    void SetMIDIString(const std::vector<UBYTE>& bytes);
    void ClearMIDIString();

    // For tests and the editor's probes.
    QString GetMessageText() const;
    cHexKeyboardForm* GetKeyboard() const { return mKeyboard; }
    cSwitchWidget* GetEditButton() const { return mEditButton; }
    QRect GetPopupRect() const { return mPopupRect; }

signals:
    void FormControlsChanged();
    void EmitSetMIDIString(QList<UBYTE> bytes);

public slots:
    void OpenEditPopup();
    void KeyboardResult(cHexKeyboardForm* keyboard, eMessageResult result);
    void ExternalCloseRequest(QPoint position);
    void ThreadSafeSetMIDIString(QList<UBYTE> bytes);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Construct();

    std::unique_ptr<Ui_cCustomMIDIForm> mUi;
    cFormBase* mOwnerForm = nullptr;
    QRect mPopupRect;
    cHexKeyboardForm* mKeyboard = nullptr;
    cSwitchWidget* mEditButton = nullptr;
    bool mVariableByteEnabled = false;
};
