#pragma once
#include "setup/Sok.h"

#include <QWidget>

#include <array>

struct Competition;
struct Settings;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

// The search window beside the setup window: finds a participant by the beginning of the
// texts typed into a copy of the participant fields and makes that row the current one.
class frmSok : public QWidget {
    Q_OBJECT
public:
    frmSok(Competition& k, Settings& s, QWidget* parent = nullptr);

    void comSok_Click();
    void comNeste_Click();
    void comForrige_Click();
    void comRensSkjerm_Click();
    // Rebuilds the class and gender lists (keeping what is typed) and puts the prompt back.
    void Form_Activate();
    int modus() const;

    std::array<QLineEdit*, 11> texDeltaker; // 8..10 are filled from the three below
    QComboBox* comKjonn;
    QLineEdit* texOpplysninger;
    QComboBox* cboKlasse;
    QGroupBox* Frame1;
    std::array<QRadioButton*, 3> Option1;
    QPushButton* comSok;
    QPushButton* comNeste;
    QPushButton* comForrige;
    QPushButton* comRensSkjerm;
    QPushButton* comOK;
    QLabel* labTittel;
    std::array<QLabel*, 10> labFelt;
    QTimer* Timer1;

Q_SIGNALS:
    // A hit: AktivDeltaker is the row found; the setup window shows it.
    void funnet(int rad);

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void retranslate();
    void TilArray();
    void SokerRutine(int forste, int siste);

    Competition& k_;
    bool ikkeFunnet_ = false;
};
