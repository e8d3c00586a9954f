// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ports/table_view.h"
#include "rules/seat.h"

namespace trelvane {

// What tells the seats apart on the table: the whole per-seat difference of the
// window's controls.
struct SeatControls {
    Label name;
    Label cash;
    Label status;
    Region region;
};

inline constexpr PerSeat<SeatControls> kSeatControls = {{{
    {Label::Label2, Label::cash, Label::playerstatus, Region::playerArea},
    {Label::freakcash, Label::lblfcash, Label::freakstatus, Region::freakArea},
    {Label::geekcash, Label::lblgcash, Label::geekstatus, Region::geekArea},
    {Label::mastercash, Label::lblmcash, Label::masterstatus, Region::masterArea},
    {Label::champcash, Label::lblccash, Label::champstatus, Region::champArea},
    {Label::pinheadcash, Label::lblpinhcash, Label::pinheadstatus, Region::pinheadArea},
}}};

} // namespace trelvane
