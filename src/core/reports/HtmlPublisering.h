#pragma once
#include "HtmlSider.h"
#include "Resultatliste.h"

#include <QObject>

#include <memory>

struct Competition;

// Live publishing: rewrites a page set from a copy of the competition on a worker thread, so
// that the timing windows never wait for it. One rewrite runs at a time; a request made while
// one runs is kept (the newest only) and started when it ends.
class HtmlPublisering : public QObject {
    Q_OBJECT
public:
    explicit HtmlPublisering(QObject* parent = nullptr);
    ~HtmlPublisering() override;

    // Takes the copy now (cheap: the cells are shared until either side changes) and writes
    // the pages in the background.
    void publiser(const Competition& k, const ListeTilstand& t, const HtmlValg& v);
    bool arbeider() const { return arbeider_; }
    // Waits until the running rewrite and any kept request are done.
    void vent();

Q_SIGNALS:
    void ferdig(const HtmlResultat& resultat);

private:
    struct Jobb {
        std::shared_ptr<Competition> k;
        ListeTilstand t;
        HtmlValg v;
    };
    void start(std::shared_ptr<Jobb> jobb);
    void avsluttet(const HtmlResultat& r);

    bool arbeider_ = false;
    bool lukker_ = false;
    std::shared_ptr<Jobb> venter_;
};
