#pragma once
#include "reports/HtmlSider.h"

#include <QWidget>

#include <array>

struct Competition;
struct ListeTilstand;
struct Settings;
class HtmlPublisering;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QAction;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTimer;

// The HTML options window: every setting of the result pages, the output file, the template
// files, and live publishing while a race runs. Closing hides it; its settings live as long
// as the program.
class frmHtmlAlternativ : public QWidget {
    Q_OBJECT
public:
    // t is the program's list state: the pages number places into it and the class box
    // clears its place flag, as the print window's does.
    frmHtmlAlternativ(Competition& k, Settings& s, ListeTilstand& t, QWidget* parent = nullptr);
    ~frmHtmlAlternativ() override;

    // The preview of the four texts and which colour boxes show.
    void OppdaterForm();

    // The settings the controls hold, and putting settings into them.
    HtmlInnstillinger innstillinger() const;
    void settInnstillinger(const HtmlInnstillinger& inn);
    // Everything one run of the pages needs (the output path included).
    HtmlValg valg() const;

    void LagreHTML();
    void LagreHTMLSom();
    // Writes both page sets to the path; false when refused or a page could not be written.
    bool SkrivHTML(const QString& sti);

    void apneMal();
    void lagreMal();
    void lagreMalSom();

    // The path of the current template, empty until one is opened.
    QString malSti() const { return malSti_; }
    static QString standardMal();
    static QString utenTittel();

    // A registration or a correction changed the competition: with live publishing on, the
    // pages are rewritten once the changes have settled for a moment.
    void konkurranseEndret();
    // Starts a live rewrite now (no-op when live publishing is off).
    void publiserNa();
    HtmlPublisering* publisering() const { return pub_; }

    void retranslate();

    QMenuBar* menylinje;
    QMenu* mnuFil;
    QMenu* mnuHTML;
    QAction* mnuOpen;
    QAction* mnuLagre;
    QAction* mnuLagreMalSom;
    QAction* mnuLukk;
    QAction* mnuGenerer;
    QAction* mnuLagreSom;

    QTabWidget* tabHTM;
    QTabWidget* tabYtter;
    QTabWidget* tabTabell;
    std::array<QCheckBox*, 8> cheBakgrunnsFarge{};
    std::array<QPushButton*, 8> picBakFarge{};
    std::array<QCheckBox*, 6> cheTekstFarge{};
    std::array<QPushButton*, 6> picTextFarge{};
    std::array<QCheckBox*, 6> cheHalvfet{};
    std::array<QComboBox*, 6> cboTStor{};
    std::array<QLabel*, 6> labTStor{};
    std::array<QLabel*, 6> Label1{};
    std::array<QPushButton*, 6> cmdFont{};
    std::array<QPlainTextEdit*, 4> txtStTekst{};
    std::array<QPushButton*, 4> cmdStTekst{};
    std::array<QLabel*, 4> labTekst{};
    QCheckBox* cheTabellramme;
    QLabel* labCP;
    QLineEdit* txtCP;
    QLabel* labCS;
    QLineEdit* txtCS;
    QGroupBox* fraListetype;
    QRadioButton* optStartListe;
    QRadioButton* optResultatListe;
    QLabel* labAntNavn;
    QLineEdit* texAntNavnprSide;
    QCheckBox* cheBakBilde;
    QLabel* labBakBilde;
    QPushButton* picBakbilde;
    QCheckBox* cheKlasser;
    QGroupBox* fraLive;
    QCheckBox* cheLivePublisering;
    QLabel* labIntervall;
    QSpinBox* texIntervall;
    QLabel* labLiveStatus;
    QLabel* labHTMLFilnavn;
    QProgressBar* ProgressBar1;
    QPushButton* comGenererHTML;
    QPushButton* comLukk;

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QWidget* lagRegion(int r);
    void velgBakFarge(int r);
    void velgTekstFarge(int r);
    void velgFont(int r);
    void standardtekst(int i);
    void velgBilde();
    void lastBilde(const QString& sti);
    void visFarge(QPushButton* b, int farge);
    void kobleLivePublisering();
    void liveEndret();
    void liveFerdig(const HtmlResultat& r);
    void lukk();
    bool skrivMalTil(const QString& sti);
    void oppdaterStandardBanner();

    Competition& k_;
    Settings& s_;
    ListeTilstand& t_;
    std::array<int, 8> bakFarge_{};
    std::array<int, 6> tekstFarge_{};
    QString malSti_;
    // The banner the window put in by itself last (the competition's name and date).
    QString standardBanner_;
    HtmlPublisering* pub_;
    QTimer* livTimer_;
    QTimer* roTimer_;
};
