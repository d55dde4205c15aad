#pragma once

#include "dialogs/fixeddialog.h"

class QButtonGroup;

namespace tavelorn {

struct MatchState;

// GETDAYS: asks the length of the Test and stores it in `matchdays` on OK, the only way out.
class MatchLengthDialog : public FixedDialog {
    Q_OBJECT
public:
    explicit MatchLengthDialog(MatchState& match, QWidget* parent = nullptr);

private:
    void store();

    MatchState& m_match;
    QButtonGroup* m_options;
};

} // namespace tavelorn
