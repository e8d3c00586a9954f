// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace trelvane {

// The labels of the main window, by their designed names.
enum class Label {
    freakcash,
    lblfcash,
    freakstatus,
    geekcash,
    lblgcash,
    geekstatus,
    mastercash,
    lblmcash,
    masterstatus,
    champcash,
    lblccash,
    champstatus,
    pinheadcash,
    lblpinhcash,
    pinheadstatus,
    theresult,
    plbet,
    betsize,
    Label2,
    cash,
    playerstatus,
};

enum class Button { btnnew, btnstay, btnbet, btnpass };

enum class LabelColour { White, Yellow };

// The named rectangles of the table that the game wipes back to the background.
enum class Region {
    tableArea,
    boardArea,
    freakArea,
    geekArea,
    masterArea,
    champArea,
    pinheadArea,
    playerArea,
    playerHoleArea,
};

// Everything the game asks of the window it is shown in.
class TableView {
public:
    virtual ~TableView() = default;

    virtual void setLabelText(Label label, const std::string& text) = 0;
    virtual void setLabelColour(Label label, LabelColour colour) = 0;
    virtual void setLabelLeft(Label label, int left) = 0;

    virtual void setButtonCaption(Button button, const std::string& caption) = 0;
    virtual void setButtonEnabled(Button button, bool enabled) = 0;

    virtual void setInitialCashEnabled(bool enabled) = 0;

    // Wipes one region back to the table background.
    virtual void clearRegion(Region region) = 0;
    // Draws every visible card over whatever the table shows; never erases.
    virtual void paintCards() = 0;
    virtual void repaintNow() = 0;

    virtual void showMessage(const std::string& text, const std::string& caption) = 0;
    // A Yes/No question; true for Yes.
    virtual bool askQuestion(const std::string& text, const std::string& caption) = 0;
};

} // namespace trelvane
