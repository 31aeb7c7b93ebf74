// A drop-down list bound to a switch parameter of the mixer.
// - cComboBoxWidget is a QComboBox that announces when the user opens (UserControl(true)) and
//   closes (UserControl(false)) its list, and that can be shown as attached to the external
//   controller.
// - cComboBoxSwitchDriverQObject is the switch driver whose state is the list's current index: a
//   choice of the user goes out on the next action tick, an index from the model selects the entry
//   (one beyond the list selects the last), and while the list is open the external controller's
//   relative steps (parameter 0x1001) move through the entries, stopping at either end.
//
// Threads: GetSwitchState, SetSwitchState and NewSecondaryValue run on the message pump with the
// registry lock held; they touch only the atomics and hand any change of the list to the GUI
// thread as a queued call. The entry count they read is a copy kept up to date on the GUI thread.
#pragma once

#include "net/core/switchbasedriver.h"
#include "net/core/vxtypes.h"

#include <QComboBox>
#include <QObject>
#include <atomic>
#include <string>

class cExternalControllerManagerBase;

class cComboBoxWidget : public QComboBox
{
    Q_OBJECT

public:
    explicit cComboBoxWidget(QWidget* parent = nullptr);
    ~cComboBoxWidget() override;

    void showPopup() override;
    void hidePopup() override;

    bool IsConnectedToExternalControl() const { return mConnectedToExternalControl; }

signals:
    void UserControl(bool on);

public slots:
    void ConnectedToExternalControl();
    void DisconnectedFromExternalControl();

private:
    bool mConnectedToExternalControl = false;
};

class cComboBoxSwitchDriverQObject : public QObject, public cSwitchBaseDriver
{
    Q_OBJECT

public:
    // A child of the combo box, which takes the name. The manager may be null: the list then
    // cannot be driven by the external controller.
    cComboBoxSwitchDriverQObject(QComboBox* comboBox, const char* name, cExternalControllerManagerBase* manager);
    ~cComboBoxSwitchDriverQObject() override;

    UBYTE GetSwitchState() override;
    void SetSwitchState(UBYTE state) override;
    void NewSecondaryValue(SWORD delta) override;

    UBYTE GetIndex() const { return mIndex.load(); }
    UWORD GetPosition() const { return mPosition.load(); }

public slots:
    void UserControl(bool on);
    void ComboIndexChanged(int index);

private:
    // Clamps to the last entry, stores and selects it (on the GUI thread); false when the list is
    // empty (nothing is applied).
    bool ApplyIndex(int index);
    void CountEntries();

    std::atomic<UBYTE> mIndex { 0 };
    std::atomic<UWORD> mPosition { 0 };
    std::atomic<int> mCount { 0 };
    QComboBox* mComboBox;
    cExternalControllerManagerBase* mManager;
    std::string mName;
};
