#pragma once
#include "reports/Resultatliste.h"
#include "reports/Tabulatorer.h"

#include <QWidget>

struct Competition;
struct Settings;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class utskriftslister;

// The print window: which list, in which order, with or without class groups. Every change
// of a choice rebuilds the list into the preview at once.
class Utskrift : public QWidget {
    Q_OBJECT
public:
    // t is the program's list state, which the HTML pages share.
    Utskrift(Competition& k, Settings& s, ListeTilstand& t, utskriftslister* forhandsvisning, QWidget* parent = nullptr);

    // Rebuilds the list and the preview.
    void Oppdater();
    // The window became active (or another window changed what the list shows): rebuilds
    // once the current event is handled, however many such calls come before that.
    void Form_Activate();

    // The list kind 1..4 of the option buttons, 0 when none is set.
    int FinnList() const;
    // The sort code 0..3 of the option buttons.
    int sorteringskode() const;

    // The list order and place flag of the last rebuild (read by the HTML pages, whose options
    // clear the place flag).
    ListeTilstand& tilstand() { return t_; }
    utskriftslister* forhandsvisning() const { return forh_; }

    QGroupBox* Frame1;
    QRadioButton* optStartListe;
    QRadioButton* optMellomtider;
    QRadioButton* optResultater;
    QRadioButton* optNavnliste;
    QGroupBox* Frame2;
    QRadioButton* optStartnr;
    QRadioButton* optFornavn;
    QRadioButton* optEtternavn;
    QRadioButton* optTid;
    QCheckBox* cheKlasserForst;
    // The paper: what fits (the default), portrait or landscape, and what that gives for the
    // list shown.
    QGroupBox* fraPapir;
    QRadioButton* optPapirAuto;
    QRadioButton* optStaaende;
    QRadioButton* optLiggende;
    QLabel* labPapir;
    QPushButton* comVis;
    QPushButton* comSkriv;
    QPushButton* comHTML;
    QPushButton* comTidsvisning;
    QPushButton* comLukk;

Q_SIGNALS:
    // comVis: show the preview window.
    void visForhandsvisning();
    // comHTML: show the HTML options window.
    void visHtmlAlternativ();
    // comTidsvisning: show the options window where the time display mode is chosen.
    void visTidsvisning();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void retranslate();
    void oppdater(QStringList& ukjente);
    void meldUkjente(const QStringList& ukjente);
    void optStartListe_Click();
    void cheKlasserForst_Click();
    void lukk();
    void papirEndret();
    void visPapirvalg();
    ListeValg valg() const;
    Tekstbredde bredde() const;

    Competition& k_;
    Settings& s_;
    utskriftslister* forh_;
    ListeTilstand& t_;
    bool forsteKjoringFerdig_ = false;
    bool oppdateringVenter_ = false;
    QStringList sistMeldt_;
    Liste sisteListe_; // what the stops are fitted to after a reset
};
