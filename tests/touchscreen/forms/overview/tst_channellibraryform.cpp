// The whole-channel library tile on the input overview page in a form holder, over the holder's
// own library manager reading library files of a temporary data tree and stand-ins of the
// channels' audio objects: the list of three locations, the buttons, store with its questions and
// popups, the rows stored for each kind of channel, recall with and without the preamps, the delay
// row with its patch flags, and the panel closing when the user changes.
#include "console/libraries/librarymanager.h"
#include "console/libraries/librarytesthelpers.h"
#include "console/managers/uiuserprofilemanager.h"
#include "console/routing/audiosendpoint.h"
#include "console/routing/audiosendrecievepointmanager.h"
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "touchscreen/forms/overview/channellibraryform.h"
#include "touchscreen/forms/overview/overviewtestfixture.h"
#include "ui/keyboards/keyboardform.h"
#include "ui/framework/formholder.h"
#include "ui/framework/popupmessage.h"
#include "ui/lists/librarylistwidgetpainter.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/rownametesthelpers.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/polygonpanel.h"
#include "ui_inputoverviewform.h"
#include "ui_mixoverviewform.h"

#include <QApplication>
#include <QSet>
#include <QTest>
#include <memory>

namespace tst_channellibraryform {

using vxlibrarytest::cStateObject;

// Builds one library section as text: a header of marker, name and type, then `rows` lines, closed
// by a blank line. Each row carries its own number in hexadecimal, starting at 16, so row 0 reads
// "10," and row 8 reads "18,", which lets a test recognise a stored row. Row 7 is the delay row
// and takes `delayRow` as it stands, so a section of seven rows or fewer never contains it.
QByteArray Section(const QByteArray& name, const QByteArray& type, int rows, const QByteArray& delayRow = "0,")
{
    QByteArray section = "[Library]\n" + name + "\n" + type + "\n";
    for (int row = 0; row < rows; ++row)
        section += (row == 7 ? delayRow : QByteArray::number(row + 16, 16) + ",") + "\n";
    return section + "\n";
}

// Factory "Bass", console "crunch", "Ring" and "amp" (moved to the USB drive), a mix library and
// `more` further console sections.
void WriteLibraries(const QByteArray& more)
{
    // Both files need the version line before their first section.
    vxtest::WriteAll(GetFactoryLibraryFile(), vxlibrarytest::VersionLine(1) + Section("Bass", "Input", 8));
    vxtest::WriteAll(GetLibraryFile(), vxlibrarytest::VersionLine(1) + Section("crunch", "Input", 8) +
                                           Section("Ring", "Input", 9) + Section("amp", "Input", 8) +
                                           Section("Glue", "Mix", 6) + more);
}

struct sLibrary : overviewtest::sOverviewFixture
{
    // The base constructor runs the lambda before it makes the holder, so the library manager
    // finds the files already written. The `false` keeps the fixture from making its own two
    // pages; the only input page is the one made below.
    explicit sLibrary(const QByteArray& more = {})
        : sOverviewFixture([more] { WriteLibraries(more); }, false)
    {
        mManager = mHolder->GetLibraryManager();
        // The drive has to be plugged in before "amp" can move to it, and both happen before the
        // page exists, so the tile starts with its final list.
        QVERIFY(vxlibrarytest::PlugInUSBDrive(mUSB.path()));
        QCOMPARE(mManager->MoveLibrary(vxlibrarytest::Key(QStringLiteral("amp"), LIBRARY_LOCATION_INTERNAL,
                                                          QStringLiteral("Input")),
                                       LIBRARY_LOCATION_USB),
                 cLibraryManager::LIBRARY_COPY_DONE);
        mPage = new cInputOverviewForm(nullptr);
        mFormHolder = std::make_unique<cFormHolder>(nullptr, mPage);
        mFormHolder->resize(800, 600);
        mFormHolder->ActivateForm();
        // A widget only counts as visible when its window is shown, and one of the tests checks
        // `isVisible()` on the list.
        mFormHolder->show();
        mTile = mPage->GetLayout()->mLibraryPanel;
        Deliver();
    }
    // This body runs before the base destructor, so the page is gone before the UI manager holder
    // that it uses is destroyed.
    ~sLibrary()
    {
        // The paths are cleared while the directory still exists; `mUSB` deletes it only after
        // this body, when the members are destroyed.
        cFileManager::Instance()->ClearUSBPaths();
        mHolder->SetSelectedChannel(nullptr);
        mFormHolder.reset();
        mObjects.clear();
    }
    // Gives each row as name and location number in the order of the list, for example "amp:2" for
    // the USB drive, "Bass:0" for the factory file and "crunch:1" for the console.
    QStringList Rows() const
    {
        QStringList rows;
        for (const cLibraryListWidgetPainter* row : mTile->GetRows())
            rows << QStringLiteral("%1:%2").arg(row->GetKey().mName).arg(row->GetKey().mLocation);
        return rows;
    }
    // Needs the location as well as the name, since the same name can stand in several places:
    // after a store "Bass" is both a factory and a console library. Without a match the selection
    // stays as it was.
    void Choose(const QString& name, eLibraryLocation location)
    {
        const QList<cAbstractListItem*>& items = mTile->GetLibraryList()->GetItems();
        for (int row = 0; row < items.size(); ++row) {
            const auto* item = qobject_cast<const cLibraryListWidgetPainter*>(items[row]);
            if (item->GetKey().mName == name && item->GetKey().mLocation == location)
                mTile->GetLibraryList()->SelectIndex(row);
        }
        Deliver();
    }
    // Finds the first row by its name alone, whatever its location, and gives -1 if there is none.
    int Row(const QString& name) const
    {
        const QList<cAbstractListItem*>& items = mTile->GetLibraryList()->GetItems();
        for (int row = 0; row < items.size(); ++row)
            if (items[row]->GetDescription() == name)
                return row;
        return -1;
    }
    // Condenses the three buttons into one string, a letter for an enabled button and a dash for a
    // disabled one: "RS-" means recall and store are possible but overwrite is not.
    QString Buttons() const
    {
        return QStringLiteral("%1%2%3")
            .arg(mTile->GetRecallButton()->isEnabled() ? 'R' : '-')
            .arg(mTile->GetStoreNewButton()->isEnabled() ? 'S' : '-')
            .arg(mTile->GetOverwriteButton()->isEnabled() ? 'O' : '-');
    }
    void Open()
    {
        mTile->GetLibraryButton()->SetState(1);
        Deliver();
    }
    // Calls the tile's handler directly, so it does not depend on the button being enabled or the
    // panel being open. The name is put into the keyboard and its result signal emitted, as if the
    // user had typed and confirmed it. A question or popup that this brings up is left for the
    // test to answer.
    void Store(const QString& name)
    {
        mTile->StoreNewButtonClicked();
        QVERIFY(mTile->GetKeyboard() != nullptr && mTile->GetKeyboard()->IsOpen());
        mTile->GetKeyboard()->SetText(name);
        emit mTile->GetKeyboard()->KeyboardResult(mTile->GetKeyboard(), MESSAGE_RESULT_POSITIVE);
        Work();
    }
    // Until the library manager has worked off its commands.
    void Work()
    {
        // Two rounds run even when the queue is empty, so that a command not yet queued gets its
        // chance; after that the loop goes on only while commands wait, up to 40 rounds. With the
        // closing delivery that makes 3 to 41 deliveries of four passes each, so a stuck queue
        // ends in a failed check and not in a hang.
        for (int i = 0; i < 40 && (i < 2 || mManager->GetNumberOfQueuedCommands() > 0); ++i)
            Deliver();
        Deliver();
    }
    // Stand-ins of every audio object the tile names for the selected channel (and its partner).
    void MakeObjects()
    {
        mTile->GetRecallPreAmpSwitch()->SetState(1);
        QSet<QString> names;
        for (int kind = 0; kind < NUMBER_OF_INPUT_LIBRARY_OBJECTS; ++kind)
            for (const QString& name : mTile->GetInputLibraryObjectNames(eInputChannelLibraryObjects(kind), true))
                names << name;
        // The delay shared by the inputs is added by hand, as recall can send a delay row there
        // and not to the channel's own delay.
        names << QStringLiteral("Input Delay");
        mTile->GetRecallPreAmpSwitch()->SetState(0);
        for (const QString& name : std::as_const(names)) {
            if (!mObjects.contains(name) && GetRegistryRouter()->FindObject(name.toLatin1().constData()) == nullptr)
                mObjects.insert(name, std::make_shared<cStateObject>(name.toLatin1().constData(), QByteArray("\x05", 1)));
        }
    }
    int Sets(const QString& name) const { return mObjects.contains(name) ? int(mObjects[name]->Sets().size()) : -1; }
    tLibraryRows RowsOf(const QString& name, eLibraryLocation location = LIBRARY_LOCATION_INTERNAL)
    {
        return mManager->GetCopyOfLibraryDataList(vxlibrarytest::Key(name, location, QStringLiteral("Input")));
    }
    // Patches remote inputs to the slot; a negative `right` leaves the second source empty, as for
    // a mono channel. Call it before MakeObjects, because the preamp names follow from the patch.
    void Patch(int slot, UBYTE left, int right = -1)
    {
        cAudioSendRecievePointManager* points = mHolder->GetAudioSendRecievePointManager();
        Slot(SLOT_INPUT, slot)->SetInputSources(points->GetSendPoint(SOURCE_REMOTE_INPUTS, left),
                                                right >= 0 ? points->GetSendPoint(SOURCE_REMOTE_INPUTS, UBYTE(right))
                                                           : nullptr);
        Deliver();
    }

    cLibraryManager* mManager = nullptr;
    cInputOverviewForm* mPage = nullptr; // the form holder's
    std::unique_ptr<cFormHolder> mFormHolder;
    QTemporaryDir mUSB;
    // Borrowed from the page's layout, so it must not be used once `mFormHolder` is reset.
    cChannelLibraryForm* mTile = nullptr;
    QMap<QString, std::shared_ptr<cStateObject>> mObjects;
};

// Each test makes its own sLibrary, so it starts from freshly written library files and a new
// holder, and no stored library or selection carries over to the next one.
class tst_ChannelLibraryForm : public QObject
{
    Q_OBJECT

private slots:
    void RowsAndButtons()
    {
        sLibrary library;
        // The order ignores case, otherwise "Bass" would come before "amp". The mix library "Glue"
        // is in the same console file but does not appear on the input tile.
        QCOMPARE(library.Rows(), (QStringList { "amp:2", "Bass:0", "crunch:1", "Ring:1" }));
        library.Open();
        QVERIFY(library.mTile->IsPanelShown());
        QCOMPARE(library.mTile->GetLibraryPanel()->size(), QSize(341, 510));
        QCOMPARE(library.mTile->GetLibraryButton()->GetLabelText(), QStringLiteral("Exit Library"));
        // No channel yet: nothing to store or recall.
        QCOMPARE(library.Buttons(), QStringLiteral("---"));
        library.Select(SLOT_INPUT, 0);
        // A selected channel is enough to store a new library; recall and overwrite also need a
        // chosen row. As the next checks show, a factory row allows recall only, while a USB row
        // allows overwriting as well.
        QCOMPARE(library.Buttons(), QStringLiteral("-S-"));
        library.Choose(QStringLiteral("Bass"), LIBRARY_LOCATION_FACTORY);
        QCOMPARE(library.Buttons(), QStringLiteral("RS-"));
        library.Choose(QStringLiteral("amp"), LIBRARY_LOCATION_USB);
        QCOMPARE(library.Buttons(), QStringLiteral("RSO"));
        // Other kinds leave the tile on its channel.
        library.Select(SLOT_DCA, 0);
        QCOMPARE(library.mTile->GetChannel(), library.Slot(SLOT_INPUT, 0));
        // A new user closes the panel.
        emit library.mHolder->GetUIUserProfileManager()->CurrentUserChanged(1);
        library.Deliver();
        QVERIFY(!library.mTile->IsPanelShown());
        QCOMPARE(library.mTile->GetLibraryButton()->GetState(), UBYTE(0));
    }

    // Names of 18 characters come from library files (the page itself stores 8): the widest letters
    // a name can hold and a typical one show whole in the 170-pixel list, narrowed as far as they
    // need; a short name keeps the list's font as it is.
    void EighteenCharacterNamesShowWhole()
    {
        vxtest::LoadArtworkFonts();
        // Each Latin-1 byte is one character, so these 18 bytes make a name of 18 characters; the
        // row is looked up below through the same encoding.
        const QByteArray widest(18, '\xC6'); // the widest letter of the list font
        sLibrary library(Section(widest, "Input", 8) + Section("LEAD VOCAL COMP 02", "Input", 8));
        library.Open();
        cListboxWidget* list = library.mTile->GetLibraryList();
        QVERIFY(list->isVisible());
        QCOMPARE(list->size(), QSize(170, 500));
        const int typical = liststest::WholeNameWidth(*list, library.Row(QStringLiteral("LEAD VOCAL COMP 02")));
        const int wide = liststest::WholeNameWidth(*list, library.Row(QString::fromLatin1(widest)));
        // The width is relative to the list's normal font, where 100 means not narrowed, as for
        // "crunch" below. The typical name has to be narrowed, and the widest one further still.
        QVERIFY2(typical > 0 && typical < 100, qPrintable(QString::number(typical)));
        QVERIFY2(wide > 0 && wide < typical, qPrintable(QString::number(wide)));
        QCOMPARE(liststest::WholeNameWidth(*list, library.Row(QStringLiteral("crunch"))), 100);
    }

    void StoredRowsPerKind()
    {
        sLibrary library;
        library.Select(SLOT_INPUT, 0);
        // Without a preamp behind the source, the stored library has eight rows; the socket
        // patched below adds a ninth.
        library.Patch(0, 48); // not a socket
        library.MakeObjects();
        library.Store(QStringLiteral("plain"));
        QCOMPARE(library.RowsOf(QStringLiteral("plain")).size(), 8);
        library.Patch(0, 0); // a stage-box socket with a preamp
        library.MakeObjects();
        library.Store(QStringLiteral("socket"));
        // The ninth row is stored although MakeObjects left the recall switch off: the switch
        // decides what is recalled, not what is stored.
        QCOMPARE(library.RowsOf(QStringLiteral("socket")).size(), 9);
        QVERIFY(library.Rows().contains(QStringLiteral("socket:1")));

        cChannelLibraryForm& mix = *library.mPage->GetLayout()->mLibraryPanel;
        Q_UNUSED(mix);
        // Declared after `library`, so this page is destroyed before the holder that it uses.
        auto mixPage = std::make_unique<cMixOverviewForm>(nullptr);
        cChannelLibraryForm* mixTile = mixPage->GetLayout()->mLibraryPanel;
        library.Select(SLOT_MIX, library.MixSlot(false));
        int names = 0;
        for (int kind = 0; kind < NUMBER_OF_MIX_LIBRARY_OBJECTS; ++kind)
            names += int(mixTile->GetMixLibraryObjectNames(eMixChannelLibraryObjects(kind), false).size());
        // The sum over all kinds for a mono mix, asked without a partner.
        QCOMPARE(names, 6);
        library.mReports.Clear();
        // 7 is not a kind the mix tile handles, so it gives no names and reports an error. The
        // reports were cleared just before, so the error comes from this call.
        QVERIFY(mixTile->GetMixLibraryObjectNames(eMixChannelLibraryObjects(7), false).isEmpty());
        QVERIFY(library.mReports.HasError(QStringLiteral("Unhandeled eMixChannelLibraryObjects in GetMixLibraryObjectName")));
        library.mHolder->SetSelectedChannel(nullptr);
    }

    // The failure popups are made when one is first shown or asked for, each once: an overview
    // page comes up without them.
    void FailurePopupsAreMadeWhenNeeded()
    {
        sLibrary library;
        library.Select(SLOT_INPUT, 0);
        cChannelLibraryForm* tile = library.mTile;
        // Searches all widgets of the application, wherever their parents are, and keeps the
        // popups whose form is this tile, so popups of other forms do not count.
        const auto popups = [tile] {
            QList<cPopupMessage*> made;
            for (QWidget* widget : QApplication::allWidgets())
                if (auto* popup = qobject_cast<cPopupMessage*>(widget); popup && popup->GetForm() == tile)
                    made << popup;
            return made;
        };
        QVERIFY(popups().isEmpty());
        library.Store(QString());
        const QList<cPopupMessage*> made = popups();
        QCOMPARE(made.size(), 1);
        QVERIFY(made[0]->IsDisplayed());
        QCOMPARE(made[0]->objectName(), QStringLiteral("Empty Name"));
        QCOMPARE(tile->GetEmptyNamePopup(), made[0]);
        QCOMPARE(tile->GetRecallErrorPopup()->objectName(), QStringLiteral("Recall Input Error"));
        QCOMPARE(tile->GetOverwriteErrorPopup()->objectName(), QStringLiteral("Recall Input Error"));
        // The two error popups share one object name, so only the count shows that they are
        // separate: the empty name popup and one from each of the two getters.
        QCOMPARE(popups().size(), 3);
    }

    void StoringQuestionsAndPopups()
    {
        sLibrary library;
        library.Select(SLOT_INPUT, 0);
        library.Store(QString());
        QVERIFY(library.mTile->GetEmptyNamePopup()->IsDisplayed());
        QCOMPARE(library.mTile->GetEmptyNamePopup()->objectName(), QStringLiteral("Empty Name"));
        // An existing console name asks first; "No" keeps it selected and stored as it was.
        library.Store(QStringLiteral("crunch"));
        cPopupMessage* question = library.mTile->GetOverwriteConfirmation();
        QVERIFY(question != nullptr && question->IsDisplayed());
        QCOMPARE(question->objectName(), QStringLiteral("Overwrite Library?"));
        // The tile moves the selection to the library in question, so the user sees what would be
        // overwritten.
        QCOMPARE(library.mTile->GetLibraryList()->GetSelectedItemDescription(), QStringLiteral("crunch"));
        question->ReportNegativeAction();
        library.Work();
        QCOMPARE(library.RowsOf(QStringLiteral("crunch")).size(), 8);
        // 0x10 is the first row as Section wrote it (0 + 16), so the refused store has not touched
        // the contents.
        QCOMPARE(library.RowsOf(QStringLiteral("crunch")).at(0), tLibraryRow { 0x10 });
        // A factory or USB name makes a console library without asking.
        library.MakeObjects();
        library.Store(QStringLiteral("Bass"));
        QVERIFY(library.Rows().contains(QStringLiteral("Bass:1")));
        // Still the earlier question, so storing "Bass" has not brought up a new one.
        QCOMPARE(library.mTile->GetOverwriteConfirmation(), question);
    }

    // A store that the disk does not take (full): the tile says so and the file keeps what it held.
    void AStoreTheDiskDoesNotTakeIsSaid()
    {
        sLibrary library;
        library.Select(SLOT_INPUT, 0);
        library.MakeObjects();
        library.Open();
        const QByteArray before = vxtest::ReadAll(GetLibraryFile());
        {
            // Leaves room for 8 bytes more than the file holds now, less than the "[Library]" line
            // of a new section needs, so the store has to fail. The inner block confines the limit
            // to this one store.
            const vxtest::cFileSizeLimit full(before.size() + 8);
            library.Store(QStringLiteral("new"));
        }
        library.Deliver();
        QVERIFY(library.mTile->GetNotWrittenPopup()->IsDisplayed());
        QCOMPARE(library.mTile->GetNotWrittenPopup()->objectName(), QStringLiteral("Library Not Stored"));
        QCOMPARE(vxtest::ReadAll(GetLibraryFile()), before);
    }

    void OutOfLibraryMemory()
    {
        QByteArray more;
        // With "crunch", "Ring", "Glue" and "amp" the file holds 250 (no more is read from a file);
        // "amp" went to the USB drive, and a copy of it under another name is the 250th.
        for (int i = 0; i < 250 - 4; ++i)
            more += Section("L" + QByteArray::number(i), "Input", 1);
        // The file holds 246 + 4 = 250 sections. Moving "amp" to the USB drive in the constructor
        // leaves 249, and the copy below fills the last place again.
        sLibrary library(more);
        QCOMPARE(library.mManager->CopyLibrary(vxlibrarytest::Key(QStringLiteral("amp"), LIBRARY_LOCATION_USB,
                                                                  QStringLiteral("Input")),
                                               LIBRARY_LOCATION_INTERNAL),
                 cLibraryManager::LIBRARY_COPY_DONE);
        // The new name leaves "amp" on the USB drive alone, so the last check can tell whether the
        // overwrite put an "amp" on the console.
        QCOMPARE(library.mManager->RenameLibrary(vxlibrarytest::Key(QStringLiteral("amp"), LIBRARY_LOCATION_INTERNAL,
                                                                    QStringLiteral("Input")),
                                                 QStringLiteral("amp copy")),
                 cLibraryManager::LIBRARY_COPY_DONE);
        QVERIFY(!library.mManager->IsLibrarySpaceAvailable());
        library.Select(SLOT_INPUT, 0);
        library.Store(QStringLiteral("new"));
        QVERIFY(library.mTile->GetMemoryPopup()->IsDisplayed());
        QCOMPARE(library.mTile->GetMemoryPopup()->objectName(), QStringLiteral("Memory Error"));
        QVERIFY(!library.Rows().contains(QStringLiteral("new:1")));
        // Overwriting the USB library would need a console place: it stays where it was.
        library.mTile->GetMemoryPopup()->ReportPositiveAction();
        library.Choose(QStringLiteral("amp"), LIBRARY_LOCATION_USB);
        library.mTile->OverwriteButtonClicked();
        library.mTile->GetOverwriteConfirmation()->ReportPositiveAction();
        library.Work();
        // The popup was answered above, so being displayed now means that the overwrite has raised
        // it again.
        QVERIFY(library.mTile->GetMemoryPopup()->IsDisplayed());
        QVERIFY(library.Rows().contains(QStringLiteral("amp:2")));
        QVERIFY(!library.Rows().contains(QStringLiteral("amp:1")));
    }

    void OverwritingAUSBLibraryBringsItToTheConsole()
    {
        sLibrary library;
        library.Select(SLOT_INPUT, 0);
        library.Patch(0, 48);
        library.MakeObjects();
        library.Choose(QStringLiteral("amp"), LIBRARY_LOCATION_USB);
        library.mTile->OverwriteButtonClicked();
        library.mTile->GetOverwriteConfirmation()->ReportPositiveAction();
        library.Work();
        // Overwriting works as a move: the library changes from location 2 to 1, and its contents
        // are the eight rows of the selected channel, which has no preamp.
        QVERIFY(library.Rows().contains(QStringLiteral("amp:1")));
        QVERIFY(!library.Rows().contains(QStringLiteral("amp:2")));
        QCOMPARE(library.RowsOf(QStringLiteral("amp")).size(), 8);
    }

    void RecallWithAndWithoutThePreamps()
    {
        sLibrary library;
        // Slots count from 0, so slot 2 is channel 3, and its second source feeds the partner,
        // channel 4.
        library.Patch(2, 0, 1); // the pair 3/4 on two stage-box preamps
        library.Select(SLOT_INPUT, 2);
        library.MakeObjects();
        cChannel* left = library.Slot(SLOT_INPUT, 2);
        cChannel* right = left->GetStereoPartner();
        QVERIFY(right != nullptr);
        const QString leftAttenuator = left->GetDigitalAttenuatorName();
        const QString rightAttenuator = right->GetDigitalAttenuatorName();
        // The comma operator turns the switch on before the names are asked for; with it on, the
        // pair gives one preamp name for each side.
        const QList<QString> preamps =
            (library.mTile->GetRecallPreAmpSwitch()->SetState(1),
             library.mTile->GetInputLibraryObjectNames(INPUT_LIBRARY_PREAMP, true));
        library.mTile->GetRecallPreAmpSwitch()->SetState(0);
        QCOMPARE(preamps.size(), 2);
        // "Ring" has nine rows, so unlike "crunch" it carries a preamp row that the switch can
        // hold back or let through.
        library.Choose(QStringLiteral("Ring"), LIBRARY_LOCATION_INTERNAL);
        library.mTile->RecallButtonClicked();
        library.Work();
        // The attenuators belong to the preamp part: with the switch off they are not set, while
        // the PEQ and the delay are.
        QCOMPARE(library.Sets(leftAttenuator), 0);
        QCOMPARE(library.Sets(rightAttenuator), 0);
        QCOMPARE(library.Sets(preamps[0]), 0);
        QCOMPARE(library.Sets(left->GetPEQAudioObjectName()), 1);
        QCOMPARE(library.Sets(left->GetDelayAudioObjectName()), 1);
        library.mTile->GetRecallPreAmpSwitch()->SetState(1);
        library.mTile->RecallButtonClicked();
        library.Work();
        // The counts add up over both recalls, so 1 here comes from the second one alone. The
        // single preamp row reaches the preamps of both sides.
        QCOMPARE(library.Sets(leftAttenuator), 1);
        QCOMPARE(library.Sets(rightAttenuator), 1);
        QCOMPARE(library.Sets(preamps[0]), 1);
        QCOMPARE(library.Sets(preamps[1]), 1);
    }

    void DelayRowGoesToTheSharedDelayWithFlags()
    {
        // The delay row decides where it goes: the default "0," sets the channel's own delay,
        // while this one, starting with 1, sets the shared "Input Delay". "tenth" has a row with
        // index 9, one past the preamp row.
        QByteArray more = Section("shared", "Input", 8, "1,0,0,") + Section("tenth", "Input", 10);
        sLibrary library(more);
        library.Select(SLOT_INPUT, 9);
        library.MakeObjects();
        // One bit for each of the 48 inputs in six bytes: slot 9 is byte 9 / 8 = 1, bit 9 % 8 = 1,
        // value 2. With `true` the flag is that of the next slot, 10, which is bit 2 of the same
        // byte, value 4.
        QCOMPARE(library.mTile->GetChannelPatchFlags(false).GetFlags(), (QList<UBYTE> { 0, 2, 0, 0, 0, 0 }));
        QCOMPARE(library.mTile->GetChannelPatchFlags(true).GetFlags(), (QList<UBYTE> { 0, 4, 0, 0, 0, 0 }));
        library.Choose(QStringLiteral("shared"), LIBRARY_LOCATION_INTERNAL);
        library.mTile->RecallButtonClicked();
        library.Work();
        // The shared delay is set once and the channel's own delay not at all, so the row goes to
        // one of them, never to both.
        QCOMPARE(library.Sets(QStringLiteral("Input Delay")), 1);
        QCOMPARE(library.Sets(library.Slot(SLOT_INPUT, 9)->GetDelayAudioObjectName()), 0);
        // A row past the last kind is reported and recalls nothing; the others are recalled.
        library.mReports.Clear();
        library.Choose(QStringLiteral("tenth"), LIBRARY_LOCATION_INTERNAL);
        library.mTile->RecallButtonClicked();
        library.Work();
        QVERIFY(library.mReports.HasError(QStringLiteral("Unhandeled eInputChannelLibraryObjects in GetInputLibraryObjectName")));
        // One set from "shared" and one from "tenth", so the unknown row has not stopped the
        // recall of the others.
        QCOMPARE(library.Sets(library.Slot(SLOT_INPUT, 9)->GetPEQAudioObjectName()), 2);
    }
};

VX_TEST_CLASS(tst_ChannelLibraryForm)
} // namespace tst_channellibraryform
#include "tst_channellibraryform.moc"
