// The page inside the routing page's "DIR OUT SRC" menu: the three global settings of the input
// channels' direct outputs held by "Global Direct Outputs": the tap point every direct output is
// taken from, and whether the direct outputs follow the channel fader and mute. The page is also
// the network object "Direct Out Source Menu", whose parameter 0 is linked both ways to the model's
// tap point: a row chosen here goes to the model, a value from the model selects its row.
//
// Made on the GUI thread; EntrypointMessage runs on the pump and hands the value over queued.
#pragma once

#include "net/core/netobject.h"
#include "net/core/vxtypes.h"
#include "ui/framework/formbase.h"

#include <QString>

class cListboxControlDriverWrapper;
class cListSelectionWidget;
class cPermissionBlockingWidget;
class cSwitchControlDriverWrapper;
class Ui_cDirectOutSourceSelectMenu;

class cDirectOutSourceSelectMenu : public cFormBase, public cNetObject
{
    Q_OBJECT

public:
    static constexpr int kNumberOfRows = 7;

    explicit cDirectOutSourceSelectMenu(QWidget* parent = nullptr);
    ~cDirectOutSourceSelectMenu() override;

    QString GetSelectedSourceText() const;
    void SetSourcePoint(UBYTE value);
    void EntrypointMessage(cVXNetMessage& message) override;
    void LinkToGlobalDirectOutputs();

    // The value of a row, or -1 for a row outside the list.
    static int ValueOfRow(int row);

    Ui_cDirectOutSourceSelectMenu* GetLayout() const { return mUi; }
    cListSelectionWidget* GetSourceList() const { return mSourceList; }
    cPermissionBlockingWidget* GetBlocker() const { return mBlocker; }

signals:
    void SourcePointChanged();

public slots:
    void SourcePointComboChanged(int row);

private:
    cListSelectionWidget* mSourceList = nullptr;
    cListboxControlDriverWrapper* mSourceListDriver = nullptr;
    cSwitchControlDriverWrapper* mFollowFaderDriver = nullptr;
    cSwitchControlDriverWrapper* mFollowMuteDriver = nullptr;
    cPermissionBlockingWidget* mBlocker = nullptr;
    Ui_cDirectOutSourceSelectMenu* mUi = nullptr;
};
