// The help-link mix-in of pages and popups: two help-link texts and the lookup of the object whose
// help applies to what the user sees. The help refresh starts at the shown page and follows
// GetActiveHelpLinkedObject until it gives null; the default ends the chain.
#pragma once

#include <QString>

class cHelpLinkedObject
{
public:
    cHelpLinkedObject() = default;
    virtual ~cHelpLinkedObject();

    void SetHelpLinks(const QString& first, const QString& second = QString())
    {
        mFirstHelpLink = first;
        mSecondHelpLink = second;
    }
    const QString& GetFirstHelpLink() const { return mFirstHelpLink; }
    const QString& GetSecondHelpLink() const { return mSecondHelpLink; }

    virtual cHelpLinkedObject* GetActiveHelpLinkedObject() { return nullptr; }

private:
    QString mFirstHelpLink;
    QString mSecondHelpLink;
};
