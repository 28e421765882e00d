// The competitions opened or saved last, at the foot of the file menu, and the file name the
// save dialogs propose.
#include "StoppeKlokke.h"

#include "Hurtigtaster.h"
#include "data/Competition.h"
#include "data/Messages.h"
#include "data/SisteFiler.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

void StoppeKlokke::byggSisteFiler()
{
    // Rebuilt each time the menu opens, so a file moved away since is seen at once.
    connect(mnuFil, &QMenu::aboutToShow, this, &StoppeKlokke::oppdaterSisteFiler);
    oppdaterSisteFiler();
}

void StoppeKlokke::oppdaterSisteFiler()
{
    for (QAction* a : std::as_const(mnuSisteFiler))
        delete a;
    mnuSisteFiler.clear();
    const QStringList liste = LesSisteFiler(initfil_);
    if (liste.isEmpty())
        return;
    int nr = 0;
    for (const QString& sti : liste) {
        ++nr;
        auto* a = new QAction(this);
        a->setObjectName(QStringLiteral("mnuSisteFil_%1").arg(nr));
        // The number is the key that opens it from the keyboard.
        a->setText(QStringLiteral("&%1 %2").arg(nr).arg(QFileInfo(sti).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"))));
        a->setStatusTip(QDir::toNativeSeparators(sti));
        a->setToolTip(QDir::toNativeSeparators(sti));
        // A file that is gone is shown greyed: the operator sees where it was.
        a->setEnabled(QFileInfo(sti).isFile());
        connect(a, &QAction::triggered, this, [this, sti] { apneSisteFil(sti); });
        mnuFil->insertAction(mnuSlutt, a);
        mnuSisteFiler.append(a);
    }
    QAction* skille = mnuFil->insertSeparator(mnuSlutt);
    mnuSisteFiler.append(skille);
    Hurtigtaster::tildelMeny(mnuFil);
}

void StoppeKlokke::huskFil(const QString& sti)
{
    if (initfil_.isEmpty())
        return;
    // Kept beside the settings file at once: the settings themselves are written only when
    // the options window is closed.
    SkrivSisteFiler(initfil_, LeggTilSisteFil(LesSisteFiler(initfil_), sti));
    oppdaterSisteFiler();
}

bool StoppeKlokke::apneSisteFil(const QString& sti)
{
    // As Open, with the file chosen already.
    if (k_.AntallDeltakere == 1)
        k_.LagretSjekksum = Sjekksum(k_);
    if (SporOmLagring() == 2)
        return false;
    return lesKonkurranse(sti);
}

QString StoppeKlokke::foreslattFilnavn() const
{
    // The competition's name, in the folder of its file when it has one.
    const QString navn = k_.Deltaker[0][Hode::Navn];
    QString fil = navn == Melding::KonkurranseNavn() ? QString() : FilnavnFraKonkurransenavn(navn);
    if (fil.isEmpty())
        fil = Melding::StandardFilnavn();
    if (k_.Filnavn.isEmpty())
        return fil;
    return QFileInfo(k_.Filnavn).absoluteDir().filePath(fil);
}
