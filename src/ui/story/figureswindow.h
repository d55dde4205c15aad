#pragma once

#include "core/figures/figurestables.h"

#include <QWidget>

#include <vector>

class QTabWidget;
class QTableWidget;
class QTableWidgetItem;

namespace tavelorn {

struct GameState;

// Each side's batting and bowling in this Test and every innings' partnerships and fall of
// wickets, one table a tab, following play. A column sorts by a click on its heading; a ball
// rewrites only the cells it changed. The tables copy and print as text.
class FiguresWindow : public QWidget {
    Q_OBJECT
public:
    explicit FiguresWindow(const GameState& state, QWidget* parent = nullptr);

    void refresh();

    QTabWidget* tabs() const { return m_tabs; }
    // The tables as the copy and the printer write them.
    std::string text() const;

protected:
    // Whether the system has a default printer; without one the figures are offered as a PDF file.
    virtual bool hasDefaultPrinter() const;
    virtual QString choosePdfFile(const QString& suggested);

private:
    // A table on screen, its cells by the place of their row in the figures, however sorted.
    struct Shown {
        QTableWidget* view = nullptr;
        std::vector<std::vector<QTableWidgetItem*>> cells;
    };
    void show(std::size_t t, const FiguresTable& table);
    void copyToClipboard();
    void toPrinter();

    const GameState& m_state;
    QTabWidget* m_tabs = nullptr;
    std::vector<FiguresTable> m_tables; // as shown
    std::vector<Shown> m_shown;
};

} // namespace tavelorn
