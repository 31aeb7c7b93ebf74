// The event filter that gives a control its right-click menu: a right press or right double click
// clears the menu, lets every functionality add its entries (a separator after each), pops the menu
// up at the cursor and eats the event; every other press reaches the control as before.
//
// GUI thread only. The functionalities are not owned (their host owns them and the listener).
#pragma once

#include <QMenu>
#include <QObject>
#include <functional>
#include <vector>

class cRightClickFunctionalityInterface;

class cMouseRightClickListener : public QObject
{
    Q_OBJECT
public:
    // How the filled menu is run; the default pops it up at the cursor and returns at once.
    using tMenuRunner = std::function<void(QMenu&)>;

    explicit cMouseRightClickListener(QObject* parent = nullptr);
    ~cMouseRightClickListener() override;

    // A null functionality is ignored.
    void AddRightClickFunctionality(cRightClickFunctionalityInterface* functionality);
    int GetNumberOfFunctionalities() const { return int(mFunctionalities.size()); }

    QMenu& GetMenu() { return mMenu; }
    // Tests look at the menu while it is open and close it; an empty runner restores the default.
    void SetMenuRunner(tMenuRunner runner);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<cRightClickFunctionalityInterface*> mFunctionalities;
    QMenu mMenu;
    tMenuRunner mRunner;
};
