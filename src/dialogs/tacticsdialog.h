#pragma once

#include "dialogs/fixeddialog.h"

class QButtonGroup;

namespace tavelorn {

struct MatchState;
struct SideTables;

// TACTICBOX: how the side batting plays, stored in `tactic` by "TACTICS SET", the only way out.
class TacticsDialog : public FixedDialog {
    Q_OBJECT
public:
    TacticsDialog(MatchState& match, const SideTables& sides, QWidget* parent = nullptr);

private:
    void store();

    MatchState& m_match;
    QButtonGroup* m_options;
};

} // namespace tavelorn
