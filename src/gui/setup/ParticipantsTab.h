#pragma once
#include "data/Competition.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

// The setup window's participants tab: one participant row at a time, the navigator between
// rows, and the row commands (new, delete, cut, paste, sort, search, start numbers).
class ParticipantsTab : public QWidget {
    Q_OBJECT
public:
    // opptatt counts the window's own commands running (see Opptatt).
    ParticipantsTab(Competition& k, int& opptatt, QWidget* parent = nullptr);

    // Row AktivDeltaker into the fields, and back.
    void ArrayTilForm();
    void FormTilArray();
    // Navigator range and position from the competition.
    void settOppNaviger();
    // The class names the class box offers (the classes tab's overview).
    void settKlasser(const QStringList& navn);
    // True while the fields show row AktivDeltaker as it is stored, so that what they hold
    // may be typing not yet stored.
    bool viserLagretRad() const;

    QLabel* labTittel;
    std::array<QLineEdit*, 8> texDeltaker;
    std::array<QLabel*, 10> labFelt; // captions in field order, then "Andre opplysninger"
    QComboBox* comKjonn;
    QPlainTextEdit* texOpplysninger;
    QComboBox* cboKlasse;
    QScrollBar* hscNaviger;
    QPushButton* comNy;
    QPushButton* comSlett;
    QPushButton* comKlippUt;
    QPushButton* comLimInn;
    QPushButton* comSort;
    QPushButton* comSok;
    QPushButton* comGenererStartnr;

Q_SIGNALS:
    // The row being stored names a class the class table lacks.
    void ukjentKlasse(const QString& navn);
    // The modal sort window and the search window are opened by the window's owner.
    void sorterOnsket();
    void sokOnsket();

protected:
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void retranslate();
    void visTittel();
    void hscNaviger_Change(int verdi);
    void comNy_Click();
    // "Ny", then the keyboard to the first name, ready to be typed over.
    void nyOgFokus();
    void comSlett_Click();
    void comKlippUt_Click();
    void comLimInn_Click();
    void comSort_Click();

    Competition& k_;
    int& opptatt_;
    Competition::Rad Utklipp;
    Competition::Rad vistRad_; // the row as ArrayTilForm showed it
    int vistAktiv_ = 0;
    QString kjonnLedetekst_;   // the gender prompt as last shown
};
