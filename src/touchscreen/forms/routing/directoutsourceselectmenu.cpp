/*
 * Fills the source list from a fixed row table and ties it to the model's tap point by parameter
 * linking. A row picked on the page runs through SourcePointComboChanged, which informs the new
 * value as this network object. A value from the network enters EntrypointMessage and reaches
 * SetSourcePoint by a queued call. Both paths end in SourcePointChanged, after which
 * GetSelectedSourceText gives the text to show. The two follow switches need no handling here
 * beyond their links, since their drivers hold the state.
 */
#include "touchscreen/forms/routing/directoutsourceselectmenu.h"

#include "console/routing/discoveredunit.h"
#include "model/processing/directoutputglobalparameters.h"
#include "net/core/registryrouter.h"
#include "net/core/switchobject.h"
#include "net/core/systembuilder.h"
#include "net/core/vxnetmessage.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui_directoutsourceselectmenu.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <string>
#include <utility>

namespace directoutmenu {

constexpr cParameterMethod kSourcePoint = MethodOf(sDirectOutputGlobalParameters::P_SOURCE);
constexpr cParameterMethod kFollowFader = MethodOf(sDirectOutputGlobalParameters::P_FOLLOW_FADER);
constexpr cParameterMethod kFollowMute = MethodOf(sDirectOutputGlobalParameters::P_FOLLOW_MUTE);

// One list row: the source text, translated when the list is filled, and the parameter value it
// stands for. Row number and value part after the gap: row 5 carries 5, but row 6 carries 7.
struct sRow
{
    const char* mText;
    int mValue;
};

// Every tap point but 6 ("Post Limiter").
constexpr sRow kRows[cDirectOutSourceSelectMenu::kNumberOfRows] = {
    { QT_TRANSLATE_NOOP("Audio Source Points", "Post PreAmp"), 0 },
    { QT_TRANSLATE_NOOP("Audio Source Points", "Post HPF"), 1 },
    { QT_TRANSLATE_NOOP("Audio Source Points", "Post Gate"), 2 },
    { QT_TRANSLATE_NOOP("Audio Source Points", "Post Ins Ret"), 3 },
    { QT_TRANSLATE_NOOP("Audio Source Points", "Post PEQ"), 4 },
    { QT_TRANSLATE_NOOP("Audio Source Points", "Post Comp"), 5 },
    { QT_TRANSLATE_NOOP("Audio Source Points", "Post Delay"), 7 },
};

std::string GlobalDirectOutputs()
{
    return DiscoveredNamePrefix() + sDirectOutputGlobalParameters::kObjectName;
}

void SetupSwitch(cSwitchWidget* button, const QString& text)
{
    button->SetStyle(GREEN_LATCH_KEY_STYLE);
    button->SetLabel(text, &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
}

} // namespace directoutmenu

cDirectOutSourceSelectMenu::cDirectOutSourceSelectMenu(QWidget* parent)
    : cFormBase(parent)
    , cNetObject("Direct Out Source Menu", 1, false, false)
    , mUi(new Ui_cDirectOutSourceSelectMenu)
{
    MarkParameterKinds();
    mUi->setupUi(this);

    mSourceList = new cListSelectionWidget(static_cast<cFormBase*>(this));
    AddListSelectionWidget(mSourceList);
    for (const directoutmenu::sRow& row : directoutmenu::kRows)
        mSourceList->AddTextItem(QCoreApplication::translate("Audio Source Points", row.mText), false);
    connect(mSourceList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cDirectOutSourceSelectMenu::SourcePointComboChanged);
    // The slot is already connected, so if the list signals this first selection, value 0 is
    // informed as this object's own. The links to the model are made only further down.
    mSourceList->SetSelectedIndex(0);
    mUi->mSourcesCombo->Setup(tr("Global Direct Output Source"), &FC_SWIS_BLKCN_12_255_255_255, mSourceList, 2, 0);

    mSourceListDriver = new cListboxControlDriverWrapper(mSourceList->GetListbox(), "Direct Out Source List",
                                                         cExternalControllerManagerBase::GetInstalled(), 0);
    // The list box becomes the driver's parent, so Qt deletes the driver together with the box it
    // serves.
    mSourceListDriver->setParent(mSourceList->GetListbox());

    directoutmenu::SetupSwitch(mUi->mFollowFaderButton, tr("Follow Fader"));
    mFollowFaderDriver = new cSwitchControlDriverWrapper(mUi->mFollowFaderButton, "Direct Out Follow Fader Switch");
    directoutmenu::SetupSwitch(mUi->mFollowMuteButton, tr("Follow Mute"));
    mFollowMuteDriver = new cSwitchControlDriverWrapper(mUi->mFollowMuteButton, "Direct Out Follow Mute Switch");

    LinkToGlobalDirectOutputs();
    mBlocker = new cPermissionBlockingWidget(this, this, PERMISSION_AUDIO_SETTINGS);
}

cDirectOutSourceSelectMenu::~cDirectOutSourceSelectMenu()
{
    // Leaves the network registry before anything is taken apart, so that no message is delivered
    // to a half-destroyed page.
    Unregister();
    delete mUi;
}

int cDirectOutSourceSelectMenu::ValueOfRow(int row)
{
    // Row 6 gives 7, while rows -1 and 7 both give -1, which SourcePointComboChanged takes as no
    // choice.
    return row >= 0 && row < kNumberOfRows ? directoutmenu::kRows[row].mValue : -1;
}

void cDirectOutSourceSelectMenu::LinkToGlobalDirectOutputs()
{
    // Optional links: without the model's object (a page made before the model, a test rig) they are
    // reported once and given up instead of holding back every link queued after them.
    const std::string global = directoutmenu::GlobalDirectOutputs();
    AddOptionalParameterLinkingCommand(global.c_str(), directoutmenu::kSourcePoint, GetObjectName(),
                                       directoutmenu::kSourcePoint, true, 0, 1);
    for (const auto& [driver, method] : { std::pair { mFollowFaderDriver, directoutmenu::kFollowFader },
                                          std::pair { mFollowMuteDriver, directoutmenu::kFollowMute } }) {
        // A switch driver without a network object has no name to link to, so it is passed over.
        if (cNetObject* object = driver->GetNetObject())
            AddOptionalParameterLinkingCommand(global.c_str(), method, object->GetObjectName(), M_SWITCH_STATE, true,
                                               0, 1);
    }
}

QString cDirectOutSourceSelectMenu::GetSelectedSourceText() const
{
    return mSourceList->GetSelectedItemText();
}

// Looks the row up by value, not by position: 7 selects row 6. A value with no row, such as 6,
// leaves the selection as it was, and the signal goes out in either case.
void cDirectOutSourceSelectMenu::SetSourcePoint(UBYTE value)
{
    for (int row = 0; row < kNumberOfRows; ++row) {
        if (directoutmenu::kRows[row].mValue == int(value)) {
            // Holds back CurrentIndexChanged, which would run SourcePointComboChanged and send the
            // value just received out again.
            const QSignalBlocker blocker(mSourceList);
            mSourceList->SetSelectedIndex(row);
            break;
        }
    }
    emit SourcePointChanged();
}

void cDirectOutSourceSelectMenu::SourcePointComboChanged(int row)
{
    const int value = ValueOfRow(row);
    if (value < 0)
        return;
    cVXNetMessage message(1);
    message.SetConnectionId(0xFFFF);
    message.SetDestination(0xFFFF);
    message.SetSource(GetHandle());
    message.SetMethod(directoutmenu::kSourcePoint);
    message.SetUBYTE(UBYTE(value), 0);
    {
        // The registry lock covers InformValue alone and is released before the signal below, so
        // the connected slots run without it.
        cRegistryLocker lock;
        InformValue(message);
    }
    emit SourcePointChanged();
}

void cDirectOutSourceSelectMenu::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() != directoutmenu::kSourcePoint) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Only a whole byte is taken; the list is touched on the GUI thread alone.
    if (message.GetLength() < 1)
        return;
    // The byte is copied out here because the queued call runs after this method has returned,
    // when the message may no longer exist.
    const UBYTE value = message.GetUBYTE(0);
    InformValue(cParameterMethod(message.GetMethod()), message.GetPayloadPointer(0), 1, &message);
    // With the page as context object, Qt drops the call if the page is destroyed before it runs.
    QMetaObject::invokeMethod(
        this, [this, value] { SetSourcePoint(value); }, Qt::QueuedConnection);
}
