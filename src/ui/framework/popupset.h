// Message popups of one owner, each made the first time it is shown or asked for, so that a page
// comes up without the ones it may never show. The owner gives the maker of each; Reset drops the
// ones made so far (the next ones come from the new maker). A popup deleted by someone else is
// made again when next asked for. GUI thread only.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class cPopupMessage;

class cPopupSet
{
public:
    // Makes the popup of index `which`.
    using tMaker = std::function<cPopupMessage*(int which)>;

    explicit cPopupSet(int count);
    ~cPopupSet();

    cPopupSet(const cPopupSet&) = delete;
    cPopupSet& operator=(const cPopupSet&) = delete;

    // Deletes the popups made so far; the next ones come from `maker`.
    void Reset(tMaker maker);
    // The popup, made now if it is not there; null without a maker or for an index outside the set.
    cPopupMessage* Get(int which);
    // Shows the popup (made now if needed); nothing without a maker.
    void Display(int which);
    // The same with another message (cPopupMessage::SetMessage: kept while it is shown).
    void Display(int which, const QString& message);

private:
    tMaker mMaker;
    std::vector<QPointer<cPopupMessage>> mPopups;
};
