// The language page (the processing page's "Languages" tab, console only): the interface
// languages the touch-screen host offers, one row per display name, and a confirmation that hands
// the chosen locale to the host (ChangeLanguage), which writes the language file and restarts.
// "No" puts the list back on the current language. Each row keeps the locale it was made for, so
// a skipped duplicate name cannot shift the rows after it. The whole page needs the "Language"
// permission. GUI thread only.
#pragma once

#include "ui/constants/popupbuttons.h"
#include "ui/framework/formbase.h"
#include "ui/framework/touchscreenhost.h"

#include <QList>
#include <QLocale>
#include <memory>

class Ui_cLanguageSetupForm;
class cListSelectionWidget;
class cPermissionBlockingWidget;
class cPopupMessage;

class cLanguageSetupForm : public cFormBase
{
    Q_OBJECT

public:
    // `languages`: what to offer; without it the registered touch-screen host's languages.
    explicit cLanguageSetupForm(QWidget* parent = nullptr);
    cLanguageSetupForm(QWidget* parent, const sInterfaceLanguages& languages);
    ~cLanguageSetupForm() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    // The row text of `locale` among `languages` (the languages of all offered locales).
    static QString GetLanguageDisplayName(const QLocale& locale, const QList<QLocale::Language>& languages);

    cListSelectionWidget* GetLanguageList() const { return mLanguageList; }
    cPopupMessage* GetLanguageChangePopup() const { return mLanguageChangePopup; }
    cPermissionBlockingWidget* GetPermissionBlocker() const { return mPermissionBlocker; }
    // The locale each row stands for.
    const QList<QLocale>& GetRowLocales() const { return mRowLocales; }
    int GetCurrentIndex() const { return mCurrentIndex; }
    int GetPendingIndex() const { return mPendingIndex; }

public slots:
    void LanguageSelectIndexChanged(int row);

private:
    void Build();

    std::unique_ptr<Ui_cLanguageSetupForm> mUi;
    sInterfaceLanguages mLanguages;
    QList<QLocale> mRowLocales;
    int mCurrentIndex = -1;
    int mPendingIndex = -1;
    bool mRestoringSelection = false;
    cListSelectionWidget* mLanguageList = nullptr;
    cPopupMessage* mLanguageChangePopup = nullptr;
    cPermissionBlockingWidget* mPermissionBlocker = nullptr;
};
