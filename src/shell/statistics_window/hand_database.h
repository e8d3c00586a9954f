// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "display/background_queue.h"
#include "history/hand_history.h"
#include "store/day_file_reader.h"
#include "store/hand_store.h"

#include <atomic>
#include <cstddef>
#include <memory>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace trelvane {

// Keeps every finished hand in the hand database as well as in its day file,
// at the same moment. The first time there is no database it reads in the day
// files already on disk, away from the window's thread. Whatever goes wrong with the
// database, play and the day files go on; the trouble is one line for the
// Statistics window, and for the History window whether the database has
// every hand.
class HandDatabase final : public QObject, public HistoryListener {
    Q_OBJECT

public:
    // $XDG_DATA_HOME/trelvane/hands.sqlite
    static QString defaultPath();

    HandDatabase(QString path, QString dayFolder);
    ~HandDatabase() override;

    const QString& path() const { return path_; }
    // What is wrong with the database, in one line, or empty. Opens it when
    // no hand has done so yet.
    QString problem();
    bool damaged();
    // One line for each hand of the day files that could not be read back.
    const QStringList& unreadable() const { return unreadable_; }
    // "Reading in the day files: 3 of 40", or empty once done.
    const QString& readInLine() const { return readInLine_; }
    // For the History window: whether the database has every hand played so
    // far, in one line, or empty when it has and nothing went wrong. Opens
    // nothing.
    QString historyLine() const;

    // Reads in the day files in the background, when the database asks for it.
    void startReadIn();
    // Waits for the reading-in to end; for tests and benchmarks.
    void waitForReadIn();
    // Moves a damaged database aside, its bytes as they are, and starts a new
    // one, into which the day files are read again.
    bool startAfresh();

    void handUpdated(const HandRecord&) override {}
    void handEnded(const HandRecord& hand, const std::string& text) override;

signals:
    // A hand was stored, or the day files read in so far were.
    void handsChanged();
    // The problem line, the unreadable hands or the reading-in changed.
    void statusChanged();

private:
    HandStore& store();
    void stopReadIn();
    void readInReported(const ReadInProgress& progress);

    QString path_;
    QString dayFolder_;
    std::unique_ptr<HandStore> store_;
    std::atomic<bool> stopReading_ = false;
    bool readingIn_ = false;
    // The day folder held no day files when the reading-in was to start.
    bool nothingToReadIn_ = false;
    QStringList unreadable_;
    QString readInLine_;
    QString readInProblem_;
    // Hands that waited and went in with the last hand stored.
    std::size_t caughtUp_ = 0;
    // Once the table has been still for a moment, the database's log is copied
    // into its file.
    QTimer checkpointWhenStill_;
    BackgroundQueue readIn_{this};
};

} // namespace trelvane
