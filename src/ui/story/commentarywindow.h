#pragma once

#include "core/story/commentarylog.h"

#include <QWidget>

class QPlainTextEdit;

namespace tavelorn {

struct GameState;

// The whole Test ball by ball, newest at the bottom. It follows the newest ball unless the
// player has scrolled up, and then keeps its place; its text can be selected and copied.
class CommentaryWindow : public QWidget {
    Q_OBJECT
public:
    explicit CommentaryWindow(const GameState& state, QWidget* parent = nullptr);

    // Appends the lines for what has been played since the last refresh.
    void refresh();

    QPlainTextEdit* text() const { return m_text; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool newestLineInView() const;
    void showNewestLine();

    const GameState& m_state;
    CommentaryLog m_log;
    QPlainTextEdit* m_text = nullptr;
};

} // namespace tavelorn
