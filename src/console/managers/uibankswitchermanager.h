// "UI Bank Switcher Manager": the user interface's mirror of the surface's banks. Per bank of the
// console model it holds the strip assignments as the user set them ("assigned") and as the
// surface shows them ("visible"), and the layer-link flag of each bank; the strip-assignment page
// changes assignments in batches that can be undone. Changes made here go to the surface on the
// next action tick; changes from the surface are stored, told and passed on, never sent back.
//
// | parameter        | content                          | linked with                          |
// | 0x1000 + bank    | assigned strips of bank 0, 1, 2  | 0x1001 of the bank's bank switcher, both ways |
// | 0x1003           | layer-link flags (3 bytes)       | 0x1011 of "Bank Switcher Manager", both ways  |
// | 0x1004 + bank    | visible strips of bank 0, 1, 2   | 0x1370 of the bank's bank switcher, to here   |
//
// Strips of a bank travel as 8 x strip-count bytes: for each layer 0 to 3 and each strip, the
// strip type and the strip number. Only the banks of the console model are linked.
//
// Threads: the GUI thread calls the getters, SetBankLayerLinked, the listener registration and
// PerformStripAssignTasks; the pump delivers the surface's messages and runs the tick. Locks:
// assignments (both tables), layer links, send (flags), listeners; assignments before send.
// Listeners are called and signals emitted with no lock held; the tick only try-locks.
#pragma once

#include "console/managers/bankconfigurationchangelistener.h"
#include "console/managers/channelstripassignments.h"
#include "model/surface/bankswitchermanagerparameters.h"
#include "model/surface/bankswitcherparameters.h"
#include "net/core/netmethods.h"
#include "net/core/netobject.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <array>
#include <atomic>
#include <memory>
#include <vector>

class cUIBankSwitcherManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    using sUIStripAssignmentEvent = ::sUIStripAssignmentEvent;

    static constexpr char kObjectName[] = "UI Bank Switcher Manager";
    static constexpr auto& kBankSwitcherManagerName = sBankSwitcherManagerParameters::kObjectName;
    static constexpr UWORD kNumberOfParameters = 7;
    static constexpr cParameterMethod kFirstAssignedMethod = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod kLayerLinkMethod = MethodOf(cParameterIndex(3));
    static constexpr cParameterMethod kFirstVisibleMethod = MethodOf(cParameterIndex(4));
    static constexpr cParameterMethod kBankSwitcherAssignedMethod = MethodOf(sBankSwitcherParameters::P_ASSIGNMENTS);
    static constexpr cParameterMethod kBankSwitcherVisibleMethod = MethodOf(sBankSwitcherParameters::P_VISIBLE);
    static constexpr cParameterMethod kBankSwitcherManagerLayerLinkMethod
        = MethodOf(sBankSwitcherManagerParameters::P_LAYER_LINKS);
    static constexpr int kNumberOfBanks = 3;

    // The banks and their strip counts come from the console model's surface hardware discovery.
    cUIBankSwitcherManager(const char* name, const cKivSurfaceHardwareDiscoveryBase& hardware);
    ~cUIBankSwitcherManager() override;

    // The bank's position in the model's bank list; -1 ("No Index Bank %d") when it has none.
    int GetBankIndexForBank(eBank bank) const;

    // (0, 0) with a report for a bad layer or strip (a bank the model lacks has no strips).
    sChannelStripKey GetAssignedChannelStripKey(eBank bank, UBYTE layer, UBYTE strip) const;
    sChannelStripKey GetVisibleChannelStripKey(eBank bank, UBYTE layer, UBYTE strip) const;
    QList<sChannelStripKey> GetAssignedChannelStripKeys(eBank bank, UBYTE layer) const;
    QList<sChannelStripKey> GetVisibleChannelStripKeys(eBank bank, UBYTE layer) const;
    QList<QList<sChannelStripKey>> GetAssignedChannelStripKeys(eBank bank) const;

    // Banks 0 to 2; another is reported ("Invalid bank %d") and gives false / changes nothing.
    bool GetBankLayerLinked(UBYTE bank) const;
    // Stores, marks for sending and emits LayerLinkChanged, also when the flag did not change.
    void SetBankLayerLinked(UBYTE bank, bool linked);

    void AddBankConfigurationChangeListener(cBankConfigurationChangeListener* listener);
    void RemoveBankConfigurationChangeListener(cBankConfigurationChangeListener* listener);

    // Applies the tasks in order (a bad layer or strip is reported and skipped, a task that
    // changes nothing is skipped), tells every listener but `source` what was applied (also when
    // nothing was) and returns, newest first, the tasks that restore the previous keys.
    QList<sUIStripAssignmentEvent> PerformStripAssignTasks(const QList<sUIStripAssignmentEvent>& tasks,
                                                           cBankConfigurationChangeListener* source);
    QList<sUIStripAssignmentEvent> PerformStripAssignTask(const sUIStripAssignmentEvent& task,
                                                          cBankConfigurationChangeListener* source)
    {
        return PerformStripAssignTasks({ task }, source);
    }

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;

signals:
    void LayerLinkChanged(UBYTE bank, bool linked);
    void VisibleChannelStripsAssignmentsChanged();

private:
    struct sBankTables
    {
        eBank mBank;
        std::unique_ptr<cChannelStripAssignments> mAssigned;
        std::unique_ptr<cChannelStripAssignments> mVisible;
        bool mSend = false;
    };

    // The tables of a bank, or null (no report).
    const sBankTables* TablesOf(eBank bank) const;
    sBankTables* TablesOf(eBank bank);
    sChannelStripKey KeyOf(bool visible, eBank bank, UBYTE layer, UBYTE strip, const char* caller) const;
    QList<sChannelStripKey> KeysOf(bool visible, eBank bank, UBYTE layer) const;
    void StripsMessage(const cVXNetMessage& message, eBank bank, bool visible);
    void LayerLinkMessage(const cVXNetMessage& message);
    void CallListeners(const QList<sUIStripAssignmentEvent>& events, cBankConfigurationChangeListener* except);

    std::vector<sBankTables> mBanks;
    std::array<int, kNumberOfBanks> mBankIndex { -1, -1, -1 };
    std::array<bool, kNumberOfBanks> mLayerLinks {};
    std::atomic<bool> mSendPending { false };
    bool mLayerLinksToSend = false;
    QList<cBankConfigurationChangeListener*> mListeners;

    QMutex mSendLock;                 // the banks' send flags, mSendPending, mLayerLinksToSend
    mutable QMutex mAssignmentsLock;  // the assigned and visible tables
    mutable QMutex mLayerLinkLock;    // mLayerLinks
    QMutex mListenerLock;             // mListeners
    cVXNetMessage mOutgoing;
};
