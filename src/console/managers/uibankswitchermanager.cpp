#include "console/managers/uibankswitchermanager.h"

#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/systembuilder.h"

#include <QMutexLocker>
#include <string>

cUIBankSwitcherManager::cUIBankSwitcherManager(const char* name, const cKivSurfaceHardwareDiscoveryBase& hardware)
    : QObject(nullptr)
    , cNetObject(name, kNumberOfParameters, true, false)
{
    // Every parameter is a value: the assigned and visible strip tables and the layer links.
    MarkParameterKinds();
    for (const eBank bank : hardware.GetBankList()) {
        if (bank < 0 || bank >= kNumberOfBanks)
            continue;
        const UBYTE strips = hardware.GetNumberOfStripsForBank(bank);
        mBankIndex[bank] = static_cast<int>(mBanks.size());
        mBanks.push_back({ bank, std::make_unique<cChannelStripAssignments>(bank, strips),
                           std::make_unique<cChannelStripAssignments>(bank, strips), false });
    }

    for (const sBankTables& tables : mBanks)
        AddOptionalParameterLinkingCommand(hardware.GetBankSwitcherName(tables.mBank).c_str(),
                                           kBankSwitcherAssignedMethod, mObjectName,
                                           kFirstAssignedMethod + tables.mBank, true, 0, 0xFF);
    AddOptionalParameterLinkingCommand(kBankSwitcherManagerName, kBankSwitcherManagerLayerLinkMethod, mObjectName,
                                       kLayerLinkMethod, true, 0, 0xFF);
    for (const sBankTables& tables : mBanks)
        AddOptionalParameterLinkingCommand(hardware.GetBankSwitcherName(tables.mBank).c_str(),
                                           kBankSwitcherVisibleMethod, mObjectName, kFirstVisibleMethod + tables.mBank,
                                           false, 0, 0xFF);
}

cUIBankSwitcherManager::~cUIBankSwitcherManager()
{
    Unregister();
}

int cUIBankSwitcherManager::GetBankIndexForBank(eBank bank) const
{
    const int index = bank >= 0 && bank < kNumberOfBanks ? mBankIndex[bank] : -1;
    if (index < 0)
        VX_REPORT_ERROR("No Index Bank %d", static_cast<int>(bank));
    return index;
}

const cUIBankSwitcherManager::sBankTables* cUIBankSwitcherManager::TablesOf(eBank bank) const
{
    const int index = bank >= 0 && bank < kNumberOfBanks ? mBankIndex[bank] : -1;
    return index < 0 ? nullptr : &mBanks[static_cast<std::size_t>(index)];
}

cUIBankSwitcherManager::sBankTables* cUIBankSwitcherManager::TablesOf(eBank bank)
{
    return const_cast<sBankTables*>(static_cast<const cUIBankSwitcherManager*>(this)->TablesOf(bank));
}

sChannelStripKey cUIBankSwitcherManager::KeyOf(bool visible, eBank bank, UBYTE layer, UBYTE strip,
                                               const char* caller) const
{
    QMutexLocker locker(&mAssignmentsLock);
    const sBankTables* tables = TablesOf(bank);
    const cChannelStripAssignments* table = tables ? (visible ? tables->mVisible : tables->mAssigned).get() : nullptr;
    if (!table || !table->IsValid(layer, strip)) {
        VX_REPORT_ERROR("Invalid Layer and Strip parameters passed into %s", caller);
        return {};
    }
    return table->GetChannelStripKey(layer, strip);
}

sChannelStripKey cUIBankSwitcherManager::GetAssignedChannelStripKey(eBank bank, UBYTE layer, UBYTE strip) const
{
    return KeyOf(false, bank, layer, strip, "GetAssignedChannelStripKey");
}

sChannelStripKey cUIBankSwitcherManager::GetVisibleChannelStripKey(eBank bank, UBYTE layer, UBYTE strip) const
{
    return KeyOf(true, bank, layer, strip, "GetVisibleChannelStripKey");
}

QList<sChannelStripKey> cUIBankSwitcherManager::KeysOf(bool visible, eBank bank, UBYTE layer) const
{
    QList<sChannelStripKey> keys;
    QMutexLocker locker(&mAssignmentsLock);
    const sBankTables* tables = TablesOf(bank);
    if (!tables || layer >= cChannelStripAssignments::kNumberOfLayers)
        return keys;
    const cChannelStripAssignments& table = visible ? *tables->mVisible : *tables->mAssigned;
    for (UBYTE strip = 0; strip < table.GetStripCount(); ++strip)
        keys.append(table.GetChannelStripKey(layer, strip));
    return keys;
}

QList<sChannelStripKey> cUIBankSwitcherManager::GetAssignedChannelStripKeys(eBank bank, UBYTE layer) const
{
    return KeysOf(false, bank, layer);
}

QList<sChannelStripKey> cUIBankSwitcherManager::GetVisibleChannelStripKeys(eBank bank, UBYTE layer) const
{
    return KeysOf(true, bank, layer);
}

QList<QList<sChannelStripKey>> cUIBankSwitcherManager::GetAssignedChannelStripKeys(eBank bank) const
{
    QList<QList<sChannelStripKey>> layers;
    for (UBYTE layer = 0; layer < cChannelStripAssignments::kNumberOfLayers; ++layer)
        layers.append(KeysOf(false, bank, layer));
    return layers;
}

bool cUIBankSwitcherManager::GetBankLayerLinked(UBYTE bank) const
{
    if (bank >= kNumberOfBanks) {
        VX_REPORT_ERROR("Invalid bank %d", bank);
        return false;
    }
    QMutexLocker locker(&mLayerLinkLock);
    return mLayerLinks[bank];
}

void cUIBankSwitcherManager::SetBankLayerLinked(UBYTE bank, bool linked)
{
    if (bank >= kNumberOfBanks) {
        VX_REPORT_ERROR("Invalid bank %d", bank);
        return;
    }
    {
        QMutexLocker locker(&mLayerLinkLock);
        mLayerLinks[bank] = linked;
    }
    {
        QMutexLocker locker(&mSendLock);
        mLayerLinksToSend = true;
        mSendPending = true;
    }
    emit LayerLinkChanged(bank, linked);
}

void cUIBankSwitcherManager::AddBankConfigurationChangeListener(cBankConfigurationChangeListener* listener)
{
    QMutexLocker locker(&mListenerLock);
    if (listener && !mListeners.contains(listener))
        mListeners.append(listener);
}

void cUIBankSwitcherManager::RemoveBankConfigurationChangeListener(cBankConfigurationChangeListener* listener)
{
    QMutexLocker locker(&mListenerLock);
    mListeners.removeAll(listener);
}

void cUIBankSwitcherManager::CallListeners(const QList<sUIStripAssignmentEvent>& events,
                                           cBankConfigurationChangeListener* except)
{
    QList<cBankConfigurationChangeListener*> listeners;
    {
        QMutexLocker locker(&mListenerLock);
        listeners = mListeners;
    }
    for (cBankConfigurationChangeListener* listener : listeners)
        if (listener != except)
            listener->BankConfigurationChanged(events);
}

QList<sUIStripAssignmentEvent> cUIBankSwitcherManager::PerformStripAssignTasks(
    const QList<sUIStripAssignmentEvent>& tasks, cBankConfigurationChangeListener* source)
{
    QList<sUIStripAssignmentEvent> applied;
    QList<sUIStripAssignmentEvent> undo;
    {
        QMutexLocker locker(&mAssignmentsLock);
        std::array<bool, kNumberOfBanks> changed {};
        for (const sUIStripAssignmentEvent& task : tasks) {
            sBankTables* tables = TablesOf(task.mBank);
            if (!tables || !tables->mAssigned->IsValid(task.mLayer, task.mStrip)) {
                VX_REPORT_ERROR("Invalid Layer and Strip parameters passed into PerformStripAssignTasks");
                continue;
            }
            const sChannelStripKey previous = tables->mAssigned->GetChannelStripKey(task.mLayer, task.mStrip);
            if (previous == task.mKey)
                continue;
            applied.append(task);
            undo.prepend({ task.mBank, task.mLayer, task.mStrip, previous });
            tables->mAssigned->SetChannelStripKey(task.mLayer, task.mStrip, task.mKey);
            changed[task.mBank] = true;
        }
        QMutexLocker sendLocker(&mSendLock);
        for (sBankTables& tables : mBanks)
            if (changed[tables.mBank])
                tables.mSend = true;
        mSendPending = true;
    }
    CallListeners(applied, source);
    return undo;
}

void cUIBankSwitcherManager::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method >= kFirstAssignedMethod && method < kFirstAssignedMethod + kNumberOfBanks) {
        StripsMessage(message, static_cast<eBank>(method - kFirstAssignedMethod), false);
        return;
    }
    if (method >= kFirstVisibleMethod && method < kFirstVisibleMethod + kNumberOfBanks) {
        StripsMessage(message, static_cast<eBank>(method - kFirstVisibleMethod), true);
        return;
    }
    if (method == kLayerLinkMethod) {
        LayerLinkMessage(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cUIBankSwitcherManager::StripsMessage(const cVXNetMessage& message, eBank bank, bool visible)
{
    QList<sUIStripAssignmentEvent> changes;
    UWORD kept = 0;
    {
        QMutexLocker locker(&mAssignmentsLock);
        sBankTables* tables = TablesOf(bank);
        if (!tables) {
            VX_REPORT_ERROR("Strips of bank %d dropped: the console model has no such bank", static_cast<int>(bank));
            return;
        }
        cChannelStripAssignments& table = visible ? *tables->mVisible : *tables->mAssigned;
        const UBYTE strips = table.GetStripCount();
        if (message.GetLength() < 2 * cChannelStripAssignments::kNumberOfLayers * strips) {
            VX_REPORT_ERROR("Strips of bank %d dropped: %u bytes, %d expected", static_cast<int>(bank),
                            message.GetLength(), 2 * cChannelStripAssignments::kNumberOfLayers * strips);
            return;
        }
        kept = static_cast<UWORD>(2 * cChannelStripAssignments::kNumberOfLayers * strips);
        for (UBYTE layer = 0; layer < cChannelStripAssignments::kNumberOfLayers; ++layer) {
            for (UBYTE strip = 0; strip < strips; ++strip) {
                const auto offset = static_cast<UWORD>(2 * (layer * strips + strip));
                const sChannelStripKey key { static_cast<eChannelStripType>(message.GetUBYTE(offset)),
                                             message.GetUBYTE(static_cast<UWORD>(offset + 1)) };
                if (key == table.GetChannelStripKey(layer, strip))
                    continue;
                table.SetChannelStripKey(layer, strip, key);
                changes.append({ bank, layer, strip, key });
            }
        }
    }
    if (!changes.isEmpty()) {
        if (visible)
            emit VisibleChannelStripsAssignmentsChanged();
        else
            CallListeners(changes, nullptr);
    }
    // The others are told the table as kept, not what came after it.
    if (message.GetLength() > kept) {
        cVXNetMessage table(message);
        table.SetLength(kept);
        InformValue(table, &table);
    } else {
        InformValue(message, &message);
    }
}

void cUIBankSwitcherManager::LayerLinkMessage(const cVXNetMessage& message)
{
    if (message.GetLength() < kNumberOfBanks) {
        VX_REPORT_ERROR("Layer links of %u bytes dropped", message.GetLength());
        return;
    }
    QList<UBYTE> changed;
    std::array<bool, kNumberOfBanks> flags {};
    {
        QMutexLocker locker(&mLayerLinkLock);
        for (UBYTE bank = 0; bank < kNumberOfBanks; ++bank) {
            flags[bank] = UBYTEToBool(message.GetUBYTE(bank));
            if (flags[bank] != mLayerLinks[bank]) {
                mLayerLinks[bank] = flags[bank];
                changed.append(bank);
            }
        }
    }
    for (const UBYTE bank : changed)
        emit LayerLinkChanged(bank, flags[bank]);
}

void cUIBankSwitcherManager::ActionTick()
{
    if (!mSendPending.load() || !mSendLock.tryLock())
        return;
    std::array<bool, kNumberOfBanks> send {};
    for (sBankTables& tables : mBanks) {
        send[tables.mBank] = tables.mSend;
        tables.mSend = false;
    }
    const bool layerLinks = mLayerLinksToSend;
    mLayerLinksToSend = false;
    mSendPending = false;
    mSendLock.unlock();

    // The tables are read under their own lock, after the send lock is released (assignments
    // before send is the order of every other path).
    for (int bank = 0; bank < kNumberOfBanks; ++bank) {
        if (!send[bank])
            continue;
        QMutexLocker locker(&mAssignmentsLock);
        const cChannelStripAssignments& table = *TablesOf(static_cast<eBank>(bank))->mAssigned;
        const UBYTE strips = table.GetStripCount();
        cVXNetMessage& message = PrepareInform(mOutgoing, cParameterMethod(static_cast<UWORD>(kFirstAssignedMethod + bank)),
                                          static_cast<UWORD>(2 * cChannelStripAssignments::kNumberOfLayers * strips));
        for (UBYTE layer = 0; layer < cChannelStripAssignments::kNumberOfLayers; ++layer) {
            for (UBYTE strip = 0; strip < strips; ++strip) {
                const sChannelStripKey& key = table.GetChannelStripKey(layer, strip);
                const auto offset = static_cast<UWORD>(2 * (layer * strips + strip));
                message.SetUBYTE(static_cast<UBYTE>(key.mStripType & 0xFF), offset);
                message.SetUBYTE(key.mStripNumber, static_cast<UWORD>(offset + 1));
            }
        }
        locker.unlock();
        InformValue(message, nullptr);
    }
    if (layerLinks) {
        cVXNetMessage& message = PrepareInform(mOutgoing, kLayerLinkMethod, kNumberOfBanks);
        QMutexLocker locker(&mLayerLinkLock);
        for (UBYTE bank = 0; bank < kNumberOfBanks; ++bank)
            message.SetUBYTE(BoolToUBYTE(mLayerLinks[bank]), bank);
        locker.unlock();
        // Told unchanged too: the surface's layer links reach here without being passed on, so
        // the value told last is no guide to what the surface holds.
        RetellValue(message);
    }
}
