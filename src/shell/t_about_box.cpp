// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/t_about_box.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include <QDesktopServices>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

namespace trelvane {

namespace {

constexpr QSize kClientSize(321, 448);
constexpr QRect kPanel(16, 8, 289, 385);
constexpr QRect kOkButton(119, 404, 75, 29);
const QColor kGreen(0, 128, 0);
const QColor kNavy(0, 0, 128);

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// Tahoma 8 pt where it is installed, the closest sans font at the same size elsewhere.
QFont boxFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

// Where Tahoma is missing, a wider sans font stands in: it is narrowed just
// enough for the longest line to fit on the panel.
constexpr int kRightMargin = 4;
constexpr int kNarrowest = 70;

bool linesFit(const QFont& font, int width) {
    const QFontMetrics metrics(font);
    return std::all_of(kAboutLabels.begin(), kAboutLabels.end(), [&](const AboutLabel& label) {
        return label.left + metrics.horizontalAdvance(QString::fromUtf8(label.text)) <=
               width - kRightMargin;
    });
}

QFont fittingFont(QFont font, int width) {
    for (int stretch = 98; !linesFit(font, width) && stretch >= kNarrowest; stretch -= 2) {
        font.setStretch(stretch);
    }
    return font;
}

bool isActivationKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent, UrlOpener openUrl)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      openUrl_(std::move(openUrl)) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Texas hold'em rules"));
    setFixedSize(kClientSize);
    setFont(boxFont());
    setColour(this, QPalette::Window, kGreen);
    setAutoFillBackground(true);
    // OK first, so that it has the focus and Tab leads from it to the contact.
    buildOkButton();
    buildPanel();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

TAboutBox::UrlOpener TAboutBox::desktopOpener() {
    return [](const QUrl& url) { QDesktopServices::openUrl(url); };
}

// The panel with an etched edge (a lowered outer and a raised inner bevel) in
// the tooltip colour, holding every label.
void TAboutBox::buildPanel() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(kPanel);
    panel->setFrameShape(QFrame::Box);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setMidLineWidth(0);
    setColour(panel, QPalette::Window, QGuiApplication::palette().color(QPalette::ToolTipBase));
    setColour(panel, QPalette::WindowText, Qt::black);
    panel->setAutoFillBackground(true);
    panel->setFont(fittingFont(font(), kPanel.width()));
    for (const AboutLabel& design : kAboutLabels) {
        auto* label = new QLabel(QString::fromUtf8(design.text), panel);
        label->setObjectName(QLatin1String(design.name));
        label->move(design.left, design.top);
        label->adjustSize();
        if (std::string_view(design.name) == "Label1") {
            contact_ = label;
        }
    }
    makeContactLink(contact_);
}

// The contact label opens the licence on a click, or on Enter or Space once Tab has
// reached it, which underlines it.
void TAboutBox::makeContactLink(QLabel* contact) {
    setColour(contact, QPalette::WindowText, kNavy);
    contact->setCursor(Qt::PointingHandCursor);
    contact->setFocusPolicy(Qt::TabFocus);
    contact->installEventFilter(this);
}

void TAboutBox::buildOkButton() {
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setGeometry(kOkButton);
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::gotome() {
    openUrl_(QUrl(QLatin1String(kLicenceUrl)));
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != contact_) {
        return QDialog::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            contact_->rect().contains(mouse->position().toPoint())) {
            gotome();
            return true;
        }
        break;
    }
    case QEvent::KeyPress:
        if (isActivationKey(*static_cast<QKeyEvent*>(event))) {
            gotome();
            return true;
        }
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        QFont font = contact_->font();
        font.setUnderline(event->type() == QEvent::FocusIn);
        contact_->setFont(font);
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace trelvane
