#pragma once

#include "ui/dialogs/fixeddialog.h"

class QButtonGroup;

namespace tavelorn {

// GETDAYS: asks the length of the Test; OK is the only way out.
class MatchLengthDialog : public FixedDialog {
    Q_OBJECT
public:
    explicit MatchLengthDialog(QWidget* parent = nullptr);

    // The days chosen: 3, 4 or 5, or kNoLimitDays.
    int days() const;

private:
    QButtonGroup* m_options;
};

} // namespace tavelorn
