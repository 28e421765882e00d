// The options window from the main window: opening it, and carrying each of its choices to
// the windows that show the setting.
#include "StoppeKlokke.h"

#include "Hjelpetekster.h"
#include "Skjermplass.h"
#include "clocks/frmAlternativer.h"
#include "clocks/frmClock.h"
#include "clocks/frmKunKlokke.h"
#include "data/Language.h"
#include "reports/Utskrift.h"
#include "timing/TidsListe.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace {
// The windows "Reset Window position to 0" moves to the top left corner.
const char* const kKaskade[] = {"StoppeKlokke", "TaTiden",        "TidsListe",       "frmNyKonkurranse", "frmSorter",
                                "frmKlokke",    "frmHtmlAlternativ", "frmImportTider", "frmSok",         "utskriftslister",
                                "Utskrift",     "frmAbout",       "frmAlternativer", "frmSvarboks"};
}

void StoppeKlokke::kobleAlternativer()
{
    connect(mnuAlternativ, &QAction::triggered, this, [this] { visAlternativer(); });
    // A window made after the help texts were applied gets them when it is made.
    connect(this, &StoppeKlokke::vinduRegistrert, this,
            [this](QWidget* w) { Hjelpetekster::bruk(w, Hjelpetekster::valg(s_)); });
}

void StoppeKlokke::brukHjelpetekster()
{
    const Hjelpetekster::Valg v = Hjelpetekster::valg(s_);
    for (const QString& navn : Hjelpetekster::vinduer())
        Hjelpetekster::bruk(vindu(navn), v);
}

frmAlternativer* StoppeKlokke::alternativer()
{
    if (auto* w = vindu<frmAlternativer>())
        return w;
    auto* w = new frmAlternativer(s_, initfil_, this);
    leggTilVindu(QStringLiteral("frmAlternativer"), w);

    auto sprak = [this] {
        VelgSprak(s_);
        brukHjelpetekster();
    };
    auto analog = [this] {
        if (auto* c = vindu<frmClock>())
            c->Form_Resize();
    };
    auto digital = [this] {
        if (auto* c = vindu<frmKunKlokke>())
            c->brukInnstillinger();
    };
    auto utskrift = [this] {
        if (auto* u = vindu<Utskrift>(); u && u->isVisible())
            u->Form_Activate();
    };
    // The time list shows the mode's name as caption and ranks again; so does the print list.
    auto tidsvisning = [this, utskrift] {
        if (auto* l = vindu<TidsListe>()) {
            l->visTidsvisning();
            l->Form_Activate();
        }
        utskrift();
    };
    connect(w, &frmAlternativer::sprakValgt, this, sprak);
    connect(w, &frmAlternativer::hjelpetekstValgt, this, [this] { brukHjelpetekster(); });
    connect(w, &frmAlternativer::klokkefargerEndret, this, [this] {
        if (auto* c = vindu<frmClock>())
            c->TegnSirkel();
    });
    connect(w, &frmAlternativer::tykkelseEndret, this, analog);
    connect(w, &frmAlternativer::digitalEndret, this, digital);
    connect(w, &frmAlternativer::tidsvisningValgt, this, tidsvisning);
    connect(w, &frmAlternativer::utskriftsfontEndret, this, utskrift);
    connect(w, &frmAlternativer::visAnalog, this, &StoppeKlokke::visAnalogKlokke);
    connect(w, &frmAlternativer::visDigital, this, &StoppeKlokke::visKunKlokke);
    connect(w, &frmAlternativer::visUtskrift, this, [this] {
        visUtskrift();
        if (auto* u = vindu<Utskrift>())
            Q_EMIT u->visForhandsvisning();
    });
    connect(w, &frmAlternativer::resetVindu, this, &StoppeKlokke::PlasserVinduer);
    connect(w, &frmAlternativer::kaskade, this, [this] {
        for (const char* navn : kKaskade) {
            QWidget* v = QLatin1String(navn) == objectName() ? this : vindu(QLatin1String(navn));
            // The corner, but never a place the window cannot be seen from.
            if (v)
                PlasserSynlig(v, QPoint(0, 0));
        }
    });
    // Cancel put the saved settings back: every window that shows one follows.
    connect(w, &frmAlternativer::innstillingerLest, this, [=, this] {
        sprak();
        if (auto* c = vindu<frmClock>())
            c->Form_Resize();
        digital();
        tidsvisning();
    });
    return w;
}

void StoppeKlokke::visAlternativer(int fane)
{
    frmAlternativer* w = alternativer();
    if (fane >= 0)
        w->visFane(frmAlternativer::Fane(fane));
    w->Form_Activate();
    visVindu(w);
}

void StoppeKlokke::oversettRammemenyer()
{
    // Qt gives each inner window's frame menu its texts when the frame is made and never again,
    // so a frame made in one language would keep them in the other.
    static const char* const kilder[] = {"&Restore", "&Move", "&Size", "Mi&nimize", "Ma&ximize", "Stay on &Top", "&Close"};
    for (QMdiSubWindow* sub : mdiArea->subWindowList()) {
        QMenu* meny = sub->systemMenu();
        if (!meny)
            continue;
        size_t i = 0;
        for (QAction* a : meny->actions()) {
            if (a->isSeparator())
                continue;
            if (i < std::size(kilder))
                a->setText(QCoreApplication::translate("QMdiSubWindow", kilder[i]));
            ++i;
        }
    }
}
