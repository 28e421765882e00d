#include "frmAngreSP.h"
#include "app/Hurtigtaster.h"

#include "TimingWidgets.h"
#include "app/DialogService.h"
#include "data/Language.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmAngreSP::frmAngreSP(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAngreSP"));
    lblAngre = new QLabel(this);
    lblAngre->setObjectName(QStringLiteral("lblAngre"));
    QFont f = lblAngre->font();
    f.setPointSize(11);
    lblAngre->setFont(f);
    comOK = new QPushButton(QStringLiteral("OK"), this);
    comOK->setObjectName(QStringLiteral("comOK"));
    comOK->setDefault(true);
    comAvbryt = new QPushButton(this);
    comAvbryt->setObjectName(QStringLiteral("comAvbryt"));
    connect(comOK, &QPushButton::clicked, this, [this] {
        bekreftet_ = true;
        accept();
    });
    connect(comAvbryt, &QPushButton::clicked, this, &QDialog::reject);
    auto* knapper = new QHBoxLayout;
    knapper->addStretch(1);
    knapper->addWidget(comOK);
    knapper->addWidget(comAvbryt);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblAngre);
    layout->addLayout(knapper);
    retranslate();
}

void frmAngreSP::retranslate()
{
    const bool valgt = SprakErValgt();
    setWindowTitle(valgt ? tr("Angre Tidsregistrering") : QStringLiteral("Angre Tidsregistrering"));
    comAvbryt->setText(valgt ? tr("Avbryt") : QStringLiteral("Avbryt"));
    settTittelbredde(this);
    Hurtigtaster::tildel(this);
}

void frmAngreSP::settTekst(const QString& tekst) { lblAngre->setText(tekst); }

bool frmAngreSP::spor()
{
    return DialogService::answerBox(lblAngre->text(), 2, [this] {
        bekreftet_ = false;
        exec();
        return bekreftet_;
    });
}

void frmAngreSP::done(int r)
{
    // Closing takes the activation away from the box while it is still visible; that must
    // not count as the operator leaving it.
    lukker_ = true;
    QDialog::done(r);
    lukker_ = false;
}

void frmAngreSP::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    // Like the other small correction windows it goes away when the operator turns to
    // another window. A window manager reports the box inactive while OK is closing it (after
    // the answer was given), so a deactivation during closing is no answer at all.
    else if (e->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow() && !lukker_)
        reject();
    QDialog::changeEvent(e);
}
