/*
 * Search window that matches typed texts against the participant rows. Indices 0–7 of texDeltaker
 * are the visible search fields, and 8–10 are hidden holders that TilArray fills from gender,
 * other information and class just before each search. The free function SokerRutine receives all
 * of them together with the selected mode and a first and last row. Sok, Neste and Forrige differ
 * only in that row range. A hit sets AktivDeltaker and emits funnet, and each result message stays
 * in labTittel until the single-shot timer puts the prompt back.
 */
#include "frmSok.h"
#include "app/Hurtigtaster.h"
#include "app/Vinduramme.h"

#include "frmNyKonkurranse.h"

#include "app/DialogService.h"
#include "data/Competition.h"
#include "data/Messages.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

frmSok::frmSok(Competition& k, Settings&, QWidget* parent)
    : QWidget(parent)
    , k_(k)
{
    setObjectName(QStringLiteral("frmSok"));
    // Eleven edits are created, but only the first eight are shown; 8..10 carry the three other
    // controls' texts into the search.
    for (int i = 0; i < 11; ++i) {
        texDeltaker[size_t(i)] = new QLineEdit(this);
        texDeltaker[size_t(i)]->setObjectName(QStringLiteral("texDeltaker_%1").arg(i));
    }
    for (int i = 8; i < 11; ++i)
        texDeltaker[size_t(i)]->hide();
    comKjonn = new QComboBox(this);
    comKjonn->setObjectName(QStringLiteral("comKjonn"));
    // Editable with NoInsert, so the typed text is searched for but never added to the list.
    comKjonn->setEditable(true);
    comKjonn->setInsertPolicy(QComboBox::NoInsert);
    texOpplysninger = new QLineEdit(this);
    texOpplysninger->setObjectName(QStringLiteral("texOpplysninger"));
    cboKlasse = new QComboBox(this);
    cboKlasse->setObjectName(QStringLiteral("cboKlasse"));
    cboKlasse->setEditable(true);
    cboKlasse->setInsertPolicy(QComboBox::NoInsert);
    // A search text stays as typed: a completed class name would search for the longer name.
    comKjonn->setCompleter(nullptr);
    cboKlasse->setCompleter(nullptr);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* modi = new QVBoxLayout(Frame1);
    for (int i = 0; i < 3; ++i) {
        Option1[size_t(i)] = new QRadioButton(Frame1);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        modi->addWidget(Option1[size_t(i)]);
    }
    // Mode 0 is the default, so modus() returns 0 until another option is chosen.
    Option1[0]->setChecked(true);
    auto knapp = [this](const char* navn) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(navn));
        b->setAutoDefault(false);
        return b;
    };
    comSok = knapp("comSok");
    comNeste = knapp("comNeste");
    comForrige = knapp("comForrige");
    comRensSkjerm = knapp("comRensSkjerm");
    comOK = knapp("comOK");
    labTittel = new QLabel(this);
    labTittel->setObjectName(QStringLiteral("labTittel"));
    QFont f = labTittel->font();
    f.setBold(true);
    labTittel->setFont(f);
    // These object names go with labFelt's index order, which settFeltetiketter captions by index.
    const char* etiketter[] = {"Label2", "Label3", "Label4", "Label5", "Label6",
                               "Label1", "Label8", "Label9", "Label19", "Label20"};
    for (int i = 0; i < 10; ++i) {
        labFelt[size_t(i)] = new QLabel(this);
        labFelt[size_t(i)]->setObjectName(QLatin1String(etiketter[i]));
    }
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // A result message stays for 3000 ms; it restarts on every search and then restores the prompt
    // once.
    Timer1->setInterval(3000);
    Timer1->setSingleShot(true);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    int r = 0;
    // One grid row per call. With a second widget, the two share column 1 at a 1:3 stretch, which
    // is how fields 4 and 5 sit on one line.
    auto rad = [&](QLabel* l, QWidget* w, QWidget* w2 = nullptr) {
        grid->addWidget(l, r, 0);
        if (w2) {
            auto* h = new QHBoxLayout;
            h->addWidget(w, 1);
            h->addWidget(w2, 3);
            grid->addLayout(h, r, 1);
        } else {
            grid->addWidget(w, r, 1);
        }
        ++r;
    };
    rad(labFelt[0], texDeltaker[0]);
    rad(labFelt[1], texDeltaker[1]);
    rad(labFelt[2], texDeltaker[2]);
    rad(labFelt[3], texDeltaker[3]);
    rad(labFelt[4], texDeltaker[4], texDeltaker[5]);
    rad(labFelt[6], texDeltaker[6]);
    rad(labFelt[7], texDeltaker[7]);
    rad(labFelt[8], comKjonn);
    // The other-information row comes after gender even though its caption is labFelt[5], so grid
    // order differs from index order.
    rad(labFelt[5], texOpplysninger);
    rad(labFelt[9], cboKlasse);
    grid->setColumnStretch(1, 1);

    auto* knapper = new QHBoxLayout;
    for (QPushButton* b : {comForrige, comSok, comNeste, comRensSkjerm, comOK})
        knapper->addWidget(b);
    auto* v = new QVBoxLayout(this);
    v->addWidget(labTittel);
    v->addLayout(grid);
    v->addWidget(Frame1);
    v->addLayout(knapper);
    v->addStretch(1);

    // Only the first radio button is in the chain; the other two are reached from it within the
    // group.
    QWidget* rekke[] = {texDeltaker[0], texDeltaker[1], texDeltaker[2], texDeltaker[3], texDeltaker[4],
                        texDeltaker[5], texDeltaker[6], texDeltaker[7], comKjonn, texOpplysninger,
                        cboKlasse, Option1[0], comSok, comNeste, comForrige, comRensSkjerm, comOK};
    for (size_t i = 1; i < std::size(rekke); ++i)
        QWidget::setTabOrder(rekke[i - 1], rekke[i]);
    // Enter in a search field searches from the first row.
    for (int i = 0; i < 8; ++i)
        connect(texDeltaker[size_t(i)], &QLineEdit::returnPressed, this, &frmSok::comSok_Click);
    connect(texOpplysninger, &QLineEdit::returnPressed, this, &frmSok::comSok_Click);
    // lineEdit() exists only because both combo boxes were made editable above.
    for (QComboBox* c : {comKjonn, cboKlasse})
        connect(c->lineEdit(), &QLineEdit::returnPressed, this, &frmSok::comSok_Click);

    connect(comSok, &QPushButton::clicked, this, &frmSok::comSok_Click);
    connect(comNeste, &QPushButton::clicked, this, &frmSok::comNeste_Click);
    connect(comForrige, &QPushButton::clicked, this, &frmSok::comForrige_Click);
    connect(comRensSkjerm, &QPushButton::clicked, this, &frmSok::comRensSkjerm_Click);
    connect(comOK, &QPushButton::clicked, this, [this] {
        vinduRamme(this)->hide();
    });
    connect(Timer1, &QTimer::timeout, this, [this] { labTittel->setText(Melding::FyllInnFelter()); });

    retranslate();
    // Setup: empty fields, the lists.
    comRensSkjerm_Click();
    Form_Activate();
}

void frmSok::retranslate()
{
    setWindowTitle(tr("Søk"));
    Frame1->setTitle(tr("For å treffe på søket: "));
    Option1[0]->setText(tr("Alle søkeordene må stemme"));
    Option1[1]->setText(tr("En av søkerordene må stemme"));
    Option1[2]->setText(tr("Søkerordene kan forekomme hvor som helst"));
    comSok->setText(tr("Søk"));
    comNeste->setText(tr("Neste >"));
    comForrige->setText(tr("< Forrige"));
    comRensSkjerm->setText(tr("Rens skjerm"));
    comOK->setText(tr("Lukk"));
    // The same field captions as the setup window.
    frmNyKonkurranse::settFeltetiketter(labFelt);
    // The prompt is put back only when no result message is waiting for the timer.
    if (!Timer1->isActive())
        labTittel->setText(Melding::FyllInnFelter());
    // The gender list is rebuilt in the new language while the typed text is kept. Its empty third
    // item lets a search ignore gender.
    const QString kjonn = comKjonn->currentText();
    comKjonn->clear();
    comKjonn->addItems({tr("Mann"), tr("Kvinne"), QString()});
    comKjonn->setEditText(kjonn);
    Hurtigtaster::tildel(this);
}

void frmSok::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(e);
}

void frmSok::showEvent(QShowEvent* e)
{
    Form_Activate();
    QWidget::showEvent(e);
}

void frmSok::Form_Activate()
{
    // Indices 0..AntallKlasser are read, capped at MaksKlasser. For example, AntallKlasser 3 gives
    // four items, index 0 included. The first column of each row is what is listed.
    const QString klasse = cboKlasse->currentText();
    cboKlasse->clear();
    for (int i = 0; i <= k_.AntallKlasser && i <= MaksKlasser; ++i)
        cboKlasse->addItem(k_.Klasser[size_t(i)][0]);
    cboKlasse->setEditText(klasse);
    if (!Timer1->isActive())
        labTittel->setText(Melding::FyllInnFelter());
}

// The last checked button wins; with exclusive radio buttons only one is checked, so the result is
// 0..2 in Option1 order.
int frmSok::modus() const
{
    int m = 0;
    for (int i = 0; i < 3; ++i)
        if (Option1[size_t(i)]->isChecked())
            m = i;
    return m;
}

void frmSok::TilArray()
{
    texDeltaker[8]->setText(comKjonn->currentText());
    texDeltaker[9]->setText(texOpplysninger->text());
    texDeltaker[10]->setText(cboKlasse->currentText());
}

void frmSok::SokerRutine(int forste, int siste)
{
    // This must come before the fields are read, or indices 8..10 would hold the previous search's
    // gender, information and class.
    TilArray();
    ikkeFunnet_ = false;
    Sokefelt felt;
    for (int i = 0; i < AntallSokefelt; ++i)
        felt[size_t(i)] = texDeltaker[size_t(i)]->text();
    const SokSvar svar = ::SokerRutine(k_, felt, modus(), forste, siste);
    switch (svar.utfall) {
    // With no search words, a message is shown and the status label and timer are left as they
    // are.
    case SokUtfall::IngenSokeord:
        DialogService::message(this, Melding::Programnavn(), Melding::SkrivSokeord());
        return;
    case SokUtfall::IkkeFunnet:
        // ikkeFunnet_ records the miss, and the label shows it until the timer fires.
        ikkeFunnet_ = true;
        labTittel->setText(Melding::FantIkke());
        Timer1->start();
        return;
    case SokUtfall::Treff:
        // AktivDeltaker is set before funnet is emitted so the receiving slot already sees the new
        // row. The label shows the row found and the participant count.
        k_.AktivDeltaker = svar.rad;
        Q_EMIT funnet(svar.rad);
        labTittel->setText(Melding::Deltaker() + QString::number(svar.rad) + Melding::Av()
                           + QString::number(k_.AntallDeltakere));
        QApplication::beep();
        Timer1->start();
        return;
    }
}

// A fresh search covers rows 1..AntallDeltakere.
void frmSok::comSok_Click() { SokerRutine(1, k_.AntallDeltakere); }

// Neste searches from the row given by Neste with direction 1 up to the last row; Forrige uses
// direction -1 and ends at row 1, so its range runs downward.
void frmSok::comNeste_Click() { SokerRutine(Neste(k_, k_.AktivDeltaker, 1), k_.AntallDeltakere); }

void frmSok::comForrige_Click() { SokerRutine(Neste(k_, k_.AktivDeltaker, -1), 1); }

// Only the visible fields are cleared; the hidden holders are refilled by the next search, and the
// mode and status label are not touched.
void frmSok::comRensSkjerm_Click()
{
    for (int i = 0; i < 8; ++i)
        texDeltaker[size_t(i)]->clear();
    comKjonn->setEditText(QString());
    cboKlasse->setEditText(QString());
    texOpplysninger->clear();
}
