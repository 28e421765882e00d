#pragma once
#include <QByteArray>
#include <QString>

#include <optional>

// The biggest competition file: 31448 lines (1000 participants of 31 cells, 10 timing points,
// 50 classes) of at most 255 characters and a line end each come to just under 8 MB.
inline constexpr qint64 MaksKonkurransefil = 8 * 1024 * 1024;
// The settings file has 23 short lines.
inline constexpr qint64 MaksInnstillingsfil = 64 * 1024;

// Reads a whole file that has to be a regular file of at most maks bytes. Devices, pipes,
// folders and files that are too big are refused before a byte is read (a pipe never blocks
// the caller), so a wrong name cannot hang the program or take all its memory. On a fault
// grunn says why in the program's language.
std::optional<QByteArray> LesVanligFil(const QString& path, qint64 maks, QString* grunn);
