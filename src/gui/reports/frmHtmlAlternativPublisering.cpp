#include "frmHtmlAlternativ.h"

#include "reports/HtmlPublisering.h"

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QTime>
#include <QTimer>

// Live publishing: the pages rewritten at an interval and shortly after a change while the
// race runs, in the background.

void frmHtmlAlternativ::kobleLivePublisering()
{
    pub_ = new HtmlPublisering(this);
    livTimer_ = new QTimer(this);
    roTimer_ = new QTimer(this);
    roTimer_->setSingleShot(true);
    roTimer_->setInterval(1000);
    connect(livTimer_, &QTimer::timeout, this, &frmHtmlAlternativ::publiserNa);
    connect(roTimer_, &QTimer::timeout, this, &frmHtmlAlternativ::publiserNa);
    connect(pub_, &HtmlPublisering::ferdig, this, &frmHtmlAlternativ::liveFerdig);
    connect(cheLivePublisering, &QCheckBox::toggled, this, &frmHtmlAlternativ::liveEndret);
    connect(texIntervall, &QSpinBox::valueChanged, this, [this] {
        livTimer_->setInterval(texIntervall->value() * 1000);
    });
}

void frmHtmlAlternativ::liveEndret()
{
    if (cheLivePublisering->isChecked()) {
        livTimer_->setInterval(texIntervall->value() * 1000);
        livTimer_->start();
        publiserNa();
    } else {
        livTimer_->stop();
        roTimer_->stop();
        labLiveStatus->clear();
    }
}

void frmHtmlAlternativ::konkurranseEndret()
{
    oppdaterStandardBanner();
    if (cheLivePublisering->isChecked())
        roTimer_->start();
}

void frmHtmlAlternativ::publiserNa()
{
    if (!cheLivePublisering->isChecked())
        return;
    HtmlValg v = valg();
    v.oppfriskSekunder = texIntervall->value();
    if (HtmlNavnPrSide(v.inn.navnPrSide) < 1) {
        labLiveStatus->setText(HtmlNavnPrSideFeil());
        return;
    }
    // The pages are built from a copy, so the shared list state and the place cells stay
    // as the print window left them.
    pub_->publiser(k_, t_, v);
}

void frmHtmlAlternativ::liveFerdig(const HtmlResultat& r)
{
    if (r.ok)
        labLiveStatus->setText(tr("Sidene ble skrevet kl. %1 (%2 filer)")
                                   .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")))
                                   .arg(r.skrevet.size()));
    else
        labLiveStatus->setText(r.melding);
}
