// The on-screen text keyboard of the touch-screen pages. A page creates one, connects
// KeyboardResult, and per use sets the prompt and the start text and opens it over itself; in its
// result slot it reads GetText on a positive result and closes the keyboard for every result (the
// keyboard never closes itself).
//
// The keyboard edits one line under a character set and a maximum length. Keys type by sending key
// presses to the line edit, so its validator, maximum length, cursor and selection apply. Caps
// latches; Shift drops after the next key, Space or Backspace. GUI thread only.
#pragma once

#include "net/records/keycharsets.h"
#include "ui/constants/popupbuttons.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>

class QSignalMapper;
class Ui_cKeyboardForm;
class cCharSetValidator;
class cFormBase;
class cKeyboardKey;

class cKeyboardForm : public QWidget
{
    Q_OBJECT

public:
    // The layer the keyboard opens on, modal.
    static constexpr int kKeyboardLayer = 5;

    // `buttons`: three records, read up to the first no-button record.
    cKeyboardForm(const QString& initialText, const sPopupButtonDef* buttons, eCharSet charSet, int maxLength,
                  QWidget* parent = nullptr);
    ~cKeyboardForm() override;

    // Refused with a report when already open.
    void Open(QRect rect, cFormBase* form, bool globalLayer);
    // Refused with a report when not open.
    void Close();

    void SetText(const QString& text);
    QString GetText() const;
    // Selects the whole text, so that typing replaces it.
    void SelectAllText();
    // Selects the whole text and gives the line the keyboard focus.
    void FocusAndSelectAll();
    void SetPromptText(const QString& text);
    void SetPasswordMode(bool passwordMode);
    void SetMaxLength(int maxLength);

    bool IsOpen() const { return mIsOpen; }
    bool IsCapsOn() const { return mCapsOn; }
    bool IsShiftOn() const { return mShiftOn; }
    eCharSet GetCharSet() const { return mCharSet; }
    const QList<cKeyboardKey*>& GetKeys() const { return mKeys; }
    const Ui_cKeyboardForm* GetLayout() const { return mUi.get(); }

signals:
    void KeyboardResult(cKeyboardForm* keyboard, eMessageResult result);
    // A relay of the line edit's textChanged: every change, typed or set.
    void TextChanged(const QString& text);

public slots:
    void KeyboardKeyClicked(int index);
    void SpaceClicked();
    void BackspaceClicked();
    void CapsToggled();
    void ShiftToggled();
    void ReportPositiveAction();
    void ReportNegativeAction();
    void ReportNoAction();
    void ReportCustomAction();
    // A press on the backdrop around the open keyboard: ignored.
    void ExternalCloseRequest(QPoint point);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool HasTwoLegends(eCharSet charSet, int row, int column);
    void SendKey(int key, const QString& text);
    void RefreshLegends();

    std::unique_ptr<Ui_cKeyboardForm> mUi;
    QString mInitialText;
    bool mCapsOn = false;
    bool mShiftOn = false;
    bool mCtrlOn = false; // never set: typed keys carry Shift only
    bool mAltOn = false;  // never set
    QSignalMapper* mKeyMapper = nullptr;
    QList<cKeyboardKey*> mKeys;
    eCharSet mCharSet;
    cCharSetValidator* mValidator = nullptr;
    bool mIsOpen = false;
    bool mOpenOnGlobalLayer = false;
    cFormBase* mOwnerForm = nullptr;
};
