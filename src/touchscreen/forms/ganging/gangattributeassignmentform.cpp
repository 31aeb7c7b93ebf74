/*
 * Turns a gang's 13 attribute flags into labelled switches and tracks the user's edits to them.
 * The constructor fills one table tying flag index, panel and switch together, and the other
 * methods find their widgets by walking it. Loading sets the applied and the current copy alike; a
 * switch change then edits the current copy alone and emits StateChanged, so the owner can compare
 * the two copies to see whether something is waiting to be applied.
 */
#include "touchscreen/forms/ganging/gangattributeassignmentform.h"

#include "net/core/errorreport.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_gangattributeassignmentform.h"

#include <QCoreApplication>

namespace {

// Which strip types show an attribute's panel.
bool ShownFor(int index, int type)
{
    // Type 0 is what the gang driver stores for a gang without members, so an empty gang shows no
    // attribute panels.
    if (type == 0)
        return false;
    // The case labels are flag indexes, not table positions. For type 1, flags 2 and 3 are shown
    // and 6 is hidden; for type 4 it is the other way round; flag 11 is shown for both.
    switch (index) {
    case 2:
    case 3:
        return type == 1;
    case 6:
        return type >= 2;
    case 11:
        return type != 10 && type != 11;
    default:
        return true;
    }
}

} // namespace

cGangAttributeAssignmentForm::cGangAttributeAssignmentForm(QWidget* parent)
    : QWidget(parent)
    , mUi(new Ui_cGangAttributeAssignmentForm)
{
    mUi->setupUi(this);
    struct sRow
    {
        int mIndex;
        cStyledPanel* mPanel;
        cSwitchWidget* mSwitch;
        cTextDisplay* mLabel;
        const char* mText;
        const char* mComment;
    };
    // Table order is not flag order: flag 6 stands before flag 5, and position 1 holds flag 2.
    // Look entries up by mIndex, never by position. The loop below writes one mAttributes element
    // per row, so a new row also needs a larger array in the header.
    const sRow rows[] = {
        { 0, mUi->mTrimPanel, mUi->mTrimInOutButton, mUi->mTrimLabel, QT_TRANSLATE_NOOP("cUICommonTr", "Trim"), "Processing control" },
        { 2, mUi->mHPFPanel, mUi->mHPFInOutButton, mUi->mHPFLabel, QT_TRANSLATE_NOOP("cUICommonTr", "HPF"), nullptr },
        { 3, mUi->mGatePanel, mUi->mGateInOutButton, mUi->mGateLabel, QT_TRANSLATE_NOOP("cUICommonTr", "Gate"), nullptr },
        { 4, mUi->mPEQPanel, mUi->mPEQInOutButton, mUi->mPEQLabel, QT_TRANSLATE_NOOP("cUICommonTr", "PEQ"), nullptr },
        { 6, mUi->mGEQPanel, mUi->mGEQInOutButton, mUi->mGEQLabel, QT_TRANSLATE_NOOP("cUICommonTr", "GEQ"), nullptr },
        { 5, mUi->mCompPanel, mUi->mCompInOutButton, mUi->mCompLabel, QT_TRANSLATE_NOOP("cUICommonTr", "Compressor"), nullptr },
        { 8, mUi->mDelayPanel, mUi->mDelayInOutButton, mUi->mDelayLabel, QT_TRANSLATE_NOOP("cUICommonTr", "Delay"), nullptr },
        { 9, mUi->mFaderPanel, mUi->mFaderInOutButton, mUi->mFaderLabel, QT_TRANSLATE_NOOP("cUICommonTr", "Fader"), nullptr },
        { 10, mUi->mMutePanel, mUi->mMuteInOutButton, mUi->mMuteLabel, QT_TRANSLATE_NOOP("cUICommonTr", "Mute"), nullptr },
        { 11, mUi->mPanPanel, mUi->mPanInOutButton, mUi->mPanLabel, QT_TRANSLATE_NOOP("cUICommonTr", "Pans"), nullptr },
        { 12, mUi->mRoutingPanel, mUi->mRoutingInOutButton, mUi->mRoutingLabel, QT_TRANSLATE_NOOP("cUICommonTr", "Routing"), nullptr },
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const sRow& row = rows[i];
        row.mPanel->SetStyle(6, true);
        row.mLabel->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
        row.mLabel->SetText(QCoreApplication::translate("cUICommonTr", row.mText, row.mComment));
        row.mSwitch->SetStyle(eSwitchStyle(1));
        mAttributes[i] = { row.mIndex, row.mPanel, row.mSwitch };
    }
    for (const sAttribute& attribute : mAttributes)
        connect(attribute.mSwitch, &cSwitchWidget::StateChangedSignal, this,
                &cGangAttributeAssignmentForm::AttributeChanged);
}

cGangAttributeAssignmentForm::~cGangAttributeAssignmentForm()
{
    delete mUi;
}

cSwitchWidget* cGangAttributeAssignmentForm::GetSwitch(int index) const
{
    for (const sAttribute& attribute : mAttributes)
        if (attribute.mIndex == index)
            return attribute.mSwitch;
    return nullptr;
}

cStyledPanel* cGangAttributeAssignmentForm::GetPanel(int index) const
{
    for (const sAttribute& attribute : mAttributes)
        if (attribute.mIndex == index)
            return attribute.mPanel;
    return nullptr;
}

void cGangAttributeAssignmentForm::SetGangChannelStripType(eChannelStripType type)
{
    for (const sAttribute& attribute : mAttributes)
        attribute.mPanel->setVisible(ShownFor(attribute.mIndex, int(type)));
}

void cGangAttributeAssignmentForm::LoadAttributes(const tAttributes& attributes)
{
    for (const sAttribute& attribute : mAttributes)
        attribute.mSwitch->SetState(attributes[std::size_t(attribute.mIndex)] != 0 ? 1 : 0);
    // Copied after the switches are set, so both copies end up equal to the loaded flags whatever
    // the switches reported meanwhile.
    mCurrentAttributes = attributes;
    mAppliedAttributes = attributes;
}

void cGangAttributeAssignmentForm::AttributeChanged(UBYTE state)
{
    // sender() is null when the slot is called directly rather than by a signal; the loop then
    // matches nothing and the error below is reported.
    auto* source = qobject_cast<cSwitchWidget*>(sender());
    for (const sAttribute& attribute : mAttributes) {
        if (source == nullptr || attribute.mSwitch != source)
            continue;
        // Kept as 0 or 1, the form in which the driver stores received flags, so switching on and
        // off again makes the copies equal once more.
        mCurrentAttributes[std::size_t(attribute.mIndex)] = state != 0 ? 1 : 0;
        emit StateChanged();
        return;
    }
    VX_REPORT_ERROR("AttributeChanged() hit by non-cSwitchWidget. This should not happen.");
}
