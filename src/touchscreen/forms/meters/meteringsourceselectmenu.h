// The meter pick-off point menu of the input and mix metering pages: two lists, the input points
// and the mix points, each mirroring one parameter of "Global Metering Sources" (0x1000 inputs,
// 0x1001 mixes) through this page's own network object ("Input Metering Source Point Menu" or
// "Mix Metering Source Point Menu"), linked both ways with send current value. Only the list of
// the menu's location is enabled and sends the user's choice; the other only follows.
//
// Threads: the network object's messages arrive on the pump; the received type is handed to the
// GUI thread (queued) before a row is selected. The slots run on the GUI thread and take the
// registry lock only around informing the subscribers.
#pragma once

#include "model/audio/meteringsourcesglobalparameters.h"
#include "net/core/netobject.h"
#include "net/records/metertype.h"
#include "ui/framework/formbase.h"

#include <array>

class cListSelectionWidget;
class cListboxControlDriverWrapper;
class Ui_cMeteringSourceSelectMenu;

class cMeteringSourceSelectMenu : public cFormBase, public cNetObject
{
    Q_OBJECT

public:
    // The menu's parameters are those of the global metering sources it is linked with.
    static constexpr cParameterMethod kInputMethod =
        sMeteringSourcesGlobalParameters::Method(sMeteringSourcesGlobalParameters::P_INPUT_TYPE);
    static constexpr cParameterMethod kMixMethod =
        sMeteringSourcesGlobalParameters::Method(sMeteringSourcesGlobalParameters::P_MIX_TYPE);
    struct sSourcePoint
    {
        eMeterType mType;
        const char* mName;
    };
    static const std::array<sSourcePoint, 4> kInputPoints;
    static const std::array<sSourcePoint, 6> kMixPoints;

    // location: 0 inputs, any other value mixes (cMeteringSourcesSlaveQObject::eMeterLocation).
    explicit cMeteringSourceSelectMenu(int location, QWidget* parent = nullptr);
    ~cMeteringSourceSelectMenu() override;

    void EntrypointMessage(cVXNetMessage& message) override;

    cListSelectionWidget* GetInputList() const { return mInputSourcePointList; }
    cListSelectionWidget* GetMixList() const { return mMixSourcePointList; }
    cListboxControlDriverWrapper* GetInputListDriver() const { return mInputSourcePointListDriver; }
    cListboxControlDriverWrapper* GetMixListDriver() const { return mMixSourcePointListDriver; }
    const Ui_cMeteringSourceSelectMenu* GetLayout() const { return mUi; }

    // The row of `type` in a table, or -1.
    template <std::size_t N>
    static int RowOf(const std::array<sSourcePoint, N>& table, int type)
    {
        for (std::size_t row = 0; row < N; ++row)
            if (table[row].mType == type)
                return int(row);
        return -1;
    }

public slots:
    void InputSourcePointComboChanged(int row);
    void MixSourcePointComboChanged(int row);

signals:
    // From the pump to the GUI thread: a type received for method 0x1000 or 0x1001.
    void MeterTypeReceived(UWORD method, int type);

private slots:
    void SelectReceivedType(UWORD method, int type);

private:
    template <std::size_t N>
    cListSelectionWidget* CreateList(const std::array<sSourcePoint, N>& table);
    cListboxControlDriverWrapper* CreateDriver(cListSelectionWidget* list, const char* location);
    void SendType(cParameterMethod method, eMeterType type);

    Ui_cMeteringSourceSelectMenu* mUi = nullptr;
    cListSelectionWidget* mInputSourcePointList = nullptr;
    cListSelectionWidget* mMixSourcePointList = nullptr;
    cListboxControlDriverWrapper* mInputSourcePointListDriver = nullptr;
    cListboxControlDriverWrapper* mMixSourcePointListDriver = nullptr;
};
