/*
 * Checks that SettEngelsk and SettNorsk switch the Melding texts and the Qt translations between
 * English and Norwegian, and leaves Norwegian set.
 */
#include <gtest/gtest.h>
#include "data/Language.h"
#include "data/Messages.h"
#include <QCoreApplication>
TEST(Smoke, Lang) {
  SettEngelsk();
  EXPECT_EQ(Melding::IkkeTid(), QStringLiteral("No Time"));
  EXPECT_EQ(Melding::HtmlStartnr(), QStringLiteral("Start no."));
  EXPECT_EQ(Melding::VelgSide(), QStringLiteral("Chose page:\r\n"));
  EXPECT_EQ(QCoreApplication::translate("StoppeKlokke", "Urskrifter"), QStringLiteral("Print lists"));
  SettNorsk();
  EXPECT_EQ(Melding::IkkeTid(), QStringLiteral("Ikke Tid"));
}
