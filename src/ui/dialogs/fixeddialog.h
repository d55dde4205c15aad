#pragma once

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace tavelorn {

// Option button `number` (from 1) of a dialog's frame, in 12-point type on `background`; the
// group, whose ids count from 0, tells which one is checked.
QRadioButton* addOption(QGroupBox* frame, QButtonGroup* group, int number, const QString& caption,
    QRect place, const QColor& background);

// Tab into a group of options lands on the one checked, as the arrow keys then move from it.
void tabToChecked(QButtonGroup* group);

// A modal dialog whose only way out is its own button: Esc and the window's close are refused.
// The window system gives it no frame, since some window managers draw a close and a minimise
// button on any frame they draw; the dialog draws its own single border and a title bar
// without buttons, by which it is moved. With no caption it is a borderless box.
class FixedDialog : public QDialog {
    Q_OBJECT
public:
    void reject() override;

protected:
    FixedDialog(QWidget* parent, const QString& name, const QString& caption);

    // Where the controls go: the window inside its border and below its title bar.
    QWidget* inside() const { return m_inside; }

    // Puts the dialog at its place on the screen with its outer size, border and title bar
    // included, growing the inside where needed so that every control is shown whole.
    void place(int left, int top, int width, int height);

    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_titleBar = nullptr;
    QWidget* m_inside;
};

} // namespace tavelorn
