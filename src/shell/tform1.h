// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ports/sound_player.h"
#include "ports/table_view.h"
#include "shell/pace/paced_table_view.h"
#include "shell/side_windows.h"
#include "shell/table_controls.h"
#include "table/game.h"

#include <array>
#include <cstddef>

#include <QMainWindow>

class QAction;
class QLabel;
class QPushButton;
class QSettings;

namespace trelvane {

class TableAnnouncer;
class TableCanvas;
class TAboutBox;
struct MenuDesign;

// The main window: builds the table's controls and menu, owns the Game, shows
// what the game tells it through TableView (by way of the pace) and hands
// every click to the game.
class TForm1 final : public QMainWindow, public TableView, private SoundPlayer {
    Q_OBJECT

public:
    // Throws SettingsWriteError when the settings cannot be written back; the
    // window is then never shown.
    // `thinking` plays the seats chosen as thinking opponents.
    TForm1(SettingsStore& settings, SoundPlayer& sounds, RandomSource& random, Decider& thinking,
           QWidget* parent = nullptr);
    ~TForm1() override;

    const Game& game() const { return game_; }
    Game& game() { return game_; }
    TableCanvas& canvas() const { return *table_; }
    // The status line under the table: what the last click did, or what a key read.
    QLabel& statusLine() const { return *statusLine_; }
    const HandHistory& history() const { return sideWindows_.history(); }
    const HandFiles& handFiles() const { return sideWindows_.handFiles(); }
    // What the game shows goes through here, at the pace the player chose.
    PacedTableView& pace() { return pace_; }
    HandDatabase& handDatabase() { return sideWindows_.handDatabase(); }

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

public slots:
    // The betting buttons.
    void playerbets();
    void playerstays();
    void playerpasses();
    // Deal and the new game commands.
    void newgame();
    void Texasholdem1Click();
    void N7cardstud1Click();
    void aboutbox();
    // Opens the hand history, or brings it to the front.
    void showHistory();
    // Opens the Odds window, or brings it to the front.
    void showOdds();
    // Opens the statistics over every stored hand, or brings them to the front.
    void showStatistics();

protected:
    // The program ends with its main window.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildTable();
    void buildMenu();
    void buildKeys();
    void markMenus();
    using ItemHandler = void (TForm1::*)(std::size_t item);
    static ItemHandler handlerOf(const MenuDesign& menu);
    // One handler for each kind of menu item, told the item's place in its menu.
    void newGameItem(std::size_t item);
    void aiLevelItem(std::size_t item);
    void initialCashItem(std::size_t item);
    void bettingLimitItem(std::size_t item);
    void backgroundItem(std::size_t item);
    void soundItem(std::size_t item);
    void paceItem(std::size_t item);
    void opponentsItem(std::size_t item);
    // The pace of the last run, from the preferences.
    void markPace(const QSettings& preferences);
    // The opponents of the last run, from the preferences, for the first hand.
    void chooseRememberedOpponents(const QSettings& preferences);
    // Runs a click's step, then says what the table shows of it.
    template <typename Step>
    void announcing(Step&& step);
    // Runs a step that writes the settings file; a refused write ends the step
    // and the player is shown why.
    template <typename Step>
    void reportingWriteErrors(Step&& step);
    QAction* action(const char* name) const;
    QLabel* label(Label label) const;
    QPushButton* button(Button button) const;

    // SoundPlayer, as the game hears it through the pace: the player's, with
    // the table held still while a sound keeps the game waiting.
    void play(Sound sound, bool wait) override;

    TableCanvas* table_ = nullptr;
    QLabel* statusLine_ = nullptr;
    TableAnnouncer* announcer_ = nullptr; // the status line's
    std::array<QLabel*, kLabelLayout.size()> labels_{};
    std::array<QPushButton*, kButtonLayout.size()> buttons_{};
    TAboutBox* aboutBox_ = nullptr;
    SoundPlayer& sounds_;
    SideWindows sideWindows_;
    // The Background item the game has marked: a refused write leaves the mark there.
    QAction* markedBackground_ = nullptr;
    PacedTableView pace_;
    Game game_;
};

} // namespace trelvane
