// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/history_window/hand_files.h"

#include <utility>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace trelvane {

QString HandFiles::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/hands");
}

HandFiles::HandFiles(QString folder) : folder_(std::move(folder)) {}

QString HandFiles::fileFor(const HandRecord& hand) const {
    // The day comes from the deal, not from the end: a hand dealt on 7 March 2026 and ended after
    // midnight still goes to 2026-03-07.txt. The zero padding makes the names sort by date.
    const DateTime& t = hand.dealtAt;
    return folder_ + QStringLiteral("/%1-%2-%3.txt")
                         .arg(t.year, 4, 10, QLatin1Char('0'))
                         .arg(t.month, 2, 10, QLatin1Char('0'))
                         .arg(t.day, 2, 10, QLatin1Char('0'));
}

void HandFiles::handEnded(const HandRecord& hand, const std::string& text) {
    const QString path = fileFor(hand);
    QString error;
    if (append(path, QByteArray::fromStdString(text), error)) {
        return;
    }
    failure_ = tr("Hand #%1 was not saved to %2: %3").arg(hand.number).arg(path, error);
    emit writeFailed(failure_);
}

// Each hand is flushed as it is written, so that a crash loses at most the
// hand in play.
bool HandFiles::append(const QString& path, const QByteArray& text, QString& error) const {
    // Succeeds when the folder is already there, and runs for each hand, so a folder removed
    // during play is made again.
    if (!QDir().mkpath(folder_)) {
        error = tr("the folder cannot be made");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        error = file.errorString();
        return false;
    }
    // The separator goes in front of an entry, so the first hand of a file starts at its top.
    const QByteArray entry = file.size() > 0 ? QByteArrayLiteral("\n") + text : text;
    // The file is buffered: a full disk may show only at the flush, so both results count.
    if (file.write(entry) != entry.size() || !file.flush()) {
        error = file.errorString();
        return false;
    }
    return true;
}

} // namespace trelvane
