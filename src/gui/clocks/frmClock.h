#pragma once
#include "AnalogTegner.h"

#include <QWidget>

struct Settings;

// The analog clock: dial, hour, minute and second hands of the program clock, fed by the
// main window's 50 ms tick. Colours, hand thickness and the floating second hand are settings.
class frmClock : public QWidget {
    Q_OBJECT
public:
    explicit frmClock(Settings& s, QWidget* parent = nullptr);

    // The geometry from the window's outer size and the hand thickness, then the dial.
    void Form_Resize();
    // The dial again (after a colour change); the hands stay where they are.
    void TegnSirkel();
    // One tick with the clock text "TT:MM:SS,hh". Does nothing until the window was shown.
    void OppdaterAnalogKlokke(const QString& tekst);

    // Set when the window is shown; from then on every tick draws.
    bool AnalogVist = false;
    int Klokketeller = 0;

    const AnalogTegner& tegner() const { return tegner_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    Settings& s_;
    AnalogTegner tegner_;
};
