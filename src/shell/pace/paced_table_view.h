// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ports/sound_player.h"
#include "ports/table_view.h"
#include "shell/pace/pace.h"
#include "shell/pace/table_update.h"
#include "table/table_state.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <QObject>
#include <QScopedValueRollback>
#include <QTimer>

namespace trelvane {

class TableCanvas;

// Stands between the game and the window. At Instant every call goes straight
// through. At a pace the game still plays the whole click at once, but what it
// shows is kept and played back to the window a step at a time (see
// paceStepStarts), with a pause between steps, each sound at the moment of its
// step. Buttons and menu items show their final state at once; a message box
// shows only after everything before it.
class PacedTableView final : public QObject, public TableView, public SoundPlayer {
    Q_OBJECT

public:
    PacedTableView(TableView& window, SoundPlayer& sounds, QObject* parent = nullptr);

    // The game's table, from which the cards of each step are copied as they
    // were then; `canvas`, when given, paints from those copies while a click
    // is played back and holds its picture between steps.
    void setTable(const TableState& live, TableCanvas* canvas = nullptr);

    Pace pace() const { return pace_; }
    // Applies from the next click: the click being played back keeps its pace.
    void setPace(Pace pace) { pace_ = pace; }
    // The pause between two steps at a pace; a test may shorten it.
    std::chrono::milliseconds pause(Pace pace) const;
    void setPause(Pace pace, std::chrono::milliseconds pause);

    // How far the game has got, in any count that grows as it plays (what the
    // hand record holds, say): taken as the game shows each thing, so that
    // shownUpTo can tell how far the table on view has got.
    void followProgress(std::function<std::size_t()> progress) { progress_ = std::move(progress); }

    // Whether some of what the game showed is still to be shown.
    bool playingBack() const { return !recorded_.empty() || !steps_.empty(); }
    // Shows at once all that is still to be shown, in order, nothing left out;
    // true when there was anything.
    bool finish();
    // Runs `step` with what it shows going straight to the window, after
    // everything before it: for the menu commands, which have nothing to pace.
    template <typename Step>
    void showingAtOnce(Step&& step) {
        finish();
        const QScopedValueRollback atOnce(atOnce_, true);
        step();
    }

    // TableView
    void setLabelText(Label label, const std::string& text) override;
    void setLabelColour(Label label, LabelColour colour) override;
    void setLabelLeft(Label label, int left) override;
    void setButtonCaption(Button button, const std::string& caption) override;
    void setButtonEnabled(Button button, bool enabled) override;
    void setInitialCashEnabled(bool enabled) override;
    void clearRegion(Region region) override;
    void paintCards() override;
    void repaintNow() override;
    void showMessage(const std::string& text, const std::string& caption) override;
    bool askQuestion(const std::string& text, const std::string& caption) override;

    // SoundPlayer
    void play(Sound sound, bool wait) override;

signals:
    // The window shows all that the game has shown.
    void caughtUp();
    // A click played back has shown its steps up to where the game's progress
    // stood after them; once for all the steps that finish() shows at once.
    void shownUpTo(std::size_t progress);

private:
    bool passesStraightThrough() const {
        return atOnce_ || (pace_ == Pace::Instant && !playingBack());
    }
    void keep(TableUpdate update);
    TableState liveTable() const;
    void showNextStep();
    std::size_t showFirstStep();
    void splitRecordedIntoSteps();
    void show(const TableUpdate& update);
    void beginPlayback();
    void endPlayback();

    TableView& window_;
    SoundPlayer& sounds_;
    const TableState* live_ = nullptr;
    TableCanvas* canvas_ = nullptr;
    Pace pace_ = Pace::Instant;
    std::array<std::chrono::milliseconds, kPaceDesigns.size()> pauses_{};
    bool atOnce_ = false;
    bool holding_ = false;
    // One step of a click, and how far the game had got once it was shown.
    struct Step {
        std::vector<TableUpdate> updates;
        std::size_t progress;
    };
    // What the click played last showed, not yet split into steps, with the
    // game's progress as each was shown; then the steps still to show, and the
    // pause between them.
    std::vector<TableUpdate> recorded_;
    std::vector<std::size_t> recordedProgress_;
    std::deque<Step> steps_;
    std::function<std::size_t()> progress_;
    std::chrono::milliseconds playbackPause_{0};
    // The table the canvas paints from while a click is played back.
    TableState shown_{};
    QTimer timer_;
};

} // namespace trelvane
