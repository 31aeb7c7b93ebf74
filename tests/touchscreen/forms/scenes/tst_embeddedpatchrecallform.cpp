// The embedded recall page opened from the Scene Manager's "Embedded Recall": its place on the
// screen, the recall list fetched from the stub patch manager (rows, delays, records of another
// version and records that run past the data), the unit list and its ranges, a choice made in
// the open unit popup, the loop refused at once, Remove, a unit of no known kind, and Add's search of
// the recall chain, which leaves the page's event loop running and may outlive nothing.
#include "model/scenes/embeddedpatchloopsearcher.h"
#include "model/scenes/embeddedpatchrecallint.h"
#include "model/scenes/patch.h"
#include "net/core/registryrouter.h"
#include "support/testregistry.h"
#include "touchscreen/forms/scenes/embeddedpatchrecallform.h"
#include "touchscreen/forms/scenes/scenepagestesthelpers.h"
#include "touchscreen/forms/scenes/scenesform.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/framework/listselectionpopup.h"
#include "ui/framework/popupmessage.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui_embeddedpatchrecallform.h"
#include "ui_scenesform.h"

#include <QTest>
#include <QTimer>
#include <memory>

namespace tst_embeddedpatchrecallform {

using scenepagestest::cScenePagesRig;

// One "Embedded Scene Recall" record of a scene's data.
QByteArray RecallRecord(const QByteArray& unit, UWORD scene, UWORD delay, UBYTE version = 1)
{
    QByteArray body = QByteArray("Embedded Scene Recall") + '\0';
    body += '\0'; // no key bytes
    body += char(version);
    body += char(scene >> 8);
    body += char(scene & 0xFF);
    body += char(delay >> 8);
    body += char(delay & 0xFF);
    body += unit + '\0';
    return QByteArray(1, char(body.size() >> 8)) + char(body.size() & 0xFF) + body;
}

QByteArray OtherRecord()
{
    const QByteArray body = QByteArray("Input Channel 1") + '\0' + '\0' + "xyz";
    return QByteArray(1, char(0)) + char(body.size()) + body;
}

std::vector<UBYTE> Bytes(const QByteArray& data)
{
    return std::vector<UBYTE>(data.begin(), data.end());
}

// The surface's touch-screen rotary as the installed external controller manager attaches it.
class cRotaryManager : public cExternalControllerManagerBase
{
public:
    static constexpr char kRotaryName[] = "Control Surface TFT Rotary";
    cRotaryManager() { Install(this); }
    ~cRotaryManager() override { Install(nullptr); }
    bool IsExternalControlAvailable() const override { return true; }
    const char* GetControllerObjectName() const override { return kRotaryName; }
};

// The Scene Manager with its embedded recall page, the "Embedded Scene Recall" object the page's
// intermediate finds, and the units the finder would list.
struct sRecallPage
{
    explicit sRecallPage(cScenePagesRig& rig, const QList<sUnit>& units = {})
        : mRig(rig)
    {
        cEmbeddedPatchRecallForm::sUnitSources sources;
        sources.mFoundUnits = [units] { return units; };
        sources.mOwnAddresses = [] { return QList<QHostAddress> { QHostAddress(QStringLiteral("10.0.0.5")) }; };
        sources.mConnectedUnitAddress = [] { return QStringLiteral("10.0.0.9"); };
        cEmbeddedPatchRecallForm::SetUnitSources(sources);
        {
            cRegistryLocker locker;
            mRecallObject = std::make_unique<vxtest::cRecordingProbe>("Embedded Scene Recall", 1);
        }
        mScreen = std::make_unique<scenepagestest::sPageOnScreen<cScenesForm>>(
            new cScenesForm(rig.mPlaylists.get(), nullptr, rig.Services()), rig);
        mPage = mScreen->mPage->GetEmbeddedPatchRecallForm();
        rig.Drain();
    }
    ~sRecallPage()
    {
        mScreen.reset();
        cEmbeddedPatchRecallForm::SetUnitSources({});
        cRegistryLocker locker;
        mRecallObject.reset();
    }
    const Ui_cEmbeddedPatchRecallForm& Ui() const { return *mPage->GetLayout(); }
    // Opens the page for scene `scene` (row scene - 1 of the Scene Manager's list).
    void OpenFor(int scene)
    {
        mScreen->mPage->GetLayout()->mSceneList->SelectIndex(scene - 1);
        mRig.Drain();
        emit mScreen->mPage->GetLayout()->mEmbeddedPatchRecallButton->Released();
        mRig.Drain();
    }
    // The patch manager answers the recall intermediate's fetch with a scene of this data.
    void AnswerFetch(const QByteArray& data)
    {
        mRig.mRuntime.TickPass();
        AnswerScene(mPage->GetRecallIntermediate()->GetHandle(), data);
    }
    // The patch manager answers `to`'s scene request with a scene of this data.
    void AnswerScene(UWORD to, const QByteArray& data)
    {
        cPatch header;
        header.mDataLength = ULONG(data.size());
        cVXNetMessage packed(cPatch::kHeaderMessageSize);
        header.PackHeaderIntoMessage(packed);
        std::vector<UBYTE> headerBytes(packed.GetPayloadPointer(0), packed.GetPayloadPointer(0) + packed.GetLength());
        const UWORD from = mRig.mPatchManager.GetHandle();
        mRig.mRuntime.Post(vxtest::MakeMessage(to, M_REPLY_OK, headerBytes, from));
        if (!data.isEmpty())
            mRig.mRuntime.Post(vxtest::MakeMessage(to, M_REPLY_OK, Bytes(data), from));
        mRig.Drain();
        QCoreApplication::processEvents();
    }
    // The scenes the recall-loop search's first searcher asked the patch manager for, and its handle.
    QList<UWORD> SearchRequests(UWORD* from = nullptr) const
    {
        UWORD searcher = kNoHandle;
        {
            cRegistryLocker locker;
            if (const cNetObject* object = mRig.mRuntime.Router().FindObject(cEmbeddedPatchLoopSearcher::kRootName))
                searcher = object->GetHandle();
        }
        if (from)
            *from = searcher;
        QList<UWORD> scenes;
        for (const cVXNetMessage& request : mRig.mPatchManager.ReceivedWithMethod(cEmbeddedPatchRecallInt::kPatchRequest))
            if (request.GetSource() == searcher)
                scenes << request.GetUWORD(0);
        return scenes;
    }
    // Opens the page for scene 5 with its recalls listed, chooses scene 8 of this console and
    // presses Add.
    void PressAddForScene8()
    {
        OpenFor(5);
        AnswerFetch(RecallRecord("FOH", 3, 0));
        mPage->GetSceneNumberDriver()->PostContinuousControllerValue(8);
        mRig.Drain();
        QCOMPARE(mPage->GetSceneNumber(), UWORD(8));
        QVERIFY(Ui().mAddPatchRecallAddButton->isEnabled());
        emit Ui().mAddPatchRecallAddButton->Released();
    }
    QStringList Rows() const
    {
        QStringList rows;
        cListboxWidget* list = Ui().mCurrentPatchRecallPatchList;
        for (int i = 0; i < list->GetItemCount(); ++i)
            rows << list->GetItemDescription(i);
        return rows;
    }
    QStringList Units() const
    {
        QStringList units;
        cListboxWidget* list = mPage->GetUnitList()->GetListbox();
        for (int i = 0; i < list->GetItemCount(); ++i)
            units << list->GetItemDescription(i);
        return units;
    }

    cScenePagesRig& mRig;
    std::unique_ptr<vxtest::cRecordingProbe> mRecallObject;
    std::unique_ptr<scenepagestest::sPageOnScreen<cScenesForm>> mScreen;
    cEmbeddedPatchRecallForm* mPage = nullptr;
};

class tst_EmbeddedPatchRecallForm : public QObject
{
    Q_OBJECT

private slots:
    void opensCentredAndListsTheScenesRecalls()
    {
        cScenePagesRig rig;
        sRecallPage page(rig);
        page.OpenFor(5);
        QVERIFY(page.mPage->IsOpen());
        QCOMPARE(page.mPage->GetRect(), QRect(91, 111, 618, 378));
        QCOMPARE(page.mScreen->OnScreen(page.mPage), QRect(91, 111, 618, 378));
        QCOMPARE(page.mScreen->mPage->GetLocalLayerWidgetCount(), 1);
        QCOMPARE(page.mPage->GetEditedSceneNumber(), UWORD(5));

        vxtest::cReportCapture reports;
        const QByteArray data = RecallRecord("Local Unit", 12, 640) + OtherRecord() + RecallRecord("Old", 4, 0, 2)
            + RecallRecord("FOH", 3, 23040);
        page.AnswerFetch(data);
        QList<UWORD> fetched;
        for (const cVXNetMessage& request : rig.mPatchManager.ReceivedWithMethod(cEmbeddedPatchRecallInt::kPatchRequest))
            if (request.GetSource() == page.mPage->GetRecallIntermediate()->GetHandle())
                fetched << request.GetUWORD(0);
        QCOMPARE(fetched, QList<UWORD> { 5 });
        QCOMPARE(page.Rows(), QStringList({ "Local Unit - Scene 12 - Delay 2.5s", "FOH - Scene 3 - Delay 1m 30.0s" }));
        QCOMPARE(reports.CountErrors(QStringLiteral("Unknown Embedded Patch Recall Version")), 1);
        QVERIFY(page.Ui().mAddPatchRecallAddButton->isEnabled());

        // Remove sends the scene and the selected row's index.
        page.Ui().mCurrentPatchRecallPatchList->SelectIndex(1);
        emit page.Ui().mCurrentPatchRecallRemoveButton->Released();
        rig.Drain();
        const auto removes = rig.mPatchManager.ReceivedWithMethod(cEmbeddedPatchRecallInt::kRemoveRecallFromPatch);
        QCOMPARE(removes.size(), std::size_t(1));
        QCOMPARE(removes.front().GetUWORD(0), UWORD(5));
        QCOMPARE(removes.front().GetUWORD(2), UWORD(1));

        emit page.Ui().mCloseButton->Released();
        QVERIFY(!page.mPage->IsOpen());
        QCOMPARE(page.mScreen->mPage->GetLocalLayerWidgetCount(), 0);
    }

    void recordsAreReadInsideTheirLengths()
    {
        QCOMPARE(cEmbeddedPatchRecallForm::DelayText(0), QStringLiteral("0.0s"));
        QCOMPARE(cEmbeddedPatchRecallForm::DelayText(15334), QStringLiteral("59.9s"));
        QCOMPARE(cEmbeddedPatchRecallForm::DelayText(15360), QStringLiteral("1m 0.0s"));
        QCOMPARE(cEmbeddedPatchRecallForm::DelayText(61440), QStringLiteral("4m 0.0s"));

        vxtest::cReportCapture reports;
        // A record whose unit name runs past its own length is skipped; the next one is read.
        QByteArray broken = RecallRecord("Cut", 2, 0);
        broken.chop(1);
        broken[1] = char(broken[1] - 1);
        const QByteArray good = RecallRecord("Next", 9, 256);
        const QByteArray data = broken + good;
        QCOMPARE(cEmbeddedPatchRecallForm::RecallRows(reinterpret_cast<const UBYTE*>(data.constData()), ULONG(data.size())),
                 QStringList { "Next - Scene 9 - Delay 1.0s" });
        // A length that runs past the data ends the walk.
        const QByteArray overrun = good + QByteArray("\x10\x00", 2);
        QCOMPARE(cEmbeddedPatchRecallForm::RecallRows(reinterpret_cast<const UBYTE*>(overrun.constData()),
                                                      ULONG(overrun.size()))
                     .size(),
                 1);
        QVERIFY(reports.Errors().size() >= 2);
    }

    // The rotary drives the unit list and the current recalls list as it drives every list: each
    // list box has its driver under the console's name (a switch for the units, a delta for the
    // recalls), attached to the installed manager when the list asks for the rotary.
    void theListsHaveDriversTheRotaryAttaches()
    {
        cScenePagesRig rig;
        cRotaryManager manager;
        vxtest::cRecordingProbe rotary(cRotaryManager::kRotaryName, 5);
        sRecallPage page(rig);
        const struct
        {
            cListboxControlDriverWrapper* mDriver;
            cListboxWidget* mList;
            const char* mName;
            int mRepresentation;
        } lists[] = {
            { page.mPage->GetUnitListDriver(), page.mPage->GetUnitList()->GetListbox(),
              "Embedded Scene Recall Unit Name List", LISTBOX_DRIVER_SWITCH },
            { page.mPage->GetRecallListDriver(), page.Ui().mCurrentPatchRecallPatchList, "Embeded Scenes List",
              LISTBOX_DRIVER_CC_DELTA },
        };
        constexpr cParameterMethod kRotaryDelta { 0x1004 };
        for (const auto& list : lists) {
            QVERIFY2(list.mDriver != nullptr, list.mName);
            QCOMPARE(list.mDriver->GetRepresentation(), list.mRepresentation);
            QCOMPARE(list.mDriver->parent(), list.mList);
            QCOMPARE(list.mList->objectName(), QString::fromLatin1(list.mName));
            {
                cRegistryLocker locker;
                QVERIFY2(GetRegistryRouter()->FindObject(list.mName) != nullptr, list.mName);
            }
            emit list.mList->ConnectionRequested();
            QCOMPARE(manager.GetConnectedWidget(), list.mList);
            rig.Drain();
            // The rotary's delta reaches this list's driver alone.
            QCOMPARE(rotary.GetNumberOfInformListItems(kRotaryDelta), UWORD(1));
        }
    }

    void unitsAndTheirSceneRanges()
    {
        cScenePagesRig rig;
        const QList<sUnit> units = {
            { QHostAddress(QStringLiteral("10.0.0.5")), QStringLiteral("Myself"), QStringLiteral("Dravo Find") },
            { QHostAddress(QStringLiteral("10.0.0.7")), QStringLiteral("Sim"), QStringLiteral("WinTorv37 Find") },
            { QHostAddress(QStringLiteral("10.0.0.9")), QStringLiteral("Connected"), QStringLiteral("Dravo Find") },
            { QHostAddress(QStringLiteral("10.0.0.8")), QStringLiteral("Odd"), QStringLiteral("Other Find") },
        };
        sRecallPage page(rig, units);
        QCOMPARE(page.Units(), QStringList({ "My Dravo", "Sim", "Odd" }));
        page.OpenFor(4);

        // A choice made while the popup is open counts when it closes.
        cListSelectionPopup* popup = page.mPage->GetUnitList()->GetPopup();
        QVERIFY(popup);
        popup->Open();
        QVERIFY(popup->IsDisplayed());
        page.mPage->GetUnitList()->SetSelectedIndex(1);
        page.mPage->UnitChanged(1);
        QCOMPARE(page.mPage->GetSelectedUnit(), QStringLiteral("My Dravo"));
        popup->Close();
        QCoreApplication::processEvents();
        QCOMPARE(page.mPage->GetSelectedUnit(), QStringLiteral("Sim"));
        rig.Drain();
        QCOMPARE(page.mPage->GetSceneNumberDriver()->GetMinimumValue(), UWORD(1));
        QCOMPARE(page.mPage->GetSceneNumberDriver()->GetMaximumValue(), UWORD(250));
        QCOMPARE(page.mPage->GetSceneNumber(), UWORD(1));
        QCOMPARE(page.mPage->GetSelectedUnitName(), QStringLiteral("Sim"));

        // A unit of no known kind: reported, nothing searched, Add offered again.
        vxtest::cReportCapture reports;
        page.mPage->GetUnitList()->SetSelectedIndex(2);
        page.mPage->UnitChanged(2);
        emit page.Ui().mAddPatchRecallAddButton->Released();
        QCOMPARE(reports.CountErrors(QStringLiteral("Unknown Box Type in AddButtonPressed Odd")), 1);
        QVERIFY(page.Ui().mAddPatchRecallAddButton->isEnabled());

        // Back on this console, the scene being edited is a loop at once.
        page.mPage->GetUnitList()->SetSelectedIndex(0);
        page.mPage->UnitChanged(0);
        rig.Drain();
        QCOMPARE(page.mPage->GetSceneNumberDriver()->GetMaximumValue(), UWORD(500));
        QCOMPARE(page.mPage->GetSelectedUnitName(), QStringLiteral("Local Unit"));
        page.mPage->GetSceneNumberDriver()->PostContinuousControllerValue(4);
        rig.Drain();
        QCOMPARE(page.mPage->GetSceneNumber(), UWORD(4));
        emit page.Ui().mAddPatchRecallAddButton->Released();
        cPopupMessage* loop = page.mScreen->Popup("Loop Detected");
        QVERIFY(loop && loop->IsDisplayed());
        QVERIFY(page.Ui().mAddPatchRecallAddButton->isEnabled());
    }

    // Add follows the chosen scene's recalls while the page's events go on; the answer decides.
    void addSearchesTheChainWithoutHoldingThePage_data()
    {
        QTest::addColumn<QByteArray>("scene");
        QTest::addColumn<QString>("popup");
        QTest::newRow("no recall back") << OtherRecord() << QString();
        QTest::newRow("recall of the edited scene") << (OtherRecord() + RecallRecord("Local Unit", 5, 0))
                                                    << QStringLiteral("Loop Detected");
        QTest::newRow("unreadable recall") << RecallRecord("FOH", 2, 0, 2) << QStringLiteral("Error");
    }
    void addSearchesTheChainWithoutHoldingThePage()
    {
        QFETCH(QByteArray, scene);
        QFETCH(QString, popup);
        cScenePagesRig rig;
        sRecallPage page(rig);
        vxtest::cReportCapture reports;
        bool ticked = false;
        QTimer::singleShot(0, [&ticked] { ticked = true; });
        page.PressAddForScene8();
        // Nothing has answered yet: the page's loop runs, Add waits disabled, nothing is shown.
        QTRY_VERIFY(ticked);
        QVERIFY(page.mPage->GetLoopSearch() != nullptr);
        QVERIFY(!page.Ui().mAddPatchRecallAddButton->isEnabled());
        // A scene arriving meanwhile does not offer Add again, nor does a second press search.
        page.AnswerFetch(RecallRecord("FOH", 3, 0));
        QVERIFY(!page.Ui().mAddPatchRecallAddButton->isEnabled());
        emit page.Ui().mAddPatchRecallAddButton->Released();
        rig.Drain();
        UWORD searcher = 0;
        QCOMPARE(page.SearchRequests(&searcher), QList<UWORD> { 8 });
        QCOMPARE(page.mRecallObject->Count(cEmbeddedPatchRecallInt::kSetRecall), 0);

        page.AnswerScene(searcher, scene);
        QTRY_VERIFY(page.mPage->GetLoopSearch() == nullptr);
        rig.Drain();
        const auto sets = page.mRecallObject->ReceivedWithMethod(cEmbeddedPatchRecallInt::kSetRecall);
        if (popup.isEmpty()) {
            QCOMPARE(sets.size(), std::size_t(1));
            QCOMPARE(sets.front().GetUWORD(0), UWORD(8));
            QCOMPARE(rig.Requests(cEmbeddedPatchRecallInt::kAddObjectToPatch), QList<UWORD> { 5 });
        } else {
            QCOMPARE(sets.size(), std::size_t(0));
            cPopupMessage* shown = page.mScreen->Popup(popup.toLatin1().constData());
            QVERIFY(shown && shown->IsDisplayed());
            QVERIFY(page.Ui().mAddPatchRecallAddButton->isEnabled());
        }
        cRegistryLocker locker;
        QVERIFY(rig.mRuntime.Router().FindObject(cEmbeddedPatchLoopSearcher::kRootName) == nullptr);
    }

    // The page deleted while its search waits: the searcher leaves the registry with it, and the
    // manager's late answer and the wait time passing reach nothing.
    void pageDeletedWhileItsSearchWaits()
    {
        cScenePagesRig rig;
        sRecallPage page(rig);
        page.PressAddForScene8();
        rig.Drain();
        UWORD searcher = 0;
        QCOMPARE(page.SearchRequests(&searcher), QList<UWORD> { 8 });
        {
            cRegistryLocker locker;
            QVERIFY(rig.mRuntime.Router().FindObject(cEmbeddedPatchLoopSearcher::kRootName) != nullptr);
        }
        page.mScreen.reset();
        page.mPage = nullptr;
        {
            cRegistryLocker locker;
            QVERIFY(rig.mRuntime.Router().FindObject(cEmbeddedPatchLoopSearcher::kRootName) == nullptr);
            QVERIFY(rig.mRuntime.Router().ObjectForHandle(searcher) == nullptr);
        }
        rig.mRuntime.Post(vxtest::MakeMessage(searcher, M_REPLY_OK, std::vector<UBYTE>(cPatch::kHeaderMessageSize, 0),
                                              rig.mPatchManager.GetHandle()));
        rig.Drain();
        QCOMPARE(page.mRecallObject->Count(cEmbeddedPatchRecallInt::kSetRecall), 0);
    }
};

VX_TEST_CLASS(tst_EmbeddedPatchRecallForm)

} // namespace tst_embeddedpatchrecallform

#include "tst_embeddedpatchrecallform.moc"
