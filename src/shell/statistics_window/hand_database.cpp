// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/statistics_window/hand_database.h"

#include <utility>

#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QStandardPaths>

namespace trelvane {

QString HandDatabase::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/hands.sqlite");
}

namespace {

// Long enough that the copying runs while the player looks at the table, not
// during the next click.
constexpr int kStillMs = 1500;

// "1 hand", "3 hands"
QString handsText(std::size_t count) {
    return count == 1 ? QObject::tr("1 hand") : QObject::tr("%1 hands").arg(count);
}

} // namespace

HandDatabase::HandDatabase(QString path, QString dayFolder)
    : path_(std::move(path)), dayFolder_(std::move(dayFolder)) {
    checkpointWhenStill_.setSingleShot(true);
    checkpointWhenStill_.setInterval(kStillMs);
    connect(&checkpointWhenStill_, &QTimer::timeout, this, [this] {
        if (store_) {
            store_->checkpointInBackground();
        }
    });
}

HandDatabase::~HandDatabase() {
    stopReadIn();
}

HandStore& HandDatabase::store() {
    if (!store_) {
        store_ = std::make_unique<HandStore>(path_.toStdString());
        // Hands of this run go to the database as to the day files, so with no
        // day files before it there is nothing left to read in.
        if (nothingToReadIn_ && store_->needsReadIn()) {
            store_->markReadIn();
        }
    }
    return *store_;
}

QString HandDatabase::problem() {
    const std::string& line = store().problem();
    return line.empty() ? readInProblem_ : QString::fromStdString(line);
}

bool HandDatabase::damaged() {
    return store().fault() == DatabaseFault::Damaged;
}

QString HandDatabase::historyLine() const {
    if (!store_) {
        return {};
    }
    const QString problem = QString::fromStdString(store_->problem());
    if (const std::size_t behind = store_->waiting(); behind > 0) {
        return tr("The hand database is behind by %1, kept for it until it can take them: %2")
            .arg(handsText(behind), problem);
    }
    if (!problem.isEmpty()) {
        return tr("The hand database is off, the day files keep every hand: %1").arg(problem);
    }
    if (caughtUp_ > 0) {
        return tr("The hand database has caught up: %1 that waited %2 stored")
            .arg(handsText(caughtUp_), caughtUp_ == 1 ? tr("is") : tr("are"));
    }
    return {};
}

void HandDatabase::handEnded(const HandRecord& hand, const std::string& text) {
    HandStore& s = store();
    const QString before = QString::fromStdString(s.problem());
    const QString historyBefore = historyLine();
    const bool stored = s.store(hand, text);
    caughtUp_ = s.caughtUp();
    if (QString::fromStdString(s.problem()) != before || historyLine() != historyBefore) {
        emit statusChanged();
    }
    if (stored) {
        checkpointWhenStill_.start();
        emit handsChanged();
    }
}

// The work has a connection of its own; what it finds comes back to this
// thread, and ends with this object.
void HandDatabase::startReadIn() {
    if (readingIn_) {
        return;
    }
    // Most starts find no day files from before the database: then SQLite
    // waits for the first hand to end, or for the Statistics window.
    if (!holdsDayFiles(dayFolder_.toStdString())) {
        nothingToReadIn_ = true;
        return;
    }
    stopReading_ = false;
    readingIn_ = true;
    readIn_.post([this, path = path_.toStdString(),
                  folder = dayFolder_.toStdString()](const BackgroundJob& job) {
        HandStore store(path);
        if (!store.needsReadIn()) {
            return;
        }
        DayFileReader reader(folder, store, stopReading_,
                             [this, &job](const ReadInProgress& progress) {
                                 job.handBack([this, progress] { readInReported(progress); });
                             });
        reader.run();
    });
}

void HandDatabase::waitForReadIn() {
    readIn_.wait();
}

void HandDatabase::stopReadIn() {
    stopReading_ = true;
    readIn_.cancel();
    readIn_.wait();
    readingIn_ = false;
}

void HandDatabase::readInReported(const ReadInProgress& progress) {
    unreadable_.clear();
    for (const std::string& line : progress.unreadable) {
        unreadable_.append(QString::fromStdString(line));
    }
    readInLine_ =
        progress.finished
            ? QString()
            : tr("Reading in the day files: %1 of %2").arg(progress.filesRead).arg(progress.files);
    emit statusChanged();
    emit handsChanged();
}

bool HandDatabase::startAfresh() {
    stopReadIn();
    store_.reset();
    const QString aside = path_ + QStringLiteral(".damaged-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // The file and what SQLite keeps beside it go aside together.
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFile::exists(path_ + suffix) && !QFile::rename(path_ + suffix, aside + suffix)) {
            readInProblem_ =
                tr("The damaged hand database could not be moved aside to %1").arg(aside);
            emit statusChanged();
            return false;
        }
    }
    readInProblem_.clear();
    unreadable_.clear();
    nothingToReadIn_ = false; // the new database reads in every day file there is
    store();
    startReadIn();
    emit statusChanged();
    emit handsChanged();
    return true;
}

} // namespace trelvane
