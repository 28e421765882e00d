#pragma once
#include "data/Competition.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

// The setup window's start interval tab: interval, extra countdown and first start time,
// and the planned start times they give, a page of participants at a time.
class StartIntervalTab : public QWidget {
    Q_OBJECT
public:
    explicit StartIntervalTab(Competition& k, QWidget* parent = nullptr);

    // The three fields from the competition.
    void lastTekster();
    // The three fields into the competition (what "Set" stores).
    void lagreTekster();
    // The list scroll bar, shown when the participants do not fit the lists.
    void settOppVScroll();
    // The names and planned start times from the scroll bar's row on.
    void fyllLister();
    // The start time field holds a start time that lets the window close.
    bool lukkbar() const;

    QLabel* labIntervallHode;
    QLabel* labIntervall;
    QLabel* labNedtell;
    QLabel* labStarttidspunkt;
    QLineEdit* texIntervall;
    QLineEdit* texNedtell;
    QLineEdit* texStarttidspunkt;
    QPushButton* comSet;
    QListWidget* lisNavn;
    QListWidget* lisIntervall;
    QScrollBar* VScroll1;

Q_SIGNALS:
    // The start time field changed (and with it whether the window may close).
    void starttidEndret();

protected:
    void changeEvent(QEvent* e) override;

private:
    void retranslate();

    Competition& k_;
};
