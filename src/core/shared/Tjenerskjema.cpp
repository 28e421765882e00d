/*
 * Holds the SQL of a shared competition. Each function checks the competition name, has libpq
 * quote its schema name and runs one or a few statements on the given Pg, signalling failure by
 * returning false with an optional message in feil. OpprettKonkurranse builds the login role and
 * schema in one transaction and stores set-up version 1. The others read the schema's oppsett,
 * hendelse, pc and teller tables or call its legg_til, publiser and meld functions.
 * HentDeltKonkurranse combines HentOppsett and HentHendelser to load a whole competition into a
 * Delttilstand. Binary set-up files cross as base64 text.
 */
#include "Tjenerskjema.h"

#include "Delttilstand.h"
#include "Pg.h"
#include "data/Competition.h"
#include "data/CompetitionFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>

namespace {
// Always false, so callers can write return svikt(...).
bool svikt(QString* feil, const QString& tekst)
{
    if (feil)
        *feil = tekst;
    return false;
}

// "rt_name" quoted, or empty (with feil set) when the name does not pass.
QByteArray skjema(Pg& pg, const QString& konkurranse, QString* feil)
{
    // The name is checked before quoting. An empty result from identifikator is reported as a lost
    // connection.
    if (!GyldigKonkurransenavn(konkurranse)) {
        svikt(feil, QStringLiteral("bad competition name"));
        return {};
    }
    const QByteArray s = pg.identifikator(SkjemaNavn(konkurranse));
    if (s.isEmpty())
        svikt(feil, QStringLiteral("not connected"));
    return s;
}

QByteArray tekst(const QString& s) { return s.toUtf8(); }
}

bool OpprettKonkurranse(Pg& pg, const QString& konkurranse, const QByteArray& rollepassord, const Competition& k,
                        QString* feil)
{
    const QByteArray s = skjema(pg, konkurranse, feil);
    if (s.isEmpty())
        return false;
    // Checked before anything reaches the server.
    if (rollepassord.size() < 8)
        return svikt(feil, QStringLiteral("the PCs' password must have at least 8 characters"));
    const QString rolle = SkjemaNavn(konkurranse);
    // The role and the schema share one name, and either one existing refuses the creation. The
    // counts come back as text, hence the comparison with "0".
    PgSvar r = pg.kjor("SELECT (SELECT count(*) FROM pg_roles WHERE rolname = $1), "
                       "(SELECT count(*) FROM pg_namespace WHERE nspname = $1)",
                       {tekst(rolle)});
    if (!r.ok)
        return svikt(feil, r.feil);
    if (r.verdi(0, 0) != "0" || r.verdi(0, 1) != "0")
        return svikt(feil, QStringLiteral("the competition %1 exists on the server already").arg(konkurranse));
    // The verifier is made on this side, so only it reaches the server. The prefix check rejects
    // an empty or failed result.
    const QByteArray verifikator = pg.scramVerifikator(rollepassord, rolle);
    if (!verifikator.startsWith("SCRAM-SHA-256$"))
        return svikt(feil, QStringLiteral("could not make the password's SCRAM verifier"));
    QFile f(QStringLiteral(":/shared/Skjema.sql"));
    if (!f.open(QIODevice::ReadOnly))
        return svikt(feil, QStringLiteral("schema script missing"));
    QByteArray skript = f.readAll();
    // Both placeholders take the same quoted identifier.
    skript.replace("@SKJEMA@", s).replace("@ROLLE@", s);
    // BEGIN in the same script makes CREATE ROLE, the schema script and the insert below one
    // transaction, rolled back on any failure.
    const QByteArray lag = "BEGIN;\nCREATE ROLE " + s + " LOGIN NOINHERIT PASSWORD " + pg.literal(verifikator)
        + ";\n" + skript;
    r = pg.kjorSkript(lag);
    if (!r.ok) {
        pg.kjorSkript("ROLLBACK");
        return svikt(feil, r.feil);
    }
    // The first set-up gets version 1, based on 0, under the name "server init".
    r = pg.kjor("INSERT INTO " + s + ".oppsett (versjon, basert_pa, etter_nr, pc, fil) "
                "VALUES (1, 0, 0, $1, decode($2, 'base64'))",
                {QByteArray("server init"), OppsettTekst(k).toBase64()});
    if (!r.ok) {
        pg.kjorSkript("ROLLBACK");
        return svikt(feil, r.feil);
    }
    r = pg.kjorSkript("COMMIT");
    // True when COMMIT succeeds; otherwise false with its message.
    return r.ok || svikt(feil, r.feil);
}

bool LesStatus(Pg& pg, const QString& konkurranse, Tjenerstatus& status, QString* feil)
{
    const QByteArray s = skjema(pg, konkurranse, feil);
    if (s.isEmpty())
        return false;
    // coalesce yields version 0 for an empty oppsett table; teller's row 1 holds the number of the
    // last event.
    PgSvar r = pg.kjor("SELECT (SELECT coalesce(max(versjon), 0) FROM " + s + ".oppsett), (SELECT nr FROM " + s
                       + ".teller WHERE id = 1)");
    if (!r.ok)
        return svikt(feil, r.feil);
    status.oppsettversjon = r.verdi(0, 0).toInt();
    status.hendelser = r.verdi(0, 1).toLongLong();
    // sist_sett becomes milliseconds since the epoch in the query. A NULL time or offset leaves
    // that field unset.
    r = pg.kjor("SELECT navn, sted, (extract(epoch FROM sist_sett) * 1000)::bigint, klokkeavvik FROM " + s
                + ".pc ORDER BY navn");
    if (!r.ok)
        return svikt(feil, r.feil);
    status.pcer.clear();
    for (const auto& rad : r.rader) {
        PcStatus p;
        p.navn = QString::fromUtf8(rad[0]);
        p.sted = QString::fromUtf8(rad[1]);
        if (!rad[2].isNull())
            p.sistSett = QDateTime::fromMSecsSinceEpoch(rad[2].toLongLong(), Qt::UTC);
        if (!rad[3].isNull())
            p.avvik = rad[3].toDouble();
        status.pcer.push_back(p);
    }
    return true;
}

bool HentHendelser(Pg& pg, const QString& konkurranse, qint64 etter, int grense, std::vector<DeltHendelse>& ut,
                   QString* feil)
{
    const QByteArray s = skjema(pg, konkurranse, feil);
    if (s.isEmpty())
        return false;
    // Rows come in nr order, at most grense of them, so a caller pages by passing the last nr as
    // the next etter. ut is cleared only after the query succeeded.
    const PgSvar r = pg.kjor("SELECT nr, pc, lopenr, (extract(epoch FROM tid) * 1000)::bigint, hva, rad, startnr, "
                             "sted, kol, gammel, ny, klokke, korr FROM " + s + ".hendelse WHERE nr > $1 ORDER BY nr "
                             "LIMIT $2",
                             {QByteArray::number(etter), QByteArray::number(grense)});
    if (!r.ok)
        return svikt(feil, r.feil);
    ut.clear();
    ut.reserve(r.rader.size());
    for (const auto& rad : r.rader) {
        DeltHendelse h;
        h.nr = rad[0].toLongLong();
        h.pc = QString::fromUtf8(rad[1]);
        h.lopenr = rad[2].toLongLong();
        if (!rad[3].isNull())
            h.tid = QDateTime::fromMSecsSinceEpoch(rad[3].toLongLong(), Qt::UTC);
        h.e.hva = QString::fromUtf8(rad[4]);
        h.e.rad = rad[5].toInt();
        h.e.startnr = QString::fromUtf8(rad[6]);
        h.e.sted = rad[7].toInt();
        h.e.kol = rad[8].toInt();
        h.e.gammel = QString::fromUtf8(rad[9]);
        h.e.ny = QString::fromUtf8(rad[10]);
        h.klokke = rad[11].toFloat();
        h.klokkejustering = rad[12].toFloat();
        ut.push_back(std::move(h));
    }
    return true;
}

bool HentOppsett(Pg& pg, const QString& konkurranse, int etter, int& versjon, QByteArray& fil, QString* feil)
{
    const QByteArray s = skjema(pg, konkurranse, feil);
    if (s.isEmpty())
        return false;
    // Only the newest version above etter. With none, versjon is 0 and fil is left as it was.
    const PgSvar r = pg.kjor("SELECT versjon, encode(fil, 'base64') FROM " + s
                                 + ".oppsett WHERE versjon > $1 ORDER BY versjon DESC LIMIT 1",
                             {QByteArray::number(etter)});
    if (!r.ok)
        return svikt(feil, r.feil);
    versjon = 0;
    if (!r.rader.empty()) {
        versjon = r.verdi(0, 0).toInt();
        fil = QByteArray::fromBase64(r.verdi(0, 1));
    }
    return true;
}

bool SendHendelser(Pg& pg, const QString& konkurranse, const QString& pc, const std::vector<DeltHendelse>& h,
                   qint64& sisteLopenr, QString* feil)
{
    const QByteArray s = skjema(pg, konkurranse, feil);
    if (s.isEmpty())
        return false;
    QJsonArray liste;
    for (const DeltHendelse& e : h) {
        QJsonObject o;
        // A string keeps a 64-bit number exact, where a JSON number would pass through a double.
        o.insert(QStringLiteral("lopenr"), QString::number(e.lopenr));
        // An invalid time goes as JSON null; a valid one as UTC ISO text with milliseconds.
        o.insert(QStringLiteral("tid"), e.tid.isValid() ? e.tid.toUTC().toString(Qt::ISODateWithMs) : QJsonValue());
        o.insert(QStringLiteral("hva"), e.e.hva);
        o.insert(QStringLiteral("rad"), e.e.rad);
        o.insert(QStringLiteral("startnr"), e.e.startnr);
        o.insert(QStringLiteral("sted"), e.e.sted);
        o.insert(QStringLiteral("kol"), e.e.kol);
        o.insert(QStringLiteral("gammel"), e.e.gammel);
        o.insert(QStringLiteral("ny"), e.e.ny);
        o.insert(QStringLiteral("klokke"), double(e.klokke));
        o.insert(QStringLiteral("korr"), double(e.klokkejustering));
        liste.append(o);
    }
    const PgSvar r = pg.kjor("SELECT " + s + ".legg_til($1, $2::jsonb)",
                             {tekst(pc), QJsonDocument(liste).toJson(QJsonDocument::Compact)});
    if (!r.ok)
        return svikt(feil, r.feil);
    // legg_til's single value is read as the last running number the server holds for this PC.
    sisteLopenr = r.verdi().toLongLong();
    return true;
}

bool PubliserOppsett(Pg& pg, const QString& konkurranse, const QString& pc, int basertPa, const QByteArray& fil,
                     int& versjon, QString* feil)
{
    const QByteArray s = skjema(pg, konkurranse, feil);
    if (s.isEmpty())
        return false;
    const PgSvar r = pg.kjor("SELECT " + s + ".publiser($1, $2, decode($3, 'base64'))",
                             {tekst(pc), QByteArray::number(basertPa), fil.toBase64()});
    if (!r.ok)
        return svikt(feil, r.feil);
    versjon = r.verdi().toInt();
    return true;
}

bool MeldPc(Pg& pg, const QString& konkurranse, const QString& pc, const QString& sted, std::optional<double> avvik,
            qint64& sisteLopenr, QString* feil)
{
    const QByteArray s = skjema(pg, konkurranse, feil);
    if (s.isEmpty())
        return false;
    // Nine significant digits. Without a measurement, the null QByteArray becomes SQL NULL.
    const PgSvar r = pg.kjor("SELECT " + s + ".meld($1, $2, $3)",
                             {tekst(pc), tekst(sted), avvik ? QByteArray::number(*avvik, 'g', 9) : QByteArray()});
    if (!r.ok)
        return svikt(feil, r.feil);
    sisteLopenr = r.verdi().toLongLong();
    return true;
}

bool MalKlokkeavvik(Pg& pg, int n, double& avvik, double& rundtur, QString* feil)
{
    using namespace std::chrono;
    // Starts huge so the first sample always wins. With n of 0, avvik is untouched and rundtur
    // stays 1e9.
    rundtur = 1e9;
    for (int i = 0; i < n; ++i) {
        const auto t0 = system_clock::now();
        const auto s0 = steady_clock::now();
        const PgSvar r = pg.kjor("SELECT extract(epoch FROM clock_timestamp())::float8");
        const auto s1 = steady_clock::now();
        if (!r.ok)
            return svikt(feil, r.feil);
        const double tur = duration<double>(s1 - s0).count();
        if (tur < rundtur) {
            rundtur = tur;
            const double midt = duration<double>(t0.time_since_epoch()).count() + tur / 2;
            avvik = r.verdi().toDouble() - midt;
        }
    }
    return true;
}

bool HentDeltKonkurranse(Pg& pg, const QString& konkurranse, Delttilstand& tilstand, QString* feil)
{
    int versjon = 0;
    QByteArray fil;
    // Passing 0 fetches the newest version of all.
    if (!HentOppsett(pg, konkurranse, 0, versjon, fil, feil))
        return false;
    if (versjon == 0)
        return svikt(feil, QStringLiteral("the server holds no set-up for %1").arg(konkurranse));
    auto k = std::make_unique<Competition>();
    if (!LesKonkurranseTekst(fil, *k).ok())
        return svikt(feil, QStringLiteral("the set-up version on the server cannot be read"));
    tilstand.settOppsett(versjon, *k);
    // Events are confirmed against a copy of the set-up in pages of 10000. Each page starts after
    // tilstand.sisteNr(), and the loop ends only on an empty page or an error.
    auto vist = std::make_unique<Competition>(*k);
    for (;;) {
        std::vector<DeltHendelse> h;
        if (!HentHendelser(pg, konkurranse, tilstand.sisteNr(), 10000, h, feil))
            return false;
        if (h.empty())
            return true;
        tilstand.bekreft(h, *vist);
    }
}
