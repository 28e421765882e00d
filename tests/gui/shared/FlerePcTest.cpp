/*
 * Drives the shared-session window of the stopwatch main window through its connect checks, its
 * offline behaviour and its size. It uses a real main window over a competition saved in a
 * temporary directory. The fixture builds the competition, opens the window from its menu action
 * and fills every connection field. It points the port at a loopback port with no listener, so a
 * connect never reaches a server. Each test changes inputs, calls kobleTil or kobleFra, and reads
 * back the window's message, buttons, status bar label and the outbox file kept for the
 * competition file.
 */
#include "TestUtil.h"
#include "app/DialogService.h"
#include "app/Hurtigtaster.h"
#include "app/StoppeKlokke.h"
#include "data/Competition.h"
#include "data/CompetitionFile.h"
#include "data/Language.h"
#include "data/Numbers.h"
#include "data/Settings.h"
#include "shared/DeltOkt.h"
#include "shared/frmFlerePc.h"
#include "timing/Timing.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <memory>

namespace {

// A port on this machine nobody listens on: the server cannot be reached.
int dodPort()
{
    // Binding to port 0 makes the kernel pick a free loopback port, getsockname reads which one,
    // and closing the socket without listening leaves nothing answering there.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    ::close(s);
    return ntohs(a.sin_port);
}

class FlerePc : public ::testing::Test {
public:
    void SetUp() override
    {
        DialogService::setTestMode(true);
        SettNorsk();
        k = std::make_unique<Competition>();
        StandardKonkurranse(*k);
        k->AntallDeltakere = 3;
        // Three rows with start numbers 1 to 3 give the duplicate check a clean baseline that only
        // the last refusal case breaks.
        for (int r = 1; r <= 3; ++r) {
            k->celle(r, Kol::Startnr) = QString::number(r);
            k->celle(r, Kol::Fornavn) = QStringLiteral("F%1").arg(r);
        }
        fil = dir.filePath(QStringLiteral("renn.kon"));
        ASSERT_TRUE(SkrivKonkurranse(fil, *k));
        // Filnavn is set only after the file is written, and the first refusal case clears it to
        // stand for an unsaved competition.
        k->Filnavn = fil;
        hoved = std::make_unique<StoppeKlokke>(*k, s);
        hoved->resize(1366, 740);
        hoved->show();
        // Triggering the menu action opens the window that vindu then looks up.
        hoved->mnuFlerePc->trigger();
        w = hoved->vindu<frmFlerePc>();
        ASSERT_NE(w, nullptr);
        w->texTjener->setText(QStringLiteral("127.0.0.1"));
        w->texPort->setValue(dodPort());
        w->texKonkurranse->setText(QStringLiteral("vinter"));
        w->texPassord->setText(QStringLiteral("secret-password"));
        w->texPcNavn->setText(QStringLiteral("Mål"));
    }
    void TearDown() override
    {
        // The main window is dropped before the language is reset, so the next test starts from a
        // fresh window in Norwegian.
        hoved.reset();
        SettNorsk();
        DialogService::setTestMode(false);
    }
    QTemporaryDir dir;
    Settings s;
    std::unique_ptr<Competition> k;
    QString fil;
    std::unique_ptr<StoppeKlokke> hoved;
    frmFlerePc* w = nullptr;
};

TEST_F(FlerePc, RefusesWhatCannotBeShared)
{
    struct Tilfelle {
        const char* navn;
        std::function<void(FlerePc&)> endre;
        const char* melding;
    };
    const Tilfelle tilfeller[] = {
        {"unsaved competition", [](FlerePc& t) { t.k->Filnavn.clear(); }, "Lagre konkurransen først"},
        {"competition name that is no schema name",
         [](FlerePc& t) { t.w->texKonkurranse->setText(QStringLiteral("Vinter\"; DROP")); }, "små bokstaver"},
        {"server name with a blank", [](FlerePc& t) { t.w->texTjener->setText(QStringLiteral("a b")); },
         "vertsnavn"},
        {"no PC name", [](FlerePc& t) { t.w->texPcNavn->clear(); }, "PC-ens navn"},
        {"start numbers twice", [](FlerePc& t) {
             // Row 3 now repeats row 1's start number, so the message is expected to name 1.
             t.k->celle(3, Kol::Startnr) = QStringLiteral("1");
         }, "Finnes flere ganger: 1"},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.navn);
        // Each case calls SetUp again for a fresh competition and window, replacing those the
        // fixture made, and TearDown after it, so one case's change never leaks into the next.
        SetUp();
        t.endre(*this);
        EXPECT_FALSE(w->kobleTil());
        EXPECT_EQ(w->okt(), nullptr);
        // Messages are matched by a Norwegian fragment because SetUp selects Norwegian.
        EXPECT_TRUE(w->labMelding->text().contains(QString::fromUtf8(t.melding))) << w->labMelding->text().toStdString();
        EXPECT_TRUE(w->cmdKobleTil->isEnabled());
        TearDown();
    }
}

// The server cannot be reached: the PC works on, the status bar counts what waits, the outbox
// holds it, and the password is not kept in the window.
TEST_F(FlerePc, OfflineStatusAndOutbox)
{
    // Connecting succeeds even though the server is unreachable, and the password field is emptied
    // as part of it.
    ASSERT_TRUE(w->kobleTil());
    EXPECT_TRUE(w->texPassord->text().isEmpty());
    EXPECT_FALSE(w->cmdKobleTil->isEnabled());
    EXPECT_TRUE(w->cmdKobleFra->isEnabled());
    RegistrerTid(*k, 2, 1, 36000.5f);
    // Waits up to ten seconds for the session to report a connection error before the status bar
    // is read.
    QTRY_VERIFY_WITH_TIMEOUT(!w->okt()->status().feil.isEmpty(), 10000);
    w->taInn();
    auto* status = hoved->findChild<QLabel*>(QStringLiteral("labDelt"));
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("Frakoblet siden "))) << status->text().toStdString();
    // The test expects two waiting events after the single registered time.
    EXPECT_TRUE(status->text().endsWith(QStringLiteral(" - 2 venter"))) << status->text().toStdString();
    // The registration is on the screen and in the outbox.
    EXPECT_EQ(k->framdrift(2), 1);
    // vent is called before the outbox file is read.
    w->okt()->utboks().vent();
    const UtboksInnhold inn = LesUtboksTekst(readBytes(UtboksSti(fil)));
    ASSERT_EQ(inn.hendelser.size(), 2u);
    EXPECT_EQ(inn.hendelser[0].pc, QStringLiteral("Mål"));
    EXPECT_EQ(inn.hendelser[0].e.startnr, QStringLiteral("2"));
    EXPECT_FALSE(readBytes(UtboksSti(fil)).contains("secret-password"));

    // After the switch to English, retranslate must update both the status text and the connect
    // button caption.
    SettEngelsk();
    w->retranslate();
    EXPECT_TRUE(w->statustekst().startsWith(QStringLiteral("Disconnected since "))) << w->statustekst().toStdString();
    EXPECT_EQ(Hurtigtaster::utenTast(w->cmdKobleTil->text()), QStringLiteral("Connect"));

    w->kobleFra();
    EXPECT_EQ(w->okt(), nullptr);
    EXPECT_TRUE(w->cmdKobleTil->isEnabled());
    // Disconnecting clears the session, enables connect again and hides the status bar label.
    EXPECT_FALSE(status->isVisible());
    // The outbox keeps what the server never got.
    EXPECT_EQ(LesUtboksTekst(readBytes(UtboksSti(fil))).hendelser.size(), 2u);
}

TEST_F(FlerePc, FitsALaptopScreen)
{
    // The window sits in a QMdiSubWindow whose frame must fit within 1366 by 700 inside the 1366
    // by 740 main window.
    auto* ramme = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(ramme, nullptr);
    EXPECT_LE(ramme->width(), 1366);
    EXPECT_LE(ramme->height(), 700);
}

}
