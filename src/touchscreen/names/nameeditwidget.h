// The renaming composite of the touch screen: the text keyboard (names of at most 8 characters of
// the name character set) over the grid of quick names of one kind. The user types a name or picks
// a quick name and applies it: NameApplied carries the name, cut to 8 characters; "Cancel" (when
// shown) gives Close(). The owner applies the name and decides whether to close. Store in the grid
// stores the keyboard's text as the selected quick name. GUI thread only.
#pragma once

#include "console/show/quicknamemanager.h"
#include "ui/constants/popupbuttons.h"

#include <QString>
#include <QWidget>

class cKeyboardForm;
class cQuickNameWidget;

class cNameEditWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMaximumNameLength = 8;
    static constexpr int kQuickNameGridHeight = 100;

    // With two buttons the keyboard shows "Apply" and "Cancel", else "Apply" alone.
    cNameEditWidget(eQuickNameType type, bool twoButtons, QWidget* parent = nullptr);
    // Quick names of kind 0 and "Apply" alone (generated layouts).
    explicit cNameEditWidget(QWidget* parent = nullptr);
    ~cNameEditWidget() override;

    // Shows the name on the keyboard, all selected.
    void SetName(const QString& name);
    void SetQuickNameType(eQuickNameType type);

    cKeyboardForm* GetKeyboard() const { return mKeyboard; }
    cQuickNameWidget* GetQuickNameWidget() const { return mQuickNameWidget; }
    bool HasTwoButtons() const { return mTwoButtons; }

signals:
    void NameApplied(QString name);
    void Close();

public slots:
    void QuickNameSelected(QString name);
    void SetQuickName();
    void KeyboardResult(cKeyboardForm* keyboard, eMessageResult result);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    cQuickNameWidget* mQuickNameWidget = nullptr;
    eQuickNameType mQuickNameType;
    cKeyboardForm* mKeyboard = nullptr;
    bool mTwoButtons;
};
