#pragma once

#include <QDialog>

namespace tavelorn {

struct MatchState;

// GETDAYS: asks the length of the Test and stores it in `matchdays` on OK. (Stub: to be built.)
class MatchLengthDialog : public QDialog {
    Q_OBJECT
public:
    explicit MatchLengthDialog(MatchState& match, QWidget* parent = nullptr);
};

} // namespace tavelorn
