// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/tform1.h"

#include "display/table_canvas.h"
#include "shell/access/table_accessible.h"
#include "shell/access/table_announcer.h"
#include "shell/main_menu.h"
#include "shell/settings/preferences.h"
#include "shell/t_about_box.h"
#include "shell/table_keys.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace trelvane {

namespace {

// The control tables are looked up by their enum, so entry i must be control i.
template <typename Table, typename Member>
constexpr bool indexedByEnum(const Table& table, Member member) {
    using Enum = std::remove_cvref_t<decltype(table[0].*member)>;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].*member != static_cast<Enum>(i)) {
            return false;
        }
    }
    return true;
}
static_assert(indexedByEnum(kLabelLayout, &LabelLayout::label));
static_assert(indexedByEnum(kButtonLayout, &ButtonLayout::button));

// Tahoma 8 pt on the desktop it was designed for; elsewhere the closest sans
// font at the same 11 pixels.
QFont tableFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QColor qtColour(LabelColour colour) {
    return colour == LabelColour::Yellow ? QColor(Qt::yellow) : QColor(Qt::white);
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    if (palette.color(QPalette::WindowText) == colour) {
        return;
    }
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// The size QLabel::adjustSize gives a one-line label without frame, margin or
// indent, from its font alone: the table's labels are sized without a polish
// and a layout pass each.
QSize labelSizeFor(const QLabel& label, const QString& text) {
    const QFontMetrics metrics(label.font());
    if (text.isEmpty()) {
        return {metrics.averageCharWidth(), metrics.height()};
    }
    constexpr int kRoom = 2000; // wider and taller than any table text
    return metrics.boundingRect(QRect(0, 0, kRoom, kRoom), Qt::AlignLeft, text).size();
}

// The word trelvane.ini keeps for a kind of opponent.
QLatin1String wordOf(OpponentKind kind) {
    const std::string_view word = opponentKindWord(kind);
    return QLatin1String(word.data(), static_cast<qsizetype>(word.size()));
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// The item of `items` to mark for `value`, or -1 when no item has it.
template <typename Values, typename Value>
int indexOf(const Values& values, const Value& value) {
    const auto it = std::find(values.begin(), values.end(), value);
    return it == values.end() ? -1 : static_cast<int>(it - values.begin());
}

// The commands on the menu bar after the menus, left to right, with their keys.
struct BarCommand {
    const MenuItem& item;
    const char* key;
    void (TForm1::*run)();
};

constexpr std::array<BarCommand, 4> kBarCommands = {{
    {kHistoryItem, kHistoryKey, &TForm1::showHistory},
    {kOddsItem, kOddsKey, &TForm1::showOdds},
    {kStatisticsItem, kStatisticsKey, &TForm1::showStatistics},
    {kHelpItem, kHelpKey, &TForm1::aboutbox},
}};

} // namespace

TForm1::TForm1(SettingsStore& settings, SoundPlayer& sounds, RandomSource& random,
               Decider& thinking, QWidget* parent)
    : QMainWindow(parent), sounds_(sounds), sideWindows_(*this),
      pace_(*this, static_cast<SoundPlayer&>(*this)),
      game_(pace_, pace_, settings, random, thinking) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Trelvane"));
    TableAccessible::installFactory();
    buildTable();
    pace_.setTable(game_.state(), table_);
    announcer_ = new TableAnnouncer(sideWindows_.history(), pace_, *table_, *statusLine_);
    buildMenu();
    buildKeys();
    game_.setRecorder(&sideWindows_.history());
    // What the last run left in the preferences, read once.
    const std::unique_ptr<QSettings> preferences = openPreferences();
    chooseRememberedOpponents(*preferences);
    game_.startUp();
    markMenus();
    // The first hand is on the table at once; the pace applies from the first click.
    markPace(*preferences);
    announcer_->clickDone();

    // A fixed table: the window cannot be resized.
    adjustSize();
    setFixedSize(sizeHint());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    sideWindows_.afterStartUp();
}

TForm1::~TForm1() = default;

// Quitting in the middle of a hand keeps it as abandoned, in the day file and
// the database, as a new game would; nothing of the settings file changes.
void TForm1::closeEvent(QCloseEvent* event) {
    sideWindows_.endOfRun();
    QMainWindow::closeEvent(event);
}

void TForm1::buildTable() {
    table_ = new TableCanvas(this);
    table_->setObjectName(QStringLiteral("table"));
    table_->setFixedSize(kClientWidth, kClientHeight);
    table_->setTable(game_.state());
    table_->drawFromFirstPaint();
    setCentralWidget(table_);

    for (const LabelLayout& design : kLabelLayout) {
        auto* widget = new QLabel(QString::fromUtf8(design.text), table_);
        widget->setObjectName(QLatin1String(design.name));
        const bool result = design.label == Label::theresult;
        widget->setFont(result ? tableFont(16, true) : tableFont(11, false));
        setTextColour(widget, result ? QColor(Qt::yellow) : QColor(Qt::white));
        widget->move(design.left, design.top);
        widget->resize(labelSizeFor(*widget, widget->text()));
        labels_[static_cast<std::size_t>(design.label)] = widget;
    }
    for (const ButtonLayout& design : kButtonLayout) {
        auto* widget = new QPushButton(QString::fromUtf8(design.caption), table_);
        widget->setObjectName(QLatin1String(design.name));
        widget->setFont(tableFont(11, false));
        widget->setGeometry(design.left, kButtonTop, kButtonWidth, kButtonHeight);
        widget->setEnabled(design.enabled);
        buttons_[static_cast<std::size_t>(design.button)] = widget;
    }
    // Under the buttons, the status line says what the table just did.
    statusLine_ = new QLabel(table_);
    statusLine_->setObjectName(QStringLiteral("statusLine"));
    statusLine_->setFont(tableFont(11, false));
    setTextColour(statusLine_, QColor(Qt::white));
    statusLine_->setWordWrap(true);
    statusLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    statusLine_->setGeometry(kStatusLineRect.left, kStatusLineRect.top, kStatusLineRect.width(),
                             kStatusLineRect.height());
    statusLine_->setAccessibleDescription(QStringLiteral("What just happened at the table"));

    connect(button(Button::btnstay), &QPushButton::clicked, this, &TForm1::playerstays);
    connect(button(Button::btnbet), &QPushButton::clicked, this, &TForm1::playerbets);
    connect(button(Button::btnpass), &QPushButton::clicked, this, &TForm1::playerpasses);
    connect(button(Button::btnnew), &QPushButton::clicked, this, &TForm1::newgame);
}

// What a click on an item of each submenu does.
TForm1::ItemHandler TForm1::handlerOf(const MenuDesign& menu) {
    struct Handler {
        std::string_view menu;
        ItemHandler run;
    };
    static constexpr std::array kHandlers = {
        Handler{"Pokervariant1", &TForm1::newGameItem},
        Handler{"Difficultylevel1", &TForm1::aiLevelItem},
        Handler{"Opponents1", &TForm1::opponentsItem},
        Handler{"Money1", &TForm1::initialCashItem},
        Handler{"Ante1", &TForm1::bettingLimitItem},
        Handler{"Design1", &TForm1::backgroundItem},
        Handler{"Sounds1", &TForm1::soundItem},
        Handler{"Pace1", &TForm1::paceItem},
    };
    static_assert([] {
        for (std::size_t i = 0; i < kMainMenu.size(); ++i) {
            if (kHandlers[i].menu != kMainMenu[i].name) {
                return false;
            }
        }
        return kHandlers.size() == kMainMenu.size();
    }());
    const auto* it = std::find_if(kHandlers.begin(), kHandlers.end(),
                                  [&menu](const Handler& h) { return h.menu == menu.name; });
    return it->run;
}

void TForm1::buildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("Game"));
    for (const MenuDesign& design : kMainMenu) {
        QMenu* menu = bar->addMenu(QString::fromUtf8(design.caption));
        menu->setObjectName(QLatin1String(design.name));
        menu->menuAction()->setObjectName(QLatin1String(design.name));
        QActionGroup* group = nullptr;
        if (design.kind != MenuKind::Checks) {
            group = new QActionGroup(menu);
            group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
        }
        for (std::size_t i = 0; i < design.items.size(); ++i) {
            const MenuItem& item = design.items[i];
            QAction* action = menu->addAction(QString::fromUtf8(item.caption));
            action->setObjectName(QLatin1String(item.name));
            action->setCheckable(true);
            if (group) {
                group->addAction(action);
            }
            if (design.kind == MenuKind::Commands) {
                // Each starts a new game; none of them stays marked.
                connect(action, &QAction::triggered, action,
                        [action] { action->setChecked(false); });
            }
            // A marked radio item clicked again stays marked and runs again.
            connect(action, &QAction::triggered, this,
                    [this, run = handlerOf(design), i] { (this->*run)(i); });
        }
    }
    for (const BarCommand& command : kBarCommands) {
        QAction* action = bar->addAction(QString::fromUtf8(command.item.caption));
        action->setObjectName(QLatin1String(command.item.name));
        connect(action, &QAction::triggered, this, command.run);
    }
}

// The whole game without the mouse: a key for each button, which presses it
// only while it is enabled, F1 for the rules, H for the hand history, O for the
// odds, S for the statistics and Ctrl+Q to quit. The menus open with Alt and
// the arrow keys.
void TForm1::buildKeys() {
    for (const ButtonKey& key : kButtonKeys) {
        QPushButton* pressed = button(key.button);
        pressed->setToolTip(QString::fromUtf8(kReadingKeysTip) + QLatin1Char('\n') +
                            QString::fromUtf8(key.toolTip));
        auto* shortcut = new QShortcut(QKeySequence(QLatin1String(key.key)), this);
        // click() does nothing on a disabled button.
        connect(shortcut, &QShortcut::activated, pressed, &QPushButton::click);
    }
    for (const BarCommand& command : kBarCommands) {
        action(command.item.name)->setShortcut(QKeySequence(QLatin1String(command.key)));
    }
    static constexpr std::array kReadings = {&TableAnnouncer::readYourCards,
                                             &TableAnnouncer::readTable, &TableAnnouncer::readPot};
    for (const ReadingKey& key : kReadingKeys) {
        auto* shortcut = new QShortcut(QKeySequence(QLatin1String(key.key)), this);
        connect(shortcut, &QShortcut::activated, announcer_,
                kReadings[static_cast<std::size_t>(key.reading)]);
    }
    auto* quit = new QShortcut(QKeySequence(QLatin1String(kQuitKey)), this);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
}

// A press of a button while the table is still catching up shows the rest at
// once and is not a move.
void TForm1::newgame() {
    announcing([this] {
        if (!pace_.finish()) {
            reportingWriteErrors([this] { game_.newgame(); });
        }
    });
}

template <typename Step>
void TForm1::announcing(Step&& step) {
    step();
    announcer_->clickDone();
}

// The new game commands and the menu commands act on the table as it was left,
// so whatever is still to be shown is shown first.
void TForm1::Texasholdem1Click() {
    announcing([this] {
        pace_.finish();
        game_.Texasholdem1Click();
    });
}

void TForm1::N7cardstud1Click() {
    announcing([this] {
        pace_.finish();
        game_.N7cardstud1Click();
    });
}

void TForm1::newGameItem(std::size_t item) {
    static constexpr std::array kCommands = {&TForm1::Texasholdem1Click, &TForm1::N7cardstud1Click};
    static_assert(kCommands.size() == kNewGameItems.size());
    (this->*kCommands[item])();
}

void TForm1::aiLevelItem(std::size_t item) {
    pace_.finish();
    game_.chooseAiLevel(kAiLevels[item]);
}

void TForm1::initialCashItem(std::size_t item) {
    announcing([this, item] {
        pace_.showingAtOnce([this, item] { game_.chooseInitialCash(kInitialCashAmounts[item]); });
    });
}

void TForm1::bettingLimitItem(std::size_t item) {
    pace_.finish();
    game_.chooseStakes(kStakes[item]);
}

// The item is marked only once the choice is stored: until then the mark stays
// where it was.
void TForm1::backgroundItem(std::size_t item) {
    QAction* chosen = action(kBackgroundItems[item].name);
    if (markedBackground_) {
        markedBackground_->setChecked(true);
    } else {
        chosen->setChecked(false);
    }
    reportingWriteErrors([this, chosen, item] {
        pace_.showingAtOnce([this, item] { game_.chooseBackground(static_cast<int>(item)); });
        chosen->setChecked(true);
        markedBackground_ = chosen;
    });
}

void TForm1::soundItem(std::size_t item) {
    action(kSoundItems[item].name)->setChecked(game_.toggleSound(kSoundItemSounds[item]));
}

// Kept among the program's own preferences, never in holdem.ini.
void TForm1::paceItem(std::size_t item) {
    const PaceDesign& chosen = kPaceDesigns[item];
    pace_.setPace(chosen.pace);
    openPreferences()->setValue(QLatin1String(kPaceKey), QLatin1String(chosen.name));
}

// Kept among the program's own preferences; the hand in play goes on with the
// opponents it was dealt, and the choice sits down at the next Deal or new game.
void TForm1::opponentsItem(std::size_t item) {
    const OpponentKind kind = kOpponentKinds[item];
    game_.chooseOpponents(kind);
    openPreferences()->setValue(QLatin1String(kOpponentsKey), wordOf(kind));
}

void TForm1::chooseRememberedOpponents(const QSettings& preferences) {
    const QString stored = preferences.value(QLatin1String(kOpponentsKey)).toString();
    const OpponentKind kind =
        opponentKindNamed(stored.toStdString()).value_or(OpponentKind::Classic);
    game_.chooseOpponents(kind);
    action(kOpponentsItems[static_cast<std::size_t>(indexOf(kOpponentKinds, kind))].name)
        ->setChecked(true);
}

void TForm1::markPace(const QSettings& preferences) {
    const QString stored = preferences.value(QLatin1String(kPaceKey)).toString();
    const Pace pace = paceNamed(stored.toStdString()).value_or(Pace::Instant);
    pace_.setPace(pace);
    action(kPaceItems[static_cast<std::size_t>(pace)].name)->setChecked(true);
}

template <typename Step>
void TForm1::reportingWriteErrors(Step&& step) {
    try {
        step();
    } catch (const SettingsWriteError& error) {
        pace_.finish(); // the box comes after all that went before it
        QMessageBox::critical(this, QGuiApplication::applicationDisplayName(),
                              QString::fromUtf8(error.what()));
    }
}

// The menu marks of a new run: the stored initial cash, background and sounds,
// the stakes and the AI level.
void TForm1::markMenus() {
    const TableState& s = game_.state();
    auto markItem = [this](std::span<const MenuItem> items, int index) {
        if (index >= 0) {
            action(items[static_cast<std::size_t>(index)].name)->setChecked(true);
        }
    };
    markItem(kInitialCashItems, indexOf(kInitialCashAmounts, s.initialCash));
    markItem(kBackgroundItems,
             s.backgroundIndex >= 0 && s.backgroundIndex < static_cast<int>(kBackgroundItems.size())
                 ? s.backgroundIndex
                 : -1);
    if (QAction* marked = action(kBackgroundItems.front().name)->actionGroup()->checkedAction()) {
        markedBackground_ = marked;
    }
    const std::array soundFlags = {s.soundCardflip, s.soundButton, s.soundRaise, s.soundShuffle};
    for (std::size_t i = 0; i < kSoundItems.size(); ++i) {
        action(kSoundItems[i].name)->setChecked(soundFlags[i]);
    }
    markItem(kBettingLimitItems, indexOf(kStakes, Stakes{s.ante, s.smallBet, s.bigBet}));
    markItem(kAiLevelItems, indexOf(kAiLevels, s.aiLevel));
}

QAction* TForm1::action(const char* name) const {
    return menuBar()->findChild<QAction*>(QLatin1String(name));
}

QLabel* TForm1::label(Label which) const {
    return labels_[static_cast<std::size_t>(which)];
}

QPushButton* TForm1::button(Button which) const {
    return buttons_[static_cast<std::size_t>(which)];
}

// A click rewrites many labels with what they already show; only a new text
// needs the label measured again.
void TForm1::setLabelText(Label which, const std::string& text) {
    QLabel* widget = label(which);
    const QString shown = qs(text);
    if (widget->text() == shown) {
        return;
    }
    widget->setText(shown);
    widget->resize(labelSizeFor(*widget, shown));
}

void TForm1::setLabelColour(Label which, LabelColour colour) {
    setTextColour(label(which), qtColour(colour));
}

void TForm1::setLabelLeft(Label which, int left) {
    QLabel* widget = label(which);
    widget->move(left, widget->y());
}

void TForm1::setButtonCaption(Button which, const std::string& caption) {
    button(which)->setText(qs(caption));
}

void TForm1::setButtonEnabled(Button which, bool enabled) {
    button(which)->setEnabled(enabled);
}

void TForm1::setInitialCashEnabled(bool enabled) {
    for (const MenuItem& item : kInitialCashItems) {
        action(item.name)->setEnabled(enabled);
    }
}

void TForm1::clearRegion(Region region) {
    table_->clearRegion(region);
}

void TForm1::paintCards() {
    table_->paintCards();
}

void TForm1::repaintNow() {
    table_->repaint();
}

void TForm1::play(Sound sound, bool wait) {
    const bool held = table_->pictureHeld(); // a click being played back holds it too
    table_->holdPicture(held || wait);
    sounds_.play(sound, wait);
    table_->holdPicture(held);
}

void TForm1::showMessage(const std::string& text, const std::string& caption) {
    QMessageBox::information(this, qs(caption), qs(text), QMessageBox::Ok);
}

bool TForm1::askQuestion(const std::string& text, const std::string& caption) {
    return QMessageBox::question(this, qs(caption), qs(text), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

// The opponents' answers and turns, the repaint and the showdown all run
// inside the click; at a pace the table shows them afterwards.
void TForm1::playerbets() {
    announcing([this] {
        if (!pace_.finish()) {
            game_.act(Move::Bet);
        }
    });
}

// One button for both: Call while a bet waits, Check otherwise.
void TForm1::playerstays() {
    announcing([this] {
        if (!pace_.finish()) {
            const std::vector<Move> legal = game_.legalMoves();
            const bool betWaits = std::find(legal.begin(), legal.end(), Move::Call) != legal.end();
            game_.act(betWaits ? Move::Call : Move::Check);
        }
    });
}

void TForm1::playerpasses() {
    announcing([this] {
        if (!pace_.finish()) {
            game_.act(Move::Fold);
        }
    });
}

// The rules box is built the first time it is asked for, so that it costs the
// start of the game nothing, and kept for the rest of the run.
void TForm1::aboutbox() {
    if (!aboutBox_) {
        aboutBox_ = new TAboutBox(this);
    }
    aboutBox_->exec();
}

void TForm1::showHistory() {
    sideWindows_.showHistory();
}

void TForm1::showOdds() {
    sideWindows_.showOdds();
}

void TForm1::showStatistics() {
    sideWindows_.showStatistics();
}

} // namespace trelvane
