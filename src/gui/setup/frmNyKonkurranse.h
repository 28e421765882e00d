#pragma once
#include "data/Competition.h"
#include "setup/Klasser.h"

#include <QWidget>

#include <array>

struct Settings;
class ClassesTab;
class CompetitionTab;
class ParticipantsTab;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTabWidget;
class StartIntervalTab;
class TimingPlacesTab;

// The setup window: participants, classes, start interval, timing places, the competition's
// name and date, and the reset, each on a tab of its own class. It edits the competition in
// memory directly; what it shows is reloaded on every activation and stored when it loses
// activation. The window keeps the tab strip, the activation, "Lukk" and the participant row
// that every tab's commands store and show again.
class frmNyKonkurranse : public QWidget {
    Q_OBJECT
public:
    frmNyKonkurranse(Competition& k, Settings& s, QWidget* parent = nullptr);

    // Row AktivDeltaker into the participant fields, and back.
    void ArrayTilForm();
    void FormTilArray();
    // The start-interval lists, then the class list.
    void OppdaterForm();
    // Rebuilds the class overview and shows it.
    void InitKlasse();
    // What activation and deactivation do; also run around the modal windows and by "Lukk".
    void Form_Activate();
    void Form_Deactivate();
    // The MDI area reports whether this window is the active one; changes run the two above
    // (not while one of this window's own commands is showing a dialog).
    void settAktiv(bool aktiv);
    // The competition was replaced or refreshed: reload the name, date and setup texts, and
    // the participant fields unless they still show the stored row.
    void oppdaterFraHoved();
    // Another competition is in memory: every field, list and counter is loaded from it and
    // nothing shown of the one before is stored, whether the window is shown or hidden.
    void konkurranseByttet();
    // "Set": planned start times, countdown and start mode cells.
    void comSet_Click();
    const KlasseData& klasseData() const;

    // The participant field captions, shared with the search window.
    static void settFeltetiketter(const std::array<QLabel*, 10>& labFelt);

    QTabWidget* SSTab1;
    QPushButton* comOK;
    ParticipantsTab* fraDeltakere;
    ClassesTab* fraKlasser;
    StartIntervalTab* fraStartintervall;
    TimingPlacesTab* fraMellomtider;
    CompetitionTab* fraNyKonkurranse;

    // The tabs' controls, reached through the window as well.
    // Participants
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
    // Classes
    QLabel* labKlasser;
    QListWidget* lstKlasser;
    QLineEdit* texKlasseEdit;
    QPushButton* comNyKlasse;
    QPushButton* comSlettKlasse;
    QPushButton* comErstattKlasse;
    QPushButton* comFjernAlleKlasser;
    // Start interval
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
    // Timing places
    QListWidget* lisMelomtidsliste;
    QLineEdit* texNyMelomtid;
    QPushButton* comLeggTil;
    QPushButton* comSlettMellom;
    QPushButton* comErstatt;
    // Competition
    QLabel* labKonkurransenavn;
    QLabel* labDato;
    QLabel* labAdvarsel;
    QLineEdit* texKonkurransenavn;
    QLineEdit* texDato;
    QPushButton* comJa;

Q_SIGNALS:
    // The number of timing places changed (the timing windows' place scroll bars follow).
    void posterEndret();
    // The race data were cleared: Endret is false and the automatic start may run again.
    void konkurranseResatt();
    // The competition's name or date text changed.
    void tittelEndret();
    // The modal sort and start-number windows and the search window are opened by the owner.
    void sorterOnsket();
    void genererStartnrOnsket();
    void sokOnsket();
    // "Lukk" hid the window.
    void lukket();

protected:
    void changeEvent(QEvent* e) override;

private:
    void bygg();
    void lenkKontroller();
    void retranslate();
    void oppdaterLukk();
    void lastOppsettstekster();
    void comGenererStartnr_Click();
    void SSTab1_Click(int ny);
    void comOK_Click();

    Competition& k_;
    Settings& s_;
    int forrigeFane_ = 0;
    bool aktiv_ = false;
    bool bortForMelding_ = false; // lost the activation to one of its own dialogs
    int opptatt_ = 0;            // own commands running: ignore activation changes
};
