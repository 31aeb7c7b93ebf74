// Nine on/off preferences of the user interface, kept in "Preferences.dat" of the preferences
// data folder: the version line (version 4), then one "true" or "false" line per preference in
// the order of the members below. Every change through a setter is written at once; reading a
// file announces each preference the file changed.
//
// A missing, unversioned or too old file (version 2 or lower) resets the preferences to their
// defaults and is rewritten as version 4; a version-3 file has no ninth line (false).
#pragma once

#include "net/core/vxtypes.h"

#include <QObject>

class cFile;

class cPreferencesManager : public QObject
{
    Q_OBJECT

public:
    static constexpr UBYTE kPreferencesFileVersion = 4;

    explicit cPreferencesManager(QObject* parent = nullptr);
    ~cPreferencesManager() override;

    bool GetUSBAudioAutoPlayNextTrack() const { return mUSBAudioAutoPlayNextTrack; }
    bool GetFillPEQGraphSeparateCurves() const { return mFillPEQGraphSeparateCurves; }
    bool GetShowRTAPeakBand() const { return mShowRTAPeakBand; }
    bool GetUSBAudioAutoRepeatCurrentTrack() const { return mUSBAudioAutoRepeatCurrentTrack; }
    bool GetShowAllUSBAudioFiles() const { return mShowAllUSBAudioFiles; }
    bool GetShowPlaybackUSBAudioFiles() const { return mShowPlaybackUSBAudioFiles; }
    bool GetShowRecordedUSBAudioFiles() const { return mShowRecordedUSBAudioFiles; }
    bool GetSyncStripAssignsLayersWithSurface() const { return mSyncStripAssignsLayersWithSurface; }
    bool GetSceneEditingConfirmation() const { return mSceneEditingConfirmation; }

    // Each stores the value and saves the file, also when the value did not change; no signal.
    void SetUSBAudioAutoPlayNextTrack(bool value);
    void SetFillPEQGraphSeparateCurves(bool value);
    void SetShowRTAPeakBand(bool value);
    void SetUSBAudioAutoRepeatCurrentTrack(bool value);
    void SetShowAllUSBAudioFiles(bool value);
    void SetShowPlaybackUSBAudioFiles(bool value);
    void SetShowRecordedUSBAudioFiles(bool value);
    void SetSyncStripAssignsLayersWithSurface(bool value);

    // Reads a preferences file handed in by the show restorer, then saves the manager's own
    // file; nothing for null.
    void RestoreFromFile(cFile* file);

public slots:
    // 0 false, 1 true, any other value reported and taken as true; saves, no signal.
    void SetSceneEditingConifmration(UBYTE value);

signals:
    void USBAudioTrackPrefChange();
    void FillPEQGraphSeparateCurvesPrefChange(bool value);
    void ShowRTAPeakBandPrefChange(bool value);
    void SyncStripAssignsLayersWithSurfacePrefChange(bool value);
    void SceneEditingConifmrationChange(UBYTE value);

private:
    void Load(cFile* file);
    void Reset();
    // Writes the preferences file; false when it could not be written (the file keeps the old ones).
    bool Save();
    // Save for a change the user made (a setter, a show's preferences): a failure is said to the user.
    void StoreForUser();

    bool mUSBAudioAutoPlayNextTrack = false;
    bool mFillPEQGraphSeparateCurves = false;
    bool mShowRTAPeakBand = false;
    bool mUSBAudioAutoRepeatCurrentTrack = false;
    bool mShowAllUSBAudioFiles = false;
    bool mShowPlaybackUSBAudioFiles = false;
    bool mShowRecordedUSBAudioFiles = false;
    bool mSyncStripAssignsLayersWithSurface = false;
    bool mSceneEditingConfirmation = false;
};
