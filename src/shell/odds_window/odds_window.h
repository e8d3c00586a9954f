// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/hand_history.h"
#include "odds/odds_situation.h"

#include <optional>

#include <QWidget>

class QLabel;

namespace trelvane {

class OddsWork;

// For the hand in play: what you hold, your chance to win and to tie at the
// showdown against random hands for the opponents still in, and what an open
// bet costs against the pot. It follows the play through the hand history,
// which holds only what the table has shown, and works the figures out off the
// user-interface thread while it is open; closed, it does no work at all.
class OddsWindow final : public QWidget, public HistoryListener {
    Q_OBJECT

public:
    explicit OddsWindow(const HandHistory& history, QWidget* parent = nullptr);
    ~OddsWindow() override;

    // Whether the window was open when the program last ended.
    static bool wasOpen();

    // The program ends: whether the window is open is kept as it is now, and
    // the closing that follows is not the player's.
    void rememberAtTheEnd();

    // Whether the window's place on the desktop was kept from an earlier run.
    bool hasRememberedPlace() const { return rememberedPlace_; }
    // True while figures for the situation on view are on their way.
    bool computing() const;

    void handUpdated(const HandRecord& hand) override;
    void handEnded(const HandRecord& hand, const std::string& text) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void followLater();
    void follow();
    void showNotInHand();
    void showSituation();
    void showFigures(const OddsFigures& figures);
    void showComputing();
    void showCall();
    void setLine(QLabel* line, const QString& text, bool current);
    void rememberPlace(bool open) const;

    const HandHistory& history_;
    OddsWork* work_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* now_ = nullptr;
    QLabel* figures_ = nullptr;
    QLabel* opponents_ = nullptr;
    QLabel* precision_ = nullptr;
    QLabel* call_ = nullptr;
    OddsSituation situation_;
    // The question the figures on view answer, and those figures.
    std::optional<OddsQuestion> answered_;
    std::optional<OddsFigures> figuresShown_;
    bool followPending_ = false;
    bool rememberedPlace_ = false;
    bool remembered_ = false; // at the end of the program
};

} // namespace trelvane
