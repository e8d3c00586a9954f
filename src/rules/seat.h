// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>

namespace trelvane {

// The six seats in table order; every per-seat array is indexed by it and the
// opponents always act in this order.
enum class Seat { You, Freak, Geek, Master, Champ, Pinhead };

inline constexpr std::size_t kSeatCount = 6;

inline constexpr std::array<Seat, kSeatCount> kAllSeats = {
    Seat::You, Seat::Freak, Seat::Geek, Seat::Master, Seat::Champ, Seat::Pinhead};

inline constexpr std::array<Seat, kSeatCount - 1> kOpponents = {
    Seat::Freak, Seat::Geek, Seat::Master, Seat::Champ, Seat::Pinhead};

inline constexpr int kOpponentCount = static_cast<int>(kOpponents.size());

constexpr std::size_t indexOf(Seat seat) {
    return static_cast<std::size_t>(seat);
}

// A std::array of one value per seat that can also be indexed by Seat.
template <typename T>
struct PerSeat : std::array<T, kSeatCount> {
    using std::array<T, kSeatCount>::operator[];
    constexpr T& operator[](Seat seat) { return (*this)[indexOf(seat)]; }
    constexpr const T& operator[](Seat seat) const { return (*this)[indexOf(seat)]; }
};

} // namespace trelvane
