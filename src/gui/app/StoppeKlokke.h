#pragma once
#include "reports/Resultatliste.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <memory>

struct Competition;
struct Settings;
class Journalforer;
class KonkurranseLas;
class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QPushButton;
class QTimer;
class frmAlternativer;
class frmHistorikk;

// The main window: competition title and date, the two timing buttons, the menus, and the
// 50 ms clock tick. Every other window lives inside it and is created on first use; closing
// such a window hides it.
class StoppeKlokke : public QMainWindow {
    Q_OBJECT
public:
    StoppeKlokke(Competition& k, Settings& s, QWidget* parent = nullptr);
    ~StoppeKlokke() override;

    Competition& konkurranse() { return k_; }
    Settings& innstillinger() { return s_; }

    // Refreshes the title and date labels and tells the other windows (signal oppdatert).
    void OppdaterForm();
    // The caption: the competition's file path, or the program name when it has none.
    void oppdaterTittel();

    // Window registry: each window exists once, by its name.
    QWidget* vindu(const QString& navn) const;
    template <class T>
    T* vindu() const { return qobject_cast<T*>(vindu(T::staticMetaObject.className())); }
    // Registers a newly created window; a plain widget becomes an MDI child window.
    void leggTilVindu(const QString& navn, QWidget* w);
    // Shows a registered window modeless and brings it forward.
    void visVindu(QWidget* w);
    // Every registered window the help-text table names gets the texts the settings call for
    // (a window made later gets them when it is registered).
    void brukHjelpetekster();

    // Moves the windows to the positions stored in the competition.
    void PlasserVinduer();
    void plasserVindu(const QString& navn);
    // Stores the windows' positions in the competition (before a save).
    void lagreVindusplasser();

    // File commands. Each returns true when it completed.
    void mnuNy_Click();
    bool mnuOpen_Click();
    bool mnuImport_Click();
    bool mnuLagre_Click();
    bool mnuLagreSom_Click();
    // Writes the results as CSV or, for a .xml name, IOF XML.
    bool mnuEksporter_Click();
    // The same CSV with the typed texts as they are (no "'" before a possible formula), for
    // reading into another program rather than a spreadsheet.
    bool mnuEksporterRaa_Click();
    // Asks to save unsaved changes: 1 go on, 2 cancelled, 7 not saved.
    int SporOmLagring();

    // Opening the windows of the other areas.
    void visOppsett();
    // Stores what is typed in the active setup window (before a save or the save question).
    void lagreOppsettsfelter();
    void visTaTiden();
    void visTidsListe();
    void visUtskrift();
    void visHtmlAlternativ();
    void visImportTider();
    // "Several PCs": the competition shared with other PCs through a server.
    void visFlerePc();
    // The clock windows: clock adjust, analog clock, clock only.
    void visKlokke();
    void visAnalogKlokke();
    void visKunKlokke();
    // The race's history, filtered to one start number when one is given.
    void visHistorikk(const QString& startnr = QString());
    frmHistorikk* historikk();
    // The options window, created hidden on first use; visAlternativer shows it, on the given
    // tab when one is given.
    frmAlternativer* alternativer();
    void visAlternativer(int fane = -1);

    // At start-up: when the program clock runs with a correction (kept from an earlier run),
    // the status bar says so in a colour that cannot be missed, until the clock is set.
    void visKlokkevarsel();

    // The settings file the program writes (after the clock was set).
    void settInitfil(const QString& path)
    {
        initfil_ = path;
        oppdaterSisteFiler();
    }
    const QString& initfil() const { return initfil_; }

    // The competitions opened or saved last, kept beside the settings file: the entries at
    // the foot of the file menu (greyed when the file is gone) and opening one of them.
    void oppdaterSisteFiler();
    bool apneSisteFil(const QString& path);
    QList<QAction*> mnuSisteFiler;
    // The name the save dialogs propose: the competition's name made a safe file name.
    QString foreslattFilnavn() const;

    // Reads a competition file as Open does, without the dialog.
    bool lesKonkurranse(const QString& path);
    bool lagreTil(const QString& path);

    void retranslate();

    // The registration journal (StoppeKlokkeJournal.cpp). startJournal begins keeping it, with
    // journals of unsaved competitions and the autosave of one in datamappe; without it the
    // window keeps none (tests that do not ask for one).
    void startJournal(const QString& datamappe);
    Journalforer* journal() const { return journal_.get(); }
    // Offers to replay a journal left by a run that ended without saving: at start-up the one
    // the last run was writing, on Open the one beside the file. True when one was applied.
    bool sjekkJournalVedStart();
    // The same for the journal at sti (the note as it was read before anything began a journal).
    bool sjekkJournalVedStart(const QString& sti);
    bool tilbyJournal(const QString& journalsti, const QString& fil);
    // The warning in the status bar while the journal cannot be written; empty when it can.
    QString journalVarsel() const;
    // Looks at the journal writer now (a timer does it every quarter second): a fault is told
    // in a box once, and in the status bar until the journal is written again.
    void journalTilstand();
    // Queues an autosave when the setting is on and there are unsaved changes (every 60 s).
    bool autolagre();

    // The print tab stops in use when the program starts: the first lists give defaults to
    // this many stops of every layout.
    static constexpr int StartAntallTabulatorer = 10;
    // The list order, place flag and tab stop count of the last list built, shared by the
    // print window and the HTML pages.
    ListeTilstand listeTilstand;

Q_SIGNALS:
    // The competition was replaced or refreshed (New, Open, Import names, activation).
    void oppdatert();
    // Another competition took the place of the one in memory, or its participant rows were
    // renumbered (New, Open, Import names, a replayed journal): what a window keeps of the
    // one before (fields, list lines, a selected line, an undo) no longer belongs to anything.
    // Sent before oppdatert.
    void konkurranseByttet();
    // Every 50 ms: the program clock as "00:00:00" and as "00:00:00,00".
    void tikk(const QString& tid, const QString& tidMedHundredeler);
    // The setup window changed the number of timing places (AntallPoster): the timing
    // windows set their place scroll bars' maximum to AntallPoster + 1.
    void posterEndret();
    // The setup window cleared every participant's race data (reset): Endret is false again
    // and the automatic interval start is to be switched on.
    void konkurranseResatt();
    // A window was made and registered (it gets the help texts in force).
    void vinduRegistrert(QWidget* w);

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void byggMenyer();
    void settDesigntekster();
    void byggEksportmeny();
    void byggSisteFiler();
    void huskFil(const QString& path);
    void eksportTekster();
    bool eksporter(bool raa);
    QAction* action(const QString& objectName, QMenu* menu);
    void klokkeTikk();
    void kobleKlokker();
    void klokkeTekster();
    void klokkeIStatuslinjen(const QString& tid);
    void kobleAlternativer();
    void kobleFlerePc();
    void flerePcTekst();
    void oversettRammemenyer();
    void visHjelp();
    void visOm();
    // Moves a window in where it lies outside what can be seen.
    void holdSynlig(QWidget* w);

    Competition& k_;
    Settings& s_;
    bool posisjonerLastet_ = false;
    QHash<QString, QPointer<QWidget>> vinduer_;
    QString initfil_;
    // Where the program last put each window's frame. A window still there was not moved by
    // the user, so a save keeps its stored position as it was, even when that lies outside
    // this screen and the window was shown moved in.
    QHash<QString, QPoint> plassert_;
    std::unique_ptr<Journalforer> journal_;
    QTimer* autolagring_ = nullptr;
    void journalLagret(const QString& path);
    void journalByttet();
    // The windows drop what they keep of the competition before, then everything refreshes.
    void nyKonkurranseIMinnet();
    // One running program per competition file (journal_ only): journalLas takes path's lock
    // (told and false when another program holds it), to be kept by journalHold once the
    // file is read or written, or dropped.
    bool journalLas(const QString& path);
    void journalHold(bool ok);
    // After Open: the file's journal offered, stale temporary files removed, a new journal
    // prepared. journalKlar prepares the journal of the competition as it is now.
    void journalApnet(const QString& path);
    void journalKlar();
    std::unique_ptr<KonkurranseLas> las_;
    std::unique_ptr<KonkurranseLas> nyLas_;
    QTimer* journalVakt_ = nullptr;
    QLabel* journalVarsel_ = nullptr;
    QString journalFeil_;
    bool tilbyr_ = false; // a journal offer is open (its question runs an event loop)

public:
    QMdiArea* mdiArea;
    QLabel* labLopstitel;
    QLabel* labDato;
    QPushButton* Command4;
    QPushButton* Command1;
    QTimer* Timer2;
    // In the status bar: the program clock and any correction in force, and the start-up
    // warning about a correction.
    QLabel* labProgramklokke = nullptr;
    QLabel* labKlokkevarsel = nullptr;
    QMenu* mnuFil;
    QMenu* mnuInstillinger;
    QMenu* mnuHj;
    QAction* mnuNy;
    QAction* mnuOpen;
    QAction* mnuFlerePc = nullptr;
    QLabel* labDelt = nullptr;
    QAction* mnuImport;
    QAction* mnuImportTider;
    QAction* mnuLagre;
    QAction* mnuLagreSom;
    QAction* mnuSlutt;
    QAction* mnuEksporter = nullptr;
    QAction* mnuEksporterRaa = nullptr;
    QAction* mnuDeltakerliste;
    QAction* mnuKlokke;
    QAction* mnuAnalogKlokke;
    QAction* mnuStillKlokka;
    QAction* mnuLagreHTML;
    QAction* mnuUtskrifter;
    QAction* mnuAlternativ;
    QAction* mnuHistorikk = nullptr;
    QAction* mnuHjelp;
    QAction* mnuOm;
};
