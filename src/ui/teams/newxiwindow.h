#pragma once

#include "core/teams/newxi.h"

#include <QDialog>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;

namespace tavelorn {

// "New XI…": every player the list holds, found by typing part of a name, each with his side and
// averages; eleven are picked in batting order (dragged to reorder), five of them ticked to bowl,
// and the XI named. "Add XI" builds it, or says why it cannot. Its controls work while it is the
// open dialog, so they connect directly, as the other dialogs' do.
class NewXiWindow : public QDialog {
    Q_OBJECT
public:
    NewXiWindow(const std::vector<AddedTeam>& added, QWidget* parent = nullptr);

    // The XI built, once "Add XI" took it.
    const std::optional<CustomTeam>& team() const { return m_team; }

private:
    void showFound();
    void pick();
    void drop();
    void build();

    const std::vector<AddedTeam>& m_added;
    std::vector<PoolPlayer> m_pool;
    std::optional<CustomTeam> m_team;

    QLineEdit* m_find = nullptr;
    QTableWidget* m_players = nullptr;
    QListWidget* m_xi = nullptr;
    QLineEdit* m_name = nullptr;
    QLabel* m_fault = nullptr;
};

} // namespace tavelorn
