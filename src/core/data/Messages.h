/*
 * Declares every message through one X-macro list, so each entry is written only once. This header
 * expands the list into function declarations, and Messages.cpp expands the same list into
 * definitions that pass the Norwegian text and the disambiguation to QCoreApplication::translate
 * under the context "Melding". The disambiguation separates entries that share a Norwegian text
 * but may be translated differently: "Resultat" appears as a list heading, an html heading and a
 * list title, while "Startnr" and "Navn" each appear twice. A nullptr means no disambiguation.
 * Several texts are pieces that are joined with other text, so their leading and trailing blanks
 * and their "\r\n" line ends are part of what is shown.
 */
#pragma once
#include <QString>

// The message table: the language-dependent texts the windows, lists and files use for
// messages, dialog titles, file filters and headings. The Norwegian text is the source;
// the English one comes from the translation installed by the language switch, and each
// entry is looked up at the moment it is shown.
//
//   X(function name, Norwegian text, disambiguation)
#define RENNTELLER_MESSAGES(X) \
    X(EndringerIkkeLagret, "Endringer er ikke lagret. Ønsker du å lagre?", nullptr) \
    X(SikkerSlette, "Er du sikker på at du vil slette ", nullptr) \
    X(DetOppstoEnFeil, "Det oppsto en feil", nullptr) \
    X(FeilKlokkeformat, "Feil klokkeformat. Det riktige er: 'TT:MM:SS'. Prøv igjen.", nullptr) \
    X(SysteminfoIkkeTilgjengelig, "Systemsinformasjon er ikke tilgjengelig på dette tidspunktet", nullptr) \
    X(IkkeTid, "Ikke Tid", nullptr) \
    X(LagreTittel, "Lagre konkurransen (Save)", nullptr) \
    X(LagreSomTittel, "Lagre konkurransen som...", nullptr) \
    X(AapneTittel, "Hent inn en konkurranse (Åpne)", nullptr) \
    X(ImporterNavnTittel, "Importer navn fra en annen konkurranse", nullptr) \
    X(KonkurranseFilter, "Konkurransefiler(*.kon) |*.kon|Alle filer (*.*)|*.*", nullptr) \
    X(LagreSporsmalTittel, "Lagre?", nullptr) \
    X(FeilFil, "Dette er feil fil. Forsøk igjen", nullptr) \
    X(Ja, "Ja", nullptr) \
    X(SammeStarttid, "Samme starttid", nullptr) \
    X(IntervallStart, "Intervall start", nullptr) \
    X(VelgKjonn, "Velg Kjønn", nullptr) \
    X(Deltaker, "Deltaker ", nullptr) \
    X(Av, " av ", nullptr) \
    X(StartKonkurransen, "Start konkurransen", nullptr) \
    X(StoppKonkurransen, "Stopp konkurransen", nullptr) \
    X(Startnr, "Startnr", "list heading") \
    X(Navn, "Navn", "list heading") \
    X(Starttidspunkt, "Starttidspunkt", nullptr) \
    X(Fornavn, "Fornavn", nullptr) \
    X(Etternavn, "Etternavn", nullptr) \
    X(Resultat, "Resultat", "list heading") \
    X(Adresse, "Adresse", nullptr) \
    X(Sted, "Sted", nullptr) \
    X(Tid, "Tid", nullptr) \
    X(Timer, "Timer", nullptr) \
    X(Minutter, "Minutter", nullptr) \
    X(Sekunder, "Sekunder", nullptr) \
    X(Tiendeler, "Tiendeler", nullptr) \
    X(Hundredeler, "Hundredeler", nullptr) \
    X(KonkurranseNavn, "Konkurranse Navn", nullptr) \
    X(KonkurranseDato, "Konkurranse Dato", nullptr) \
    X(Start, "Start", nullptr) \
    X(Maal, "Mål", nullptr) \
    X(StandardFilnavn, "Konkurranse.kon", nullptr) \
    X(Programnavn, "Rennteller", nullptr) \
    X(KunStarttidKanEndres, "Kun Starttid kan endres. Velg Klokkeslett under Diverse flagget i Alternativer vinduet", nullptr) \
    X(AngreRegistrering, "Angre registrering av tiden kl: ", nullptr) \
    X(For, " for ", nullptr) \
    X(ImporterTiderTittel, "Importer andre tider fra samme konkurranse", nullptr) \
    X(VelgImportfil, "Velg fil som skal importeres", nullptr) \
    X(Advarsel, "Advarsel", nullptr) \
    X(Sortering, "Sortering", nullptr) \
    X(HtmlStartnr, "Startnr", "html heading") \
    X(HtmlResultat, "Resultat", "html heading") \
    X(HtmlNavn, "Navn", "html heading") \
    X(VelgSide, "Velg side:\r\n", nullptr) \
    X(HtmlStandardtekst, "Automatisk\r\ngenerert\r\ntabell fra\r\nRennteller", nullptr) \
    X(Forrige, "Forrige", nullptr) \
    X(Neste, "Neste", nullptr) \
    X(VelgKlasse, "Velg Klasse", nullptr) \
    X(SikkerResett, "Er du sikker på at du ønsker å resette konkurransen?", nullptr) \
    X(Resett, "Resett", nullptr) \
    X(MaksKlasser, "Det er ikke tillat med mer enn 50 klasser", nullptr) \
    X(FjerneAlleKlasser, "Er du sikker på at du vil fjerne alle klsser?", nullptr) \
    X(MaksDeltakereFor, "Du kan ikke ha mer enn ", nullptr) \
    X(MaksDeltakereEtter, " deltakere", nullptr) \
    X(KlassenFinnes, "Klassen finnes fra før", nullptr) \
    X(ErDuSikker, "Er du sikker?", nullptr) \
    X(SkrivSokeord, "Du må skrive inn minst ett søkerord eller deler av ordet", nullptr) \
    X(FantIkke, "Fant ikke søket", nullptr) \
    X(FyllInnFelter, "Fyll inn en eller flere felter å søke etter", nullptr) \
    X(LagreHtmlTittel, "Lagre som internettformat (HTML)", nullptr) \
    X(MalFilter, "HTML Mal|*.htt|Alle filer|*.*", nullptr) \
    X(LagreMalTittel, "Lagre HTML malfilen som...", nullptr) \
    X(HentMalTittel, "Hent en HTML malfil", nullptr) \
    X(BildeFilter, "Bildefiler|*.jpg;*.gif|Alle filer|*.*", nullptr) \
    X(ResultatOverskrift, "Resultat", "list title") \
    X(Plass, "Plass", nullptr)

namespace Melding {
// Only the name is used and the text and disambiguation are dropped, so each entry becomes a
// function with no parameters that returns QString.
#define RENNTELLER_DECLARE_MESSAGE(name, no, dis) QString name();
// The helper macro is undefined right after this line, so files that include the header cannot use
// it. Two entries with the same name would declare one function twice and give two definitions in
// Messages.cpp.
RENNTELLER_MESSAGES(RENNTELLER_DECLARE_MESSAGE)
#undef RENNTELLER_DECLARE_MESSAGE

// "Du kan ikke ha mer enn 1000 deltakere" / "Not more than 1000 partitipations".
QString MaksDeltakereTekst();
// " Save!" appended to the error text when a save fails.
QString LagreFeilTekst();
}
