/*
 * Expands the message table into one function per entry, translating its Norwegian text under
 * context "Melding" on each call, and joins entries into two composite messages.
 */
#include "Messages.h"

#include "Competition.h"

#include <QCoreApplication>

namespace Melding {
#define RENNTELLER_DEFINE_MESSAGE(name, no, dis) \
    QString name() { return QCoreApplication::translate("Melding", no, dis); }
RENNTELLER_MESSAGES(RENNTELLER_DEFINE_MESSAGE)
#undef RENNTELLER_DEFINE_MESSAGE

QString MaksDeltakereTekst()
{
    return MaksDeltakereFor() + QString::number(MaksDeltakere) + MaksDeltakereEtter();
}

QString LagreFeilTekst() { return DetOppstoEnFeil() + QStringLiteral(" Save!"); }
}
