// A custom meter screen (0 to 3): the rows of metered strips that the screen's custom metering
// manager holds, 16 to a row, gaps 29 pixels wide. FX sends beyond the mixer configuration show as
// gaps; FX strips show while their FX unit reports its send (or return) as short; keys of channels
// that do not exist are left out and the row closes up; keys past a row's 16 strips (a stored row
// may be longer) are left out with a report, and so are the rows past the first 16. The metering
// page's screens carry the "SETUP" south-toolbar menu with the edit menu (CreateSetupMenu),
// enabled by "Control Setup".
//
// Rebuilt whole on every saved-state change; the rebuild waits (WhenSystemBuilderIdle, without
// blocking the GUI thread) until the system builder is idle, and goes ahead regardless, with a
// report, when the builder is still busy at the wait limit. GUI thread.
#pragma once

#include "net/core/systembuilderwait.h"
#include "net/records/channelstripkey.h"
#include "net/records/userprofile.h"
#include "ui/framework/formbase.h"

#include <QList>

class QHBoxLayout;
class cCustomMeteringEditMenu;
class cSouthToolbarContextMenu;
class cStripLayoutManager;

class cCustomMeteringForm : public cFormBase
{
    Q_OBJECT

public:
    cCustomMeteringForm(const QString& namePrefix, UBYTE screenIndex, bool firstRowOnly, bool fixedMargins,
                        QWidget* parent = nullptr);
    ~cCustomMeteringForm() override;

    void CreateSetupMenu();

    static QString GetScreenName(UBYTE screenIndex);
    QString GetScreenName() const { return GetScreenName(mScreenIndex); }
    QString GetStripNamePrefix(UBYTE position, UBYTE row) const;

    UBYTE GetScreenIndex() const { return mScreenIndex; }
    const QString& GetNamePrefix() const { return mNamePrefix; }
    cStripLayoutManager* GetStripRows() const { return mStripRows; }
    QHBoxLayout* GetPageLayout() const { return mLayout; }
    cSouthToolbarContextMenu* GetSetupMenu() const { return mSetupMenu; }
    cCustomMeteringEditMenu* GetEditMenu() const { return mEditMenu; }
    // Whether a rebuild waits for the system builder.
    bool IsRebuildPending() const;
    // How long a rebuild waits for the builder before it goes ahead regardless.
    void SetBuilderWaitLimit(int milliseconds);

public slots:
    void SavedStateHasChanged(QList<QList<sChannelStripKey>> rows);
    void PermissionChanged(bool allowed, eUserPermissions permission);

private slots:
    void RebuildWhenIdle();

private:
    void BuildStrips(const QList<QList<sChannelStripKey>>& rows);

    UBYTE mScreenIndex;
    QString mNamePrefix;
    bool mFirstRowOnly;
    bool mFixedMargins;
    QHBoxLayout* mLayout = nullptr;
    cStripLayoutManager* mStripRows = nullptr;
    cSouthToolbarContextMenu* mSetupMenu = nullptr;
    cCustomMeteringEditMenu* mEditMenu = nullptr;
    bool mWaitingForBuilder = false;
    int mBuilderWaitLimitMs = kSystemBuilderWaitLimitMs;
    QList<QList<sChannelStripKey>> mPendingRows;
};
