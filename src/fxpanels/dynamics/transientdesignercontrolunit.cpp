#include "fxpanels/dynamics/transientdesignercontrolunit.h"

#include "console/fxunits/fxunit.h"
#include "fxpanels/anatomy/fxpanelanatomy.h"
#include "fxpanels/framework/fxlibraryscroller.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "net/core/registryrouter.h"
#include "net/records/fxunittype.h"
#include "net/records/metertype.h"
#include "net/records/valueformat.h"
#include "ui/constants/styles.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/fx/fximages.h"
#include "ui/images/switchimages.h"
#include "ui/meters/multiledwidget.h"
#include "ui/widgets/imagewidget.h"

namespace {

const GAIN kTransientMeterThreshold = -768;

} // namespace

cTransientDesignerControlUnit::cTransientDesignerControlUnit(const char* namePrefix, QWidget* parent, cFXUnit* unit)
    : cFXControlUnitBase(namePrefix, parent, unit, FX_UNIT_TRANSIENT)
{
    SetHelpLinks(QStringLiteral("FXTransientDesigner"));
    if (cFXImages* images = cFXPanelAnatomy::Images()) {
        SetBackgroundImage(images->GetTransientDesignerBackground());
    }
    // The order matters: placing and binding both dereference the widgets that BuildLayout
    // creates.
    BuildLayout();
    PlaceWidgets();
    BindParameters();
}

cTransientDesignerControlUnit::~cTransientDesignerControlUnit() = default;

void cTransientDesignerControlUnit::BuildLayout()
{
    // The image set can be null; each use below then falls back to a null image, so the panel is
    // still built, without its pictures.
    cFXImages* images = cFXPanelAnatomy::Images();
    const sFXPanelHeader header =
        cFXPanelAnatomy::CreateHeader(this, &FC_SWIS_BLKCN_13_30_30_30, &FC_SWIS_BLKCN_14_30_30_30);
    mInputName = header.mRecievePointName;
    mLibraryScroller = header.mLibraryScroller;

    sRotaryImages* small = images ? images->GetTransientDesignerSmallRotaryImages() : nullptr;
    sRotaryImages* large = images ? images->GetTransientDesignerLargeRotaryImages() : nullptr;
    for (sRow& row : mRows) {
        for (int k = 0; k < 4; ++k) {
            row.mKnobs[k] = new cRotaryWidget(this);
            // The outer two knobs of a row, 0 and 3, take the small image and the inner two the
            // large one.
            row.mKnobs[k]->SetRotaryImage(k == 0 || k == 3 ? small : large, true);
        }
        row.mToggle = new cUserControlSwitch(images ? images->GetTransientDesignerToggleSwitch() : nullptr, this);
        row.mToggle->setFixedSize(82, 56);
        row.mGreen = new cUserControlSwitch(images ? images->GetTransientDesignerGreenSwitch() : nullptr, this);
        row.mGreen->setFixedSize(45, 45);
    }
    mLinkButton = new cUserControlSwitch(images ? images->GetTransientDesignerYellowSwitch() : nullptr, this);
    mLinkButton->setFixedSize(45, 45);

    if (images) {
        if (const auto* leds = images->GetTransientDesignerLEDImages()) {
            mMeterImages.mOffImage = leds->first;
            mMeterImages.mOnImage = leds->second;
        }
    }
    // Even indexes belong to the upper row and odd ones to the lower, with 0 to 3 left of the
    // knobs and 4 to 7 right of them. Index 5, for example, has type 43 + 1 = 44 and sits at the
    // right of the lower row. This order must match kMeterPlaces in PlaceWidgets.
    static constexpr std::array<int, 8> kMeterTypes = { 41, 42, 41, 42, 43, 44, 43, 44 };
    for (int i = 0; i < 8; ++i) {
        const QByteArray name = QByteArray(mFormName) + " FX Unit " + QByteArray::number(mFXUnit->GetUnitNumber() + 1)
                                + " Output Meter " + QByteArray::number(i + 1);
        const sMeterPoint point { eMeterType(kMeterTypes[i]), mFXUnit->GetUnitNumber() };
        // Scoped to one pass of the loop, so the lock is taken and released separately for each
        // meter.
        cRegistryLocker locker;
        // The first two of each group of four (0, 1, 4, 5) are single LEDs with one threshold; the
        // other two (2, 3, 6, 7) are multi-LED meters placed 16 pixels below them.
        if (i % 4 < 2) {
            auto* meter = new cMeterWidget(this);
            meter->setFixedSize(14, 15);
            meter->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            meter->SetLEDStepThresholds(1, &kTransientMeterThreshold, 0);
            // The images are passed by address from a member filled just above, so they last as
            // long as the panel object.
            meter->Setup(name.constData(), -12288, 0, 0, &mMeterImages, 0x7FFF, -32767);
            meter->LinkToMeterPoint(point, 0);
            mMeters[i] = meter;
        } else {
            auto* meter = new cMultiLEDWidget(this);
            meter->Setup(name.constData(), images ? images->GetTransientDesignerMeterLEDs() : nullptr, true);
            meter->LinkToMeterPoint(point, 0);
            mMeters[i] = meter;
        }
    }

    const QImage shadow = images ? images->GetTransientDesignerShadowAlpha() : QImage();
    // Created after the knobs and buttons, because Qt stacks later siblings on top and a shadow
    // has to lie over its row. They start hidden until the green button states are read below.
    for (eRow row : { UPPER_ROW, LOWER_ROW, LINKED_ROW }) {
        cImageWidget* widget = cFXPanelAnatomy::CreatePicture(this, shadow);
        widget->hide();
        mRows[row].mShadow = widget;
    }

    connect(mLinkButton, &cUserControlSwitch::StateChangedSignal, this, &cTransientDesignerControlUnit::LinkSwitch);
    connect(mRows[UPPER_ROW].mGreen, &cUserControlSwitch::StateChangedSignal, this,
            &cTransientDesignerControlUnit::LeftInChanged);
    connect(mRows[LOWER_ROW].mGreen, &cUserControlSwitch::StateChangedSignal, this,
            &cTransientDesignerControlUnit::RightInChanged);
    connect(mRows[LINKED_ROW].mGreen, &cUserControlSwitch::StateChangedSignal, this,
            &cTransientDesignerControlUnit::LinkLeftInChanged);
    // Brings the panel in line with the initial button states, since no signal has reported them
    // yet. It has to follow the creation of the shadows, which these calls dereference.
    LinkSwitch();
    LeftInChanged();
    RightInChanged();
    LinkLeftInChanged();
}

void cTransientDesignerControlUnit::PlaceWidgets()
{
    mLibraryScroller->setGeometry(37, 144, 132, 28);
    mInputName->setGeometry(37, 123, 132, 28);
    static constexpr std::array<int, 4> kKnobX = { 306, 385, 477, 570 };
    static constexpr std::array<int, 4> kUpperY = { 55, 48, 48, 55 };
    for (int row = 0; row < 3; ++row) {
        // The linked row gets exactly the lower row's coordinates, as it replaces that row on
        // screen: knob 0 goes to y 55 + 122 = 177 in both. The toggle, green button and shadow
        // have their own lower positions, not this offset.
        const int dy = row == UPPER_ROW ? 0 : 122;
        for (int k = 0; k < 4; ++k) {
            mRows[row].mKnobs[k]->move(kKnobX[k], kUpperY[k] + dy);
        }
        mRows[row].mToggle->move(660, row == UPPER_ROW ? 48 : 169);
        mRows[row].mGreen->move(201, row == UPPER_ROW ? 58 : 182);
        mRows[row].mShadow->move(185, row == UPPER_ROW ? 31 : 150);
    }
    mLinkButton->move(75, 196);
    static constexpr std::array<QPoint, 8> kMeterPlaces = { QPoint(270, 45),  QPoint(270, 167), QPoint(270, 61),
                                                            QPoint(270, 183), QPoint(635, 45),  QPoint(635, 167),
                                                            QPoint(635, 61),  QPoint(635, 183) };
    for (int i = 0; i < 8; ++i) {
        mMeters[i]->move(kMeterPlaces[i]);
    }
}

void cTransientDesignerControlUnit::BindParameters()
{
    // A row takes six consecutive slots: four knobs, then the toggle, then the green button. With
    // first slot 6, the knobs use 6 to 9, the toggle 10 and the green button 11.
    auto bindRow = [this](eRow row, UWORD firstSlot, const char* suffix) {
        const sRow& controls = mRows[row];
        for (UWORD k = 0; k < 4; ++k) {
            cFXPanelAnatomy::BindControl(this, controls.mKnobs[k], UWORD(firstSlot + k), true,
                                         eControlRepresentation::LINEAR, suffix);
        }
        cFXPanelAnatomy::BindControl(this, controls.mToggle, UWORD(firstSlot + 4), false,
                                     eControlRepresentation::LINEAR, suffix);
        cFXPanelAnatomy::BindControl(this, controls.mGreen, UWORD(firstSlot + 5), false,
                                     eControlRepresentation::LINEAR, suffix);
    };
    bindRow(UPPER_ROW, 0, "");
    // Shares slots 0 to 5 with the upper row, so either row sets the same parameters; the suffix
    // keeps the two sets of bindings apart.
    bindRow(LINKED_ROW, 0, " Linked");
    bindRow(LOWER_ROW, 6, "");
    cFXPanelAnatomy::BindControl(this, mLinkButton, 12, false);
    cFXPanelAnatomy::PrintPlateLegends(this);
}

// Leaves the shadow out, because that depends on the green button as well; callers hide it or have
// it recomputed themselves.
void cTransientDesignerControlUnit::ShowRow(eRow row, bool visible)
{
    for (cRotaryWidget* knob : mRows[row].mKnobs) {
        knob->setVisible(visible);
    }
    mRows[row].mToggle->setVisible(visible);
    mRows[row].mGreen->setVisible(visible);
}

// Used on the row that has just been hidden, and covers its knobs only, not the toggle or the
// green button.
void cTransientDesignerControlUnit::DisconnectKnobs(eRow row)
{
    for (cRotaryWidget* knob : mRows[row].mKnobs) {
        knob->PublicRequestDisconnection();
    }
}

void cTransientDesignerControlUnit::FollowGreen(eRow row)
{
    mRows[row].mShadow->setVisible(mRows[row].mGreen->GetState() == 0);
}

// Hides the outgoing row together with its shadow before showing the other, as both occupy the
// same place. The shadow of the incoming row is then recomputed, since its green button may have
// changed while the row was hidden.
void cTransientDesignerControlUnit::LinkSwitch()
{
    if (mLinkButton->GetState() != 0) {
        ShowRow(LOWER_ROW, false);
        mRows[LOWER_ROW].mShadow->hide();
        DisconnectKnobs(LOWER_ROW);
        ShowRow(LINKED_ROW, true);
        LinkLeftInChanged();
    } else {
        ShowRow(LINKED_ROW, false);
        mRows[LINKED_ROW].mShadow->hide();
        DisconnectKnobs(LINKED_ROW);
        ShowRow(LOWER_ROW, true);
        RightInChanged();
    }
    // LegendText depends on the link state, so legends already in use have to be printed again
    // after a switch.
    if (PrintsLegends())
        cFXPanelAnatomy::PrintPlateLegends(this);
}

QString cTransientDesignerControlUnit::LegendText(UWORD slot, const QString& parameterName) const
{
    // Slots 0 to 5 serve the upper and linked rows; slot 6 and above keep their full name. The
    // null test covers a call made before BuildLayout has created the link button.
    if (slot < 6 && mLinkButton && mLinkButton->GetState() != 0)
        return cFXPanelAnatomy::WithoutChannel(parameterName);
    return parameterName;
}

void cTransientDesignerControlUnit::LeftInChanged()
{
    FollowGreen(UPPER_ROW);
}

void cTransientDesignerControlUnit::RightInChanged()
{
    // The lower row's green button stays bound while hidden and can still change; without this
    // test its shadow would appear over the linked row.
    if (mLinkButton->GetState() == 0) {
        FollowGreen(LOWER_ROW);
    }
}

void cTransientDesignerControlUnit::LinkLeftInChanged()
{
    // The linked green button shares slot 5 with the upper one, so it also changes while unlinked,
    // when its shadow would cover the visible lower row.
    if (mLinkButton->GetState() != 0) {
        FollowGreen(LINKED_ROW);
    }
}
