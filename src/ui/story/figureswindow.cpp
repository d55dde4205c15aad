/*
 * Shows the figures of the Test as one sortable table to a tab, and copies or prints them as text.
 * Each refresh works out all the tables again and compares them with m_tables, the copy from the
 * last refresh, so that only new or changed ones reach show. m_shown runs parallel to m_tables and
 * keeps, for each table, its view and the cells by their row in the data, wherever sorting has
 * moved them. Copying and printing read m_tables, not the views.
 */
#include "ui/story/figureswindow.h"

#include "core/card/cardlayout.h"
#include "core/game/gamestate.h"
#include "ui/files/savefile.h"
#include "ui/guard/commandgate.h"
#include "ui/look/design.h"
#include "ui/scorecard/cardpainter.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <sstream>

namespace tavelorn {

namespace {

// A cell that sorts as a number when both cells read as one ("62*" as 62, "5/43" as 5, "-"
// below every number), and as text otherwise.
class FigureItem final : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;

    // Numbers are needed because as text "103" would sort before "62*". If only one of the two
    // cells reads as a number, the pair falls back to the ordinary comparison.
    bool operator<(const QTableWidgetItem& other) const override
    {
        bool mine = false;
        bool theirs = false;
        const double a = number(text(), mine);
        const double b = number(other.text(), theirs);
        if (mine && theirs)
            return a < b;
        return QTableWidgetItem::operator<(other);
    }

private:
    // Takes what stands before the first slash and drops any asterisk, so "5/43" and "5/60" both
    // read as 5 and rank as equal. Empty text or a name fails the conversion and leaves ok false.
    static double number(const QString& text, bool& ok)
    {
        if (text == "-") {
            ok = true;
            return -1;
        }
        QString figure = text;
        figure = figure.section('/', 0, 0).remove('*');
        return figure.toDouble(&ok);
    }
};

} // namespace

FiguresWindow::FiguresWindow(const GameState& state, QWidget* parent)
    : QWidget(parent, Qt::Window), m_state(state)
{
    setUpWindow(this, "FIGURES", "Figures");
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName("figures");
    m_tabs->setAccessibleName("Figures");

    auto* print = new QPushButton("To Printer", this);
    print->setObjectName("toPrinter");
    print->setToolTip("Print the figures, or save them as PDF when there is no printer");
    connectCommand(print, &QPushButton::clicked, this, &FiguresWindow::toPrinter);

    auto* copy = new QAction("Copy Figures", this);
    copy->setObjectName("copyFigures");
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    copy->setToolTip("The figures as text (Ctrl+C)");
    connectCommand(copy, &QAction::triggered, this, &FiguresWindow::copyToClipboard);
    // Belonging to the window makes the action's shortcut work there and also puts it in the
    // context menu, which is built from the window's actions.
    addAction(copy);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(print, 0, Qt::AlignRight);
    layout->addWidget(m_tabs, 1);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    resize(720, 420);
    refresh();
}

void FiguresWindow::refresh()
{
    const std::vector<FiguresTable> tables = figuresTables(m_state);
    // A new Test shows from its start.
    if (tables.size() < m_tables.size()) {
        // Clearing the tab widget removes the pages without deleting them, so each view is deleted
        // by hand, and its cells go with it. Both lists must be emptied too: a table equal to its
        // old copy in m_tables would otherwise be skipped below and never get a tab again.
        m_tabs->clear();
        for (Shown& shown : m_shown)
            delete shown.view;
        m_shown.clear();
        m_tables.clear();
    }
    for (std::size_t t = 0; t < tables.size(); ++t) {
        if (t >= m_tables.size() || tables[t] != m_tables[t])
            show(t, tables[t]);
    }
    // The copy is replaced only after the loop, which needs the old tables to compare with.
    m_tables = tables;
}

// Only the cells whose words changed are written; the rows a table gains are appended, and the
// order the player sorted by is kept.
void FiguresWindow::show(std::size_t t, const FiguresTable& table)
{
    // Tables arrive in order, so an index equal to the number of views means a new table, and its
    // view lands at exactly that index in m_shown.
    if (t == m_shown.size()) {
        auto* view = new QTableWidget(0, static_cast<int>(table.headings.size()));
        view->setObjectName(QString("figures%1").arg(t + 1));
        view->setAccessibleName(QString::fromStdString(table.title));
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->verticalHeader()->hide();
        QStringList headings;
        for (const std::string& heading : table.headings)
            headings << QString::fromStdString(heading);
        view->setHorizontalHeaderLabels(headings);
        view->setSortingEnabled(true);
        // Column -1 means no sorting, so the rows stand in the order of the data until the player
        // clicks a heading.
        view->sortByColumn(-1, Qt::AscendingOrder);
        m_tabs->addTab(view, QString::fromStdString(table.title));
        m_shown.push_back({view, {}});
    }
    Shown& shown = m_shown[t];
    QTableWidget* view = shown.view;
    // With sorting on, writing a cell in the sorted column could move its row at once, and the
    // remaining cells of a new row would then be set in the wrong one.
    view->setSortingEnabled(false);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const auto& row = table.rows[r];
        if (r == shown.cells.size()) {
            // A new row goes in at the bottom of the view, whatever the order there; turning
            // sorting on again moves it to its place.
            const int at = view->rowCount();
            view->insertRow(at);
            std::vector<QTableWidgetItem*> cells;
            for (std::size_t c = 0; c < row.size(); ++c) {
                auto* item = new FigureItem(QString::fromStdString(row[c]));
                item->setTextAlignment(
                    c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
                view->setItem(at, static_cast<int>(c), item);
                // The table owns the item. The pointer kept here stays good through sorting, which
                // moves items between rows without replacing them.
                cells.push_back(item);
            }
            shown.cells.push_back(cells);
            continue;
        }
        for (std::size_t c = 0; c < row.size(); ++c) {
            const QString words = QString::fromStdString(row[c]);
            // The cell is reached by its pointer, not by its row in the view, since data row 0 may
            // stand anywhere once the player has sorted.
            if (shown.cells[r][c]->text() != words)
                shown.cells[r][c]->setText(words);
        }
    }
    // Turning sorting on again sorts at once by the column and direction last chosen, which takes
    // in the cells just written.
    view->setSortingEnabled(true);
    view->resizeColumnsToContents();
}

// The rows come in the order of the data as of the last refresh, whatever sorting the player has
// chosen on screen.
std::string FiguresWindow::text() const
{
    return figuresText(m_tables);
}

void FiguresWindow::copyToClipboard()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text()));
}

bool FiguresWindow::hasDefaultPrinter() const
{
    return !QPrinterInfo::defaultPrinter().isNull();
}

QString FiguresWindow::choosePdfFile(const QString& suggested)
{
    return askSaveFile(this, "No Printer - Save Figures as PDF", suggested, "PDF files (*.pdf)");
}

// The text of the copy, a card line a line.
void FiguresWindow::toPrinter()
{
    std::vector<CardLines> jobs(1);
    std::istringstream lines(text());
    // An empty line becomes an empty card line, so the gaps in the text are kept on paper.
    for (std::string line; std::getline(lines, line);)
        jobs[0].push_back(line.empty() ? CardLine{} : CardLine{then(line)});
    const QString title
        = QString::fromStdString(m_state.sides.sidename[1] + " vs " + m_state.sides.sidename[2]);
    toPrinterOrPdf(this, "figures", cardPrintJobs(jobs), title, hasDefaultPrinter(),
        [this] { return choosePdfFile(suggestedFile(m_state, "pdf", "figures")); });
}

} // namespace tavelorn
