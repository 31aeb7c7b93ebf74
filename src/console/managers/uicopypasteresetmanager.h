// "UI Copy Paste Reset Status": what the user interface shows of copy, paste and reset. It hears
// which task the surface's Copy, Paste or Reset switch has armed ("Copy Paste Reset Switch
// Interpreter" 0x101C) and what the channel copy/paste/reset manager ("Copy Paste Reset Manager")
// completed or failed, turns both into translated status texts, and queues the pages' copy, paste
// and reset commands for that manager, sent on the next action tick.
//
// | parameter | direction | payload                                             |
// | 0x1000    | in        | failure code (1 copy, 3 paste, 5 reset failed)       |
// | 0x1001    | in        | armed task (0 none, 1 copy, 2 paste, 3 reset)        |
// | 0x1002    | in        | completed task, target                               |
// | 0x1003-5  | out       | copy, paste, reset: target, strip type, strip number |
//
// Messages and the tick run on the message pump, where the signals are emitted; PerformCommand
// runs on the GUI thread. The tick only try-locks the command queue.
#pragma once

#include "model/selection/copypasteresetmanagerparameters.h"
#include "model/surface/copypasteresetswitchinterpreter.h"
#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
#include "net/records/channelstripkey.h"

#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QString>
#include <atomic>

enum eCopyPasteResetTask : int
{
    COPY_PASTE_RESET_TASK_NONE = 0,
    COPY_PASTE_RESET_TASK_COPY = 1,
    COPY_PASTE_RESET_TASK_PASTE = 2,
    COPY_PASTE_RESET_TASK_RESET = 3,
};

enum eCopyPasteResetTarget : int
{
    COPY_PASTE_RESET_TARGET_CHANNEL = 1,
    COPY_PASTE_RESET_TARGET_MIX_ASSIGNMENTS = 2,
    COPY_PASTE_RESET_TARGET_PREAMP_AND_TRIM = 3,
    COPY_PASTE_RESET_TARGET_PREAMP = 4,
    COPY_PASTE_RESET_TARGET_TRIM = 5,
    COPY_PASTE_RESET_TARGET_HIGH_PASS_FILTER = 6,
    COPY_PASTE_RESET_TARGET_GATE = 7,
    COPY_PASTE_RESET_TARGET_GATE_SIDECHAIN_FILTER = 8,
    COPY_PASTE_RESET_TARGET_PEQ = 9,
    COPY_PASTE_RESET_TARGET_GEQ = 10,
    COPY_PASTE_RESET_TARGET_COMPRESSOR = 11,
    COPY_PASTE_RESET_TARGET_COMPRESSOR_SIDECHAIN_FILTER = 12,
};

Q_DECLARE_METATYPE(eCopyPasteResetTask)

struct sUICopyPasteResetCommand
{
    eCopyPasteResetTask mTask = COPY_PASTE_RESET_TASK_NONE;
    eCopyPasteResetTarget mTarget = COPY_PASTE_RESET_TARGET_CHANNEL;
    sChannelStripKey mChannel;
};

class cUICopyPasteResetManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr char kObjectName[] = "UI Copy Paste Reset Status";
    static constexpr auto& kSwitchInterpreterName = cCopyPasteResetSwitchInterpreter::kObjectName;
    static constexpr auto& kCopyPasteResetManagerName = sCopyPasteResetManagerParameters::kObjectName;
    static constexpr UWORD kNumberOfParameters = 6;
    static constexpr cParameterMethod kStatusMethod = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod kArmedTaskMethod = MethodOf(cParameterIndex(1));
    static constexpr cParameterMethod kCompletedTaskMethod = MethodOf(cParameterIndex(2));
    // The commands out, in task order; each goes to the manager's request of the same task.
    static constexpr cParameterMethod kCopyCommandMethod = MethodOf(cParameterIndex(3));
    static constexpr cParameterMethod kPasteCommandMethod = MethodOf(cParameterIndex(4));
    static constexpr cParameterMethod kResetCommandMethod = MethodOf(cParameterIndex(5));

    explicit cUICopyPasteResetManager(const char* name = kObjectName);
    ~cUICopyPasteResetManager() override;

    // Tasks 1 to 3 are queued; another is reported ("%d is not a valid task") and dropped.
    void PerformCommand(const sUICopyPasteResetCommand& command);
    // The copy, paste and reset command methods for tasks 1 to 3; another is reported and gives 0.
    static UWORD GetMethodFromTask(eCopyPasteResetTask task);
    // The translated names ("Compressor", "Copy", "Copied" ...); an unknown target is reported,
    // an unknown task gives the empty text.
    static QString GetTargetName(eCopyPasteResetTarget target);
    static QString GetTaskName(eCopyPasteResetTask task);
    static QString GetTaskDoneName(eCopyPasteResetTask task);

    eCopyPasteResetTask GetPendingTask() const { return mPendingTask.load(); }

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;

signals:
    void StatusStringChanged(QString status);
    void TaskPendingChanged(eCopyPasteResetTask task);

private:
    void StatusMessage(const cVXNetMessage& message);
    void ArmedTaskMessage(const cVXNetMessage& message);
    void CompletedTaskMessage(const cVXNetMessage& message);

    // True exactly when the last armed task announced was 0; false before any.
    bool mTaskIdle = false;
    std::atomic<eCopyPasteResetTask> mPendingTask { COPY_PASTE_RESET_TASK_NONE };
    std::atomic<bool> mCommandsPending { false };
    QList<sUICopyPasteResetCommand> mCommands;
    QMutex mCommandLock; // mCommands, mCommandsPending
    cVXNetMessage mOutgoing;
};
