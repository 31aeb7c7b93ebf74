#include "touchscreen/forms/scenes/scenesafesform.h"

#include "model/scenes/patchintermediate.h"
#include "touchscreen/forms/scenes/scenepageservices.h"
#include "touchscreen/forms/scenes/scenepagestyles.h"
#include "ui/constants/styles.h"
#include "ui/constants/uitranslators.h"
#include "ui/widgets/styledpanel.h"
#include "ui_scenesafesform.h"

namespace {

constexpr UBYTE kSafesTitleBand = 40;
// Names of network objects are kept to 127 characters.
constexpr qsizetype kSafesNameLimit = 127;

} // namespace

cSceneSafesForm::cSceneSafesForm(const char* netObjectName, const char* sourceName, eDisplayMode displayMode,
                                 QWidget* parent)
    : cFormBase(parent)
    , mUi(std::make_unique<Ui_cSceneSafesForm>())
    , mDisplayMode(displayMode)
    , mSafesNetObjectName(QString::fromLatin1(netObjectName ? netObjectName : "").left(kSafesNameLimit))
    , mSourceName(QString::fromLatin1(sourceName ? sourceName : ""))
    , mPatches(sScenePageServices::FromHolder().mPatches)
{
    SetHelpLinks(QStringLiteral("SceneSafesManager"));
    mUi->setupUi(this);
    mUi->mMainPanel->SetTitleFontAndColour(&FC_SWIS_BLKCN_14_255_255_255);
    mUi->mMainPanel->SetTitle(tr("Global Scene Safes", "Page title"), kSafesTitleBand, Qt::Horizontal,
                              Qt::AlignHCenter);
    ScenePages::SetButton(mUi->mCloseButton, cUICommonTr::tr("Close", "Button label"), GREY_KEY_STYLE);
    // Mode 1 shows Close once it shows a scene's filter.
    mUi->mCloseButton->setVisible(false);
    connect(mUi->mCloseButton, &cSwitchWidget::Released, this, &cSceneSafesForm::CloseButtonPress);
}

cSceneSafesForm::~cSceneSafesForm() = default;

void cSceneSafesForm::SetRecallFilterPatch(UWORD scene)
{
    QString name;
    if (mPatches != nullptr) {
        mPatches->RecallFilterPageForceLoadFilter(scene);
        name = mPatches->GetPatchName(scene);
    }
    mUi->mMainPanel->SetTitle(tr("Recall Filter - %1", "%1:Patch name").arg(name), kSafesTitleBand, Qt::Horizontal,
                              Qt::AlignHCenter);
    mUi->mCloseButton->setVisible(true);
}

void cSceneSafesForm::CloseButtonPress()
{
    emit RequestToClose();
}
