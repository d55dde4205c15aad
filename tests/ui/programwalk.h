#pragma once

#include "gestures.h"
#include "modalanswer.h"

#include "ui/match/matchwindow.h"
#include "ui/teams/teamselectionwindow.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace tavelorn::testing {

// The one window of type Window now shown, or nullptr.
template<typename Window> Window* shownWindow()
{
    Window* found = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget); window != nullptr && window->isVisible()) {
            if (found != nullptr)
                qFatal("two %s windows open", Window::staticMetaObject.className());
            found = window;
        }
    }
    return found;
}

inline void doubleClickTeam(TeamSelectionWindow* window, int row)
{
    doubleClickRow(window->findChild<QListWidget*>("teamlist"), row);
}

// Sets 1948 Australia and 1994 West Indies as the sides on the team selection now shown, which
// then offers "DONE"; returns it, or nullptr when it did not open.
inline TeamSelectionWindow* setBothSides()
{
    TeamSelectionWindow* selection = shownWindow<TeamSelectionWindow>();
    if (selection == nullptr || !QTest::qWaitForWindowExposed(selection))
        return nullptr;
    for (const int row : {3, 25}) {
        doubleClickTeam(selection, row);
        selection->findChild<QPushButton*>("Command4")->click();
    }
    return selection;
}

// Sets both sides and clicks "DONE"; returns the match screen that replaced team selection.
inline MatchWindow* playToTheMatchScreen()
{
    QPointer<TeamSelectionWindow> selection = setBothSides();
    if (selection == nullptr)
        return nullptr;
    QString answered;
    whenModal<QDialog>([&answered](QDialog* dialog) { clickCommand1(dialog, answered); });
    selection->findChild<QPushButton*>("Command3")->click();
    if (answered != "GETDAYS" || !QTest::qWaitFor([&selection] { return selection.isNull(); }))
        return nullptr;
    return shownWindow<MatchWindow>();
}

} // namespace tavelorn::testing
