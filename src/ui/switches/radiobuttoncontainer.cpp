/*
 * Keeps the selection as an index into mButtons, in the order of adding. Changes of that index go
 * through SetSelectedButtonIndex, which checks range and guard, switches the buttons, stores the
 * index and then announces it. A press arrives through the signal mapper at
 * RadioButtonInteraction, which adds the user signals once the selection is accepted. The methods
 * take the registry lock even when the pump already holds it, so that lock has to nest.
 */
#include "ui/switches/radiobuttoncontainer.h"

#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "ui/switches/switchwidget.h"

#include <QSignalMapper>

cRadioButtonContainer::cRadioButtonContainer(QObject* parent)
    : cSwitchControlObject(parent)
    , mSignalMapper(new QSignalMapper(this))
{
    connect(mSignalMapper, &QSignalMapper::mappedObject, this,
            [this](QObject* object) { RadioButtonInteraction(qobject_cast<QWidget*>(object)); });
}

cRadioButtonContainer::~cRadioButtonContainer()
{
    // The base destructor emits this again, so a receiver still connected must accept it twice.
    emit AboutToBeDeleted();
    cRegistryLocker locker;
    mButtons.clear();
}

int cRadioButtonContainer::GetNumberOfButtons() const
{
    cRegistryLocker locker;
    return int(mButtons.size());
}

void cRadioButtonContainer::AddButton(cSwitchWidget* button)
{
    if (!button || button->GetNumberOfStates() != 2)
        return;
    {
        cRegistryLocker locker;
        if (mButtons.contains(button))
            return;
        button->SetRadioButton(true);
        button->SetPassive(true);
        mButtons.append(button);
        // The current index may name a button that joins only now: with state 0, the first one
        // added is lit.
        if (mButtons.size() - 1 == GetCurrentState())
            button->SetState(1);
    }
    // A button deleted while in the group leaves it as its destruction starts, before a selection
    // from the pump could reach its half-destroyed parts.
    connect(button, &cSwitchControlWidget::AboutToBeDeleted, this, [this, button]() {
        // The direct connection runs this inside the button's destructor; a queued call would come
        // after the button is gone.
        cRegistryLocker locker;
        mButtons.removeAll(button);
    }, Qt::DirectConnection);
    mSignalMapper->setMapping(button, button);
    // Read only on joining, so whether the button acts on press must be settled before it is
    // added.
    if (button->GetActOnPress())
        connect(button, &cSwitchWidget::Pressed, mSignalMapper, qOverload<>(&QSignalMapper::map));
    else
        connect(button, &cSwitchWidget::Released, mSignalMapper, qOverload<>(&QSignalMapper::map));
}

void cRadioButtonContainer::RemoveButton(cSwitchWidget* button)
{
    {
        cRegistryLocker locker;
        if (!button || !mButtons.contains(button))
            return;
        // Later buttons move down one while mCurrentState stays: with three buttons and index 2
        // selected, removing the first leaves index 2 without a member, and GetSelectedButton
        // gives null.
        mButtons.removeAll(button);
    }
    disconnect(button, &cSwitchWidget::Pressed, mSignalMapper, nullptr);
    disconnect(button, &cSwitchWidget::Released, mSignalMapper, nullptr);
    disconnect(button, &cSwitchControlWidget::AboutToBeDeleted, this, nullptr);
    mSignalMapper->removeMappings(button);
}

bool cRadioButtonContainer::SetSelectedButtonIndex(UBYTE index)
{
    cSwitchWidget* selected = nullptr;
    {
        cRegistryLocker locker;
        if (index >= mButtons.size()) {
            VX_REPORT_ERROR("Index %d out of range. Number of buttons is %d", index, int(mButtons.size()));
            return false;
        }
        // True means that the index is selected, not that it changed; nothing is announced here.
        if (index == GetCurrentState())
            return true;
        if (mGuard && !mGuard->IsButtonChangeAllowed()) {
            mPendingIndex = index;
            return false;
        }
        for (cSwitchWidget* button : mButtons)
            button->SetState(0);
        selected = mButtons.at(index);
        selected->SetState(1);
        mCurrentState = index;
    }
    // Sent after the index is stored and this method's own lock is released. On the pump the
    // caller's lock is still held while directly connected slots run.
    emit SelectedButtonChanged(index);
    emit SelectedButtonChanged(selected);
    return true;
}

void cRadioButtonContainer::SetState(UBYTE state)
{
    SetSelectedButtonIndex(state);
}

void cRadioButtonContainer::SetSelectedButton(cSwitchWidget* button)
{
    int index;
    {
        cRegistryLocker locker;
        index = button ? int(mButtons.indexOf(button)) : -1;
    }
    if (index < 0) {
        VX_REPORT_ERROR("Cannot set selected button to a button not in the radio container");
        return;
    }
    SetSelectedButtonIndex(UBYTE(index));
}

cSwitchWidget* cRadioButtonContainer::GetSelectedButton() const
{
    cRegistryLocker locker;
    const UBYTE index = GetCurrentState();
    return index < mButtons.size() ? mButtons.at(index) : nullptr;
}

void cRadioButtonContainer::RadioButtonInteraction(QWidget* widget)
{
    int index;
    cSwitchWidget* button = nullptr;
    {
        cRegistryLocker locker;
        index = int(mButtons.indexOf(static_cast<cSwitchWidget*>(widget)));
        if (index >= 0) {
            button = mButtons.at(index);
            // SetSelectedButtonIndex returns early for the current index without touching any
            // button, so the pressed one is lit here.
            if (index == GetCurrentState())
                button->SetState(1);
        }
    }
    if (!button) {
        VX_REPORT_ERROR("Unknown button linked to radio button container");
        return;
    }
    if (SetSelectedButtonIndex(UBYTE(index))) {
        emit UserButtonSelection(GetCurrentState());
        emit UserButtonSelection(button);
    }
}

void cRadioButtonContainer::PerformBlockedButtonChange()
{
    if (mPendingIndex < 0) {
        VX_REPORT_ERROR("PerformBlockedButtonChange when button change was not blocked");
        return;
    }
    // This asks the guard again, so it must allow the change by now.
    SetSelectedButtonIndex(UBYTE(mPendingIndex.load()));
    mPendingIndex = -1;
}
