/*
 * Drives the page that plays, lists and records audio files on a USB drive. The constructor builds
 * widgets, player, recorder process, options menu, connections and popups in that order, because
 * the later steps use what the earlier ones made. Button presses go to the player or the recorder,
 * and their state comes back by signals that redraw the transport buttons and inform the south
 * toolbar. USBHotplugChanged is the central reset: it runs once at construction and again at each
 * hot-plug signal, ending playback and recording when the drive is gone. List rows and
 * mFileInfoList share one index, while mCurrentTrackIndex follows the track being played rather
 * than the selected row.
 */
#include "touchscreen/forms/usbaudio/usbaudiomanagerform.h"

#include "console/channels/channel.h"
#include "console/channels/channelmanager.h"
#include "console/routing/audiorecievepoint.h"
#include "console/routing/audiosendpoint.h"
#include "console/routing/audiosendrecievepointmanager.h"
#include "console/sockets/socketmanager.h"
#include "net/core/errorreport.h"
#include "net/files/filemanager.h"
#include "net/files/preferencesmanager.h"
#include "net/records/userprofile.h"
#include "touchscreen/forms/usbaudio/usbaudioplayer.h"
#include "ui/keyboards/keyboardform.h"
#include "ui/constants/pageconstants.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/framework/popupmessage.h"
#include "ui/images/iconimages.h"
#include "ui/images/imagemanager.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listboxwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/meters/meterwidget.h"
#include "ui/routing/socketwidget.h"
#include "ui/switches/radiobuttoncontainer.h"
#include "ui/switches/switchwidget.h"
#include "ui/toolbars/southtoolbarcontextmenu.h"
#include "ui/toolbars/southtoolbarhostinterface.h"
#include "ui/widgets/imagewidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/styledpanel.h"
#include "ui_usbaudiomanagerform.h"

#include <QCoreApplication>
#include <climits>
#include <QEvent>
#include <QSlider>
#include <QTimer>

namespace {

constexpr int kPanelStyle = 8;
constexpr UBYTE kTitleHeight = 32;
constexpr int kErrorIcon = 0;
constexpr int kQuestionIcon = 2;
const QColor kSocketPanelColour(40, 40, 40);

// Keeps the text buttons alike: the three label fonts are the same in each call, and the label and
// key style are what differs.
void LabelButton(cSwitchWidget* button, const QString& label, eSwitchStyle style)
{
    button->SetLabel(label, &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
    button->SetStyle(style);
}

} // namespace

// The order of the calls matters. SetupWidgets runs while there is no player or recorder yet,
// CreateOptionsMenu sets the switches before MakeConnections listens to them, and the drive state
// is read when everything it touches exists.
cUSBAudioManagerForm::cUSBAudioManagerForm(QWidget* parent, const sUSBAudioManagerServices& services)
    : cFormBase(parent)
    , mServices(services)
    , mUi(std::make_unique<Ui::cUSBAudioManagerForm>())
{
    // The manager holder may be absent. mPreferences then stays null, the page works without
    // stored options, and code that reads preferences has to check the pointer first.
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    mPreferences = holder != nullptr ? holder->GetPreferencesManager() : nullptr;
    SetHelpLinks(QStringLiteral("USBAudio"));
    mUi->setupUi(this);
    SetupWidgets();
    CreatePlayer();
    mRecordProcess = new QProcess(this);
    connect(mRecordProcess, &QProcess::finished, this, &cUSBAudioManagerForm::RecorderFinished);
    mFreeSpace = 0;
    CreateOptionsMenu();
    MakeConnections();
    CreatePopups();
    UpdateDiskSpace(false);
    // Fills the page for the drive as it is now, as if it had just been plugged in or pulled out.
    // It uses mPlayer and mRecordProcess without null checks and emits to the toolbar, so it must
    // come after CreatePlayer, the QProcess and MakeConnections.
    USBHotplugChanged(cFileManager::Instance()->IsUSBPresent());
    SetupPlaybackDestination();
    SetupRecordSource();
}

// Takes the page down without cutting off a recording that is still being written. The recorder is
// detached first, then the file handle is closed, and the player goes last, after its signals to
// this form are cut.
cUSBAudioManagerForm::~cUSBAudioManagerForm()
{
    if (mRecordProcess->state() != QProcess::NotRunning) {
        // The recorder still ends its file: it outlives the page and goes once it has ended (or
        // is killed when it does not end in time).
        mRecordProcess->disconnect(this);
        // As a child of the form the process would be destroyed with it, and destroying a running
        // QProcess kills it. Without a parent it lives on and deletes itself when it has finished.
        mRecordProcess->setParent(nullptr);
        QProcess* recorder = mRecordProcess;
        mRecordProcess = nullptr;
        connect(recorder, &QProcess::finished, recorder, &QObject::deleteLater);
        recorder->terminate();
        // The recorder is also the context object of the timer, so if it ends and is deleted
        // within kStopWaitMs the lambda is dropped and kill() is not called on a dead object.
        QTimer::singleShot(kStopWaitMs, recorder, [recorder] { recorder->kill(); });
    }
    // The recorder keeps its own hold of the file.
    CloseRecordFile(false);
    // Stopping or deleting the player could emit state changes, and their handlers would reach
    // into a form that is half gone.
    mPlayer->disconnect(this);
    // The items belong to mFileListItems, so the list box has to let go of them before they are
    // deleted, or it would hold dangling pointers.
    mUi->mUSBAudioFilesList->RemoveAllItems();
    qDeleteAll(mFileListItems);
    mFileListItems.clear();
    delete mPlayer;
    mPlayer = nullptr;
}

void cUSBAudioManagerForm::SetupWidgets()
{
    Ui::cUSBAudioManagerForm& ui = *mUi;
    ui.mUSBAudioFilesPanel->SetStyle(kPanelStyle, true);
    ui.mUSBAudioFilesPanel->SetTitle(tr("USB - Unplugged"), kTitleHeight, Qt::Horizontal, Qt::AlignHCenter);
    ui.mPlaybackPanel->SetStyle(kPanelStyle, true);
    ui.mPlaybackPanel->SetTitle(tr("Playback"), kTitleHeight, Qt::Horizontal, Qt::AlignHCenter);
    ui.mRecordPanel->SetStyle(kPanelStyle, true);
    ui.mRecordPanel->SetTitle(tr("Record"), kTitleHeight, Qt::Horizontal, Qt::AlignHCenter);
    for (QLabel* label : { ui.mRecordingTime, ui.mRecordTimeRemaining, ui.mRecordingStatus })
        label->clear();

    const cIconImages& icons = cImageManager::Instance()->GetIconImages();
    LabelButton(ui.mDeleteButton, cUICommonTr::tr("Delete", "Button label"), RED_KEY_STYLE);
    ui.mDeleteIcon->SetImage(icons.GetDelete(), 0);
    LabelButton(ui.mRenameButton, cUICommonTr::tr("Rename", "Button label"), BLUE_KEY_STYLE);
    ui.mRenameIcon->SetImage(icons.GetEdit(), 0);
    ui.mReverseTrackButton->SetStyle(SKIP_BACKWARDS_STYLE);
    ui.mStopTrackButton->SetStyle(STOP_STYLE);
    ui.mPlayTrackButton->SetStyle(PLAY_STYLE);
    ui.mPauseTrackButton->SetStyle(PAUSE_STYLE);
    ui.mForwardTrackButton->SetStyle(SKIP_FORWARDS_STYLE);
    ui.mStartStopRecording->SetStyle(RECORD_STYLE);
    LabelButton(ui.mPlaybackSocketAssignButton, tr("Assign"), GREY_KEY_STYLE);
    LabelButton(ui.mRecordSocketAssignButton, tr("Assign"), GREY_KEY_STYLE);
    ui.mUSBFreeSpaceProgressBar->setRange(0, 100);

    mListboxDriverWrapper = new cListboxControlDriverWrapper(ui.mUSBAudioFilesList, "USB Audio Manager List Box",
                                                             cExternalControllerManagerBase::GetInstalled(),
                                                             LISTBOX_DRIVER_CC_DELTA);
    // As a child of the list box the wrapper is deleted together with it, so the destructor has
    // nothing to do for it.
    mListboxDriverWrapper->setParent(ui.mUSBAudioFilesList);

    // Neither the player nor the recorder process has been created at this point.
    // UpdateTransportButtons accepts both as null and shows the page as stopped and not recording.
    UpdateTransportButtons();
    SetTransportEnabled(false);
    SetFileButtonsEnabled(false);
    // The permissions follow the direction of the sockets: the record side shows output sockets
    // and needs the output patchbay right, the playback side shows input sockets and needs the
    // input patchbay right.
    new cPermissionBlockingWidget(ui.mRecordSocketAssignButton, this, PERMISSION_OUTPUT_AND_FX_PATCHBAY);
    new cPermissionBlockingWidget(ui.mPlaybackSocketAssignButton, this, PERMISSION_INPUT_PATCHBAY);
}

// Takes over the player handed in through the services, or makes the multimedia one when none was
// given. Either way the form owns it from here on and deletes it in the destructor.
void cUSBAudioManagerForm::CreatePlayer()
{
    mPlayer = mServices.mPlayer != nullptr ? mServices.mPlayer : new cMultimediaUSBAudioPlayer();
    // Ownership has moved to mPlayer, so the services copy is cleared and cannot be taken for a
    // second, still available player.
    mServices.mPlayer = nullptr;
    // The destructor deletes the player itself. A parent left on it could delete it first and turn
    // that into a double delete.
    mPlayer->setParent(nullptr);
    mUi->mPlaybackPositionLabel->setText(QStringLiteral("00:00:00"));
    mCurrentTrackIndex = 0;
    QSlider* slider = mUi->mPlaybackSeekSlider;
    slider->setRange(0, 0);
    // Positions are in milliseconds as 64-bit values, but QSlider works with int. Longer durations
    // are cut to INT_MAX, so 3000000000 becomes 2147483647 instead of wrapping to a negative
    // range.
    connect(mPlayer, &cUSBAudioPlayer::DurationChanged, slider, [slider](qint64 duration) {
        slider->setRange(0, int(qMin<qint64>(duration, INT_MAX)));
    });
    connect(mPlayer, &cUSBAudioPlayer::Tick, slider, [slider](qint64 position) {
        // While the user holds the handle the player's ticks must not move it, or it would jump
        // back to the playing position during the drag.
        if (!slider->isSliderDown())
            slider->setValue(int(qMin<qint64>(position, INT_MAX)));
    });
    // Seeking waits for the release, so a drag causes one seek to the final position and not one
    // for each step on the way.
    connect(slider, &QSlider::sliderReleased, this, [this] { mPlayer->Seek(mUi->mPlaybackSeekSlider->value()); });
}

void cUSBAudioManagerForm::CreateOptionsMenu()
{
    mOptionsMenu = new cSouthToolbarContextMenu(340, 200, this);
    mOptionsMenu->SetHelpLinks(QStringLiteral("USBAudioOptions"));
    SetSouthToolbarContextMenu(mOptionsMenu);
    SetContextMenuCaption(cUICommonTr::tr("OPTIONS", "Context menu label"));
    QWidget* content = mOptionsMenu->GetContentPanel();
    auto make = [content](const QString& label, const QRect& geometry) {
        auto* button = new cSwitchWidget(content);
        button->setFixedSize(60, 35);
        button->SetStyle(GREEN_LATCH_KEY_STYLE);
        auto* component = new cLabeledComponent(content);
        component->Setup(label, &FC_SWIS_BLKCN_12_255_255_255, button, 2, 0);
        component->setGeometry(geometry);
        return button;
    };
    mPlayNextTrackSwitch = make(tr("Play\nNext Track"), QRect(70, 15, 90, 90));
    mRepeatTrackSwitch = make(tr("Repeat\nCurrent Track"), QRect(180, 15, 90, 90));
    mShowAllFilesSwitch = make(tr("Show\nAll Files"), QRect(10, 100, 105, 90));
    mShowPlaybackFilesSwitch = make(tr("Show\nPlayback Files"), QRect(115, 100, 105, 90));
    mShowRecordedFilesSwitch = make(tr("Show\nRecorded Files"), QRect(225, 100, 105, 90));
    mShowFilesGroup = new cRadioButtonContainer(this);
    // The three file filters form one radio group, so lighting one puts out the one lit before.
    // They must be changed through the group and not by setting their states singly.
    for (cSwitchWidget* button : { mShowAllFilesSwitch, mShowPlaybackFilesSwitch, mShowRecordedFilesSwitch })
        mShowFilesGroup->AddButton(button);
    // The switches take the stored values before MakeConnections connects their change signals, so
    // this first setting does not run the handlers that write back to the preferences.
    if (mPreferences != nullptr) {
        mPlayNextTrackSwitch->SetState(mPreferences->GetUSBAudioAutoPlayNextTrack() ? 1 : 0);
        mRepeatTrackSwitch->SetState(mPreferences->GetUSBAudioAutoRepeatCurrentTrack() ? 1 : 0);
        SelectShownFilesOption();
    }
}

// Expects mPreferences to be valid, which both callers check beforehand. If all three flags were
// set, the recorded files option would end up lit, being the last one tested.
void cUSBAudioManagerForm::SelectShownFilesOption()
{
    // Through the group, so that it knows which option is lit (a later press of another option
    // puts this one out); the last one set wins.
    if (mPreferences->GetShowAllUSBAudioFiles())
        mShowFilesGroup->SetSelectedButton(mShowAllFilesSwitch);
    if (mPreferences->GetShowPlaybackUSBAudioFiles())
        mShowFilesGroup->SetSelectedButton(mShowPlaybackFilesSwitch);
    if (mPreferences->GetShowRecordedUSBAudioFiles())
        mShowFilesGroup->SetSelectedButton(mShowRecordedFilesSwitch);
}

void cUSBAudioManagerForm::MakeConnections()
{
    Ui::cUSBAudioManagerForm& ui = *mUi;
    connect(ui.mReverseTrackButton, &cSwitchWidget::Pressed, this, &cUSBAudioManagerForm::BackButtonPressed);
    connect(ui.mStopTrackButton, &cSwitchWidget::Pressed, this, &cUSBAudioManagerForm::StopButtonPressed);
    connect(ui.mPlayTrackButton, &cSwitchWidget::Pressed, this, &cUSBAudioManagerForm::PlayButtonPressed);
    connect(ui.mPauseTrackButton, &cSwitchWidget::Pressed, this, &cUSBAudioManagerForm::PauseButtonPressed);
    connect(ui.mForwardTrackButton, &cSwitchWidget::Pressed, this, &cUSBAudioManagerForm::ForwardButtonPressed);
    connect(ui.mStartStopRecording, &cSwitchWidget::Pressed, this, &cUSBAudioManagerForm::RecordButtonPressed);
    connect(ui.mDeleteButton, &cSwitchWidget::Pressed, this, &cUSBAudioManagerForm::DeleteButtonPressed);
    connect(ui.mRenameButton, &cSwitchWidget::Pressed, this, &cUSBAudioManagerForm::ReNameButtonPressed);
    connect(ui.mUSBAudioFilesList, &cListboxWidget::SelectedItemChanged, this,
            &cUSBAudioManagerForm::SelectedUSBAudioFileChanged);
    connect(cFileManager::Instance(), &cFileManager::USBHotplugChanged, this, &cUSBAudioManagerForm::USBHotplugChanged);
    connect(mPlayer, &cUSBAudioPlayer::StateChanged, this, &cUSBAudioManagerForm::PlayerStateChanged);
    connect(mPlayer, &cUSBAudioPlayer::Tick, this, &cUSBAudioManagerForm::Tick);
    connect(mPlayer, &cUSBAudioPlayer::AboutToFinish, this, &cUSBAudioManagerForm::PlaybackAboutToFinish);
    connect(mPlayer, &cUSBAudioPlayer::Finished, this, &cUSBAudioManagerForm::PlaybackFinished);
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    // The toolbar is optional. When it exists it has to be connected before the constructor calls
    // USBHotplugChanged, otherwise it would miss the disk space state emitted there.
    if (cSouthToolbar* toolbar = holder != nullptr ? holder->GetSouthToolbar() : nullptr) {
        connect(this, &cUSBAudioManagerForm::PlayingUSBAudioStateChange, toolbar,
                &cSouthToolbar::USBAudioPlayStateChange);
        connect(this, &cUSBAudioManagerForm::RecordingUSBAudioStateChange, toolbar,
                &cSouthToolbar::USBAudioRecordStateChange);
        connect(this, &cUSBAudioManagerForm::RecordingUSBAudioDiskSpaceStateChange, toolbar,
                &cSouthToolbar::USBAudioDiskSpaceStateChange);
    }
    if (mPreferences != nullptr)
        connect(mPreferences, &cPreferencesManager::USBAudioTrackPrefChange, this,
                &cUSBAudioManagerForm::PreferencesChanged);
    // Queued, so the list redraws after control is back in the event loop and not in the middle of
    // the player's state change that asked for it.
    connect(this, &cUSBAudioManagerForm::UpdateList, ui.mUSBAudioFilesList, &cListboxWidget::UpdateList,
            Qt::QueuedConnection);
    connect(ui.mPlaybackSocketAssignButton, &cSwitchWidget::Released, this,
            &cUSBAudioManagerForm::PlaybackAssignPressed);
    connect(ui.mRecordSocketAssignButton, &cSwitchWidget::Released, this, &cUSBAudioManagerForm::RecordAssignPressed);
    connect(mPlayNextTrackSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cUSBAudioManagerForm::AutoPlayNextTrackChanged);
    connect(mRepeatTrackSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cUSBAudioManagerForm::AutoRepeatCurrentTrackSwitchChanged);
    connect(mShowFilesGroup, qOverload<cSwitchWidget*>(&cRadioButtonContainer::UserButtonSelection), this,
            &cUSBAudioManagerForm::SelectedDisplayButtonChanged);
}

void cUSBAudioManagerForm::CreatePopups()
{
    auto make = [this](const QString& title, const QString& text, bool question) {
        auto* popup = new cPopupMessage(this, title, text, question ? BUTTONS_YES_NO : BUTTONS_OK,
                                        question ? kQuestionIcon : kErrorIcon, true, true);
        // Each popup made here is recorded in the list that GetDisplayedPopup searches. One
        // created without this helper would not be found there.
        mPopups.append(popup);
        return popup;
    };
    mRenameErrorPopup = make(tr("Error"), tr("Error encountered while renaming"), false);
    mDeletePopup = make(tr("Delete?"), tr("Delete audio file.\nContinue?"), true);
    mOverwritePopup = make(tr("Overwrite?"), tr("Overwrite existing file.\nContinue?"), true);
    mNoSpacePopup = make(tr("Error"), tr("No remaining space on USB Key"), false);
    mFileInUsePopup = make(tr("Error"), tr("File is currently in use"), false);
    mEmptyNamePopup = make(QCoreApplication::translate("Common Popup Messages", "Empty Name"),
                           QCoreApplication::translate("Common Popup Messages", "Please enter a name"), false);
}

// Returns the first popup on display in order of creation, or null when none is up. The QPointer
// entries become null if a popup is destroyed, hence the test before the call.
cPopupMessage* cUSBAudioManagerForm::GetDisplayedPopup() const
{
    for (const QPointer<cPopupMessage>& popup : mPopups)
        if (popup && popup->IsDisplayed())
            return popup;
    return nullptr;
}

// A result of 0 is the confirming answer, and any other value counts as a refusal. Popups other
// than the two questions need no action.
void cUSBAudioManagerForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if (popup == mDeletePopup) {
        if (result == 0)
            DeleteAskedFile();
        // Cleared on either answer, so a file that was asked about once cannot be deleted by a
        // later result.
        mDeletePath.clear();
    } else if (popup == mOverwritePopup) {
        if (result == 0)
            PerformRecord();
        else
            StopRecording();
    }
}

// Paths of the player and the recorder ------------------------------------------------------------

QString cUSBAudioManagerForm::GetRecordingFilePath() const
{
    // The path is given out while the process is in the Running state. During Starting, or after
    // it has ended, the result is an empty string even if mRecordFilePath is still set.
    return mRecordProcess != nullptr && mRecordProcess->state() == QProcess::Running ? mRecordFilePath : QString();
}

QString cUSBAudioManagerForm::GetPlayingFilePath() const
{
    const eUSBAudioPlayState state = mPlayer->GetState();
    // Loading and buffering count as playing, because the player is already busy with the file
    // then. A paused file is reported by GetPausedFilePath instead, so the two never name a file
    // at the same time.
    if (state == USB_AUDIO_LOADING || state == USB_AUDIO_PLAYING || state == USB_AUDIO_BUFFERING)
        return mPlayer->GetCurrentSource();
    return QString();
}

QString cUSBAudioManagerForm::GetPausedFilePath() const
{
    return mPlayer->GetState() == USB_AUDIO_PAUSED ? mPlayer->GetCurrentSource() : QString();
}

bool cUSBAudioManagerForm::eventFilter(QObject* watched, QEvent* event)
{
    // The socket widgets on this page are for display. Returning true swallows presses, releases
    // and double clicks before the widget sees them, while other events such as painting pass on
    // to the base class.
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
        type == QEvent::MouseButtonDblClick) {
        for (QWidget* socket : { static_cast<QWidget*>(mUi->mPlaybackLeftSocketWidget),
                                 static_cast<QWidget*>(mUi->mPlaybackRightSocketWidget),
                                 static_cast<QWidget*>(mUi->mRecordLeftSocketWidget),
                                 static_cast<QWidget*>(mUi->mRecordRightSocketWidget) })
            if (watched == socket)
                return true;
    }
    return cFormBase::eventFilter(watched, event);
}

// Transport -----------------------------------------------------------------------------------------

void cUSBAudioManagerForm::PlayTrack(int index)
{
    // Indices outside the list are ignored, so callers may pass a neighbour without checking. With
    // 5 files, going forward from index 4 asks for 5, and the track that is playing carries on.
    if (index < 0 || index >= mFileInfoList.size())
        return;
    const QString path = mFileInfoList[index].absoluteFilePath();
    // Asking for the file already loaded does not start it over: paused resumes where it was,
    // stopped sets the source again and plays, and a file that is loading, buffering or playing is
    // left alone.
    if (path == mPlayer->GetCurrentSource()) {
        if (mPlayer->GetState() == USB_AUDIO_PAUSED) {
            mPlayer->Play();
        } else if (mPlayer->GetState() == USB_AUDIO_STOPPED) {
            mPlayer->SetCurrentSource(path);
            mPlayer->Play();
        }
        return;
    }
    // PlaybackAboutToFinish may have queued a follow-up to the previous track. It has to go, or it
    // would play after the newly chosen one.
    mPlayer->ClearQueue();
    mPlayer->SetCurrentSource(path);
    mPlayer->Play();
    // Forward, back and auto-play count from this index, so it must name the track that was
    // started even when the user then selects another row.
    mCurrentTrackIndex = index;
}

void cUSBAudioManagerForm::EnqueueTrack(int index)
{
    // An index past either end leaves the queue untouched. A valid one replaces what was queued,
    // so at most this one track waits.
    if (index < 0 || index >= mFileInfoList.size())
        return;
    mPlayer->ClearQueue();
    mPlayer->Enqueue(mFileInfoList[index].absoluteFilePath());
}

void cUSBAudioManagerForm::PlayButtonPressed()
{
    // The selected row is used directly as an index into mFileInfoList, so both must be filled in
    // the same order and refreshed together.
    PlayTrack(mUi->mUSBAudioFilesList->GetSelectedIndex());
    UpdateTransportButtons();
}

void cUSBAudioManagerForm::StopButtonPressed()
{
    mPlayer->Stop();
    UpdateTransportButtons();
}

void cUSBAudioManagerForm::PauseButtonPressed()
{
    mPlayer->Pause();
    UpdateTransportButtons();
}

void cUSBAudioManagerForm::PlaybackFinished()
{
    StopButtonPressed();
}

void cUSBAudioManagerForm::ForwardButtonPressed()
{
    cListboxWidget* list = mUi->mUSBAudioFilesList;
    // During playback the step counts from the playing track and starts the next one: with row 2
    // playing and row 6 selected, row 3 is selected and played. In other states just the selection
    // moves, here from 6 to 7, and nothing starts.
    if (mPlayer->GetState() == USB_AUDIO_PLAYING) {
        list->SelectIndex(mCurrentTrackIndex + 1);
        PlayTrack(mCurrentTrackIndex + 1);
    } else {
        list->SelectIndex(list->GetSelectedIndex() + 1);
    }
    UpdateTransportButtons();
}

void cUSBAudioManagerForm::BackButtonPressed()
{
    cListboxWidget* list = mUi->mUSBAudioFilesList;
    // The mirror of ForwardButtonPressed. While playing, the track before the current one is
    // started, and from index 0 the request for -1 is turned down by PlayTrack.
    if (mPlayer->GetState() == USB_AUDIO_PLAYING) {
        list->SelectIndex(mCurrentTrackIndex - 1);
        PlayTrack(mCurrentTrackIndex - 1);
    } else {
        list->SelectIndex(list->GetSelectedIndex() - 1);
    }
    UpdateTransportButtons();
}

void cUSBAudioManagerForm::PlaybackAboutToFinish()
{
    if (mPreferences == nullptr)
        return;
    cListboxWidget* list = mUi->mUSBAudioFilesList;
    // Runs before the current track has ended, so that the follow-up is already queued when it
    // does. Auto-play is tested first and wins if both options are set. With neither set nothing
    // is queued.
    if (mPreferences->GetUSBAudioAutoPlayNextTrack()) {
        ++mCurrentTrackIndex;
        EnqueueTrack(mCurrentTrackIndex);
        list->SelectIndex(list->GetSelectedIndex() + 1);
    } else if (mPreferences->GetUSBAudioAutoRepeatCurrentTrack()) {
        EnqueueTrack(mCurrentTrackIndex);
    }
}

QString cUSBAudioManagerForm::FormatTime(qint64 seconds)
{
    // Hours are not wrapped and the width of 2 is a minimum. 3725 seconds gives 01:02:05, and
    // 360000 seconds gives 100:00:00.
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void cUSBAudioManagerForm::Tick(qint64 time)
{
    // The player reports milliseconds and FormatTime wants whole seconds, so the remainder is
    // dropped: 1999 still shows as 00:00:01.
    mUi->mPlaybackPositionLabel->setText(FormatTime(time / 1000));
}

void cUSBAudioManagerForm::PlayerStateChanged(eUSBAudioPlayState state, eUSBAudioPlayState oldState)
{
    Q_UNUSED(oldState);
    emit UpdateList();
    UpdateTransportButtons();
    // The file filter is locked during playback, since another choice would rebuild the list and
    // mCurrentTrackIndex would point at a different file. It opens again in every other state.
    for (cSwitchWidget* button : { mShowAllFilesSwitch, mShowPlaybackFilesSwitch, mShowRecordedFilesSwitch })
        button->setEnabled(state != USB_AUDIO_PLAYING);
    emit PlayingUSBAudioStateChange(state);
}

// Derives the lamps from the actual state of player and recorder and not from the button pressed,
// so a request that had no effect does not leave a wrong lamp lit. Handlers call it after acting.
void cUSBAudioManagerForm::UpdateTransportButtons()
{
    Ui::cUSBAudioManagerForm& ui = *mUi;
    UBYTE stop = 0;
    UBYTE play = 0;
    UBYTE pause = 0;
    switch (mPlayer != nullptr ? mPlayer->GetState() : USB_AUDIO_STOPPED) {
    case USB_AUDIO_PLAYING:
        play = 1;
        break;
    case USB_AUDIO_PAUSED:
        pause = 1;
        break;
    // Loading and buffering light Stop and zero the clock just as a real stop does. The Play lamp
    // waits for the playing state.
    case USB_AUDIO_LOADING:
    case USB_AUDIO_STOPPED:
    case USB_AUDIO_BUFFERING:
        stop = 1;
        ui.mPlaybackPositionLabel->setText(QStringLiteral("00:00:00"));
        break;
    default:
        break;
    }
    ui.mStopTrackButton->SetState(stop);
    ui.mPlayTrackButton->SetState(play);
    ui.mPauseTrackButton->SetState(pause);
    // A recorder that was asked to stop and is still ending its file no longer records.
    const QProcess::ProcessState process = mRecordProcess != nullptr ? mRecordProcess->state() : QProcess::NotRunning;
    // Starting counts as recording too, so the lamp lights before the process is fully up.
    // mStoppingRecorder puts it out while the process is still ending.
    ui.mStartStopRecording->SetState(process == QProcess::NotRunning || mStoppingRecorder ? 0 : 1);
}

void cUSBAudioManagerForm::SetTransportEnabled(bool on)
{
    Ui::cUSBAudioManagerForm& ui = *mUi;
    for (cSwitchWidget* button : { ui.mStopTrackButton, ui.mPlayTrackButton, ui.mPauseTrackButton,
                                   ui.mReverseTrackButton, ui.mForwardTrackButton })
        button->setEnabled(on);
    ui.mPlaybackPositionLabel->setVisible(on);
}

void cUSBAudioManagerForm::SetFileButtonsEnabled(bool on)
{
    Ui::cUSBAudioManagerForm& ui = *mUi;
    ui.mDeleteButton->setEnabled(on);
    ui.mRenameButton->setEnabled(on);
    // The icons are separate widgets and do not follow the enabled state of their buttons, so they
    // are hidden and shown here along with them.
    ui.mDeleteIcon->setVisible(on);
    ui.mRenameIcon->setVisible(on);
}

// Options -------------------------------------------------------------------------------------------

void cUSBAudioManagerForm::AutoPlayNextTrackChanged(UBYTE value)
{
    if (mPreferences != nullptr)
        mPreferences->SetUSBAudioAutoPlayNextTrack(value != 0);
    // Auto-play and repeat exclude each other, so turning this on puts repeat out. Turning it off
    // also empties the queue, because PlaybackAboutToFinish may already have lined up the next
    // track.
    if (value != 0)
        mRepeatTrackSwitch->SetState(0);
    else
        mPlayer->ClearQueue();
}

void cUSBAudioManagerForm::AutoRepeatCurrentTrackSwitchChanged(UBYTE value)
{
    if (mPreferences != nullptr)
        mPreferences->SetUSBAudioAutoRepeatCurrentTrack(value != 0);
    if (value != 0)
        mPlayNextTrackSwitch->SetState(0);
}

void cUSBAudioManagerForm::PreferencesChanged()
{
    if (mPreferences == nullptr)
        return;
    mPlayNextTrackSwitch->SetState(mPreferences->GetUSBAudioAutoPlayNextTrack() ? 1 : 0);
    mRepeatTrackSwitch->SetState(mPreferences->GetUSBAudioAutoRepeatCurrentTrack() ? 1 : 0);
    SelectShownFilesOption();
    // Preferences restored from a show may name other files to show. A restore announces each flag
    // as it reads it, so the list follows once the whole file has been taken in.
    if (mListFollowQueued)
        return;
    mListFollowQueued = true;
    // The flag above makes a burst of changes share one pending refresh, so three announced flags
    // rebuild the list once. With this form as context the call is dropped if the page is closed
    // first.
    QTimer::singleShot(0, this, [this] {
        mListFollowQueued = false;
        const std::optional<QString> root = ShownFolder();
        // Without a drive or a folder to show there is nothing to list, and an unchanged folder
        // keeps its list and selection. This matters because a change to auto-play or repeat may
        // arrive here too.
        if (!cFileManager::Instance()->IsUSBPresent() || !root || *root == mListRootPath)
            return;
        RefreshUSBAudioFileList();
        mUi->mUSBAudioFilesList->SelectIndex(-1);
    });
}

// Record source and playback destination -------------------------------------------------------------

void cUSBAudioManagerForm::SetupPlaybackDestination()
{
    Ui::cUSBAudioManagerForm& ui = *mUi;
    ui.mPlaybackDestinationPanel->SetBackgroundColour(kSocketPanelColour);
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    cSocketManager* sockets = holder != nullptr ? holder->GetSocketManager() : nullptr;
    // Both channels are set up or neither is, with index 0 as left and 1 as right. The event
    // filters go on in either case.
    if (sockets != nullptr && sockets->mUSBInputSockets.size() >= 2) {
        ui.mPlaybackLeftSocketWidget->Setup(sockets->mUSBInputSockets[0]);
        ui.mPlaybackRightSocketWidget->Setup(sockets->mUSBInputSockets[1]);
    }
    ui.mPlaybackLeftSocketWidget->installEventFilter(this);
    ui.mPlaybackRightSocketWidget->installEventFilter(this);
}

void cUSBAudioManagerForm::SetupRecordSource()
{
    Ui::cUSBAudioManagerForm& ui = *mUi;
    ui.mRecordSourceLeftMeter->Setup("USB Audio Record Left Meter", -12288, 0, 0, nullptr, 32767, -768);
    ui.mRecordSourceRightMeter->Setup("USB Audio Record Right Meter", -12288, 0, 0, nullptr, 32767, -768);
    ui.mRecordSourcePanel->SetBackgroundColour(kSocketPanelColour);
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    cSocketManager* sockets = holder != nullptr ? holder->GetSocketManager() : nullptr;
    if (sockets != nullptr && sockets->mUSBOutputSockets.size() >= 2) {
        ui.mRecordLeftSocketWidget->Setup(sockets->mUSBOutputSockets[0]);
        ui.mRecordRightSocketWidget->Setup(sockets->mUSBOutputSockets[1]);
    }
    ui.mRecordLeftSocketWidget->installEventFilter(this);
    ui.mRecordRightSocketWidget->installEventFilter(this);
    cAudioSendRecievePointManager* points = holder != nullptr ? holder->GetAudioSendRecievePointManager() : nullptr;
    if (points == nullptr)
        return;
    mLeftRecordPoint = points->GetRecievePoint(TARGET_LOCAL_OUTPUTS, 22);
    mRightRecordPoint = points->GetRecievePoint(TARGET_LOCAL_OUTPUTS, 23);
    if (mLeftRecordPoint != nullptr) {
        connect(mLeftRecordPoint, &cAudioRecievePoint::SendPointHasChanged, this,
                &cUSBAudioManagerForm::LeftSendPointHasChanged);
        // The signal tells of later changes, so the handler is called once directly to show the
        // source that is already routed. The right side does the same.
        LeftSendPointHasChanged(mLeftRecordPoint);
    }
    if (mRightRecordPoint != nullptr) {
        connect(mRightRecordPoint, &cAudioRecievePoint::SendPointHasChanged, this,
                &cUSBAudioManagerForm::RightSendPointHasChanged);
        RightSendPointHasChanged(mRightRecordPoint);
    }
}

// Finds the meter that shows the level of a routed source. An empty meter point comes back when
// there is no source, no channel for it, or a source kind not metered here, and LinkSourceMeter
// then hides the meter.
sMeterPoint cUSBAudioManagerForm::GetSourceMeterPoint(const cAudioSendPoint* point)
{
    if (point == nullptr)
        return {};
    const sChannelStripKey key = point->GetChannelStripKey();
    if (key.mStripType == STRIP_NONE) {
        // Sources outside a channel strip have no channel to ask. Utility outputs 0 and 1 map to
        // meter types 24 and 25, and other numbers get no meter.
        if (point->GetSourceType() == SOURCE_UTILITY_OUTPUTS && point->GetSourceNumber() <= 1)
            return { eMeterType(point->GetSourceNumber() == 0 ? 24 : 25), 0 };
        return {};
    }
    if (point->GetSourceType() == SOURCE_DIRECT_OUTPUTS)
        return {};
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    cChannelManager* channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
    cChannel* channel = channels != nullptr ? channels->GetChannel(key) : nullptr;
    if (channel == nullptr)
        return {};
    const sMeterPoint meter = channel->GetMainMeterPoint();
    // Both sides of a stereo channel share one strip key, so the side has to be taken from the
    // send point. Otherwise a right-hand source would show the left level.
    return point->IsRightHandSide() ? meter.GetRHSMeterPoint() : meter;
}

void cUSBAudioManagerForm::LinkSourceMeter(cMeterWidget* meter, cAudioRecievePoint* point)
{
    const sMeterPoint source = GetSourceMeterPoint(point != nullptr ? point->GetSendPoint() : nullptr);
    // The old link is cut and the level reset before the new one is made, so the meter does not
    // keep showing the last level of the previous source.
    meter->Unlink();
    meter->ResetLevelAndRefresh();
    if (source.mMeterType != METER_TYPE_NONE) {
        meter->LinkToMeterPoint(source, 0);
        meter->show();
    } else {
        meter->hide();
    }
}

void cUSBAudioManagerForm::LeftSendPointHasChanged(cAudioRecievePoint* point)
{
    LinkSourceMeter(mUi->mRecordSourceLeftMeter, point);
}

void cUSBAudioManagerForm::RightSendPointHasChanged(cAudioRecievePoint* point)
{
    LinkSourceMeter(mUi->mRecordSourceRightMeter, point);
}

void cUSBAudioManagerForm::AssignPressed()
{
    cSouthToolbarHostInterface* host = mServices.mHost;
    // A host given through the services takes precedence. Otherwise the top-level window is tried,
    // and if it does not implement the interface the cast gives null and the press does nothing.
    if (host == nullptr)
        host = dynamic_cast<cSouthToolbarHostInterface*>(window());
    if (host == nullptr)
        return;
    host->TFTSwitchPressedFromUI(TFT_IO);
    host->SetScreenState(SCREEN_STATE_USB_OUTPUTS);
}

void cUSBAudioManagerForm::PlaybackAssignPressed()
{
    AssignPressed();
}

void cUSBAudioManagerForm::RecordAssignPressed()
{
    AssignPressed();
}

// Hot-plug ------------------------------------------------------------------------------------------

void cUSBAudioManagerForm::USBHotplugChanged(bool present)
{
    // A question or keyboard still open was about a file of the drive that has gone (or of another
    // drive now in its place): its answer changes nothing.
    mDeletePath.clear();
    mRenamePath.clear();
    if (present) {
        if (mPreferences != nullptr && mPreferences->GetShowPlaybackUSBAudioFiles())
            MakePlaybackFolder();
    } else {
        // The player lets go of its file before the list is rebuilt below, since that file can no
        // longer be read.
        mPlayer->Stop();
        if (mRecordProcess->state() == QProcess::Running)
            VX_REPORT_ERROR("USB Key removed During Record");
        // Wider than the test above: a starting process or a pending timer also counts as a
        // recording to be wound up, even though just a running one is reported as an error.
        if (mRecordProcess->state() != QProcess::NotRunning || mRecordStartTimerId != 0 || mRecordTimerId != 0)
            StopRecording();
        mUi->mUSBFreeSpaceProgressBar->setValue(0);
        // Reset and announced together, so the toolbar does not go on showing a space warning that
        // belonged to the drive that was removed.
        mDiskSpaceState = USB_AUDIO_DISK_SPACE_OK;
        emit RecordingUSBAudioDiskSpaceStateChange(USB_AUDIO_DISK_SPACE_OK);
    }
    RefreshUSBAudioFileList();
    UpdateTransportButtons();
    mUi->mStartStopRecording->setEnabled(present);
    // Row numbers from the old list mean nothing in the new one, so the selection is dropped after
    // the refresh.
    mUi->mUSBAudioFilesList->SelectIndex(-1);
    UpdateDiskSpace(false);
}

QString cUSBAudioManagerForm::DriveFolder() const
{
    // Asked of the file manager at each call and not kept, so a change of drive cannot leave an
    // old path in use here.
    return cFileManager::Instance()->GetUSBFolder();
}
