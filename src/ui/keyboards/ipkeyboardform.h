// The on-screen keypad for an IPv4 address: four octet fields and ten digit keys. Keys type into
// the field that has the focus; a field that cannot take another digit passes the focus to the
// next one with its text selected. The owning page places and shows the keypad itself, calls
// SetAddress and FocusFirstField, and reads GetAddress when the keypad answers through
// KeyboardResult. GUI thread only.
#pragma once

#include "net/records/keycharsets.h"
#include "ui/constants/popupbuttons.h"

#include <QHostAddress>
#include <QList>
#include <QPoint>
#include <QWidget>

#include <memory>

class QLineEdit;
class QSignalMapper;
class Ui_cIPKeyboardForm;
class cHostAddressValidator;
class cKeyboardKey;

class cIPKeyboardForm : public QWidget
{
    Q_OBJECT

public:
    explicit cIPKeyboardForm(const sPopupButtonDef* buttons, QWidget* parent = nullptr);
    ~cIPKeyboardForm() override;

    // A non-IPv4 address is reported and empties the four fields.
    void SetAddress(const QHostAddress& address);
    // The fields read as decimal numbers, an empty one as 0; null when a field holds no octet.
    QHostAddress GetAddress() const;
    void FocusFirstField();

    const QList<cKeyboardKey*>& GetKeys() const { return mKeys; }
    const QList<QLineEdit*>& GetFields() const { return mFields; }
    const Ui_cIPKeyboardForm* GetLayout() const { return mUi.get(); }

signals:
    void KeyboardResult(cIPKeyboardForm* keyboard, eMessageResult result);
    void CloseRequest(QPoint point);
    void AddressChanged(const QHostAddress& address); // never emitted by the keypad itself

public slots:
    void KeyboardKeyClicked(int index);
    void BackspaceClicked();
    void LineEditTextChanged();
    void ReportPositiveAction();
    void ReportNegativeAction();
    void ReportNoAction();
    void ReportCustomAction();
    void ExternalCloseRequest(QPoint point);

private:
    QLineEdit* FocusedField() const;
    void FocusNextField();

    std::unique_ptr<Ui_cIPKeyboardForm> mUi;
    eCharSet mCharSet = CHARSET_NUMERIC;
    QSignalMapper* mKeyMapper = nullptr;
    QList<cKeyboardKey*> mKeys;
    QList<QLineEdit*> mFields;
    cHostAddressValidator* mValidator = nullptr;
};
