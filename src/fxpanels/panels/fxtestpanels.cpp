/*
 * Builds the front panels that have no design of their own: the empty rack's plate, four memory
 * tests with three lamps each, and a generic panel with a control for each program parameter.
 * Meters and lamps are linked to the unit's meter points, while each control is tied to the unit's
 * parameter through a driver. Widgets belong to the panel as Qt children, but the drivers and the
 * text meter's net object are deleted by hand under the registry lock. In the generic panel,
 * widgets and pages must exist before layout and before MakeSlots fills the pages.
 */
#include "fxpanels/panels/fxtestpanels.h"

#include "console/fxunits/fxunit.h"
#include "fxpanels/framework/fxlibraryscroller.h"
#include "fxpanels/framework/fxmeternames.h"
#include "model/fx/fxprogramdefine.h"
#include "net/core/continuouscontrollerdriver.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/core/vxnetmessage.h"
#include "net/records/meteringrepeaterparameters.h"
#include "net/records/meteringutility.h"
#include "net/records/metertype.h"
#include "net/records/valueformat.h"
#include "ui/constants/styles.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontrolccdeltadriver.h"
#include "ui/controls/usercontrolccdriver.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/fx/fxguiidentity.h"
#include "ui/fx/fximages.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/meters/meterwidget.h"
#include "ui/switches/radiobuttoncontainer.h"
#include "ui/switches/switchwidget.h"
#include "ui/utility/widgetutility.h"

#include <QHash>
#include <QPalette>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace {

// A lamp lights over its whole area from this level (one LED step).
constexpr GAIN kLampThreshold[1] = { -1536 };

// The unit's output meter points 1 to 8 are meter types 41 to 48; its taps 36 and 37.
constexpr int kFirstOutputMeterType = 41;

// The result is null when no store is given and there is no holder, or the holder has none.
// Callers check for that and then go without pictures.
cFXImages* ImagesOrHolder(cFXImages* images)
{
    if (images)
        return images;
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    return holder ? holder->GetFXImages() : nullptr;
}

// The extra argument k is passed every time; a format with only two fields ignores it. "%s FXUnit
// %d Text Meter" with "FXForm" and 1 gives "FXForm FXUnit 1 Text Meter". A null form name becomes
// empty text, because %s must not be given a null pointer.
QByteArray Name(const char* format, const char* formName, int unitNumber, int k = 0)
{
    return QString::asprintf(format, formName ? formName : "", unitNumber, k).toLatin1();
}

// Meter points use the unit number as the unit reports it, from 0, while the names built by Name()
// carry that number plus one.
sMeterPoint UnitMeterPoint(int type, const cFXUnit* unit)
{
    return sMeterPoint { eMeterType(type), unit->GetUnitNumber() };
}

void MakeLamp(cMeterWidget* lamp, const QSize& size)
{
    lamp->setFixedSize(size);
    lamp->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    lamp->SetLEDStepThresholds(1, kLampThreshold, 0);
}

// The lamps of each version: passed, failed, running.
constexpr eFXLEDPair kSDRAMLamps[4][3] = {
    { eFXLEDPair::SDRAMTestPassed, eFXLEDPair::SDRAMTestFailed, eFXLEDPair::SDRAMTestRunning },
    { eFXLEDPair::SDRAMTestV2Passed, eFXLEDPair::SDRAMTestV2Failed, eFXLEDPair::SDRAMTestV2Running },
    { eFXLEDPair::SDRAMTestV3Passed, eFXLEDPair::SDRAMTestV3Failed, eFXLEDPair::SDRAMTestV3Running },
    { eFXLEDPair::SDRAMTestV4Passed, eFXLEDPair::SDRAMTestV4Message, eFXLEDPair::SDRAMTestV4Running },
};
// This table, the lamp table and the type table are all indexed by version - 1, so a new version
// needs an entry at the same place in each.
constexpr eFXStem kSDRAMStems[4] = { eFXStem::SDRAMTest, eFXStem::SDRAMTestV2, eFXStem::SDRAMTestV3,
                                     eFXStem::SDRAMTestV4 };
constexpr int kSDRAMTypes[4] = { FX_UNIT_SDRAM_TEST, FX_UNIT_SDRAM_TEST_V2, FX_UNIT_SDRAM_TEST_V3,
                                 FX_UNIT_SDRAM_TEST_V4 };

} // namespace

// Keeps one sMeterImages for each picture pair, keyed by the pair's address, so that panels share
// them. The pictures are read only when an address is first seen, so an address has to go on
// standing for the same pair. A null pair is a valid key and yields an entry without pictures.
const sMeterImages* cFXLampImages::Get(const std::pair<QImage, QImage>* pair)
{
    // Entries are held by shared_ptr so that the returned pointer stays good when the hash grows
    // and moves its contents. Nothing is removed, so the pointer lasts for the life of the
    // program. The table has no lock of its own.
    static QHash<const void*, std::shared_ptr<sMeterImages>> meters;
    std::shared_ptr<sMeterImages>& images = meters[pair];
    if (!images) {
        images = std::make_shared<sMeterImages>();
        if (pair) {
            images->mOffImage = pair->first;
            images->mOnImage = pair->second;
        }
    }
    return images.get();
}

// ---------------------------------------------------------------------------------------------
// Empty rack

cNullFXControlUnit::cNullFXControlUnit(const char* formName, QWidget* parent, cFXUnit* unit, cFXImages* images)
    : cFXControlUnitBase(formName, parent, unit, FX_UNIT_EMPTY_RACK)
{
    // With no store the panel simply keeps no background picture.
    if (cFXImages* store = ImagesOrHolder(images))
        SetBackgroundImage(store->GetNullBackground());
    SetHelpLinks(QStringLiteral("FXEmptyRack"));
}

cNullFXControlUnit::~cNullFXControlUnit() = default;

// ---------------------------------------------------------------------------------------------
// Memory tests

cSDRAMTestFXControlUnitBase::cSDRAMTestFXControlUnitBase(const char* formName, QWidget* parent, cFXUnit* unit,
                                                         int version, cFXImages* images)
    : cFXControlUnitBase(formName, parent, unit, kSDRAMTypes[version - 1])
{
    // `version` runs from 1 to 4 and is not checked; the constructor's base call has already used
    // it as a table index by this point.
    cFXImages* store = ImagesOrHolder(images);
    if (store)
        SetBackgroundImage(store->GetStemPicture(kSDRAMStems[version - 1], eFXPicture::Background));
    mPassedMeter = new cMeterWidget(this);
    mFailedMeter = new cMeterWidget(this);
    mRunningMeter = new cMeterWidget(this);
    struct sLamp
    {
        cMeterWidget* mMeter;
        const char* mName;
        int mMeterType;
        eFXLEDPair mPair;
    };
    // The lamps read meter types 41, 43 and 45, which are the unit's output points 1, 3 and 5.
    // Version 4 also reads type 47, output point 7, as a number.
    const sLamp lamps[3] = {
        { mPassedMeter, "%s FXUnit %d Passed Meter", 41, kSDRAMLamps[version - 1][0] },
        { mFailedMeter, "%s FXUnit %d Failed Meter", 43, kSDRAMLamps[version - 1][1] },
        { mRunningMeter, "%s FXUnit %d Runing Meter", 45, kSDRAMLamps[version - 1][2] },
    };
    for (const sLamp& lamp : lamps)
        MakeLamp(lamp.mMeter, QSize(101, 39));
    for (const sLamp& lamp : lamps) {
        const QByteArray name = Name(lamp.mName, formName, unit->GetUnitNumber() + 1);
        // A missing store still gives a lamp: the null pair becomes an image set without pictures.
        lamp.mMeter->Setup(name.constData(), -12288, 0, 0,
                           cFXLampImages::Get(store ? store->GetLEDPair(lamp.mPair) : nullptr), 0x7FFF, -32767);
        lamp.mMeter->LinkToMeterPoint(UnitMeterPoint(lamp.mMeterType, unit), 0);
    }
    // From top to bottom the order is running, passed, failed, unlike the table above. At 39
    // pixels high the lamps cover rows 55 to 93, 96 to 134 and 135 to 173.
    mRunningMeter->move(190, 55);
    mPassedMeter->move(190, 96);
    mFailedMeter->move(190, 135);
}

cSDRAMTestFXControlUnitBase::~cSDRAMTestFXControlUnitBase() = default;

cSDRAMTestFXControlUnit::cSDRAMTestFXControlUnit(const char* formName, QWidget* parent, cFXUnit* unit,
                                                 cFXImages* images)
    : cSDRAMTestFXControlUnitBase(formName, parent, unit, 1, images)
{
}

cSDRAMTestV2FXControlUnit::cSDRAMTestV2FXControlUnit(const char* formName, QWidget* parent, cFXUnit* unit,
                                                     cFXImages* images)
    : cSDRAMTestFXControlUnitBase(formName, parent, unit, 2, images)
{
}

cSDRAMTestV3FXControlUnit::cSDRAMTestV3FXControlUnit(const char* formName, QWidget* parent, cFXUnit* unit,
                                                     cFXImages* images)
    : cSDRAMTestFXControlUnitBase(formName, parent, unit, 3, images)
{
}

// The owner is kept as a plain pointer. That holds because the owner creates this object and
// deletes it in its own destructor, while its signal can still be emitted.
cTextMeterNetObject::cTextMeterNetObject(const char* name, cSDRAMTestV4FXControlUnit* owner)
    : cNetObject(name, 0, false, false)
    , mOwner(owner)
{
    // No parameters of its own: the readings come to it as the destination of a link.
    MarkParameterKinds();
}

cTextMeterNetObject::~cTextMeterNetObject()
{
    // Out of the registry before the owner's panel goes: nothing may deliver to it half destroyed.
    Unregister();
}

// Handles the one method that the link delivers to and leaves the others to the base class. The
// reading is the first two bytes of the message, unsigned, so 300 arrives at the label as the text
// "300".
void cTextMeterNetObject::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() != kTextMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The length is checked before the read; a message with fewer than two bytes is reported and
    // dropped, and the label keeps its last text.
    if (!message.HasBytes(0, 2)) {
        VX_REPORT_ERROR("Text meter \"%s\": message of %d bytes ignored", mObjectName, int(message.GetLength()));
        return;
    }
    emit mOwner->NewText(QStringLiteral("%1").arg(message.GetUWORD(0)));
}

cSDRAMTestV4FXControlUnit::cSDRAMTestV4FXControlUnit(const char* formName, QWidget* parent, cFXUnit* unit,
                                                     cFXImages* images)
    : cSDRAMTestFXControlUnitBase(formName, parent, unit, 4, images)
{
    // The same name is given to the net object and to the link's destination below. They have to
    // match, since the link finds its destination by name.
    const QByteArray name = Name("%s FXUnit %d Text Meter", formName, unit->GetUnitNumber() + 1);
    {
        cRegistryLocker lock;
        mTextMeterNetObject = new cTextMeterNetObject(name.constData(), this);
    }
    AddParameterLinkingCommand(sMeteringRepeaterParameters::kObjectName,
                               cParameterMethod(cMeteringUtility::GetParamPoint(eMeterType(47), unit->GetUnitNumber())),
                               name.constData(), cParameterMethod(cTextMeterNetObject::kTextMethod), false, 0, 0);
    cTextDisplay* caption = new cTextDisplay(QStringLiteral("Data Index: "), &FC_SWIS_BLKCN_12_255_255_255, this);
    // A QRect made from two points includes both corners, so this caption is 100 by 20 pixels.
    caption->setGeometry(QRect(QPoint(600, 5), QPoint(699, 24)));
    // 0x84 is Qt::AlignCenter, the sum of the vertical (0x80) and horizontal (0x04) centring
    // flags.
    caption->SetAlignment(Qt::Alignment(0x84));
    mDataIndexLabel = new cTextDisplay(QString(), &FC_SWIS_BLKCN_12_255_255_255, this);
    mDataIndexLabel->setGeometry(QRect(QPoint(700, 5), QPoint(749, 24)));
    mDataIndexLabel->SetAlignment(Qt::Alignment(0x84));
    // Queued, so the label is changed from its own thread's event loop whichever thread delivered
    // the reading, and never inside the message handler.
    connect(this, &cSDRAMTestV4FXControlUnit::NewText, mDataIndexLabel, &cTextDisplay::SetText, Qt::QueuedConnection);
}

cSDRAMTestV4FXControlUnit::~cSDRAMTestV4FXControlUnit()
{
    // The lock covers only this body, so it is released before the base classes and child widgets
    // are destroyed.
    cRegistryLocker lock;
    delete mTextMeterNetObject;
}

// ---------------------------------------------------------------------------------------------
// Generic test panel

cTestFXControlUnit::cTestFXControlUnit(const char* formName, QWidget* parent, cFXUnit* unit, cFXImages* images)
    : cFXControlUnitBase(formName, parent, unit, unit->GetFXTypeId())
{
    // The order below is fixed: BuildWidgets makes the pages and the selector, LayOut places them,
    // and MakeSlots puts its widgets on the pages.
    cFXImages* store = ImagesOrHolder(images);
    // A plain plate: the empty rack's says "NO EFFECT" where this panel has its fields.
    if (store)
        SetBackgroundImage(store->GetTestPanelBackground());
    BuildWidgets(store);
    LayOut();
    // The first page's slots come with the panel; the second page's, hidden, two turns later (or
    // at once when that page is shown or its slots are asked for). A zero timer posted while the
    // panel is built runs with the page's first paint; the second hop comes after that paint.
    MakeSlots(kSlotsPerPage);
    // Both pages start hidden, so one is shown by hand here to match the selector.
    SetParamPageVisible(mPageSelector->GetSelectedButtonIndex());
    // Passing `this` as context to both timers drops the pending call if the panel is deleted
    // first. If the slots have been made by then, MakeSlots finds nothing left to do.
    QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, [this] { MakeSlots(kSlots); }); });
}

cTestFXControlUnit::~cTestFXControlUnit()
{
    // The drivers go while the controls they serve still exist, since Qt deletes the child widgets
    // only after this body. Slots not made yet hold null, which delete accepts. mParamDrivers
    // points at the same objects through another base class and must not be deleted as well.
    cRegistryLocker lock;
    for (cVXCCValueInterpreterQObject*& driver : mParamDriverObjects) {
        delete driver;
        driver = nullptr;
    }
}

void cTestFXControlUnit::BuildWidgets(cFXImages* images)
{
    // One-based, for names only; the meter points below take the unit itself.
    const int unitNumber = mFXUnit->GetUnitNumber() + 1;
    cExternalControllerManagerBase* controllers = cExternalControllerManagerBase::GetInstalled();
    mProgramNameLabel = new cTextDisplay(cFXGUIIdentity::GetProgramName(mFXUnit->GetProgramType()),
                                         &FC_SWIS_BLKCN_9_255_255_255, this);
    mFXTypeNameLabel = new cTextDisplay(QString::fromStdString(mFXUnit->GetFXUnitType().mName),
                                        &FC_SWIS_BLKCN_9_255_255_255, this);
    mLibraryScroller = new cFXLibraryScroller(this, mFXUnit, mFXType, &FC_SWIS_BLKCN_11_255_255_255, this);
    const QByteArray scrollerName = Name("%s FX Unit Library Scroller Driver %d", mFormName, unitNumber);
    mLibraryScrollerDriver = new cUserControlDriverWrapper(sVXCCFormat {}, mLibraryScroller, scrollerName.constData(), 0,
                                                           0x100, 0, controllers, eControlRepresentation(0));
    // These are plain bar meters, with no pictures and no scale. The lamps further down are set up
    // separately because they need a fixed size, a threshold and a picture pair.
    const auto makeMeter = [this](const QByteArray& name) {
        cMeterWidget* meter = new cMeterWidget(this);
        meter->Setup(name.constData(), -12288, 0, 0, nullptr, 0x7FFF, -768);
        meter->SetHideScale(true);
        return meter;
    };
    for (int k = 1; k <= 8; ++k)
        mOutputMeters[std::size_t(k - 1)] = makeMeter(Name("%s FX Unit %d Output Meter %d", mFormName, unitNumber, k));
    mLeftTapMeter = makeMeter(sFXMeterNames::TapMeter(mFormName, unitNumber, sFXMeterNames::kLeft));
    mRightTapMeter = makeMeter(sFXMeterNames::TapMeter(mFormName, unitNumber, sFXMeterNames::kRight));
    mLeftTapMeter->LinkToMeterPoint(UnitMeterPoint(METER_TYPE_FX_TAP_1, mFXUnit), 0);
    mRightTapMeter->LinkToMeterPoint(UnitMeterPoint(METER_TYPE_FX_TAP_2, mFXUnit), 0);

    const sMeterImages* tapLamp = cFXLampImages::Get(images ? images->GetDigitalDelayLEDImages() : nullptr);
    mLeftTap2Meter = new cMeterWidget(this);
    mRightTap2Meter = new cMeterWidget(this);
    for (cMeterWidget* lamp : { mLeftTap2Meter, mRightTap2Meter })
        MakeLamp(lamp, QSize(17, 17));
    mLeftTap2Meter->Setup(Name("%s FXUnit %d Left Tap2 Meter", mFormName, unitNumber).constData(), -12288, 0, 0,
                          tapLamp, 0x7FFF, -32767);
    mRightTap2Meter->Setup(Name("%s FXUnit %d Right Tap2 Meter", mFormName, unitNumber).constData(), -12288, 0, 0,
                           tapLamp, 0x7FFF, -32767);
    // Each tap is shown twice: the lamp is linked to the same meter point as the bar meter of its
    // side.
    mLeftTap2Meter->LinkToMeterPoint(UnitMeterPoint(METER_TYPE_FX_TAP_1, mFXUnit), 0);
    mRightTap2Meter->LinkToMeterPoint(UnitMeterPoint(METER_TYPE_FX_TAP_2, mFXUnit), 0);
    // Index 0 reads type 41 and index 7 reads type 48, matching the names "Output Meter 1" to
    // "Output Meter 8" given above.
    for (int k = 0; k < 8; ++k)
        mOutputMeters[std::size_t(k)]->LinkToMeterPoint(UnitMeterPoint(kFirstOutputMeterType + k, mFXUnit), 0);

    mPageSelector = new cRadioButtonContainer(this);
    for (int page = 0; page < 2; ++page) {
        QWidget* holder = new QWidget(this);
        // The page holders cover most of the panel, so they are made transparent to let its
        // background picture show through.
        SetTransparentBackground(holder);
        holder->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 0);"));
        holder->hide();
        mParamPages[std::size_t(page)] = holder;
        cSwitchWidget* button = new cSwitchWidget(this);
        button->SetStyle(GREEN_LATCH_KEY_STYLE);
        // Buttons are added in page order, so that the index the selector reports is also the page
        // number.
        mPageSelector->AddButton(button);
        mPageSwitches[std::size_t(page)] = button;
    }
    // Connected once both holders exist, because the slot hides one page and shows the other. The
    // signal is overloaded, hence the explicit choice of its UBYTE form.
    connect(mPageSelector, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cTestFXControlUnit::SetParamPageVisible);
    mPageSwitches[0]->SetLabel(QStringLiteral("Params 1 to 24"), &FC_SWIS_BLKCN_10_255_255_255, &FC_SWIS_BLKCN_10_0_0_0,
                               &FC_SWIS_BLKCN_12_128_128_128);
    mPageSwitches[1]->SetLabel(QStringLiteral("Params 25 to 48"), &FC_SWIS_BLKCN_10_255_255_255,
                               &FC_SWIS_BLKCN_10_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
}

void cTestFXControlUnit::LayOut()
{
    // Takes the left, top, right and bottom pixels, all inclusive: 30 to 139 is a width of 110.
    const auto place = [](QWidget* widget, int left, int top, int right, int bottom) {
        widget->setGeometry(QRect(QPoint(left, top), QPoint(right, bottom)));
    };
    // Both pages fill the same rectangle, so only one may be visible at a time.
    for (QWidget* page : mParamPages)
        place(page, 0, 0, 754, 229);
    place(mPageSwitches[0], 30, 235, 139, 265);
    place(mPageSwitches[1], 155, 235, 264, 265);
    place(mLibraryScroller, 270, 222, 389, 241);
    place(mProgramNameLabel, 270, 240, 389, 255);
    place(mFXTypeNameLabel, 270, 256, 389, 271);
    place(mLeftTapMeter, 740, 2, 744, 31);
    place(mRightTapMeter, 745, 2, 749, 31);
    // The tap lamps already have a fixed size from MakeLamp and need only a position.
    mLeftTap2Meter->move(740, 32);
    mRightTap2Meter->move(740, 62);
    // The meters are 30 pixels high and 34 apart, which leaves gaps of 4; the last one covers rows
    // 240 to 269.
    for (int k = 0; k < 8; ++k)
        place(mOutputMeters[std::size_t(k)], 760, 2 + 34 * k, 764, 31 + 34 * k);
}

// A slot's number, control and name on its page, and the control's driver, for the slots not
// made yet up to (not including) `end`. The driver reads the program loaded now.
void cTestFXControlUnit::MakeSlots(int end)
{
    const int unitNumber = mFXUnit->GetUnitNumber() + 1;
    const ULONG program = mFXUnit->GetProgramType();
    cExternalControllerManagerBase* controllers = cExternalControllerManagerBase::GetInstalled();
    // Starting at mMadeSlots makes repeated calls harmless: an `end` at or below it creates
    // nothing.
    for (int i = mMadeSlots; i < end; ++i) {
        QWidget* page = mParamPages[std::size_t(i / kSlotsPerPage)];
        // Six columns, filled row by row. With 24 slots to a page, i = 31 is on the second page
        // with remainder 7, so c = 1, r = 1, x = 118 and y = 56. Its number reads "32)" and its
        // control sits at (168, 64).
        const int c = (i % kSlotsPerPage) % 6;
        const int r = (i % kSlotsPerPage) / 6;
        const int x = 118 * c;
        const int y = 56 * r;
        cTextDisplay* number = new cTextDisplay(QStringLiteral("%1)").arg(i + 1), &FC_SWIS_BLKCN_11_255_255_255, page);
        number->setGeometry(QRect(QPoint(x + 30, y + 18), QPoint(x + 49, y + 32)));
        auto* control = new cValueWidget(&FC_ARIAL_10_255_255_255, &FC_ARIAL_8_DEMIBOLD_255_255_255, 1, nullptr);
        mParamControls[std::size_t(i)] = control;
        control->setParent(page);
        control->setFixedSize(91, 30);
        control->move(x + 50, y + 8);
        // Qt hides a widget when its parent is set, so the control has to be shown again.
        control->show();
        auto* label = new cTextDisplay(QString(), &FC_ARIAL_8_DEMIBOLD_255_255_255, page);
        mParamNameLabels[std::size_t(i)] = label;
        label->setFixedSize(91, 18);
        label->move(x + 50, y + 38);
        label->show();

        const QByteArray name = Name("%s FXUnit %d ParamControl %d", mFormName, unitNumber, i + 1);
        const sIFXCCParameter parameter = cFXProgramDefine::GetParameter(program, UWORD(i));
        const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(parameter.mType);
        label->SetText(cFXGUIIdentity::GetParameterName(parameter.mType, parameter.mSubType));
        const QByteArray object = mFXUnit->GetParameterObjectName(UWORD(i));
        cContinuousControllerDriver* driver = nullptr;
        {
            // The lock is held while the driver is constructed and released before it is connected
            // and linked.
            cRegistryLocker lock;
            const sVXCCFormat format = GetCCFormat(int(type.mFormat));
            // The two driver classes are kept through two pointers to one object:
            // mParamDriverObjects, which owns it and serves the control, and `driver`, which is
            // used for linking and posting.
            if (cFXProgramDefine::IsLargeParameter(parameter)) {
                auto* delta = new cUserControlCCDeltaDriverQObject(format, control, name.constData(), type.mMinimum,
                                                                   type.mMaximum, 0, controllers);
                mParamDriverObjects[std::size_t(i)] = delta;
                driver = delta;
            } else {
                auto* plain = new cUserControlCCDriverQObject(format, control, name.constData(), type.mMinimum,
                                                              type.mMaximum, 0, controllers);
                mParamDriverObjects[std::size_t(i)] = plain;
                driver = plain;
            }
        }
        // The control is connected before the links are made, so a value that arrives over a link
        // already has somewhere to go.
        control->ConnectValueInterpreter(mParamDriverObjects[std::size_t(i)]);
        mParamDrivers[std::size_t(i)] = driver;
        driver->LinkRangeFrom(object.constData(), mFXUnit->GetParameterRangeMethod(UWORD(i)), 0);
        driver->LinkValueFrom(object.constData(), mFXUnit->GetParameterMethod(UWORD(i)), 0, true);
        if (parameter.IsFixed()) {
            // The control holds the type's range; a program may fix a slot beyond it (the
            // tremolo's pan depth), which the control shows at its nearest end.
            const UWORD fixed = UWORD(parameter.mFixedValue & 0xFFFF);
            // With a range of 0 to 100, for example, a fixed value of 120 would be posted as 100,
            // and one inside the range unchanged.
            driver->PostValue(cFXProgramDefine::LimitValue(fixed, type.mMinimum, type.mMaximum));
            control->SetExternalControlDisabled(true);
        }
    }
    // A smaller `end` must not lower the count. If it did, the next call would build those slots
    // again and overwrite the pointers to drivers that still exist.
    mMadeSlots = std::max(mMadeSlots, end);
}

// Slots of the second page may not exist yet, so the rest are made first; after that the returned
// pointer is filled in for each valid slot. `slot` counts from 0 and is not checked against
// kSlots.
cValueWidget* cTestFXControlUnit::GetParamControl(int slot)
{
    MakeSlots(kSlots);
    return mParamControls[std::size_t(slot)];
}

cTextDisplay* cTestFXControlUnit::GetParamNameLabel(int slot)
{
    MakeSlots(kSlots);
    return mParamNameLabels[std::size_t(slot)];
}

// The driver remains the panel's property and is deleted with it, so callers must not keep it
// longer than the panel.
cContinuousControllerDriver* cTestFXControlUnit::GetParamDriver(int slot)
{
    MakeSlots(kSlots);
    return mParamDrivers[std::size_t(slot)];
}

// Called by the page frame when the program changes but the FX type does not. The widgets, drivers
// and links stay in place, and only names, formats and the fixed state follow the new program.
void cTestFXControlUnit::ProgTypeChanged()
{
    const ULONG program = mFXUnit->GetProgramType();
    mProgramNameLabel->SetText(cFXGUIIdentity::GetProgramName(program));
    // Slots not made yet need no update, because MakeSlots reads the program loaded at the time it
    // runs.
    for (int i = 0; i < mMadeSlots; ++i) {
        const sIFXCCParameter parameter = cFXProgramDefine::GetParameter(program, UWORD(i));
        const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(parameter.mType);
        mParamNameLabels[std::size_t(i)]->SetText(cFXGUIIdentity::GetParameterName(parameter.mType, parameter.mSubType));
        mParamDriverObjects[std::size_t(i)]->ThreadSafeSetFormat(GetCCFormat(int(type.mFormat)));
        // Set in both directions, so a slot that was fixed in the last program and is free in this
        // one can be operated again.
        mParamControls[std::size_t(i)]->SetExternalControlDisabled(parameter.IsFixed());
    }
}

void cTestFXControlUnit::SetParamPageVisible(UBYTE page)
{
    // Any index other than 1 counts as the first page, so one page is shown whatever the selector
    // reports.
    const int shown = page == 1 ? 1 : 0;
    // The slots must be made while the page is still hidden. A child added to a visible parent
    // stays hidden until show() is called on it, and the number labels get no such call; they
    // appear together with the page.
    if (shown == 1)
        MakeSlots(kSlots);
    mParamPages[std::size_t(1 - shown)]->hide();
    mParamPages[std::size_t(shown)]->show();
}
