#include "frmNyKonkurranse.h"
#include "app/Vinduramme.h"

#include "app/DialogService.h"
#include "app/frmSvarboks.h"
#include "data/Messages.h"
#include "data/Numbers.h"
#include "setup/Deltakere.h"
#include "setup/Poster.h"
#include "setup/Starttider.h"

#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

namespace {
constexpr int SynligeStartlinjer = 15;

// Runs a window command with activation changes ignored (its dialogs take the activation away).
struct Opptatt {
    explicit Opptatt(int& n) : n_(n) { ++n_; }
    ~Opptatt() { --n_; }
    int& n_;
};

QString tilBoks(const QString& celle)
{
    QString t = celle;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

QString fraBoks(const QString& tekst)
{
    QString t = tekst;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

void settTekst(QLineEdit* e, const QString& t)
{
    if (e->text() != t)
        e->setText(t);
}

QPushButton* knapp(const char* navn, QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(navn));
    b->setAutoDefault(false);
    return b;
}

QLabel* etikett(const QString& navn, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(navn);
    return l;
}
}

frmNyKonkurranse::frmNyKonkurranse(Competition& k, Settings& s, QWidget* parent)
    : QWidget(parent)
    , k_(k)
    , s_(s)
{
    setObjectName(QStringLiteral("frmNyKonkurranse"));
    bygg();
    retranslate();
    // Window load: the timing places, name and date.
    fyllMellomtider();
    lastOppsettstekster();
    InitKlasse();
    settOppNaviger();
    ArrayTilForm();
}

// ---------------------------------------------------------------- layout

void frmNyKonkurranse::bygg()
{
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(byggDeltakere(), QString());
    SSTab1->addTab(byggKlasser(), QString());
    SSTab1->addTab(byggStartintervall(), QString());
    SSTab1->addTab(byggMellomtider(), QString());
    SSTab1->addTab(byggKonkurranse(), QString());
    comOK = knapp("comOK", this);
    comOK->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(SSTab1, 1);
    layout->addWidget(comOK, 0, Qt::AlignRight);

    connect(SSTab1, &QTabWidget::currentChanged, this, &frmNyKonkurranse::SSTab1_Click);
    connect(comOK, &QPushButton::clicked, this, &frmNyKonkurranse::comOK_Click);
}

QWidget* frmNyKonkurranse::byggDeltakere()
{
    auto* side = new QWidget;
    side->setObjectName(QStringLiteral("fraDeltakere"));
    labTittel = etikett(QStringLiteral("labTittel"), side);
    QFont f = labTittel->font();
    f.setBold(true);
    labTittel->setFont(f);

    const char* feltnavn[] = {"Label2", "Label3", "Label4", "Label5", "Label6",
                              "Label7", "Label8", "Label9", "Label19", "Label20"};
    for (int i = 0; i < 10; ++i)
        labFelt[size_t(i)] = etikett(QLatin1String(feltnavn[i]), side);
    labFelt[5]->setObjectName(QStringLiteral("Label1")); // "Andre opplysninger"
    for (int i = 0; i < 8; ++i) {
        texDeltaker[size_t(i)] = new QLineEdit(side);
        texDeltaker[size_t(i)]->setObjectName(QStringLiteral("texDeltaker_%1").arg(i));
    }
    comKjonn = new QComboBox(side);
    comKjonn->setObjectName(QStringLiteral("comKjonn"));
    comKjonn->setEditable(true);
    comKjonn->setInsertPolicy(QComboBox::NoInsert);
    comKjonn->addItems({QString(), QString()});
    texOpplysninger = new QPlainTextEdit(side);
    texOpplysninger->setObjectName(QStringLiteral("texOpplysninger"));
    texOpplysninger->setTabChangesFocus(true);
    texOpplysninger->setFixedHeight(54);
    cboKlasse = new QComboBox(side);
    cboKlasse->setObjectName(QStringLiteral("cboKlasse"));
    cboKlasse->setEditable(true);
    cboKlasse->setInsertPolicy(QComboBox::NoInsert);
    // What is keyed is what is stored: no completion of "G1" into "G10" or "M" into "Mann".
    comKjonn->setCompleter(nullptr);
    cboKlasse->setCompleter(nullptr);
    hscNaviger = new QScrollBar(Qt::Horizontal, side);
    hscNaviger->setObjectName(QStringLiteral("hscNaviger"));
    hscNaviger->setMinimum(1);
    hscNaviger->setFocusPolicy(Qt::StrongFocus);
    comNy = knapp("comNy", side);
    comSlett = knapp("comSlett", side);
    comKlippUt = knapp("comKlippUt", side);
    comLimInn = knapp("comLimInn", side);
    comLimInn->setEnabled(false);
    comSort = knapp("comSort", side);
    comSok = knapp("comSok", side);
    comGenererStartnr = knapp("comGenererStartnr", side);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    auto rad = [&](int r, QLabel* l, QWidget* w, QWidget* w2 = nullptr) {
        grid->addWidget(l, r, 0);
        if (w2) {
            auto* h = new QHBoxLayout;
            h->addWidget(w, 1);
            h->addWidget(w2, 3);
            grid->addLayout(h, r, 1);
        } else {
            grid->addWidget(w, r, 1);
        }
    };
    rad(0, labFelt[0], texDeltaker[0]);
    rad(1, labFelt[1], texDeltaker[1]);
    rad(2, labFelt[2], texDeltaker[2]);
    rad(3, labFelt[3], texDeltaker[3]);
    rad(4, labFelt[4], texDeltaker[4], texDeltaker[5]);
    rad(5, labFelt[6], texDeltaker[6]);
    rad(6, labFelt[7], texDeltaker[7]);
    rad(7, labFelt[8], comKjonn);
    rad(8, labFelt[5], texOpplysninger);
    rad(9, labFelt[9], cboKlasse);
    grid->setColumnStretch(1, 1);

    auto* knapper = new QVBoxLayout;
    for (QPushButton* b : {comNy, comSlett, comKlippUt, comLimInn, comSort, comSok, comGenererStartnr}) {
        b->setMinimumWidth(150); // room for the longer of the two languages' captions
        knapper->addWidget(b);
    }
    knapper->addStretch(1);

    auto* midt = new QHBoxLayout;
    midt->addLayout(grid, 1);
    midt->addSpacing(8);
    midt->addLayout(knapper);

    auto* v = new QVBoxLayout(side);
    v->addWidget(labTittel);
    v->addLayout(midt, 1);
    v->addWidget(hscNaviger);

    // Keying a field list of participants: the fields in the order of the row, then the
    // navigator and the commands; Enter in a one-line field makes the next participant;
    // Page Up / Page Down in any field step to the previous / next row.
    QWidget* rekke[] = {texDeltaker[0], texDeltaker[1], texDeltaker[2], texDeltaker[3], texDeltaker[4],
                        texDeltaker[5], texDeltaker[6], texDeltaker[7], comKjonn, texOpplysninger,
                        cboKlasse, hscNaviger, comNy, comSlett, comKlippUt, comLimInn, comSort, comSok,
                        comGenererStartnr};
    for (size_t i = 1; i < std::size(rekke); ++i)
        QWidget::setTabOrder(rekke[i - 1], rekke[i]);
    auto nyOgFokus = [this] {
        comNy_Click();
        texDeltaker[0]->setFocus();
        texDeltaker[0]->selectAll();
    };
    for (QLineEdit* e : texDeltaker)
        connect(e, &QLineEdit::returnPressed, this, nyOgFokus);
    for (QComboBox* c : {comKjonn, cboKlasse})
        connect(c->lineEdit(), &QLineEdit::returnPressed, this, nyOgFokus);
    for (QLineEdit* e : texDeltaker)
        e->installEventFilter(this);
    for (QWidget* e : {static_cast<QWidget*>(comKjonn->lineEdit()), static_cast<QWidget*>(cboKlasse->lineEdit()),
                       static_cast<QWidget*>(texOpplysninger)})
        e->installEventFilter(this);

    connect(hscNaviger, &QScrollBar::valueChanged, this, &frmNyKonkurranse::hscNaviger_Change);
    connect(comNy, &QPushButton::clicked, this, &frmNyKonkurranse::comNy_Click);
    connect(comSlett, &QPushButton::clicked, this, &frmNyKonkurranse::comSlett_Click);
    connect(comKlippUt, &QPushButton::clicked, this, &frmNyKonkurranse::comKlippUt_Click);
    connect(comLimInn, &QPushButton::clicked, this, &frmNyKonkurranse::comLimInn_Click);
    connect(comSort, &QPushButton::clicked, this, &frmNyKonkurranse::comSort_Click);
    connect(comSok, &QPushButton::clicked, this, [this] {
        FormTilArray();
        Q_EMIT sokOnsket();
    });
    connect(comGenererStartnr, &QPushButton::clicked, this, &frmNyKonkurranse::comGenererStartnr_Click);
    return side;
}

QWidget* frmNyKonkurranse::byggKlasser()
{
    auto* side = new QWidget;
    side->setObjectName(QStringLiteral("fraKlasser"));
    labKlasser = etikett(QStringLiteral("labKlasser"), side);
    lstKlasser = new QListWidget(side);
    lstKlasser->setObjectName(QStringLiteral("lstKlasser"));
    lstKlasser->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lstKlasser->viewport()->installEventFilter(this);
    texKlasseEdit = new QLineEdit(side);
    texKlasseEdit->setObjectName(QStringLiteral("texKlasseEdit"));
    comNyKlasse = knapp("comNyKlasse", side);
    comSlettKlasse = knapp("comSlettKlasse", side);
    comErstattKlasse = knapp("comErstattKlasse", side);
    comFjernAlleKlasser = knapp("comFjernAlleKlasser", side);

    auto* venstre = new QVBoxLayout;
    venstre->addWidget(labKlasser);
    venstre->addWidget(lstKlasser, 1);
    auto* hoyre = new QVBoxLayout;
    hoyre->addWidget(texKlasseEdit);
    for (QPushButton* b : {comNyKlasse, comSlettKlasse, comErstattKlasse, comFjernAlleKlasser})
        hoyre->addWidget(b);
    hoyre->addStretch(1);
    auto* h = new QHBoxLayout(side);
    h->addLayout(venstre, 1);
    h->addLayout(hoyre, 1);

    connect(lstKlasser, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* it) { k_.AktivKlasse = lstKlasser->row(it); });
    connect(lstKlasser, &QListWidget::currentRowChanged, this, [this](int r) {
        if (r >= 0)
            k_.AktivKlasse = r;
    });
    connect(lstKlasser, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) {
        const int r = lstKlasser->row(it);
        if (r >= 0 && r < klasser_.cboKlasse.size())
            texKlasseEdit->setText(klasser_.cboKlasse[r] == QLatin1String(" ") ? QString() : klasser_.cboKlasse[r]);
    });
    connect(texKlasseEdit, &QLineEdit::returnPressed, this, &frmNyKonkurranse::nyKlasse);
    connect(comNyKlasse, &QPushButton::clicked, this, &frmNyKonkurranse::nyKlasse);
    connect(comSlettKlasse, &QPushButton::clicked, this, &frmNyKonkurranse::comSlettKlasse_Click);
    connect(comErstattKlasse, &QPushButton::clicked, this, &frmNyKonkurranse::comErstattKlasse_Click);
    connect(comFjernAlleKlasser, &QPushButton::clicked, this, &frmNyKonkurranse::comFjernAlleKlasser_Click);
    return side;
}

QWidget* frmNyKonkurranse::byggStartintervall()
{
    auto* side = new QWidget;
    side->setObjectName(QStringLiteral("fraStartintervall"));
    labIntervallHode = etikett(QStringLiteral("labIntervallHode"), side);
    labIntervallHode->setWordWrap(true);
    labIntervall = etikett(QStringLiteral("labIntervall"), side);
    labNedtell = etikett(QStringLiteral("labNedtell"), side);
    labStarttidspunkt = etikett(QStringLiteral("labStarttidspunkt"), side);
    texIntervall = new QLineEdit(side);
    texIntervall->setObjectName(QStringLiteral("texIntervall"));
    texNedtell = new QLineEdit(side);
    texNedtell->setObjectName(QStringLiteral("texNedtell"));
    texStarttidspunkt = new QLineEdit(side);
    texStarttidspunkt->setObjectName(QStringLiteral("texStarttidspunkt"));
    comSet = knapp("comSet", side);
    lisNavn = new QListWidget(side);
    lisNavn->setObjectName(QStringLiteral("lisNavn"));
    lisIntervall = new QListWidget(side);
    lisIntervall->setObjectName(QStringLiteral("lisIntervall"));
    for (QListWidget* l : {lisNavn, lisIntervall})
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lisIntervall->setMaximumWidth(110);
    VScroll1 = new QScrollBar(Qt::Vertical, side);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setFocusPolicy(Qt::StrongFocus);

    auto* felt = new QGridLayout;
    felt->addWidget(labIntervall, 0, 0);
    felt->addWidget(texIntervall, 0, 1);
    felt->addWidget(labNedtell, 1, 0);
    felt->addWidget(texNedtell, 1, 1);
    felt->addWidget(labStarttidspunkt, 2, 0);
    felt->addWidget(texStarttidspunkt, 2, 1);
    felt->addWidget(comSet, 3, 1);
    felt->setRowStretch(4, 1);
    auto* lister = new QHBoxLayout;
    lister->setSpacing(0);
    lister->addWidget(lisNavn, 1);
    lister->addWidget(lisIntervall);
    lister->addWidget(VScroll1);
    auto* h = new QHBoxLayout;
    h->addLayout(felt);
    h->addSpacing(8);
    h->addLayout(lister, 1);
    auto* v = new QVBoxLayout(side);
    v->addWidget(labIntervallHode);
    v->addLayout(h, 1);

    connect(texIntervall, &QLineEdit::textEdited, this, [this](const QString& t) { k_.Intervall = t; });
    connect(texNedtell, &QLineEdit::textEdited, this, [this](const QString& t) { k_.Nedtell = t; });
    connect(texStarttidspunkt, &QLineEdit::textChanged, this, [this](const QString& t) {
        k_.Starttidspunkt = t;
        oppdaterLukk();
    });
    connect(comSet, &QPushButton::clicked, this, &frmNyKonkurranse::comSet_Click);
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmNyKonkurranse::OppdaterForm);
    return side;
}

QWidget* frmNyKonkurranse::byggMellomtider()
{
    auto* side = new QWidget;
    side->setObjectName(QStringLiteral("fraMellomtider"));
    lisMelomtidsliste = new QListWidget(side);
    lisMelomtidsliste->setObjectName(QStringLiteral("lisMelomtidsliste"));
    lisMelomtidsliste->viewport()->installEventFilter(this);
    texNyMelomtid = new QLineEdit(side);
    texNyMelomtid->setObjectName(QStringLiteral("texNyMelomtid"));
    comLeggTil = knapp("comLeggTil", side);
    comSlettMellom = knapp("comSlettMellom", side);
    comErstatt = knapp("comErstatt", side);

    auto* hoyre = new QVBoxLayout;
    hoyre->addWidget(texNyMelomtid);
    for (QPushButton* b : {comLeggTil, comSlettMellom, comErstatt})
        hoyre->addWidget(b);
    hoyre->addStretch(1);
    auto* h = new QHBoxLayout(side);
    h->addWidget(lisMelomtidsliste, 1);
    h->addLayout(hoyre, 1);

    connect(lisMelomtidsliste, &QListWidget::currentRowChanged, this, [this](int r) {
        if (r >= 0)
            trykketPost_ = r;
    });
    connect(lisMelomtidsliste, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
        if (trykketPost_ >= 0 && trykketPost_ <= k_.AntallPoster)
            texNyMelomtid->setText(k_.Postnavn[trykketPost_]);
    });
    connect(texNyMelomtid, &QLineEdit::returnPressed, this, &frmNyKonkurranse::comLeggTil_Click);
    connect(comLeggTil, &QPushButton::clicked, this, &frmNyKonkurranse::comLeggTil_Click);
    connect(comSlettMellom, &QPushButton::clicked, this, &frmNyKonkurranse::comSlettMellom_Click);
    connect(comErstatt, &QPushButton::clicked, this, &frmNyKonkurranse::comErstatt_Click);
    return side;
}

QWidget* frmNyKonkurranse::byggKonkurranse()
{
    auto* side = new QWidget;
    side->setObjectName(QStringLiteral("fraNyKonkurranse"));
    labKonkurransenavn = etikett(QStringLiteral("labKonkurransenavn"), side);
    labDato = etikett(QStringLiteral("labDato"), side);
    labAdvarsel = etikett(QStringLiteral("labAdvarsel"), side);
    labAdvarsel->setWordWrap(true);
    texKonkurransenavn = new QLineEdit(side);
    texKonkurransenavn->setObjectName(QStringLiteral("texKonkurransenavn"));
    texDato = new QLineEdit(side);
    texDato->setObjectName(QStringLiteral("texDato"));
    comJa = knapp("comJa", side);

    auto* v = new QVBoxLayout(side);
    v->addWidget(labKonkurransenavn);
    v->addWidget(texKonkurransenavn);
    v->addWidget(labDato);
    v->addWidget(texDato);
    v->addSpacing(16);
    v->addWidget(labAdvarsel);
    v->addWidget(comJa, 0, Qt::AlignLeft);
    v->addStretch(1);

    connect(texKonkurransenavn, &QLineEdit::textEdited, this, [this](const QString& t) {
        k_.Deltaker[0][Hode::Navn] = t;
        Q_EMIT tittelEndret();
    });
    connect(texDato, &QLineEdit::textEdited, this, [this](const QString& t) {
        k_.Deltaker[0][Hode::Dato] = t;
        Q_EMIT tittelEndret();
    });
    connect(comJa, &QPushButton::clicked, this, &frmNyKonkurranse::comJa_Click);
    return side;
}

// ---------------------------------------------------------------- captions

void frmNyKonkurranse::settFeltetiketter(const std::array<QLabel*, 10>& labFelt)
{
    labFelt[0]->setText(tr("Fornavn"));
    labFelt[1]->setText(tr("Etternavn"));
    labFelt[2]->setText(tr("Adresse 1"));
    labFelt[3]->setText(tr("Adresse 2"));
    labFelt[4]->setText(tr("Postnr Sted"));
    labFelt[5]->setText(tr("Andre opplysninger"));
    labFelt[6]->setText(tr("Alder"));
    labFelt[7]->setText(tr("Startnr."));
    labFelt[8]->setText(tr("Kjønn"));
    labFelt[9]->setText(tr("Klasse"));
}

void frmNyKonkurranse::retranslate()
{
    setWindowTitle(tr("Konkurranseopplysninger"));
    SSTab1->setTabText(0, tr("Deltakere"));
    SSTab1->setTabText(1, tr("Klasser"));
    SSTab1->setTabText(2, tr("Startintervall"));
    SSTab1->setTabText(3, tr("Mellomtider"));
    SSTab1->setTabText(4, tr("Ny konkurranse"));
    comOK->setText(tr("Lukk"));

    settFeltetiketter(labFelt);
    // A gender box still showing the prompt shows it in the new language.
    const QString kjonn = comKjonn->currentText();
    const bool visteLedetekst = kjonn == kjonnLedetekst_;
    comKjonn->setItemText(0, tr("Mann"));
    comKjonn->setItemText(1, tr("Kvinne"));
    kjonnLedetekst_ = Melding::VelgKjonn();
    comKjonn->setEditText(visteLedetekst ? kjonnLedetekst_ : kjonn);
    comNy->setText(tr("Ny"));
    comSlett->setText(tr("Slett"));
    comKlippUt->setText(tr("Klipp ut"));
    comLimInn->setText(tr("Lim inn"));
    comSort->setText(tr("Sorter"));
    comSok->setText(tr("Søk..."));
    comGenererStartnr->setText(tr("Generer startnr"));

    labKlasser->setText(tr("Ant  -  Klasser"));
    comNyKlasse->setText(tr("Ny klasse"));
    comSlettKlasse->setText(tr("Slett klasse"));
    comErstattKlasse->setText(tr("Erstatt"));
    comFjernAlleKlasser->setText(tr("Fjern alle klasser"));

    labIntervallHode->setText(tr("Sett opp intervall mellom alle deltakere samt start-tidspunkt"));
    labIntervall->setText(tr("Intervall i sek."));
    labNedtell->setText(tr("Ekstra nedtelling"));
    labStarttidspunkt->setText(tr("Forventet starttid"));
    texIntervall->setToolTip(tr("Sett startintervall. 0 = felles Start"));
    texNedtell->setToolTip(tr("Vises det antal sek. før start som anngis "));
    texStarttidspunkt->setToolTip(tr("Angi Starttidspunkt: ") + QStringLiteral("\"TT:MM:SS\""));
    comSet->setText(tr("Set"));

    // The new-place box starts with its prompt; a prompt still standing follows the language.
    const QString ledetekstNo = QStringLiteral("Skriv inn nye mellomtidsteder her");
    const QString ledetekst = tr("Skriv inn nye mellomtidsteder her");
    if (texNyMelomtid->text().isEmpty() || texNyMelomtid->text() == ledetekstNo
        || texNyMelomtid->property("ledetekst").toString() == texNyMelomtid->text())
        texNyMelomtid->setText(ledetekst);
    texNyMelomtid->setProperty("ledetekst", ledetekst);
    comLeggTil->setText(tr("Ny"));
    comSlettMellom->setText(tr("Slett"));
    comErstatt->setText(tr("Erstatt"));

    labKonkurransenavn->setText(tr("Navnet på konkurransen"));
    labDato->setText(tr("Dato for konkurransen"));
    labAdvarsel->setText(tr("Hvis denne filen er brukt i en konkurranse tidligere, "
                            "vil alle tidtagninger forsvinne. Er du sikker på at du "
                            "vil resette konkurransen. "));
    comJa->setText(tr("Retsett konkurransen"));

    labTittel->setText(Melding::Deltaker() + QString::number(k_.AktivDeltaker) + Melding::Av()
                       + QString::number(k_.AntallDeltakere));
}

void frmNyKonkurranse::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(e);
}

// ---------------------------------------------------------------- participant row

void frmNyKonkurranse::ArrayTilForm()
{
    k_.AktivDeltaker = qBound(1, k_.AktivDeltaker, k_.AntallDeltakere);
    const Competition::Rad& rad = k_.Deltaker[k_.AktivDeltaker];
    for (int i = 0; i < 8; ++i)
        texDeltaker[size_t(i)]->setText(rad[i + 1]);
    kjonnLedetekst_ = Melding::VelgKjonn();
    comKjonn->setEditText(rad[Kol::Kjonn].isEmpty() ? kjonnLedetekst_ : rad[Kol::Kjonn]);
    texOpplysninger->setPlainText(tilBoks(rad[Kol::Andre]));
    cboKlasse->setEditText(rad[Kol::Klasse]);
    labTittel->setText(Melding::Deltaker() + QString::number(k_.AktivDeltaker) + Melding::Av()
                       + QString::number(k_.AntallDeltakere));
    settOppNaviger();
    vistRad_ = rad;
    vistAktiv_ = k_.AktivDeltaker;
}

void frmNyKonkurranse::FormTilArray()
{
    Opptatt o(opptatt_);
    k_.AktivDeltaker = qBound(1, k_.AktivDeltaker, k_.AntallDeltakere);
    Competition::Rad& rad = k_.Deltaker[k_.AktivDeltaker];
    for (int i = 0; i < 8; ++i)
        rad[i + 1] = texDeltaker[size_t(i)]->text().trimmed();
    rad[Kol::Kjonn] = comKjonn->currentText().trimmed();
    rad[Kol::Andre] = fraBoks(texOpplysninger->toPlainText().trimmed());
    rad[Kol::Klasse] = cboKlasse->currentText().trimmed();
    vistRad_ = rad;
    if (!DenneKlasseFinnes(k_, rad[Kol::Klasse])) {
        texKlasseEdit->setText(rad[Kol::Klasse]);
        nyKlasse();
    }
}

void frmNyKonkurranse::settOppNaviger()
{
    const QSignalBlocker b(hscNaviger);
    hscNaviger->setMaximum(k_.AntallDeltakere);
    hscNaviger->setValue(k_.AktivDeltaker);
    hscNaviger->setPageStep(k_.AntallDeltakere / 15 + 1);
}

void frmNyKonkurranse::hscNaviger_Change(int verdi)
{
    FormTilArray();
    k_.AktivDeltaker = verdi;
    ArrayTilForm();
}

void frmNyKonkurranse::comNy_Click()
{
    Opptatt o(opptatt_);
    FormTilArray();
    if (!NyDeltaker(k_)) {
        DialogService::message(this, Melding::Programnavn(), Melding::MaksDeltakereTekst());
        return;
    }
    ArrayTilForm();
}

void frmNyKonkurranse::comSlett_Click()
{
    Opptatt o(opptatt_);
    const QString navn = texDeltaker[0]->text() + QLatin1Char(' ') + texDeltaker[1]->text();
    if (!VisSporsmal(Melding::SikkerSlette() + navn, 2, 4))
        return;
    SlettDeltaker(k_, k_.AktivDeltaker);
    ArrayTilForm();
}

void frmNyKonkurranse::comKlippUt_Click()
{
    Opptatt o(opptatt_);
    // What is typed belongs to the row being cut.
    FormTilArray();
    KlippUt(k_, Utklipp);
    comLimInn->setEnabled(true);
    ArrayTilForm();
}

void frmNyKonkurranse::comLimInn_Click()
{
    Opptatt o(opptatt_);
    FormTilArray();
    if (!LimInn(k_, Utklipp)) {
        DialogService::message(this, Melding::Programnavn(), Melding::MaksDeltakereTekst());
        return;
    }
    ArrayTilForm();
}

void frmNyKonkurranse::comSort_Click()
{
    Opptatt o(opptatt_);
    FormTilArray();
    Q_EMIT sorterOnsket();
    ArrayTilForm();
}

void frmNyKonkurranse::comGenererStartnr_Click()
{
    Opptatt o(opptatt_);
    Form_Deactivate();
    Q_EMIT genererStartnrOnsket();
    Form_Activate();
}

// ---------------------------------------------------------------- classes

void frmNyKonkurranse::visMeldinger(QStringList meldinger)
{
    // The overview may meet the same refused class at every level of its rebuild.
    meldinger.removeDuplicates();
    for (const QString& m : std::as_const(meldinger))
        DialogService::message(this, Melding::Programnavn(), m);
}

void frmNyKonkurranse::InitKlasse()
{
    Opptatt o(opptatt_);
    QStringList meld;
    ::InitKlasse(k_, klasser_, &meld);
    visMeldinger(meld);
    visKlasser();
}

void frmNyKonkurranse::visKlasser()
{
    OppdaterKlasser(k_, klasser_);
    const int valgt = lstKlasser->currentRow();
    {
        const QSignalBlocker b1(lstKlasser);
        const QSignalBlocker b2(cboKlasse);
        lstKlasser->clear();
        lstKlasser->addItems(klasser_.lstKlasser);
        cboKlasse->clear();
        cboKlasse->addItems(klasser_.cboKlasse);
        if (valgt >= 0 && valgt < lstKlasser->count())
            lstKlasser->setCurrentRow(valgt);
    }
    ArrayTilForm();
}

void frmNyKonkurranse::nyKlasse()
{
    Opptatt o(opptatt_);
    QStringList meld;
    NyKlasse(k_, texKlasseEdit->text(), klasser_, &meld);
    visMeldinger(meld);
    visKlasser();
}

void frmNyKonkurranse::comSlettKlasse_Click()
{
    Opptatt o(opptatt_);
    if (DialogService::question(this, comSlettKlasse->text(), Melding::ErDuSikker(),
                                QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    const int s = lstKlasser->currentRow();
    if (k_.AktivKlasse < 0 || s < 0)
        return;
    QStringList meld;
    if (SlettKlasse(k_, s, klasser_, &meld)) {
        visMeldinger(meld);
        visKlasser();
    }
}

void frmNyKonkurranse::comErstattKlasse_Click()
{
    Opptatt o(opptatt_);
    if (DialogService::question(this, comErstattKlasse->text(), Melding::ErDuSikker(),
                                QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    QStringList meld;
    if (ErstattKlasse(k_, lstKlasser->currentRow(), texKlasseEdit->text(), klasser_, &meld)) {
        visMeldinger(meld);
        visKlasser();
    }
}

void frmNyKonkurranse::comFjernAlleKlasser_Click()
{
    Opptatt o(opptatt_);
    if (DialogService::question(this, comFjernAlleKlasser->text(), Melding::FjerneAlleKlasser(),
                                QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    QStringList meld;
    FjernAlleKlasser(k_, klasser_, &meld);
    visMeldinger(meld);
    visKlasser();
}

// ---------------------------------------------------------------- timing places

void frmNyKonkurranse::fyllMellomtider()
{
    const QSignalBlocker b(lisMelomtidsliste);
    lisMelomtidsliste->clear();
    lisMelomtidsliste->addItems(Mellomtidsliste(k_));
}

void frmNyKonkurranse::comLeggTil_Click()
{
    if (LeggTil(k_, k_.AntallPoster, texNyMelomtid->text()))
        Q_EMIT posterEndret();
    fyllMellomtider();
}

void frmNyKonkurranse::comSlettMellom_Click()
{
    if (trykketPost_ > 0 && Slett1(k_, trykketPost_))
        Q_EMIT posterEndret();
    fyllMellomtider();
}

void frmNyKonkurranse::comErstatt_Click()
{
    ErstattPost(k_, lisMelomtidsliste->currentRow(), texNyMelomtid->text());
    fyllMellomtider();
}

bool frmNyKonkurranse::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int tast = static_cast<QKeyEvent*>(e)->key();
        if (tast == Qt::Key_PageUp || tast == Qt::Key_PageDown) {
            hscNaviger->setValue(hscNaviger->value() + (tast == Qt::Key_PageDown ? 1 : -1));
            return true;
        }
        return QWidget::eventFilter(o, e);
    }
    // Drag in the two lists: the position under the pressed button moves to the position
    // where it is released.
    if (!lisMelomtidsliste || !lstKlasser)
        return QWidget::eventFilter(o, e);
    const bool poster = o == lisMelomtidsliste->viewport();
    const bool klasser = o == lstKlasser->viewport();
    if ((poster || klasser) && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease)) {
        auto* me = static_cast<QMouseEvent*>(e);
        QListWidget* liste = poster ? lisMelomtidsliste : lstKlasser;
        const int r = liste->row(liste->itemAt(me->position().toPoint()));
        if (e->type() == QEvent::MouseButtonPress) {
            (poster ? trykketPost_ : trykketKlasse_) = r;
            if (poster)
                dragPost_ = r;
        } else if (poster) {
            // The current line has followed the pointer; the press position is the one to move.
            const int fra = std::exchange(dragPost_, -1);
            if (fra >= 0)
                trykketPost_ = fra;
            if (r >= 0 && fra >= 0 && r != fra && FlyttPost(k_, fra, r)) {
                fyllMellomtider();
                Q_EMIT posterEndret();
            }
        } else if (r >= 0 && trykketKlasse_ >= 0 && r != trykketKlasse_) {
            Opptatt opp(opptatt_);
            QStringList meld;
            if (FlyttKlasse(k_, trykketKlasse_, r, klasser_, &meld)) {
                visMeldinger(meld);
                visKlasser();
            }
        }
    }
    return QWidget::eventFilter(o, e);
}

// ---------------------------------------------------------------- start interval

void frmNyKonkurranse::lastOppsettstekster()
{
    settTekst(texIntervall, k_.Intervall);
    settTekst(texNedtell, k_.Nedtell);
    settTekst(texStarttidspunkt, k_.Starttidspunkt);
    settTekst(texKonkurransenavn, k_.Deltaker[0][Hode::Navn]);
    settTekst(texDato, k_.Deltaker[0][Hode::Dato]);
    oppdaterLukk();
}

void frmNyKonkurranse::oppdaterLukk()
{
    bool lukkbar = false;
    KanskjeKlokkeOgsa(texStarttidspunkt->text(), &lukkbar);
    comOK->setEnabled(lukkbar);
}

void frmNyKonkurranse::settOppVScroll()
{
    const QSignalBlocker b(VScroll1);
    const bool mange = k_.AntallDeltakere > SynligeStartlinjer;
    VScroll1->setVisible(mange);
    VScroll1->setEnabled(mange);
    VScroll1->setMinimum(1);
    VScroll1->setMaximum(std::max(1, k_.AntallDeltakere));
    VScroll1->setPageStep(12);
}

void frmNyKonkurranse::OppdaterForm()
{
    const int forste = k_.AntallDeltakere > SynligeStartlinjer ? VScroll1->value() : 1;
    lisNavn->clear();
    lisIntervall->clear();
    for (const StartintervallLinje& l : StartintervallLinjer(k_, forste)) {
        lisNavn->addItem(l.navn);
        lisIntervall->addItem(l.tid);
    }
    visKlasser();
}

void frmNyKonkurranse::comSet_Click()
{
    k_.Intervall = texIntervall->text();
    k_.Nedtell = texNedtell->text();
    k_.Starttidspunkt = texStarttidspunkt->text();
    oppdaterLukk();
    SettStarttider(k_);
    Form_Activate();
}

// ---------------------------------------------------------------- competition tab

void frmNyKonkurranse::comJa_Click()
{
    Opptatt o(opptatt_);
    if (DialogService::question(this, Melding::Resett(), Melding::SikkerResett(),
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
        != QMessageBox::Yes)
        return;
    ResettKonkurranse(k_);
    Q_EMIT konkurranseResatt();
    ArrayTilForm();
}

// ---------------------------------------------------------------- activation

void frmNyKonkurranse::Form_Activate()
{
    Opptatt o(opptatt_);
    ArrayTilForm();
    settOppNaviger();
    settOppVScroll();
    fyllMellomtider();
    OppdaterForm();
    InitKlasse();
    ArrayTilForm();
}

void frmNyKonkurranse::Form_Deactivate()
{
    Opptatt o(opptatt_);
    k_.AntallDeltakere = qBound(1, hscNaviger->maximum(), MaksDeltakere);
    FormTilArray();
    comSet_Click();
    k_.Deltaker[0][Hode::Navn] = texKonkurransenavn->text();
    k_.Deltaker[0][Hode::Dato] = texDato->text();
    Q_EMIT tittelEndret();
}

void frmNyKonkurranse::settAktiv(bool aktiv)
{
    if (aktiv == aktiv_)
        return;
    aktiv_ = aktiv;
    if (opptatt_ > 0) {
        // A message or question of this window's own command took the activation away; coming
        // back from it is no new activation (the fields keep what is typed in them).
        if (!aktiv)
            bortForMelding_ = true;
        return;
    }
    if (aktiv && bortForMelding_) {
        bortForMelding_ = false;
        return;
    }
    bortForMelding_ = false;
    if (aktiv)
        Form_Activate();
    else
        Form_Deactivate();
}

void frmNyKonkurranse::oppdaterFraHoved()
{
    lastOppsettstekster();
    fyllMellomtider();
    if (!isVisible())
        return;
    Opptatt o(opptatt_);
    // Fields that still show the stored row may hold typing not yet stored: keep it.
    const bool uendret = vistAktiv_ == k_.AktivDeltaker && k_.AktivDeltaker <= k_.AntallDeltakere
        && vistRad_ == k_.Deltaker[k_.AktivDeltaker] && hscNaviger->maximum() == k_.AntallDeltakere;
    if (uendret)
        return;
    Form_Activate();
}

void frmNyKonkurranse::SSTab1_Click(int ny)
{
    const int forrige = forrigeFane_;
    forrigeFane_ = ny;
    if (forrige == 0)
        FormTilArray();
    if (ny == 0)
        ArrayTilForm();
    else if (ny == 1)
        InitKlasse();
    else if (ny == 2)
        OppdaterForm();
}

void frmNyKonkurranse::comOK_Click()
{
    Form_Deactivate();
    vinduRamme(this)->hide();
    Q_EMIT lukket();
}
