#include "console/managers/uicopypasteresetmanager.h"

#include "net/core/errorreport.h"
#include "net/core/systembuilder.h"

#include <QMutexLocker>

namespace {

constexpr UWORD kCommandLength = 3;
constexpr const char* kDisambiguation = "Copy/Paste/Reset";

} // namespace

cUICopyPasteResetManager::cUICopyPasteResetManager(const char* name)
    : QObject(nullptr)
    , cNetObject(name, kNumberOfParameters, true, false)
{
    // Events: the completed-task notice and the copy, paste and reset commands; the status and
    // the armed task are values.
    MarkParameterKinds({ { IndexOf(kCompletedTaskMethod) }, { IndexOf(kCopyCommandMethod), 3 } });
    AddOptionalParameterLinkingCommand(kSwitchInterpreterName, cCopyPasteResetSwitchInterpreter::kModeMethod, mObjectName,
                                       kArmedTaskMethod, false, 0, 0);
    using manager = sCopyPasteResetManagerParameters;
    AddOptionalParameterLinkingCommand(kCopyPasteResetManagerName, manager::kRefusedMethod, mObjectName, kStatusMethod,
                                       false, 0, 0);
    AddOptionalParameterLinkingCommand(kCopyPasteResetManagerName, manager::kDoneMethod, mObjectName,
                                       kCompletedTaskMethod, false, 0, 0);
    for (UWORD task = COPY_PASTE_RESET_TASK_COPY; task <= COPY_PASTE_RESET_TASK_RESET; ++task)
        AddOptionalParameterLinkingCommand(mObjectName,
                                           cParameterMethod(GetMethodFromTask(static_cast<eCopyPasteResetTask>(task))),
                                           kCopyPasteResetManagerName, manager::kCopyMethod + (task - 1), false, 0, 0);
}

cUICopyPasteResetManager::~cUICopyPasteResetManager()
{
    Unregister();
}

UWORD cUICopyPasteResetManager::GetMethodFromTask(eCopyPasteResetTask task)
{
    switch (task) {
    case COPY_PASTE_RESET_TASK_COPY:
        return kCopyCommandMethod;
    case COPY_PASTE_RESET_TASK_PASTE:
        return kPasteCommandMethod;
    case COPY_PASTE_RESET_TASK_RESET:
        return kResetCommandMethod;
    default:
        VX_REPORT_ERROR("%d is not a valid task", static_cast<int>(task));
        return 0;
    }
}

QString cUICopyPasteResetManager::GetTargetName(eCopyPasteResetTarget target)
{
    switch (target) {
    case COPY_PASTE_RESET_TARGET_CHANNEL: return tr("Channel", kDisambiguation);
    case COPY_PASTE_RESET_TARGET_MIX_ASSIGNMENTS: return tr("Mix Assignments", kDisambiguation);
    case COPY_PASTE_RESET_TARGET_PREAMP_AND_TRIM: return tr("Preamp and Trim", kDisambiguation);
    case COPY_PASTE_RESET_TARGET_PREAMP: return tr("Preamp", kDisambiguation);
    case COPY_PASTE_RESET_TARGET_TRIM: return tr("Trim", kDisambiguation);
    case COPY_PASTE_RESET_TARGET_HIGH_PASS_FILTER: return tr("High Pass Filter", kDisambiguation);
    case COPY_PASTE_RESET_TARGET_GATE: return tr("Gate", kDisambiguation);
    case COPY_PASTE_RESET_TARGET_GATE_SIDECHAIN_FILTER: return tr("Gate Sidechain Filter", kDisambiguation);
    case COPY_PASTE_RESET_TARGET_PEQ: return tr("PEQ", kDisambiguation);
    case COPY_PASTE_RESET_TARGET_GEQ: return tr("GEQ", kDisambiguation);
    case COPY_PASTE_RESET_TARGET_COMPRESSOR: return tr("Compressor", kDisambiguation);
    case COPY_PASTE_RESET_TARGET_COMPRESSOR_SIDECHAIN_FILTER: return tr("Compressor Sidechain Filter", kDisambiguation);
    }
    VX_REPORT_ERROR("Unknown target %d", static_cast<int>(target));
    return QString();
}

QString cUICopyPasteResetManager::GetTaskName(eCopyPasteResetTask task)
{
    switch (task) {
    case COPY_PASTE_RESET_TASK_COPY: return tr("Copy", kDisambiguation);
    case COPY_PASTE_RESET_TASK_PASTE: return tr("Paste", kDisambiguation);
    case COPY_PASTE_RESET_TASK_RESET: return tr("Reset", kDisambiguation);
    default: return QString();
    }
}

QString cUICopyPasteResetManager::GetTaskDoneName(eCopyPasteResetTask task)
{
    switch (task) {
    case COPY_PASTE_RESET_TASK_COPY: return tr("Copied", kDisambiguation);
    case COPY_PASTE_RESET_TASK_PASTE: return tr("Pasted", kDisambiguation);
    case COPY_PASTE_RESET_TASK_RESET: return tr("Reset", kDisambiguation);
    default: return QString();
    }
}

void cUICopyPasteResetManager::PerformCommand(const sUICopyPasteResetCommand& command)
{
    if (command.mTask < COPY_PASTE_RESET_TASK_COPY || command.mTask > COPY_PASTE_RESET_TASK_RESET) {
        VX_REPORT_ERROR("%d is not a valid task", static_cast<int>(command.mTask));
        return;
    }
    QMutexLocker locker(&mCommandLock);
    mCommands.append(command);
    mCommandsPending = true;
}

void cUICopyPasteResetManager::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case kStatusMethod:
        StatusMessage(message);
        return;
    case kArmedTaskMethod:
        ArmedTaskMessage(message);
        return;
    case kCompletedTaskMethod:
        CompletedTaskMessage(message);
        return;
    case kCopyCommandMethod:
    case kPasteCommandMethod:
    case kResetCommandMethod:
        // Commands only go out.
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cUICopyPasteResetManager::StatusMessage(const cVXNetMessage& message)
{
    if (message.GetLength() < 1) {
        VX_REPORT_ERROR("Copy/paste/reset status without a code dropped");
        return;
    }
    QString text;
    switch (message.GetUBYTE(0)) {
    case 1:
        text = tr("Cannot copy this");
        break;
    case 3:
        text = tr("Cannot paste here", kDisambiguation);
        break;
    case 5:
        text = tr("Cannot reset this", kDisambiguation);
        break;
    default:
        break;
    }
    if (!text.isEmpty() && !mTaskIdle)
        emit StatusStringChanged(text);
}

void cUICopyPasteResetManager::ArmedTaskMessage(const cVXNetMessage& message)
{
    if (message.GetLength() < 1) {
        VX_REPORT_ERROR("Armed copy/paste/reset task without a task dropped");
        return;
    }
    const auto task = static_cast<eCopyPasteResetTask>(message.GetUBYTE(0));
    mPendingTask = task;
    emit TaskPendingChanged(task);
    QString text = GetTaskName(task);
    if (!text.isEmpty())
        text = tr("%1...", "%1: Task").arg(text);
    emit StatusStringChanged(text);
    mTaskIdle = task == COPY_PASTE_RESET_TASK_NONE;
}

void cUICopyPasteResetManager::CompletedTaskMessage(const cVXNetMessage& message)
{
    if (message.GetLength() < 2) {
        VX_REPORT_ERROR("Completed copy/paste/reset task of %u bytes dropped", message.GetLength());
        return;
    }
    if (mTaskIdle)
        return;
    const QString text = tr("%1 %2", "%1: Task %2: Target")
                             .arg(GetTaskDoneName(static_cast<eCopyPasteResetTask>(message.GetUBYTE(0))),
                                  GetTargetName(static_cast<eCopyPasteResetTarget>(message.GetUBYTE(1))));
    emit StatusStringChanged(text);
}

void cUICopyPasteResetManager::ActionTick()
{
    if (!mCommandsPending.load() || !mCommandLock.tryLock())
        return;
    QList<sUICopyPasteResetCommand> commands;
    commands.swap(mCommands);
    mCommandsPending = false;
    mCommandLock.unlock();
    for (const sUICopyPasteResetCommand& command : commands) {
        PrepareInform(mOutgoing, cParameterMethod(GetMethodFromTask(command.mTask)), kCommandLength);
        mOutgoing.SetUBYTE(static_cast<UBYTE>(command.mTarget), 0);
        mOutgoing.SetUBYTE(static_cast<UBYTE>(command.mChannel.mStripType & 0xFF), 1);
        mOutgoing.SetUBYTE(command.mChannel.mStripNumber, 2);
        InformEvent(mOutgoing);
    }
}
