#pragma once

#include "core/teams/sidetables.h"
#include "ui/dialogs/fixeddialog.h"

#include <QStringList>

#include <array>

namespace tavelorn {

// WHOBOWLS: the fielding side's five bowlers; a click on any but the bowler of the over just
// completed picks him and closes the dialog. The keys 1 to 5 pick by bowling position; Tab or
// the arrows move the focus along the names, and Space or Enter picks the one marked.
class ChooseBowlerDialog : public FixedDialog {
    Q_OBJECT
public:
    // `names` of bowling positions 1 to 5, in order; `curbowler` bowled the over just completed.
    ChooseBowlerDialog(const QStringList& names, int curbowler, QWidget* parent = nullptr);

    // The bowling position picked, 1..5; 0 while none has been.
    int chosen() const { return m_chosen; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(int k);

    std::array<QString, kBowlers + 1> m_names; // by bowling position, 1..5
    int m_curbowler;
    int m_chosen = 0;
};

} // namespace tavelorn
