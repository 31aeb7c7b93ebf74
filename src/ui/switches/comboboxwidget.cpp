/*
 * Keeps a list's current entry and two atomics in step from both sides. mIndex is the entry;
 * mPosition is the place in 256ths of an entry, so that small controller steps add up. Incoming
 * states and steps go through ApplyIndex, which stores the index and then moves the list, while a
 * choice made in the list comes back through ComboIndexChanged. Opening and closing the list
 * attaches and detaches the external controller through UserControl.
 */
#include "ui/switches/comboboxwidget.h"

#include "net/core/switchobject.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/utility/widgetutility.h"

#include <QAbstractItemModel>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <algorithm>

cComboBoxWidget::cComboBoxWidget(QWidget* parent)
    : QComboBox(parent)
{
}

cComboBoxWidget::~cComboBoxWidget() = default;

void cComboBoxWidget::showPopup()
{
    QComboBox::showPopup();
    emit UserControl(true);
}

void cComboBoxWidget::hidePopup()
{
    QComboBox::hidePopup();
    emit UserControl(false);
}

void cComboBoxWidget::ConnectedToExternalControl()
{
    mConnectedToExternalControl = true;
    UpdateLater(this);
}

void cComboBoxWidget::DisconnectedFromExternalControl()
{
    mConnectedToExternalControl = false;
    UpdateLater(this);
}

cComboBoxSwitchDriverQObject::cComboBoxSwitchDriverQObject(QComboBox* comboBox, const char* name,
                                                           cExternalControllerManagerBase* manager)
    : QObject(comboBox)
    , cSwitchBaseDriver(name)
    , mComboBox(comboBox)
    , mManager(manager)
    , mName(name ? name : "")
{
    if (!mComboBox)
        return;
    mComboBox->setObjectName(QString::fromLatin1(mName.c_str()));
    // Counted once here, since the signals below report only later changes. They belong to the
    // model the list has now, so a model of its own must be set before the driver is made.
    CountEntries();
    QAbstractItemModel* model = mComboBox->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &cComboBoxSwitchDriverQObject::CountEntries);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &cComboBoxSwitchDriverQObject::CountEntries);
    connect(model, &QAbstractItemModel::modelReset, this, &cComboBoxSwitchDriverQObject::CountEntries);
    connect(model, &QAbstractItemModel::layoutChanged, this, &cComboBoxSwitchDriverQObject::CountEntries);
    connect(mComboBox, &QComboBox::currentIndexChanged, this, &cComboBoxSwitchDriverQObject::ComboIndexChanged);
    if (mManager) {
        if (auto* widget = qobject_cast<cComboBoxWidget*>(mComboBox))
            connect(widget, &cComboBoxWidget::UserControl, this, &cComboBoxSwitchDriverQObject::UserControl);
    }
}

cComboBoxSwitchDriverQObject::~cComboBoxSwitchDriverQObject()
{
    if (mManager)
        mManager->ForgetWidget(mComboBox);
    DestroyAudioObject();
}

void cComboBoxSwitchDriverQObject::CountEntries()
{
    mCount.store(mComboBox ? mComboBox->count() : 0);
}

bool cComboBoxSwitchDriverQObject::ApplyIndex(int index)
{
    const int count = mCount.load();
    if (count <= 0)
        return false;
    index = std::clamp(index, 0, count - 1);
    if (index == int(mIndex.load()))
        return true;
    // Stored before the list moves: when the list reports this same index, ComboIndexChanged finds
    // it equal and leaves mPosition, with its fraction of an entry, alone.
    mIndex.store(UBYTE(index));
    if (!mComboBox)
        return true;
    if (QThread::currentThread() == mComboBox->thread()) {
        mComboBox->setCurrentIndex(index);
    } else {
        // Queued because the pump holds the registry lock: waiting here for a GUI thread that
        // itself waits for that lock would never end.
        QPointer<QComboBox> comboBox = mComboBox;
        QMetaObject::invokeMethod(
            mComboBox,
            [comboBox, index] {
                if (comboBox)
                    comboBox->setCurrentIndex(index);
            },
            Qt::QueuedConnection);
    }
    return true;
}

UBYTE cComboBoxSwitchDriverQObject::GetSwitchState()
{
    return mIndex.load();
}

void cComboBoxSwitchDriverQObject::SetSwitchState(UBYTE state)
{
    // The position follows the clamped index: in a list of 5, state 9 gives index 4 and position
    // 1024.
    if (ApplyIndex(state))
        mPosition.store(UWORD(mIndex.load() * 256));
}

void cComboBoxSwitchDriverQObject::NewSecondaryValue(SWORD delta)
{
    const int count = mCount.load();
    if (count <= 0)
        return;
    const int maximum = (count - 1) * 256;
    // From 2 to 86 entries, crossing the whole list takes 86 steps of 1 whatever its length: with
    // 5 entries a step is 12 and the end 1024. From 87 entries on, a step is one full entry.
    const int stepSize = count == 1 ? 1 : std::min(3 * (count - 1), 256);
    const int moved = int(mPosition.load()) + int(SWORD(stepSize * int(delta)));
    int index;
    if (moved > maximum) {
        mPosition.store(UWORD(maximum));
        index = count - 1;
    } else if (moved < 0) {
        mPosition.store(0);
        index = 0;
    } else {
        mPosition.store(UWORD(moved));
        // Position 300 selects entry 1, and the remainder of 44 counts towards the next step.
        index = moved / 256;
    }
    ApplyIndex(index);
}

void cComboBoxSwitchDriverQObject::ComboIndexChanged(int index)
{
    // Index -1 means that no entry is current; the last index then stays in force.
    if (index < 0 || index > 255 || index == int(mIndex.load()))
        return;
    mIndex.store(UBYTE(index));
    mPosition.store(UWORD(index * 256));
}

void cComboBoxSwitchDriverQObject::UserControl(bool on)
{
    if (!mManager || !mComboBox)
        return;
    auto* widget = qobject_cast<cComboBoxWidget*>(mComboBox);
    // A plain QComboBox carries no flag of its own, so the manager is asked instead.
    const bool connected = widget ? widget->IsConnectedToExternalControl() : mManager->GetConnectedWidget() == mComboBox;
    if (connected && !on)
        mManager->DisconnectWidget(mComboBox);
    else if (!connected && on)
        mManager->ConnectWidget(mComboBox, mName.c_str(), M_SWITCH_SECONDARY_VALUE, 0,
                                cExternalControllerManagerBase::CONTROL_TYPE_DELTA);
}
