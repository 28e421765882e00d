/*
 * A modal dialog that gives start numbers to a range of participants. Generer passes the four
 * field texts to GenererStartnr and then reports Sjekk's result. Sjekk Startnr reports Sjekk's
 * result alone. Resett fills the fields to cover every participant from number 1 in steps of 1,
 * and Lukk closes the dialog through accept.
 */
#include "frmGenererStartnr.h"
#include "app/Hurtigtaster.h"

#include "app/DialogService.h"
#include "data/Competition.h"
#include "data/Messages.h"
#include "setup/Starttider.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmGenererStartnr::frmGenererStartnr(Competition& k, Settings&, QWidget* parent)
    : QDialog(parent)
    , k_(k)
{
    setObjectName(QStringLiteral("frmGenererStartnr"));
    setModal(true);
    auto felt = [this](const char* navn) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(navn));
        return e;
    };
    auto etikett = [this](const char* navn) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(navn));
        return l;
    };
    // Buttons are never auto-default, so Enter reaches the single default button set below.
    auto knapp = [this](const char* navn) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(navn));
        b->setAutoDefault(false);
        return b;
    };
    labFra = etikett("labFra");
    labTil = etikett("labTil");
    labStartMed = etikett("labStartMed");
    labOkMed = etikett("labOkMed");
    texFraDeltakerNr = felt("texFraDeltakerNr");
    texTilDeltakerNr = felt("texTilDeltakerNr");
    texStartMedNr = felt("texStartMedNr");
    texOkMed = felt("texOkMed");
    comGenerer = knapp("comGenerer");
    // Enter in any field presses Generer.
    comGenerer->setDefault(true);
    comStartnr = knapp("comStartnr");
    comReset = knapp("comReset");
    comLukk = knapp("comLukk");

    auto* grid = new QGridLayout;
    grid->addWidget(labFra, 0, 0);
    grid->addWidget(texFraDeltakerNr, 0, 1);
    grid->addWidget(labTil, 1, 0);
    grid->addWidget(texTilDeltakerNr, 1, 1);
    grid->addWidget(labStartMed, 2, 0);
    grid->addWidget(texStartMedNr, 2, 1);
    grid->addWidget(labOkMed, 3, 0);
    grid->addWidget(texOkMed, 3, 1);
    auto* knapper = new QVBoxLayout;
    for (QPushButton* b : {comGenerer, comStartnr, comReset, comLukk}) {
        b->setMinimumWidth(130); // both languages' captions fit
        knapper->addWidget(b);
    }
    knapper->addStretch(1);
    auto* h = new QHBoxLayout(this);
    h->addLayout(grid, 1);
    h->addSpacing(8);
    h->addLayout(knapper);

    connect(comGenerer, &QPushButton::clicked, this, &frmGenererStartnr::comGenerer_Click);
    connect(comStartnr, &QPushButton::clicked, this, &frmGenererStartnr::comStartnr_Click);
    connect(comReset, &QPushButton::clicked, this, &frmGenererStartnr::comReset_Click);
    connect(comLukk, &QPushButton::clicked, this, &QDialog::accept);
    retranslate();
    // The first opening offers the whole table, numbered from 1.
    comReset_Click();
}

void frmGenererStartnr::comGenerer_Click()
{
    // The message only reports the refusal; Sjekk still runs afterwards.
    if (!GenererStartnr(k_, texFraDeltakerNr->text(), texTilDeltakerNr->text(), texStartMedNr->text(),
                        texOkMed->text()))
        DialogService::message(this, Melding::Programnavn(), tr(" Deltaker nr er høyere enn høyeste deltakernr"));
    const QString rapport = Sjekk(k_);
    // "0" from Sjekk means nothing to report; any other text is shown as it is.
    if (rapport != QLatin1String("0"))
        DialogService::message(this, Melding::Programnavn(), rapport);
}

void frmGenererStartnr::comStartnr_Click()
{
    const QString rapport = Sjekk(k_);
    // The same check as after Generer, with a confirmation shown when Sjekk returns "0".
    DialogService::message(this, Melding::Programnavn(),
                           rapport == QLatin1String("0") ? tr("Alle Startnr er ulike") : rapport);
}

void frmGenererStartnr::comReset_Click()
{
    texFraDeltakerNr->setText(QStringLiteral("1"));
    // For example, 25 participants give 1 to 25, starting at 1 and increasing by 1. With no
    // participants the upper field shows 0.
    texTilDeltakerNr->setText(QString::number(k_.AntallDeltakere));
    texStartMedNr->setText(QStringLiteral("1"));
    texOkMed->setText(QStringLiteral("1"));
}

void frmGenererStartnr::retranslate()
{
    setWindowTitle(tr("Generer startnr"));
    labFra->setText(tr("Fra deltaker nr."));
    labTil->setText(tr("Til deltaker nr."));
    labStartMed->setText(tr("Start med nr."));
    labOkMed->setText(tr("Øk med"));
    comGenerer->setText(tr("Generer"));
    comStartnr->setText(tr("Sjekk Startnr"));
    comReset->setText(tr("Resett"));
    comLukk->setText(tr("Lukk"));
    // Runs after every caption has its new text.
    Hurtigtaster::tildel(this);
}

void frmGenererStartnr::changeEvent(QEvent* e)
{
    // A language change re-runs retranslate, so the title, labels and buttons follow the new
    // language.
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(e);
}
