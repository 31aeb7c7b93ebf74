// The USB audio page over a fake player, a temporary drive, a stand-in recorder program and the
// test's free space and clock: transport and player states, the file list with Delete and Rename,
// recording with its disk-space watch, and the page's tree, sockets, record-source meters and
// Assign buttons.
#include "support/testregistry.h"
#include "ui/devicestatus/devicestatusnotification.h"
#include "touchscreen/forms/usbaudio/usbaudiotesthelpers.h"
#include "touchscreen/setup/setuptesthelpers.h"

#include "console/channels/channel.h"
#include "console/channels/channelmanager.h"
#include "net/files/preferencesmanager.h"
#include "net/identity/quorldevicestatusrepeater.h"
#include "net/records/meteringutility.h"
#include "net/services/ownfiles.h"
#include "support/fakemodelobject.h"
#include "ui/devicestatus/quorldevicestatusdriver.h"
#include "ui/keyboards/keyboardform.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/framework/popupmessage.h"
#include "ui/lists/listboxwidget.h"
#include "ui/meters/meterwidget.h"
#include "ui/routing/socketwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_usbaudiomanagerform.h"

#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

namespace tst_usbaudiomanagerform {

using usbaudiotest::sRig;

// Stop, Play and Pause as "100", "010", "001".
QString Transport(cUSBAudioManagerForm* page)
{
    // The three states are joined into one string so that a single comparison covers the whole
    // transport and a failure prints all three buttons at once.
    const Ui::cUSBAudioManagerForm& ui = *page->GetUi();
    return QString::number(ui.mStopTrackButton->GetState()) + QString::number(ui.mPlayTrackButton->GetState()) +
           QString::number(ui.mPauseTrackButton->GetState());
}

// Tests pass GetDisplayedPopup() straight in and look for a fragment of the text, so a popup is
// told by its wording and not by its type.
QString Shown(const cPopupMessage* popup)
{
    return setuptest::PopupText(popup);
}

// Apart from the _data functions, each slot builds its own sRig, so files, player calls and
// reports do not carry over from one test to the next. The slots mostly call the page's handlers
// directly instead of clicking, and drive time by hand through RecordTick, RecordStartCheck and
// the rig's clock. What needs the event loop or the recorder process is waited for with QTRY
// macros or QProcess waits.
class tst_USBAudioManagerForm : public QObject
{
    Q_OBJECT

private slots:
    // Inside the class this slot's name hides the free function Transport, which is why the calls
    // below are qualified with the namespace.
    void Transport()
    {
        sRig rig;
        cUSBAudioManagerForm* page = rig.Make();
        // The spy is attached before the first press, so the count checked near the end covers the
        // whole sequence.
        QSignalSpy states(page, &cUSBAudioManagerForm::PlayingUSBAudioStateChange);
        // No selection: Play does nothing.
        page->PlayButtonPressed();
        // The handler is called directly, past the disabled button, so this checks the handler's
        // own guard as well as the button's state.
        QVERIFY(rig.mPlayer->mCalls.isEmpty());
        QVERIFY(!page->GetUi()->mPlayTrackButton->isEnabled());
        for (const char* name : { "a.wav", "b.wav", "c.wav" })
            QVERIFY(rig.Write(QString::fromLatin1(name)));
        // The page was made over an empty drive. The three files were written afterwards, so the
        // list is read again before any row is used.
        page->RefreshUSBAudioFileList();
        cListboxWidget* list = page->GetUi()->mUSBAudioFilesList;
        QCOMPARE(list->GetItemCount(), 3);
        QCOMPARE(tst_usbaudiomanagerform::Transport(page), QStringLiteral("100"));

        // Forward when stopped moves only the selection, never past the last row.
        list->SelectIndex(0);
        // Three presses from row 0 go 0, 1, 2 and then stay at 2, the last of three rows. The
        // player must not be called, since nothing is playing.
        page->ForwardButtonPressed();
        page->ForwardButtonPressed();
        page->ForwardButtonPressed();
        QCOMPARE(list->GetSelectedIndex(), 2);
        QVERIFY(rig.mPlayer->mCalls.isEmpty());

        list->SelectIndex(1);
        page->PlayButtonPressed();
        // The source must be set before play, and the order of the recorded calls proves it. The
        // fake player logs the bare file name, while GetPlayingFilePath() below gives the full
        // path.
        QCOMPARE(rig.mPlayer->mCalls, QStringList({ "source b.wav", "play" }));
        QCOMPARE(page->GetCurrentTrackIndex(), 1);
        QCOMPARE(tst_usbaudiomanagerform::Transport(page), QStringLiteral("010"));
        QCOMPARE(page->GetPlayingFilePath(), rig.mDrive + "b.wav");

        // A paused file resumes; a stopped one starts again from its source.
        rig.mPlayer->mCalls.clear();
        page->PauseButtonPressed();
        QCOMPARE(tst_usbaudiomanagerform::Transport(page), QStringLiteral("001"));
        QCOMPARE(page->GetPausedFilePath(), rig.mDrive + "b.wav");
        page->PlayButtonPressed();
        page->StopButtonPressed();
        page->PlayButtonPressed();
        // Traced from the cleared log: Pause gives "pause", the next Play gives only "play"
        // because the source is still loaded, and Play after Stop gives "source b.wav" and "play"
        // again.
        QCOMPARE(rig.mPlayer->mCalls, QStringList({ "pause", "play", "stop", "source b.wav", "play" }));

        // Error leaves all three off; the states reach the toolbar's signal.
        rig.mPlayer->SetState(USB_AUDIO_ERROR);
        QCOMPARE(tst_usbaudiomanagerform::Transport(page), QStringLiteral("000"));
        // Play, Pause, Play, Stop, Play and the error make six changes. Asking for at least five
        // keeps the check off the exact number of signals, while the last one must still be the
        // error.
        QVERIFY(states.count() >= 5);
        QCOMPARE(states.last().at(0).value<eUSBAudioPlayState>(), USB_AUDIO_ERROR);

        // The position is in milliseconds: 3725000 ms is 3725 s, which is 3600 + 120 + 5, so one
        // hour, two minutes and five seconds.
        page->Tick(3725000);
        QCOMPARE(page->GetUi()->mPlaybackPositionLabel->text(), QStringLiteral("01:02:05"));
    }

    void StatesReachTheSouthToolbar()
    {
        sRig rig;
        // What the toolbar's indicators link to.
        vxtest::cFakeModelObject mixer("AutoMicMixer", 0x100);
        cQuorlDeviceStatusRepeater devices { cQuorlDeviceStatusDriver::kRepeaterName };
        QWidget dialog;
        auto* toolbar = new cSouthToolbar(&dialog, &rig.mHost, false);
        // The toolbar is handed to the holder before the page is made, so the page's first play
        // state already has a toolbar to reach.
        rig.mHolder->SetSouthToolbar(toolbar);
        rig.LogIn(true);
        // The image is read from the indicators later on, so the test stops here if the login did
        // not lead to their being built.
        QVERIFY(toolbar->AreIndicatorsBuilt());
        QVERIFY(rig.Write("a.wav"));
        cUSBAudioManagerForm* page = rig.Make();
        // The test selects no row itself. As Play without a selection does nothing, this also
        // shows that the page made over a drive with one file has that file selected.
        page->PlayButtonPressed();
        QCOMPARE(toolbar->GetUSBAudioImage(), cSouthToolbar::USB_IMAGE_PLAYING);
        page->StopButtonPressed();
        QCOMPARE(toolbar->GetUSBAudioImage(), cSouthToolbar::USB_IMAGE_IDLE);
        // Teardown order matters. The page goes first, while the toolbar it reports to still
        // exists, and the rig's plain page pointer is cleared so that it does not dangle. The
        // holder then drops the toolbar, because dialog is declared after rig and is destroyed
        // before it, taking the toolbar along.
        rig.mFormHolder.reset();
        rig.mPage = nullptr;
        rig.mHolder->SetSouthToolbar(nullptr);
    }

    void PlayNextAndRepeatExcludeEachOther()
    {
        sRig rig;
        QVERIFY(rig.Write("a.wav") && rig.Write("b.wav"));
        cUSBAudioManagerForm* page = rig.Make();
        cPreferencesManager* preferences = rig.mHolder->GetPreferencesManager();
        page->GetUi()->mUSBAudioFilesList->SelectIndex(0);
        page->PlayButtonPressed();

        // Setting the switch also writes the preference, so the two are checked together here and
        // again when Repeat turns it off.
        page->GetPlayNextTrackSwitch()->SetState(1);
        QVERIFY(preferences->GetUSBAudioAutoPlayNextTrack());
        // The next file is queued when the current one is about to finish: a.wav plays from row 0,
        // so row 1, b.wav, is queued. That also makes b.wav the current track for what follows.
        page->PlaybackAboutToFinish();
        QCOMPARE(rig.mPlayer->mQueued, rig.mDrive + "b.wav");
        page->GetRepeatTrackSwitch()->SetState(1);
        QCOMPARE(int(page->GetPlayNextTrackSwitch()->GetState()), 0);
        QVERIFY(!preferences->GetUSBAudioAutoPlayNextTrack());
        // Play-next switched off cleared the queue.
        QVERIFY(rig.mPlayer->mQueued.isEmpty());
        // With Repeat on, the current track is queued again. It is b.wav and not a.wav, because
        // the earlier queueing already moved the current track on to row 1.
        page->PlaybackAboutToFinish();
        QCOMPARE(rig.mPlayer->mQueued, rig.mDrive + "b.wav");
        page->GetPlayNextTrackSwitch()->SetState(1);
        QCOMPARE(int(page->GetRepeatTrackSwitch()->GetState()), 0);
        // Past the last row nothing is queued.
        rig.mPlayer->mQueued.clear();
        // Play-next is on again and the current track is b.wav on row 1 of two, so there is no
        // following row. The queue was emptied by hand first, as b.wav was still in it from the
        // repeat.
        page->PlaybackAboutToFinish();
        QVERIFY(rig.mPlayer->mQueued.isEmpty());
    }

    void FileList()
    {
        sRig rig;
        // The names cover each way in or out of the list: a.WAV is left out because the suffix is
        // matched by case, d.txt because it is no audio file, and files in subfolders are listed
        // with their path from the drive.
        for (const char* name : { "a.WAV", "b.flac", "c.mp3", "d.txt", "sub/e.wav", "VessmarkDravo/USBRecord/r.wav" })
            QVERIFY(rig.Write(QString::fromLatin1(name)));
        QVERIFY(rig.Write("f.wav", 1023));
        // The link points back at the drive itself. Following it would list the files again below
        // loop/, or never come to an end.
        QVERIFY(QFile::link(rig.mDrive, rig.mDrive + "loop"));
        cUSBAudioManagerForm* page = rig.Make();
        QCOMPARE(page->GetUi()->mUSBAudioFilesPanel->GetTitle(), QStringLiteral("USB Audio Files"));
        // Rows are expected in this order, with sub ahead of VessmarkDravo. A plain byte order
        // would put the capital V first. Later row numbers depend on it.
        QCOMPARE(rig.Listed(), QStringList({ "b.flac", "c.mp3", "f.wav", "sub/e.wav", "VessmarkDravo/USBRecord/r.wav" }));

        // The marker file lies one level above the drive folder, not on the drive. Once it exists,
        // the next read of the list drops c.mp3 and keeps the flac and wav files.
        QVERIFY(rig.Write("../remove_codecs"));
        page->RefreshUSBAudioFileList();
        QCOMPARE(rig.Listed(), QStringList({ "b.flac", "f.wav", "sub/e.wav", "VessmarkDravo/USBRecord/r.wav" }));

        cListboxWidget* list = page->GetUi()->mUSBAudioFilesList;
        // Row 1 is f.wav now that c.mp3 has left the list.
        list->SelectIndex(1);
        // The size is rounded down to whole kilobytes: f.wav was written with 1023 bytes, one
        // short of 1024, so it shows 0.
        QCOMPARE(page->GetUi()->mPlaybackFileSize->text(), QStringLiteral("Size: 0 KB"));
        QCOMPARE(page->GetUi()->mPlaybackFilePath->text(), QStringLiteral("Path: f.wav"));

        // Playing refuses Delete and Rename; paused does not.
        page->PlayButtonPressed();
        page->DeleteButtonPressed();
        QVERIFY(Shown(page->GetDisplayedPopup()).contains("File is currently in use"));
        page->GetDisplayedPopup()->Close();
        page->ReNameButtonPressed();
        QVERIFY(Shown(page->GetDisplayedPopup()).contains("File is currently in use"));
        // The refusal must come before the keyboard is made, so no keyboard may exist at this
        // point.
        QVERIFY(page->GetRenameKeyboard() == nullptr);
        page->GetDisplayedPopup()->Close();
        page->PauseButtonPressed();
        page->ReNameButtonPressed();
        QVERIFY(page->GetRenameKeyboard() != nullptr && page->GetRenameKeyboard()->IsOpen());
        // The keyboard offers the name without its suffix. The suffix is put back when the file is
        // renamed, and a space becomes an underscore, so "new take" gives new_take.wav.
        QCOMPARE(page->GetRenameKeyboard()->GetText(), QStringLiteral("f"));
        page->RenameSelectedFile(QStringLiteral("new take"));
        QVERIFY(QFile::exists(rig.mDrive + "new_take.wav"));
        QVERIFY(!QFile::exists(rig.mDrive + "f.wav"));
        // A name that leaves the folder is refused.
        list->SelectIndex(0);
        page->ReNameButtonPressed();
        page->RenameSelectedFile(QStringLiteral("../up"));
        // The old file must still be in its place: "../up" would have put it in the folder above
        // the drive.
        QVERIFY(QFile::exists(rig.mDrive + "b.flac"));
        QVERIFY(Shown(page->GetDisplayedPopup()).contains("Error encountered while renaming"));
        page->GetDisplayedPopup()->Close();

        page->DeleteButtonPressed();
        QVERIFY(Shown(page->GetDisplayedPopup()).contains("Delete audio file."));
        // Result 0 is the answer that goes ahead. RecordingNames passes 1 to answer No.
        page->ActionPopupResult(page->GetDisplayedPopup(), eMessageResult(0));
        QVERIFY(!QFile::exists(rig.mDrive + "b.flac"));

        // Only the record folder.
        page->SelectedDisplayButtonChanged(page->GetShowRecordedFilesSwitch());
        QCOMPARE(rig.Listed(), QStringList({ "VessmarkDravo/USBRecord/r.wav" }));
        // In this view the path label counts from the record folder, so it shows r.wav alone,
        // while the list entry keeps its path from the drive.
        QCOMPARE(page->GetUi()->mPlaybackFilePath->text(), QStringLiteral("Path: r.wav"));
        page->SelectedDisplayButtonChanged(page->GetShowPlaybackFilesSwitch());
        // Nothing in this test wrote to USBPlayback, so it is the page that made the folder when
        // the playback view was chosen. Being new, it lists nothing.
        QVERIFY(QDir(rig.mDrive + "VessmarkDravo/USBPlayback").exists());
        QVERIFY(rig.Listed().isEmpty());
    }

    // A file named in bytes the local 8-bit encoding cannot read ("Take\xE9.wav") reads back as
    // "Take\uFFFD.wav", another file's name: it is not listed, so that no play, delete or rename of
    // it reaches that other file; the other is listed once and deleted alone.
    void aFileWhoseNameDoesNotLeadBackIsNotListed()
    {
        sRig rig;
        // U+FFFD is an ordinary character for a file name and can be written and read back
        // unchanged, unlike the lone byte used below.
        const QString lookalike = QStringLiteral(u"Take\uFFFD.wav");
        QVERIFY(rig.Write(lookalike));
        // The path is built from bytes, since a QString cannot carry the lone byte through
        // unchanged. Only the drive part goes through encodeName. The escape ends at the dot,
        // which is no hex digit.
        const QByteArray unreadable = QFile::encodeName(rig.mDrive) + QByteArray("Take\xE9.wav");
        // O_EXCL makes the call fail if the file is already there, so success proves that the two
        // names are two separate files on disk.
        const int descriptor = ::open(unreadable.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        QVERIFY(descriptor >= 0);
        ::close(descriptor);
        cUSBAudioManagerForm* page = rig.Make();
        // Two files are on the drive and one row is expected. Two equal rows would mean that the
        // unreadable name had been listed under the other file's name.
        QCOMPARE(rig.Listed(), QStringList({ lookalike }));
        page->GetUi()->mUSBAudioFilesList->SelectIndex(0);
        page->DeleteButtonPressed();
        page->ActionPopupResult(page->GetDisplayedPopup(), eMessageResult(0));
        QVERIFY(!QFile::exists(rig.mDrive + lookalike));
        // access returns 0 when the file exists: the delete took the listed file and left this
        // one.
        QCOMPARE(::access(unreadable.constData(), F_OK), 0);
        // The temporary folder is removed by names read back, which cannot reach this one.
        QCOMPARE(::unlink(unreadable.constData()), 0);
    }

    void RecordingNames_data()
    {
        // Each row pairs what is typed with the file expected in the record folder. A space
        // becomes an underscore, a typed .wav is not doubled, and the suffix is compared by case,
        // so x.WAV still gets .wav added.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("file");
        QTest::newRow("space") << "my take" << "my_take.wav";
        QTest::newRow("wav") << "x.wav" << "x.wav";
        QTest::newRow("WAV") << "x.WAV" << "x.WAV.wav";
    }
    void RecordingNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, file);
        sRig rig;
        cUSBAudioManagerForm* page = rig.Make(rig.WritingRecorder());
        QSignalSpy running(page, &cUSBAudioManagerForm::RecordingUSBAudioStateChange);
        page->RecordButtonPressed();
        QVERIFY(page->GetRecordKeyboard() != nullptr && page->GetRecordKeyboard()->IsOpen());
        page->GetRecordKeyboard()->SetText(typed);
        page->KeyboardResult(page->GetRecordKeyboard(), eMessageResult(0));
        const QString path = rig.mDrive + "VessmarkDravo/USBRecord/" + file;
        // The target path is known as soon as the name is accepted, before the process has been
        // seen to start.
        QCOMPARE(page->GetRecordFilePath(), path);
        QVERIFY(page->GetRecordProcess()->waitForStarted(5000));
        // RecordStartCheck takes the recording as begun once the file holds data. Waiting for that
        // first means one check is enough to give exactly one Running signal.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > 0, 5000);
        page->RecordStartCheck();
        QCOMPARE(running.count(), 1);
        QCOMPARE(running.last().at(0).value<QProcess::ProcessState>(), QProcess::Running);
        QCOMPARE(int(page->GetUi()->mStartStopRecording->GetState()), 1);
        // The file being recorded is hidden.
        page->RefreshUSBAudioFileList();
        QVERIFY(!rig.Listed().contains("VessmarkDravo/USBRecord/" + file));
        // Record again stops the recording; the button goes off at once and stays off.
        page->RecordButtonPressed();
        // This is read straight after the press, before the process is known to have ended. It is
        // read again after the end, as the late signal must not light the button once more.
        QCOMPARE(int(page->GetUi()->mStartStopRecording->GetState()), 0);
        QTRY_COMPARE(page->GetRecordProcess()->state(), QProcess::NotRunning);
        // The process can already be over while the page's own signal is still on its way, so this
        // is waited for separately.
        QTRY_COMPARE(running.last().at(0).value<QProcess::ProcessState>(), QProcess::NotRunning);
        QCOMPARE(int(page->GetUi()->mStartStopRecording->GetState()), 0);
        // The test asks for no refresh here: the page reads the list again by itself when the
        // recording ends, and the file is no longer hidden.
        QVERIFY(rig.Listed().contains("VessmarkDravo/USBRecord/" + file));

        // The same name again asks first; No starts nothing.
        page->StartRecording(typed);
        // The file from the first recording is now on the drive, so the same typed name leads to
        // the same path and the question must come before the recorder is started.
        QVERIFY(Shown(page->GetDisplayedPopup()).contains("Overwrite existing file."));
        page->ActionPopupResult(page->GetDisplayedPopup(), eMessageResult(1));
        QCOMPARE(page->GetRecordProcess()->state(), QProcess::NotRunning);
        // Answering No must also leave no file name in the status line, which would look like a
        // running recording.
        QVERIFY(page->GetUi()->mRecordingStatus->text().isEmpty());
    }

    void RecordingFailures()
    {
        sRig rig;
        cUSBAudioManagerForm* page = rig.Make(rig.SilentRecorder());
        page->StartRecording(QString());
        // An empty name is refused with a popup of its own and must be closed before the next
        // attempt.
        QVERIFY(Shown(page->GetDisplayedPopup()).contains("Please enter a name"));
        page->GetDisplayedPopup()->Close();
        page->StartRecording(QStringLiteral("never"));
        QVERIFY(page->GetRecordProcess()->waitForStarted(5000));
        // This stops one short of the limit. After kStartChecks - 1 checks without data nothing
        // may be reported yet, and the very next check reports the failure.
        for (int check = 0; check < cUSBAudioManagerForm::kStartChecks - 1; ++check)
            page->RecordStartCheck();
        QVERIFY(!rig.mReports.HasError("File could not be recorded"));
        page->RecordStartCheck();
        QVERIFY(rig.mReports.HasError("File could not be recorded"));
        // Giving up also ends the recorder, which had started properly and would otherwise keep
        // running.
        QTRY_COMPARE(page->GetRecordProcess()->state(), QProcess::NotRunning);
        // Nothing was recorded: no empty file is left to list.
        QVERIFY(!QFile::exists(rig.mDrive + "VessmarkDravo/USBRecord/never.wav"));
    }

    // A recorder that ends without being asked (a failed device, a crash) ends the recording on
    // the page as well: nothing keeps counting or shows a recording that no longer runs.
    void RecorderEndingByItself()
    {
        sRig rig;
        // The script gets the target path as its first argument, creates an empty file there and
        // exits with code 3, so the recording fails without the page having asked for an end.
        cUSBAudioManagerForm* page = rig.Make(rig.Recorder(QStringLiteral("quitter"), ": > \"$1\"\nexit 3\n"));
        QSignalSpy running(page, &cUSBAudioManagerForm::RecordingUSBAudioStateChange);
        page->StartRecording(QStringLiteral("short"));
        // The status line names the file as soon as the recording is started. No start check has
        // run at this point.
        QCOMPARE(page->GetUi()->mRecordingStatus->text(), QStringLiteral("Recording: short.wav"));
        QTRY_COMPARE(page->GetRecordProcess()->state(), QProcess::NotRunning);
        // The emptiness test comes first because last() must not be called on an empty list. The
        // condition is evaluated repeatedly until the signal has arrived.
        QTRY_VERIFY(!running.isEmpty() && running.last().at(0).value<QProcess::ProcessState>() == QProcess::NotRunning);
        QVERIFY(page->GetUi()->mRecordingStatus->text().isEmpty());
        QCOMPARE(int(page->GetUi()->mStartStopRecording->GetState()), 0);
        QVERIFY(rig.mReports.HasError("USB Record ended by the recorder"));
        // The file is listed even though the script put no data in it.
        QVERIFY(rig.Listed().contains("VessmarkDravo/USBRecord/short.wav"));
        // Record opens the name keyboard again rather than stopping a recording that is gone.
        page->RecordButtonPressed();
        QVERIFY(page->GetRecordKeyboard()->IsOpen());
    }

    // Delete and Rename act on the file they were asked for, also when the selection has moved on
    // meanwhile (play-next moves it when a track ends).
    void DeleteAndRenameKeepTheirFile()
    {
        sRig rig;
        // The drive holds a.wav to d.wav on rows 0 to 3. The helper can return null, so the
        // pointer is checked before use.
        cUSBAudioManagerForm* page = rig.MakeOverFourFiles();
        QVERIFY(page != nullptr);
        cListboxWidget* list = page->GetUi()->mUSBAudioFilesList;
        list->SelectIndex(0);
        page->PlayButtonPressed();
        page->GetPlayNextTrackSwitch()->SetState(1);

        list->SelectIndex(1);
        page->DeleteButtonPressed();
        QVERIFY(Shown(page->GetDisplayedPopup()).contains("Delete audio file."));
        page->PlaybackAboutToFinish();
        // The question was asked for b.wav on row 1 and the selection now stands on c.wav. An
        // answer taken from the selection would delete the wrong file, which the two checks on
        // b.wav and c.wav below would show.
        QCOMPARE(list->GetSelectedIndex(), 2);
        // The answer is given through the popup itself, so its connection to the page is tested
        // too, and not only the page's handler.
        page->GetDisplayedPopup()->ReportPositiveAction();
        QVERIFY(!QFile::exists(rig.mDrive + "b.wav"));
        QVERIFY(QFile::exists(rig.mDrive + "c.wav"));

        // a.wav plays on; d.wav asked for, the selection moves to c.wav.
        list->SelectIndex(2);
        page->ReNameButtonPressed();
        // After the delete the rows are a.wav, c.wav and d.wav, so row 2 is d.wav and the keyboard
        // starts with "d".
        QCOMPARE(page->GetRenameKeyboard()->GetText(), QStringLiteral("d"));
        list->SelectIndex(1);
        page->GetRenameKeyboard()->SetText(QStringLiteral("renamed"));
        // The selection is on c.wav by now. The new name must go to d.wav, the file the keyboard
        // was opened for.
        page->KeyboardResult(page->GetRenameKeyboard(), eMessageResult(0));
        QVERIFY(QFile::exists(rig.mDrive + "renamed.wav"));
        QVERIFY(!QFile::exists(rig.mDrive + "d.wav"));
        QVERIFY(QFile::exists(rig.mDrive + "c.wav"));

        // A file that started playing while the question was open is refused.
        QCOMPARE(rig.Listed(), QStringList({ "a.wav", "c.wav", "renamed.wav" }));
        list->SelectIndex(1);
        page->DeleteButtonPressed();
        // The question is kept in a variable because GetDisplayedPopup() returns the refusal that
        // follows once it has been answered.
        cPopupMessage* question = page->GetDisplayedPopup();
        list->SelectIndex(1);
        page->PlayButtonPressed();
        QCOMPARE(page->GetPlayingFilePath(), rig.mDrive + "c.wav");
        // The in-use check made when Delete was pressed no longer holds, as c.wav was started
        // since. The page therefore has to check again when the answer comes.
        question->ReportPositiveAction();
        QVERIFY(QFile::exists(rig.mDrive + "c.wav"));
        QVERIFY(Shown(page->GetDisplayedPopup()).contains("File is currently in use"));
        page->GetDisplayedPopup()->Close();

        // The drive goes and comes back while the question and the keyboard are open: their
        // answers change nothing on it.
        page->StopButtonPressed();
        // Row 2 is renamed.wav, which is not playing, so the question is asked and not refused.
        list->SelectIndex(2);
        page->DeleteButtonPressed();
        question = page->GetDisplayedPopup();
        QVERIFY(Shown(question).contains("Delete audio file."));
        cFileManager::Instance()->ClearUSBPaths();
        // The removal has to reach the page before the paths are set again. Without this step the
        // page might see only a drive that is present throughout.
        rig.Deliver();
        cFileManager::Instance()->SetUSBPaths(rig.mDrive, rig.mDrive);
        QTRY_VERIFY_WITH_TIMEOUT(cFileManager::Instance()->IsUSBPresent(), 5000);
        // The same path is present again and renamed.wav is on it, so the existence of the file
        // cannot tell the page that the question is out of date. It has to have dropped the
        // question at the removal.
        question->ReportPositiveAction();
        page->ReNameButtonPressed();
        cFileManager::Instance()->ClearUSBPaths();
        rig.Deliver();
        cFileManager::Instance()->SetUSBPaths(rig.mDrive, rig.mDrive);
        QTRY_VERIFY_WITH_TIMEOUT(cFileManager::Instance()->IsUSBPresent(), 5000);
        page->GetRenameKeyboard()->SetText(QStringLiteral("other"));
        page->KeyboardResult(page->GetRenameKeyboard(), eMessageResult(0));
        // Both late answers must have had no effect, so the list is the same three files as before
        // the drive went.
        QCOMPARE(rig.Listed(), QStringList({ "a.wav", "c.wav", "renamed.wav" }));
    }

    // The playing file keeps its place for Forward, Back and play-next when the list is rebuilt
    // around it (a file before it deleted).
    void PlayingTrackFollowsTheList()
    {
        sRig rig;
        cUSBAudioManagerForm* page = rig.MakeOverFourFiles();
        QVERIFY(page != nullptr);
        cListboxWidget* list = page->GetUi()->mUSBAudioFilesList;
        // c.wav plays from row 2, and then a.wav on row 0 is deleted, which shifts the rows behind
        // it up by one.
        list->SelectIndex(2);
        page->PlayButtonPressed();
        list->SelectIndex(0);
        page->DeleteButtonPressed();
        page->GetDisplayedPopup()->ReportPositiveAction();
        QCOMPARE(rig.Listed(), QStringList({ "b.wav", "c.wav", "d.wav" }));
        // The track's index follows the file from row 2 to row 1. Had it stayed at 2, Forward
        // would take the last row as current and never reach d.wav.
        QCOMPARE(page->GetCurrentTrackIndex(), 1);
        page->ForwardButtonPressed();
        QCOMPARE(page->GetPlayingFilePath(), rig.mDrive + "d.wav");
        QCOMPARE(list->GetSelectedIndex(), 2);

        // Once play-next has queued the following file, a rebuilt list keeps that one's row.
        list->SelectIndex(0);
        page->PlayButtonPressed();
        page->GetPlayNextTrackSwitch()->SetState(1);
        // b.wav plays from row 0 and c.wav on row 1 is queued. From here on c.wav counts as the
        // current track, so the rebuilt list must give index 1 and not 0.
        page->PlaybackAboutToFinish();
        QCOMPARE(rig.mPlayer->mQueued, rig.mDrive + "c.wav");
        page->RefreshUSBAudioFileList();
        QCOMPARE(page->GetCurrentTrackIndex(), 1);
    }

    // Preferences taken from a loaded show that name other files to show: the list follows the
    // option that is lit.
    void RestoredPreferencesChooseTheList()
    {
        sRig rig;
        QVERIFY(rig.Write("a.wav") && rig.Write("VessmarkDravo/USBRecord/r.wav"));
        cPreferencesManager* preferences = rig.mHolder->GetPreferencesManager();
        // The flags are set before the page is made, so it starts with all files shown. They are
        // three separate flags, and nothing in the preferences keeps just one of them on, as the
        // steps below show.
        preferences->SetShowAllUSBAudioFiles(true);
        preferences->SetShowPlaybackUSBAudioFiles(false);
        preferences->SetShowRecordedUSBAudioFiles(false);
        cUSBAudioManagerForm* page = rig.Make();
        QCOMPARE(rig.Listed(), QStringList({ "a.wav", "VessmarkDravo/USBRecord/r.wav" }));
        // A restore announces each changed flag as it reads it.
        preferences->SetShowAllUSBAudioFiles(false);
        // At this announcement none of the three flags is set: all files was just cleared, and
        // recorded files is not set until the next step. The page must get through this state
        // without the unhandled-refresh error checked below.
        emit preferences->USBAudioTrackPrefChange();
        preferences->SetShowRecordedUSBAudioFiles(true);
        emit preferences->USBAudioTrackPrefChange();
        QCOMPARE(int(page->GetShowRecordedFilesSwitch()->GetState()), 1);
        // The switch is compared at once but the list is waited for, as the list may be read again
        // only after both announcements have come in.
        QTRY_COMPARE(rig.Listed(), QStringList({ "VessmarkDravo/USBRecord/r.wav" }));
        QVERIFY(!rig.mReports.HasError("Unhandled RefreshUSBAudioFileList"));
        // Choosing all files again lights that option alone.
        emit page->GetShowAllFilesSwitch()->Pressed();
        // The switch is worked through its own signals, pressed and then released, so the page's
        // connections to it are tested along with the handler.
        emit page->GetShowAllFilesSwitch()->Released();
        QCOMPARE(int(page->GetShowAllFilesSwitch()->GetState()), 1);
        QCOMPARE(int(page->GetShowRecordedFilesSwitch()->GetState()), 0);
        QCOMPARE(rig.Listed(), QStringList({ "a.wav", "VessmarkDravo/USBRecord/r.wav" }));
    }

    // A folder of the drive swapped for a link to an outside folder after the plug, before the
    // probe sees it: reading the list, Delete, Rename and Record reach nothing outside (nothing
    // listed from there, nothing written, removed or renamed there); once the probe sees the link
    // the page shows the drive unplugged.
    void aFolderSwappedForALinkAfterThePlugIsNotFollowed_data()
    {
        // Each row names the folder that is swapped and the operation tried on it. Delete and
        // rename need a file selected in one of the two subfolders, while list and record are also
        // tried with the parent folder swapped, where the link sits higher up in the path.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("operation");
        QTest::newRow("play list, playback folder") << "VessmarkDravo/USBPlayback" << "list";
        QTest::newRow("play list, record folder") << "VessmarkDravo/USBRecord" << "list";
        QTest::newRow("play list, the drive's folder") << "VessmarkDravo" << "list";
        QTest::newRow("delete, playback folder") << "VessmarkDravo/USBPlayback" << "delete";
        QTest::newRow("delete, record folder") << "VessmarkDravo/USBRecord" << "delete";
        QTest::newRow("rename, playback folder") << "VessmarkDravo/USBPlayback" << "rename";
        QTest::newRow("rename, record folder") << "VessmarkDravo/USBRecord" << "rename";
        QTest::newRow("record, record folder") << "VessmarkDravo/USBRecord" << "record";
        QTest::newRow("record, the drive's folder") << "VessmarkDravo" << "record";
    }
    void aFolderSwappedForALinkAfterThePlugIsNotFollowed()
    {
        QFETCH(QString, folder);
        QFETCH(QString, operation);
        // Refusals noted before this row are dropped, as the counts below must cover this row
        // alone.
        ResetOwnFileRefusals();
        sRig rig;
        QVERIFY(rig.Write("VessmarkDravo/USBPlayback/p.wav") && rig.Write("VessmarkDravo/USBRecord/r.wav"));
        // A recorder that begins its file and ends.
        cUSBAudioManagerForm* page = rig.Make(rig.Recorder(QStringLiteral("brief"), "printf RIFF > \"$1\"\n"));
        // The parent folder counts as playback here, so its rows use p.wav and the playback view.
        const bool playback = folder.endsWith(QLatin1String("USBPlayback")) || folder == QLatin1String("VessmarkDravo");
        cSwitchWidget* shown = playback ? page->GetShowPlaybackFilesSwitch() : page->GetShowRecordedFilesSwitch();
        // The list shows the folder's file, selected (for the list read: all files until then).
        page->SelectedDisplayButtonChanged(operation == QLatin1String("list") ? page->GetShowAllFilesSwitch() : shown);
        const QString file = playback ? QStringLiteral("p.wav") : QStringLiteral("r.wav");
        // For a subfolder the entry is the folder plus the file, as in
        // VessmarkDravo/USBRecord/r.wav. For the parent folder the playback file is named in full.
        const qsizetype row = rig.Listed().indexOf(QFileInfo(folder).fileName() == QLatin1String("VessmarkDravo")
                                                       ? QStringLiteral("VessmarkDravo/USBPlayback/p.wav")
                                                       : folder + QLatin1Char('/') + file);
        // indexOf gives -1 for a missing entry, and selecting that would leave the operation
        // without a file to act on.
        QVERIFY(row >= 0);
        page->GetUi()->mUSBAudioFilesList->SelectIndex(int(row));

        // The outside folder looks like the one it stands in for (the drive's own folder: empty).
        const QString outside = rig.mFolder.path() + QStringLiteral("/outside");
        QVERIFY(QDir().mkpath(outside));
        // The outside folder gets a file of the same name, so a delete or rename that followed the
        // link would find something to change and the snapshot would show it.
        if (folder != QLatin1String("VessmarkDravo"))
            QVERIFY(QFile::copy(rig.mDrive + folder + QLatin1Char('/') + file, outside + QLatin1Char('/') + file));
        // The snapshot is taken before the link exists and compared twice: after the operation and
        // again once the probe has seen the link.
        const QMap<QString, QByteArray> before = vxtest::SnapshotTree(outside);
        const QString linked = rig.mDrive + folder;
        // The real folder is moved aside under another name, as the link needs its old name and
        // link does not replace an existing entry.
        QVERIFY(QFile::rename(linked, linked + QStringLiteral(".real")));
        QVERIFY(QFile::link(outside, linked));

        // No event is taken in between: the probe has not looked again.
        if (operation == QLatin1String("list")) {
            // Changing from all files to the folder's own view makes the page read the swapped
            // folder anew.
            page->SelectedDisplayButtonChanged(shown);
        } else if (operation == QLatin1String("delete")) {
            page->DeleteButtonPressed();
            page->ActionPopupResult(page->GetDisplayedPopup(), eMessageResult(0));
        } else if (operation == QLatin1String("rename")) {
            page->ReNameButtonPressed();
            // A rename that followed the link would leave moved.wav in the outside folder and take
            // the old name away.
            page->RenameSelectedFile(QStringLiteral("moved"));
        } else {
            page->StartRecording(QStringLiteral("take"));
            // A recorder started is waited for here, without taking an event.
            page->GetRecordProcess()->waitForFinished(5000);
        }
        // This is the main check: whatever the operation reported, the outside folder holds the
        // same names and contents as before.
        QCOMPARE(vxtest::SnapshotTree(outside), before);
        // Each refusal said as the page says a failure.
        if (operation == QLatin1String("list"))
            QCOMPARE(rig.Listed(), QStringList());
        else if (operation == QLatin1String("delete"))
            QVERIFY(rig.mReports.HasError("Error Removing USB Audio File"));
        else if (operation == QLatin1String("rename"))
            QVERIFY(Shown(page->GetDisplayedPopup()).contains("Error encountered while renaming"));
        else
            QVERIFY(rig.mReports.HasError("File could not be recorded"));
        // An action the link refused says so once (a list read says nothing: the probe will).
        QVERIFY(TakeOwnFileRefusals().filter(QStringLiteral(" is a link to ") + outside).size() <= 1);

        // The probe sees the link and says it: the drive is not used.
        QTRY_COMPARE_WITH_TIMEOUT(page->GetUi()->mUSBAudioFilesPanel->GetTitle(), QStringLiteral("USB - Unplugged"),
                                  10 * cFileManager::kUSBProbeIntervalMs);
        // The probe's message is counted apart from the operation's own refusals and must appear
        // exactly once, however many probe rounds fitted into the wait.
        QCOMPARE(TakeOwnFileRefusals().filter(QStringLiteral("The USB folder ") + linked).size(), 1);
        QCOMPARE(rig.Listed(), QStringList());
        QVERIFY(!page->GetUi()->mStartStopRecording->isEnabled());
        QCOMPARE(vxtest::SnapshotTree(outside), before);
        // The refusals are cleared at the end as well, so that a later test does not find this
        // row's messages.
        ResetOwnFileRefusals();
    }

    void NoRecorderProgram()
    {
        sRig rig;
        // Make is called without a recorder here. The drive is dealt with first, so that the
        // missing drive and the missing recorder give separate errors.
        cUSBAudioManagerForm* page = rig.Make();
        // A name typed while the drive went away makes nothing where the drive's folder was.
        cFileManager::Instance()->SetUSBPaths(rig.mDrive + QStringLiteral("gone"), rig.mDrive);
        rig.Deliver();
        QVERIFY(!cFileManager::Instance()->IsUSBPresent());
        // StartRecording is called directly, as it is when a name is confirmed on a keyboard that
        // was opened while the drive was still there.
        page->StartRecording(QStringLiteral("late"));
        QVERIFY(rig.mReports.HasError("USB Key removed During Record"));
        // The folder for recordings is normally made on the drive when needed. With the drive
        // gone, making it would leave a plain folder behind at the old place.
        QVERIFY(!QDir(rig.mDrive + QStringLiteral("VessmarkDravo/USBRecord")).exists());
        cFileManager::Instance()->SetUSBPaths(rig.mDrive, rig.mDrive);
        QTRY_VERIFY_WITH_TIMEOUT(cFileManager::Instance()->IsUSBPresent(), 5000);
        page->StartRecording(QStringLiteral("x"));
        QVERIFY(rig.mReports.HasError("No Platform Record Support"));
        // With no program to run, the process must not have been started at all.
        QCOMPARE(page->GetRecordProcess()->state(), QProcess::NotRunning);
    }

    void DiskSpaceAndTime()
    {
        sRig rig;
        // Outside a recording a low drive raises nothing.
        rig.mFree = 3749;
        cUSBAudioManagerForm* page = rig.Make(rig.WritingRecorder());
        QSignalSpy space(page, &cUSBAudioManagerForm::RecordingUSBAudioDiskSpaceStateChange);
        // The argument says whether a recording is running. With false the state stays OK although
        // 3749 is low enough to end a recording further down.
        page->UpdateDiskSpace(false);
        QCOMPARE(page->GetDiskSpaceState(), USB_AUDIO_DISK_SPACE_OK);
        QCOMPARE(page->GetUi()->mUSBFreeSpaceProgressBar->value(), 50);

        // 56250 is the smallest amount that still counts as enough. At the 187.5 per second used
        // below it lasts 300 s, and the lower limit of 3750 lasts 20 s.
        rig.mFree = 56250;
        page->UpdateDiskSpace(false);
        page->StartRecording(QStringLiteral("long"));
        QVERIFY(page->GetRecordProcess()->waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(page->GetRecordFilePath()).size() > 0, 5000);
        page->RecordStartCheck();
        QTRY_VERIFY_WITH_TIMEOUT(page->GetRecordProcess()->bytesAvailable() > 0 ||
                                     (page->GetRecordProcess()->waitForReadyRead(100), true),
                                 5000);
        // Elapsed time comes from the rig's clock, not from the number of ticks, so moving the
        // clock by 5 s shows 00:00:05 after any number of ticks.
        rig.mNow = rig.mNow.addSecs(5);
        // Free space is looked at once in kDiskCheckTicks ticks, so running that many guarantees
        // one look at the amount just set.
        auto tenTicks = [&] {
            for (int tick = 0; tick < cUSBAudioManagerForm::kDiskCheckTicks; ++tick)
                page->RecordTick();
        };
        tenTicks();
        QCOMPARE(page->GetUi()->mRecordingTime->text(), QStringLiteral("Elapsed: 00:00:05"));
        QVERIFY(rig.mReports.HasError("USB Record Buffer Overrun Detected at 00:00:05"));
        QCOMPARE(space.count(), 0);
        // One below the limit must change the state, where 56250 did not. This gives the first
        // signal, one event and one notification.
        rig.mFree = 56249;
        tenTicks();
        QCOMPARE(space.count(), 1);
        QCOMPARE(page->GetDiskSpaceState(), USB_AUDIO_DISK_SPACE_LOW);
        QVERIFY(rig.mReports.Events().join(' ').contains("USB Record - Disk Space Low"));
        QCOMPARE(rig.mStatusList.GetTemporaryNotifications().size(), 1);
        QCOMPARE(rig.mStatusList.GetTemporaryNotifications().first()->GetText(), QStringLiteral("USB Record - Disk Space Low"));
        QCOMPARE(rig.mStatusList.GetCurrentStatus(), DEVICE_STATUS_INFORMATION);
        // A second look at the same low amount must not signal or notify again: only a change of
        // state is announced.
        tenTicks();
        QCOMPARE(space.count(), 1);
        QCOMPARE(rig.mStatusList.GetTemporaryNotifications().size(), 1);
        // (56249 - 3750) / 187.5 = 279 s of space left.
        QCOMPARE(page->GetUi()->mRecordTimeRemaining->text(), QStringLiteral("Remaining: 00:04:39"));
        // One below 3750 counts as empty during a recording, unlike at the start of this test. The
        // state changes a second time, the recorder is stopped and a popup says why.
        rig.mFree = 3749;
        tenTicks();
        QCOMPARE(space.count(), 2);
        QCOMPARE(page->GetDiskSpaceState(), USB_AUDIO_DISK_SPACE_EMPTY);
        QTRY_COMPARE(page->GetRecordProcess()->state(), QProcess::NotRunning);
        QCOMPARE(int(page->GetUi()->mStartStopRecording->GetState()), 0);
        QVERIFY(Shown(page->GetDisplayedPopup()).contains("No remaining space on USB Key"));
        page->GetDisplayedPopup()->Close();

        // Three hours end a recording.
        rig.mFree = 100000000;
        page->StartRecording(QStringLiteral("three hours"));
        QVERIFY(page->GetRecordProcess()->waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(page->GetRecordFilePath()).size() > 0, 5000);
        page->RecordStartCheck();
        // The large amount is taken in at once instead of after kDiskCheckTicks ticks, as the last
        // state seen was empty.
        page->UpdateDiskSpace(true);
        page->RecordTick();
        // One tick with the clock unmoved leaves the recording running, so the end that follows is
        // due to the time alone.
        QVERIFY(page->IsRecording());
        // The clock goes forward by exactly the limit, so the recording must end on reaching it
        // and not only after passing it.
        rig.mNow = rig.mNow.addSecs(cUSBAudioManagerForm::kLongestRecordingS);
        page->RecordTick();
        QTRY_COMPARE(page->GetRecordProcess()->state(), QProcess::NotRunning);

        // Unplugging while recording.
        page->StartRecording(QStringLiteral("unplug"));
        QVERIFY(page->GetRecordProcess()->waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(page->GetRecordFilePath()).size() > 0, 5000);
        page->RecordStartCheck();
        // The paths go while the recorder is writing. The page has to notice this by itself, stop
        // the process, and show no drive, no free space and no way to record.
        cFileManager::Instance()->ClearUSBPaths();
        rig.Deliver();
        QVERIFY(rig.mReports.HasError("USB Key removed During Record"));
        QTRY_COMPARE(page->GetRecordProcess()->state(), QProcess::NotRunning);
        QVERIFY(!page->GetUi()->mStartStopRecording->isEnabled());
        QCOMPARE(page->GetUi()->mUSBFreeSpaceProgressBar->value(), 0);
        QCOMPARE(page->GetUi()->mUSBAudioFilesPanel->GetTitle(), QStringLiteral("USB - Unplugged"));
    }

    void PageTreeSocketsAndMeters()
    {
        sRig rig;
        cUSBAudioManagerForm* page = rig.Make();
        const Ui::cUSBAudioManagerForm& ui = *page->GetUi();
        // The numbers fit together with gaps of 5: the list is 280 wide and the right column
        // starts at 285, while playback ends at 265 and recording starts at 270. Recording ends at
        // 270 + 190 = 460, level with the list.
        QCOMPARE(ui.mUSBAudioFilesPanel->geometry(), QRect(0, 0, 280, 460));
        QCOMPARE(ui.mRecordPanel->geometry(), QRect(285, 270, 495, 190));
        QCOMPARE(ui.mPlaybackPanel->geometry(), QRect(285, 0, 495, 265));
        QCOMPARE(ui.mRecordSourcePanel->geometry(), QRect(338, 42, 152, 141));
        QCOMPARE(ui.mRecordSocketAssignButton->geometry(), QRect(20, 95, 128, 40));
        QVERIFY(ui.mPlaybackLeftSocketWidget->GetSocket() != nullptr);
        QVERIFY(ui.mRecordRightSocketWidget->GetSocket() != nullptr);

        // The page is shown because the click below is a real mouse event sent to a widget.
        QVERIFY(rig.Show());
        QSignalSpy touched(ui.mRecordLeftSocketWidget, &cSocketWidget::Touched);
        QTest::mouseClick(ui.mRecordLeftSocketWidget, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        // A touch on the record socket must not be passed on as Touched. Patching from this page
        // goes through the Assign button.
        QCOMPARE(touched.count(), 0);

        // Record sources: utility 0 and 1 meter (24, 0) and (25, 0); other non-channel sources hide
        // the meter; the right side of the stereo main meters the main's partner point.
        cAudioSendRecievePointManager* points = rig.Points();
        // Outputs 22 and 23 of the local outputs feed the left and right record meters. Events are
        // delivered after each assignment so that the page has followed the new source before the
        // meters are read.
        auto patch = [&](int number, eAudioSourceType type, UBYTE source) {
            points->AssignSendPoint(points->GetRecievePoint(TARGET_LOCAL_OUTPUTS, UBYTE(number)),
                                    points->GetSendPoint(type, source));
            rig.Deliver();
        };
        patch(22, SOURCE_UTILITY_OUTPUTS, 0);
        patch(23, SOURCE_UTILITY_OUTPUTS, 1);
        QVERIFY(!ui.mRecordSourceLeftMeter->isHidden());
        QCOMPARE(ui.mRecordSourceLeftMeter->GetLinkedParameter(),
                 cMeteringUtility::GetParamPoint(sMeterPoint { eMeterType(24), 0 }));
        QCOMPARE(ui.mRecordSourceRightMeter->GetLinkedParameter(),
                 cMeteringUtility::GetParamPoint(sMeterPoint { eMeterType(25), 0 }));
        patch(22, SOURCE_UTILITY_OUTPUTS, 2);
        QVERIFY(ui.mRecordSourceLeftMeter->isHidden());
        // Hiding is not enough: the meter must also let go of its parameter, or it would stay tied
        // to the source used before.
        QVERIFY(!ui.mRecordSourceLeftMeter->IsLinked());
        patch(23, SOURCE_MAIN_OUTPUTS, 1);
        cChannel* main = rig.mHolder->GetChannelManager()->GetChannel(sChannelStripKey { STRIP_MAIN_LR, 0 });
        QVERIFY(main != nullptr);
        // The main has one meter point for its left side, and the right one is derived from it.
        // The meter was linked to a utility point before, so this also shows that it moves to a
        // new source.
        QCOMPARE(ui.mRecordSourceRightMeter->GetLinkedParameter(),
                 cMeteringUtility::GetParamPoint(main->GetMainMeterPoint().GetRHSMeterPoint()));
        QVERIFY(!ui.mRecordSourceRightMeter->isHidden());
    }

    void AssignNeedsPatchPermissions()
    {
        sRig rig;
        cUSBAudioManagerForm* page = rig.Make();
        QVERIFY(rig.Show());
        cUIUserProfileManager* users = rig.mHolder->GetUIUserProfileManager();
        // The profile gets every permission in the loop except the two for patching, which are
        // given only when patching is true. The two logins thus differ in nothing else that
        // matters here.
        auto logIn = [&](UWORD id, bool patching) {
            cUserProfile profile;
            profile.SetPasswordHash(0x1234);
            profile.SetActive(true);
            for (int permission = 0; permission < 40; ++permission)
                profile.SetPermission(patching || (permission != PERMISSION_INPUT_PATCHBAY &&
                                                   permission != PERMISSION_OUTPUT_AND_FX_PATCHBAY),
                                      eUserPermissions(permission));
            // The profile is stored before the login, which looks it up by id and needs the same
            // hash.
            users->SetUserProfile(id, profile);
            users->LoginUser(id, 0x1234, nullptr);
            rig.Deliver();
        };
        logIn(5, false);
        cSwitchWidget* assign = page->GetUi()->mRecordSocketAssignButton;
        // There is more than one blocker to expect on the page. This one is kept to be checked
        // again after the second login.
        auto* blocker = page->findChild<cPermissionBlockingWidget*>();
        QVERIFY(blocker != nullptr);
        for (cPermissionBlockingWidget* each : page->findChildren<cPermissionBlockingWidget*>()) {
            QVERIFY(each->IsBlockingInput());
            // The click goes to the blocker itself, which lies over the control and has to swallow
            // it.
            QTest::mouseClick(each, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
            rig.Deliver();
        }
        // No call may have reached the host, so none of the clicks got through to an Assign
        // button.
        QVERIFY(rig.mHost.mCalls.isEmpty());
        // Popups are counted after all the clicks and closed as they are found, so that none is
        // left in the way of the second login. One on display is enough.
        int shown = 0;
        for (cPermissionBlockingWidget* each : page->findChildren<cPermissionBlockingWidget*>()) {
            cPopupMessage* popup = each->GetPopup();
            if (popup != nullptr && popup->IsDisplayed()) {
                ++shown;
                popup->Close();
            }
        }
        QVERIFY(shown >= 1);

        logIn(6, true);
        QVERIFY(!blocker->IsBlockingInput());
        QTest::mouseClick(assign, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        rig.Deliver();
        // With the permissions given, the click gets through and the host receives exactly these
        // two calls in this order.
        QCOMPARE(rig.mHost.mCalls, QStringList({ "key 3", "state 4" }));
    }
};

VX_TEST_CLASS(tst_USBAudioManagerForm)

} // namespace tst_usbaudiomanagerform

#include "tst_usbaudiomanagerform.moc"
