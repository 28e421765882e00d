#pragma once
#include "PgTestServer.h"
#include "shared/DeltOkt.h"
#include "shared/Pg.h"

#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

struct Competition;

// The one server of the test program, started on first use; null (with the reason) when no
// server is installed.
PgTestServer* TestServer(QString* hvorfor = nullptr);
#define KREV_SERVER()                                                                                                  \
    do {                                                                                                               \
        QString hvorfor_;                                                                                              \
        if (!TestServer(&hvorfor_))                                                                                    \
            GTEST_SKIP() << hvorfor_.toStdString();                                                                    \
    } while (0)

// A competition of n participants, start numbers 1..n, start and finish plus points-1 splits.
void LagKonkurranse(Competition& k, int n, int poster = 2);
// Creates competition navn on the test server from k; password "pc-" + navn + "-secret".
bool OpprettPaServer(const QString& navn, const Competition& k, QString* feil = nullptr);
QByteArray PcPassord(const QString& navn);
// An administrator's connection to the test server's race database.
bool AdminTilkobling(Pg& pg);

// One PC of a shared competition in this process.
struct TestPc {
    TestPc(const QString& konkurranse, const QString& navn, const Competition& fil, const QString& mappe,
           int port = 0);
    ~TestPc();
    bool start(QString* feil = nullptr);
    void taInn();
    std::unique_ptr<Competition> k;
    float justering = 0;
    DeltValg valg;
    std::unique_ptr<DeltOkt> okt;
};

// Calls taInn on every PC until pred holds or ms passed.
bool VentTil(const std::vector<TestPc*>& pcer, const std::function<bool()>& pred, int ms = 20000);

// A TCP proxy in front of the test server that can stop forwarding (the connection stays
// open, nothing arrives: a cable pulled somewhere on the way).
class StansProxy {
public:
    explicit StansProxy(int malPort);
    ~StansProxy();
    int port() const { return port_; }
    void stans(bool ja) { stans_ = ja; }

private:
    void godta();
    int lytter_ = -1;
    int port_ = 0;
    int malPort_ = 0;
    std::atomic<bool> stans_{false};
    std::atomic<bool> slutt_{false};
    std::thread trad_;
    std::vector<std::thread> forbindelser_;
};
