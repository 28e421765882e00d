/*
 * Lets this PC join a competition that is shared through a PostgreSQL server, watch the other PCs
 * and settle the times they disagree on. kobleTil builds a DeltOkt from the fields and keeps it in
 * okt_ only once it has started. While okt_ is set, the connection fields are locked. A one-second
 * timer and the session's vedNytt callback both lead to taInn, which takes in what arrived, emits
 * endret and calls oppdaterStatus to redraw the PC list, the clock line and the conflicts.
 * losKonflikt turns the operator's pick into an edit, and testTilkobling tries the server on a
 * thread of its own, without a session.
 */
#include "frmFlerePc.h"

#include "app/Hurtigtaster.h"

#include "data/Competition.h"
#include "data/Settings.h"
#include "data/TimeText.h"
#include "journal/Journal.h"
#include "shared/DeltOkt.h"
#include "shared/Pg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>
#include <thread>

namespace {
// The place a time column belongs to: 1 start, 2 first point, ...
int stedForKolonne(int kol) { return kol == Kol::Framdrift ? 0 : kol - Kol::Starttid + 1; }
}

frmFlerePc::frmFlerePc(Competition& k, Settings& s, QWidget* parent)
    : QWidget(parent)
    , k_(k)
    , s_(s)
{
    setObjectName(QStringLiteral("frmFlerePc"));
    // Sets the object name and returns the same pointer with its own type, so each widget is
    // created, named and stored in one statement.
    auto lag = [this](auto* w, const char* navn) {
        w->setObjectName(QString::fromLatin1(navn));
        return w;
    };
    labTjener = lag(new QLabel(this), "labTjener");
    texTjener = lag(new QLineEdit(this), "texTjener");
    labPort = lag(new QLabel(this), "labPort");
    texPort = lag(new QSpinBox(this), "texPort");
    // The range covers every TCP port; 5432 is PostgreSQL's usual port.
    texPort->setRange(1, 65535);
    texPort->setValue(5432);
    labKonkurranse = lag(new QLabel(this), "labKonkurranse");
    texKonkurranse = lag(new QLineEdit(this), "texKonkurranse");
    labPassord = lag(new QLabel(this), "labPassord");
    texPassord = lag(new QLineEdit(this), "texPassord");
    texPassord->setEchoMode(QLineEdit::Password);
    labPcNavn = lag(new QLabel(this), "labPcNavn");
    texPcNavn = lag(new QLineEdit(this), "texPcNavn");
    texPcNavn->setMaxLength(40);
    labSted = lag(new QLabel(this), "labSted");
    cboSted = lag(new QComboBox(this), "cboSted");
    cheSsl = lag(new QCheckBox(this), "cheSsl");
    cmdKobleTil = lag(new QPushButton(this), "cmdKobleTil");
    cmdKobleFra = lag(new QPushButton(this), "cmdKobleFra");
    cmdTest = lag(new QPushButton(this), "cmdTest");
    labMelding = lag(new QLabel(this), "labMelding");
    labMelding->setWordWrap(true);
    labMelding->setTextInteractionFlags(Qt::TextSelectableByMouse);
    labPcer = lag(new QLabel(this), "labPcer");
    lisPcer = lag(new QTreeWidget(this), "lisPcer");
    lisPcer->setRootIsDecorated(false);
    lisPcer->setColumnCount(4);
    labKlokke = lag(new QLabel(this), "labKlokke");
    labKlokke->setWordWrap(true);
    cmdStillKlokka = lag(new QPushButton(this), "cmdStillKlokka");
    // Stays hidden until oppdaterStatus finds the clock more than 0.1 s away from the server's.
    cmdStillKlokka->hide();
    labKonflikter = lag(new QLabel(this), "labKonflikter");
    lisKonflikter = lag(new QTreeWidget(this), "lisKonflikter");
    lisKonflikter->setRootIsDecorated(false);
    lisKonflikter->setColumnCount(5);
    cmdBehold = lag(new QPushButton(this), "cmdBehold");
    cmdBrukAnnen = lag(new QPushButton(this), "cmdBrukAnnen");

    auto* felt = new QGridLayout;
    felt->addWidget(labTjener, 0, 0);
    felt->addWidget(texTjener, 0, 1);
    felt->addWidget(labPort, 0, 2);
    felt->addWidget(texPort, 0, 3);
    felt->addWidget(labKonkurranse, 1, 0);
    felt->addWidget(texKonkurranse, 1, 1);
    felt->addWidget(labPassord, 1, 2);
    felt->addWidget(texPassord, 1, 3);
    felt->addWidget(labPcNavn, 2, 0);
    felt->addWidget(texPcNavn, 2, 1);
    felt->addWidget(labSted, 2, 2);
    felt->addWidget(cboSted, 2, 3);
    felt->addWidget(cheSsl, 3, 1);
    auto* knapper = new QHBoxLayout;
    knapper->addWidget(cmdKobleTil);
    knapper->addWidget(cmdKobleFra);
    knapper->addWidget(cmdTest);
    knapper->addStretch();
    auto* klokke = new QHBoxLayout;
    klokke->addWidget(labKlokke, 1);
    klokke->addWidget(cmdStillKlokka);
    auto* valg = new QHBoxLayout;
    valg->addWidget(cmdBehold);
    valg->addWidget(cmdBrukAnnen);
    valg->addStretch();
    auto* v = new QVBoxLayout(this);
    v->addLayout(felt);
    v->addLayout(knapper);
    v->addWidget(labMelding);
    v->addWidget(labPcer);
    v->addWidget(lisPcer, 1);
    v->addLayout(klokke);
    v->addWidget(labKonflikter);
    v->addWidget(lisKonflikter, 1);
    v->addLayout(valg);
    resize(620, 520);

    connect(cmdKobleTil, &QPushButton::clicked, this, &frmFlerePc::kobleTil);
    connect(cmdKobleFra, &QPushButton::clicked, this, &frmFlerePc::kobleFra);
    connect(cmdTest, &QPushButton::clicked, this, &frmFlerePc::testTilkobling);
    connect(cmdStillKlokka, &QPushButton::clicked, this, &frmFlerePc::stillKlokka);
    // Both buttons act on the selected conflict row: false keeps the value in the "Verdi (PC)"
    // column, true takes the other PC's value.
    connect(cmdBehold, &QPushButton::clicked, this, [this] { losKonflikt(false); });
    connect(cmdBrukAnnen, &QPushButton::clicked, this, [this] { losKonflikt(true); });
    timer_ = new QTimer(this);
    timer_->setInterval(1000);
    // Each second, what the session gathered is taken in, and sjekkOppsett runs only while a
    // session exists.
    connect(timer_, &QTimer::timeout, this, [this] {
        taInn();
        if (okt_)
            okt_->sjekkOppsett();
    });
    // retranslate fills cboSted before oppdaterStatus, which looks places up in it.
    retranslate();
    oppdaterStatus();
}

// Stops the timer and the session before the widgets are destroyed; with no session this does
// nothing.
frmFlerePc::~frmFlerePc() { kobleFra(); }

bool frmFlerePc::tilkoblet() const { return okt_ && okt_->status().tilkoblet; }

void frmFlerePc::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(e);
}

void frmFlerePc::retranslate()
{
    setWindowTitle(tr("Flere PC-er"));
    labTjener->setText(tr("Tjener"));
    labPort->setText(tr("Port"));
    labKonkurranse->setText(tr("Konkurranse"));
    labPassord->setText(tr("Passord"));
    labPcNavn->setText(tr("Denne PC-ens navn"));
    labSted->setText(tr("Sted"));
    // The chosen row survives the refill, so a language change keeps the place; with nothing
    // chosen (-1) it becomes 0. Each item carries a fixed key as data, so only the shown text
    // changes.
    const int valgt = qMax(0, cboSted->currentIndex());
    cboSted->clear();
    cboSted->addItem(tr("Start"), QStringLiteral("start"));
    // i runs from 1 to MaksPoster - 1: with MaksPoster 4 the list is Start, Mellomtid 1 to 3, Mål
    // and Sekretariat.
    for (int i = 1; i < MaksPoster; ++i)
        cboSted->addItem(tr("Mellomtid %1").arg(i), QStringLiteral("split%1").arg(i));
    cboSted->addItem(tr("Mål"), QStringLiteral("finish"));
    cboSted->addItem(tr("Sekretariat"), QStringLiteral("secretariat"));
    cboSted->setCurrentIndex(valgt);
    cheSsl->setText(tr("Krev kryptert forbindelse (SSL)"));
    cmdKobleTil->setText(tr("Koble til"));
    cmdKobleFra->setText(tr("Koble fra"));
    cmdTest->setText(tr("Test tilkoblingen"));
    labPcer->setText(tr("PC-er i konkurransen"));
    lisPcer->setHeaderLabels({tr("PC"), tr("Sted"), tr("Sist sett"), tr("Klokkeavvik")});
    cmdStillKlokka->setText(tr("Still klokka..."));
    labKonflikter->setText(tr("Konflikter"));
    lisKonflikter->setHeaderLabels({tr("Startnr"), tr("Navn"), tr("Sted"), tr("Verdi (PC)"), tr("Annen verdi (PC)")});
    cmdBehold->setText(tr("Behold verdien"));
    cmdBrukAnnen->setText(tr("Bruk den andre verdien"));
    texTjener->setToolTip(tr("Vertsnavnet eller IP-adressen til PostgreSQL-tjeneren"));
    texKonkurranse->setToolTip(tr("Konkurransens navn på tjeneren, som ved «rennteller-cli server init»"));
    texPassord->setToolTip(tr("Passordet PC-ene bruker; det lagres ikke"));
    texPcNavn->setToolTip(tr("Et navn som skiller denne PC-en fra de andre, for eksempel «Mål»"));
    cmdTest->setToolTip(tr("Prøver å koble til og viser tjenerens eget svar"));
    lisKonflikter->setToolTip(tr("Tider to PC-er er uenige om. Velg en linje og verdien som skal gjelde"));
    // Runs again so the status text is emitted in the new language.
    oppdaterStatus();
    Hurtigtaster::tildel(this);
}

namespace {
// Gathers the server fields for both kobleTil and testTilkobling: the host is trimmed and the
// password passed as UTF-8 bytes.
Tilkoblingsvalg tjenervalg(const frmFlerePc& f)
{
    Tilkoblingsvalg v;
    v.vert = f.texTjener->text().trimmed();
    v.port = f.texPort->value();
    v.passord = f.texPassord->text().toUtf8();
    v.krevSsl = f.cheSsl->isChecked();
    return v;
}
}

bool frmFlerePc::kobleTil()
{
    // A second call while connected changes nothing and reports success.
    if (okt_)
        return true;
    // The out-box path is derived from the competition's file name, so an unsaved competition
    // cannot be shared.
    if (k_.Filnavn.isEmpty()) {
        labMelding->setText(tr("Lagre konkurransen først: utboksen ligger ved siden av konkurransefilen."));
        return false;
    }
    DeltValg valg;
    valg.tjener = tjenervalg(*this);
    valg.konkurranse = texKonkurranse->text().trimmed();
    valg.pc = texPcNavn->text().trimmed();
    valg.sted = cboSted->currentData().toString();
    valg.utboks = UtboksSti(k_.Filnavn);
    // Kept in a local until start succeeds, so on failure okt_ stays null and the fields stay open
    // for another try.
    auto okt = std::make_unique<DeltOkt>(k_, s_.Klokkejustering, valg);
    QString feil;
    if (!okt->start(&feil)) {
        labMelding->setText(feil);
        return false;
    }
    okt_ = std::move(okt);
    // The callback queues taInn onto the window's thread; meg is checked again there, since the
    // window may be deleted before the queued call runs.
    QPointer<frmFlerePc> meg(this);
    okt_->vedNytt([meg] {
        if (meg)
            QMetaObject::invokeMethod(meg, [meg] { if (meg) meg->taInn(); }, Qt::QueuedConnection);
    });
    // Cleared once connected, so the password is not left in the field.
    texPassord->clear();
    labMelding->clear();
    timer_->start();
    oppdaterStatus();
    return true;
}

void frmFlerePc::kobleFra()
{
    if (!okt_)
        return;
    // The timer stops first, so no tick reaches the session while it is stopped and freed.
    timer_->stop();
    okt_->stopp();
    okt_.reset();
    lisPcer->clear();
    lisKonflikter->clear();
    oppdaterStatus();
}

void frmFlerePc::testTilkobling()
{
    Tilkoblingsvalg v = tjenervalg(*this);
    const QString konkurranse = texKonkurranse->text().trimmed();
    // Both the host and the competition name must pass their checks before any attempt is made.
    if (!GyldigVertsnavn(v.vert) || !GyldigKonkurransenavn(konkurranse)) {
        labMelding->setText(tr("Skriv tjenerens navn eller adresse og konkurransens navn (a-z, 0-9 og _)."));
        return;
    }
    v.bruker = SkjemaNavn(konkurranse);
    labMelding->setText(tr("Prøver ..."));
    // Disabled until the answer comes back, so one test runs at a time from this window.
    cmdTest->setEnabled(false);
    QPointer<frmFlerePc> meg(this);
    // The attempt may take its whole deadline: never on the UI thread.
    std::thread([meg, v] {
        // The thread holds its own copies of the options and of meg; being detached, closing the
        // window does not wait for it.
        Pg pg;
        QString feil;
        const bool ok = pg.kobleTil(v, &feil);
        // The answer is queued to the application's thread, and meg is checked there because the
        // window may have closed meanwhile.
        QMetaObject::invokeMethod(qApp, [meg, ok, feil] {
            if (!meg)
                return;
            meg->cmdTest->setEnabled(true);
            meg->labMelding->setText(ok ? tr("Tilkoblingen virker.") : tr("Tjeneren svarte: %1").arg(feil));
        }, Qt::QueuedConnection);
    }).detach();
}

void frmFlerePc::taInn()
{
    if (!okt_)
        return;
    // A message from the session replaces the shown one only when it is non-empty, so an earlier
    // message stays otherwise.
    const DeltOkt::Innhenting inn = okt_->taInn();
    const QString melding = okt_->taMelding();
    if (!melding.isEmpty())
        labMelding->setText(melding);
    // endret goes out only when something arrived; true tells the windows that the setup is new,
    // not just some rows.
    if (inn.nyttOppsett || !inn.rader.empty())
        Q_EMIT endret(inn.nyttOppsett);
    oppdaterStatus();
}

QString frmFlerePc::statustekst() const
{
    // Empty when not shared; otherwise for example "Tilkoblet - 3 venter", or "Frakoblet siden
    // 10:31 - 14 venter" after losing the server.
    if (!okt_)
        return {};
    const Tilkoblingsstatus st = okt_->status();
    if (st.tilkoblet)
        return okt_->venter() ? tr("Tilkoblet - %1 venter").arg(okt_->venter()) : tr("Tilkoblet");
    return tr("Frakoblet siden %1 - %2 venter")
        .arg(st.frakobletSiden.time().toString(QStringLiteral("HH:mm")))
        .arg(okt_->venter());
}

void frmFlerePc::oppdaterStatus()
{
    // Whether a session exists decides the enabled states: connect and the fields only without
    // one, disconnect only with one.
    const bool har = okt_ != nullptr;
    cmdKobleTil->setEnabled(!har);
    cmdKobleFra->setEnabled(har);
    for (QWidget* w : std::initializer_list<QWidget*>{texTjener, texPort, texKonkurranse, texPassord, texPcNavn, cboSted, cheSsl})
        w->setEnabled(!har);
    const QString tekst = statustekst();
    // Emitted only when the text differs from the last one sent, since this runs every second.
    if (tekst != sisteStatus_) {
        sisteStatus_ = tekst;
        Q_EMIT status(tekst);
    }
    if (!har)
        return;
    const Tilkoblingsstatus st = okt_->status();
    // The server's error is shown only while disconnected.
    if (!st.tilkoblet && !st.feil.isEmpty())
        labMelding->setText(tr("Tjeneren svarte: %1").arg(st.feil));
    // The PC list is rebuilt whole on each update.
    lisPcer->clear();
    for (const PcStatus& p : st.pcer) {
        auto* i = new QTreeWidgetItem(lisPcer);
        i->setText(0, p.navn);
        // Places travel as plain keys ("finish"); shown in this PC's language.
        const int plass = cboSted->findData(p.sted);
        i->setText(1, plass >= 0 ? cboSted->itemText(plass) : p.sted);
        i->setText(2, p.sistSett.isValid() ? p.sistSett.toLocalTime().toString(QStringLiteral("HH:mm:ss")) : QString());
        // The offset is shown in seconds with three decimals, for example 0.25 as "0.250 s"; a PC
        // with no offset gets an empty cell.
        i->setText(3, p.avvik ? QStringLiteral("%1 s").arg(*p.avvik, 0, 'f', 3) : QString());
    }
    // The program clock is the system clock minus the correction.
    if (st.klokkeavvik) {
        // For example, a server offset of 0.05 and a Klokkejustering of 0.12 give 0.17, more than
        // 0.1, so the warning is red and the button is shown.
        const double avvik = *st.klokkeavvik + double(s_.Klokkejustering);
        const bool stort = std::abs(avvik) > 0.1;
        labKlokke->setText(stort ? tr("Klokka går %1 s feil mot tjenerens. Still klokka før starten.")
                                       .arg(avvik, 0, 'f', 2)
                                 : tr("Klokka stemmer med tjenerens (%1 s).").arg(avvik, 0, 'f', 3));
        labKlokke->setStyleSheet(stort ? QStringLiteral("color: #b00000; font-weight: bold;") : QString());
        cmdStillKlokka->setVisible(stort);
    }
    fyllKonflikter();
}

void frmFlerePc::fyllKonflikter()
{
    // Conflicts come from the session's state checked against the competition.
    const auto konflikter = okt_->tilstand().konflikter(k_);
    // The list is rebuilt only when the count changes; with the same count, the rows and the
    // current selection stay as they are.
    if (lisKonflikter->topLevelItemCount() == int(konflikter.size()))
        return;
    lisKonflikter->clear();
    for (const Konflikt& c : konflikter) {
        auto* i = new QTreeWidgetItem(lisKonflikter);
        i->setText(0, c.startnr);
        // A row of 0 or less gets no name, and losKonflikt ignores such rows.
        if (c.rad > 0)
            i->setText(1, k_.Deltaker[size_t(c.rad)][Kol::Fornavn] + u' ' + k_.Deltaker[size_t(c.rad)][Kol::Etternavn]);
        const int sted = stedForKolonne(c.kol);
        // The place name comes from Postnavn[sted - 1]; place 0 shows "Framdrift".
        i->setText(2, sted > 0 && sted - 1 <= MaksPoster ? k_.Postnavn[size_t(sted - 1)] : tr("Framdrift"));
        i->setText(3, QStringLiteral("%1 (%2)").arg(c.verdi.trimmed(), c.pc));
        i->setText(4, QStringLiteral("%1 (%2)").arg(c.annenVerdi.trimmed(), c.annenPc));
        // Row, column and both untrimmed values are kept in the item's data for losKonflikt, while
        // the shown text is trimmed.
        i->setData(0, Qt::UserRole, c.rad);
        i->setData(1, Qt::UserRole, c.kol);
        i->setData(2, Qt::UserRole, c.verdi);
        i->setData(3, Qt::UserRole, c.annenVerdi);
    }
}

void frmFlerePc::losKonflikt(bool annen)
{
    QTreeWidgetItem* i = lisKonflikter->currentItem();
    if (!i || !okt_)
        return;
    const int rad = i->data(0, Qt::UserRole).toInt();
    const int kol = i->data(1, Qt::UserRole).toInt();
    if (rad <= 0)
        return;
    // annen reads the other value from data column 3, otherwise the kept value from column 2.
    const QString verdi = i->data(annen ? 3 : 2, Qt::UserRole).toString();
    // The operator's choice is an edit: it ends the conflict on every PC. An edit to the value
    // the cell holds already is still sent, so the others hear of the choice.
    const int sted = stedForKolonne(kol);
    // If the cell already holds the chosen value, only a change record (with that value as both
    // old and new) goes to the session. Otherwise EndreCelle writes the cell and the competition
    // is marked changed.
    if (k_.Deltaker[size_t(rad)][size_t(kol)] == verdi) {
        CelleEndring e{QStringLiteral("edit"), rad, kol, sted, k_.Deltaker[size_t(rad)][Kol::Startnr].trimmed(), verdi,
                       verdi};
        okt_->endring(k_, e);
    } else {
        EndreCelle(k_, rad, kol, verdi, QStringLiteral("edit"), sted);
        k_.Endret = true;
    }
    // The row goes at once; endret(false) makes the windows show the edited cell.
    delete i;
    Q_EMIT endret(false);
}
