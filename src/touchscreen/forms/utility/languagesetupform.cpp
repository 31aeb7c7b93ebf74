/*
 * Fills a selection list with language names and keeps a parallel list of locales, so the row
 * number is the key that ties the list, mRowLocales, mCurrentIndex and mPendingIndex together. A
 * pick by the user is only parked as pending while the popup asks. Yes makes it current and passes
 * its locale to the host; No selects the old row again, with a flag set so that this selection is
 * not taken for a new pick.
 */
#include "touchscreen/forms/utility/languagesetupform.h"

#include "ui/constants/styles.h"
#include "ui/framework/helplinkedobject.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/framework/popupmessage.h"
#include "ui/lists/listselectionwidget.h"
#include "ui_languagesetupform.h"

#include <QCoreApplication>

namespace languagesetupform {

sInterfaceLanguages HostLanguages()
{
    cTouchScreenHostInterface* host = GetTouchScreenHost();
    return host != nullptr ? host->GetInterfaceLanguages() : sInterfaceLanguages();
}

} // namespace languagesetupform

cLanguageSetupForm::cLanguageSetupForm(QWidget* parent)
    : cLanguageSetupForm(parent, languagesetupform::HostLanguages())
{
}

cLanguageSetupForm::cLanguageSetupForm(QWidget* parent, const sInterfaceLanguages& languages)
    : cFormBase(parent)
    , mUi(std::make_unique<Ui_cLanguageSetupForm>())
    , mLanguages(languages)
{
    SetHelpLinks(QStringLiteral("Language"));
    Build();
}

cLanguageSetupForm::~cLanguageSetupForm() = default;

// Three locales have a fixed name, which never carries a territory. The rest get Qt's language
// name, with the territory added only when the language occurs more than once: de_DE alone gives
// "German", while de_DE and de_AT together give "German (Germany)" and "German (Austria)".
QString cLanguageSetupForm::GetLanguageDisplayName(const QLocale& locale, const QList<QLocale::Language>& languages)
{
    if (locale == QLocale(QStringLiteral("zh_CN")))
        return QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87");
    if (locale == QLocale(QStringLiteral("es_ES")))
        return QString::fromLatin1("Espa\xf1ol");
    if (locale == QLocale(QStringLiteral("ko_KR")))
        return QString::fromUtf8("\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4");
    const QString language = QLocale::languageToString(locale.language());
    // This count works only if `languages` has one entry per offered locale, repeats included; a
    // list without repeats would never bring up the territory.
    if (languages.count(locale.language()) <= 1)
        return language;
    return QStringLiteral("%1 (%2)").arg(language, QLocale::territoryToString(locale.territory()));
}

void cLanguageSetupForm::Build()
{
    mUi->setupUi(this);
    mLanguageList = new cListSelectionWidget(this);
    if (auto* popup = dynamic_cast<cHelpLinkedObject*>(mLanguageList->GetPopup()))
        popup->SetHelpLinks(QStringLiteral("LanguageSelect"));

    QStringList names;
    for (const QLocale& locale : mLanguages.mLocales) {
        const QString name = GetLanguageDisplayName(locale, mLanguages.mLanguages);
        // Name, locale and list item are added together or not at all. Names A, B, A, C give the
        // rows A, B, C, and C is row 2 in all three lists.
        if (names.contains(name))
            continue;
        names.append(name);
        mRowLocales.append(locale);
        mLanguageList->AddTextItem(name, false);
    }
    // A current locale that is not on offer leaves mCurrentIndex at -1. One whose name was skipped
    // as a duplicate gets the row of the first locale with that name.
    if (mLanguages.mLocales.contains(mLanguages.mCurrent))
        mCurrentIndex = int(names.indexOf(GetLanguageDisplayName(mLanguages.mCurrent, mLanguages.mLanguages)));
    mLanguageList->SetSelectedIndex(mCurrentIndex);
    // Connected after the initial selection, so that opening the page cannot bring up the restart
    // question.
    connect(mLanguageList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cLanguageSetupForm::LanguageSelectIndexChanged);
    mUi->mFirmwareLanguageSelect->Setup(tr("Language"), &FC_SWIS_BLKCN_12_255_255_255, mLanguageList, 2, 0);

    mLanguageChangePopup = new cPopupMessage(
        this, tr("Language Change"),
        QCoreApplication::translate("Common Popup Messages", "This will restart the desk.\nContinue?"), BUTTONS_YES_NO,
        4, true, true);
    mPermissionBlocker = new cPermissionBlockingWidget(this, this, PERMISSION_LANGUAGE);
}

void cLanguageSetupForm::LanguageSelectIndexChanged(int row)
{
    if (mRestoringSelection)
        return;
    mPendingIndex = row;
    mLanguageChangePopup->Display();
}

void cLanguageSetupForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if (popup != mLanguageChangePopup)
        return;
    if (result == MESSAGE_RESULT_POSITIVE) {
        // A Yes without a valid pending row is dropped, which also covers a second Yes, as the
        // first one sets mPendingIndex back to -1.
        if (mPendingIndex < 0 || mPendingIndex >= mRowLocales.size())
            return;
        mCurrentIndex = mPendingIndex;
        mPendingIndex = -1;
        if (cTouchScreenHostInterface* host = GetTouchScreenHost())
            host->ChangeLanguage(mRowLocales.at(mCurrentIndex));
    } else if (result == MESSAGE_RESULT_NEGATIVE) {
        mPendingIndex = -1;
        // Without the flag, a CurrentIndexChanged sent from within SetSelectedIndex would put the
        // old row on hold and display the popup again.
        mRestoringSelection = true;
        mLanguageList->SetSelectedIndex(mCurrentIndex);
        mRestoringSelection = false;
    }
}
