// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <functional>

#include <QDialog>

class QLabel;
class QUrl;

namespace trelvane {

// The labels of the rules box: name, top-left corner on the panel and text.
struct AboutLabel {
    const char* name;
    int left;
    int top;
    const char* text;
};

// The contact label leads to the licence the game is shared under: the
// developers have no mail address to give, and a made-up one would bounce.
inline constexpr const char* kLicenceLinkText = "www.gnu.org/licenses/gpl-3.0";
inline constexpr const char* kLicenceUrl = "https://www.gnu.org/licenses/gpl-3.0.html";

inline constexpr std::array kAboutLabels = {
    AboutLabel{"Label2", 24, 16, "First, each player is dealt two cards face down,"},
    AboutLabel{"Label3", 24, 32, "followed by the first round of betting."},
    AboutLabel{"Label4", 24, 48, "Three community cards are then dealt face up,"},
    AboutLabel{"Label5", 24, 64, "and the second round of betting occurs."},
    AboutLabel{"Label6", 24, 80, "Then a fourth community card is dealt face up"},
    AboutLabel{"Label7", 24, 96, "followed by another round of betting."},
    // The river is the fifth community card.
    AboutLabel{"Label8", 24, 112, "Finally, a fifth community card is dealt face up"},
    AboutLabel{"Label9", 24, 128, "and the final round of betting ensues. "},
    AboutLabel{"Label10", 24, 144, "All players still in the game reveal their cards."},
    AboutLabel{"Label11", 24, 160, "The best hand formed from the two player's cards"},
    AboutLabel{"Label12", 24, 176, "and the five community cards wins the pot "},
    AboutLabel{"Label19", 24, 200, "In the first and second betting rounds all raises"},
    AboutLabel{"Label20", 24, 216, "are $2, while in rounds three and four, they are $4"},
    AboutLabel{"Label13", 24, 248, "Check - a player stays in the game without betting"},
    AboutLabel{"Label14", 24, 264, "Fold - withdraw from the current deal"},
    AboutLabel{"Label15", 24, 280, "Call - match the bet made by another player."},
    AboutLabel{"Label16", 24, 296, "Pot - The money at stake in a deal;"},
    AboutLabel{"Label17", 64, 328, "Trelvane 1.2 "},
    AboutLabel{"Label18", 24, 344, "Free software: GNU GPL version 3 or later"},
    AboutLabel{"Label1", 88, 360, kLicenceLinkText},
};

// The rules of Texas hold'em, a short glossary, the program's title and a
// link to its licence, in a small fixed dialog shown modally from the Help command.
class TAboutBox final : public QDialog {
    Q_OBJECT

public:
    // Hands a link to the desktop; the result is not looked at.
    using UrlOpener = std::function<void(const QUrl&)>;

    explicit TAboutBox(QWidget* parent = nullptr, UrlOpener openUrl = desktopOpener());

    static UrlOpener desktopOpener();

public slots:
    // The contact label's click: asks the desktop to show the licence.
    void gotome();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPanel();
    void buildOkButton();
    void makeContactLink(QLabel* contact);

    UrlOpener openUrl_;
    QLabel* contact_ = nullptr;
};

} // namespace trelvane
