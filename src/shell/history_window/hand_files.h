// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/hand_history.h"

#include <QObject>
#include <QString>

namespace trelvane {

// Keeps every finished hand on disk: appended, as it ends, to a file for the
// day it was dealt in the per-user data folder (hands/2026-12-22.txt), one
// blank line between hands. A write that fails is reported and play goes on.
class HandFiles final : public QObject, public HistoryListener {
    Q_OBJECT

public:
    // The folder of the hand files: $XDG_DATA_HOME/trelvane/hands.
    static QString defaultFolder();

    explicit HandFiles(QString folder = defaultFolder());

    const QString& folder() const { return folder_; }
    QString fileFor(const HandRecord& hand) const;
    // The last refused write, or empty.
    const QString& failure() const { return failure_; }

    void handUpdated(const HandRecord&) override {}
    void handEnded(const HandRecord& hand, const std::string& text) override;

signals:
    // One line for the player: which hand was not kept, where, and why.
    void writeFailed(const QString& line);

private:
    bool append(const QString& path, const QByteArray& text, QString& error) const;

    QString folder_;
    QString failure_;
};

} // namespace trelvane
