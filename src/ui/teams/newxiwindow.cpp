/*
 * Lets the player put together an XI from the pool and builds it. A row of the players table is
 * the player's index in m_pool, and an item of the XI list carries that index under kPoolRole,
 * which is how pick() and build() get back from the screen to the player. Searching only hides
 * rows, so the numbering holds. build() gathers the list in its order and gives it to buildXi(): a
 * fault is shown and the dialog stays open, while a team is kept in m_team and the dialog
 * accepted.
 */
#include "ui/teams/newxiwindow.h"

#include "core/teams/lineup.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace tavelorn {

namespace {

// Where an XI's player keeps his place in the pool.
constexpr int kPoolRole = Qt::UserRole;

// Without the editable flag a double-click cannot open an editor in the cell, and serves to pick
// the player instead.
QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, const QString& tip)
{
    auto* pushed = new QPushButton(text, parent);
    pushed->setObjectName(name);
    pushed->setToolTip(tip);
    pushed->setAccessibleName(text);
    return pushed;
}

} // namespace

// The pool is worked out once, from the teams as they stand now. `added` is kept by reference for
// build(), so it must outlive the dialog.
NewXiWindow::NewXiWindow(const std::vector<AddedTeam>& added, QWidget* parent)
    : QDialog(parent), m_added(added), m_pool(playerPool(added))
{
    setObjectName("newXi");
    setWindowTitle("New XI");

    m_find = new QLineEdit(this);
    m_find->setObjectName("find");
    m_find->setPlaceholderText("Part of a name");
    m_find->setAccessibleName("Find a player");
    m_find->setToolTip("Type part of a name to find the players who have it");
    connect(m_find, &QLineEdit::textChanged, this, &NewXiWindow::showFound);

    // Row i shows m_pool[i] for the life of the dialog. The table must not be made sortable, or
    // pick() would take the wrong player.
    m_players = new QTableWidget(static_cast<int>(m_pool.size()), 4, this);
    m_players->setObjectName("players");
    m_players->setAccessibleName("Players");
    m_players->setToolTip("Double-click a player, or mark him and press Pick, to add him to the XI");
    m_players->setHorizontalHeaderLabels({"Player", "Side", "Bat avg", "Bowl avg"});
    m_players->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_players->setSelectionMode(QAbstractItemView::SingleSelection);
    m_players->verticalHeader()->hide();
    m_players->verticalHeader()->setDefaultSectionSize(m_players->fontMetrics().height() + 6);
    for (std::size_t i = 0; i < m_pool.size(); ++i) {
        const PoolPlayer& player = m_pool[i];
        const int row = static_cast<int>(i);
        m_players->setItem(row, 0, cell(QString::fromStdString(player.name)));
        m_players->setItem(row, 1, cell(QString::fromStdString(player.side)));
        // A batting average is there for each player; the bowling one is optional, and its cell
        // stays blank without it.
        m_players->setItem(row, 2, cell(QString::fromStdString(formatAverage(player.batting))));
        m_players->setItem(row, 3,
            cell(player.bowling ? QString::fromStdString(formatAverage(*player.bowling)) : QString()));
    }
    m_players->resizeColumnsToContents();
    m_players->horizontalHeader()->setStretchLastSection(true);
    connect(m_players, &QTableWidget::cellDoubleClicked, this, &NewXiWindow::pick);

    m_xi = new QListWidget(this);
    m_xi->setObjectName("xi");
    m_xi->setAccessibleName("The XI in batting order");
    m_xi->setToolTip("Drag a name to change the batting order; tick the five who bowl, in that order");
    // Dragging moves items within this list only, so its order from the top is the batting order
    // that build() reads.
    m_xi->setDragDropMode(QAbstractItemView::InternalMove);

    m_name = new QLineEdit(this);
    m_name->setObjectName("xiName");
    m_name->setAccessibleName("Name of the XI");
    m_name->setPlaceholderText("Name of the XI, as the team list shows it");
    m_name->setToolTip("The XI's name in the team list, at most 26 characters");

    m_fault = new QLabel(this);
    m_fault->setObjectName("fault");
    m_fault->setWordWrap(true);

    QPushButton* pickButton = button(this, "pick", "Pick", "Adds the marked player to the XI");
    connect(pickButton, &QPushButton::clicked, this, &NewXiWindow::pick);
    QPushButton* dropButton = button(this, "drop", "Drop", "Takes the marked player out of the XI");
    connect(dropButton, &QPushButton::clicked, this, &NewXiWindow::drop);
    QPushButton* addButton = button(this, "addXi", "Add XI", "Adds the XI to the team list");
    connect(addButton, &QPushButton::clicked, this, &NewXiWindow::build);
    QPushButton* cancel = button(this, "cancel", "Cancel", "Closes the window, building nothing");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_find, 0, 0);
    // The table and the XI list span rows 1 to 3. Row 3 has no button and takes the spare height,
    // which keeps Pick and Drop together at the top.
    layout->addWidget(m_players, 1, 0, 3, 1);
    layout->addWidget(pickButton, 1, 1);
    layout->addWidget(dropButton, 2, 1);
    layout->addWidget(m_xi, 1, 2, 3, 1);
    layout->addWidget(m_name, 4, 0);
    layout->addWidget(m_fault, 5, 0, 1, 3);
    layout->addWidget(addButton, 4, 1);
    layout->addWidget(cancel, 4, 2);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(2, 2);
    layout->setRowStretch(3, 1);
    resize(1000, 600);
}

void NewXiWindow::showFound()
{
    const QString part = m_find->text();
    // With the search box empty each name matches, and the whole pool shows again.
    for (int row = 0; row < m_players->rowCount(); ++row)
        m_players->setRowHidden(row, !m_players->item(row, 0)->text().contains(part, Qt::CaseInsensitive));
}

// The marked player joins the XI at the foot of the order, unless he is in it already.
void NewXiWindow::pick()
{
    const int row = m_players->currentRow();
    // A marked row stays current when a search hides it, so it is refused here rather than adding
    // a player who cannot be seen. A full XI takes nobody more.
    if (row < 0 || m_players->isRowHidden(row) || m_xi->count() == kBatsmen)
        return;
    for (int i = 0; i < m_xi->count(); ++i) {
        // Compared by place in the pool, not by name, so two players who share a name can both be
        // picked.
        if (m_xi->item(i)->data(kPoolRole).toInt() == row)
            return;
    }
    const PoolPlayer& player = m_pool[static_cast<std::size_t>(row)];
    // Giving the list as parent appends the item and hands over its ownership.
    auto* item = new QListWidgetItem(QString::fromStdString(player.name + " (" + player.side + ")"), m_xi);
    item->setData(kPoolRole, row);
    // Only a player with a bowling average can be ticked to bowl.
    if (player.bowling) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The tick box appears only once a check state is set, so the others show none.
        item->setCheckState(Qt::Unchecked);
    }
}

void NewXiWindow::drop()
{
    // takeItem() gives up ownership, so the item is deleted here; with nothing marked it returns
    // null, and the delete does nothing.
    delete m_xi->takeItem(m_xi->currentRow());
}

void NewXiWindow::build()
{
    XiChoice choice;
    choice.listentry = m_name->text().toStdString();
    for (int i = 0; i < m_xi->count(); ++i) {
        const QListWidgetItem* item = m_xi->item(i);
        // The two vectors run in step: if the third name in the list is ticked, players[2] is that
        // man and bowls[2] is true. An item without a tick box reads as unchecked.
        choice.players.push_back(m_pool[item->data(kPoolRole).toUInt()]);
        choice.bowls.push_back(item->checkState() == Qt::Checked);
    }
    // Nothing is counted or checked here; an XI that breaks a rule comes back without a team and
    // with the reason in `fault`.
    BuiltXi built = buildXi(choice, m_added);
    if (!built.team) {
        m_fault->setText(QString::fromStdString("The XI cannot be added: " + built.fault + "."));
        return;
    }
    // Stored before accept(), because the caller reads team() as soon as exec() reports
    // acceptance.
    m_team = std::move(built.team);
    accept();
}

} // namespace tavelorn
