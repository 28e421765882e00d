/*
 * Tooltip help texts come from one constant table of rows, each naming a window by object name, a
 * control or control array, whether the help option may empty it, and the Norwegian text that also
 * serves as the key for the English one. valg turns the settings into one of three actions. bruk
 * walks the rows for one window, gets the text through oversatt, finds matching children by
 * element name, keeps only controls not inside a nested window, and sets the tooltip and the Satt
 * property. tekst does the same name lookup without widgets, and vinduer lists each window name
 * once in table order.
 */
#include "Hjelpetekster.h"

#include "data/Settings.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QWidget>

#include <memory>

namespace {

// One table row; the strings are static literals, so rows can sit in a constexpr array.
struct Rad {
    const char* vindu;
    const char* kontroll;
    // A non-negative forste stands for the controls kontroll_forste through kontroll_siste.
    int forste;   // element range of a control array; -1 for a single control
    int siste;
    // False rows keep their text even when the option is off, since bruk skips them for Fjern.
    bool fjernes; // emptied when the option is switched off
    const char* norsk;
};

// The Norwegian texts are the keys of the English ones (context "Hjelpetekster").
constexpr Rad kTabell[] = {
    {"frmImportTider", "labNEI", 0, 10, false, QT_TRANSLATE_NOOP("Hjelpetekster", "Viser antall tider som allerede er inne")},
    {"frmImportTider", "labOK", 0, 10, false,
     QT_TRANSLATE_NOOP("Hjelpetekster", "Viser antall tider som vil bli importert uten å overskrive eksisterende")},
    {"frmImportTider", "cheSted", 0, 10, false, QT_TRANSLATE_NOOP("Hjelpetekster", "Velg for å importere tider fra dette stedet")},
    {"frmImportTider", "cheOverskriv", -1, -1, false,
     QT_TRANSLATE_NOOP("Hjelpetekster", "Velg for å bytte ut alle tider på angitt sted fra importfilen (Ikke anbefalt)")},
    {"frmAlternativer", "cheVisHjelpetekst", -1, -1, true,
     QT_TRANSLATE_NOOP("Hjelpetekster", "Viser en hjelpetekst når du peker på noe (som denne).")},
    {"frmAlternativer", "KlokkeFarge", 0, 5, true, QT_TRANSLATE_NOOP("Hjelpetekster", "Klikk for å endre fargen")},
    {"frmAlternativer", "DigitalFarge", 0, 1, true, QT_TRANSLATE_NOOP("Hjelpetekster", "Klikk for å endre fargen")},
    {"TaTiden", "lisNavn", -1, -1, true, QT_TRANSLATE_NOOP("Hjelpetekster", "Trykk melomrommstasten for å starte løpere")},
    {"TaTiden", "Check2", -1, -1, true, QT_TRANSLATE_NOOP("Hjelpetekster", "Starter automatisk når tiden er inne")},
    {"TidsListe", "lisTid", -1, -1, true, QT_TRANSLATE_NOOP("Hjelpetekster", "Høyreklikk for å editere tiden mannuelt")},
    {"TidsListe", "lisNavn", -1, -1, true, QT_TRANSLATE_NOOP("Hjelpetekster", "Høyreklokk for å angre siste tidsregistrering")},
    {"frmHistorikk", "texStartnr", -1, -1, true,
     QT_TRANSLATE_NOOP("Hjelpetekster", "Skriv et startnummer for å vise bare den løperens endringer")},
    {"frmHistorikk", "cboSted", -1, -1, true, QT_TRANSLATE_NOOP("Hjelpetekster", "Vis bare endringer ved dette stedet")},
    {"frmHistorikk", "cboType", -1, -1, true, QT_TRANSLATE_NOOP("Hjelpetekster", "Vis bare endringer av denne typen")},
    {"frmHistorikk", "grdHistorikk", -1, -1, true,
     QT_TRANSLATE_NOOP("Hjelpetekster",
                       "Alle endringer, nyeste først. Enter angrer (eller gjør om) de valgte, tall filtrerer, Esc lukker")},
    {"frmHistorikk", "comAngre", -1, -1, true,
     QT_TRANSLATE_NOOP("Hjelpetekster", "Setter de valgte cellene tilbake slik de var før endringen")},
    {"frmHistorikk", "comGjorOm", -1, -1, true, QT_TRANSLATE_NOOP("Hjelpetekster", "Gjør en angret endring på nytt")},
    {"frmNyKonkurranse", "lisMelomtidsliste", -1, -1, false,
     QT_TRANSLATE_NOOP("Hjelpetekster", "Klikk og dra til ønsket posisjon ved feil rekkefølge")},
    {"frmNyKonkurranse", "texIntervall", -1, -1, false,
     QT_TRANSLATE_NOOP("Hjelpetekster", "Klikk Set for å trigge ønsket antal sek. mellom hver start")},
    {"frmNyKonkurranse", "texNedtell", -1, -1, false,
     QT_TRANSLATE_NOOP("Hjelpetekster", "Viser med større tall nedtelleing fra ønsket ant. sek.")},
    {"frmNyKonkurranse", "texStarttidspunkt", -1, -1, false,
     QT_TRANSLATE_NOOP("Hjelpetekster", "Klokkeslett (TT.MM.SS) for automatisk start")},
    {"frmNyKonkurranse", "comSet", -1, -1, false, QT_TRANSLATE_NOOP("Hjelpetekster", "Viser valge innstillinger i vindu til venstre")},
    {"utskriftslister", "picTabBar", -1, -1, true, QT_TRANSLATE_NOOP("Hjelpetekster", "Klikk og dra Tab.merkene i ønsket posisjon")},
    {"utskriftslister", "RTF1", -1, -1, false,
     QT_TRANSLATE_NOOP("Hjelpetekster", "Teksten kan også kopieres ut til tabell i word eller til et regneark")},
};

// The English texts are wanted also while the program shows Norwegian captions (no language
// option set), so they come from a translator of their own rather than the installed one.
const QTranslator& engelsk()
{
    // Built once on first use; the load result is ignored, so a missing file leaves translate()
    // empty and oversatt falls back to Norwegian.
    static std::unique_ptr<QTranslator> t = [] {
        auto tr = std::make_unique<QTranslator>();
        (void)tr->load(QStringLiteral(":/i18n/rennteller_en_options.qm"));
        return tr;
    }();
    return *t;
}

QString oversatt(const Rad& r, Hjelpetekster::Valg v)
{
    if (v == Hjelpetekster::Valg::Fjern)
        return QString();
    if (v == Hjelpetekster::Valg::Norsk)
        return QString::fromUtf8(r.norsk);
    const QString en = engelsk().translate("Hjelpetekster", r.norsk);
    // An empty translation gives the Norwegian text instead of no tooltip.
    return en.isEmpty() ? QString::fromUtf8(r.norsk) : en;
}

QString elementnavn(const Rad& r, int i)
{
    // Gives "cheOverskriv" for a single control and "KlokkeFarge_3" for element 3 of an array; i
    // is ignored for single controls.
    return r.forste < 0 ? QLatin1String(r.kontroll) : QStringLiteral("%1_%2").arg(QLatin1String(r.kontroll)).arg(i);
}

// A control of the window itself, not of a dialog it owns (the time list owns the editor).
bool egenKontroll(const QWidget* w, const QWidget* vindu)
{
    // Starts above w and stops at vindu; passing any window boundary on the way means w belongs to
    // a nested dialog.
    for (const QWidget* p = w->parentWidget(); p && p != vindu; p = p->parentWidget()) {
        if (p->isWindow())
            return false;
    }
    return true;
}

} // namespace

namespace Hjelpetekster {

Valg valg(const Settings& s)
{
    // Only a VisHjelpetekst of exactly 1 switches texts on; any other value removes them.
    if (s.VisHjelpetekst != 1)
        return Valg::Fjern;
    return s.Norsk ? Valg::Norsk : Valg::Engelsk;
}

void bruk(QWidget* vindu, Valg v)
{
    if (!vindu)
        return;
    for (const Rad& r : kTabell) {
        if (vindu->objectName() != QLatin1String(r.vindu))
            continue;
        // With Fjern, rows not marked fjernes are left out entirely, so their tooltips and Satt
        // stay as they were.
        if (v == Valg::Fjern && !r.fjernes)
            continue;
        const QString t = oversatt(r, v);
        // A single control runs the loop once with i = 0.
        const int forste = r.forste < 0 ? 0 : r.forste;
        const int siste = r.forste < 0 ? 0 : r.siste;
        for (int i = forste; i <= siste; ++i) {
            // The window's own control, not one of a window it holds (the editor in the time list).
            for (QWidget* w : vindu->findChildren<QWidget*>(elementnavn(r, i))) {
                if (!egenKontroll(w, vindu))
                    continue;
                w->setToolTip(t);
                // True when a text was given, false when Fjern emptied it.
                w->setProperty(Satt, v != Valg::Fjern);
            }
        }
    }
}

QString tekst(const QString& vindu, const QString& kontroll, Valg v)
{
    for (const Rad& r : kTabell) {
        if (vindu != QLatin1String(r.vindu))
            continue;
        const int forste = r.forste < 0 ? 0 : r.forste;
        const int siste = r.forste < 0 ? 0 : r.siste;
        for (int i = forste; i <= siste; ++i) {
            // The first matching row decides; "KlokkeFarge_3" falls inside 0..5 and matches, while
            // "KlokkeFarge_6" matches nothing and yields empty.
            if (elementnavn(r, i) == kontroll)
                return (v == Valg::Fjern && !r.fjernes) ? QString() : oversatt(r, v);
        }
    }
    return QString();
}

QStringList vinduer()
{
    QStringList navn;
    for (const Rad& r : kTabell) {
        const QString v = QLatin1String(r.vindu);
        // Linear check keeps the first occurrence, so the order follows the table.
        if (!navn.contains(v))
            navn << v;
    }
    return navn;
}

} // namespace Hjelpetekster
