/*
 * Lets the user pick the metering point for inputs or mixes and keeps the lists in step with
 * values exchanged as net messages. The constructor's location makes one list live, 0 for input
 * and 1 for mix; the other is built but disabled and sends nothing. A chosen row is turned into a
 * meter type by its table and sent by SendType. A received type goes the other way:
 * EntrypointMessage emits a queued signal, and SelectReceivedType looks up the row and selects it.
 */
#include "touchscreen/forms/meters/meteringsourceselectmenu.h"

#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/records/audiocoreobjectnames.h"
#include "ui/constants/styles.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui_meteringsourceselectmenu.h"

#include <QCoreApplication>
#include <QSignalBlocker>
#include <cstdio>

namespace {

constexpr auto& kGlobalMeteringSources = sMeteringSourcesGlobalParameters::kObjectName;
// Must match the context written out in the table entries below. Qt's extraction tool needs the
// literal there, while the lookup at run time uses this constant.
constexpr char kSourcesContext[] = "Metering Source Points";

std::string MenuName(int location)
{
    return std::string(location == 0 ? "Input" : "Mix") + " Metering Source Point Menu";
}

} // namespace

// The position in the table is the row in the list, and the type is what is sent. The texts are
// translation keys, so a changed text stays untranslated until the translation files follow.
const std::array<cMeteringSourceSelectMenu::sSourcePoint, 4> cMeteringSourceSelectMenu::kInputPoints { {
    { eMeterType(1), QT_TRANSLATE_NOOP("Metering Source Points", "Post Digital Attenuation") },
    { eMeterType(2), QT_TRANSLATE_NOOP("Metering Source Points", "Post Gate/PEQ") },
    { eMeterType(3), QT_TRANSLATE_NOOP("Metering Source Points", "Post Compressor") },
    { eMeterType(5), QT_TRANSLATE_NOOP("Metering Source Points", "Post Delay") },
} };

// The types do not rise with the rows: row 1 is type 19 and row 2 is type 14. A row therefore has
// to be looked up in the table and cannot be computed from the type.
const std::array<cMeteringSourceSelectMenu::sSourcePoint, 6> cMeteringSourceSelectMenu::kMixPoints { {
    { eMeterType(12), QT_TRANSLATE_NOOP("Metering Source Points", "Post Digital Attentuation") },
    { eMeterType(19), QT_TRANSLATE_NOOP("Metering Source Points", "Post Insert Return") },
    { eMeterType(14), QT_TRANSLATE_NOOP("Metering Source Points", "Post PEQ") },
    { eMeterType(15), QT_TRANSLATE_NOOP("Metering Source Points", "Post GEQ") },
    { eMeterType(16), QT_TRANSLATE_NOOP("Metering Source Points", "Post Compressor") },
    { eMeterType(18), QT_TRANSLATE_NOOP("Metering Source Points", "Post Fader") },
} };

cMeteringSourceSelectMenu::cMeteringSourceSelectMenu(int location, QWidget* parent)
    : cFormBase(parent)
    , cNetObject(MenuName(location).c_str(), 2, false, false)
    , mUi(new Ui_cMeteringSourceSelectMenu)
{
    MarkParameterKinds();
    mUi->setupUi(this);
    // Queued, so that the lists are changed from the event loop of the form's own thread,
    // whichever thread delivers the message.
    connect(this, &cMeteringSourceSelectMenu::MeterTypeReceived, this, &cMeteringSourceSelectMenu::SelectReceivedType,
            Qt::QueuedConnection);

    // Both lists are built for either location, because each of the form's two combos is set up
    // with one.
    mInputSourcePointList = CreateList(kInputPoints);
    if (location == 0)
        connect(mInputSourcePointList, &cListSelectionWidget::CurrentIndexChanged, this,
                &cMeteringSourceSelectMenu::InputSourcePointComboChanged);
    else
        mInputSourcePointList->setEnabled(false);
    mInputSourcePointList->SetSelectedIndex(0);
    mUi->mInputSourcesCombo->Setup(tr("Input Metering Source Point"), &FC_SWIS_BLKCN_12_255_255_255,
                                   mInputSourcePointList, 2, 0);
    // Only the live list gets a controller driver, so the disabled one cannot be operated that way
    // either.
    if (location == 0)
        mInputSourcePointListDriver = CreateDriver(mInputSourcePointList, "Input");

    mMixSourcePointList = CreateList(kMixPoints);
    if (location == 1)
        connect(mMixSourcePointList, &cListSelectionWidget::CurrentIndexChanged, this,
                &cMeteringSourceSelectMenu::MixSourcePointComboChanged);
    else
        mMixSourcePointList->setEnabled(false);
    mMixSourcePointList->SetSelectedIndex(0);
    mUi->mMixSourcesCombo->Setup(tr("Mix Metering Source Point"), &FC_SWIS_BLKCN_12_255_255_255, mMixSourcePointList,
                                 2, 0);
    if (location == 1)
        mMixSourcePointListDriver = CreateDriver(mMixSourcePointList, "Mix");

    // Both parameters are linked for either location, so a received type can also move the
    // disabled list.
    AddParameterLinkingCommand(kGlobalMeteringSources, cParameterMethod(kInputMethod), GetObjectName(),
                               cParameterMethod(kInputMethod), true, 0, 1);
    AddParameterLinkingCommand(kGlobalMeteringSources, cParameterMethod(kMixMethod), GetObjectName(),
                               cParameterMethod(kMixMethod), true, 0, 1);
}

cMeteringSourceSelectMenu::~cMeteringSourceSelectMenu()
{
    // Frees only the holder of the widget pointers; the widgets are children of the form and go
    // with it.
    delete mUi;
    cRegistryLocker lock;
    // Done here, under the registry lock, while this class's part of the object still exists. Once
    // the base destructors run, a message would no longer reach the EntrypointMessage below.
    Unregister();
}

// Items are added in table order, which makes the row equal to the table index. The change slots
// and SelectReceivedType rely on this, so the list must not be sorted or given extra items.
template <std::size_t N>
cListSelectionWidget* cMeteringSourceSelectMenu::CreateList(const std::array<sSourcePoint, N>& table)
{
    auto* list = new cListSelectionWidget(this);
    AddListSelectionWidget(list);
    for (const sSourcePoint& point : table)
        list->AddTextItem(QCoreApplication::translate(kSourcesContext, point.mName), false);
    return list;
}

cListboxControlDriverWrapper* cMeteringSourceSelectMenu::CreateDriver(cListSelectionWidget* list,
                                                                      const char* location)
{
    char name[64];
    std::snprintf(name, sizeof name, "%s Metering Source Point List", location);
    auto* driver = new cListboxControlDriverWrapper(list->GetListbox(), name,
                                                    cExternalControllerManagerBase::GetInstalled(), 0);
    // Owned by the listbox it drives, so Qt deletes both together.
    driver->setParent(list->GetListbox());
    return driver;
}

void cMeteringSourceSelectMenu::InputSourcePointComboChanged(int row)
{
    // A row outside the table, such as a negative one, sends nothing. Row 3 sends type 5.
    if (row >= 0 && row < int(kInputPoints.size()))
        SendType(kInputMethod, kInputPoints[std::size_t(row)].mType);
}

void cMeteringSourceSelectMenu::MixSourcePointComboChanged(int row)
{
    if (row >= 0 && row < int(kMixPoints.size()))
        SendType(kMixMethod, kMixPoints[std::size_t(row)].mType);
}

void cMeteringSourceSelectMenu::SendType(cParameterMethod method, eMeterType type)
{
    // Held until the method returns, so preparing and sending the message happen under one lock.
    cRegistryLocker lock;
    cVXNetMessage message(1);
    PrepareInform(message, method, 1);
    // The type is the single payload byte at offset 0, the same layout that EntrypointMessage
    // reads. The table values, at most 19, fit a UBYTE.
    message.SetUBYTE(UBYTE(type), 0);
    InformValue(message);
}

void cMeteringSourceSelectMenu::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    // Only the two meter type methods are handled here; all others go to the base class unchanged.
    if (method != kInputMethod && method != kMixMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Checked before the byte is read. A message that is too short is reported and then dropped,
    // without a signal or a value passed on.
    if (!message.HasBytes(0, 1)) {
        VX_REPORT_ERROR("%s: meter type message 0x%04X without its byte", GetObjectName(), unsigned(method));
        return;
    }
    // The signal carries plain numbers and no reference to the message, because the slot runs
    // later, when the message may be gone.
    emit MeterTypeReceived(method, int(message.GetUBYTE(0)));
    InformValue(cParameterMethod(message.GetMethod()), message.GetPayloadPointer(0), 1, &message);
}

void cMeteringSourceSelectMenu::SelectReceivedType(UWORD method, int type)
{
    // A type received is shown, not sent back to the object that told it.
    if (method == kInputMethod) {
        // A type that is not in the table gives a negative row and leaves the selection as it was.
        const int row = RowOf(kInputPoints, type);
        // Without the blocker, selecting the row could raise CurrentIndexChanged, and on the live
        // list that slot would send the type out again. Signals come back when the branch ends.
        const QSignalBlocker blocker(mInputSourcePointList);
        if (row >= 0)
            mInputSourcePointList->SetSelectedIndex(row);
    } else {
        // Only the mix method can arrive here, since EntrypointMessage emits the signal for just
        // the two methods.
        const int row = RowOf(kMixPoints, type);
        const QSignalBlocker blocker(mMixSourcePointList);
        if (row >= 0)
            mMixSourcePointList->SetSelectedIndex(row);
    }
}
