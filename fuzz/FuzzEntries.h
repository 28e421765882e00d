#pragma once
// What each fuzz target does with one input, shared with the ordinary tests so that every
// input a fuzz run found becomes a test case (tests/data/fuzz/TARGET/). Each returns an empty
// text when the input was handled soundly, else what went wrong; memory faults and undefined
// behaviour are caught by the sanitizers around it.
#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Settings.h"
#include "data/SettingsFile.h"
#include "data/Cp1252.h"
#include "import/Importtider.h"
#include "reports/HtmlMal.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace fuzz {

// A file the reader took must survive a save and a read unchanged: the second save writes
// the same bytes as the first.
inline QString rundtur(const Competition& lest)
{
    auto a = std::make_unique<Competition>(lest);
    const QByteArray forste = KonkurranseTekst(*a);
    auto b = std::make_unique<Competition>();
    StandardKonkurranse(*b);
    const LesResultat igjen = LesKonkurranseTekst(forste, *b);
    if (!igjen.ok())
        return QStringLiteral("the saved file was refused: ") + igjen.detalj;
    if (KonkurranseTekst(*b) != forste)
        return QStringLiteral("a second save differs from the first");
    return {};
}

inline QString konkurransefil(const QByteArray& data)
{
    auto k = std::make_unique<Competition>();
    StandardKonkurranse(*k);
    const double for_ = Sjekksum(*k);
    const LesResultat res = LesKonkurranseTekst(data, *k);
    if (!res.ok()) {
        if (res.detalj.isEmpty())
            return QStringLiteral("refused without a reason");
        if (Sjekksum(*k) != for_)
            return QStringLiteral("a refused file changed the competition");
        return {};
    }
    if (k->AntallDeltakere < 1 || k->AntallDeltakere > MaksDeltakere || k->AntallPoster < 1
        || k->AntallPoster > MaksPoster || k->AntallKlasser < 0 || k->AntallKlasser > MaksKlasser)
        return QStringLiteral("counts outside the tables were taken");
    return rundtur(*k);
}

inline QString navneimport(const QByteArray& data, const Competition& grunnlag)
{
    auto k = std::make_unique<Competition>(grunnlag);
    const int for_ = k->AntallDeltakere;
    const LesResultat res = ImporterNavnTekst(data, *k);
    if (!res.ok())
        return k->AntallDeltakere == for_ ? QString() : QStringLiteral("a refused import changed the competition");
    if (k->AntallDeltakere < for_ || k->AntallDeltakere > MaksDeltakere)
        return QStringLiteral("the participant count left the table");
    return rundtur(*k);
}

inline QString innstillinger(const QByteArray& data)
{
    Settings s;
    const int linjer = LesInitfilTekst(data, s);
    if (linjer < 0 || linjer > 23)
        return QStringLiteral("more lines applied than the file has");
    return {};
}

// The time import: reading the other PC's file, then everything the import window does with
// it (matching rows, counting, conflicts, the merge with and without overwrite, and undo).
inline QString tidsimport(const QByteArray& data, const Competition& grunnlag)
{
    auto k = std::make_unique<Competition>(grunnlag);
    auto tabell = std::make_unique<Importtabell>();
    const ImportLesing les = ImportTidTekst(data, *k, *tabell);
    if (!les.ok)
        return tabell->lest() ? QStringLiteral("a refused file filled the table") : QString();
    const Kobling kobling = KoblRader(*k, *tabell);
    const Teller teller = TestInnhold(*k, *tabell, kobling);
    const Stedvalg valgt = ForhandsvalgteSteder(*k, teller);
    for (const Konflikt& c : Konflikter(*k, *tabell, kobling))
        (void)KonfliktTekst(*k, c);
    for (int r : kobling.ukjente)
        (void)UkjentRadTekst(*tabell, r);
    Stedvalg alle{};
    alle.fill(true);
    (void)OverskrivSporsmal(TellOverskriving(*k, *tabell, kobling, alle));
    const double for_ = Sjekksum(*k);
    for (bool overskriv : {false, true}) {
        ImportAngring angring = SlaSammen(*k, *tabell, kobling, overskriv ? alle : valgt, overskriv);
        if (!angring.tom() && !AngreImport(*k, angring))
            return QStringLiteral("a merge could not be taken back");
        if (Sjekksum(*k) != for_)
            return QStringLiteral("undo did not restore the competition");
    }
    return {};
}

// The HTML template (.htt): whatever the file holds, the settings read from it write out as a
// template that reads back to the same settings.
inline QString htmlmal(const QByteArray& data)
{
    QStringList linjer = Cp1252::decode(data).split(QLatin1Char('\n'));
    for (QString& l : linjer)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    HtmlInnstillinger inn;
    if (!LesHtmlMalLinjer(linjer, inn))
        return {};
    const QStringList skrevet = HtmlMalTekst(inn);
    if (skrevet.size() != HtmlMalLinjer)
        return QStringLiteral("a template of %1 lines was written").arg(skrevet.size());
    HtmlInnstillinger igjen;
    if (!LesHtmlMalLinjer(skrevet, igjen) || HtmlMalTekst(igjen) != skrevet)
        return QStringLiteral("the written template does not read back the same");
    return {};
}

} // namespace fuzz
