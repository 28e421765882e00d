/*
 * Runs the sync thread: one Pg connection to the competition's schema, rebuilt after a failure
 * with a doubling pause, and rounds that take newer set-up versions, publish a queued set-up
 * change, send this PC's events that the outbox has on disk and fetch everyone's events after the
 * last number fetched. The UI thread queues through nyEgen and publiser and collects through hent
 * and status. Both threads share usendte_, tilPublisering_, inn_ and status_ under mutex_. An
 * eventfd lets any thread cut the loop's waits short. start launches the thread, and stopp, also
 * run by the destructor, joins it before closing the connection.
 */
#include "Synkronisering.h"

#include "Utboks.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace {
// Steady-clock milliseconds, so retry times and report intervals do not jump when the wall clock
// is set.
qint64 naMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
// A send batch holds at most Buntstorrelse events and a fetch page at most Hentestorrelse rows. A
// full batch or page makes the loop go round again.
constexpr int Buntstorrelse = 1000;
constexpr int Hentestorrelse = 10000;
}

Synkronisering::Synkronisering(Tilkoblingsvalg valg, QString konkurranse, QString pc, QString sted, Utboks& utboks)
    : valg_(std::move(valg))
    , konkurranse_(std::move(konkurranse))
    , pc_(std::move(pc))
    , sted_(std::move(sted))
    , utboks_(utboks)
{
    // The counter is non-blocking, so the loop's reads drain it without stalling. If creation
    // fails, vekkFd_ stays negative: vekk does nothing, and poll ignores a negative descriptor, so
    // waits just time out.
    vekkFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    // Set before any attempt, so the status shows how long the PC has been without the server.
    status_.frakobletSiden = QDateTime::currentDateTime();
}

Synkronisering::~Synkronisering()
{
    stopp();
    if (vekkFd_ >= 0)
        ::close(vekkFd_);
}

void Synkronisering::start(qint64 sisteNr, int versjon, std::vector<DeltHendelse> usendte)
{
    // Set before the thread is created, so the thread sees them without a lock.
    hentet_ = sisteNr;
    versjon_ = versjon;
    {
        std::lock_guard l(mutex_);
        usendte_ = std::move(usendte);
    }
    // Reset so that a start after stopp runs the loop again.
    stopp_ = false;
    trad_ = std::thread([this] { kjor(); });
}

void Synkronisering::stopp()
{
    // The flag is set before the wake-up so the woken loop sees it. The join comes before lukk
    // because the thread uses pg_.
    stopp_ = true;
    vekk();
    if (trad_.joinable())
        trad_.join();
    pg_.lukk();
}

void Synkronisering::vekk()
{
    // Each write adds 1 to the eventfd counter, so several wake-ups before one read merge into a
    // single one.
    const quint64 en = 1;
    if (vekkFd_ >= 0)
        [[maybe_unused]] auto r = ::write(vekkFd_, &en, sizeof en);
}

void Synkronisering::nyEgen(const DeltHendelse& h)
{
    {
        std::lock_guard l(mutex_);
        usendte_.push_back(h);
    }
    // Sent once the outbox has it on disk: the outbox wakes us after its sync.
}

void Synkronisering::publiser(int basertPa, QByteArray fil)
{
    {
        std::lock_guard l(mutex_);
        // Only the latest request is kept; an earlier one not yet taken by runde is replaced.
        tilPublisering_ = std::make_pair(basertPa, std::move(fil));
    }
    vekk();
}

Innboks Synkronisering::hent()
{
    std::lock_guard l(mutex_);
    // Everything collected is moved out. kvittert is carried into the fresh inbox because runde
    // only raises it with qMax: if it is 40 and a later send confirms 45, the next hent returns
    // 45, not 0.
    Innboks ut = std::move(inn_);
    inn_ = Innboks();
    inn_.kvittert = ut.kvittert;
    return ut;
}

Tilkoblingsstatus Synkronisering::status() const
{
    std::lock_guard l(mutex_);
    return status_;
}

void Synkronisering::settFrakoblet(bool frakoblet)
{
    frakoblet_ = frakoblet;
    vekk();
}

void Synkronisering::mistet(const QString& feil)
{
    // frakobletSiden only moves on the change from connected, or when it was never set, so
    // repeated failed attempts keep the time of the first loss. The callback runs after the lock
    // is released, so it can call status() without blocking on the same std::mutex.
    pg_.lukk();
    {
        std::lock_guard l(mutex_);
        if (status_.tilkoblet || !status_.frakobletSiden.isValid())
            status_.frakobletSiden = QDateTime::currentDateTime();
        status_.tilkoblet = false;
        status_.feil = feil;
    }
    if (vedNytt_)
        vedNytt_();
}

void Synkronisering::meld(bool medKlokke)
{
    std::optional<double> avvik;
    QString feil;
    double a = 0, tur = 0;
    // Five samples when a clock measurement is wanted; a failed measurement leaves avvik empty and
    // the report still goes out.
    if (medKlokke && MalKlokkeavvik(pg_, 5, a, tur, &feil))
        avvik = a;
    qint64 siste = 0;
    Tjenerstatus st;
    if (!pg_.tilkoblet() || !MeldPc(pg_, konkurranse_, pc_, sted_, avvik, siste, &feil)
        || !LesStatus(pg_, konkurranse_, st, &feil)) {
        // A statement that fails on a live connection is dropped without touching the status; only
        // a lost connection is reported.
        if (!pg_.tilkoblet())
            mistet(feil);
        return;
    }
    // The last running number the server returned for this PC goes to the outbox.
    utboks_.sett(siste);
    std::lock_guard l(mutex_);
    // Without a new measurement, the previous offset and round trip stay shown.
    if (avvik) {
        status_.klokkeavvik = avvik;
        status_.rundtur = tur;
    }
    status_.pcer = st.pcer;
    status_.sistKontakt = QDateTime::currentDateTime();
}

// One round with the server: set-up, publishing, sending, fetching. False when the connection
// broke (the caller then waits before the next attempt).
bool Synkronisering::runde()
{
    QString feil;
    bool nytt = false;
    // A newer set-up version?
    int v = 0;
    QByteArray fil;
    // versjon_ asks only for newer versions; v stays 0 when there is none. Returning
    // pg_.tilkoblet() means a failing statement on a live connection does not count as a broken
    // connection.
    if (!HentOppsett(pg_, konkurranse_, versjon_, v, fil, &feil))
        return pg_.tilkoblet();
    if (v > 0) {
        versjon_ = v;
        std::lock_guard l(mutex_);
        inn_.oppsett = std::make_pair(v, fil);
        nytt = true;
    }
    // A set-up change of ours.
    std::optional<std::pair<int, QByteArray>> pub;
    {
        std::lock_guard l(mutex_);
        // The queued change is taken out under the lock, so the network call runs without it.
        pub.swap(tilPublisering_);
    }
    if (pub) {
        int ny = 0;
        if (!PubliserOppsett(pg_, konkurranse_, pc_, pub->first, pub->second, ny, &feil)) {
            std::lock_guard l(mutex_);
            // A failed publish is queued again, unless the UI queued a newer one meanwhile.
            if (!tilPublisering_)
                tilPublisering_ = pub;
            return pg_.tilkoblet();
        }
        if (ny > 0)
            versjon_ = ny;
        std::lock_guard l(mutex_);
        // Stored whatever its value, so the UI hears of refused publishes too.
        inn_.publisert = ny;
        nytt = true;
    }
    // Our events that are on disk.
    for (;;) {
        std::vector<DeltHendelse> bunt;
        // Only events with lopenr up to the outbox's synced number are sent. Since usendte_ is in
        // running-number order, the scan stops at the first event not on disk: with synket 12 and
        // usendte_ holding 10 to 15, the batch is 10, 11, 12.
        const qint64 pa = utboks_.synket();
        {
            std::lock_guard l(mutex_);
            for (const DeltHendelse& h : usendte_) {
                if (h.lopenr > pa || int(bunt.size()) >= Buntstorrelse)
                    break;
                bunt.push_back(h);
            }
        }
        if (bunt.empty())
            break;
        qint64 siste = 0;
        // A failed send on a live connection is recorded in the status, and the round ends without
        // fetching.
        if (!SendHendelser(pg_, konkurranse_, pc_, bunt, siste, &feil)) {
            if (pg_.tilkoblet()) {
                std::lock_guard l(mutex_);
                status_.feil = feil;
            }
            return false;
        }
        // Runs after the server took the batch but before the outbox is told, so a PC ended here
        // leaves events the server has and the outbox still holds.
        if (etterSending)
            etterSending();
        utboks_.kvitter(siste);
        std::lock_guard l(mutex_);
        // Every queued event up to the server's confirmed number is dropped, which is a prefix
        // because of the running-number order.
        auto slutt = std::find_if(usendte_.begin(), usendte_.end(), [siste](const DeltHendelse& h) {
            return h.lopenr > siste;
        });
        usendte_.erase(usendte_.begin(), slutt);
        inn_.kvittert = qMax(inn_.kvittert, siste);
        // A batch shorter than Buntstorrelse means nothing more was on disk.
        if (int(bunt.size()) < Buntstorrelse)
            break;
    }
    // Everyone's events.
    for (;;) {
        std::vector<DeltHendelse> h;
        // Pages after hentet_; hentet_ advances to the last nr of each page, so a later round
        // continues where this one stopped.
        if (!HentHendelser(pg_, konkurranse_, hentet_, Hentestorrelse, h, &feil))
            return pg_.tilkoblet();
        if (h.empty())
            break;
        hentet_ = h.back().nr;
        const bool mer = int(h.size()) >= Hentestorrelse;
        {
            std::lock_guard l(mutex_);
            // The page is moved in when the inbox is empty and appended when the UI has not yet
            // collected earlier pages.
            if (inn_.hendelser.empty())
                inn_.hendelser = std::move(h);
            else
                inn_.hendelser.insert(inn_.hendelser.end(), h.begin(), h.end());
        }
        nytt = true;
        if (!mer)
            break;
        if (vedNytt_)
            vedNytt_(); // let the UI start on a long catch-up
    }
    if (nytt && vedNytt_)
        vedNytt_();
    return true;
}

void Synkronisering::kjor()
{
    // After each failed attempt the pause doubles up to maksPauseMs: 250, 500, 1000, 2000, 4000,
    // 8000, then stays 8000.
    int pause = 250;
    qint64 nesteForsok = 0;
    qint64 sisteKlokke = 0;
    while (!stopp_) {
        // While disconnected by the operator, the connection is dropped once, then the loop sleeps
        // up to 1 s or until woken. nesteForsok is cleared, so clearing the flag reconnects at
        // once.
        if (frakoblet_) {
            if (pg_.tilkoblet() || status().tilkoblet)
                mistet(QString());
            pollfd p{vekkFd_, POLLIN, 0};
            ::poll(&p, 1, 1000);
            quint64 x;
            [[maybe_unused]] auto r = ::read(vekkFd_, &x, sizeof x);
            nesteForsok = 0;
            continue;
        }
        if (!pg_.tilkoblet()) {
            const qint64 na = naMs();
            // The wait before the next attempt is cut into slices of at most 1 s, so stopp and
            // settFrakoblet are noticed.
            if (na < nesteForsok) {
                pollfd p{vekkFd_, POLLIN, 0};
                ::poll(&p, 1, int(qMin<qint64>(nesteForsok - na, 1000)));
                quint64 x;
                [[maybe_unused]] auto r = ::read(vekkFd_, &x, sizeof x);
                continue;
            }
            // A copy, so the object's tidsfristMs, which tests may shorten, applies to the
            // connection.
            Tilkoblingsvalg valg = valg_;
            valg.tidsfristMs = tidsfristMs;
            QString feil;
            if (!pg_.kobleTil(valg, &feil)) {
                mistet(feil);
                nesteForsok = naMs() + pause;
                pause = qMin(pause * 2, maksPauseMs);
                continue;
            }
            // Listens on the channel named by the quoted schema name, so the server's
            // notifications on it end ventPaVarsel early.
            const QByteArray lytt = "LISTEN " + pg_.identifikator(SkjemaNavn(konkurranse_));
            const PgSvar r = pg_.kjor(lytt.constData());
            if (!r.ok) {
                mistet(r.feil);
                nesteForsok = naMs() + pause;
                pause = qMin(pause * 2, maksPauseMs);
                continue;
            }
            // The pause resets only after both the connection and LISTEN succeeded.
            pause = 250;
            {
                std::lock_guard l(mutex_);
                status_.tilkoblet = true;
                status_.feil.clear();
            }
            // The clock is measured right after connecting, and both report timers start from
            // here.
            meld(true);
            sisteMelding_ = sisteKlokke = naMs();
            if (vedNytt_)
                vedNytt_();
        }
        // A false round on a live connection falls through to the normal wait.
        if (!runde()) {
            if (!pg_.tilkoblet()) {
                mistet(status().feil.isEmpty() ? QStringLiteral("connection lost") : status().feil);
                nesteForsok = naMs() + pause;
                pause = qMin(pause * 2, maksPauseMs);
                continue;
            }
        }
        // Reports more than 10 s apart, with a clock measurement when more than 30 s have passed
        // since the last one.
        if (naMs() - sisteMelding_ > 10000) {
            const bool klokke = naMs() - sisteKlokke > 30000;
            meld(klokke);
            sisteMelding_ = naMs();
            if (klokke)
                sisteKlokke = sisteMelding_;
        }
        if (stopp_ || frakoblet_)
            continue;
        // Wait for the server's notice, our own wake-up or the poll interval.
        pg_.ventPaVarsel(pollMs, vekkFd_);
        quint64 x;
        // Drains the counter so the same wake-up does not end the next wait at once.
        [[maybe_unused]] auto r = ::read(vekkFd_, &x, sizeof x);
        // The connection may have dropped inside ventPaVarsel.
        if (!pg_.tilkoblet() && !frakoblet_)
            mistet(QStringLiteral("connection lost"));
    }
}
