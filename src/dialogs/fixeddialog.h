#pragma once

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QRadioButton;

namespace tavelorn {

// Option button `number` (from 1) of a dialog's frame, in 12-point type on `background`; the
// group, whose ids count from 0, tells which one is checked.
QRadioButton* addOption(QGroupBox* frame, QButtonGroup* group, int number, const QString& caption,
    QRect place, const QColor& background);

// A modal dialog whose only way out is its own button: Esc and the window's close are refused,
// and the frame offers no close box.
class FixedDialog : public QDialog {
    Q_OBJECT
public:
    void reject() override;

protected:
    FixedDialog(QWidget* parent, const QString& name, const QString& caption,
        Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
};

} // namespace tavelorn
