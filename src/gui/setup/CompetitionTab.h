#pragma once
#include "data/Competition.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The setup window's competition tab: the competition's name and date, and the reset that
// clears every time for a new run.
class CompetitionTab : public QWidget {
    Q_OBJECT
public:
    // opptatt counts the window's own commands running (see Opptatt).
    CompetitionTab(Competition& k, int& opptatt, QWidget* parent = nullptr);

    // The name and date fields from the header row, and back.
    void lastTekster();
    void lagreTekster();

    QLabel* labKonkurransenavn;
    QLabel* labDato;
    QLabel* labAdvarsel;
    QLineEdit* texKonkurransenavn;
    QLineEdit* texDato;
    QPushButton* comJa;

Q_SIGNALS:
    // The competition's name or date text changed.
    void tittelEndret();
    // The race data were cleared.
    void resatt();

protected:
    void changeEvent(QEvent* e) override;

private:
    void retranslate();
    void comJa_Click();

    Competition& k_;
    int& opptatt_;
};
