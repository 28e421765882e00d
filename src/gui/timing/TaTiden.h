#pragma once
#include <QWidget>

#include <vector>

struct Competition;
struct Settings;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;
class QTimer;
class StartnrFelt;

// The time registration window: the participants due at one place, the space bar takes
// the program clock for the selected one, and the automatic start at the planned times.
class TaTiden : public QWidget {
    Q_OBJECT
public:
    TaTiden(Competition& k, Settings& s, QWidget* parent = nullptr);

    // Sets up the scroll bars for the current competition and refills the list.
    void Form_Activate();
    // Refills the list of due participants.
    void OppdaterForm();
    // Registers the selected line at the selected place with the given clock reading; false
    // when no line is selected.
    bool StartLoper(float klokke);
    // Registers the participant whose start number is in the start-number field, when due
    // here; otherwise a notice and nothing registered (false).
    bool RegistrerStartnr(float klokke);
    // Starts everybody at once; the automatic start then ends for good.
    void StartAlle();
    // Another competition is in memory: the list starts afresh at its first due participant.
    void konkurranseByttet();

    // The timers' work, callable directly.
    void Timer1_Timer(); // running times and the countdown
    void Timer2_Timer(); // automatic start

    int sted() const;
    void settSted(int sted);
    bool synkroniserer() const;
    void settHjelpetekster(bool vis);

    const std::vector<int>& linjeRader() const { return LinjeRad; }
    int SisteLinje = -1;
    int ValgtLinje = 0;

    QListWidget* lisNavn;
    QListWidget* lisTid;
    QScrollBar* HScroll1;
    QLabel* Label1;
    QScrollBar* VScroll1;
    QLabel* labNedtell;
    StartnrFelt* Startnr;
    QCheckBox* Check1;
    QCheckBox* Check2;
    QPushButton* Command1;
    QPushButton* comOK;
    QTimer* Timer1;
    QTimer* Timer2;

Q_SIGNALS:
    // A time was registered by the space bar: the time list should be rebuilt.
    void registrert();
    // The place changed while synchronisation is on.
    void stedSynkroniseres(int sted);
    // "Mellomtider" was pressed.
    void visMellomtider();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void retranslate();
    void settOppRullefelt();
    void stedEndret();
    void visNedtelling(int rad, float klokke);
    void skjul();
    void startnrEndret();
    // The list from its top with the first line selected and no number typed, as when the
    // window is first opened: the next space bar registers the first participant due.
    void fraForsteForfalte();
    void velgStartnr(bool visMelding);
    QString startnrMelding(int utfall, const QString& nr) const;

    Competition& k_;
    Settings& s_;
    std::vector<int> LinjeRad;
    bool hjelpetekster_ = false;
};
