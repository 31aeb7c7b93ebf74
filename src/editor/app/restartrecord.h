// The one piece of state that survives a restart of the network-object world inside the running
// process: why the world is being rebuilt (reason 1 to 5; 0 = no restart) and what must happen
// after the rebuild (recall patch zero, recall a show, reconnect to a unit as master or slave).
//
// Written by the restart dialog (GUI thread) and by the connection manager's restart triggers
// (message pump); each writer resets the record first, writes, and quits the event loop. The
// restart loop reads it on the GUI thread only after the event loop has returned and the pump has
// stopped, and the restart tasks of the next run read it again; so it needs no lock.
#pragma once

#include <QFileInfo>
#include <QString>
#include <string>

// The restart reasons.
enum eRestartReason {
    RESTART_REASON_NONE = 0,
    // The console model was changed in the preferences: nothing is recalled, no reconnection.
    RESTART_REASON_CONSOLE_MODEL_CHANGED = 1,
    // The editor's mixer configuration changed while connected: recall patch zero, reconnect as master.
    RESTART_REASON_LOCAL_MIXER_CONFIGURATION_CHANGED = 2,
    // The unit's mixer configuration changed: reconnect as slave.
    RESTART_REASON_UNIT_MIXER_CONFIGURATION_CHANGED = 3,
    // A show was recalled in the editor while connected: recall it again, reconnect as master.
    RESTART_REASON_LOCAL_SHOW_RECALLED = 4,
    // A show was recalled on the unit: reconnect as slave.
    RESTART_REASON_UNIT_SHOW_RECALLED = 5,
};

// The show archive to recall after a restart: its file and its location (the show manager's
// location number). The name is derived from the file name.
struct sRestartShow
{
    QFileInfo mFileInfo;
    int mLocation = 0;

    // The file name without ".tar.bz2" (or without its last suffix for other names).
    QString GetName() const;
};

class cRestartRecord
{
public:
    cRestartRecord();

    // No restart, nothing to reconnect to or recall.
    void Reset();

    bool HasRestartReason() const { return mReason != RESTART_REASON_NONE; }
    int GetRestartReason() const { return mReason; }
    void SetRestartReason(int reason) { mReason = reason; }
    void ClearRestartReason() { mReason = RESTART_REASON_NONE; }

    void SetReconnect(const std::string& unitName, const std::string& unitAddress, bool connectAsMaster);
    bool IsReconnectRequired() const { return mReconnect; }
    std::string GetUnitName() const { return mUnitName; }
    std::string GetUnitAddress() const { return mUnitAddress; }
    bool GetConnectAsMaster() const { return mConnectAsMaster; }
    void ClearReconnect() { mReconnect = false; }

    void SetRecallPatchZero(bool recall) { mRecallPatchZero = recall; }
    bool IsRecallPatchZeroRequired() const { return mRecallPatchZero; }

    void SetShowRecall(const sRestartShow& show);
    bool IsShowRecallRequired() const { return mRecallShow; }
    sRestartShow GetShowToRecall() const { return mShowToRecall; }
    void ClearShowRecall() { mRecallShow = false; }

    // The scene (1 to 500) that was current when the restart came, 0 for none: the patch zero
    // recall after the rebuild brings back its settings, so it is shown as current again.
    void SetCurrentScene(unsigned scene) { mCurrentScene = scene; }
    unsigned GetCurrentScene() const { return mCurrentScene; }

private:
    int mReason = RESTART_REASON_NONE;
    bool mReconnect = false;
    std::string mUnitName;
    std::string mUnitAddress;
    bool mConnectAsMaster = false;
    bool mRecallPatchZero = false;
    bool mRecallShow = false;
    sRestartShow mShowToRecall;
    unsigned mCurrentScene = 0;
};

// The process-wide restart record (made before first use, never destroyed explicitly).
cRestartRecord& GetRestartRecord();
