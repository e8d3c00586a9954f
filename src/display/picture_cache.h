// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include <QByteArray>
#include <QImage>
#include <QString>

namespace trelvane {

// Pictures kept between runs in the per-user cache directory, so that a later
// start need not draw them again. Each entry is one file: a header with the key
// it was made from (everything that could make it stale), its size in device
// pixels and a checksum, then its pixels. An entry is used only when all of that
// matches, so a damaged, truncated, foreign or stale file reads as missing and
// is made again. Writes replace a file whole, so two programs filling the same
// cache at once leave every entry complete. A directory that cannot be made or
// written to gives no cache at all, and no complaint.
//
// Reading and writing touch nothing but the files: one cache may be used from
// several threads at once.
class PictureCache {
public:
    // A folder of the program's own in the user's cache directory.
    static QString userDirectory();
    // One cache in the user's directory, shared by everything that draws.
    static std::shared_ptr<const PictureCache> forUser();

    // The program's version and the very build of it that runs: a rebuilt
    // program may draw its pictures differently, so its entries are its own.
    static QString programStamp();

    // A cache in `directory`; an empty name gives none.
    explicit PictureCache(const QString& directory);

    bool enabled() const { return !directory_.isEmpty(); }

    // The picture stored as `name`, when it was made from exactly `key` and has
    // `size` device pixels; a null image otherwise. It comes back at `ratio`.
    QImage read(const QString& name, const QByteArray& key, QSize size, qreal ratio) const;
    // Whether `name` holds a picture of `size` made from `key`, judged by its
    // header and length alone.
    bool holds(const QString& name, const QByteArray& key, QSize size) const;
    // Compressed pixels take a tenth of the room for a card and a little
    // longer to read; noisy textures such as the tiles hardly shrink.
    enum class Packing { Compressed, Raw };

    // Stores an opaque picture; false when it could not be written.
    bool write(const QString& name, const QByteArray& key, const QImage& picture,
               Packing packing = Packing::Compressed) const;

    // A note that holds nothing but its key, for marking a whole set of
    // pictures as written.
    bool hasNote(const QString& name, const QByteArray& key) const;
    bool writeNote(const QString& name, const QByteArray& key) const;

private:
    QString path(const QString& name) const;

    QString directory_; // empty when the cache is off
};

} // namespace trelvane
