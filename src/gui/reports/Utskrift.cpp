/*
 * Picks a list kind, a sort order, class grouping and paper orientation, and rebuilds the list
 * into the preview on every change. oppdater is the single build path: it resets and fits the tab
 * stops in the shared t_, builds with ByggListe, keeps the result in sisteListe_ and hands it to
 * forh_. It also writes the font size back to the settings and refreshes the paper text. Clicks
 * rebuild at once and report every unknown class name. Form_Activate defers its rebuild to the
 * event loop, folds repeated calls into one, and reports only names not in sistMeldt_. The
 * preview's fitting callback refits the stops to sisteListe_.
 */
#include "Utskrift.h"
#include "app/Hurtigtaster.h"
#include "app/Vinduramme.h"

#include "app/DialogService.h"
#include "data/Competition.h"
#include "data/Messages.h"
#include "data/Settings.h"
#include "reports/Tabulatorer.h"
#include "utskriftslister.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Creates a child widget of type T under eier with the given object name.
template <class T>
T* lag(QWidget* eier, const char* navn)
{
    auto* w = new T(eier);
    w->setObjectName(QLatin1String(navn));
    return w;
}
}

Utskrift::Utskrift(Competition& k, Settings& s, ListeTilstand& t, utskriftslister* forhandsvisning, QWidget* parent)
    : QWidget(parent)
    , k_(k)
    , s_(s)
    , forh_(forhandsvisning)
    , t_(t)
{
    setObjectName(QStringLiteral("Utskrift"));

    Frame1 = lag<QGroupBox>(this, "Frame1");
    optStartListe = lag<QRadioButton>(Frame1, "optStartListe");
    optMellomtider = lag<QRadioButton>(Frame1, "optMellomtider");
    optResultater = lag<QRadioButton>(Frame1, "optResultater");
    optNavnliste = lag<QRadioButton>(Frame1, "optNavnliste");
    auto* v1 = new QVBoxLayout(Frame1);
    for (QRadioButton* b : {optStartListe, optMellomtider, optResultater, optNavnliste})
        v1->addWidget(b);
    v1->addStretch();

    Frame2 = lag<QGroupBox>(this, "Frame2");
    optStartnr = lag<QRadioButton>(Frame2, "optStartnr");
    optFornavn = lag<QRadioButton>(Frame2, "optFornavn");
    optEtternavn = lag<QRadioButton>(Frame2, "optEtternavn");
    optTid = lag<QRadioButton>(Frame2, "optTid");
    cheKlasserForst = lag<QCheckBox>(Frame2, "cheKlasserForst");
    auto* v2 = new QVBoxLayout(Frame2);
    for (QRadioButton* b : {optStartnr, optFornavn, optEtternavn, optTid})
        v2->addWidget(b);
    v2->addSpacing(6);
    v2->addWidget(cheKlasserForst);
    v2->addStretch();

    // Starting choices: start list, start-number order, grouped by class.
    optStartListe->setChecked(true);
    optStartnr->setChecked(true);
    cheKlasserForst->setChecked(true);

    fraPapir = lag<QGroupBox>(this, "fraPapir");
    optPapirAuto = lag<QRadioButton>(fraPapir, "optPapirAuto");
    optStaaende = lag<QRadioButton>(fraPapir, "optStaaende");
    optLiggende = lag<QRadioButton>(fraPapir, "optLiggende");
    labPapir = lag<QLabel>(fraPapir, "labPapir");
    labPapir->setWordWrap(true);
    // The paper choice starts on what fits; setting it here, before the toggled connections, sends
    // nothing to the preview.
    optPapirAuto->setChecked(true);
    auto* v3 = new QGridLayout(fraPapir);
    v3->addWidget(optPapirAuto, 0, 0);
    v3->addWidget(optStaaende, 0, 1);
    v3->addWidget(optLiggende, 0, 2);
    v3->addWidget(labPapir, 1, 0, 1, 3);

    comVis = lag<QPushButton>(this, "comVis");
    comSkriv = lag<QPushButton>(this, "comSkriv");
    comHTML = lag<QPushButton>(this, "comHTML");
    comTidsvisning = lag<QPushButton>(this, "comTidsvisning");
    comLukk = lag<QPushButton>(this, "comLukk");

    auto* rammer = new QHBoxLayout;
    rammer->addWidget(Frame1);
    rammer->addWidget(Frame2);
    auto* knapper = new QVBoxLayout;
    for (QPushButton* b : {comVis, comSkriv, comHTML, comTidsvisning})
        knapper->addWidget(b);
    knapper->addStretch();
    knapper->addWidget(comLukk);
    rammer->addLayout(knapper);
    auto* hoved = new QVBoxLayout(this);
    hoved->addLayout(rammer);
    hoved->addWidget(fraPapir);

    // The start-list button and the class box have handlers of their own, which also rebuild.
    for (QRadioButton* b : {optMellomtider, optResultater, optNavnliste, optStartnr, optFornavn, optEtternavn, optTid})
        connect(b, &QRadioButton::clicked, this, &Utskrift::Oppdater);
    connect(optStartListe, &QRadioButton::clicked, this, &Utskrift::optStartListe_Click);
    connect(cheKlasserForst, &QCheckBox::clicked, this, &Utskrift::cheKlasserForst_Click);
    connect(comVis, &QPushButton::clicked, this, &Utskrift::visForhandsvisning);
    // Printing goes straight to the preview, which prints the list it was last given.
    connect(comSkriv, &QPushButton::clicked, this, [this] { forh_->skrivUt(); });
    connect(comHTML, &QPushButton::clicked, this, &Utskrift::visHtmlAlternativ);
    connect(comTidsvisning, &QPushButton::clicked, this, &Utskrift::visTidsvisning);
    connect(comLukk, &QPushButton::clicked, this, &Utskrift::lukk);
    for (QRadioButton* b : {optPapirAuto, optStaaende, optLiggende})
        connect(b, &QRadioButton::toggled, this, [this](bool pa) {
            if (pa)
                papirEndret();
        });

    // The preview calls this to refit the stops in t_ to the list built last, with text widths
    // measured by the preview itself.
    forh_->settTilpasning([this] { TilpassTabulatorer(k_, t_, sisteListe_, bredde()); });
    // Sets the captions and the paper text; no list is built until the window is shown.
    retranslate();
}

Tekstbredde Utskrift::bredde() const
{
    // Captures the preview pointer by value, so the returned width function does not go through
    // this window.
    return [f = forh_](const QString& tekst, bool fet, int storrelse) { return f->tekstbredde(tekst, fet, storrelse); };
}

void Utskrift::retranslate()
{
    setWindowTitle(tr("Utskrift"));
    Frame1->setTitle(tr("Utskrifter"));
    optStartListe->setText(tr("Startsliste"));
    optMellomtider->setText(tr("Mellomtider"));
    optResultater->setText(tr("Resultater"));
    optNavnliste->setText(tr("Navneliste"));
    Frame2->setTitle(tr("Sortering"));
    optStartnr->setText(tr("Startnr.(ingen sort.)"));
    optFornavn->setText(tr("Fornavn"));
    optEtternavn->setText(tr("Etternavn"));
    optTid->setText(tr("Resultat"));
    cheKlasserForst->setText(tr("Klasseinndeling"));
    comVis->setText(tr("Forhåndsvisning"));
    comSkriv->setText(tr("Skriv ut"));
    comHTML->setText(tr("Lage HTML"));
    comTidsvisning->setText(tr("Alternativer"));
    comLukk->setText(tr("Lukk"));
    fraPapir->setTitle(tr("Papir"));
    optPapirAuto->setText(tr("Det som får plass"));
    optStaaende->setText(tr("Stående"));
    optLiggende->setText(tr("Liggende"));
    visPapirvalg();
    Hurtigtaster::tildel(this);
}

void Utskrift::papirEndret()
{
    // Landscape is tested first, then portrait; with neither set, the choice is automatic.
    forh_->settPapirretning(optLiggende->isChecked()   ? Papirretning::Liggende
                            : optStaaende->isChecked() ? Papirretning::Staaende
                                                       : Papirretning::Automatisk);
    visPapirvalg();
}

void Utskrift::visPapirvalg()
{
    // What the list shown gets on an A4 page: the operator sees before printing that a wide
    // list goes on landscape paper or in a smaller print.
    const Papirvalg p = forh_->papirvalg(utskriftslister::standardside());
    QString tekst = p.liggende ? tr("Listen skrives ut på liggende ark") : tr("Listen skrives ut på stående ark");
    // A scale below 1 is added as a percentage, rounded: a scale of 0.85 adds "85 %".
    if (p.skala < 1)
        tekst += tr(", med skriften forminsket til %1 %").arg(qRound(p.skala * 100));
    labPapir->setText(tekst + QLatin1Char('.'));
}

void Utskrift::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) {
        retranslate();
        // The headings and the title line are texts of the language too.
        if (forsteKjoringFerdig_ && isVisible())
            Form_Activate();
    }
    QWidget::changeEvent(e);
}

void Utskrift::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Every show rebuilds, through the deferred path.
    Form_Activate();
}

void Utskrift::Form_Activate()
{
    // While a rebuild is pending, further calls return, so three calls within one event give one
    // rebuild.
    if (oppdateringVenter_)
        return;
    oppdateringVenter_ = true;
    // The flag is cleared before building, so an activation caused by a message box during this
    // rebuild schedules a new one.
    QTimer::singleShot(0, this, [this] {
        oppdateringVenter_ = false;
        QStringList ukjente;
        oppdater(ukjente);
        // Activation comes back after every message box, so a rebuild of that kind names only
        // classes that the rebuild before did not already name; a click names them all.
        QStringList nye;
        // With sistMeldt_ {A} and names {A, B}, only B is reported, and sistMeldt_ becomes {A, B}.
        for (const QString& n : ukjente)
            if (!sistMeldt_.contains(n))
                nye.append(n);
        meldUkjente(nye);
        sistMeldt_ = ukjente;
    });
}

int Utskrift::FinnList() const
{
    if (optStartListe->isChecked())
        return Listeart::Startliste;
    if (optMellomtider->isChecked())
        return Listeart::Mellomtider;
    if (optResultater->isChecked())
        return Listeart::Resultater;
    if (optNavnliste->isChecked())
        return Listeart::Navneliste;
    // None of the four buttons is checked.
    return 0;
}

int Utskrift::sorteringskode() const
{
    if (optTid->isChecked())
        return Sortering::Tid;
    if (optEtternavn->isChecked())
        return Sortering::Etternavn;
    if (optFornavn->isChecked())
        return Sortering::Fornavn;
    // Start-number order is the fallback when no other sort button is checked.
    return Sortering::Startnr;
}

ListeValg Utskrift::valg() const
{
    ListeValg v;
    v.art = FinnList();
    v.sortering = sorteringskode();
    v.klasserForst = cheKlasserForst->isChecked();
    // The time display and the print size come from the settings, not from this window.
    v.tidsvisning = s_.Tidsvisning;
    v.skriftstorrelse = s_.Utskriftsstorrelse;
    return v;
}

void Utskrift::Oppdater()
{
    QStringList ukjente;
    oppdater(ukjente);
    meldUkjente(ukjente);
    // A direct rebuild reports every unknown name and resets what later activations compare
    // against.
    sistMeldt_ = ukjente;
}

void Utskrift::oppdater(QStringList& ukjente)
{
    // Collects names without duplicates, since one call can build the list twice.
    auto samle = [&ukjente](const QStringList& navn) {
        for (const QString& n : navn)
            if (!ukjente.contains(n))
                ukjente.append(n);
    };

    // Only the first build runs this extra pass; the flag also lets changeEvent rebuild on a
    // language change.
    if (!forsteKjoringFerdig_) {
        // The first list shown is the start list in start number order.
        forsteKjoringFerdig_ = true;
        optStartnr->setChecked(true);
        // Selecting start number order has always rebuilt the list once in between; the tab
        // stop defaults below count the stops of that list.
        StandardTabulatorer(k_, t_.AntallTabulatorer);
        samle(ByggListe(k_, t_, valg()).ukjenteKlasser);
    }

    // The stops are reset before each build, using the count from t_.
    StandardTabulatorer(k_, t_.AntallTabulatorer);
    // Sorting by result is offered for every list kind except the start list.
    optTid->setEnabled(!optStartListe->isChecked());
    const Liste liste = ByggListe(k_, t_, valg());
    // A list with more columns than the count the defaults went by (the timing point list
    // of a race with many points) would show its last columns piled up at the left edge
    // until the next rebuild: its stops get their defaults now.
    StandardTabulatorer(k_, liste.antallTabulatorer);
    // Stops the program placed move apart where a column's text would run into the next.
    TilpassTabulatorer(k_, t_, liste, bredde());
    // Kept for the preview's fitting callback set in the constructor.
    sisteListe_ = liste;
    // The list's font size is written back to the settings, so the next valg() starts from it.
    s_.Utskriftsstorrelse = liste.skriftstorrelse;
    samle(liste.ukjenteKlasser);
    forh_->visListe(liste);
    // The paper text is refreshed because a new list can need a different orientation or scale.
    visPapirvalg();
}

void Utskrift::meldUkjente(const QStringList& ukjente)
{
    // One message per unknown class name and rebuild; the list is built all the same.
    for (const QString& navn : ukjente)
        DialogService::message(this, Melding::Programnavn(), UkjentKlasseMelding(navn));
}

void Utskrift::optStartListe_Click()
{
    QStringList ukjente;
    oppdater(ukjente);
    // A start list cannot be sorted by result.
    if (optTid->isChecked()) {
        // The list was built once with result order; it is built again in start-number order, and
        // the names from both builds are merged by samle.
        optStartnr->setChecked(true);
        oppdater(ukjente);
    }
    meldUkjente(ukjente);
    sistMeldt_ = ukjente;
}

void Utskrift::cheKlasserForst_Click()
{
    // Same rebuild and reporting as any other option click.
    Oppdater();
}

void Utskrift::lukk()
{
    // Closes the outer frame rather than this widget.
    vinduRamme(this)->close();
}
