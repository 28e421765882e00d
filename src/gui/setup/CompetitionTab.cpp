/*
 * Builds the setup window's competition tab: the competition's name and date fields, a warning,
 * and a reset button. Both fields are stored in the header row of the participant table, at
 * Deltaker[0] under Hode::Navn and Hode::Dato. Each edit the user makes is written there at once
 * and emits tittelEndret, while lastTekster and lagreTekster copy both values between the table
 * and the fields. The reset runs ResettKonkurranse only after the user confirms, and then emits
 * resatt.
 */
#include "CompetitionTab.h"
#include "app/Hurtigtaster.h"
#include "SetupWidgets.h"
#include "frmNyKonkurranse.h"

#include "app/DialogService.h"
#include "data/Messages.h"
#include "setup/Deltakere.h"

#include <QEvent>
#include <QVBoxLayout>

CompetitionTab::CompetitionTab(Competition& k, int& opptatt, QWidget* parent)
    : QWidget(parent)
    , k_(k)
    , opptatt_(opptatt)
{
    setObjectName(QStringLiteral("fraNyKonkurranse"));
    labKonkurransenavn = lagEtikett(QStringLiteral("labKonkurransenavn"), this);
    labDato = lagEtikett(QStringLiteral("labDato"), this);
    labAdvarsel = lagEtikett(QStringLiteral("labAdvarsel"), this);
    // Word wrap lets the long warning break across lines instead of widening the tab.
    labAdvarsel->setWordWrap(true);
    texKonkurransenavn = new QLineEdit(this);
    texKonkurransenavn->setObjectName(QStringLiteral("texKonkurransenavn"));
    texDato = new QLineEdit(this);
    texDato->setObjectName(QStringLiteral("texDato"));
    comJa = lagKnapp("comJa", this);

    auto* v = new QVBoxLayout(this);
    v->addWidget(labKonkurransenavn);
    v->addWidget(texKonkurransenavn);
    v->addWidget(labDato);
    v->addWidget(texDato);
    v->addSpacing(16);
    v->addWidget(labAdvarsel);
    v->addWidget(comJa, 0, Qt::AlignLeft);
    v->addStretch(1);

    // textEdited fires for the user's typing but not for setText, so filling the fields from code
    // does not write back or emit tittelEndret.
    connect(texKonkurransenavn, &QLineEdit::textEdited, this, [this](const QString& t) {
        k_.Deltaker[0][Hode::Navn] = t;
        Q_EMIT tittelEndret();
    });
    connect(texDato, &QLineEdit::textEdited, this, [this](const QString& t) {
        k_.Deltaker[0][Hode::Dato] = t;
        Q_EMIT tittelEndret();
    });
    connect(comJa, &QPushButton::clicked, this, &CompetitionTab::comJa_Click);
    retranslate();
}

// The tab's texts live in the window's translation context.
void CompetitionTab::retranslate()
{
    labKonkurransenavn->setText(frmNyKonkurranse::tr("Navnet på konkurransen"));
    labDato->setText(frmNyKonkurranse::tr("Dato for konkurransen"));
    labAdvarsel->setText(frmNyKonkurranse::tr("Hvis denne filen er brukt i en konkurranse tidligere, "
                                              "vil alle tidtagninger forsvinne. Er du sikker på at du "
                                              "vil resette konkurransen. "));
    comJa->setText(frmNyKonkurranse::tr("Retsett konkurransen"));
    Hurtigtaster::tildel(this);
}

void CompetitionTab::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(e);
}

void CompetitionTab::lastTekster()
{
    settTekst(texKonkurransenavn, k_.Deltaker[0][Hode::Navn]);
    settTekst(texDato, k_.Deltaker[0][Hode::Dato]);
}

// Writes both fields back without emitting tittelEndret.
void CompetitionTab::lagreTekster()
{
    k_.Deltaker[0][Hode::Navn] = texKonkurransenavn->text();
    k_.Deltaker[0][Hode::Dato] = texDato->text();
}

void CompetitionTab::comJa_Click()
{
    Opptatt o(opptatt_);
    // Every registered time goes: Enter must not be the way to do it.
    if (DialogService::question(this, frmNyKonkurranse::tr("Resett konkurransen: alle tider slettes"),
                                Melding::SikkerResett(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                QMessageBox::No)
        != QMessageBox::Yes)
        return;
    ResettKonkurranse(k_);
    // Emitted only after the reset has been done, so that listeners read the cleared competition.
    Q_EMIT resatt();
}
