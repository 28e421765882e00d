/*
 * Runs SkrivHtml on the global thread pool against a copy of the competition held by a shared job.
 * The result comes back to this object's thread through a queued call, where avsluttet emits
 * ferdig and starts the kept request.
 */
#include "HtmlPublisering.h"

#include "data/Competition.h"

#include <QCoreApplication>
#include <QThreadPool>

HtmlPublisering::HtmlPublisering(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<HtmlResultat>("HtmlResultat");
}

HtmlPublisering::~HtmlPublisering()
{
    // The worker reports back to this object, so it must be done before the object goes.
    lukker_ = true;
    venter_.reset();
    vent();
}

void HtmlPublisering::publiser(const Competition& k, const ListeTilstand& t, const HtmlValg& v)
{
    auto jobb = std::make_shared<Jobb>(Jobb{std::make_shared<Competition>(k), t, v});
    if (arbeider_) {
        // A request made while busy replaces the kept one, so only the newest waits.
        venter_ = jobb;
        return;
    }
    start(jobb);
}

void HtmlPublisering::start(std::shared_ptr<Jobb> jobb)
{
    arbeider_ = true;
    QThreadPool::globalInstance()->start([this, jobb] {
        const HtmlResultat r = SkrivHtml(*jobb->k, jobb->t, jobb->v);
        QMetaObject::invokeMethod(this, [this, r] { avsluttet(r); }, Qt::QueuedConnection);
    });
}

void HtmlPublisering::avsluttet(const HtmlResultat& r)
{
    arbeider_ = false;
    // While closing, nothing is emitted and no kept request starts.
    if (lukker_)
        return;
    Q_EMIT ferdig(r);
    if (venter_) {
        auto jobb = std::move(venter_);
        venter_.reset();
        start(jobb);
    }
}

void HtmlPublisering::vent()
{
    while (arbeider_) {
        QThreadPool::globalInstance()->waitForDone(50);
        // Delivering posted events runs the queued avsluttet here, which clears arbeider_; without
        // this, the loop would not end when called on this object's thread.
        QCoreApplication::sendPostedEvents(this);
    }
}
