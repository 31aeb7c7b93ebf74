// The part the input, mix and FX metering pages share: the page's horizontal box with the strip
// layout manager, and for the input and mix pages the caption line of the current pick-off point,
// the follower of "Global Metering Sources" for the page's location and the "METER SRC" menu.
#pragma once

#include "ui/framework/formbase.h"
#include "ui/meters/meteringsourcesslaveqobject.h"

#include <QList>

class QHBoxLayout;
class cChannel;
class cChannelStripWithMeters;
class cMeteringSourceSelectMenu;
class cSouthToolbarContextMenu;
class cStripLayoutManager;
class cTextDisplay;

class cMeteringStripPage : public cFormBase
{
    Q_OBJECT

public:
    // Strips still to come are made first.
    cStripLayoutManager* GetStripLayoutManager() const;
    cMeteringSourcesSlaveQObject* GetMeteringSourcesSlave() const { return mMeteringSourcesSlave; }
    cTextDisplay* GetMeterSourceText() const { return mMeterSourceText; }
    cMeteringSourceSelectMenu* GetSourceMenu() const { return mSourceMenu; }
    cSouthToolbarContextMenu* GetContextMenu() const { return mContextMenu; }

public slots:
    void MeteringSourceTypeChanged(eMeterType type, cMeteringSourcesSlaveQObject::eMeterLocation location =
                                                        cMeteringSourcesSlaveQObject::INPUT_METERS);

protected:
    // location -1: the FX page (no caption, follower or menu).
    cMeteringStripPage(int location, const QMargins& margins, QWidget* parent);
    // The input and mix pages: the caption line and the follower, named "<word> Metering Sources Slave".
    void CreateSourceFollower(const char* word);
    void CreateContextMenu(const QString& label);
    // A new strip layout manager in the page's layout.
    cStripLayoutManager* CreateStripLayoutManager(UBYTE prefilled, UBYTE stripsPerRow);
    void DeleteStripLayoutManager();
    // The strip placed at the end of the strips, or none when the layout refused it (a channel
    // the mixer configuration does not hold): the refused strip is deleted.
    cChannelStripWithMeters* AddMeteredStrip(cChannel* channel, const char* prefix, UBYTE labelStyle,
                                             cMeteringSourcesSlaveQObject* source);
    void AddSpacer(int width);
    // Makes the strips a page still owes (a page that builds its strips in steps); none by default.
    virtual void MakeRemainingStrips() {}
    // Makes the next step of the strips a page builds in steps; true while more are to come. None
    // by default.
    virtual bool MakeNextStrips() { return false; }
    // Calls MakeNextStrips two turns of the event loop later, after the paint that the strips made
    // so far asked for, and so on while it answers true. The timers go with the page.
    void MakeNextStripsLater();

    int mLocation;
    QHBoxLayout* mLayout = nullptr;
    cStripLayoutManager* mStripLayoutManager = nullptr;
    cMeteringSourcesSlaveQObject* mMeteringSourcesSlave = nullptr;
    cTextDisplay* mMeterSourceText = nullptr;
    cSouthToolbarContextMenu* mContextMenu = nullptr;
    cMeteringSourceSelectMenu* mSourceMenu = nullptr;
};
