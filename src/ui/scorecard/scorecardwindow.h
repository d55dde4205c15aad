#pragma once

#include "core/card/cardlayout.h"

#include <QWidget>

namespace tavelorn {

struct GameState;

// SCORECARD: the card of the finished Test, innings by innings on the window and whole on the
// printer. It only reads the match record.
class ScorecardWindow : public QWidget {
    Q_OBJECT
public:
    explicit ScorecardWindow(const GameState& state, QWidget* parent = nullptr);

    // The innings "To Screen" drew last; 0 before the first click and after the fourth innings.
    int showninnings() const { return m_showninnings; }
    // The lines drawn on the window now; none before the first "To Screen".
    const CardLines& shownCard() const { return m_shown; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // Whether the system has a default printer; without one the card is offered as a PDF file.
    virtual bool hasDefaultPrinter() const;
    // Asks where to save the PDF, starting from `suggested`; empty when the player declines.
    virtual QString choosePdfFile(const QString& suggested);

private:
    void toScreen();
    void toPrinter();
    void copyToClipboard();
    QString matchTitle() const;

    const GameState& m_state;
    int m_showninnings = 0;
    CardLines m_shown;
};

} // namespace tavelorn
