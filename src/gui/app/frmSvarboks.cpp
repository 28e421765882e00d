/*
 * A modal answer box shared through svarboks(): one instance, made on first use and then reused.
 * vis shows a message or a yes/no question, and visSletting shows a deletion question with No as
 * the default. Both show one of four standard icons, set the text, and pass
 * DialogService::answerBox a callback that runs exec and returns the answer the button handlers
 * left in lastAnswer_.
 */
#include "frmSvarboks.h"
#include "Hurtigtaster.h"

#include "DialogService.h"
#include "Skjermplass.h"
#include "data/Messages.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

frmSvarboks::frmSvarboks(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSvarboks"));
    setModal(true);
    auto* top = new QHBoxLayout;
    // The icon index follows this order: 0 information, 1 question, 2 warning, 3 critical.
    const QStyle::StandardPixmap icons[4] = {QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxQuestion,
                                             QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxCritical};
    for (int i = 0; i < 4; ++i) {
        Pict[i] = new QLabel(this);
        Pict[i]->setObjectName(QStringLiteral("Pict_%1").arg(i));
        Pict[i]->setPixmap(style()->standardIcon(icons[i]).pixmap(32, 32));
        Pict[i]->setVisible(false);
        top->addWidget(Pict[i], 0, Qt::AlignTop);
    }
    labSporsmal = new QLabel(this);
    labSporsmal->setObjectName(QStringLiteral("labSporsmal"));
    labSporsmal->setWordWrap(true);
    labSporsmal->setMinimumWidth(260);
    top->addWidget(labSporsmal, 1);

    comJa = new QPushButton(this);
    comJa->setObjectName(QStringLiteral("comJa"));
    comJa->setDefault(true);
    comNei = new QPushButton(this);
    comNei->setObjectName(QStringLiteral("comNei"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(comJa);
    buttons->addWidget(comNei);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    connect(comJa, &QPushButton::clicked, this, [this] {
        // The answer is stored before accept or reject, so the exec callbacks can read it once
        // exec returns.
        lastAnswer_ = true;
        hide();
        accept();
    });
    connect(comNei, &QPushButton::clicked, this, [this] {
        lastAnswer_ = false;
        hide();
        reject();
    });
    retranslate();
}

void frmSvarboks::retranslate()
{
    setWindowTitle(tr("Svar"));
    comJa->setText(Melding::Ja());
    comNei->setText(tr("Nei"));
    Hurtigtaster::tildel(this);
}

void frmSvarboks::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(e);
}

void frmSvarboks::showEvent(QShowEvent* e)
{
    // Centred over a window that lies near a screen edge, the box could hang outside it.
    QDialog::showEvent(e);
    HoldSynlig(this);
}

bool frmSvarboks::vis(const QString& text, int mode, int icon)
{
    bool result = true;
    // An icon of 4 or more hides all four pictures; icon 2 shows only the warning picture.
    for (int i = 0; i < 4; ++i)
        Pict[i]->setVisible(i == icon && icon < 4);
    setWindowTitle(QStringLiteral("?"));
    labSporsmal->setText(text);
    // Modes other than 1 and 2 show nothing and return true.
    if (mode == 2) {
        result = DialogService::answerBox(text, mode, [this] {
            exec();
            return lastAnswer_;
        });
    } else if (mode == 1) {
        // For a message, No is hidden and Yes is relabelled OK. Both are put back after the box
        // closes, so the next question looks normal. The callback's result is ignored, because
        // mode 1 always yields true.
        comNei->hide();
        comJa->setText(QStringLiteral("OK"));
        Hurtigtaster::tildel(this);
        DialogService::answerBox(text, mode, [this] {
            exec();
            return true;
        });
        comNei->show();
        comJa->setText(Melding::Ja());
        Hurtigtaster::tildel(this);
    }
    return result;
}

bool frmSvarboks::visSletting(const QString& tittel, const QString& text, int icon)
{
    for (int i = 0; i < 4; ++i)
        Pict[i]->setVisible(i == icon && icon < 4);
    setWindowTitle(tittel);
    labSporsmal->setText(text);
    // Wide enough that the window manager shows the whole caption (it is centred, in bold,
    // between the icon and the title-bar buttons).
    QFont fet = QApplication::font();
    fet.setBold(true);
    const QFontMetrics fm(fet);
    // The earlier minimum width is saved and restored afterwards, so the widened box does not
    // carry over to later questions.
    const int forMinste = minimumWidth();
    // For example, a bold caption 300 px wide with a 16 px line height gives a minimum of 300 +
    // 160 = 460 px.
    setMinimumWidth(fm.horizontalAdvance(tittel) + 10 * fm.height());
    // No is the default and has focus only for this question; Yes is made the default again
    // afterwards.
    comNei->setDefault(true);
    comNei->setFocus();
    const bool svar = DialogService::answerBox(text, 2, [this] {
        exec();
        return lastAnswer_;
    }, tittel, true);
    setMinimumWidth(forMinste);
    comJa->setDefault(true);
    comJa->setFocus();
    return svar;
}

frmSvarboks* svarboks()
{
    // QPointer clears itself if the box is deleted, so the next call builds a new one. The parent
    // is whichever window is active at that first use.
    static QPointer<frmSvarboks> box;
    if (!box)
        box = new frmSvarboks(QApplication::activeWindow());
    return box;
}

bool VisSporsmal(const QString& text, int mode, int icon) { return svarboks()->vis(text, mode, icon); }
bool VisSletteSporsmal(const QString& tittel, const QString& text, int icon)
{
    return svarboks()->visSletting(tittel, text, icon);
}
