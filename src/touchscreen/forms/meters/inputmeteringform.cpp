/*
 * Fills the input page in steps, so that a long channel list does not hold up the first paint.
 * BuildStrips takes the channels and the spacer plan, and AddStrips then continues from the size
 * of mStrips, which serves as the progress counter. Later steps and GetStrips both go through
 * AddStrips, so they can interleave without making a strip twice.
 */
#include "touchscreen/forms/meters/inputmeteringform.h"

#include "console/channels/channelmanager.h"
#include "touchscreen/forms/meters/meteringpagehelpers.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/strips/channelstripwithmeters.h"
#include "ui/strips/striplayoutmanager.h"


namespace {

QList<cChannel*> ActiveInputs()
{
    // Without a holder or a channel manager the list is empty, and the page simply has no strips.
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    cChannelManager* channels = holder ? holder->GetChannelManager() : nullptr;
    return channels ? channels->GetActiveInputChannels() : QList<cChannel*> {};
}

constexpr qsizetype kStripsPerRow = 25;
// Slots filled in one step: about half a row, so that a step and its paint stay short.
constexpr qsizetype kSlotsPerStep = 13;

} // namespace

cInputMeteringForm::cInputMeteringForm(QWidget* parent)
    : cMeteringStripPage(cMeteringSourcesSlaveQObject::INPUT_METERS, QMargins(3, 33, 3, 10), parent)
{
    SetHelpLinks(QStringLiteral("InputMeters"));
    CreateSourceFollower("Input");
    BuildStrips();
    connect(cKivUIManagerHolder::Instance(), &cKivUIManagerHolder::InputConfigurationChanged, this,
            &cInputMeteringForm::InputConfigurationChanged);
    CreateContextMenu(tr("METER SRC", "Context menu label"));
}

cInputMeteringForm::~cInputMeteringForm() = default;

const QList<cChannelStripWithMeters*>& cInputMeteringForm::GetStrips() const
{
    const_cast<cInputMeteringForm*>(this)->MakeRemainingStrips();
    return mStrips;
}

void cInputMeteringForm::BuildStrips()
{
    CreateStripLayoutManager(UBYTE(kStripsPerRow), UBYTE(kStripsPerRow));
    mChannels = ActiveInputs();
    // One entry per channel, in the same order, so AddStrips can use one index for both lists.
    mSpacers = MeteringPages::InputSpacersAfter(int(mChannels.size()));
    if (AddStrips(kSlotsPerStep))
        MakeNextStripsLater();
}

bool cInputMeteringForm::AddStrips(qsizetype room)
{
    if (mStripLayoutManager == nullptr)
        return false;
    // A spacer uses up a slot as well. With 48 inputs a spacer follows strip 11, so the first step
    // of 13 slots makes 12 strips and one spacer.
    for (qsizetype used = 0; used < room && mStrips.size() < mChannels.size(); ++used) {
        const qsizetype i = mStrips.size();
        // Whatever the call returns is appended, so that the list's size remains the index of the
        // next channel.
        mStrips.append(AddMeteredStrip(mChannels[i], "Input", 0, mMeteringSourcesSlave));
        if (mSpacers[i]) {
            AddSpacer(4);
            ++used;
        }
    }
    return mStrips.size() < mChannels.size();
}

bool cInputMeteringForm::MakeNextStrips()
{
    // The timers go with the page; a rebuild meanwhile has started over with its own list.
    return AddStrips(kSlotsPerStep);
}

void cInputMeteringForm::MakeRemainingStrips()
{
    // A channel takes at most two slots, its strip and a spacer, so this room is enough for all
    // that remain.
    AddStrips(2 * mChannels.size());
}

void cInputMeteringForm::InputConfigurationChanged()
{
    // Emptying the list also resets the progress. With 48 old entries left in it, none of 48 new
    // channels would get a strip.
    mStrips.clear();
    mChannels.clear();
    DeleteStripLayoutManager();
    BuildStrips();
}
