#include "Journalforer.h"

#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/TimeText.h"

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
    skriver_.lukk(false);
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

void Journalforer::begynn(const Competition& k)
{
    sti_ = JournalSti(k.Filnavn, datamappe_);
    nr_ = 0;
    hendelser_ = 0;
    // The competition as the journal begins may hold changes never saved (a setup edit, an
    // unsaved competition), so a copy of it is written beside the journal, on the writer
    // thread. The copy is cheap here: the cells share their text.
    auto kopi = std::make_shared<Competition>(k);
    JournalHendelse hode;
    hode.tid = QDateTime::currentDateTimeUtc();
    hode.e.hva = QStringLiteral("journal");
    hode.fil = k.Filnavn.isEmpty() ? QString() : QFileInfo(k.Filnavn).absoluteFilePath();
    hode.filSjekksum = filSjekksum_;
    hode.klokkejustering = klokkejustering_;
    hode.klokke = Klokketid(klokkejustering_);
    const QString sti = sti_;
    const QString peker = pekerfil();
    // A journal already there was left by an earlier run and not taken up: it is kept aside.
    skriver_.oppgave([sti] {
        if (QFileInfo::exists(sti))
            settTilSide(sti);
        QFile::remove(GrunnlagSti(sti));
    });
    skriver_.apne(sti_, 0, [hode, kopi, sti, peker]() mutable {
        SkrivKonkurranse(GrunnlagSti(sti), *kopi);
        hode.grunnlag = QFileInfo(GrunnlagSti(sti)).fileName();
        hode.sjekksum = kopi->LagretSjekksum;
        QDir().mkpath(QFileInfo(peker).absolutePath());
        QSaveFile p(peker);
        if (p.open(QIODevice::WriteOnly)) {
            p.write(sti.toUtf8());
            p.commit();
        }
        return JournalLinje(hode);
    });
    apen_ = true;
}

void Journalforer::endring(const Competition& k, const CelleEndring& e)
{
    if (&k != &k_)
        return;
    if (!apen_)
        begynn(k);
    JournalHendelse h;
    h.nr = ++nr_;
    h.tid = QDateTime::currentDateTimeUtc();
    h.e = e;
    h.klokkejustering = klokkejustering_;
    h.klokke = Klokketid(klokkejustering_);
    skriver_.legg(std::move(h));
    ++linjer_;
    ++hendelser_;
}

void Journalforer::lagret(const QString& fil)
{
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
}

void Journalforer::byttet()
{
    filSjekksum_ = k_.LagretSjekksum;
    if (apen_)
        skriver_.lukk(false);
    apen_ = false;
    sti_.clear();
    hendelser_ = 0;
}

void Journalforer::fortsett(const QString& journalsti, const JournalInnhold& innhold)
{
    byttet();
    sti_ = journalsti;
    nr_ = innhold.hendelser.empty() ? 0 : innhold.hendelser.back().nr;
    hendelser_ = innhold.hendelser.size();
    skriver_.apne(journalsti, innhold.helLengde);
    const QString peker = pekerfil();
    skriver_.oppgave([peker, journalsti] {
        QSaveFile p(peker);
        if (p.open(QIODevice::WriteOnly)) {
            p.write(journalsti.toUtf8());
            p.commit();
        }
    });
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
