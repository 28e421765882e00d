#include "TaTiden.h"
#include "app/Hurtigtaster.h"
#include "app/Hjelpetekster.h"
#include "app/Vinduramme.h"
#include "clocks/Startlyd.h"
#include "Linjetegner.h"
#include "TimingWidgets.h"
#include "StartnrFelt.h"
#include "Tastemaling.h"

#include "data/Competition.h"
#include "data/Language.h"
#include "data/Settings.h"
#include "data/TimeText.h"
#include "timing/Timing.h"

#include <QCheckBox>
#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>


TaTiden::TaTiden(Competition& k, Settings& s, QWidget* parent)
    : QWidget(parent)
    , k_(k)
    , s_(s)
{
    setObjectName(QStringLiteral("TaTiden"));

    lagStedvelger(this, Label1, HScroll1);

    auto* navn = new ListeUtenSok(this);
    if (Tastemaling::instans())
        navn->etterMaling = [] {
            if (Tastemaling* m = Tastemaling::instans())
                m->malt();
        };
    lisNavn = navn;
    lisNavn->setObjectName(QStringLiteral("lisNavn"));
    lisTid = new QListWidget(this);
    lisTid->setObjectName(QStringLiteral("lisTid"));
    lisTid->setFocusPolicy(Qt::NoFocus);
    lisTid->setSelectionMode(QAbstractItemView::NoSelection);
    for (QListWidget* l : {lisNavn, lisTid}) {
        settListehoyde(l, MaksLinjer);
        l->setItemDelegate(new Linjetegner(l));
    }
    lisNavn->setMinimumWidth(230);
    lisTid->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("-00:00:00,00")) + 24);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setRange(1, 1);
    VScroll1->setPageStep(12);
    settTabFokus(VScroll1);
    VScroll1->hide();

    // The figure comes and goes; its place stays, so nothing else moves when it appears.
    auto* nedtellPlass = new QWidget(this);
    nedtellPlass->setFixedSize(180, 150);
    labNedtell = new QLabel(nedtellPlass);
    labNedtell->setObjectName(QStringLiteral("labNedtell"));
    labNedtell->setAlignment(Qt::AlignCenter);
    labNedtell->setAutoFillBackground(true);
    QFont fn(QStringLiteral("Liberation Sans"));
    fn.setPointSize(72);
    labNedtell->setFont(fn);
    labNedtell->setFixedSize(180, 150);
    labNedtell->hide();

    Check1 = new QCheckBox(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check2 = new QCheckBox(this);
    Check2->setObjectName(QStringLiteral("Check2"));
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    comOK = new QPushButton(this);
    comOK->setObjectName(QStringLiteral("comOK"));
    for (QWidget* w : std::initializer_list<QWidget*>{Check1, Check2, Command1, comOK})
        w->setFocusPolicy(Qt::TabFocus); // a click must not take the space bar away from the list

    auto* lister = new QHBoxLayout;
    lister->setSpacing(0);
    lister->addWidget(lisNavn, 1);
    lister->addWidget(lisTid);
    lister->addWidget(VScroll1);
    auto* hoyre = new QVBoxLayout;
    hoyre->addWidget(nedtellPlass, 0, Qt::AlignHCenter);
    hoyre->addStretch(1);
    hoyre->addWidget(Check1);
    hoyre->addWidget(Check2);
    hoyre->addSpacing(8);
    hoyre->addWidget(Command1);
    hoyre->addWidget(comOK);
    VScroll1->setFixedHeight(lisNavn->maximumHeight());
    Startnr = new StartnrFelt(this);
    auto* listeKolonne = new QVBoxLayout;
    listeKolonne->addLayout(lister);
    listeKolonne->addWidget(Startnr);
    listeKolonne->addStretch(1);
    auto* midt = new QHBoxLayout;
    midt->addLayout(listeKolonne, 1);
    midt->addSpacing(8);
    midt->addLayout(hoyre);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(HScroll1);
    layout->addLayout(midt);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(50);
    connect(Timer1, &QTimer::timeout, this, &TaTiden::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &TaTiden::Timer2_Timer);

    connect(HScroll1, &QScrollBar::valueChanged, this, &TaTiden::stedEndret);
    connect(VScroll1, &QScrollBar::valueChanged, this, &TaTiden::OppdaterForm);
    connect(Check2, &QCheckBox::clicked, this, &TaTiden::OppdaterForm);
    connect(Command1, &QPushButton::clicked, this, &TaTiden::visMellomtider);
    connect(comOK, &QPushButton::clicked, this, &TaTiden::skjul);
    lisNavn->installEventFilter(this);
    lisNavn->viewport()->installEventFilter(this);
    connect(Startnr, &StartnrFelt::endret, this, &TaTiden::startnrEndret);
    connect(Startnr, &StartnrFelt::bekreft, this, [this] {
        // The time is the moment the key arrives.
        RegistrerStartnr(Klokketid(s_.Klokkejustering));
    });

    Label1->setText(QStringLiteral("Start")); // the place name once the list is filled
    retranslate();
    Timer1->start();
    Timer2->start();
}

void TaTiden::retranslate()
{
    if (!SprakErValgt()) {
        setWindowTitle(QStringLiteral("Ta tiden"));
        Check1->setText(QStringLiteral("Synkroniser med mellomtidsliste"));
        Check2->setText(QStringLiteral("Automatisk start"));
        Command1->setText(QStringLiteral("Mellomtider"));
        comOK->setText(QStringLiteral("Lukk"));
    } else {
        comOK->setText(tr("Lukk"));
        setWindowTitle(tr("Registrerer tid"));
        Check1->setText(tr("Synkroniser med mellomtidsliste"));
        Check2->setText(tr("Automatisk start"));
        Command1->setText(tr("Mellomtider"));
    }
    if (hjelpetekster_)
        settHjelpetekster(true);
    Hurtigtaster::tildel(this);
}

void TaTiden::settHjelpetekster(bool vis)
{
    hjelpetekster_ = vis;
    Hjelpetekster::bruk(this, !vis ? Hjelpetekster::Valg::Fjern : ErEngelsk() ? Hjelpetekster::Valg::Engelsk : Hjelpetekster::Valg::Norsk);
}

void TaTiden::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(e);
}

void TaTiden::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Opened again after "Lukk": a line or number left from before is not what the operator
    // sees as the next one. (A restored main window shows it again on its own: kept.)
    if (!e->spontaneous())
        fraForsteForfalte();
    Form_Activate();
}

void TaTiden::fraForsteForfalte()
{
    ValgtLinje = 0;
    Startnr->skjulMelding();
    Startnr->tom();
    const QSignalBlocker b(VScroll1);
    VScroll1->setValue(VScroll1->minimum());
}

void TaTiden::konkurranseByttet()
{
    fraForsteForfalte();
    Form_Activate();
}

void TaTiden::skjul()
{
    vinduRamme(this)->hide();
}

int TaTiden::sted() const { return HScroll1->value(); }

void TaTiden::settSted(int sted)
{
    // The other window may set the place before this one was ever shown.
    settOppRullefelt();
    HScroll1->setValue(sted);
}

bool TaTiden::synkroniserer() const { return Check1->isChecked(); }

void TaTiden::settOppRullefelt()
{
    ::settOppRullefelt(k_, VScroll1, HScroll1);
}

void TaTiden::Form_Activate()
{
    settOppRullefelt();
    OppdaterForm();
}

void TaTiden::OppdaterForm()
{
    const Forfalte f = ForfalteVedSted(k_, sted(), VScroll1->value());
    LinjeRad = f.LinjeRad;
    settLinjer(lisNavn, f.linjer);
    SisteLinje = int(LinjeRad.size()) - 1;
    const int h = sted();
    Label1->setText(h >= 1 && h <= MaksPoster + 1 ? k_.Postnavn[h - 1] : QString());
    // Take the keyboard only when this window is the one the operator works in.
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub || !sub->mdiArea() || sub->mdiArea()->activeSubWindow() == sub)
        lisNavn->setFocus();
    // A line past the end selects nothing: a blind space bar then registers nobody.
    lisNavn->setCurrentRow(ValgtLinje < lisNavn->count() ? ValgtLinje : -1);
    // A typed start number keeps its line selected, also when the list moved under it.
    if (!Startnr->tekst().isEmpty())
        velgStartnr(false);
    Timer1_Timer();
}

void TaTiden::startnrEndret()
{
    if (Startnr->tekst().isEmpty()) {
        lisNavn->setCurrentRow(ValgtLinje < lisNavn->count() ? ValgtLinje : -1);
        return;
    }
    velgStartnr(true);
}

// Selects the line of the typed start number, scrolling a due participant past the shown
// lines into view. While the digits fit nobody due, no line is selected.
void TaTiden::velgStartnr(bool visMelding)
{
    const QString nr = Startnr->tekst();
    const StartnrTreff t = FinnStartnr(k_, AlleForfalte(k_, sted()), nr, false);
    if (t.utfall != StartnrTreff::Funnet) {
        lisNavn->setCurrentRow(-1);
        if (visMelding && (t.utfall == StartnrTreff::IkkeHer || t.utfall == StartnrTreff::Ukjent)) {
            // No more digits can make a number due here (none due begins with these): the
            // notice stays, the field starts over.
            Startnr->tom();
            Startnr->visMelding(startnrMelding(t.utfall, nr));
        }
        return;
    }
    // A notice about this number is out of date once it is due (an undo made it due again).
    Startnr->skjulMelding();
    auto linje = [&] { return int(std::find(LinjeRad.begin(), LinjeRad.end(), t.rad) - LinjeRad.begin()); };
    if (linje() >= int(LinjeRad.size()) && visMelding)
        VScroll1->setValue(t.rad); // refills the list with the participant on the first line
    lisNavn->setCurrentRow(linje() < int(LinjeRad.size()) ? linje() : -1);
}

QString TaTiden::startnrMelding(int utfall, const QString& nr) const
{
    return utfall == StartnrTreff::IkkeHer ? tr("Startnr %1 skal ikke registreres her").arg(nr)
                                           : StartnrFelt::ukjentTekst(nr);
}

bool TaTiden::RegistrerStartnr(float klokke)
{
    const QString nr = Startnr->tekst();
    if (nr.isEmpty())
        return false;
    const StartnrTreff t = FinnStartnr(k_, AlleForfalte(k_, sted()), nr, true);
    if (t.utfall != StartnrTreff::Funnet) {
        // Refused: the notice names the number, and the next digit begins a new one. No line
        // is selected, so a blind space bar registers nobody.
        lisNavn->setCurrentRow(-1);
        Startnr->tom();
        Startnr->visMelding(startnrMelding(t.utfall, nr));
        return false;
    }
    // The participant was picked by number, wherever in the list: the next space bar is for
    // the first one due again, not for whoever moved up to that line.
    fraForsteForfalte();
    RegistrerTid(k_, t.rad, sted(), klokke);
    OppdaterForm();
    Q_EMIT registrert();
    return true;
}

void TaTiden::stedEndret()
{
    // Lines and numbers of the place before mean other participants here.
    fraForsteForfalte();
    OppdaterForm();
    if (Check1->isChecked())
        Q_EMIT stedSynkroniseres(sted());
}

bool TaTiden::StartLoper(float klokke)
{
    const int linje = lisNavn->currentRow();
    if (linje < 0 || linje >= int(LinjeRad.size()))
        return false;
    RegistrerTid(k_, LinjeRad[size_t(linje)], sted(), klokke);
    OppdaterForm();
    Q_EMIT registrert();
    return true;
}

void TaTiden::StartAlle()
{
    ::StartAlle(k_, s_.Klokkejustering);
    Timer2->stop();
}

bool TaTiden::eventFilter(QObject* o, QEvent* e)
{
    // A click picks a line by hand: the typed number is given up.
    if (o == lisNavn->viewport() && e->type() == QEvent::MouseButtonPress) {
        Startnr->skjulMelding();
        Startnr->tom();
    }
    if (o == lisNavn && e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        const bool enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
        if (ke->key() == Qt::Key_Space || (enter && !Startnr->tekst().isEmpty())) {
            // The time is the moment the key arrives; everything else comes after.
            const float klokke = Klokketid(s_.Klokkejustering);
            // A held key repeats; that must not start the next participant.
            if (ke->isAutoRepeat())
                return true;
            Tastemaling* m = Tastemaling::instans();
            if (m)
                m->tast(ke);
            Startnr->skjulMelding();
            bool registrerte;
            if (!Startnr->tekst().isEmpty()) {
                registrerte = RegistrerStartnr(klokke);
            } else {
                ValgtLinje = lisNavn->currentRow();
                registrerte = StartLoper(klokke);
            }
            if (m)
                m->behandlet(registrerte);
            return true;
        }
        // Esc after a refused number: the line the space bar would take is selected again.
        if (ke->key() == Qt::Key_Escape && Startnr->tekst().isEmpty() && lisNavn->currentRow() < 0) {
            Startnr->skjulMelding();
            ValgtLinje = qMax(0, ValgtLinje);
            lisNavn->setCurrentRow(ValgtLinje < lisNavn->count() ? ValgtLinje : -1);
            return true;
        }
        if (Startnr->listetast(ke))
            return true;
        // Moving in the list picks a line by hand, as a click does.
        if (FlytterIListe(ke))
            Startnr->tom();
        ValgtLinje = lisNavn->currentRow();
    }
    return QWidget::eventFilter(o, e);
}

void TaTiden::Timer1_Timer()
{
    const float klokke = Klokketid(s_.Klokkejustering);
    settLinjer(lisTid, LopendeTider(k_, LinjeRad, klokke));
    visNedtelling(LinjeRad.empty() ? 0 : LinjeRad.front(), klokke);
    Startlyd::instans().tikk(k_, s_, Check2->isChecked(), klokke);
}

void TaTiden::visNedtelling(int rad, float klokke)
{
    const Nedtelling n = BeregnNedtelling(k_, rad, klokke);
    if (n.tilstand == Nedtelling::Uendret)
        return;
    if (n.tilstand == Nedtelling::Skjult) {
        labNedtell->hide();
        return;
    }
    labNedtell->setText(n.tekst);
    QPalette p = labNedtell->palette();
    p.setColor(QPalette::Window, n.gronn ? QColor(0, 255, 0) : QColor(255, 0, 0));
    labNedtell->setPalette(p);
    QFont f = labNedtell->font();
    if (f.bold() != n.fet) {
        f.setBold(n.fet);
        labNedtell->setFont(f);
    }
    labNedtell->show();
}

void TaTiden::Timer2_Timer()
{
    const AutoStart a = AutomatiskStart(k_, Check2->isChecked(), s_.Klokkejustering);
    if (a.massestart)
        Timer2->stop();
    if (a.oppdater)
        OppdaterForm();
}
