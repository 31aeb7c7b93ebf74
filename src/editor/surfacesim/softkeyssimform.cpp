/*
 * Stacks soft keys in a column and passes linking on to them. CreateSoftKeys fills the list that
 * the other methods walk, so keys must exist before LinkSoftKeys can reach them.
 */
#include "editor/surfacesim/softkeyssimform.h"

#include "console/managers/uisoftcontrolmanager.h"
#include "editor/surfacesim/softkeysimcomponent.h"
#include "ui/managers/kivuimanagerholder.h"

namespace {

constexpr int kKeyPitch = 25;

} // namespace

cSoftKeysSimForm::cSoftKeysSimForm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("cSoftKeysSimForm"));
    resize(60, 238);
    // A manager created after this form is not picked up, since the connection is tried just once.
    if (cRemoteConnectionManager* manager = cRemoteConnectionManager::ExistingInstance())
        connect(manager, &cRemoteConnectionManager::ConnectionStateChanged, this,
                &cSoftKeysSimForm::ConnectionStateChanged);
}

cSoftKeysSimForm::~cSoftKeysSimForm()
{
    // Deleting a key also takes it out of the form's children, so the QWidget destructor does not
    // delete it again.
    while (!mKeys.isEmpty())
        delete mKeys.takeFirst();
}

void cSoftKeysSimForm::CreateSoftKeys(UBYTE count, UBYTE firstIndex)
{
    for (int i = 0; i < count; ++i) {
        // With count 3 and firstIndex 5 the keys get the indexes 5, 6 and 7 at y = 0, 25 and 50.
        auto* key = new cSoftkeySimComponent(UBYTE(firstIndex + i), this);
        key->move(0, kKeyPitch * i);
        key->show();
        mKeys.append(key);
    }
}

void cSoftKeysSimForm::LinkSoftKeys(UBYTE unlink)
{
    for (cSoftkeySimComponent* key : mKeys)
        key->LinkToSurface(unlink);
}

void cSoftKeysSimForm::ConnectionStateChanged(cRemoteConnectionManager::eState state)
{
    if (state != cRemoteConnectionManager::IDLE_STATE)
        return;
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    cUISoftControlManager* manager = holder ? holder->GetUISoftControlManager() : nullptr;
    // Without a manager the assignments are unknown, and the keys stay as they are.
    if (!manager)
        return;
    for (cSoftkeySimComponent* key : mKeys) {
        // Looked up by the key's own index, which differs from its list position when firstIndex
        // is not 0.
        const std::shared_ptr<const cSoftSetting> setting = manager->GetSoftLEDSetting(key->GetKeyIndex());
        // A stored tap tempo setting carries the versioned function, a fresh one from an older
        // peer the unversioned: both are tap tempo.
        if (setting && (setting->GetFunction() == SOFT_TAP_TEMPO_UNVERSIONED || setting->GetFunction() == SOFT_TAP_TEMPO))
            key->ClearSwitch();
    }
}
