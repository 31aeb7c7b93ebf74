// The load and manage pages of the cue-list editor: place, layer and modality, the names they
// show and pass on, their buttons without a selection, a delete, a press outside, and letting go
// of the external controller.
#include "support/testregistry.h"
#include "touchscreen/forms/scenes/loadplaylistform.h"
#include "touchscreen/forms/scenes/manageplaylistform.h"
#include "touchscreen/forms/scenes/scenepagestesthelpers.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/framework/formbase.h"
#include "ui/framework/formholder.h"
#include "ui/lists/listboxwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/imagewidget.h"
#include "ui/widgets/layeredwidgetlayout.h"
#include "ui_loadplaylistform.h"
#include "ui_manageplaylistform.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

namespace tst_playlistpopups {

using scenepagestest::CueListBytes;
using scenepagestest::cScenePagesRig;

// Installed for the life of the object, with the rotary's network object (made after the router).
class cRotary : public cExternalControllerManagerBase
{
public:
    cRotary() { Install(this); }
    ~cRotary() override { Install(nullptr); }
    bool IsExternalControlAvailable() const override { return true; }
    const char* GetControllerObjectName() const override { return "Control Surface TFT Rotary"; }

    vxtest::cRecordingProbe mObject { "Control Surface TFT Rotary", 8 };
};

struct sOwner
{
    sOwner()
        : mPage(new cFormBase)
        , mHolder(nullptr, mPage)
    {
        mHolder.resize(800, 600);
        mHolder.ActivateForm();
        mHolder.show();
    }
    // The page's local overlay record of the widget; a default record when there is none.
    sLayeredWidgetDetail Record(QWidget* widget) const
    {
        for (const sLayeredWidgetDetail& record : mPage->GetLocalLayerWidgets())
            if (record.mWidget == widget)
                return record;
        return {};
    }
    cFormBase* mPage;
    cFormHolder mHolder;
};

class tst_PlaylistPopups : public QObject
{
    Q_OBJECT

private slots:
    void loadPageShowsNamesAndPassesFileNames()
    {
        cScenePagesRig rig;
        cRotary rotary;
        sOwner owner;
        auto* load = new cLoadPlaylistForm(owner.mPage);
        const Ui_cLoadPlaylistForm& ui = *load->GetLayout();
        QSignalSpy recalled(load, &cLoadPlaylistForm::RecallPlaylist);
        load->SetPlaylists({ QStringLiteral("x.cue.cue"), QStringLiteral("Act1.cue") });
        QCOMPARE(ui.mCuelistsListbox->GetItemDescription(0), QStringLiteral("x.cue"));
        QCOMPARE(ui.mCuelistsListbox->GetItemDescription(1), QStringLiteral("Act1"));
        QVERIFY(!ui.mOkButton->isEnabled());
        emit ui.mOkButton->Released();
        QCOMPARE(recalled.size(), 0);

        load->Display();
        const sLayeredWidgetDetail record = owner.Record(load);
        QCOMPARE(record.mGeometry, QRect(210, 127, 380, 347));
        QCOMPARE(record.mLayer, 2);
        QVERIFY(record.mModal);
        QVERIFY(load->isVisible());

        // A press outside closes the page and passes nothing; one inside does nothing.
        load->ExternalCloseRequest(QPoint(300, 200));
        QVERIFY(load->isVisible());
        load->ExternalCloseRequest(QPoint(100, 100));
        QVERIFY(!load->isVisible());
        QCOMPARE(owner.Record(load).mWidget, nullptr);
        QCOMPARE(recalled.size(), 0);

        // A choice passes the whole file name, and closing lets go of the rotary.
        load->Display();
        ui.mCuelistsListbox->SelectIndex(0);
        QVERIFY(ui.mOkButton->isEnabled());
        ui.mCuelistsListbox->PublicRequestConnection();
        rig.Drain();
        QCOMPARE(rotary.GetConnectedWidget(), ui.mCuelistsListbox);
        emit ui.mOkButton->Released();
        QCOMPARE(recalled.size(), 1);
        QCOMPARE(recalled.at(0).at(0).toString(), QStringLiteral("x.cue.cue"));
        QVERIFY(!load->isVisible());
        QCOMPARE(rotary.GetConnectedWidget(), nullptr);
    }

    void managePageDeletesAndRefreshes()
    {
        cScenePagesRig rig;
        for (const char* name : { "One.cue", "Two.cue" })
            QVERIFY(vxtest::WriteAll(GetPatchesFolder() + QLatin1String(name), CueListBytes({ 1 })));
        QVERIFY(vxtest::WriteAll(GetPatchesFolder() + QStringLiteral("Other.dat"), "x"));
        sOwner owner;
        auto* manage = new cManagePlaylistForm(owner.mPage);
        const Ui_cManagePlaylistForm& ui = *manage->GetLayout();
        // The editor deletes what the page names.
        connect(manage, &cManagePlaylistForm::DeletePlaylist, manage,
                [&rig](const QString& file) { rig.mPlaylists->DeletePlaylist(file.toLatin1().constData()); });
        manage->Display();
        QCOMPARE(owner.Record(manage).mGeometry, QRect(210, 127, 380, 347));
        QCOMPARE(ui.mPlaylistList->GetItemCount(), 2);
        QVERIFY(!ui.mDeleteButton->isEnabled());
        QVERIFY(!ui.mDeleteIcon->isVisibleTo(manage));
        const int two = ui.mPlaylistList->GetItemDescription(0) == QStringLiteral("Two") ? 0 : 1;
        ui.mPlaylistList->SelectIndex(two);
        QVERIFY(ui.mDeleteButton->isEnabled());
        QVERIFY(ui.mDeleteIcon->isVisibleTo(manage));
        emit ui.mDeleteButton->Released();
        QVERIFY(!QFileInfo::exists(GetPatchesFolder() + QStringLiteral("Two.cue")));
        // Still open, the rest listed, nothing selected.
        QVERIFY(manage->isVisible());
        QCOMPARE(ui.mPlaylistList->GetItemCount(), 1);
        QCOMPARE(ui.mPlaylistList->GetItemDescription(0), QStringLiteral("One"));
        QCOMPARE(ui.mPlaylistList->GetSelectedIndex(), -1);
        QVERIFY(!ui.mDeleteButton->isEnabled());
        emit ui.mCloseButton->Released();
        QVERIFY(!manage->isVisible());
    }
};

VX_TEST_CLASS(tst_PlaylistPopups)

} // namespace tst_playlistpopups

#include "tst_playlistpopups.moc"
