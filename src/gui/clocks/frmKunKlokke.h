#pragma once
#include <QWidget>

struct Settings;
class QLabel;

// The clock-only window: one label with the program clock, whose digits grow with the window,
// for showing the time to the public. A click on it swaps it for the clock-adjust window.
class frmKunKlokke : public QWidget {
    Q_OBJECT
public:
    explicit frmKunKlokke(Settings& s, QWidget* parent = nullptr);

    // The clock text "00:00:00" into the caption and the label.
    void settTid(const QString& tid);
    // Font and colours from the settings (Klokkefont, Digitalfarger).
    void brukInnstillinger();
    // The digits' size from the window's outer width.
    void Form_Resize();

    QLabel* Label1;

Q_SIGNALS:
    // The window or its label was clicked: the adjust window is to take its place.
    void klikket();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    Settings& s_;
};
