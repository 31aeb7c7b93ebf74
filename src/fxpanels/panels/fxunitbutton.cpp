/*
 * Builds and paints one FX unit's tile and keeps it in step with that unit. The constructor
 * fetches the pictures, makes the labels and meters, connects the unit's signals, then sets the
 * logos and meter visibility through functions that later changes use again. Name changes go
 * straight to the labels, a type change swaps the logo pair, and routing changes show or hide the
 * meters. A press changes nothing here: it asks the page, and the tile lights when SetSelected is
 * called.
 */
#include "fxpanels/panels/fxunitbutton.h"

#include "console/fxunits/fxunit.h"
#include "fxpanels/panels/fxunitselector.h"
#include "net/records/metertype.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/fx/fximages.h"
#include "ui/images/sharedpixmaps.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/meters/meterwidget.h"
#include "ui/utility/widgetutility.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// The unit's left and right output meter points (numbered by the unit).
constexpr int kButtonMeterLeft = 34;
constexpr int kButtonMeterRight = 35;

// The two ranges depend on the order in which the enumerators are declared, so a source type
// inserted between the bounds counts as bus-like without an edit here.
bool IsBusLikeSource(eAudioSourceType type)
{
    return (type >= SOURCE_LOCAL_INPUTS && type <= SOURCE_DIRECT_OUTPUTS)
        || (type >= SOURCE_MONO_GROUP_OUTPUTS && type <= SOURCE_STEREO_MATRIX_OUTPUTS) || type == SOURCE_FX_UNIT_OUTPUTS
        || type == SOURCE_FX_SENDS;
}

// Channel inputs, FX returns and mix channels' external inputs: where the unit returns its result.
bool IsChannelTarget(eAudioTargetType type)
{
    return type == TARGET_CHANNEL_INPUTS || type == TARGET_FX_RETURN_INPUTS
        || (type >= TARGET_MONO_GROUP_EXT_INPUTS && type <= TARGET_STEREO_MATRIX_EXT_INPUTS_RIGHT);
}

} // namespace

cFXUnitButton::cFXUnitButton(cFXUnitSelector* page, cFXUnit* unit, QWidget* parent, cFXImages* images)
    : QWidget(parent)
    , mPage(page)
    , mUnit(unit)
    , mImages(images)
{
    setFixedSize(kWidth, kHeight);
    // With no store from the caller or the holder, mImages stays null and the number and logo
    // pixmaps stay empty; the tile then shows just its labels and meters.
    if (!mImages)
        if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance())
            mImages = holder->GetFXImages();
    if (mImages) {
        mNumberOff = sharedpixmaps::FromImage(mImages->GetPicture(QStringLiteral(":/FXImages/Null/Number_OFF.png")));
        mNumberOn = sharedpixmaps::FromImage(mImages->GetPicture(QStringLiteral(":/FXImages/Null/Number_ON.png")));
    }
    mProgramType = unit->GetFXTypeId();

    // Unit numbers count from 0 but are shown from 1, so unit 0 reads "1".
    cTextDisplay* number = new cTextDisplay(QStringLiteral("%1").arg(unit->GetUnitNumber() + 1),
                                            &FC_SWIS_BLKCN_16_0_0_0, this);
    number->setGeometry(1, 0, 24, 45);
    mInputNameLabel = new cTextDisplay(unit->GetFirstRecievePointName(), &FC_ARIAL_8_DEMIBOLD_255_255_255, this);
    mInputNameLabel->setGeometry(0, 46, 90, 12);
    mProgramNameLabel = new cTextDisplay(unit->GetProgramName(), &FC_ARIAL_8_DEMIBOLD_255_255_255, this);
    mProgramNameLabel->setGeometry(0, 58, 90, 12);
    connect(unit, &cFXUnit::FirstRecievePointNameChanged, mInputNameLabel, &cTextDisplay::TextChanged);
    connect(unit, &cFXUnit::ProgramNameChanged, mProgramNameLabel, &cTextDisplay::TextChanged);

    // The meters stand side by side at the right edge, on pixels 81 to 85 and 86 to 90, which uses
    // up the 91-pixel width. They must exist before ShowHideMeters runs.
    mLeftMeter = MakeMeter(81, "Left", kButtonMeterLeft);
    mRightMeter = MakeMeter(86, "Right", kButtonMeterRight);

    connect(unit, &cFXUnit::RecievePointUpdated, this, &cFXUnitButton::ShowHideMeters);
    connect(unit, &cFXUnit::SendPointUpdated, this, &cFXUnitButton::ShowHideMeters);
    connect(unit, &cFXUnit::ExpandedIOTypeChanged, this, &cFXUnitButton::ShowHideMeters);
    connect(unit, &cFXUnit::IFXDSPProgTypeChanged, this, &cFXUnitButton::IFXDSPProgTypeChanged);
    // The holder, not the unit, announces input configuration changes. The connection is made only
    // if the holder exists when the tile is built.
    if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance())
        connect(holder, &cKivUIManagerHolder::InputConfigurationChanged, this, &cFXUnitButton::ShowHideMeters);
    LoadLogos();
    ShowHideMeters();
}

cFXUnitButton::~cFXUnitButton() = default;

cMeterWidget* cFXUnitButton::MakeMeter(int x, const char* side, int meterType)
{
    cMeterWidget* meter = new cMeterWidget(this);
    meter->setGeometry(x, 0, 5, 45);
    // The number is padded to two digits: unit 0's left meter is named "FX Unit 01 Button Meter
    // Left". The local array keeps the characters alive during Setup.
    const QByteArray name =
        QStringLiteral("FX Unit %1 Button Meter %2").arg(mUnit->GetUnitNumber() + 1, 2, 10, QLatin1Char('0')).arg(QLatin1String(side)).toLatin1();
    meter->Setup(name.constData(), -12288, 0, 0, nullptr, 0x7FFF, -768);
    meter->SetHideScale(true);
    meter->LinkToMeterPoint(sMeterPoint { eMeterType(meterType), mUnit->GetUnitNumber() }, 0);
    return meter;
}

void cFXUnitButton::LoadLogos()
{
    if (!mImages)
        return;
    mLogoOff = sharedpixmaps::FromImage(mImages->GetFXUnitButtonLogoOff(mProgramType));
    mLogoOn = sharedpixmaps::FromImage(mImages->GetFXUnitButtonLogoOn(mProgramType));
}

void cFXUnitButton::SetSelected(bool selected)
{
    if (selected == mSelected)
        return;
    mSelected = selected;
    UpdateLater(this);
}

// The type is read from the unit, not from the argument, and an unchanged type returns before any
// logo is fetched.
void cFXUnitButton::IFXDSPProgTypeChanged(cFXUnit*)
{
    const int type = mUnit->GetFXTypeId();
    if (type == mProgramType)
        return;
    mProgramType = type;
    LoadLogos();
    UpdateLater(this);
}

// The first matching test decides: a bus source without a channel target hides both meters,
// expanded IO hides both, a stereo target or input shows both, and the rest show the left one. For
// example, SOURCE_FX_SENDS into TARGET_CHANNEL_INPUTS fails the first test; without expanded IO
// and with neither end stereo, only the left meter shows.
void cFXUnitButton::ShowHideMeters()
{
    const eAudioSourceType source = mUnit->GetInputAudioSource().mSourceType;
    const sAudioTarget target = mUnit->GetOutputDestinationKey();
    bool left = false;
    bool right = false;
    if (IsBusLikeSource(source) && !IsChannelTarget(target.mTargetType)) {
        // Fed from a bus and returning into no channel: nothing of the unit's own to show.
    } else if (mUnit->HasExpandedIO()) {
    } else if (cFXUnit::IsStereoTarget(target.mTargetType, target.mTargetNumber) || mUnit->IsStereoInput()) {
        left = right = true;
    } else {
        left = true;
    }
    mLeftMeter->setVisible(left);
    mRightMeter->setVisible(right);
}

void cFXUnitButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && mPage)
        mPage->SelectFXUnit(mUnit->GetUnitNumber(), true);
}

void cFXUnitButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPixmap& number = mSelected ? mNumberOn : mNumberOff;
    const QPixmap& logo = mSelected ? mLogoOn : mLogoOff;
    if (!number.isNull())
        painter.drawPixmap(0, 0, number);
    // The offset comes from the unlit number even when the lit one is drawn, so the logo does not
    // shift when the selection changes.
    if (!logo.isNull())
        painter.drawPixmap(mNumberOff.width(), 0, logo);
}
