#include "Journalforer.h"

#include "data/Competition.h"
#include "data/SammeStreng.h"
#include "data/CompetitionFile.h"
#include "data/Rydding.h"
#include "data/TimeText.h"
#include "KonkurranseLas.h"

#include <QCoreApplication>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

Journalforer::Journalforer(const Competition& k, const float& klokkejustering, const QString& datamappe)
    : k_(k)
    , klokkejustering_(klokkejustering)
    , datamappe_(datamappe)
    , filSjekksum_(k.LagretSjekksum)
{
    SettEndringsMottaker(this);
}

Journalforer::~Journalforer()
{
    if (Endringsmottaker() == this)
        SettEndringsMottaker(nullptr);
    buntSlutt();
    skriver_.lukk(false);
    if (apen_ && hendelser_ == 0) {
        // A journal that never got an event holds nothing: nothing is left behind for it.
        const QStringList fjern = {sti_, GrunnlagSti(sti_), pekerfil()};
        skriver_.oppgave([fjern] {
            for (const QString& s : fjern)
                QFile::remove(s);
        });
    }
    skriver_.vent();
}

QString Journalforer::pekerfil() const { return datamappe_ + QStringLiteral("/current.journal-path"); }

QString Journalforer::sisteJournal(const QString& datamappe)
{
    QFile f(datamappe + QStringLiteral("/current.journal-path"));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll()).trimmed();
}

bool Journalforer::harUlagretJournal()
{
    if (!ulagretLas_) {
        auto las = std::make_unique<KonkurranseLas>();
        if (!las->ta(datamappe_ + QStringLiteral("/unsaved.kon"), datamappe_))
            return false;
        ulagretLas_ = std::move(las);
    }
    return true;
}

namespace {
// The known copy shares most cells' characters with the competition (it is given the same
// strings), so the same characters are told apart before comparing them.
bool sammeTekst(const QString& a, const QString& b)
{
    return SammeStreng(a, b) || a == b;
}

// True when the known row holds the same texts as the competition's. A known cell found equal
// by its characters takes the competition's string, so the next comparison of it is quick.
bool sammeRad(const Competition::Rad& naa, Competition::Rad& kjent)
{
    for (size_t kol = 0; kol < naa.size(); ++kol) {
        const QString& a = naa[kol];
        QString& b = kjent[kol];
        if (SammeStreng(a, b))
            continue;
        if (a != b)
            return false;
        b = a;
    }
    return true;
}

// Every known cell equal to the competition's takes its string.
void delLike(const Competition::Rad& naa, Competition::Rad& kjent)
{
    for (size_t kol = 0; kol < naa.size(); ++kol)
        if (!SammeStreng(naa[kol], kjent[kol]) && naa[kol] == kjent[kol])
            kjent[kol] = naa[kol];
}
}

void Journalforer::forbered(const Competition& k)
{
    if (!apen_)
        begynn(k);
}

void Journalforer::begynn(const Competition& k)
{
    // What is queued (closing the journal before, archiving it) comes first.
    skriver_.vent();
    sti_ = JournalSti(k.Filnavn, datamappe_);
    if (k.Filnavn.isEmpty() && !harUlagretJournal())
        sti_ = datamappe_ + QStringLiteral("/unsaved-%1.kon.journal").arg(QCoreApplication::applicationPid());
    // A file in a folder that cannot be written has its journal in the data folder.
    if (!k.Filnavn.isEmpty() && !QFileInfo(QFileInfo(k.Filnavn).absolutePath()).isWritable())
        sti_ = ReserveJournalSti(k.Filnavn, datamappe_);
    nr_ = 0;
    hendelser_ = 0;
    // A journal already there was left by an earlier run and not taken up: it is kept aside
    // if it holds anything.
    if (QFileInfo::exists(sti_)) {
        JournalInnhold inn;
        if (LesJournal(sti_, inn) && inn.hendelser.empty() && inn.skadde == 0)
            QFile::remove(sti_);
        else
            settTilSide(sti_);
    }
    QFile::remove(GrunnlagSti(sti_));
    // The competition as the journal begins may hold changes never saved (a setup edit, an
    // unsaved competition), so a copy of it is written beside the journal. The copy is cheap
    // here (the cells share their text); writing it is left to the writer thread. The header
    // and the note of the journal in use are written now, so the first change finds the
    // journal ready: a kill before the base copy is on disk still leaves a journal that
    // applies to the file (its fingerprint is the one the header records).
    // The base copy is the competition as its file text gives it back (the text holds at least
    // one participant and one place, and nothing past the counts), so that, read back, it has
    // the fingerprint the header gives it.
    auto kopi = std::make_shared<Competition>(k);
    {
        auto lest = std::make_shared<Competition>(k);
        if (LesKonkurranseTekst(KonkurranseTekst(*kopi), *lest).ok())
            kopi = lest;
        else
            RyddUtenforAntall(*kopi);
    }
    kjent_ = std::make_unique<Competition>(*kopi);
    // The copy read back holds texts of its own: where they are the competition's texts it
    // takes the competition's strings, so that comparing a row on the key path (ajourforRad)
    // finds the same strings at once instead of comparing their characters.
    for (size_t rad = 0; rad < kjent_->Deltaker.size(); ++rad)
        delLike(k.Deltaker[rad], kjent_->Deltaker[rad]);
    JournalHendelse hode;
    hode.tid = QDateTime::currentDateTimeUtc();
    hode.e.hva = QStringLiteral("journal");
    hode.fil = k.Filnavn.isEmpty() ? QString() : QFileInfo(k.Filnavn).absoluteFilePath();
    hode.filSjekksum = filSjekksum_;
    hode.klokkejustering = klokkejustering_;
    hode.klokke = Klokketid(klokkejustering_);
    hode.grunnlag = QFileInfo(GrunnlagSti(sti_)).fileName();
    hode.sjekksum = Sjekksum(*kopi);
    const QString peker = pekerfil();
    QDir().mkpath(QFileInfo(peker).absolutePath());
    QSaveFile p(peker);
    if (p.open(QIODevice::WriteOnly)) {
        p.write(sti_.toUtf8());
        p.commit();
    }
    skriver_.apneNa(sti_, 0, JournalLinje(hode));
    const QString grunnlag = GrunnlagSti(sti_);
    skriver_.oppgave([kopi, grunnlag] { SkrivKonkurranse(grunnlag, *kopi); });
    apen_ = true;
}

void Journalforer::legg(JournalHendelse h)
{
    if (kjent_ && h.e.rad >= 0 && h.e.rad <= MaksDeltakere && h.e.kol >= 0 && h.e.kol < AntallKolonner)
        kjent_->Deltaker[size_t(h.e.rad)][size_t(h.e.kol)] = h.e.ny;
    ++linjer_;
    ++hendelser_;
    if (bunt_ > 0) {
        // The batch's lines are made as its changes come, into the one buffer written at its end.
        LeggTilJournalLinje(samlet_, h);
        ++samletAntall_;
    } else
        skriver_.legg(std::move(h));
    if (vedHendelse_)
        vedHendelse_();
}

void Journalforer::ajourforRad(const Competition& k, int rad)
{
    if (!kjent_ || rad < 1 || rad > MaksDeltakere)
        return;
    const Competition::Rad& naa = k.Deltaker[size_t(rad)];
    Competition::Rad& kjent = kjent_->Deltaker[size_t(rad)];
    const bool ny = rad > kjent_->AntallDeltakere;
    if (!ny && sammeRad(naa, kjent))
        return;
    const QDateTime tid = QDateTime::currentDateTimeUtc();
    const float klokke = Klokketid(klokkejustering_);
    for (int kol = 0; kol < AntallKolonner; ++kol) {
        if (sammeTekst(naa[size_t(kol)], kjent[size_t(kol)]) && !(ny && kol == Kol::Startnr))
            continue;
        JournalHendelse h;
        h.nr = ++nr_;
        h.tid = tid;
        h.e.hva = QStringLiteral("entry");
        h.e.rad = rad;
        h.e.kol = kol;
        h.e.startnr = naa[Kol::Startnr].trimmed();
        h.e.gammel = kjent[size_t(kol)];
        h.e.ny = naa[size_t(kol)];
        h.klokkejustering = klokkejustering_;
        h.klokke = klokke;
        legg(std::move(h));
    }
    kjent_->AntallDeltakere = qMax(kjent_->AntallDeltakere, rad);
}

void Journalforer::endring(const Competition& k, const CelleEndring& e)
{
    if (&k != &k_)
        return;
    if (!apen_)
        begynn(k);
    ajourforRad(k, e.rad);
    JournalHendelse h;
    h.nr = ++nr_;
    h.e = e;
    h.klokkejustering = klokkejustering_;
    // Another PC's change is written as an ordinary event naming that PC: a replay makes the
    // same cell change, and the history tells whose it was.
    if (!e.pc.isEmpty())
        h.andre.emplace_back(QByteArrayLiteral("pc"), e.pc);
    if (bunt_ > 0 && buntRad_ == e.rad) {
        // The next change of the same row in one command (the progress after the start time
        // of a mass start) was made at the same moment: the clocks are read once per row.
        h.tid = buntTid_;
        h.klokke = buntKlokke_;
    } else {
        h.tid = QDateTime::currentDateTimeUtc();
        h.klokke = Klokketid(klokkejustering_);
        buntRad_ = bunt_ > 0 ? e.rad : -1;
        buntTid_ = h.tid;
        buntKlokke_ = h.klokke;
    }
    legg(std::move(h));
}

void Journalforer::buntStart()
{
    ++bunt_;
    buntRad_ = -1;
}

void Journalforer::buntSlutt()
{
    if (bunt_ > 0)
        --bunt_;
    buntRad_ = -1;
    if (bunt_ == 0 && samletAntall_ > 0) {
        skriver_.leggLinjer(std::move(samlet_), samletAntall_);
        samlet_.clear();
        samletAntall_ = 0;
    }
}

void Journalforer::lagret(const QString& fil)
{
    buntSlutt();
    // Everything the journal held is in the saved file now: it is closed into the archive,
    // where the history of the race can still read it. A journal that never got an event
    // holds nothing and is simply removed.
    const QString sti = sti_;
    const bool tom = hendelser_ == 0;
    // A journal left beside the file just written by some other run belongs to an edition of
    // the file that is gone now; it is set aside.
    const QString fremmed = JournalSti(fil, datamappe_) != sti ? JournalSti(fil, datamappe_) : QString();
    // The autosave is older than what was just saved.
    const QStringList fjern = {pekerfil(), AutolagringSti(fil, datamappe_)};
    harAutolagret_ = false;
    filSjekksum_ = k_.LagretSjekksum;
    if (apen_)
        skriver_.lukk(false);
    skriver_.oppgave([sti, tom, fremmed, fjern] {
        if (!sti.isEmpty()) {
            if (tom) {
                QFile::remove(sti);
                QFile::remove(GrunnlagSti(sti));
            } else {
                ArkiverJournal(sti, false);
            }
        }
        if (!fremmed.isEmpty())
            ArkiverJournal(fremmed, true);
        for (const QString& s : fjern)
            QFile::remove(s);
    });
    apen_ = false;
    sti_.clear();
    hendelser_ = 0;
    kjent_.reset();
}

void Journalforer::byttet()
{
    buntSlutt();
    filSjekksum_ = k_.LagretSjekksum;
    if (apen_)
        skriver_.lukk(false);
    if (apen_ && hendelser_ == 0) {
        // Prepared and never written to: it holds nothing worth offering.
        const QStringList fjern = {sti_, GrunnlagSti(sti_)};
        skriver_.oppgave([fjern] {
            for (const QString& s : fjern)
                QFile::remove(s);
        });
    }
    apen_ = false;
    sti_.clear();
    hendelser_ = 0;
    kjent_.reset();
}

void Journalforer::fortsett(const QString& journalsti, const JournalInnhold& innhold)
{
    byttet();
    skriver_.vent();
    sti_ = journalsti;
    nr_ = innhold.hendelser.empty() ? 0 : innhold.hendelser.back().nr;
    hendelser_ = innhold.hendelser.size();
    // The competition is the replay of this journal just now.
    kjent_ = std::make_unique<Competition>(k_);
    skriver_.apneNa(journalsti, innhold.helLengde, QByteArray());
    QSaveFile p(pekerfil());
    if (p.open(QIODevice::WriteOnly)) {
        p.write(journalsti.toUtf8());
        p.commit();
    }
    apen_ = true;
}

QString Journalforer::settTilSide(const QString& journalsti)
{
    return ArkiverJournal(journalsti, true);
}

bool Journalforer::autolagre(const Competition& k)
{
    const double fp = Sjekksum(k);
    if (fp == k.LagretSjekksum || (harAutolagret_ && fp == autolagret_))
        return false;
    harAutolagret_ = true;
    autolagret_ = fp;
    auto kopi = std::make_shared<Competition>(k);
    const QString sti = AutolagringSti(k.Filnavn, datamappe_);
    skriver_.oppgave([kopi, sti] {
        QDir().mkpath(QFileInfo(sti).absolutePath());
        SkrivKonkurranse(sti, *kopi);
    });
    return true;
}
