// "Copy Paste Reset Switch Interpreter": turns the surface's Copy, Paste and Reset keys into a mode
// (0 none, 1 copy, 2 paste, 3 reset), and while a mode is active turns the next press of a
// channel's select key, a processing-block key of the selected channel or an FX return key into a
// request (target, strip type, strip number) to "Copy Paste Reset Manager".
//
// | method        | in / out | meaning                                                            |
// | 0x1000-0x1002 | out      | copy, paste, reset requests                                        |
// | 0x1003-0x1005 | in       | Copy, Paste, Reset keys                                            |
// | 0x1006-0x1010 | in       | processing-block keys of the selected channel (targets 3-12 and 2) |
// | 0x1011-0x1018 | in       | FX return keys 1-8 (target 9 on an FX return)                      |
// | 0x1019        | in       | a bank's select key in a mode: type, number (target 1)             |
// | 0x101A        | in       | a bank's mix key in a mode: type, number (target 2)                |
// | 0x101B        | in       | the selected channel: type, number                                 |
// | 0x101C        | out      | the mode                                                           |
#pragma once

#include "model/selection/copypasteresetmanagerparameters.h"
#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "net/records/channelstriptype.h"

class cCopyPasteResetSwitchInterpreter : public cNetObject
{
public:
    static constexpr char kObjectName[] = "Copy Paste Reset Switch Interpreter";
    static constexpr auto& kManagerName = sCopyPasteResetManagerParameters::kObjectName;
    static constexpr UWORD kNumberOfParameters = 30;
    static constexpr cParameterMethod kCopyMethod = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod kCopyKeyMethod = MethodOf(cParameterIndex(3));
    static constexpr cParameterMethod kFirstBlockKeyMethod = MethodOf(cParameterIndex(6));
    static constexpr cParameterMethod kFirstFXReturnKeyMethod = MethodOf(cParameterIndex(17));
    static constexpr cParameterMethod kBankSelectMethod = MethodOf(cParameterIndex(25));
    static constexpr cParameterMethod kBankMixMethod = MethodOf(cParameterIndex(26));
    static constexpr cParameterMethod kSelectedChannelMethod = MethodOf(cParameterIndex(27));
    static constexpr cParameterMethod kModeMethod = MethodOf(cParameterIndex(28));

    enum eMode : UBYTE
    {
        MODE_NONE = 0,
        MODE_COPY = 1,
        MODE_PASTE = 2,
        MODE_RESET = 3,
    };

    cCopyPasteResetSwitchInterpreter(const cKivSurfaceHardwareDiscoveryBase& hardware, const char* namePrefix);
    ~cCopyPasteResetSwitchInterpreter() override;

    void EntrypointMessage(cVXNetMessage& message) override;

    UBYTE GetMode() const { return mMode; }

private:
    void SendRequest(UBYTE target, UBYTE type, UBYTE number);

    UBYTE mMode = MODE_NONE;
    eChannelStripType mSelectedType = STRIP_NONE;
    UBYTE mSelectedNumber = 0;
};
