// Makes a set of two-state switch widgets an exclusive group: exactly one is on, a press on
// another selects it, and the selection is announced. The group is a cSwitchControlObject whose
// state byte is the selected index, so a cSwitchControlDriverWrapper can bind the selection to a
// model parameter. A guard may refuse a change; the refused change can be carried out later.
//
// A selection from the model arrives on the message pump with the registry lock held; the
// button list is read and changed only under that lock, so a page changing the group on the GUI
// thread never races a selection. A guard asked on the pump must only answer: any question to
// the user is posted to the GUI thread.
#pragma once

#include "net/core/vxtypes.h"
#include "ui/switches/switchcontrol.h"
// Complete, so that the signals carrying a member have a proper meta type.
#include "ui/switches/switchwidget.h"

#include <QList>
#include <atomic>

class QSignalMapper;
class QWidget;

class cRadioButtonChangeListener
{
public:
    virtual bool IsButtonChangeAllowed() = 0;

protected:
    ~cRadioButtonChangeListener() = default;
};

class cRadioButtonContainer : public cSwitchControlObject
{
    Q_OBJECT
public:
    explicit cRadioButtonContainer(QObject* parent = nullptr);
    ~cRadioButtonContainer() override;

    // Two-state buttons only, each once; the group makes them passive radio buttons.
    void AddButton(cSwitchWidget* button);
    void RemoveButton(cSwitchWidget* button);
    void SetSelectedButton(cSwitchWidget* button);
    // The selected member; null when the selected index names no member.
    cSwitchWidget* GetSelectedButton() const;
    UBYTE GetSelectedButtonIndex() const { return GetCurrentState(); }
    int GetNumberOfButtons() const;
    int GetPendingIndex() const { return mPendingIndex; }
    void SetChangeGuard(cRadioButtonChangeListener* guard) { mGuard = guard; }
    void PerformBlockedButtonChange();

    void SetState(UBYTE state) override;

signals:
    void SelectedButtonChanged(UBYTE index);
    void SelectedButtonChanged(cSwitchWidget* button);
    void UserButtonSelection(UBYTE index);
    void UserButtonSelection(cSwitchWidget* button);

public slots:
    bool SetSelectedButtonIndex(UBYTE index);
    void RadioButtonInteraction(QWidget* widget);

private:
    QList<cSwitchWidget*> mButtons;
    QSignalMapper* mSignalMapper;
    std::atomic<int> mPendingIndex { -1 };
    cRadioButtonChangeListener* mGuard = nullptr;
};
