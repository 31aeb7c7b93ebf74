/*
 * Loads pictures when they are first asked for and hands out the stored ones afterwards. The
 * picture getters go through Single and return a QImage by value; the switch getters go through
 * Set and return a pointer to a set this object keeps owning. Each getter supplies the member that
 * acts as its cache. Both helpers join mRoot and the file name with nothing between, so the root
 * has to end with its slash.
 */
#include "ui/images/ammimages.h"

#include "ui/images/switchimages.h"

cAMMImages::cAMMImages(const QString& root)
    : mRoot(root)
{
}

// Defaulted here and not in the header, because unique_ptr needs the complete cSwitchImageFiles to
// delete a set and the header only declares it.
cAMMImages::~cAMMImages() = default;

// `stored` is the getter's own member, filled in place. The returned QImage shares its pixels
// until one side writes, so a caller may change its copy without altering the kept picture.
QImage cAMMImages::Single(QImage& stored, const char* file)
{
    if (stored.isNull())
        stored = QImage(mRoot + QLatin1String(file));
    return stored;
}

cSwitchImages* cAMMImages::Set(std::unique_ptr<cSwitchImageFiles>& stored, const sSetFiles& files)
{
    if (stored)
        return stored.get();
    stored = std::make_unique<cSwitchImageFiles>(2);
    stored->SetSize(files.mWidth, files.mHeight);
    for (UBYTE state = 0; state < 2; ++state) {
        // The byte arrays are named so that the constData() pointers stay valid through the calls
        // below. For the Solo set under the default root, state 1 gives ":/AMM/Solo_on.png" both
        // up and down.
        const QByteArray up = (mRoot + QLatin1String(files.mUp[state])).toLatin1();
        const QByteArray down = (mRoot + QLatin1String(files.mDown[state])).toLatin1();
        stored->LoadPixmap(state, cSwitchImages::DISPLAY_UP, up.constData());
        stored->LoadPixmap(state, cSwitchImages::DISPLAY_DOWN, down.constData());
        if (files.mDisabledKind == DISABLED_AS_UP) {
            stored->LoadPixmap(state, cSwitchImages::DISPLAY_DISABLED, up.constData());
        } else if (files.mDisabledKind == DISABLED_FROM_FILE) {
            // Read for this kind only: sets of the other kinds leave mDisabled as null pointers.
            const QByteArray disabled = (mRoot + QLatin1String(files.mDisabled[state])).toLatin1();
            stored->LoadPixmap(state, cSwitchImages::DISPLAY_DISABLED, disabled.constData());
        }
    }
    // Runs after the loop, once the pictures of both states have been asked for.
    if (files.mDisabledKind == DISABLED_GENERATED)
        stored->GenerateDisabledPixmaps();
    return stored.get();
}

// Member and file belong together: two getters sharing a member would both return whichever
// picture was read first.
QImage cAMMImages::GetTop() { return Single(mTop, "Top.png"); }
QImage cAMMImages::GetMid() { return Single(mMid, "Mid.png"); }
QImage cAMMImages::GetNOMLogo() { return Single(mNOMLogo, "NOM_logo.png"); }
QImage cAMMImages::GetDClassicLogo() { return Single(mDClassicLogo, "Z-Eravadu_logo.png"); }
QImage cAMMImages::GetHighlightBox() { return Single(mHighlightBox, "Highlight_box.png"); }
QImage cAMMImages::GetGroove() { return Single(mGroove, "groove.png"); }
QImage cAMMImages::GetChannelNameBox() { return Single(mChannelNameBox, "Ch_name_box.png"); }
QImage cAMMImages::GetSpeakerOff() { return Single(mSpeakerOff, "Speaker-Off.png"); }
QImage cAMMImages::GetMeterMainEmpty() { return Single(mMeterMainEmpty, "Meter-main_empty.png"); }
QImage cAMMImages::GetMeterMainFull() { return Single(mMeterMainFull, "Meter-main_full.png"); }
QImage cAMMImages::GetMeterMainBypassed() { return Single(mMeterMainBypassed, "Meter-main_bypassed.png"); }
QImage cAMMImages::GetFader() { return Single(mFader, "Fader.png"); }
QImage cAMMImages::GetFaderSelected() { return Single(mFaderSelected, "Fader_selected.png"); }
QImage cAMMImages::GetFaderKnob() { return Single(mFaderKnob, "Fader_knob.png"); }
QImage cAMMImages::GetMeterTopEmpty() { return Single(mMeterTopEmpty, "Meter-Top_empty.png"); }
QImage cAMMImages::GetMeterTopFull() { return Single(mMeterTopFull, "Meter-Top_full.png"); }

cSwitchImages* cAMMImages::GetBestMicSwitchImages()
{
    return Set(mBestMicSwitchImages, { { "BM-Off.png", "BM-On.png" }, { "BM-Off.png", "BM-On.png" }, {},
                                       DISABLED_AS_UP, 89, 24 });
}

// One disabled file serves both states, so a disabled switch looks the same on or off.
cSwitchImages* cAMMImages::GetSoloSwitchImages()
{
    return Set(mSoloSwitchImages, { { "Solo_off.png", "Solo_on.png" }, { "Solo_off.png", "Solo_on.png" },
                                    { "Solo_DIS.png", "Solo_DIS.png" }, DISABLED_FROM_FILE, 100, 30 });
}

cSwitchImages* cAMMImages::GetChairSwitchImages()
{
    return Set(mChairSwitchImages, { { "Chair_off.png", "Chair_on.png" }, { "Chair_off.png", "Chair_on.png" },
                                     { "Chair_DIS.png", "Chair_DIS.png" }, DISABLED_FROM_FILE, 100, 30 });
}

cSwitchImages* cAMMImages::GetInOutSwitchImages()
{
    return Set(mInOutSwitchImages, { { "InOut_off_latched.png", "InOut_on_latched.png" },
                                     { "InOut_off_pressed.png", "InOut_on_pressed.png" }, {}, DISABLED_GENERATED,
                                     100, 30 });
}

cSwitchImages* cAMMImages::GetOnOffSwitchImages()
{
    return Set(mOnOffSwitchImages,
               { { "Off.png", "On.png" }, { "Off.png", "On.png" }, {}, DISABLED_GENERATED, 42, 28 });
}

cSwitchImages* cAMMImages::GetSetupSwitchImages()
{
    return Set(mSetupSwitchImages, { { "Setup_off_latched.png", "Setup_on_latched.png" },
                                     { "Setup_off_pressed.png", "Setup_on_pressed.png" }, {}, DISABLED_GENERATED,
                                     100, 30 });
}
