// The on-screen keypad for a list of bytes in hexadecimal (comma-separated pairs such as
// F0,43,7E), with an optional "<VAR>" entry that stands for the variable byte and reads as 0xFF.
// The owning page hides it after construction, places it and shows it on its layer itself; it
// reads GetByteList when the keypad answers through KeyboardResult. GUI thread only.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/keycharsets.h"
#include "ui/constants/popupbuttons.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <memory>

class QSignalMapper;
class Ui_cHexKeyboardForm;
class cHexValidator;
class cKeyboardKey;
class cSwitchWidget;

class cHexKeyboardForm : public QWidget
{
    Q_OBJECT

public:
    cHexKeyboardForm(const QList<UBYTE>& initialBytes, const sPopupButtonDef* buttons, QWidget* parent = nullptr);
    ~cHexKeyboardForm() override;

    // The bytes of the text; an entry that is not a byte is reported ("Conversion error") and ends
    // the list there.
    QList<UBYTE> GetByteList() const;
    // Shows at most the maximum number of bytes.
    void SetByteList(const QList<UBYTE>& bytes);
    void SetMaxBytes(UWORD maxBytes);
    // Shows the VAR key and lets "<VAR>" be typed; there is no way back.
    void EnableVar();
    void SetText(const QString& text);
    QString GetText() const;

    UWORD GetMaxBytes() const { return mMaxBytes; }
    const QList<cKeyboardKey*>& GetKeys() const { return mKeys; }
    cSwitchWidget* GetPositiveButton() const { return mPositiveButton; }
    const Ui_cHexKeyboardForm* GetLayout() const { return mUi.get(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void KeyboardResult(cHexKeyboardForm* keyboard, eMessageResult result);
    // A relay of the line edit's textChanged.
    void TextChanged(const QString& text);
    void CloseRequest(QPoint point); // never emitted by the keypad itself

public slots:
    void KeyboardKeyClicked(int index);
    void BackspaceClicked();
    void VarClicked();
    void ValidationChanged();
    void ReportPositiveAction();
    void ReportNegativeAction();
    void ReportNoAction();
    void ReportCustomAction();
    void ExternalCloseRequest(QPoint point);

private:
    std::unique_ptr<Ui_cHexKeyboardForm> mUi;
    eCharSet mCharSet = CHARSET_HEX;
    QSignalMapper* mKeyMapper = nullptr;
    QList<cKeyboardKey*> mKeys;
    cHexValidator* mValidator = nullptr;
    UWORD mMaxBytes = 0xFFFF;
    cSwitchWidget* mPositiveButton = nullptr;
};
