// The delay tile of both overview pages: the selected input or mix channel's delay in the units
// chosen for that kind of channel and, while the delay is bypassed, "Bypassed". Unlike the other
// tiles it binds to the channel's own delay object ("<prefix>Delay, Input Channel NN -
// Intermediate" or the mix slot's) and moves that binding when another channel is selected. Its
// own network object, cDelayOverviewFormDriver, follows "Delay Settings" (the air temperature
// and the units of the shown kind of channel) and hands them to the value field. The field lets
// presses through. GUI thread; the driver runs on the message pump.
#pragma once

#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

class cChannel;
class cDelayOverviewForm;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cUserControlDriverWrapper;
class Ui_cDelayOverviewForm;

// "<page type> Delay Overview Form Driver": 0x1000 the temperature (UWORD 0x8000 + 256 x degrees
// Celsius), 0x1001 the units index (UBYTE 0 to 3). A payload too short or units out of the table
// are dropped.
class cDelayOverviewFormDriver : public cNetObject
{
public:
    // Its parameters, linked from the delay settings: the temperature and the delay units.
    static constexpr cParameterMethod kTemperatureMethod = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod kUnitsMethod = MethodOf(cParameterIndex(1));

    cDelayOverviewFormDriver(const char* name, cDelayOverviewForm* tile);
    ~cDelayOverviewFormDriver() override;

    void EntrypointMessage(cVXNetMessage& message) override;

private:
    cDelayOverviewForm* mTile = nullptr;
};

class cDelayOverviewForm : public QWidget
{
    Q_OBJECT

public:
    explicit cDelayOverviewForm(QWidget* parent = nullptr);
    ~cDelayOverviewForm() override;

    // Once, by the page, with "Input" or "Mix".
    void Setup(const QString& prefix);
    // Any thread: queued to the value interpreter.
    void SetUnits(UBYTE units);
    void SetTemperature(float celsius);

    const Ui_cDelayOverviewForm* GetLayout() const { return mUi; }
    cChannel* GetChannel() const { return mChannel; }
    cDelayOverviewFormDriver* GetDriver() const { return mDriver; }
    cSwitchWidget* GetBypassSwitch() const { return mBypassSwitch; }
    // The intermediate the tile is linked to; empty when none.
    const QByteArray& GetLinkedObjectName() const { return mLinkedObjectName; }

public slots:
    void ChangeChannel(cChannel* channel);
    void BypassChanged();
    void MixerConfigurationChanged();

private:
    void CreateControls(const QString& prefix);
    void LinkTemperature();
    // Links or unlinks delay, bypass and units of the intermediate `name` (units parameter
    // `unitsParameter` of "Delay Settings").
    void LinkToObject(const QByteArray& name, UWORD unitsParameter, UBYTE unlink);
    static QByteArray IntermediateName(const cChannel* channel);

    cChannel* mChannel = nullptr;
    cDelayOverviewFormDriver* mDriver = nullptr;
    cUserControlDriverWrapper* mDelayWrapper = nullptr;
    cSwitchControlDriverWrapper* mBypassWrapper = nullptr;
    cSwitchWidget* mBypassSwitch = nullptr;
    Ui_cDelayOverviewForm* mUi = nullptr;
    QByteArray mLinkedObjectName;
    UWORD mLinkedUnitsParameter = 0;
};
