// The network name and the methods of "Copy Paste Reset Manager" (copy, paste and reset of channel
// settings), the one place they are written. cCopyPasteResetManager derives from this table; the
// surface's switch interpreter, the right-click actions and the UI manager name the values from
// here. The numbers are the wire's methods.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"

struct sCopyPasteResetManagerParameters
{
    static constexpr char kObjectName[] = "Copy Paste Reset Manager";

    // The three requests in task order, then the answers.
    static constexpr cParameterMethod kCopyMethod = cParameterMethod(0x1000);
    static constexpr cParameterMethod kPasteMethod = cParameterMethod(0x1001);
    static constexpr cParameterMethod kResetMethod = cParameterMethod(0x1002);
    static constexpr cParameterMethod kDoneMethod = cParameterMethod(0x1003);
    static constexpr cParameterMethod kRefusedMethod = cParameterMethod(0x1004);
};

// The network name of the mix assignments' copy, paste and reset object. It lives on the surface
// (cMixAssignmentsCopyPasteResetManager takes its name from here); the copy and paste helpers
// name it from here too.
struct sMixAssignmentsCopyPasteResetParameters
{
    static constexpr char kObjectName[] = "Mix Assignments Copy Paste Reset Manager";
};
