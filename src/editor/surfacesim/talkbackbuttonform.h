// The surface's "Talk" key: a switch tied both ways to the channel mapper's talkback switch
// (the second talkback switch of "Channel Mapper") and a label lit green while the UI managers report talkback
// active. The key latches or is momentary as the surface's talkback latching setting says
// ("Talkback Settings" 0x1000); it is momentary and off until that setting answers, and turning
// latching off also turns the key off.
//
// GUI thread; the drivers are made and deleted under the registry lock.
#pragma once

#include "model/surface/talkbacksettingsparameters.h"
#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"
#include "net/records/channelmapperparameters.h"

#include <QWidget>
#include <memory>

namespace Ui {
class cTalkbackButtonForm;
}
class cSwitchControlDriverWrapper;
class cSwitchWidgetDriver;

class cTalkbackButtonForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr char kTalkSwitchName[] = "Talkback Button Form Talkback Switch Driver";
    static constexpr char kLatchingDriverName[] = "Talkback Button Form Latching Driver";
    static constexpr const char* kChannelMapperName = sChannelMapperParameters::kObjectName;
    static constexpr cParameterMethod kTalkbackSwitchMethod = MethodOf(sChannelMapperParameters::P_TALKBACK_ON_SECOND);
    static constexpr auto& kTalkbackSettingsName = sTalkbackSettingsParameters::kObjectName;
    static constexpr cParameterMethod kLatchingMethod = MethodOf(sTalkbackSettingsParameters::P_LATCHING);

    explicit cTalkbackButtonForm(QWidget* parent);
    ~cTalkbackButtonForm() override;

    Ui::cTalkbackButtonForm* GetUi() const { return mUi.get(); }
    cSwitchWidgetDriver* GetLatchingDriver() const { return mLatchingDriver; }

public slots:
    void TalkbackLatchingStateChanged(UBYTE state);
    void TalkbackActiveStatusChanged(bool active);

private:
    std::unique_ptr<Ui::cTalkbackButtonForm> mUi;
    cSwitchControlDriverWrapper* mTalkSwitchWrapper = nullptr;
    cSwitchWidgetDriver* mLatchingDriver = nullptr;
};
